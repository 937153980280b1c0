#pragma once
// A named point of the level screen (where monsters stand, where the coin-loss effect appears).
// Find gives the first enabled marker with that exact id.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

class DummyPos : public engine::Component {
 public:
  explicit DummyPos(std::string id_ = {}) : id(std::move(id_)) {}
  std::string id;

  static DummyPos* Find(std::string_view id);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<engine::Handle<DummyPos>>& Enabled();
};
