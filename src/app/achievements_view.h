#pragma once
// The achievements page, opened from the options screen: all 26, each with its name and what
// earns it, unlocked ones marked and bright, locked ones padlocked and dim, and how many are
// unlocked. Its back button, confirm or cancel close it.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class AchievementsView : public View {
 public:
  struct Row {
    std::string id;
    engine::Handle<engine::UIImage> icon;
    engine::Handle<engine::UIText> name;
    engine::Handle<engine::UIText> description;
  };

  std::vector<Row> rows;
  engine::Handle<engine::Button> backButton;
  // "7 / 26".
  engine::Handle<engine::UIText> counter;
  engine::SpritePtr unlockedIcon;
  engine::SpritePtr lockedIcon;
  engine::Color unlockedColor{0.96f, 0.93f, 0.85f, 1};
  engine::Color lockedColor{0.55f, 0.57f, 0.64f, 1};

  // Shows each row as it stands now.
  void Refresh();
  void Close();
  void OnSetVisible(bool visible) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  int _unlockConnection = 0;
  // The first update after showing only looks: the press that showed it must not act again.
  bool _justShown = false;
};
