#pragma once
// Game resources by path under the resource root (assets/). A path names a resource without
// its extension: "Levels/5x5_coin/content" is assets/Levels/5x5_coin/content.json.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/image.h"

namespace engine {

// NOLINTNEXTLINE(bugprone-exception-escape): an empty JSON value and strings throw only when memory runs out.
struct JsonResource {
  enum class Status { Ok, Missing, Invalid };
  Status status = Status::Missing;
  nlohmann::ordered_json value;
  std::string file;     // the file that was read (empty when missing)
  std::string message;  // parse error text when Invalid
  bool ok() const { return status == Status::Ok; }
};

class Resources {
 public:
  static const std::string& Root();
  static void SetRoot(std::string root);

  // File of a resource: tries the path as written, then with each extension. Paths that are
  // absolute or climb out of the root ("..") are refused with an error line.
  static std::optional<std::string> Resolve(std::string_view path, std::initializer_list<const char*> extensions);

  // Text resources: "<path>" or "<path>.txt".
  static std::optional<std::string> LoadText(std::string_view path);
  // JSON records: "<path>.json" (or "<path>").
  static JsonResource LoadJson(std::string_view path);
  // Pictures: "<path>.png" (or "<path>").
  static std::optional<Image> LoadImage(std::string_view path);

  // Asynchronous forms: the callback runs on the main thread in a later frame.
  static void LoadTextAsync(std::string path, std::function<void(std::optional<std::string>)> done);
  static void LoadJsonAsync(std::string path, std::function<void(JsonResource)> done);
  static void LoadImageAsync(std::string path, std::function<void(std::optional<Image>)> done);
};

}  // namespace engine
