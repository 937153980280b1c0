/*
 * Presents one dialog line at a time: text, speaker and portrait are set separately, and the
 * caller polls IsTextAnimFinished to decide whether a press completes the text or goes on. Without
 * a typewriter the text appears whole and counts as finished at once. Showing and hiding the box
 * also switches the music mix.
 */
#include "map/dialog_view.h"

#include "engine/game_object.h"
#include "presentation/audio/music_manager.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get(); o != nullptr && o->activeSelf() != active) o->SetActive(active);
}
}  // namespace

void DialogView::SetText(const std::string& text) {
  if (TypewriterText* t = typewriter.get()) {
    t->Play(text);
  } else if (engine::UIText* content = contentText.get()) {
    content->SetText(text);
  }
}

bool DialogView::IsTextAnimFinished() const {
  const TypewriterText* t = typewriter.get();
  return t == nullptr || t->IsFinished();
}

void DialogView::SkipTextAnim() {
  if (TypewriterText* t = typewriter.get()) t->Skip();
}

void DialogView::SetCharacterName(const std::string& name) {
  if (engine::UIText* t = characterNameText.get()) t->SetText(name);
}

// At most one side shows: the other root is switched off, and a null portrait hides both.
void DialogView::SetPortrait(bool isLeft, const engine::SpritePtr& portrait) {
  const bool has = portrait != nullptr;
  SetActive(leftPortraitRoot, isLeft && has);
  if (isLeft) {
    SetActive(rightPortraitRoot, false);
    if (engine::UIImage* image = leftPortraitImage.get()) image->SetSprite(portrait);
  } else {
    SetActive(rightPortraitRoot, has);
    if (engine::UIImage* image = rightPortraitImage.get()) image->SetSprite(portrait);
  }
}

void DialogView::SetAtTop(bool atTop) {
  // Mirroring twice gives the first layout back, so a repeated call with the same value must not
  // get past here.
  if (atTop == _atTop) return;
  _atTop = atTop;
  // Mirrors each piece's anchor and offset across the screen's middle line.
  for (const auto& piece : {box, leftPortraitRoot, rightPortraitRoot}) {
    engine::GameObject* o = piece.get();
    if (o == nullptr) continue;
    engine::Transform& t = o->transform();
    const engine::Vec2 min = t.anchorMin(), max = t.anchorMax(), pivot = t.pivot(), at = t.anchoredPosition();
    // A piece with anchor and pivot y at 0 and offset 20 ends with both at 1 and offset -20: the
    // same distance from the top edge.
    t.SetAnchors({min.x, 1 - min.y}, {max.x, 1 - max.y});
    t.SetPivot({pivot.x, 1 - pivot.y});
    t.SetAnchoredPosition({at.x, -at.y});
  }
}

void DialogView::OnSetVisible(bool visible) {
  MusicManager* music = MusicManager::Get();
  if (visible) {
    if (music != nullptr) music->UseDialogMusicMix();
    return;
  }
  if (music != nullptr) music->UseDefaultMusicMix(false);
  // Cleared on hiding so the old line does not flash up when the box next opens.
  if (TypewriterText* t = typewriter.get()) {
    t->Clear();
  } else if (engine::UIText* content = contentText.get()) {
    content->SetText("");
  }
}

void DialogView::LateUpdate() { SetActive(nextHint, IsVisible() && IsTextAnimFinished()); }

void DialogView::OnDisable() {
  SetActive(leftPortraitRoot, false);
  SetActive(rightPortraitRoot, false);
}
