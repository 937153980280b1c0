#pragma once
// The quest offer: the level's name, the extra condition and the reward, with accept and
// refuse. Accepting twice (a double press) starts the level once.
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class PopupQuest : public View {
 public:
  engine::Handle<engine::Button> acceptButton, refuseButton;
  engine::Handle<engine::UIText> levelNameText, conditionText, rewardText;

  void Setup(const std::string& levelName, const std::string& condition, std::function<void()> onAccept,
             std::function<void()> onRefuse);
  void SetReward(const std::string& reward);
  void OnAccept();
  void OnRefuse();
  bool accepted() const { return _accepted; }

  void OnSetVisible(bool visible) override;

 protected:
  void Start() override;

 private:
  std::function<void()> _onAccept, _onRefuse;
  bool _accepted = false;
};
