/*
 * Moves one state of a controller forward in time and writes the sampled values onto scene
 * objects. Update hands the frame time to Advance, which moves _time, poses through ApplyPose and
 * Write, fires the clip's events through FireEvents and Send, and passes leftover time on to the
 * queued or following state. Every start of a state goes through EnterState, which resets the
 * clock, rebuilds _bindings and poses at once. The bindings run parallel to the current clip's
 * tracks, so they must be rebuilt before the new state is posed. An event handler may switch
 * states or destroy the animator mid-step; _serial and a handle to the animator reveal that.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

// A chain of states that end at once (empty or zero-length clips) must not hang a frame.
constexpr int kMaxStatesPerAdvance = 8;
// Beyond this many cycles in one update the extra cycles are skipped, events included.
constexpr float kMaxCyclesPerAdvance = 4;

// The name getters return references, so their empty result needs storage that outlives the call.
const std::string kNoName;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _state = -1;
  _queued = -1;
  // Moved on here as well as in EnterState, because a null controller or one without states enters
  // nothing, yet a FireEvents loop whose handler called this still has to stop.
  ++_serial;
  _bindings.clear();
  if (_controller != nullptr && _controller->defaultState() >= 0) EnterState(_controller->defaultState(), 0);
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  const int index = _controller != nullptr ? _controller->IndexOf(stateName) : -1;
  if (index < 0) {
    Log::Warning("Animator on \"{0}\" has no state \"{1}\".", gameObject().name(), stateName);
    return false;
  }
  EnterState(index, normalizedTime);
  return true;
}

bool Animator::Play(int stateHash, float normalizedTime) {
  const int index = _controller != nullptr ? _controller->IndexOfHash(stateHash) : -1;
  if (index < 0) {
    Log::Warning("Animator on \"{0}\" has no state with id {1}.", gameObject().name(), stateHash);
    return false;
  }
  EnterState(index, normalizedTime);
  return true;
}

bool Animator::PlayAfterCurrent(std::string_view stateName) {
  const int index = _controller != nullptr ? _controller->IndexOf(stateName) : -1;
  if (index < 0) {
    Log::Warning("Animator on \"{0}\" has no state \"{1}\".", gameObject().name(), stateName);
    return false;
  }
  // A state without a clip and without a `next` counts as finished from the start, so the request
  // is played at once. While a request is already queued the current state does not count as
  // finished, so a second one lands in the else branch and takes its place.
  if (_state < 0 || isCurrentStateFinished()) {
    EnterState(index, 0);
  } else {
    _queued = index;
  }
  return true;
}

void Animator::RestartCurrentAt(float normalizedTime) {
  // This is a full entry: a queued state is dropped, the loop count restarts and the targets are
  // looked up again.
  if (hasState()) EnterState(_state, normalizedTime);
}

const AnimatorState* Animator::current() const { return hasState() ? &_controller->state(_state) : nullptr; }

bool Animator::Loops() const {
  const AnimatorState* state = current();
  // A looping clip of zero length is treated as one that does not loop. Advance would otherwise
  // divide by zero and wrap forever, since a cycle of no length uses up no time.
  return state != nullptr && state->clip != nullptr && state->clip->loop() && state->clip->length() > 0;
}

const std::string& Animator::currentStateName() const {
  const AnimatorState* state = current();
  return state != nullptr ? state->name : kNoName;
}

int Animator::currentStateHash() const {
  const AnimatorState* state = current();
  return state != nullptr ? state->nameHash : 0;
}

bool Animator::IsInState(std::string_view stateName) const {
  const AnimatorState* state = current();
  return state != nullptr && state->name == stateName;
}

bool Animator::IsInState(int stateHash) const {
  const AnimatorState* state = current();
  return state != nullptr && state->nameHash == stateHash;
}

float Animator::normalizedTime() const {
  const AnimatorState* state = current();
  if (state == nullptr) return 0;
  const float length = state->clip != nullptr ? state->clip->length() : 0;
  if (length <= 0) return 1;
  // With two loops done and 0.3 s into a clip of 1.2 s this gives 2.25.
  return static_cast<float>(_loops) + _time / length;
}

bool Animator::isCurrentStateFinished() const {
  const AnimatorState* state = current();
  // A queued state follows this one, so it is not finished even when its clip has run out.
  if (state == nullptr || Loops() || _queued >= 0) return false;
  const float length = state->clip != nullptr ? state->clip->length() : 0;
  // A `next` that the controller does not know counts as no successor, the same reading Advance
  // uses when it holds the last pose.
  return _time >= length && (state->next.empty() || _controller->IndexOf(state->next) < 0);
}

const std::string& Animator::queuedStateName() const {
  return hasState() && _queued >= 0 ? _controller->state(_queued).name : kNoName;
}

void Animator::EnterState(int index, float normalizedTime) {
  // Set before anything below, because Loops, ResolveBindings and ApplyPose all work on the
  // current state.
  _state = index;
  _queued = -1;
  ++_serial;
  _entryPending = true;
  _loops = 0;
  const AnimatorState& state = _controller->state(index);
  const float length = state.clip != nullptr ? state.clip->length() : 0;
  // NaN and infinity start the state from 0, and negative values are raised to 0.
  normalizedTime = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0;
  if (Loops()) {
    const float whole = std::floor(normalizedTime);
    // The cap keeps the conversion to int in range. For example, 2.25 on a looping clip of 0.8 s
    // gives 2 loops and a _time of 0.2 s.
    _loops = static_cast<int>(std::min(whole, 1e6f));
    _time = (normalizedTime - whole) * length;
  } else {
    // Without looping, a start beyond the end is held at the end: 1.7 acts like 1.
    _time = std::min(normalizedTime, 1.0f) * length;
  }
  // The pose needs the new targets, so they are resolved first. Posing here rather than in the
  // next update makes the state visible at once, even at speed 0.
  ResolveBindings();
  ApplyPose();
}

void Animator::ResolveBindings() {
  const AnimatorState* state = current();
  if (state == nullptr || state->clip == nullptr) {
    _bindings.clear();
    return;
  }
  const auto& tracks = state->clip->tracks();
  _bindings.resize(tracks.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    Binding& b = _bindings[i];
    // Clears `written` too, so the first Write of each track after an entry goes through whatever
    // was written before.
    b = Binding();
    GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
    if (target == nullptr) {
      Log::Warning("Animator on \"{0}\", state \"{1}\": no object \"{2}\" to animate.", gameObject().name(),
                   state->name, track.path);
      // The binding stays without an object, and Write skips such a track while the others go on.
      continue;
    }
    b.object = target;
    b.graphic = target->GetComponent<Graphic>();
    b.image = target->GetComponent<UIImage>();
    b.renderer = target->GetComponent<WorldRenderer>();
    b.spriteRenderer = target->GetComponent<SpriteRenderer>();
    const bool needsColor = track.property == AnimatedProperty::Color || track.property == AnimatedProperty::Alpha;
    const bool needsSprite = track.property == AnimatedProperty::Sprite;
    // This only warns and keeps the binding. "value" tracks are not checked here: whether a
    // component knows the field shows only when Write offers it.
    if ((needsColor && !b.graphic && !b.renderer) || (needsSprite && !b.image && !b.spriteRenderer)) {
      Log::Warning("Animator on \"{0}\", state \"{1}\": \"{2}\" has no {3} to animate.", gameObject().name(),
                   state->name, target->name(), needsSprite ? "image or sprite renderer" : "graphic or renderer");
    }
  }
}

void Animator::ApplyPose() {
  const AnimatorState* state = current();
  // A state without a clip leaves the objects as the previous state posed them.
  if (state == nullptr || state->clip == nullptr) return;
  const auto& tracks = state->clip->tracks();
  const float length = state->clip->length();
  const float time = Loops() ? _time : std::min(_time, length);
  for (size_t i = 0; i < tracks.size() && i < _bindings.size(); ++i) Write(tracks[i], _bindings[i], time);
}

void Animator::Write(const AnimationTrack& track, Binding& b, float time) {
  GameObject* object = b.object.get();
  // The handle is asked on every write, because the target can be destroyed while the state plays.
  if (object == nullptr) return;
  Transform& tr = object->transform();
  switch (track.property) {
    case AnimatedProperty::Position: {
      const Vec3 v = track.EvaluateVector(time);
      // The comparison is with the value this binding wrote last, not with the object's present
      // one. If other code moves the object, a track that holds still does not move it back until
      // its value changes or the state is entered again. The other properties work the same way.
      if (b.written && v == b.vector) return;
      // UI rectangles move by their anchored position, as layouts expect.
      if (tr.isRect()) {
        tr.SetAnchoredPosition(v.xy());
        // The anchored position carries only x and y, so z goes through the local position, with x
        // and y passed back as they stand after the call above.
        if (tr.localPosition().z != v.z) tr.SetLocalPosition({tr.localPosition().x, tr.localPosition().y, v.z});
      } else {
        tr.SetLocalPosition(v);
      }
      b.vector = v;
      break;
    }
    case AnimatedProperty::Scale: {
      const Vec3 v = track.EvaluateVector(time);
      if (b.written && v == b.vector) return;
      tr.SetLocalScale(v);
      b.vector = v;
      break;
    }
    case AnimatedProperty::Color: {
      const Color c = track.EvaluateColor(time);
      if (b.written && c == b.color) return;
      // A graphic takes precedence: an object with both a graphic and a renderer has only its
      // graphic coloured.
      if (Graphic* g = b.graphic.get()) {
        g->SetColor(c);
      } else if (WorldRenderer* r = b.renderer.get()) {
        r->SetColor(c);
      }
      b.color = c;
      break;
    }
    case AnimatedProperty::Alpha: {
      const float a = track.EvaluateFloat(time);
      if (b.written && a == b.value) return;
      if (Graphic* g = b.graphic.get()) {
        // Starts from the object's present colour so that red, green and blue are kept.
        Color c = g->color();
        c.a = a;
        g->SetColor(c);
      } else if (WorldRenderer* r = b.renderer.get()) {
        Color c = r->color();
        c.a = a;
        r->SetColor(c);
      }
      b.value = a;
      break;
    }
    case AnimatedProperty::Value: {
      const float v = track.EvaluateFloat(time);
      if (b.written && v == b.value) return;
      bool taken = false;
      // The first component that accepts the field takes the value, and later ones are not asked.
      for (int i = 0; i < object->componentCount() && !taken; ++i) {
        if (auto* values = dynamic_cast<IAnimatedValues*>(object->component(i))) {
          taken = values->SetAnimatedValue(track.field, v);
        }
      }
      // `written` is set below even when nobody took the value, which limits the warning to once
      // per state entry.
      if (!taken && !b.written) {
        Log::Warning("Animator on \"{0}\": \"{1}\" has no value \"{2}\" to animate.", gameObject().name(),
                     object->name(), track.field);
      }
      b.value = v;
      break;
    }
    case AnimatedProperty::Active: {
      const bool on = track.EvaluateFlag(time);
      if (b.written && on == b.flag) return;
      object->SetActive(on);
      b.flag = on;
      break;
    }
    case AnimatedProperty::Sprite: {
      const SpritePtr& sprite = track.EvaluateSprite(time);
      // The stored pointer serves only for this comparison; the binding does not own the sprite.
      if (b.written && sprite.get() == b.sprite) return;
      if (UIImage* image = b.image.get()) {
        image->SetSprite(sprite);
      } else if (SpriteRenderer* renderer = b.spriteRenderer.get()) {
        renderer->SetSprite(sprite);
      }
      b.sprite = sprite.get();
      break;
    }
  }
  b.written = true;
}

bool Animator::FireEvents(float from, float to, const Handle<Animator>& self, int serial) {
  const AnimatorState* state = current();
  const bool inclusive = _entryPending;
  // Cleared before any handler runs. A handler that enters a state sets the flag again for that
  // state, and clearing it afterwards would lose the new state's events at its start.
  _entryPending = false;
  if (state == nullptr || state->clip == nullptr) return true;
  const auto& events = state->clip->events();
  const float length = state->clip->length();
  for (size_t i = 0; i < events.size(); ++i) {
    const AnimationEvent& event = events[i];
    // Stopping here relies on the events being in time order. An event placed after the clip's end
    // is never sent.
    if (event.time > to || event.time > length) break;
    // The start is left out because the previous step already covered it: an event at 0.5 fires in
    // the step from 0.4 to 0.5 and not again in the one from 0.5 to 0.6.
    if (event.time < from || (event.time == from && !inclusive)) continue;
    // The handle is tested before _serial, since reading a member of a destroyed animator would be
    // invalid.
    Send(event);
    // Every state entry and controller change moves the serial on, so `events` is still the
    // current clip's list when it has not changed.
    if (!self || _serial != serial) return false;
  }
  return true;
}

void Animator::Send(const AnimationEvent& event) {
  bool received = false;
  GameObject& object = gameObject();
  // The count is read anew each round because a handler may add or remove components.
  for (int i = 0; i < object.componentCount(); ++i) {
    Component* c = object.component(i);
    auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c);
    if (receiver == nullptr || !c->enabled() || c->isDestroying()) continue;
    received = true;
    const Handle<Animator> self(this);
    receiver->OnAnimationEvent(event);
    // The animator is gone, so neither its object nor its state may be touched any more.
    if (!self) return;
  }
  if (!received) {
    Log::Warning("Animation event \"{0}\" of state \"{1}\" on \"{2}\" has no receiver.", event.functionName,
                 currentStateName(), object.name());
  }
}

void Animator::Advance(float deltaTime) {
  float step = deltaTime * std::max(0.0f, _speed);
  const Handle<Animator> self(this);
  // Each pass plays one state and hands its unused time to the next. Time still left after the
  // last pass is dropped, and the state entered last goes on in the next update.
  for (int hop = 0; hop < kMaxStatesPerAdvance; ++hop) {
    const AnimatorState* state = current();
    // Written as a negation so that NaN stops here too. With no time to spend even a pending entry
    // event waits.
    if (state == nullptr || !(step > 0)) return;
    const float rate = std::max(0.0f, state->speed);
    if (!(rate > 0)) return;
    const AnimationClip* clip = state->clip.get();
    const float length = clip != nullptr ? clip->length() : 0;
    // `step` is time before the state's own speed and `remaining` is time in its clip; dividing by
    // the rate on leaving converts back, so the next state applies its own speed. With a step of
    // 0.5, rate 2 and 0.4 s of clip left, `remaining` is 1.0, the overshoot 0.6 and the next state
    // gets 0.3.
    float remaining = step * rate;
    step = 0;
    const int serial = _serial;

    if (Loops()) {
      if (remaining > kMaxCyclesPerAdvance * length) {
        // Only whole cycles are taken out, so the position within the cycle stays right. For a
        // clip of 1 s and 10.5 s to go, 6 cycles are skipped and counted, and 4.5 s are played.
        const float skipped = std::floor(remaining / length) - kMaxCyclesPerAdvance;
        _loops += static_cast<int>(skipped);
        remaining -= skipped * length;
      }
      while (true) {
        const float from = _time;
        const float to = from + remaining;
        if (to < length) {
          _time = to;
          // Posed before the events, so handlers see the objects as they are at the new time.
          ApplyPose();
          FireEvents(from, to, self, serial);
          return;
        }
        _time = length;
        // On false the animator may no longer exist or may be in another state, so the rest of the
        // step is given up.
        if (!FireEvents(from, length, self, serial)) return;
        remaining = to - length;
        // Looked at after the events, so a handler that calls PlayAfterCurrent during this cycle
        // gets its state at the end of this same cycle.
        if (_queued >= 0) {
          step = remaining / rate;
          EnterState(_queued, 0);
          break;
        }
        ++_loops;
        _time = 0;
        _entryPending = true;  // the new cycle's events at 0
        // The step ended exactly on the wrap. The first pose is shown and the events at 0 fire
        // now; FireEvents clears the flag, so the next update does not repeat them.
        if (!(remaining > 0)) {
          ApplyPose();
          FireEvents(0, 0, self, serial);
          return;
        }
      }
      continue;
    }

    const float from = _time;
    const float to = from + remaining;
    if (to < length) {
      _time = to;
      ApplyPose();
      FireEvents(from, to, self, serial);
      return;
    }
    // A state that holds its last pose comes through here on every update. Its start then equals
    // its end, so no event repeats and Write finds nothing changed.
    _time = length;
    ApplyPose();
    if (!FireEvents(from, length, self, serial)) return;
    // A queued state goes before the state's own `next`. Reading it after the events lets a
    // handler at the clip's end still choose what follows.
    int next = _queued;
    if (next < 0 && !state->next.empty()) next = _controller->IndexOf(state->next);
    if (next < 0) return;
    step = (to - length) / rate;
    EnterState(next, 0);
  }
}

void Animator::OnEnable() {
  // An animator that already has a state keeps its place when it is enabled again.
  if (_controller != nullptr && _state < 0 && _controller->defaultState() >= 0) {
    EnterState(_controller->defaultState(), 0);
  }
}

void Animator::Update() { Advance(_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
