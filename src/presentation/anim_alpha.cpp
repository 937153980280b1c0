/*
 * Finds both targets once on creation and writes the alpha to whichever exists.
 */
#include "presentation/anim_alpha.h"

#include "engine/game_object.h"

void AnimAlpha::Awake() {
  _image = GetComponent<engine::Graphic>();
  _sprite = GetComponent<engine::WorldRenderer>();
}

void AnimAlpha::Apply(float k) {
  if (!IsPlaying()) return;
  if (engine::Graphic* image = _image.get()) {
    // Reads the present colour first so that red, green and blue stay as they are.
    engine::Color c = image->color();
    c.a = k;
    image->SetColor(c);
  }
  if (engine::WorldRenderer* sprite = _sprite.get()) {
    engine::Color c = sprite->color();
    c.a = k;
    sprite->SetColor(c);
  }
}
