#pragma once
// Base of everything that lives in a scene. A Handle<T> refers to an object that may be
// destroyed: it reads as null afterwards instead of dangling.
#include <memory>

namespace engine {

namespace detail {
struct LifeToken {};
}  // namespace detail

class Object {
 public:
  Object() : _token(std::make_shared<detail::LifeToken>()) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return _token; }

 private:
  std::shared_ptr<detail::LifeToken> _token;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}             // NOLINT: a null handle reads naturally as nullptr
  Handle(T* object) { Reset(object); }  // NOLINT: handles are made from raw pointers everywhere
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : _object(other.get()), _token(other.token()) {}  // NOLINT

  void Reset(T* object = nullptr) {
    _object = object;
    if (object != nullptr) {
      _token = static_cast<const Object*>(object)->lifeToken();
    } else {
      _token.reset();
    }
  }

  // The object, or nullptr once it has been destroyed (or when never set).
  T* get() const { return _token.expired() ? nullptr : _object; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  const std::weak_ptr<detail::LifeToken>& token() const { return _token; }

 private:
  T* _object = nullptr;
  std::weak_ptr<detail::LifeToken> _token;
};

}  // namespace engine
