#pragma once
// The dialog box of the map: who speaks, what they say (typed out letter by letter), and their
// portrait on the left (the hero) or on the right (everybody else).
#include <string>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/typewriter_text.h"
#include "presentation/view.h"

class DialogView : public View {
 public:
  engine::Handle<engine::UIText> characterNameText, contentText;
  engine::Handle<engine::GameObject> leftPortraitRoot, rightPortraitRoot;
  engine::Handle<engine::UIImage> leftPortraitImage, rightPortraitImage;
  engine::Handle<TypewriterText> typewriter;
  // The little arrow that says the text is complete and a press goes on.
  engine::Handle<engine::GameObject> nextHint;

  void SetText(const std::string& text);
  bool IsTextAnimFinished() const;
  void SkipTextAnim();
  void SetCharacterName(const std::string& name);
  void SetPortrait(bool isLeft, const engine::SpritePtr& portrait);
  // The box and the portraits stand at the bottom of the screen, or at its top (so the box does
  // not hide the hero when he stands low on the screen).
  void SetAtTop(bool atTop);
  bool atTop() const { return _atTop; }
  engine::Handle<engine::GameObject> box;

  void OnSetVisible(bool visible) override;

 protected:
  void LateUpdate() override;

 private:
  bool _atTop = false;

 protected:
  void OnDisable() override;
};
