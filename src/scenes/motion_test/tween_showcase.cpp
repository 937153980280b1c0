/*
 * Polls three tweens by tag each frame; whenever a tag is idle, its flag flips and the opposite
 * leg starts.
 */
#include "scenes/motion_test/tween_showcase.h"

#include "game/game.h"

void TweenShowcase::Start() {
  if (engine::GameObject* o = mover.get()) _moverHome = o->transform().position();
}

void TweenShowcase::Update() {
  Game* game = Game::Get();
  if (game == nullptr) return;
  SimpleTween::TweenSystem& tweens = game->tweener;
  if (!tweens.IsTagActive(MOVE_TAG)) {
    // Flipped before the target is chosen, so the first leg leaves home and the second returns.
    _out = !_out;
    tweens.Position(mover.get(), _out ? _moverHome + moveBy : _moverHome, LEG, MOVE_TAG);
  }
  if (!tweens.IsTagActive(SCALE_TAG)) {
    _grown = !_grown;
    tweens.Scale(grower.get(), _grown ? 1.6f : 0.6f, LEG, SCALE_TAG);
  }
  if (!tweens.IsTagActive(COLOR_TAG)) {
    _painted = !_painted;
    tweens.UIColor(painter.get(), _painted ? colorB : colorA, LEG, COLOR_TAG);
  }
}
