#pragma once
// Reports the destruction of its object to a listener object (the boss's special projectile
// tells the level it has landed). The callback runs only while the listener still exists and is
// not being destroyed itself.
#include <functional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class DestroyNotifier : public engine::Component {
 public:
  void SetListener(engine::GameObject* listener, std::function<void()> callback);

 protected:
  void OnDestroy() override;

 private:
  engine::Handle<engine::GameObject> _listener;
  std::function<void()> _callback;
};
