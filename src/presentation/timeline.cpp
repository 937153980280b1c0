/*
 * Plays callbacks from two parallel vectors, times and events, with one index marking the next
 * call to fire. An index at the end means finished, which is how Append and Cleanup park the
 * timeline until Run rewinds it.
 */
#include "presentation/timeline.h"

void Timeline::Append(float time, std::shared_ptr<ITimelineEvent> event) {
  _times.push_back(time);
  _events.push_back(std::move(event));
  _nextEventIndex = static_cast<int>(_events.size());
}

void Timeline::Run() {
  _time = 0;
  _nextEventIndex = 0;
}

bool Timeline::Update(float dt) {
  _time += dt;
  // Calls added at 2 and then 1 both fire in the update that reaches 2, since the loop stops at
  // the first call not yet due.
  while (_nextEventIndex >= 0 && _nextEventIndex < static_cast<int>(_events.size()) &&
         _times[static_cast<size_t>(_nextEventIndex)] <= _time) {
    const std::shared_ptr<ITimelineEvent> event = _events[static_cast<size_t>(_nextEventIndex)];
    event->Send();
    // Read after the call: a call may have restarted, cleaned up or rebuilt this timeline.
    _nextEventIndex = _nextEventIndex + 1;
  }
  return IsFinished();
}

void Timeline::Cleanup() {
  _time = 0;
  _nextEventIndex = static_cast<int>(_events.size());
}

void Timeline::Clear() {
  _time = 0;
  _times.clear();
  _events.clear();
  _nextEventIndex = 0;
}
