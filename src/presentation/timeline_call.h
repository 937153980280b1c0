#pragma once
// One call of a Timeline: a callback and the arguments captured when the call was added.
// Firing it allocates nothing.
#include <functional>
#include <tuple>

class ITimelineEvent {
 public:
  virtual ~ITimelineEvent() = default;
  virtual void Send() = 0;
};

template <class... Args>
class TimelineCall final : public ITimelineEvent {
 public:
  static_assert(sizeof...(Args) <= 3, "a timeline call takes at most three arguments");

  TimelineCall(std::function<void(Args...)> action, Args... args)
      : _action(std::move(action)), _args(std::move(args)...) {}

  void Send() override {
    if (_action) std::apply(_action, _args);
  }

 private:
  std::function<void(Args...)> _action;
  std::tuple<Args...> _args;
};
