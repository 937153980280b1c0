#pragma once
// Reads the fields of a JSON content record into a C++ record. A field that is missing or of the
// wrong type logs a warning naming the file and the field, and keeps the record's default.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math.h"

class RecordReader {
 public:
  RecordReader(const nlohmann::ordered_json& json, std::string fileName)
      : _json(json), _fileName(std::move(fileName)) {}

  // Each returns true when the field was present and well typed.
  bool Read(const char* field, int& value);
  bool Read(const char* field, float& value);
  bool Read(const char* field, bool& value);
  bool Read(const char* field, std::string& value);
  // A colour is [r, g, b, a] with channels in 0..1, or "#rrggbb" / "#rrggbbaa".
  bool Read(const char* field, engine::Color& value);
  bool Read(const char* field, std::vector<std::string>& value);
  bool Read(const char* field, std::vector<float>& value);
  // Exactly `count` numbers.
  bool ReadArray(const char* field, float* values, int count);
  // A nested object (or an error logged as for any field); nullptr when absent or not an object.
  const nlohmann::ordered_json* Object(const char* field);

  bool Has(const char* field) const { return _json.is_object() && _json.contains(field); }
  const std::string& fileName() const { return _fileName; }
  bool isObject() const { return _json.is_object(); }

  static bool ParseColor(const nlohmann::ordered_json& value, engine::Color& out);

 private:
  const nlohmann::ordered_json* Field(const char* field);
  void WrongType(const char* field, const char* expected);

  const nlohmann::ordered_json& _json;
  std::string _fileName;
};
