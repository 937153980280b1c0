/*
 * Polls the input manager on every update and mirrors the answers into coloured lamps, dots, fill
 * bars and text lines. Menu button events arrive separately through the global dispatcher; they
 * are counted on arrival and printed by the next Update. A text line is formatted, put in _buffer
 * and handed to the UI when it differs from the string remembered for that line. BindingText
 * stands apart from this loop and describes an action's keys from the manager's binding.
 */
#include "app/input_test_view.h"

#include <cstdio>

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/time.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"

namespace {

constexpr engine::Color kOff{0.22f, 0.25f, 0.36f, 1};
constexpr engine::Color kHeld{0.35f, 0.80f, 0.45f, 1};
constexpr engine::Color kStarted{0.95f, 0.80f, 0.25f, 1};
constexpr engine::Color kRepeated{0.40f, 0.65f, 0.95f, 1};
constexpr float kFlashSeconds = 0.25f;  // an edge stays lit long enough to be seen

// Null covers three cases alike: no game, no input manager, or one of another concrete type.
// Callers need a single test.
Zarn::InputManager<InputAction>* Manager() {
  Game* game = Game::Get();
  return game != nullptr ? dynamic_cast<Zarn::InputManager<InputAction>*>(game->inputs.get()) : nullptr;
}

// Works on the offset from JoystickButton0, so the pad codes must stay consecutive. A code below
// the base or more than 7 above it gives "?".
const char* PadName(engine::KeyCode code) {
  switch (engine::ToInt(code) - engine::ToInt(engine::KeyCode::JoystickButton0)) {
    case 0:
      return "A";
    case 1:
      return "B";
    case 2:
      return "X";
    case 3:
      return "Y";
    case 4:
      return "RB";
    case 5:
      return "LB";
    case 6:
      return "Back";
    case 7:
      return "Start";
    default:
      return "?";
  }
}

const char* DirectionName(Zarn::Direction4 d) {
  switch (d) {
    case Zarn::Direction4::Up:
      return "Up";
    case Zarn::Direction4::Down:
      return "Down";
    case Zarn::Direction4::Left:
      return "Left";
    case Zarn::Direction4::Right:
      return "Right";
    case Zarn::Direction4::None:
      break;
  }
  return "-";
}

// Compares first, so a lamp that keeps its colour is not written again on every update.
void SetColor(const engine::Handle<engine::UIImage>& image, engine::Color color) {
  engine::UIImage* i = image.get();
  if (i != nullptr && i->color() != color) i->SetColor(color);
}

// A value of 0.5 with a radius of 70 puts the dot 35 from its anchor. Nothing is clamped here, so
// a value longer than 1 lands outside the radius.
void PlaceDot(const engine::Handle<engine::UIImage>& dot, engine::Vec2 value, float radius) {
  engine::UIImage* d = dot.get();
  if (d == nullptr) return;
  engine::Vec2 target = value * radius;
  if (d->transform().anchoredPosition() != target) d->transform().SetAnchoredPosition(target);
}

}  // namespace

std::string InputTestView::BindingText(InputAction action) {
  Zarn::InputManager<InputAction>* manager = Manager();
  const Zarn::KeyInfo* info = manager != nullptr ? manager->GetBinding(action) : nullptr;
  // A missing manager ends here too, not just an action without a binding.
  if (info == nullptr) return "(touch controls only)";
  std::string text;
  for (engine::KeyCode key : info->keyboardKeyList) {
    // Skipped before the separator is added, so an empty slot leaves no stray comma.
    if (key == engine::KeyCode::None) continue;
    if (!text.empty()) text += ", ";
    text += engine::KeyCodeName(key);
  }
  if (info->padKey != engine::KeyCode::None) {
    // The slash needs a keyboard key before it: Return with pad A reads "Return / pad A", pad A
    // alone reads "pad A".
    text += text.empty() ? "" : " / ";
    text += "pad ";
    text += PadName(info->padKey);
  }
  return text;
}

void InputTestView::OnEnable() {
  View::OnEnable();
  Zarn::EventDispatcher::global.AddListener<Zarn::MenuButtonEvent>(this, &InputTestView::OnMenuButton);
  // Room for the longest usual line, so that refilling the buffer on every update need not
  // allocate.
  _buffer.reserve(256);
}

void InputTestView::OnDisable() {
  // Must name the same object and method as the AddListener call, or the dispatcher would keep
  // calling a disabled view.
  Zarn::EventDispatcher::global.RemoveListener<Zarn::MenuButtonEvent>(this, &InputTestView::OnMenuButton);
  View::OnDisable();
}

void InputTestView::OnMenuButton(Zarn::MenuButtonEvent e) {
  ++_menuPresses;
  _lastMenuButton = e.id;
}

// Compares with the caller's remembered copy, not with the text object, so nothing else should
// write these texts. A null text leaves the copy alone.
void InputTestView::SetTextIfChanged(engine::UIText* text, std::string& shown, const std::string& value) {
  if (text == nullptr || shown == value) return;
  shown = value;
  text->SetText(value);
}

void InputTestView::Update() {
  Zarn::InputManager<InputAction>* inputs = Manager();
  if (inputs == nullptr) return;
  // Unscaled, so the flashes fade at the same rate whatever the game's time scale.
  const float dt = engine::Time::unscaledDeltaTime();
  char line[160];
  for (int i = 0; i < kInputActionCount; ++i) {
    auto action = static_cast<InputAction>(i);
    const bool held = inputs->GetAction(action);
    // A new edge reloads the timer instead of adding to it, so quick presses keep the lamp lit for
    // 0.25 s after the last one.
    if (inputs->GetActionStart(action)) _startFlash[i] = kFlashSeconds;
    bool first = false;
    if (inputs->GetActionRepeated(action, first)) {
      _repeatFlash[i] = kFlashSeconds;
      ++_repeatCounts[i];
    }
    // The timers run on below zero while idle, which is harmless since just their sign is tested.
    _startFlash[i] -= dt;
    _repeatFlash[i] -= dt;
    SetColor(rows[i].held, held ? kHeld : kOff);
    SetColor(rows[i].started, _startFlash[i] > 0 ? kStarted : kOff);
    SetColor(rows[i].repeated, _repeatFlash[i] > 0 ? kRepeated : kOff);
    std::snprintf(line, sizeof line, "%d", _repeatCounts[i]);
    _buffer.assign(line);
    SetTextIfChanged(rows[i].repeats.get(), _shownRepeats[i], _buffer);
  }

  // Touch is asked first and wins if both modes report true; the gamepad is what remains.
  const char* mode = inputs->IsTouchMode()              ? "Touch screen (on-screen controls shown)"
                     : inputs->IsMouseAndKeyboardMode() ? "Mouse and keyboard"
                                                        : "Gamepad";
  std::snprintf(line, sizeof line, "Mode: %s", mode);
  _buffer.assign(line);
  SetTextIfChanged(modeText.get(), _shownMode, _buffer);

  _buffer.assign("Pads: ");
  bool anyPad = false;
  for (int p = 0; p < engine::kMaxPads; ++p) {
    if (!engine::Input::padConnected(p)) continue;
    if (anyPad) _buffer += ", ";
    // The length is passed along, so the name needs no terminating null; snprintf cuts the result
    // to fit the buffer.
    std::snprintf(line, sizeof line, "%d %.*s", p, static_cast<int>(engine::Input::padName(p).size()),
                  engine::Input::padName(p).data());
    _buffer += line;
    anyPad = true;
  }
  if (!anyPad) _buffer += "none";
  SetTextIfChanged(padsText.get(), _shownPads, _buffer);

  const engine::Vec2 move = inputs->GetMove();
  bool firstMove = false;
  const Zarn::Direction4 repeated = inputs->GetMove4DirectionRepeated(firstMove);
  std::snprintf(line, sizeof line, "Move %+.2f %+.2f  %s%s", move.x, move.y, DirectionName(inputs->GetMove4Direction()),
                repeated != Zarn::Direction4::None ? " (repeat)" : "");
  _buffer.assign(line);
  SetTextIfChanged(moveText.get(), _shownMove, _buffer);
  PlaceDot(moveDot, move, stickRadius);

  const engine::Vec2 look = Zarn::InputManager<InputAction>::GetAxisValues("LookHorizontal", "LookVertical");
  std::snprintf(line, sizeof line, "Look %+.2f %+.2f", look.x, look.y);
  _buffer.assign(line);
  SetTextIfChanged(lookText.get(), _shownLook, _buffer);
  PlaceDot(lookDot, look, stickRadius);

  const float lt = engine::Input::GetAxisRaw("LT"), rt = engine::Input::GetAxisRaw("RT");
  if (engine::UIImage* bar = leftTrigger.get()) {
    bar->SetFillAmount(lt);
    // The fill shows the raw axis and the colour the manager's own held decision, so the two
    // together show at which pull a trigger starts to count.
    SetColor(leftTrigger, inputs->IsLeftTriggerHeld() ? kHeld : kRepeated);
  }
  if (engine::UIImage* bar = rightTrigger.get()) {
    bar->SetFillAmount(rt);
    SetColor(rightTrigger, inputs->IsRightTriggerHeld() ? kHeld : kRepeated);
  }

  const engine::Vec2 pointer = engine::Input::mousePosition();
  std::snprintf(line, sizeof line, "Pointer %.0f, %.0f   LT %.2f   RT %.2f", pointer.x, pointer.y, lt, rt);
  _buffer.assign(line);
  SetTextIfChanged(pointerText.get(), _shownPointer, _buffer);

  std::snprintf(line, sizeof line, "Menu presses: %d (last: button %d)", _menuPresses,
                static_cast<int>(_lastMenuButton));
  _buffer.assign(line);
  SetTextIfChanged(menuText.get(), _shownMenu, _buffer);
}
