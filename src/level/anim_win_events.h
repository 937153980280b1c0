#pragma once
// The end of a level, played in steps: "Win" reveals the solved picture (the clues fade, the grid
// moves to the middle and grows: `reveal`, a curve animation), opens the chest, pops the banner in
// and counts the gold won, then allows continuing; "Loose" pops the defeat message in; "Wait"
// hides it all. The level waits for allowContinue before it leaves on a confirm. The steps run on
// real time: nothing pauses the end of a level.
#include <string_view>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "level/anim_grid_reveal.h"
#include "level/chest_box_view.h"
#include "level/gain_gold_view.h"
#include "level/message_loose_view.h"
#include "presentation/view.h"
#include "puzzle/sprite_grid_view.h"

class AnimWinEvents : public View {
 public:
  static constexpr float REVEAL_DURATION = 0.9f;
  static constexpr float LOOSE_DELAY = 0.8f;

  bool allowContinue = false;
  bool isChest = false;
  float winAnimDelay = 1;
  engine::Color winAnimGridLineColor{0, 0, 0, 1};

  engine::Handle<engine::GameObject> winPanel;
  engine::Handle<engine::UIText> winTitle;
  engine::Handle<engine::GameObject> continuePrompt;
  engine::Handle<GainGoldView> gainGold;
  engine::Handle<MessageLooseView> looseMessage;
  engine::Handle<SpriteGridView> gridView;
  engine::Handle<ChestBoxView> chestView;
  // Where the revealed picture is centred (picture pixels are taken from its position).
  engine::Handle<engine::GameObject> revealCentre;
  engine::Handle<AnimGridReveal> reveal;
  // The banner's and the defeat message's entrances.
  engine::Handle<AnimBase> winPanelAnim;
  engine::Handle<AnimBase> looseAnim;

  // "Wait", "Win" or "Loose"; rewardGold is what the win counts up to (negative: nothing).
  void Play(std::string_view state, int rewardGold = 0);
  std::string_view state() const;

  // The steps of the win, also callable one by one.
  void EventResetPicrossAnimation();
  // The picture moves to the middle and grows over `duration`.
  void EventScaleGrid(float duration);
  void EventHideHighlightLines();
  void EventShowGainedGold();
  void EventAllowContinue();
  void EventKillMonsterAudio();

 protected:
  void Update() override;

 private:
  enum class Phase { Wait, Win, Loose };
  Phase _phase = Phase::Wait;
  float _time = 0;
  int _rewardGold = 0;
  bool _revealStarted = false;
  bool _goldShown = false;
};
