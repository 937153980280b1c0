#pragma once
// The save's file format, both ways. Reading never trusts the file: every member is checked.
#include <optional>
#include <string>
#include <string_view>

class Save;

class SaveJson {
 public:
  static std::string Write(const Save& save);
  static std::optional<Save> Read(std::string_view text, std::string* problem);
};
