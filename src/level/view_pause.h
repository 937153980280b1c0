#pragma once
// The pause menu: resume, how to play, retry, music on or off, back to the map, quit to the
// title. Its buttons send MenuButtonEvent; the cancel key sends RESUME. The guide it opens lies
// over it, holds the focus while open and hands it back here when closed.
#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"
#include "toolkit/menu.h"

class ViewPause : public View {
 public:
  // The entries, top to bottom.
  static constexpr int ENTRY_RESUME = 0;
  static constexpr int ENTRY_TUTORIAL = 1;

  engine::Handle<Zarn::Menu> menu;
  // Shows whether the level's music plays.
  engine::Handle<engine::UIText> musicLabel;
  // The guide "How to play" opens: the level's own, whose class lives above the level (the
  // screen builder sets it), hence a plain view here.
  engine::Handle<View> tutorialView;

  void SetMusicMuted(bool muted);
  // Shows the guide over the menu; nothing without one.
  void ShowTutorial();
  // The guide closed: the selection goes back to its entry.
  void ChildFinished(INode* child) override;

 protected:
  void OnSetVisible(bool visible) override;
  void Update() override;
};
