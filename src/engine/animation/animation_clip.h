#pragma once
// A keyframe clip: tracks of position, scale, colour, alpha, activation and sprite frames, each
// on one object of the animated tree, plus timed events that call game code. Clips are data:
// built in code (scene data) or read from a JSON record (AnimatorController::FromJson).
//
// Position, scale, colour and alpha are interpolated linearly between keys; activation and
// sprites hold the value of the last key at or before the time. Before the first key a track
// shows its first key, after the last key its last one.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace engine {

// Value: a named float of a component on the object (IAnimatedValues), such as a camera
// effect's ratio.
enum class AnimatedProperty { Position = 0, Scale = 1, Color = 2, Alpha = 3, Active = 4, Sprite = 5, Value = 6 };

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
};

// Handed to the receivers on the animator's object (IAnimationEventReceiver).
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

// One animated property of one object. `path` is "" for the animator's own object, else a
// "child/grandchild" path below it.
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  std::string field;                         // Value: the name of the value
  std::vector<Keyframe<Vec3>> vectors;       // Position, Scale
  std::vector<Keyframe<Color>> colors;       // Color
  std::vector<Keyframe<float>> floats;       // Alpha, Value
  std::vector<Keyframe<bool>> flags;         // Active
  std::vector<Keyframe<SpritePtr>> sprites;  // Sprite

  bool empty() const;
  float lastKeyTime() const;
  // Value at `time` (the getter matching the property).
  Vec3 EvaluateVector(float time) const;
  Color EvaluateColor(float time) const;
  float EvaluateFloat(float time) const;
  bool EvaluateFlag(float time) const;
  const SpritePtr& EvaluateSprite(float time) const;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name, bool loop = true) : _name(std::move(name)), _loop(loop) {}

  const std::string& name() const { return _name; }
  bool loop() const { return _loop; }
  AnimationClip& SetLoop(bool loop) {
    _loop = loop;
    return *this;
  }
  // Seconds. Grows by itself to cover every key and event added; SetLength overrides it.
  float length() const { return _length; }
  AnimationClip& SetLength(float seconds);

  // Keys may be given in any order; they are kept sorted by time.
  AnimationClip& Position(std::string_view path, std::initializer_list<Keyframe<Vec3>> keys);
  AnimationClip& Scale(std::string_view path, std::initializer_list<Keyframe<Vec3>> keys);
  AnimationClip& Tint(std::string_view path, std::initializer_list<Keyframe<Color>> keys);
  AnimationClip& Alpha(std::string_view path, std::initializer_list<Keyframe<float>> keys);
  AnimationClip& Active(std::string_view path, std::initializer_list<Keyframe<bool>> keys);
  AnimationClip& Value(std::string_view path, std::string_view field, std::initializer_list<Keyframe<float>> keys);
  AnimationClip& Sprites(std::string_view path, std::initializer_list<Keyframe<SpritePtr>> keys);
  // One sprite per frame at `framesPerSecond`, the first at time 0; the clip lasts at least
  // until the last frame has been shown for a full frame.
  AnimationClip& SpriteSequence(std::string_view path, const std::vector<SpritePtr>& frames, float framesPerSecond);
  AnimationClip& Event(float time, std::string functionName, float floatParameter = 0, int intParameter = 0,
                       std::string stringParameter = {});

  // A track built elsewhere (the JSON reader); its keys must be sorted by time.
  AnimationClip& AddTrack(AnimationTrack track);
  AnimationClip& AddEvent(AnimationEvent event);

  const std::vector<AnimationTrack>& tracks() const { return _tracks; }
  // Sorted by time; events of equal time keep the order they were added in.
  const std::vector<AnimationEvent>& events() const { return _events; }

 private:
  AnimationTrack& NewTrack(std::string_view path, AnimatedProperty property);
  void Cover(float time);

  std::string _name;
  bool _loop = true;
  float _length = 0;
  bool _lengthSet = false;
  std::vector<AnimationTrack> _tracks;
  std::vector<AnimationEvent> _events;
};

}  // namespace engine
