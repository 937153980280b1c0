#pragma once
// The build's version, "major.minor commit", from the "version" text resource.
#include <string>
#include <string_view>

class BuildVersion {
 public:
  static constexpr const char* VERSION_FILE_NAME = "version";

  int major = 0;
  int minor = 0;
  std::string commit;

  // A missing resource leaves 0, 0 and an empty commit.
  void ReadFile();
  // Split at spaces; the first piece is "major.minor" (exactly two parts, each parsed on its
  // own, 0 when it does not parse); the second piece, if any, is the commit.
  void Parse(std::string_view text);

  // "{major}.{minor} {commit}"
  std::string ToString() const;
};
