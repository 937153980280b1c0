#pragma once
// A curve from normalised time to a value, as the one-shot animations and effect templates use
// it: key frames joined by cubic Hermite segments with their tangents (a key without tangents
// gets the slopes of its segments, so such keys draw straight lines), or one named easing.
// Outside its keys a curve holds the first or the last value.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class AnimCurve {
 public:
  enum class Ease { Keys, Linear, Constant, EaseIn, EaseOut, EaseInOut, EaseOutBack, Bounce, Pulse };

  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  AnimCurve() = default;
  static AnimCurve Named(Ease ease);
  // Keys in time order; `tangents` false gives every key the slopes of its segments.
  static AnimCurve FromKeys(std::vector<Key> keys, bool tangents = true);
  static AnimCurve Linear() { return Named(Ease::Linear); }
  // A named easing: "linear", "constant" (1 everywhere), "easeIn", "easeOut", "easeInOut",
  // "easeOutBack", "bounce" or "pulse" (0 → 1 → 0).
  static bool EaseFromName(std::string_view name, Ease& out);

  // A record: "easeOut", or {"ease": "easeOut"}, or {"keys": [[t, v], [t, v, in, out], ...]}.
  // A bad record logs a warning naming `where` and gives a linear curve.
  static AnimCurve FromJson(const nlohmann::ordered_json& json, const std::string& where);

  float Evaluate(float t) const;
  bool empty() const { return _ease == Ease::Keys && _keys.empty(); }
  Ease ease() const { return _ease; }
  const std::vector<Key>& keys() const { return _keys; }

 private:
  Ease _ease = Ease::Keys;
  std::vector<Key> _keys;
};
