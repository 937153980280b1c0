#pragma once
// "{0} and {1}" style formatting for log lines and UI texts (g++ 12 has no <format>).
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

// Replaces {0}, {1}, ... by the arguments; unknown indices stay as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatArgs(pattern, {detail::ToText(args)...});
}

}  // namespace engine
