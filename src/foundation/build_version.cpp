/*
 * Turns text such as "1.12 abc123" into two numbers and a commit, and back again. ReadFile hands
 * the loaded resource to Parse, which resets the fields first and then fills in what it can read.
 * Parse reports no error: bad input shows up as zeros or an empty commit.
 */
#include "foundation/build_version.h"

#include <charconv>
#include <optional>

#include "engine/format.h"
#include "engine/resources.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A whole decimal integer with an optional sign and surrounding blanks, or nothing.
std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but neither a plus nor leading blanks, so both are
  // stripped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The ptr check rejects leftovers as in "12a"; ec catches a number too large for int.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void BuildVersion::ReadFile() {
  std::optional<std::string> text = engine::Resources::LoadText(VERSION_FILE_NAME);
  Parse(text ? std::string_view(*text) : std::string_view());
}

void BuildVersion::Parse(std::string_view text) {
  major = 0;
  minor = 0;
  commit.clear();
  // Text files usually end with a line break; it is not part of the commit.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);

  const size_t space = text.find(' ');
  const std::string_view number = text.substr(0, space);
  const size_t dot = number.find('.');
  // "1.2.3" has a second dot, so both numbers stay 0, while "1.x" still gives major 1.
  if (dot != std::string_view::npos && number.find('.', dot + 1) == std::string_view::npos) {
    major = ParseInt(number.substr(0, dot)).value_or(0);
    minor = ParseInt(number.substr(dot + 1)).value_or(0);
  }
  if (space != std::string_view::npos) {
    std::string_view rest = text.substr(space + 1);
    commit = std::string(rest.substr(0, rest.find(' ')));
  }
}

std::string BuildVersion::ToString() const { return engine::Format("{0}.{1} {2}", major, minor, commit); }
