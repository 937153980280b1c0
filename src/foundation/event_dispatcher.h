#pragma once
// The game's typed event bus. Senders build a small value event and Send it; every listener
// registered for exactly that type gets a copy, in registration order.
//
//   Zarn::EventDispatcher::global.AddListener<PlayerWonEvent>(this, &GameStateMap::OnPlayerWon);
//   Zarn::EventDispatcher::global.RemoveListener<PlayerWonEvent>(this, &GameStateMap::OnPlayerWon);
//   Zarn::EventDispatcher::global.Send(PlayerWonEvent());
//
// Receivers must remove their listeners before they go away: the bus does not own them.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace Zarn {

// A callback taking a T by value, identified by what it calls rather than by the object itself:
// two listeners built from the same receiver and member function are equal, so a listener built
// afresh at removal time finds the registered one. A free function (or a lambda without
// captures, converted with unary +) is identified by its address alone.
template <class T>
class Listener {
  using Target = unsigned char[2 * sizeof(void*)];
  struct Ops {
    void (*call)(void* receiver, const Target& target, const T& e);
    bool (*same)(const Target& a, const Target& b);
  };

 public:
  template <class R, class H>
  Listener(R* receiver, void (H::*handler)(T)) {
    static_assert(std::is_base_of_v<H, R>, "the handler must be a member of the receiver's class");
    static_assert(sizeof(handler) <= sizeof(Target), "member function pointer too large");
    _receiver = static_cast<H*>(receiver);
    std::memcpy(_target, &handler, sizeof(handler));
    _ops = &kMethodOps<H>;
  }
  Listener(void (*function)(T)) {  // NOLINT: free functions convert naturally
    std::memcpy(_target, &function, sizeof(function));
    _ops = &kFunctionOps;
  }

  void operator()(const T& e) const { _ops->call(_receiver, _target, e); }

  bool operator==(const Listener& other) const {
    return _ops != nullptr && _ops == other._ops && _receiver == other._receiver && _ops->same(_target, other._target);
  }

  // A listener removed while its list is being walked keeps its place, empty, until the walk ends.
  bool removed() const { return _ops == nullptr; }
  void MarkRemoved() { _ops = nullptr; }

 private:
  template <class H>
  static void CallMethod(void* receiver, const Target& target, const T& e) {
    void (H::*method)(T);
    std::memcpy(&method, target, sizeof(method));
    (static_cast<H*>(receiver)->*method)(e);
  }
  template <class H>
  static bool SameMethod(const Target& a, const Target& b) {
    void (H::*ma)(T);
    void (H::*mb)(T);
    std::memcpy(&ma, a, sizeof(ma));
    std::memcpy(&mb, b, sizeof(mb));
    return ma == mb;
  }
  static void CallFunction(void*, const Target& target, const T& e) {
    void (*function)(T);
    std::memcpy(&function, target, sizeof(function));
    function(e);
  }
  static bool SameFunction(const Target& a, const Target& b) {
    void (*fa)(T);
    void (*fb)(T);
    std::memcpy(&fa, a, sizeof(fa));
    std::memcpy(&fb, b, sizeof(fb));
    return fa == fb;
  }

  // One table per handler class (not per receiver class), so a listener built from a derived
  // pointer equals one built from a base pointer to the same object.
  template <class H>
  static constexpr Ops kMethodOps{&CallMethod<H>, &SameMethod<H>};
  static constexpr Ops kFunctionOps{&CallFunction, &SameFunction};

  void* _receiver = nullptr;
  alignas(void*) Target _target = {};
  const Ops* _ops = nullptr;
};

namespace detail {
int NextEventTypeIndex();
// A small dense index per event type, handed out on first use.
template <class T>
int EventTypeIndex() {
  static const int index = NextEventTypeIndex();
  return index;
}
}  // namespace detail

class EventDispatcher {
 public:
  // The one bus the whole game uses.
  static EventDispatcher global;

  constexpr EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Appends, without a duplicate check: a listener added twice is called twice.
  template <class T>
  void AddListener(Listener<T> listener) {
    ListFor<T>(true)->listeners.push_back(listener);
  }
  template <class T, class R, class H>
  void AddListener(R* receiver, void (H::*handler)(T)) {
    AddListener<T>(Listener<T>(receiver, handler));
  }
  template <class T>
  void AddListener(void (*function)(T)) {
    AddListener<T>(Listener<T>(function));
  }

  // Removes the first equal entry; nothing happens when there is none.
  template <class T>
  void RemoveListener(const Listener<T>& listener) {
    List<T>* list = ListFor<T>(false);
    if (list == nullptr) return;
    for (auto it = list->listeners.begin(); it != list->listeners.end(); ++it) {
      if (*it == listener) {
        if (list->sending > 0) {
          it->MarkRemoved();  // the walk under way keeps its positions
        } else {
          list->listeners.erase(it);
        }
        return;
      }
    }
  }
  template <class T, class R, class H>
  void RemoveListener(R* receiver, void (H::*handler)(T)) {
    RemoveListener<T>(Listener<T>(receiver, handler));
  }
  template <class T>
  void RemoveListener(void (*function)(T)) {
    RemoveListener<T>(Listener<T>(function));
  }

  // Walks the list in place, re-reading its length before every call: listeners added during
  // the send are called in it, a listener removed during it is not called and never makes
  // another one miss the send, and a nested send of the same type runs completely first.
  // Allocates nothing.
  template <class T>
  void Send(const T& e) {
    List<T>* list = ListFor<T>(false);
    if (list == nullptr) return;
    ++list->sending;
    for (size_t i = 0; i < list->listeners.size(); ++i) {
      // A copy: the call may add listeners and move the list's storage.
      const Listener<T> listener = list->listeners[i];
      if (!listener.removed()) listener(e);
    }
    if (--list->sending == 0) std::erase_if(list->listeners, [](const Listener<T>& l) { return l.removed(); });
  }

  // Listeners currently registered for T.
  template <class T>
  int ListenerCount() const {
    const size_t index = static_cast<size_t>(detail::EventTypeIndex<T>());
    if (index >= _listenerListPerType.size() || !_listenerListPerType[index]) return 0;
    const auto& listeners = static_cast<const List<T>&>(*_listenerListPerType[index]).listeners;
    return static_cast<int>(
        std::count_if(listeners.begin(), listeners.end(), [](const Listener<T>& l) { return !l.removed(); }));
  }

 private:
  struct ListBase {
    virtual ~ListBase() = default;
  };
  template <class T>
  struct List final : ListBase {
    std::vector<Listener<T>> listeners;
    int sending = 0;  // sends of T under way (nested sends count each)
  };

  template <class T>
  List<T>* ListFor(bool create) {
    const size_t index = static_cast<size_t>(detail::EventTypeIndex<T>());
    if (index >= _listenerListPerType.size()) {
      if (!create) return nullptr;
      _listenerListPerType.resize(index + 1);
    }
    std::unique_ptr<ListBase>& slot = _listenerListPerType[index];
    if (!slot) {
      if (!create) return nullptr;
      slot = std::make_unique<List<T>>();
    }
    // Each list lives on the heap, so it stays put while the table grows during a send.
    return &static_cast<List<T>&>(*slot);
  }

  std::vector<std::unique_ptr<ListBase>> _listenerListPerType;
};

}  // namespace Zarn
