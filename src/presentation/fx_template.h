#pragma once
// How one effect looks: its frames (played once across its lifetime, or looped at a frame
// duration), its size, how it drifts, fades and grows over its life (curves over normalised
// time), and the colour of a number shown beside it. Read from "Fx/FxTemplates".
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "presentation/anim_curve.h"
#include "presentation/fx_id.h"

struct FxTemplate {
  FxID id = FxID::Coin;
  std::vector<std::string> frames;  // sprite paths
  float size = 100;                 // canvas units (picture pixels)
  float lifetime = 0.5f;
  // 0: the frames spread over the lifetime; above 0: each frame this long, looping.
  float frameDuration = 0;
  engine::Vec2 drift;  // picture pixels over the whole life, along `move`
  AnimCurve move = AnimCurve::Linear();
  AnimCurve alpha = AnimCurve::Named(AnimCurve::Ease::Constant);
  AnimCurve scale = AnimCurve::Named(AnimCurve::Ease::Constant);
  engine::Color textColor = engine::Color::White();
};

class FxTemplates {
 public:
  static constexpr const char* RESOURCE_PATH = "Fx/FxTemplates";

  // The template of `id`; nullptr when the record has none.
  const FxTemplate* Find(FxID id) const;
  const std::vector<FxTemplate>& all() const { return _templates; }

  // Unknown ids and bad fields log a warning naming the record and are skipped or defaulted.
  static FxTemplates FromRecord(const nlohmann::ordered_json& json, const std::string& fileName);
  // The shipped record, read once (empty, with an error line, when it cannot be read).
  static const FxTemplates& Get();
  static void Reset();

 private:
  std::vector<FxTemplate> _templates;
};
