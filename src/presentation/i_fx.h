#pragma once
// An effect that starts when it is spawned; `target`, when set, is what it aims at (a coin's
// counter, the player it strikes).
namespace engine {
class GameObject;
}

class IFx {
 public:
  virtual ~IFx() = default;
  virtual void Play(engine::GameObject* target) = 0;
};
