#pragma once
// The preference store's values, kept inside the save: four typed lists of (key, value) entries.
// A key is unique within one list; entries keep the order in which their keys were first set.
#include <string>
#include <string_view>
#include <vector>

struct PlayerPrefsSaveData {
  struct BoolValue {
    std::string id;
    bool value = false;
    bool operator==(const BoolValue&) const = default;
  };
  struct IntValue {
    std::string id;
    int value = 0;
    bool operator==(const IntValue&) const = default;
  };
  struct FloatValue {
    std::string id;
    float value = 0;
    bool operator==(const FloatValue&) const = default;
  };
  struct StringValue {
    std::string id;
    std::string value;
    bool operator==(const StringValue&) const = default;
  };

  std::vector<BoolValue> BoolValues;
  std::vector<IntValue> IntValues;
  std::vector<FloatValue> FloatValues;
  std::vector<StringValue> StringValues;

  // The first entry of that list whose id equals `id` (exact, case-sensitive): true and `entry`
  // set, or false and `entry` untouched.
  bool FindBool(std::string_view id, BoolValue*& entry);
  bool FindInt(std::string_view id, IntValue*& entry);
  bool FindFloat(std::string_view id, FloatValue*& entry);
  bool FindString(std::string_view id, StringValue*& entry);
  bool FindBool(std::string_view id, const BoolValue*& entry) const;
  bool FindInt(std::string_view id, const IntValue*& entry) const;
  bool FindFloat(std::string_view id, const FloatValue*& entry) const;
  bool FindString(std::string_view id, const StringValue*& entry) const;

  bool operator==(const PlayerPrefsSaveData&) const = default;
};
