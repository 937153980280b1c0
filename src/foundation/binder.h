#pragma once
// A registry of at most one object per concrete type, and injection of marked fields from it.
//
// Lookups are by the exact run-time type: an object registered as a FadeView is not found under
// a base class or an interface. The binder does not own what it holds; objects unregister
// themselves before they go away (engine objects that are freed anyway read as absent).
//
// A class marks its injected fields by deriving from Injectable and listing them in
//   void DeclareInjections(Injector& in) override { in.Inject(fadeTransition); }
// (call the base class's version first when it has one). Fields not listed are never touched.
// The list is virtual, so injecting through a base reference never skips a subclass's fields.
// The field types may be forward declarations: lookups by type do not need the definition.
#include <cxxabi.h>

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/log.h"
#include "engine/object.h"

class Binder;

// Fills the fields a class declares from one binder.
class Injector {
 public:
  explicit Injector(const Binder& source) : _source(source) {}

  // Sets `field` to the object registered as exactly T; otherwise logs an error and leaves it.
  template <class T>
  void Inject(T*& field);
  template <class T>
  void Inject(engine::Handle<T>& field);

 private:
  const Binder& _source;
};

// Base of every class with injected fields.
class Injectable {
 public:
  virtual ~Injectable() = default;
  virtual void DeclareInjections(Injector& in) = 0;
};

class Binder {
 public:
  // Stores `o` under its run-time type; an earlier object of that type is replaced, with a
  // warning.
  template <class T>
  void RegisterUnique(T& o) {
    const std::type_index key(typeid(o));
    if (_uniqueInstances.count(key) != 0) {
      engine::Log::Warning("A binding already exist for this type {0}", TypeName(typeid(o)));
    }
    _uniqueInstances[key] = MakeEntry(o);
  }

  // Removes the entry of `o`'s run-time type only when it holds `o` itself.
  template <class T>
  void UnregisterUnique(T& o) {
    auto it = _uniqueInstances.find(std::type_index(typeid(o)));
    if (it == _uniqueInstances.end() || it->second.object != MostDerived(o)) {
      engine::Log::Warning("This object is not registered.");
      return;
    }
    _uniqueInstances.erase(it);
  }

  // The object registered as exactly T, or nullptr.
  template <class T>
  T* Find() const {
    auto it = _uniqueInstances.find(std::type_index(TypeOf<T>()));
    if (it == _uniqueInstances.end()) return nullptr;
    const Entry& entry = it->second;
    if (entry.engineObject && entry.life.expired()) return nullptr;
    // Stored as a pointer to the complete object, whose type is exactly T.
    return static_cast<T*>(entry.object);
  }

  // Fills the fields `o` declares in DeclareInjections (the run-time type's list). A type that
  // declares nothing is left alone; one that declares fields without deriving from Injectable
  // does not compile, since a subclass's list would be skipped silently.
  template <class T>
  void InjectAll(T& o) const {
    if constexpr (std::is_base_of_v<Injectable, T>) {
      Injector injector(*this);
      static_cast<Injectable&>(o).DeclareInjections(injector);
    } else {
      static_assert(
          !requires(T & t, Injector & in) { t.DeclareInjections(in); },
          "a class with injected fields derives from Injectable");
    }
  }

  // "Zarn::FadeView" → "FadeView", "Zarn::SingletonBehaviour<Game>" → "SingletonBehaviour".
  static std::string TypeName(const std::type_info& type);

  // typeid(T) without needing T's definition: typeid(T) requires a complete class, but the
  // type information of a pointer refers to its pointee's even when that is only declared.
  template <class T>
  static const std::type_info& TypeOf() {
    return *static_cast<const abi::__pointer_type_info&>(typeid(std::remove_cv_t<T>*)).__pointee;
  }

 private:
  struct Entry {
    void* object = nullptr;
    std::weak_ptr<engine::detail::LifeToken> life;
    bool engineObject = false;
  };

  template <class T>
  static void* MostDerived(T& o) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<void*>(const_cast<std::remove_cv_t<T>*>(&o));
    } else {
      return const_cast<std::remove_cv_t<T>*>(&o);
    }
  }
  template <class T>
  static Entry MakeEntry(T& o) {
    Entry entry;
    entry.object = MostDerived(o);
    if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<T>>) {
      entry.life = static_cast<const engine::Object&>(o).lifeToken();
      entry.engineObject = true;
    }
    return entry;
  }

  std::unordered_map<std::type_index, Entry> _uniqueInstances;
};

template <class T>
void Injector::Inject(T*& field) {
  if (T* found = _source.Find<T>()) {
    field = found;
  } else {
    engine::Log::Error("Instance not found for type {0}.", Binder::TypeName(Binder::TypeOf<T>()));
  }
}

template <class T>
void Injector::Inject(engine::Handle<T>& field) {
  if (T* found = _source.Find<T>()) {
    field = found;
  } else {
    engine::Log::Error("Instance not found for type {0}.", Binder::TypeName(Binder::TypeOf<T>()));
  }
}
