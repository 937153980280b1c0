/*
 * Builds animation clips and samples their tracks. The builder methods sort their keys, wrap them
 * in a track and pass it to AddTrack, which stretches the clip to cover it; SpriteSequence, whose
 * keys come out in order, appends its track directly. Sampling finds the last key at or before the
 * time by binary search, then blends towards the next key or holds the value. The search relies on
 * sorted keys, so a track that reaches AddTrack from elsewhere must already be in order.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the last key at or before `time`; 0 when the time lies before every key.
template <class T>
size_t KeyAtOrBefore(const std::vector<Keyframe<T>>& keys, float time) {
  // upper_bound gives the first key later than `time`, so the one before it is wanted: with keys
  // at 0, 1 and 2, time 1 finds the key at 2 and returns index 1. Of several keys at the same
  // time, the last is chosen.
  auto it =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& key) { return t < key.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Fraction between key i and key i + 1, or -1 when `time` is outside the pair (hold key i).
template <class T>
float Between(const std::vector<Keyframe<T>>& keys, size_t i, float time) {
  // The second test also covers times before the first key, for which KeyAtOrBefore returned 0.
  if (i + 1 >= keys.size() || time <= keys[i].time) return -1;
  const float span = keys[i + 1].time - keys[i].time;
  // Keys at 1 and 3 sampled at 1.5 give 0.5 / 2 = 0.25.
  return span > 0 ? Clamp01((time - keys[i].time) / span) : 1;
}

template <class T>
float LastTime(const std::vector<Keyframe<T>>& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

template <class T>
void SortKeys(std::vector<Keyframe<T>>& keys) {
  // Stable, so two keys at the same time keep the order they were given in. This allows a sudden
  // jump: the value runs up to the first and continues from the second.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// A track of one property whose keys (`keys`, a member of the track) are `list`, in time order.
template <class T>
AnimationTrack KeyedTrack(std::string_view path, AnimatedProperty property,
                          std::vector<Keyframe<T>> AnimationTrack::*keys, std::initializer_list<Keyframe<T>> list) {
  AnimationTrack track;
  track.path = std::string(path);
  track.property = property;
  (track.*keys).assign(list);
  SortKeys(track.*keys);
  return track;
}

// EvaluateSprite returns a reference, so the result for an empty track needs an object that
// outlives the call.
const SpritePtr kNoSprite;

}  // namespace

bool AnimationTrack::empty() const {
  return vectors.empty() && colors.empty() && floats.empty() && flags.empty() && sprites.empty();
}

float AnimationTrack::lastKeyTime() const {
  // Lists without keys count as 0, so the result is never negative.
  return std::max({LastTime(vectors), LastTime(colors), LastTime(floats), LastTime(flags), LastTime(sprites)});
}

Vec3 AnimationTrack::EvaluateVector(float time) const {
  if (vectors.empty()) return {};
  size_t i = KeyAtOrBefore(vectors, time);
  float k = Between(vectors, i, time);
  return k < 0 ? vectors[i].value : Vec3::Lerp(vectors[i].value, vectors[i + 1].value, k);
}

Color AnimationTrack::EvaluateColor(float time) const {
  if (colors.empty()) return Color::White();
  size_t i = KeyAtOrBefore(colors, time);
  float k = Between(colors, i, time);
  return k < 0 ? colors[i].value : Color::Lerp(colors[i].value, colors[i + 1].value, k);
}

float AnimationTrack::EvaluateFloat(float time) const {
  if (floats.empty()) return 0;
  size_t i = KeyAtOrBefore(floats, time);
  float k = Between(floats, i, time);
  return k < 0 ? floats[i].value : Lerp(floats[i].value, floats[i + 1].value, k);
}

bool AnimationTrack::EvaluateFlag(float time) const {
  // Without keys the object counts as active.
  return flags.empty() ? true : flags[KeyAtOrBefore(flags, time)].value;
}

const SpritePtr& AnimationTrack::EvaluateSprite(float time) const {
  return sprites.empty() ? kNoSprite : sprites[KeyAtOrBefore(sprites, time)].value;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
  _length = std::max(0.0f, seconds);
  // From here on Cover leaves the length alone, even when later keys or events lie beyond it.
  _lengthSet = true;
  return *this;
}

void AnimationClip::Cover(float time) {
  if (!_lengthSet) _length = std::max(_length, time);
}

// The reference points into `_tracks` and may dangle once another track is added.
AnimationTrack& AnimationClip::NewTrack(std::string_view path, AnimatedProperty property) {
  AnimationTrack& track = _tracks.emplace_back();
  track.path = std::string(path);
  track.property = property;
  return track;
}

AnimationClip& AnimationClip::Position(std::string_view path, std::initializer_list<Keyframe<Vec3>> keys) {
  return AddTrack(KeyedTrack(path, AnimatedProperty::Position, &AnimationTrack::vectors, keys));
}

AnimationClip& AnimationClip::Scale(std::string_view path, std::initializer_list<Keyframe<Vec3>> keys) {
  return AddTrack(KeyedTrack(path, AnimatedProperty::Scale, &AnimationTrack::vectors, keys));
}

AnimationClip& AnimationClip::Tint(std::string_view path, std::initializer_list<Keyframe<Color>> keys) {
  return AddTrack(KeyedTrack(path, AnimatedProperty::Color, &AnimationTrack::colors, keys));
}

AnimationClip& AnimationClip::Alpha(std::string_view path, std::initializer_list<Keyframe<float>> keys) {
  return AddTrack(KeyedTrack(path, AnimatedProperty::Alpha, &AnimationTrack::floats, keys));
}

AnimationClip& AnimationClip::Value(std::string_view path, std::string_view field,
                                    std::initializer_list<Keyframe<float>> keys) {
  AnimationTrack track = KeyedTrack(path, AnimatedProperty::Value, &AnimationTrack::floats, keys);
  track.field = std::string(field);
  return AddTrack(std::move(track));
}

AnimationClip& AnimationClip::Active(std::string_view path, std::initializer_list<Keyframe<bool>> keys) {
  return AddTrack(KeyedTrack(path, AnimatedProperty::Active, &AnimationTrack::flags, keys));
}

AnimationClip& AnimationClip::Sprites(std::string_view path, std::initializer_list<Keyframe<SpritePtr>> keys) {
  return AddTrack(KeyedTrack(path, AnimatedProperty::Sprite, &AnimationTrack::sprites, keys));
}

AnimationClip& AnimationClip::SpriteSequence(std::string_view path, const std::vector<SpritePtr>& frames,
                                             float framesPerSecond) {
  // Also keeps the divisions below from dividing by zero.
  if (frames.empty() || framesPerSecond <= 0) return *this;
  AnimationTrack& track = NewTrack(path, AnimatedProperty::Sprite);
  for (size_t i = 0; i < frames.size(); ++i) {
    track.sprites.push_back({static_cast<float>(i) / framesPerSecond, frames[i]});
  }
  // Uses the frame count, not the last key: 4 frames at 8 per second have keys at 0, 0.125, 0.25
  // and 0.375, but the clip lasts 0.5 s.
  Cover(static_cast<float>(frames.size()) / framesPerSecond);
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName, float floatParameter, int intParameter,
                                    std::string stringParameter) {
  AnimationEvent event;
  event.time = time;
  event.functionName = std::move(functionName);
  event.floatParameter = floatParameter;
  event.intParameter = intParameter;
  event.stringParameter = std::move(stringParameter);
  return AddEvent(std::move(event));
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track) {
  if (track.empty()) return *this;
  // Has to read the track before the move on the next line empties it.
  Cover(track.lastKeyTime());
  _tracks.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  event.time = std::max(0.0f, event.time);
  Cover(event.time);
  // Inserting after events of equal time keeps them in the order they were added.
  auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  _events.insert(at, std::move(event));
  return *this;
}

}  // namespace engine
