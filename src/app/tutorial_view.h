#pragma once
// The guide to playing, opened from the title (and the level's pause menu): pages that teach the
// clues, filling and crossing, the fight, mistakes, items and the map, each with a small example
// drawn by the game's own views. Left and right (or the arrows, or a tap on either half) turn the
// pages; the back button, confirm or cancel close it. Seeing it grants "SCREEN_TUTO"; its own
// music plays while it is open and the previous track returns after.
#include "app/page_navigation.h"
#include "engine/audio/audio_clip.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class TutorialView : public View {
 public:
  engine::Handle<engine::Button> buttonBack;
  engine::Handle<PageNavigation> pages;
  // On-screen arrows; hidden at the ends.
  engine::Handle<engine::Button> buttonPrevious;
  engine::Handle<engine::Button> buttonNext;
  // "2 / 6".
  engine::Handle<engine::UIText> pageCounter;

  void Close();
  void OnSetVisible(bool visible) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void RefreshPageControls();

  engine::AudioClipRef _previousMusic;
  bool _musicTaken = false;
  // The first update after showing only looks: the press that showed it must not act again.
  bool _justShown = false;
};
