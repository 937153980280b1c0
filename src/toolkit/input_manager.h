/*
 * Answers action queries by finding the binding for an id, testing the devices of the current mode
 * and merging in the registered input sources. Update has to run before a frame's queries: it
 * advances the repeat timers, then settles the device and touch modes, then refreshes the trigger
 * states. Repetition is shared between the two sides: a query starts it on the frame the input
 * starts, Update moves its timer, and a timer at exactly zero marks a frame to report.
 */
#pragma once
// Raw keyboard, mouse, pad and touch state turned into the game's actions of enumeration T.
// Updated once per frame before anything else runs, so every query of a frame sees the same
// state. The player is either on mouse-and-keyboard or on a gamepad: keys and mouse buttons only
// count in the first mode, pad buttons only in the second, and the mode follows the device last
// used (detected at the start of the update, so the press that switches also acts).
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "toolkit/i_input_manager.h"
#include "toolkit/key_info.h"
#include "toolkit/maintained_inputs.h"

namespace Zarn {

template <class T>
class InputManager : public IInputManager<T> {
 public:
  using Item = typename MaintainedInputs<T>::Item;

  // Starting from the real mouse position keeps the first Update from taking the distance from the
  // origin as mouse movement.
  InputManager() : _lastMousePosition(MousePosition()) {
    m_keyMap.reserve(24);
    _inputSources.reserve(8);
    onInputDeviceChange.reserve(8);
  }

  // Bindings, in the order they are walked (AnyActionStart, device detection).
  void AddKey(T id, engine::KeyCode keyboardDefault, PadKeyCode padDefault) {
    Bind(id, KeyInfo(keyboardDefault, MouseButton::None, padDefault));
  }
  // Adds a key to an existing binding, or binds the key alone.
  void AddKey(T id, engine::KeyCode keyboardKey) {
    // Appending keeps the mouse and pad parts of the binding. The overloads with a pad button
    // replace the whole binding, so they must come first; called later, they drop the keys added
    // here.
    if (KeyInfo* info = Find(id)) {
      info->keyboardKeyList.push_back(keyboardKey);
      return;
    }
    Bind(id, KeyInfo(keyboardKey, MouseButton::None, PadKeyCode::None));
  }
  void AddKey(T id, MouseButton mouseButton, PadKeyCode padDefault) {
    Bind(id, KeyInfo(engine::KeyCode::None, mouseButton, padDefault));
  }
  void SetMoveAxis(std::string horizontalAxisID, std::string verticalAxisID) {
    moveAxisIDs[0] = std::move(horizontalAxisID);
    moveAxisIDs[1] = std::move(verticalAxisID);
  }
  void SetLookAxis(std::string horizontalAxisID, std::string verticalAxisID) {
    lookAxisIDs[0] = std::move(horizontalAxisID);
    lookAxisIDs[1] = std::move(verticalAxisID);
  }
  // Null when the id is unbound. The pointer leads into m_keyMap, so binding another id may
  // invalidate it.
  const KeyInfo* GetBinding(T id) const { return const_cast<InputManager*>(this)->Find(id); }
  const std::vector<std::pair<T, KeyInfo>>& bindings() const { return m_keyMap; }

  bool IsMouseAndKeyboard() const { return _isMouseAndKeyboard; }
  // Every assignment notifies the listeners, also when the value is unchanged.
  void SetIsMouseAndKeyboard(bool value) {
    _isMouseAndKeyboard = value;
    // By index: a listener may remove itself (or another) while it is called.
    for (size_t i = 0; i < onInputDeviceChange.size(); ++i) {
      // A copy, because the handler may erase its own slot from the vector while it runs.
      const InputDeviceChangeHandler handler = onInputDeviceChange[i];
      handler(value);
    }
  }

  bool GetAction(T id) override {
    bool held = false;
    if (const KeyInfo* info = Find(id)) {
      if (_isMouseAndKeyboard) {
        held = AnyKey(*info, &engine::Input::GetKey) ||
               (info->mouseButton != MouseButton::None && engine::Input::GetMouseButton(MouseIndex(info->mouseButton)));
      } else {
        held = info->padKey != engine::KeyCode::None && engine::Input::GetKey(info->padKey);
      }
    }
    // The source is asked before `held` is tested, so every source is polled even when the answer
    // is already true.
    for (IInputSource<T>* source : _inputSources) held = source->GetKey(id) || held;
    return held;
  }

  bool GetActionStart(T id) override {
    bool started = false;
    if (const KeyInfo* info = Find(id)) started = _isMouseAndKeyboard ? KeyboardMouseStart(*info) : PadStart(*info);
    for (IInputSource<T>* source : _inputSources) started = source->GetKeyDown(id) || started;
    return started;
  }

  // Ignores the current mode: a pad press counts while the player is on the keyboard, and the
  // reverse.
  bool GetActionStartOnAnyDevice(T id) override {
    bool started = false;
    if (const KeyInfo* info = Find(id)) started = KeyboardMouseStart(*info) || PadStart(*info);
    for (IInputSource<T>* source : _inputSources) started = source->GetKeyDown(id) || started;
    return started;
  }

  bool GetActionRepeated(T id, bool& isFirstRepeat) override {
    if (!GetAction(id)) {
      isFirstRepeat = false;
      return false;
    }
    // A new entry has its timer at 0, so the press itself is reported as the first repeat. After
    // StopRepetition the entry is gone, and holding the action is not enough to restart it:
    // GetActionStart must be true again.
    if (GetActionStart(id) && !maintainedInputs.Contains(id)) maintainedInputs.Add(id);
    return maintainedInputs.IsRepeated(id, isFirstRepeat);
  }

  void StopRepetition(T id) override { maintainedInputs.Remove(id); }

  // Walks the bindings only, so an action known just to an input source is not found. On failure
  // the id is set to the value 0, which can also be a real action, so callers must test the
  // result.
  bool AnyActionStart(T& id) override {
    for (const auto& binding : m_keyMap) {
      if (GetActionStart(binding.first)) {
        id = binding.first;
        return true;
      }
    }
    id = static_cast<T>(0);
    return false;
  }

  engine::Vec2 GetMove() override { return GetAxisValues(moveAxisIDs[0], moveAxisIDs[1]); }
  Direction4 GetMove4Direction() override { return Geo::AnalogTo4Direction(GetMove()); }

  // Must be asked on the frame the stick starts moving, since only then does it start the
  // repetition; if no caller does, the rest of that push gives None. With frames of 0.0625 s the
  // direction is reported at once, again on the fifth frame after (0.3125 reaches 0.3), then on
  // every second frame (0.125 reaches 0.11).
  Direction4 GetMove4DirectionRepeated(bool& isFirstInput) override {
    isFirstInput = false;
    if (!_moving) return Direction4::None;
    bool candidate;
    if (_justMoved) {
      bool wasRunning = _scanMoveRepetition;
      _scanMoveRepetition = true;
      _firstMoveRepetition = true;
      // Only the first call on the starting frame gets isFirstInput; a second call in that frame
      // finds the repetition already running.
      candidate = !wasRunning;
    } else if (_scanMoveRepetition) {
      candidate = false;
    } else {
      return Direction4::None;  // stopped by StopMoveRepetition while the stick is held
    }
    if (_moveTimeCounter != 0) return Direction4::None;
    isFirstInput = candidate;
    return GetMove4Direction();
  }

  // The two modes give different quantities: a mouse position in one, an axis vector no longer
  // than 1 in the other.
  engine::Vec2 GetLook() override {
    if (_isMouseAndKeyboard) return engine::Input::mousePosition();
    return GetAxisValues(lookAxisIDs[0], lookAxisIDs[1]);
  }

  // The timers keep their values; repetition resumes only once the stick rests and moves again.
  void StopMoveRepetition() override { _scanMoveRepetition = false; }

  engine::Vec3 GetTouchPos() override { return MousePosition(); }
  bool GetTouchDown() override { return engine::Input::GetMouseButtonDown(0); }
  // The touch id is used directly as a mouse button index.
  bool GetTouch(int id) override { return engine::Input::GetMouseButton(id); }
  bool GetTouchDown(int id) override { return engine::Input::GetMouseButtonDown(id); }
  bool GetTouchDown(engine::Vec3& pos) override {
    bool down = engine::Input::GetMouseButtonDown(0);
    pos = down ? MousePosition() : engine::Vec3{};
    return down;
  }

  void Init() override {}

  void Update(float dt) override {
    ++_frame;
    // GetMove returns an exact zero inside the dead zone, so any length above 0 is a real push.
    bool moving = GetMove().SqrLength() > 0;
    _moving = moving;
    _justMoved = moving && !_movedLastFrame;
    _movedLastFrame = moving;

    // Runs before UpdateDevice, so whether an action is still held is judged by the mode in force
    // before this update's detection.
    UpdateInputRepeat(dt);
    UpdateDevice();
    UpdateTouchMode();
    // Stored only after UpdateDevice and UpdateTouchMode, as both compare against the old
    // position; any earlier and they would see no movement.
    _lastMousePosition = MousePosition();
    UpdateTrigger("LT", _leftTriggerPressed, _leftTriggerJustPressed);
    UpdateTrigger("RT", _rightTriggerPressed, _rightTriggerJustPressed);
    engine::Input::SetCursorVisible(_isMouseAndKeyboard);
  }

  // With the list emptied, an action that stays held is silent in GetActionRepeated until
  // GetActionStart is true for it again.
  void ClearInputs() override {
    maintainedInputs.Clear();
    _scanMoveRepetition = false;
    _firstMoveRepetition = false;
    _moveTimeCounter = 0;
    engine::Input::ResetInputAxes();
  }

  // The pointer is kept without ownership, so a source must be unregistered before it is
  // destroyed. Duplicates are not filtered, and each unregistration removes one entry.
  void RegisterInputSource(IInputSource<T>* source) override { _inputSources.push_back(source); }
  void UnregisterInputSource(IInputSource<T>* source) override {
    for (auto it = _inputSources.begin(); it != _inputSources.end(); ++it) {
      if (*it == source) {
        _inputSources.erase(it);
        return;
      }
    }
  }
  int inputSourceCount() const { return static_cast<int>(_inputSources.size()); }

  bool IsMouseAndKeyboardMode() override { return _isMouseAndKeyboard; }
  bool IsTouchMode() override { return _isTouch; }

  void AddInputDeviceChangeHandler(InputDeviceChangeHandler handler) override {
    onInputDeviceChange.push_back(handler);
  }
  // Removes the most recently added equal entry.
  void RemoveInputDeviceChangeHandler(InputDeviceChangeHandler handler) override {
    for (size_t i = onInputDeviceChange.size(); i-- > 0;) {
      if (onInputDeviceChange[i] == handler) {
        onInputDeviceChange.erase(onInputDeviceChange.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  long long GetFrame() override { return _frame; }

  // The trigger became pressed this frame.
  bool GetLeftTriggerPressed() const { return _leftTriggerJustPressed; }
  bool GetRightTriggerPressed() const { return _rightTriggerJustPressed; }
  // The trigger is currently counted as pressed.
  bool IsLeftTriggerHeld() const { return _leftTriggerPressed; }
  bool IsRightTriggerHeld() const { return _rightTriggerPressed; }

  // The named axes' (x, y) with a radial dead zone of 0.1, no longer than 1.
  static engine::Vec2 GetAxisValues(const std::string& horizontalAxisID, const std::string& verticalAxisID) {
    engine::Vec2 v{engine::Input::GetAxis(horizontalAxisID), engine::Input::GetAxis(verticalAxisID)};
    float sqr = v.SqrLength();
    // Compares squares: 0.01 is 0.1 squared. (0.06, 0.06) has the square 0.0072 and becomes zero,
    // (0.3, 0.4) passes unchanged, and (1, 1) is scaled to about (0.71, 0.71). Values just outside
    // the zone are not rescaled to start from 0.
    if (sqr < 0.01f) return {};
    if (sqr <= 1) return v;
    return v / std::sqrt(sqr);
  }

  std::string moveAxisIDs[2] = {"MoveHorizontal", "MoveVertical"};
  std::string lookAxisIDs[2] = {"LookHorizontal", "LookVertical"};
  MaintainedInputs<T> maintainedInputs;
  std::vector<InputDeviceChangeHandler> onInputDeviceChange;

 private:
  static engine::Vec3 MousePosition() {
    engine::Vec2 p = engine::Input::mousePosition();
    return {p.x, p.y, 0};
  }
  static int MouseIndex(MouseButton button) { return button == MouseButton::Left ? 0 : -1; }

  // Binding an id again replaces its entry in place, so it keeps its position in the walking
  // order.
  void Bind(T id, KeyInfo info) {
    if (KeyInfo* existing = Find(id)) {
      *existing = std::move(info);
      return;
    }
    m_keyMap.emplace_back(id, std::move(info));
  }
  KeyInfo* Find(T id) {
    for (auto& binding : m_keyMap) {
      if (binding.first == id) return &binding.second;
    }
    return nullptr;
  }
  static bool AnyKey(const KeyInfo& info, bool (*query)(engine::KeyCode)) {
    for (engine::KeyCode key : info.keyboardKeyList) {
      // KeyInfo stores its first key even when that is None, so such entries have to be skipped
      // here.
      if (key != engine::KeyCode::None && query(key)) return true;
    }
    return false;
  }
  static bool KeyboardMouseStart(const KeyInfo& info) {
    return AnyKey(info, &engine::Input::GetKeyDown) ||
           (info.mouseButton != MouseButton::None && engine::Input::GetMouseButtonDown(MouseIndex(info.mouseButton)));
  }
  static bool PadStart(const KeyInfo& info) {
    return info.padKey != engine::KeyCode::None && engine::Input::GetKeyDown(info.padKey);
  }

  void UpdateInputRepeat(float dt) {
    maintainedInputs.Update(dt, *this);
    // While no repetition runs the timer is left untouched.
    if (!_scanMoveRepetition) return;
    if (_moving) {
      _moveTimeCounter += dt;
      float period = _firstMoveRepetition ? Item::KEY_REPEAT_PERIOD_LONG : Item::KEY_REPEAT_PERIOD_SHORT;
      if (_moveTimeCounter >= period) {
        // Set to exactly 0 rather than reduced by the period, because GetMove4DirectionRepeated
        // compares the timer with 0 to find the frames to report.
        _moveTimeCounter = 0;
        _firstMoveRepetition = false;
      }
    } else {
      _moveTimeCounter = 0;
      _scanMoveRepetition = false;
      _firstMoveRepetition = false;
    }
  }

  // A pad button counts while held, not just on the frame it goes down, and only if it is bound; a
  // stick counts once it leaves the dead zone.
  void UpdateDevice() {
    if (_isMouseAndKeyboard) {
      engine::Vec2 zero{};
      if (GetAxisValues(moveAxisIDs[0], moveAxisIDs[1]) != zero ||
          GetAxisValues(lookAxisIDs[0], lookAxisIDs[1]) != zero) {
        SetIsMouseAndKeyboard(false);
      }
      for (const auto& binding : m_keyMap) {
        const engine::KeyCode pad = binding.second.padKey;
        if (pad != engine::KeyCode::None && engine::Input::GetKey(pad)) {
          SetIsMouseAndKeyboard(false);
          break;
        }
      }
    } else {
      // Assigns on every update in gamepad mode, so listeners are called each frame even while the
      // answer stays false and must cope with repeated values.
      SetIsMouseAndKeyboard(AnyKeyboardMouseAction());
    }
  }

  bool MouseMoved() const {
    engine::Vec3 d = MousePosition() - _lastMousePosition;
    // The limit is on the squared distance, so movement counts from about 0.00001 units.
    return d.SqrLength() >= 9.99999944e-11f;
  }

  // Mouse movement or a held primary/secondary button, else a bound keyboard key going down.
  bool AnyKeyboardMouseAction() const {
    // These buttons count whether or not an action is bound to them.
    if (MouseMoved() || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1)) return true;
    for (const auto& binding : m_keyMap) {
      if (AnyKey(binding.second, &engine::Input::GetKeyDown)) return true;
    }
    return false;
  }

  // Fingers on the screen switch the on-screen controls on; keys, a real mouse or a pad switch
  // them off again.
  void UpdateTouchMode() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
      if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) {
        _isTouch = true;
        // A new touch wins: returning here skips the tests below that would switch touch mode off
        // in the same frame.
        return;
      }
    }
    if (!_isTouch) return;
    // Mouse activity is ignored while fingers are down or the mouse is driven by touch, otherwise
    // the touches themselves could end touch mode.
    bool realMouse = !engine::Input::mouseDrivenByTouch() && engine::Input::touchCount() == 0 &&
                     (MouseMoved() || engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1));
    if (realMouse || engine::Input::anyKeyboardKeyDown() || !_isMouseAndKeyboard) _isTouch = false;
  }

  // Uses two limits so that a value wavering around one of them gives no repeated presses. Rising
  // to 0.05 does nothing, 0.2 presses, falling back to 0.05 keeps it pressed, and 0.005 releases
  // it.
  static void UpdateTrigger(const char* axis, bool& pressed, bool& justPressed) {
    justPressed = false;
    float value = engine::Input::GetAxisRaw(axis);
    if (pressed && value < 0.01f) {
      pressed = false;
    } else if (value > 0.1f && !pressed) {
      pressed = true;
      justPressed = true;
    }
  }

  bool _isMouseAndKeyboard = true;
  bool _isTouch = false;
  std::vector<std::pair<T, KeyInfo>> m_keyMap;  // in insertion order
  float _moveTimeCounter = 0;
  // True while a stick push is being timed; StopMoveRepetition and ClearInputs end it early.
  bool _scanMoveRepetition = false;
  // Selects the long period for the first wait of a push; cleared once that period has elapsed.
  bool _firstMoveRepetition = false;
  bool _moving = false;
  bool _movedLastFrame = false;
  // True for the single update in which the stick leaves rest.
  bool _justMoved = false;
  engine::Vec3 _lastMousePosition;
  std::vector<IInputSource<T>*> _inputSources;
  bool _leftTriggerPressed = false;
  bool _rightTriggerPressed = false;
  bool _leftTriggerJustPressed = false;
  bool _rightTriggerJustPressed = false;
  long long _frame = 0;
};

}  // namespace Zarn
