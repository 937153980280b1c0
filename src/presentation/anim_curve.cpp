/*
 * Builds curves from easing names, key lists or JSON records, and evaluates them. A curve is
 * either a named formula or a list of keys, and _ease tells Evaluate which one to use. FromJson
 * turns bad records into a linear curve with a warning, so loading goes on. Key order is checked
 * only there; FromKeys relies on its caller for it.
 */
#include "presentation/anim_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math.h"

namespace {

struct NamedEase {
  const char* name;
  AnimCurve::Ease ease;
};
constexpr NamedEase EASES[] = {{"linear", AnimCurve::Ease::Linear},       {"constant", AnimCurve::Ease::Constant},
                               {"easeIn", AnimCurve::Ease::EaseIn},       {"easeOut", AnimCurve::Ease::EaseOut},
                               {"easeInOut", AnimCurve::Ease::EaseInOut}, {"easeOutBack", AnimCurve::Ease::EaseOutBack},
                               {"bounce", AnimCurve::Ease::Bounce},       {"pulse", AnimCurve::Ease::Pulse}};

float EvaluateEase(AnimCurve::Ease ease, float t) {
  t = engine::Clamp01(t);
  switch (ease) {
    case AnimCurve::Ease::Linear:
      return t;
    case AnimCurve::Ease::Constant:
      return 1;
    case AnimCurve::Ease::EaseIn:
      return t * t;
    case AnimCurve::Ease::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case AnimCurve::Ease::EaseInOut:
      return t * t * (3 - 2 * t);
    case AnimCurve::Ease::EaseOutBack: {
      // Overshoots by about 10 % before settling.
      constexpr float C1 = 1.70158f, C3 = C1 + 1;
      const float u = t - 1;
      // At t = 0.5, u is -0.5 and the result is 1 - 0.338 + 0.425, about 1.09: already past the
      // target, then back to exactly 1 at t = 1.
      return 1 + C3 * u * u * u + C1 * u * u;
    }
    case AnimCurve::Ease::Bounce:
      // One hop up and back, for a bump: 0 → 1 at the middle → 0.
      return std::sin(t * engine::kPi);
    case AnimCurve::Ease::Pulse:
      return t < 0.5f ? 2 * t : 2 - 2 * t;
    case AnimCurve::Ease::Keys:
      break;
  }
  return t;
}

}  // namespace

AnimCurve AnimCurve::Named(Ease ease) {
  AnimCurve c;
  c._ease = ease;
  return c;
}

AnimCurve AnimCurve::FromKeys(std::vector<Key> keys, bool tangents) {
  AnimCurve c;
  c._keys = std::move(keys);
  if (!tangents) {
    const size_t n = c._keys.size();
    for (size_t i = 0; i < n; ++i) {
      Key& k = c._keys[i];
      // Two keys at the same time have no slope, so 0 is used instead of dividing by zero.
      auto slope = [&](size_t a, size_t b) {
        const float dt = c._keys[b].time - c._keys[a].time;
        return dt > 0 ? (c._keys[b].value - c._keys[a].value) / dt : 0.0f;
      };
      // The first key has no segment before it and the last none after it, so those tangents are
      // 0. For keys (0, 0), (0.5, 1), (1, 0) the middle key gets 2 in and -2 out.
      k.inTangent = i > 0 ? slope(i - 1, i) : 0;
      k.outTangent = i + 1 < n ? slope(i, i + 1) : 0;
    }
  }
  return c;
}

bool AnimCurve::EaseFromName(std::string_view name, Ease& out) {
  for (const NamedEase& e : EASES) {
    if (name == e.name) {
      out = e.ease;
      return true;
    }
  }
  return false;
}

AnimCurve AnimCurve::FromJson(const nlohmann::ordered_json& json, const std::string& where) {
  const nlohmann::ordered_json* easeName = nullptr;
  if (json.is_string()) easeName = &json;
  // An object with both "ease" and "keys" is read as an easing; its keys are ignored.
  if (json.is_object() && json.contains("ease")) easeName = &json["ease"];
  if (easeName != nullptr) {
    Ease ease = Ease::Linear;
    if (!easeName->is_string() || !EaseFromName(easeName->get<std::string>(), ease)) {
      engine::Log::Warning("{0}: unknown easing {1}; using \"linear\".", where, easeName->dump());
    }
    // EaseFromName leaves its output alone when it fails, so after the warning this is still
    // Linear.
    return Named(ease);
  }
  if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array() || json["keys"].empty()) {
    engine::Log::Warning("{0}: a curve is an easing name or {{\"keys\": [[time, value], ...]}}; using \"linear\".",
                         where);
    return Linear();
  }
  std::vector<Key> keys;
  bool allTangents = true;
  bool anyTangents = false;
  float lastTime = -1e30f;
  int index = 0;
  for (const auto& k : json["keys"]) {
    const bool numbers = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                         std::all_of(k.begin(), k.end(), [](const auto& v) { return v.is_number(); });
    // The shape test comes first, so k[0] is read only from a valid array. Equal times are allowed
    // and make a step.
    if (!numbers || k[0].get<float>() < lastTime) {
      engine::Log::Warning(
          "{0}: key {1} is not [time, value] or [time, value, in, out] in time order; using \"linear\".", where, index);
      return Linear();
    }
    Key key{k[0].get<float>(), k[1].get<float>(), 0, 0};
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
      anyTangents = true;
    } else {
      allTangents = false;
    }
    lastTime = key.time;
    keys.push_back(key);
    ++index;
  }
  if (anyTangents && !allTangents) {
    // Keys without tangents keep the slopes of their segments; the others keep theirs.
    AnimCurve sloped = FromKeys(keys, false);
    size_t i = 0;
    for (const auto& k : json["keys"]) {
      // The loop above pushed one key per record or returned early, so index i means the same key
      // in both lists.
      if (k.size() == 4) sloped._keys[i] = keys[i];
      ++i;
    }
    return sloped;
  }
  return FromKeys(std::move(keys), allTangents);
}

float AnimCurve::Evaluate(float t) const {
  // Named easings clamp t to 0..1 themselves; a curve with no keys returns t as it is.
  if (_ease != Ease::Keys) return EvaluateEase(_ease, t);
  if (_keys.empty()) return t;
  if (t <= _keys.front().time) return _keys.front().value;
  if (t >= _keys.back().time) return _keys.back().value;
  // Stops at the first key at or after t. With two keys at 0.5, t = 0.5 ends on the first one's
  // value and anything later starts from the second.
  size_t i = 1;
  while (i < _keys.size() && _keys[i].time < t) ++i;
  const Key& a = _keys[i - 1];
  const Key& b = _keys[i];
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (t - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For keys
  // (0, 0) and (2, 4) with slope 2, t = 0.5 gives s = 0.25 and 0.5625 + 0.625 - 0.1875 = 1, on the
  // straight line.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
