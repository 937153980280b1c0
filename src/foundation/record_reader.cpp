/*
 * Fetches typed fields from a JSON object, copying them out only after their type has been
 * checked. The readers share one path: look the field up, test its JSON type, then convert it or
 * log the mismatch and return false. The caller's variable is written only on success, which is
 * how a default set beforehand survives.
 */
#include "foundation/record_reader.h"

#include "engine/log.h"

using engine::Log;

const nlohmann::ordered_json* RecordReader::Field(const char* field) {
  // The key must be known to exist before the lookup below, because operator[] on a const JSON
  // object cannot insert it. A record that is not an object is treated as lacking every field.
  if (!_json.is_object() || !_json.contains(field)) {
    Log::Warning("{0}: field \"{1}\" is missing; using its default.", _fileName, field);
    return nullptr;
  }
  return &_json[field];
}

void RecordReader::WrongType(const char* field, const char* expected) {
  Log::Warning("{0}: field \"{1}\" should be {2}; using its default.", _fileName, field, expected);
}

bool RecordReader::Read(const char* field, int& value) {
  const auto* v = Field(field);
  if (v == nullptr) return false;
  // A number written with a fraction, such as 3.0, is stored as floating point and is refused
  // here.
  if (!v->is_number_integer()) {
    WrongType(field, "an integer");
    return false;
  }
  value = v->get<int>();
  return true;
}

bool RecordReader::Read(const char* field, float& value) {
  const auto* v = Field(field);
  if (v == nullptr) return false;
  // Integers pass too, so 1 reads as 1.0.
  if (!v->is_number()) {
    WrongType(field, "a number");
    return false;
  }
  value = v->get<float>();
  return true;
}

bool RecordReader::Read(const char* field, bool& value) {
  const auto* v = Field(field);
  if (v == nullptr) return false;
  if (!v->is_boolean()) {
    WrongType(field, "true or false");
    return false;
  }
  value = v->get<bool>();
  return true;
}

bool RecordReader::Read(const char* field, std::string& value) {
  const auto* v = Field(field);
  if (v == nullptr) return false;
  if (!v->is_string()) {
    WrongType(field, "a string");
    return false;
  }
  value = v->get<std::string>();
  return true;
}

bool RecordReader::ParseColor(const nlohmann::ordered_json& value, engine::Color& out) {
  if (value.is_string()) return engine::Color::FromHex(value.get_ref<const std::string&>().c_str(), out);
  // The array form needs all four channels; alpha cannot be left out.
  if (!value.is_array() || value.size() != 4) return false;
  float c[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!value[i].is_number()) return false;
    c[i] = value[i].get<float>();
  }
  out = engine::Color(c[0], c[1], c[2], c[3]);
  return true;
}

bool RecordReader::Read(const char* field, engine::Color& value) {
  const auto* v = Field(field);
  if (v == nullptr) return false;
  // Parsed into a local, so a failed parse leaves the caller's colour alone.
  engine::Color parsed;
  if (!ParseColor(*v, parsed)) {
    WrongType(field, "a colour ([r, g, b, a] or \"#rrggbbaa\")");
    return false;
  }
  value = parsed;
  return true;
}

bool RecordReader::Read(const char* field, std::vector<std::string>& value) {
  const auto* v = Field(field);
  if (v == nullptr) return false;
  bool ok = v->is_array();
  // Testing ok in the condition skips the loop for a non-array and ends it at the first wrong
  // element. An empty array passes.
  for (size_t i = 0; ok && i < v->size(); ++i) ok = (*v)[i].is_string();
  if (!ok) {
    WrongType(field, "a list of strings");
    return false;
  }
  value = v->get<std::vector<std::string>>();
  return true;
}

bool RecordReader::Read(const char* field, std::vector<float>& value) {
  const auto* v = Field(field);
  if (v == nullptr) return false;
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < v->size(); ++i) ok = (*v)[i].is_number();
  if (!ok) {
    WrongType(field, "a list of numbers");
    return false;
  }
  value = v->get<std::vector<float>>();
  return true;
}

bool RecordReader::ReadArray(const char* field, float* values, int count) {
  const auto* v = Field(field);
  if (v == nullptr) return false;
  bool ok = v->is_array() && static_cast<int>(v->size()) == count;
  // Checking comes before copying, so a bad third entry does not leave the first two already
  // overwritten.
  for (int i = 0; ok && i < count; ++i) ok = (*v)[static_cast<size_t>(i)].is_number();
  if (!ok) {
    WrongType(field, engine::Format("a list of {0} numbers", count).c_str());
    return false;
  }
  for (int i = 0; i < count; ++i) values[i] = (*v)[static_cast<size_t>(i)].get<float>();
  return true;
}

const nlohmann::ordered_json* RecordReader::Object(const char* field) {
  const auto* v = Field(field);
  if (v == nullptr) return nullptr;
  if (!v->is_object()) {
    WrongType(field, "an object");
    return nullptr;
  }
  // This points into the JSON given to the constructor, so it is usable only while that document
  // lives.
  return v;
}
