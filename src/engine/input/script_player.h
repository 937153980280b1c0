#pragma once
// Scripted input for automated runs (--script FILE): timed key, pad, mouse and touch events,
// one per line, injected into engine::Input at the start of their frame.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class ScriptPlayer {
 public:
  // One injected event; tap/click lines become a down event and an up event a frame later.
  struct Event {
    enum class Kind {
      KeyDown,
      KeyUp,
      PadConnect,
      PadDisconnect,
      PadButtonDown,
      PadButtonUp,
      PadAxis,
      MouseMove,
      MouseDown,
      MouseUp,
      TouchDown,
      TouchMove,
      TouchUp,
    };
    long long frame = 0;
    Kind kind = Kind::KeyDown;
    int code = 0;  // key code, pad button or axis index, mouse button, or finger id
    int pad = 0;
    float x = 0, y = 0;  // picture pixels from the top-left, as written (converted when applied)
    float value = 0;     // pad axis value
  };

  // Parses the whole file; false with "file:line: message" in `error` on the first bad line
  // (nothing is kept from a file that failed).
  bool Load(const std::string& path, std::string* error);
  // Parses script text; `name` stands for the file in error messages.
  bool LoadFromText(const std::string& text, const std::string& name, std::string* error);
  // Injects this frame's scripted events (frames count from 1).
  void Apply(long long frame);
  // True once the script's "quit" frame is reached.
  bool quitRequestedAt(long long frame) const;

  const std::vector<Event>& events() const { return _events; }

 private:
  std::vector<Event> _events;  // sorted by frame, stable within a frame
  std::size_t _next = 0;       // first event not yet applied
  long long _quitFrame = -1;
};

}  // namespace engine
