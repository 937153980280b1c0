#include "presentation/destroy_notifier.h"

void DestroyNotifier::SetListener(engine::GameObject* listener, std::function<void()> callback) {
  _listener = listener;
  _callback = std::move(callback);
}

void DestroyNotifier::OnDestroy() {
  const engine::GameObject* listener = _listener.get();
  if (listener == nullptr || listener->isDestroying() || !_callback) return;
  // Moved out first: the callback runs once even if it destroys more objects.
  std::function<void()> callback = std::move(_callback);
  callback();
}
