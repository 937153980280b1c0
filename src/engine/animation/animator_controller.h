#pragma once
// The named states an Animator plays: each a clip, a speed and, for a clip that does not loop,
// the state that follows it when it ends. Shared between animators and never changed once
// handed to one. Read from JSON with FromJson (the format is in docs/engine-animation.md).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  // May be null: an empty state that poses nothing (a "rest" or "default" state).
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  // Played when a clip that does not loop ends; empty: the state holds its last pose.
  std::string next;
};

class AnimatorController {
 public:
  // The same text always gives the same hash (32-bit FNV-1a), so code can keep state ids.
  static int StringToHash(std::string_view name);

  // A second state with an existing name replaces nothing and logs an error.
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1,
                               std::string next = {});
  // The state played when an animator gets the controller; the first one added unless set.
  AnimatorController& SetDefaultState(std::string_view name);

  int stateCount() const { return static_cast<int>(_states.size()); }
  const AnimatorState& state(int index) const { return _states[static_cast<size_t>(index)]; }
  // Index of the state, -1 when there is none.
  int IndexOf(std::string_view name) const;
  int IndexOfHash(int nameHash) const;
  int defaultState() const { return _states.empty() ? -1 : _defaultState; }

  // Parses a record; nullptr with an error line "Invalid animator <file>: <reason>" when it is
  // malformed. Sprites are looked up in SpriteLibrary (a missing one logs its own error and its
  // frames show no sprite).
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::ordered_json& record, std::string_view file);
  // The record of a resource ("Animations/slime" → assets/Animations/slime.json), cached.
  static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
  static void ClearCache();

 private:
  std::vector<AnimatorState> _states;
  int _defaultState = 0;
};

}  // namespace engine
