/*
 * Checks gamepad mapping text line by line and passes on just the lines that are well formed.
 * ForEachGoodLine trims each line, skips blanks and comments, and asks CheckLine for a verdict,
 * where an empty string means good. CheckLine works from left to right through id, name and
 * bindings and stops at the first problem. No state is kept between calls.
 */
#include "engine/input/pad_mappings.h"

#include <cctype>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/storage.h"

namespace engine {

namespace {

constexpr std::string_view kButtons[] = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
    "misc1",
    "paddle1",
    "paddle2",
    "paddle3",
    "paddle4",
    "touchpad",
    "leftx",
    "lefty",
    "rightx",
    "righty",
    "lefttrigger",
    "righttrigger",
};
// Keys whose value is free text rather than a physical input.
constexpr std::string_view kTextKeys[] = {"platform", "crc", "hint", "sdk>=", "sdk<="};

// An empty string is refused, which is how "h0." and "h.4" fail in IsPhysicalInput. The cast is
// needed because isdigit is undefined for negative char values.
bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) s.remove_suffix(1);
  return s;
}

// b3, a2, +a2, -a2, a2~, h0.4
bool IsPhysicalInput(std::string_view v) {
  if (v.empty()) return false;
  // For "+a2~" this leaves "a2~", the next line leaves "a2", and the kind is then 'a' with "2" as
  // its digits. A lone "+" ends up empty and fails the size test.
  if (v.front() == '+' || v.front() == '-') v.remove_prefix(1);
  if (!v.empty() && v.back() == '~') v.remove_suffix(1);
  if (v.size() < 2) return false;
  char kind = v.front();
  std::string_view rest = v.substr(1);
  if (kind == 'b' || kind == 'a') return IsDigits(rest);
  if (kind == 'h') {
    size_t dot = rest.find('.');
    return dot != std::string_view::npos && IsDigits(rest.substr(0, dot)) && IsDigits(rest.substr(dot + 1));
  }
  return false;
}

}  // namespace

// For "xinput,Pad,a:b0,platform:Linux" the id passes as the one exception to 32 hex digits, a:b0
// counts as a binding and platform is skipped, so the result is "".
std::string PadMappings::CheckLine(std::string_view line) {
  line = Trim(line);
  size_t first = line.find(',');
  if (first == std::string_view::npos) return "expected: GUID,name,button:input,...";
  std::string_view guid = line.substr(0, first);
  bool hexGuid = guid.size() == 32;
  for (char c : guid) hexGuid = hexGuid && std::isxdigit(static_cast<unsigned char>(c)) != 0;
  if (!hexGuid && guid != "xinput") return Format("bad controller id '{0}' (32 hex digits expected)", guid);
  size_t second = line.find(',', first + 1);
  if (second == std::string_view::npos) return "missing the button list after the name";
  if (Trim(line.substr(first + 1, second - first - 1)).empty()) return "missing the controller name";
  std::string_view rest = line.substr(second + 1);
  int bindings = 0;
  while (!rest.empty()) {
    size_t comma = rest.find(',');
    std::string_view item = Trim(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    // Lets doubled commas and a comma at the end of the line pass.
    if (item.empty()) continue;
    size_t colon = item.find(':');
    if (colon == std::string_view::npos) return Format("'{0}' is not a button:input pair", item);
    std::string_view key = item.substr(0, colon);
    std::string_view value = item.substr(colon + 1);
    bool textKey = false;
    for (std::string_view k : kTextKeys) textKey = textKey || key == k;
    // Text entries are neither checked nor counted, so a line with nothing but a platform still
    // reports that no buttons are mapped.
    if (textKey) continue;
    // Half axes are written +leftx / -lefty.
    std::string_view name = key;
    if (!name.empty() && (name.front() == '+' || name.front() == '-')) name.remove_prefix(1);
    bool known = false;
    for (std::string_view b : kButtons) known = known || name == b;
    if (!known) return Format("unknown button '{0}'", key);
    if (!IsPhysicalInput(value)) return Format("bad input '{0}' for {1} (expected bN, aN or hN.M)", value, key);
    ++bindings;
  }
  if (bindings == 0) return "no buttons mapped";
  return "";
}

int PadMappings::ForEachGoodLine(std::string_view text, std::string_view source,
                                 const std::function<void(const std::string& line)>& add) {
  int number = 0, good = 0;
  Storage::ForEachLine(text, [&](std::string_view line) {
    // Counted before blanks and comments are skipped, so the logged number matches the line in the
    // file.
    ++number;
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') return true;
    std::string problem = CheckLine(trimmed);
    if (!problem.empty()) {
      Log::Error("{0}:{1}: {2}", source, number, problem);
      return true;
    }
    ++good;
    add(std::string(trimmed));
    return true;
  });
  return good;
}

}  // namespace engine
