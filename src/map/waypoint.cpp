/*
 * Chooses which objects of a map node are visible and plays the picture of a done level. Setup
 * clears the frames, then picks markers, frame and sprite from the type and the unlocked flag, so
 * SetUnlocked has to come before it for Setup to place the picture. After that UpdateFrameAnim
 * drives the sprite of the chosen frame, and PlayerExit puts the still back.
 */
#include "map/waypoint.h"

#include <cmath>

#include "engine/game_object.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (engine::GameObject* o = object.get()) o->SetActive(visible);
}

// Halves go to the even neighbour, as the pictures' sizes are read.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// Width comes first and both sides must match: 20 by 15 has a frame, 15 by 20 gives -1.
int Waypoint::FrameFor(engine::Vec2Int s) {
  if (s.x == 5 && s.y == 5) return Frame5x5;
  if (s.x == 10 && s.y == 10) return Frame10x10;
  if (s.x == 15 && s.y == 15) return Frame15x15;
  if (s.x == 20 && s.y == 15) return Frame20x15;
  if (s.x == 20 && s.y == 20) return Frame20x20;
  return -1;
}

void Waypoint::SetUnlocked(bool unlocked) {
  _isUnlocked = unlocked;
  if (IsQuest()) {
    Show(dotQuest, !unlocked);
    Show(dotQuestDone, unlocked);
  }
}

void Waypoint::Setup(const LevelDescription* desc, Rank /*rank*/, const std::string& name) {
  _name = name;
  _desc = desc;
  _thumbnail = desc != nullptr && !desc->thumbnail.empty() ? WaypointThumbnail::Get(desc->thumbnail) : nullptr;
  _sprite = _thumbnail ? _thumbnail->still : nullptr;
  _isAnimDisplayed = false;

  // All frames are emptied first, so a repeated Setup leaves no frame of an earlier size showing.
  for (int i = 0; i < FRAME_SIZES; ++i) {
    Show(bubbleRoots[i], false);
    if (engine::SpriteRenderer* r = sprites[i].get()) r->SetSprite(nullptr);
  }
  _renderer = nullptr;
  _frameCollider = nullptr;

  const bool isLevelOrPath = typeID == WaypointTypeID::None || typeID == WaypointTypeID::Level;
  Show(dotLevel, !IsQuest() && isLevelOrPath);
  Show(dotQuest, IsQuest() && !_isUnlocked);
  Show(dotQuestDone, IsQuest() && _isUnlocked);
  Show(dotTeleporter, typeID == WaypointTypeID::Teleporter);
  Show(dotShop, typeID == WaypointTypeID::Shop);

  // Without a thumbnail the previous grid size stays in use.
  if (_thumbnail) {
    _gridSize = {RoundHalfEven(static_cast<float>(_thumbnail->gridSize.x)),
                 RoundHalfEven(static_cast<float>(_thumbnail->gridSize.y))};
  }
  if (typeID == WaypointTypeID::Level && !IsQuest()) {
    const int frame = FrameFor(_gridSize);
    if (frame >= 0 && bubbleRoots[frame]) {
      Show(bubbleRoots[frame], true);
      _renderer = sprites[frame];
      _frameCollider = bubbleRoots[frame]->GetComponent<engine::BoxCollider2D>();
    }
  }
  if (engine::SpriteRenderer* r = _renderer.get()) {
    if (_isUnlocked) {
      r->SetSprite(_sprite);
    } else {
      r->SetSprite(nullptr);
      _sprite = nullptr;
    }
  }
}

void Waypoint::RefreshDot(bool walkable) {
  engine::GameObject* dot = dotLevel.get();
  if (dot == nullptr || typeID != WaypointTypeID::Level) return;
  auto* renderer = dot->GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) return;
  // Done takes precedence, so walkable matters only for a level not yet done.
  const engine::SpritePtr& look = _isUnlocked ? dotDone : walkable ? dotOpen : dotLocked;
  if (look) renderer->SetSprite(look);
}

void Waypoint::UpdateFrameAnim(float dt) {
  if (!_isUnlocked) return;
  // RestartFrameAnim and PlayerExit only lower the flag; the clock is set back here, on the next
  // update.
  if (!_isAnimDisplayed && _desc != nullptr) {
    _isAnimDisplayed = true;
    _animTime = 0;
  }
  if (!_isAnimDisplayed || !_thumbnail || _thumbnail->frames.empty()) return;
  _animTime += dt;
  // A sweep, then a rest on the still picture before the next one.
  const float sweep = static_cast<float>(WaypointThumbnail::FRAME_COUNT) / WaypointThumbnail::FRAMES_PER_SECOND;
  const float period = sweep + 1.2f;
  // If there were 12 frames at 10 per second, the sweep would last 1.2 s and the period 2.4 s: at
  // 2.0 s the index is 20, past the last frame, so the still shows, and at 2.5 s the remainder of
  // 0.1 s is back at the start of the sweep.
  const float t = std::fmod(_animTime, period);
  const auto frame = static_cast<size_t>(t * WaypointThumbnail::FRAMES_PER_SECOND);
  const engine::SpritePtr& shown = frame < _thumbnail->frames.size() ? _thumbnail->frames[frame] : _thumbnail->still;
  if (engine::SpriteRenderer* r = _renderer.get(); r != nullptr && r->sprite() != shown) r->SetSprite(shown);
}

void Waypoint::PlayerExit() {
  if (!_isUnlocked || _desc == nullptr) return;
  _isAnimDisplayed = false;
  if (engine::SpriteRenderer* r = _renderer.get()) r->SetSprite(_sprite);
}
