#pragma once
// The events carried by Zarn::EventDispatcher::global. Each is a small value record: the type
// itself is the message, the fields its details.
#include <string>
#include <utility>

#include "engine/math.h"
#include "foundation/gender.h"
#include "foundation/item_id.h"

// The intro's hero choice was confirmed.
struct PlayEvent {
  Gender gender;
  explicit PlayEvent(Gender gender_) : gender(gender_) {}
};

struct EndingFinishedEvent {};

struct PlayerLifeChangedEvent {
  int life;  // the new life, in half hearts
  explicit PlayerLifeChangedEvent(int life_) : life(life_) {}
};

// Completed lines hit a level that has neither monsters nor a boss.
struct MonsterHitEvent {};

struct GiveItemEvent {
  ItemID itemID;
  explicit GiveItemEvent(ItemID itemID_) : itemID(itemID_) {}
};

struct GiveCoinEvent {
  int count;  // gold to add
  explicit GiveCoinEvent(int count_) : count(count_) {}
};

struct FreezeMonsterEvent {
  bool isFrozen;
  explicit FreezeMonsterEvent(bool isFrozen_) : isFrozen(isFrozen_) {}
};

// The map's nearest waypoint changed.
struct MapProgressEvent {
  std::string name;
  engine::Vec2Int size;  // grid width, grid height
  bool isLevel;
  int number;
  MapProgressEvent(std::string name_, engine::Vec2Int size_, bool isLevel_, int number_)
      : name(std::move(name_)), size(size_), isLevel(isLevel_), number(number_) {}
};

struct PlayerWonEvent {};

struct BossAttackFinishedEvent {};

struct BossSpecialAttackFinishedEvent {};

struct PlayerHitEvent {
  enum class Feedback { Miss = 0, Hit = 1, Critical = 2 };
  Feedback feedback;
  explicit PlayerHitEvent(Feedback feedback_) : feedback(feedback_) {}
};

struct PlayerHealEvent {};

struct EventGoldLost {
  int currentGold;  // gold after the loss
  int goldLost;     // amount taken
  EventGoldLost(int currentGold_, int goldLost_) : currentGold(currentGold_), goldLost(goldLost_) {}
};

// A scene button with a free-form id was clicked.
struct ButtonEvent {
  explicit ButtonEvent(std::string id_) : _id(std::move(id_)) {}
  const std::string& id() const { return _id; }

 private:
  std::string _id;
};

namespace Zarn {

// Menu buttons announce themselves with one of these.
enum class ButtonID {
  NONE = 0,
  PLAY = 1,
  OPTIONS = 2,
  TUTORIAL = 3,
  CREDITS = 4,
  QUIT = 5,
  BACK = 6,
  NEXT_LEVEL = 7,
  RESUME = 8,
  BACK_TO_MAP = 9,
  NEXT_MUSIC = 10,
  RETRY = 11,
  LOOSE = 12,
  INVENTORY = 13,
  PAUSE = 14,
  TOGGLE_MUTE_MUSIC = 15,
};

struct MenuButtonEvent {
  ButtonID id;
  explicit MenuButtonEvent(ButtonID id_) : id(id_) {}
};

struct GameEvent {
  std::string id;
  explicit GameEvent(std::string id_) : id(std::move(id_)) {}
};

}  // namespace Zarn
