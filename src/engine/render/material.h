#pragma once
// A shader name with named float parameters, as full-screen effects describe their pass. The
// engine has one full-screen pass, the screen fade (ScreenFade); effects map their material onto
// it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material {
 public:
  explicit Material(std::string shaderName) : _shaderName(std::move(shaderName)) {}

  const std::string& shaderName() const { return _shaderName; }
  // Setting a parameter that exists already allocates nothing.
  void SetFloat(std::string_view name, float value);
  // 0 for a parameter never set.
  float GetFloat(std::string_view name) const;
  bool HasFloat(std::string_view name) const;

 private:
  std::string _shaderName;
  std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace engine
