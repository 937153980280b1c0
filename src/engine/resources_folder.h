#pragma once
// Where the game's read-only files (assets/) are. Looked for relative to the executable, so the
// same binary runs from its build tree and from an installed copy, wherever that is:
//   1. --assets DIR, 2. $GRIDBOUND_ASSETS, 3. <executable's folder>/assets (the build tree),
//   4. <executable's folder>/<relative install path> (the installed layout), 5. the folder the
//   game was built from. A folder named by 1 or 2 must exist: it is never passed over silently.
#include <string>
#include <vector>

namespace engine {

class ResourcesFolder {
 public:
  static constexpr const char* ENVIRONMENT_VARIABLE = "GRIDBOUND_ASSETS";

  struct Choice {
    std::string folder;              // empty: none found
    std::vector<std::string> tried;  // every candidate looked at, in order
    std::string error;               // why nothing was chosen
  };

  // `overrideFolder` is --assets (may be empty); `executable` the running binary's path.
  static Choice Find(const std::string& overrideFolder, const std::string& executable);
  // The running binary (/proc/self/exe), or empty when it cannot be read.
  static std::string ExecutablePath();

  // The records of `required` (resource paths, as Resources takes them) that `folder` lacks.
  static std::vector<std::string> Missing(const std::string& folder, const std::vector<std::string>& required);
};

}  // namespace engine
