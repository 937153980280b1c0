#include "foundation/binder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

std::string Binder::TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = (status == 0 && demangled != nullptr) ? demangled : type.name();
  std::free(demangled);

  // Drop template arguments (at any depth), then keep the part after the last scope.
  std::string plain;
  int depth = 0;
  for (char c : full) {
    if (c == '<') {
      ++depth;
    } else if (c == '>') {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      plain += c;
    }
  }
  // "(anonymous namespace)::X" has no scope operator inside the parentheses, so this suffices.
  const size_t scope = plain.rfind("::");
  return scope == std::string::npos ? plain : plain.substr(scope + 2);
}
