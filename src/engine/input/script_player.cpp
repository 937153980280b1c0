/*
 * Plays back input from a text script, one action per line in the form frame, device, action and
 * arguments. LoadFromText splits each line into words, has a LineParser turn them into events, and
 * sorts the events by frame. Apply then walks the sorted list with _next as its cursor and sends
 * each due event to InputInjector, so frames must be passed in rising order. A quit line makes no
 * event; it sets a frame number that quitRequestedAt compares against. Parsing stops at the first
 * bad line, and a failed load leaves the previously loaded script in place.
 */
#include "engine/input/script_player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/format.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/screen.h"

namespace engine {

namespace {

using Kind = ScriptPlayer::Event::Kind;

struct NamedButton {
  std::string_view name;
  PadButton button;
};
// Names are matched exactly, including case. Some buttons have a short and a long name, such as RB
// and RightShoulder, with the same result.
constexpr NamedButton kPadButtons[] = {
    {"A", PadButton::A},
    {"B", PadButton::B},
    {"X", PadButton::X},
    {"Y", PadButton::Y},
    {"RB", PadButton::RightShoulder},
    {"RightShoulder", PadButton::RightShoulder},
    {"LB", PadButton::LeftShoulder},
    {"LeftShoulder", PadButton::LeftShoulder},
    {"Back", PadButton::Back},
    {"Start", PadButton::Start},
    {"LeftStick", PadButton::LeftStick},
    {"RightStick", PadButton::RightStick},
    {"Guide", PadButton::Guide},
    {"DPadUp", PadButton::DPadUp},
    {"DPadDown", PadButton::DPadDown},
    {"DPadLeft", PadButton::DPadLeft},
    {"DPadRight", PadButton::DPadRight},
};

struct NamedAxis {
  std::string_view name;
  PadAxis axis;
};
constexpr NamedAxis kPadAxes[] = {
    {"LeftX", PadAxis::LeftX},     {"LeftY", PadAxis::LeftY},
    {"RightX", PadAxis::RightX},   {"RightY", PadAxis::RightY},
    {"LT", PadAxis::LeftTrigger},  {"LeftTrigger", PadAxis::LeftTrigger},
    {"RT", PadAxis::RightTrigger}, {"RightTrigger", PadAxis::RightTrigger},
};

// Splits one line into words; '#' starts a comment.
std::vector<std::string_view> Words(std::string_view line) {
  // The words are views into the line, so they are valid only as long as the script text is. A
  // '\r' counts as a blank, which lets files with Windows line ends parse, and '#' ends a word
  // even without a space: "A#x" gives "A".
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == '#') break;
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') ++i;
    words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Parses one line into events; returns "" or the error message (without the file:line prefix).
class LineParser {
 public:
  // Keeps references only, so the words, the event list and the quit frame must outlive the
  // parser. LoadFromText uses it as a temporary within one statement.
  LineParser(const std::vector<std::string_view>& words, std::vector<ScriptPlayer::Event>& out, long long& quitFrame)
      : _w(words), _out(out), _quitFrame(quitFrame) {}

  // Needs at least one word, which LoadFromText ensures by skipping empty lines.
  std::string Parse() {
    long long frame = 0;
    auto [ptr, ec] = std::from_chars(_w[0].data(), _w[0].data() + _w[0].size(), frame);
    // from_chars stops at the first character it can't use, so the pointer test is what refuses
    // "12abc"; a number too big for the type shows up in ec.
    if (ec != std::errc() || ptr != _w[0].data() + _w[0].size())
      return Format("expected a frame number, got '{0}'", _w[0]);
    if (frame < 1) return "frame numbers count from 1";
    _frame = frame;
    if (_w.size() < 2) return "missing the device (key, pad, mouse, touch or quit)";
    std::string_view device = _w[1];
    if (device == "quit") return ParseQuit();
    if (_w.size() < 3) return Format("missing the {0} action", device);
    std::string_view action = _w[2];
    if (device == "key") return ParseKey(action);
    if (device == "pad") return ParsePad(action);
    if (device == "mouse") return ParseMouse(action);
    if (device == "touch") return ParseTouch(action);
    return Format("unknown device '{0}' (expected key, pad, mouse, touch or quit)", device);
  }

 private:
  std::string ParseQuit() {
    if (_w.size() > 2) return Format("unexpected '{0}'", _w[2]);
    // The earliest quit wins whatever the line order: 300 followed by 120 gives 120. A negative
    // value means no quit line so far.
    if (_quitFrame < 0 || _frame < _quitFrame) _quitFrame = _frame;
    return "";
  }

  std::string ParseKey(std::string_view action) {
    if (action != "down" && action != "up" && action != "tap") {
      return Format("unknown key action '{0}' (expected down, up or tap)", action);
    }
    if (_w.size() < 4) return "missing the key name";
    KeyCode code;
    // code has no value until the lookup succeeds, so the comparison with None must come second.
    if (!KeyCodeFromName(_w[3], &code) || code == KeyCode::None) return Format("unknown key '{0}'", _w[3]);
    if (std::string err = Trailing(4); !err.empty()) return err;
    Emit(action, Kind::KeyDown, Kind::KeyUp, [&](ScriptPlayer::Event& e) { e.code = ToInt(code); });
    return "";
  }

  std::string ParsePad(std::string_view action) {
    ScriptPlayer::Event e;
    e.frame = _frame;
    if (action == "connect" || action == "disconnect") {
      e.kind = action == "connect" ? Kind::PadConnect : Kind::PadDisconnect;
      // The pad number may be left out and is then 0.
      if (std::string err = OptionalPad(3, e.pad); !err.empty()) return err;
      _out.push_back(e);
      return "";
    }
    if (action == "down" || action == "up" || action == "tap") {
      if (_w.size() < 4) return "missing the pad button name";
      const NamedButton* found = nullptr;
      for (const NamedButton& b : kPadButtons) {
        if (b.name == _w[3]) found = &b;
      }
      if (found == nullptr) return Format("unknown pad button '{0}'", _w[3]);
      // Kept apart from e because Emit builds its own events and takes the pad through the lambda.
      int pad = 0;
      if (std::string err = OptionalPad(4, pad); !err.empty()) return err;
      Emit(action, Kind::PadButtonDown, Kind::PadButtonUp, [&](ScriptPlayer::Event& ev) {
        ev.code = static_cast<int>(found->button);
        ev.pad = pad;
      });
      return "";
    }
    if (action == "axis") {
      if (_w.size() < 5) return "expected: pad axis <AxisName> <value> [<pad>]";
      const NamedAxis* found = nullptr;
      for (const NamedAxis& a : kPadAxes) {
        if (a.name == _w[3]) found = &a;
      }
      if (found == nullptr) return Format("unknown pad axis '{0}'", _w[3]);
      // Only the format is checked here; SetPadAxis clamps the range later, so a LeftX of 2 acts
      // as 1.
      if (!Number(_w[4], e.value)) return Format("bad number '{0}'", _w[4]);
      if (std::string err = OptionalPad(5, e.pad); !err.empty()) return err;
      e.kind = Kind::PadAxis;
      e.code = static_cast<int>(found->axis);
      _out.push_back(e);
      return "";
    }
    return Format("unknown pad action '{0}' (expected connect, disconnect, down, up, tap or axis)", action);
  }

  std::string ParseMouse(std::string_view action) {
    bool move = action == "move";
    if (!move && action != "down" && action != "up" && action != "click") {
      return Format("unknown mouse action '{0}' (expected move, down, up or click)", action);
    }
    if (_w.size() < 5) return Format("expected: mouse {0} <x> <y>{1}", action, move ? "" : " [left|right|middle]");
    float x = 0, y = 0;
    if (!Number(_w[3], x)) return Format("bad number '{0}'", _w[3]);
    if (!Number(_w[4], y)) return Format("bad number '{0}'", _w[4]);
    int button = 0;
    size_t next = 5;
    // A move takes no button, so next stays 5 and "mouse move 5 5 left" fails in Trailing with
    // "unexpected 'left'".
    if (!move && _w.size() > 5) {
      if (_w[5] == "left") {
        button = 0;
      } else if (_w[5] == "right") {
        button = 1;
      } else if (_w[5] == "middle") {
        button = 2;
      } else {
        return Format("unknown mouse button '{0}' (expected left, right or middle)", _w[5]);
      }
      next = 6;
    }
    if (std::string err = Trailing(next); !err.empty()) return err;
    auto fill = [&](ScriptPlayer::Event& e) {
      e.code = button;
      e.x = x;
      e.y = y;
    };
    if (move) {
      ScriptPlayer::Event e;
      e.frame = _frame;
      e.kind = Kind::MouseMove;
      fill(e);
      _out.push_back(e);
    } else {
      // A click is a tap of the button: pressed in this frame, released in the next, both at the
      // same position.
      Emit(action == "click" ? "tap" : action, Kind::MouseDown, Kind::MouseUp, fill);
    }
    return "";
  }

  std::string ParseTouch(std::string_view action) {
    Kind kind;
    if (action == "down") {
      kind = Kind::TouchDown;
    } else if (action == "move") {
      kind = Kind::TouchMove;
    } else if (action == "up") {
      kind = Kind::TouchUp;
    } else {
      return Format("unknown touch action '{0}' (expected down, move or up)", action);
    }
    if (_w.size() < 6) return Format("expected: touch {0} <id> <x> <y>", action);
    int id = 0;
    auto [ptr, ec] = std::from_chars(_w[3].data(), _w[3].data() + _w[3].size(), id);
    // Negative ids are refused; the injector uses -1 to say that no finger drives the mouse.
    if (ec != std::errc() || ptr != _w[3].data() + _w[3].size() || id < 0) return Format("bad finger id '{0}'", _w[3]);
    ScriptPlayer::Event e;
    e.frame = _frame;
    e.kind = kind;
    e.code = id;
    if (!Number(_w[4], e.x)) return Format("bad number '{0}'", _w[4]);
    if (!Number(_w[5], e.y)) return Format("bad number '{0}'", _w[5]);
    if (std::string err = Trailing(6); !err.empty()) return err;
    _out.push_back(e);
    return "";
  }

  // down → one event; up → one event; tap → down now and up on the next frame.
  template <class F>
  void Emit(std::string_view action, Kind downKind, Kind upKind, F&& fill) {
    // Called after all checks of a line have passed, so a bad line adds no event. A tap at frame
    // 10 gives a down at 10 and an up at 11. If both are applied late in one call, the injector
    // still holds the press for a frame.
    ScriptPlayer::Event e;
    e.frame = _frame;
    e.kind = action == "up" ? upKind : downKind;
    fill(e);
    _out.push_back(e);
    if (action == "tap") {
      e.frame = _frame + 1;
      e.kind = upKind;
      _out.push_back(e);
    }
  }

  // Sets the pad to 0 if the word is missing, otherwise reads and range-checks it. It also refuses
  // further words, so callers need no Trailing call of their own.
  std::string OptionalPad(size_t index, int& pad) {
    pad = 0;
    if (_w.size() <= index) return "";
    auto [ptr, ec] = std::from_chars(_w[index].data(), _w[index].data() + _w[index].size(), pad);
    if (ec != std::errc() || ptr != _w[index].data() + _w[index].size())
      return Format("bad pad number '{0}'", _w[index]);
    if (pad < 0 || pad >= kMaxPads) return Format("pad {0} out of range (0 to {1})", pad, kMaxPads - 1);
    return Trailing(index + 1);
  }

  std::string Trailing(size_t index) const {
    return _w.size() > index ? Format("unexpected '{0}'", _w[index]) : std::string();
  }

  static bool Number(std::string_view text, float& out) {
    // from_chars also accepts "inf" and "nan", hence the isfinite test.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
  }

  const std::vector<std::string_view>& _w;
  std::vector<ScriptPlayer::Event>& _out;
  long long& _quitFrame;
  long long _frame = 0;
};

// Script positions count y down from the top, the injector's count up from the bottom: at a height
// of 720, y 20 becomes 700. The height is read when the event is applied, not when the script is
// loaded.
Vec2 FromTopLeft(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }

}  // namespace

// Reads the whole file, then leaves the rest to LoadFromText with the path as the name in
// messages. An empty file loads as a script without events.
bool ScriptPlayer::Load(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error != nullptr) *error = Format("{0}: cannot be read", path);
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return LoadFromText(text.str(), path, error);
}

bool ScriptPlayer::LoadFromText(const std::string& text, const std::string& name, std::string* error) {
  // Events and quit frame are gathered in locals and stored only once every line has parsed, so an
  // error can't leave half a script behind.
  std::vector<Event> events;
  long long quitFrame = -1;
  std::string_view rest(text);
  int lineNumber = 0;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // The last line may lack a newline; rest then becomes empty and ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++lineNumber;
    std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    std::string message = LineParser(words, events, quitFrame).Parse();
    if (!message.empty()) {
      if (error != nullptr) *error = Format("{0}:{1}: {2}", name, lineNumber, message);
      return false;
    }
  }
  // Lines may come in any order; within a frame the file order is kept.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
  _events = std::move(events);
  _next = 0;
  _quitFrame = quitFrame;
  return true;
}

void ScriptPlayer::Apply(long long frame) {
  // Events of frames that were skipped are applied late rather than lost.
  while (_next < _events.size() && _events[_next].frame <= frame) {
    // The cursor moves on before the pad check, so an event skipped there is dropped for good and
    // not tried again next frame.
    const Event& e = _events[_next++];
    bool needsPad =
        e.kind == Event::Kind::PadButtonDown || e.kind == Event::Kind::PadButtonUp || e.kind == Event::Kind::PadAxis;
    // The injector ignores buttons and axes of an unconnected pad without a message; checking here
    // tells the script's author why nothing happened. Within one frame the connect line must stand
    // above the lines that use the pad.
    if (needsPad && !Input::padConnected(e.pad)) {
      Log::Warning("Script frame {0}: pad {1} is not connected (add a 'pad connect' line first).", e.frame, e.pad);
      continue;
    }
    switch (e.kind) {
      case Event::Kind::KeyDown:
        InputInjector::SetKey(static_cast<KeyCode>(e.code), true);
        break;
      case Event::Kind::KeyUp:
        InputInjector::SetKey(static_cast<KeyCode>(e.code), false);
        break;
      case Event::Kind::PadConnect:
        InputInjector::PadConnect(e.pad, "Scripted pad");
        break;
      case Event::Kind::PadDisconnect:
        InputInjector::PadDisconnect(e.pad);
        break;
      case Event::Kind::PadButtonDown:
        InputInjector::SetPadButton(e.pad, static_cast<PadButton>(e.code), true);
        break;
      case Event::Kind::PadButtonUp:
        InputInjector::SetPadButton(e.pad, static_cast<PadButton>(e.code), false);
        break;
      case Event::Kind::PadAxis:
        InputInjector::SetPadAxis(e.pad, static_cast<PadAxis>(e.code), e.value);
        break;
      case Event::Kind::MouseMove:
        InputInjector::MouseMove(FromTopLeft(e.x, e.y));
        break;
      case Event::Kind::MouseDown:
        // The pointer moves first, so the button changes at the event's own position.
        InputInjector::MouseMove(FromTopLeft(e.x, e.y));
        InputInjector::SetMouseButton(e.code, true);
        break;
      case Event::Kind::MouseUp:
        InputInjector::MouseMove(FromTopLeft(e.x, e.y));
        InputInjector::SetMouseButton(e.code, false);
        break;
      case Event::Kind::TouchDown:
        InputInjector::TouchBegin(e.code, FromTopLeft(e.x, e.y));
        break;
      case Event::Kind::TouchMove:
        InputInjector::TouchMove(e.code, FromTopLeft(e.x, e.y));
        break;
      case Event::Kind::TouchUp:
        InputInjector::TouchEnd(e.code, FromTopLeft(e.x, e.y));
        break;
    }
  }
}

// Stays true after the quit frame, so a skipped frame can't miss it: with quit at 120, a first
// call at 121 still answers true. Without a quit line the stored -1 makes it false.
bool ScriptPlayer::quitRequestedAt(long long frame) const { return _quitFrame > 0 && frame >= _quitFrame; }

}  // namespace engine
