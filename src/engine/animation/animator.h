#pragma once
// Plays the named states of an AnimatorController on its object and the objects below it: UI
// images and graphics, world sprite renderers, transforms and activation. One state plays at a
// time; "play state X" switches at once (Play) or when the current state ends
// (PlayAfterCurrent: the end of a clip that does not loop, the end of the current cycle of one
// that does). A clip that does not loop then goes on with its state's `next`, or holds its last
// pose.
//
// Timed events call IAnimationEventReceiver::OnAnimationEvent on the enabled components of the
// animator's own object, in time order, in the frame the clip passes their time (an event at the
// time a state starts from fires in the first update). Values are written only when they change,
// so a still pose costs no redraw.
//
// Speed multiplies the frame time (0 freezes pose, time and events). The animator follows the
// scaled frame time unless it is set to the unscaled one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class GameObject;
class Graphic;
class UIImage;
class WorldRenderer;
class SpriteRenderer;

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Components with named float values that "value" tracks drive.
class IAnimatedValues {
 public:
  virtual ~IAnimatedValues() = default;
  // False when the component has no value of that name.
  virtual bool SetAnimatedValue(std::string_view field, float value) = 0;
};

class Animator : public Component {
 public:
  static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

  const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
  // Plays the controller's default state at once. Null stops the animation; the objects keep the
  // last pose written.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  float speed() const { return _speed; }
  // 0 freezes the animation; a negative speed counts as 0.
  void SetSpeed(float speed) { _speed = speed; }
  bool updatesUnscaled() const { return _unscaled; }
  void SetUpdatesUnscaled(bool unscaled) { _unscaled = unscaled; }

  // Starts the state from `normalizedTime` (0 = its start, 1 = its end; the whole part counts
  // loops), also when it is the current one. An unknown name logs a warning, changes nothing and
  // returns false.
  bool Play(std::string_view stateName, float normalizedTime = 0);
  bool Play(int stateHash, float normalizedTime = 0);
  // Plays the state when the current one ends, or at once when nothing plays or the current state
  // has already ended. A later request replaces an earlier one; Play cancels it.
  bool PlayAfterCurrent(std::string_view stateName);
  // The current state again from `normalizedTime` (for instance a random one, so that a crowd
  // does not move in step). Events exactly at that time fire in the next update.
  void RestartCurrentAt(float normalizedTime);

  bool hasState() const { return _controller != nullptr && _state >= 0; }
  // Empty without a state.
  const std::string& currentStateName() const;
  int currentStateHash() const;
  bool IsInState(std::string_view stateName) const;
  bool IsInState(int stateHash) const;
  // Time in the current state over its clip's length: 0 … 1 through one play, plus one for every
  // completed loop. 1 for a state without a clip or of zero length.
  float normalizedTime() const;
  // Seconds into the current cycle.
  float stateTime() const { return _time; }
  // A state that does not loop has reached its end and nothing follows it.
  bool isCurrentStateFinished() const;
  // The state waiting for the current one to end, or empty.
  const std::string& queuedStateName() const;

  // Moves the animation on by `deltaTime` × speed; Update calls it with the frame time.
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Binding {
    Handle<GameObject> object;
    Handle<Graphic> graphic;
    Handle<UIImage> image;
    Handle<WorldRenderer> renderer;
    Handle<SpriteRenderer> spriteRenderer;
    bool written = false;
    Vec3 vector;
    Color color;
    float value = 0;
    bool flag = false;
    const Sprite* sprite = nullptr;
  };

  const AnimatorState* current() const;
  bool Loops() const;
  void EnterState(int index, float normalizedTime);
  void ResolveBindings();
  void ApplyPose();
  void Write(const AnimationTrack& track, Binding& binding, float time);
  // Fires the events in (from, to], or [from, to] right after a state started. False when a
  // handler changed the state or destroyed the animator: the caller stops at once.
  bool FireEvents(float from, float to, const Handle<Animator>& self, int serial);
  void Send(const AnimationEvent& event);

  std::shared_ptr<const AnimatorController> _controller;
  int _state = -1;
  int _queued = -1;
  float _time = 0;
  int _loops = 0;
  bool _entryPending = false;
  int _serial = 0;  // changes on every state entry, so event loops notice a switch from a handler
  float _speed = 1;
  bool _unscaled = false;
  std::vector<Binding> _bindings;
};

}  // namespace engine
