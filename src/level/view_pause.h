#pragma once
// The pause menu: resume, retry, back to the map, music on or off, quit to the title. Its
// buttons send MenuButtonEvent; the cancel key sends RESUME.
#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"
#include "toolkit/menu.h"

class ViewPause : public View {
 public:
  engine::Handle<Zarn::Menu> menu;
  // Shows whether the level's music plays.
  engine::Handle<engine::UIText> musicLabel;

  void SetMusicMuted(bool muted);

 protected:
  void OnSetVisible(bool visible) override;
  void Update() override;
};
