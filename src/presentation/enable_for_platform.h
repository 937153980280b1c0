#pragma once
// Switches its children (and, with selfApply, itself) by the edition the game is built for. The
// desktop edition keeps them as the scene has them; the phone edition shows them exactly when
// they are meant for phones and Android.
#include "engine/component.h"

class EnableForPlatform : public engine::Component {
 public:
  enum class Edition { Desktop = 0, Phone = 1 };
  // This build's edition.
  static constexpr Edition kEdition = Edition::Desktop;

  bool enableOnStandalone = true;
  bool ios = true;
  bool android = true;
  bool enableOnMobile = false;
  bool enableOnSwitch = false;
  bool hackAllowMobileStandalone = false;
  bool selfApply = false;

  void Apply(Edition edition);

 protected:
  void Awake() override { Apply(kEdition); }
};
