#pragma once
// Held actions and the frames on which they repeat: once on the press, again after
// KEY_REPEAT_PERIOD_LONG, then every KEY_REPEAT_PERIOD_SHORT while held. Surplus time in the
// frame a period elapses is dropped, so repeats fall on whole frames and one frame gives at most
// one repeat, however long it was.
#include <vector>

namespace Zarn {

template <class T>
class IInputManager;

template <class T>
class MaintainedInputs {
 public:
  struct Item {
    static constexpr float KEY_REPEAT_PERIOD_LONG = 0.3f;
    static constexpr float KEY_REPEAT_PERIOD_SHORT = 0.11f;

    T id;
    float timeCounter = 0;  // exactly 0 on a repeat frame
    bool firstRepeat = true;

    Item Update(float dt) const {
      float t = timeCounter + dt;
      float period = firstRepeat ? KEY_REPEAT_PERIOD_LONG : KEY_REPEAT_PERIOD_SHORT;
      if (t >= period) return {id, 0, false};
      return {id, t, firstRepeat};
    }
  };

  MaintainedInputs() { actions.reserve(8); }

  // No duplicate check: the input manager asks Contains first.
  void Add(T id) { actions.push_back({id, 0, true}); }
  bool Contains(T id) const { return Find(id) != nullptr; }
  void Remove(T id) {
    for (auto it = actions.begin(); it != actions.end(); ++it) {
      if (it->id == id) {
        actions.erase(it);
        return;
      }
    }
  }
  void Clear() { actions.clear(); }

  bool IsRepeated(T id, bool& isFirstRepeat) const {
    const Item* item = Find(id);
    bool repeated = item != nullptr && item->timeCounter == 0;
    isFirstRepeat = repeated && item->firstRepeat;
    return repeated;
  }

  // Once per frame, before the frame's queries: held actions advance, released ones go.
  void Update(float dt, IInputManager<T>& inputs) {
    for (size_t i = actions.size(); i-- > 0;) {
      if (inputs.GetAction(actions[i].id)) {
        actions[i] = actions[i].Update(dt);
      } else {
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }

  std::vector<Item> actions;  // in the order they were added

 private:
  const Item* Find(T id) const {
    for (const Item& item : actions) {
      if (item.id == id) return &item;
    }
    return nullptr;
  }
};

}  // namespace Zarn
