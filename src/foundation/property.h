#pragma once
// Observable values watched by small views, and two helpers for change detection by polling.
//
// The property records live by value inside their owners. A listener gets a copy of the record
// (to read the new value and, where kept, the previous one); copies share the listener list.
// Listeners must not add or remove listeners of the property that is notifying them: the
// notification then stops with an error line.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "foundation/event_dispatcher.h"

namespace Property {

template <class T>
class ListenerList {
 public:
  using Callback = Zarn::Listener<T>;

  void Alloc() { _listeners = std::make_shared<Shared>(); }
  bool IsAllocated() const { return _listeners != nullptr; }

  void AddListener(const Callback& callback) {
    if (!_listeners) Alloc();
    _listeners->callbacks.push_back(callback);
    ++_listeners->version;
  }
  // Removes the first equal callback (same receiver and handler).
  void RemoveListener(const Callback& callback) {
    if (!_listeners) return;
    auto& callbacks = _listeners->callbacks;
    for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
      if (*it == callback) {
        callbacks.erase(it);
        ++_listeners->version;
        return;
      }
    }
  }
  void NotifyListeners(const T& property) const {
    if (!_listeners) return;
    // Held for the walk: a listener may destroy the owner of this list.
    std::shared_ptr<Shared> shared = _listeners;
    const uint32_t version = shared->version;
    for (size_t i = 0; i < shared->callbacks.size(); ++i) {
      const Callback callback = shared->callbacks[i];
      callback(property);
      if (shared->version != version) {
        engine::Log::Error("A listener changed the listeners of a property while it was notified.");
        return;
      }
    }
  }

 private:
  struct Shared {
    std::vector<Callback> callbacks;
    uint32_t version = 0;
  };
  std::shared_ptr<Shared> _listeners;
};

// Notifies only when Set changes the value.
class PropertyBool {
 public:
  using Listener = Zarn::Listener<PropertyBool>;

  explicit PropertyBool(bool initialValue = false) : _value(initialValue) { _listeners.Alloc(); }

  bool Get() const { return _value; }
  bool IsSet() const { return _value; }
  bool IsNotSet() const { return !_value; }
  void Set(bool val) {
    const bool changed = val != _value;
    _value = val;
    if (changed) _listeners.NotifyListeners(*this);
  }

  // The new listener is called once at once, so it starts in sync.
  void AddListener(const Listener& listener) {
    _listeners.AddListener(listener);
    listener(*this);
  }
  template <class R, class H>
  void AddListener(R* receiver, void (H::*handler)(PropertyBool)) {
    AddListener(Listener(receiver, handler));
  }
  void RemoveListener(const Listener& listener) { _listeners.RemoveListener(listener); }
  template <class R, class H>
  void RemoveListener(R* receiver, void (H::*handler)(PropertyBool)) {
    RemoveListener(Listener(receiver, handler));
  }

 private:
  bool _value;
  ListenerList<PropertyBool> _listeners;
};

// Clamped to its bounds; notifies on every Set, also when nothing changed.
class PropertyInt {
 public:
  using Listener = Zarn::Listener<PropertyInt>;

  // The initial value is not clamped.
  PropertyInt(int initialValue, int minBound, int maxBound)
      : _value(initialValue), _prevValue(initialValue), _minBound(minBound), _maxBound(maxBound) {
    _listeners.Alloc();
  }

  int Get() const { return _value; }
  int GetPrev() const { return _prevValue; }
  void Set(int val) {
    _prevValue = _value;
    _value = val < _minBound ? _minBound : (val > _maxBound ? _maxBound : val);
    _listeners.NotifyListeners(*this);
  }
  void Add(int val) { Set(_value + val); }
  void Sub(int val) { Set(_value - val); }

  void AddListener(const Listener& listener) {
    _listeners.AddListener(listener);
    listener(*this);
  }
  template <class R, class H>
  void AddListener(R* receiver, void (H::*handler)(PropertyInt)) {
    AddListener(Listener(receiver, handler));
  }
  void RemoveListener(const Listener& listener) { _listeners.RemoveListener(listener); }
  template <class R, class H>
  void RemoveListener(R* receiver, void (H::*handler)(PropertyInt)) {
    RemoveListener(Listener(receiver, handler));
  }

 private:
  int _value;
  int _prevValue;
  ListenerList<PropertyInt> _listeners;
  int _minBound;
  int _maxBound;
};

class PropertyFloat {
 public:
  using Listener = Zarn::Listener<PropertyFloat>;

  PropertyFloat(float initialValue, float minBound, float maxBound)
      : _value(initialValue), _prevValue(initialValue), _minBound(minBound), _maxBound(maxBound) {
    _listeners.Alloc();
  }

  float Get() const { return _value; }
  float GetPrev() const { return _prevValue; }
  void Set(float val) {
    _prevValue = _value;
    _value = val < _minBound ? _minBound : (val > _maxBound ? _maxBound : val);
    _listeners.NotifyListeners(*this);
  }
  void Add(float val) { Set(_value + val); }
  void Sub(float val) { Set(_value - val); }
  // Position of the value between the bounds (empty bounds divide by zero, as floats do).
  float GetRatio() const { return (_value - _minBound) / (_maxBound - _minBound); }
  // Neither clamps the value nor notifies.
  void SetBounds(float minBound, float maxBound) {
    _minBound = minBound;
    _maxBound = maxBound;
  }

  void AddListener(const Listener& listener) {
    _listeners.AddListener(listener);
    listener(*this);
  }
  template <class R, class H>
  void AddListener(R* receiver, void (H::*handler)(PropertyFloat)) {
    AddListener(Listener(receiver, handler));
  }
  void RemoveListener(const Listener& listener) { _listeners.RemoveListener(listener); }
  template <class R, class H>
  void RemoveListener(R* receiver, void (H::*handler)(PropertyFloat)) {
    RemoveListener(Listener(receiver, handler));
  }

 private:
  float _value;
  float _prevValue;
  float _minBound;
  float _maxBound;
  ListenerList<PropertyFloat> _listeners;
};

class PropertyVec3 {
 public:
  using Listener = Zarn::Listener<PropertyVec3>;

  explicit PropertyVec3(engine::Vec3 initialValue = {}) : _value(initialValue), _prevValue(initialValue) {
    _listeners.Alloc();
  }

  engine::Vec3 Get() const { return _value; }
  engine::Vec3 GetPrev() const { return _prevValue; }
  void Set(engine::Vec3 val) {
    _prevValue = _value;
    _value = val;
    _listeners.NotifyListeners(*this);
  }
  void Add(engine::Vec3 val) { Set(_value + val); }
  void Sub(engine::Vec3 val) { Set(_value - val); }

  void AddListener(const Listener& listener) {
    _listeners.AddListener(listener);
    listener(*this);
  }
  template <class R, class H>
  void AddListener(R* receiver, void (H::*handler)(PropertyVec3)) {
    AddListener(Listener(receiver, handler));
  }
  void RemoveListener(const Listener& listener) { _listeners.RemoveListener(listener); }
  template <class R, class H>
  void RemoveListener(R* receiver, void (H::*handler)(PropertyVec3)) {
    RemoveListener(Listener(receiver, handler));
  }

 private:
  engine::Vec3 _value;
  engine::Vec3 _prevValue;
  ListenerList<PropertyVec3> _listeners;
};

}  // namespace Property

// A shared flag whose handlers hear every assignment, also when the value does not change.
class BoolProperty {
 public:
  using ChangeHandler = Zarn::Listener<bool>;

  BoolProperty() { onChange.Alloc(); }
  BoolProperty(const BoolProperty&) = delete;
  BoolProperty& operator=(const BoolProperty&) = delete;

  bool value() const { return _value; }
  void SetValue(bool value);

  Property::ListenerList<bool> onChange;

 private:
  bool _value = false;
};

// Tells whether a polled value changed since the previous call (the first call compares with
// the default value of T).
template <class T>
class VarWatcher {
 public:
  bool Watch(const T& currentValue) {
    const bool changed = !(currentValue == _previousValue);
    _previousValue = currentValue;
    return changed;
  }

 private:
  T _previousValue{};
};

namespace Zarn {

// Change detection over a frame's worth of values: add the values each frame between
// BeginFrame and EndFrame; EndFrame tells whether they differ from the previous frame's.
class CheckDirty {
 public:
  struct Variant {
    enum class Type { Float = 0, Int = 1, Bool = 2 };
    Type type = Type::Float;
    bool valueBool = false;
    float valueFloat = 0;
    int valueInt = 0;
  };

  bool firstFrame = true;
  std::vector<Variant> lastFrameState;
  std::vector<Variant> currentFrameState;

  void BeginFrame();
  void AddFloat(float value);
  void AddInt(int value);
  void AddBool(bool value);
  // False on the very first call; afterwards whether the two frames differ in length or in any
  // value, compared bit for bit (so -0.0 and 0.0 differ).
  bool EndFrame();
};

}  // namespace Zarn
