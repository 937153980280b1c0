#pragma once
// Shows the on-screen controls of the scheme the player chose in the options: the pad controls
// (scheme 0) or direct touch on the grid (scheme 1). The options live above this layer, so the
// game hands over how to read the scheme.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class MobileInputs : public engine::Component {
 public:
  static constexpr int CONTROLS_PAD = 0;
  static constexpr int CONTROLS_TOUCH = 1;

  engine::Handle<engine::GameObject> padControlsRoot;
  engine::Handle<engine::GameObject> touchControlsRoot;

  // The enabled instances.
  static inline std::vector<MobileInputs*> mobileInputCpnts;
  static void RefreshAll();
  // Where the chosen scheme is read; unset reads the pad scheme.
  static void SetControlSchemeSource(std::function<int()> source) { s_controlScheme = std::move(source); }

  void Refresh();

 protected:
  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::function<int()> s_controlScheme;
};
