/*
 * Turns the effect record into templates and keeps one shared copy. Get loads the JSON on first
 * use and passes it to FromRecord, which checks each entry and builds the list that Find searches.
 * The name table links the record's text ids to FxID values in both directions.
 */
#include "presentation/fx_template.h"

#include <memory>

#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

namespace {

// Indexed by the FxID value, so the order must match the enum. Raising FX_ID_COUNT without adding
// a name would leave a null pointer here, which FxIDFromString would then compare.
constexpr const char* NAMES[FX_ID_COUNT] = {"Coin",        "CoinLoss",      "HitMiss",     "HitNormal", "HitCritical",
                                            "BossSpecial", "Poof",          "Heal",        "Freeze",    "Loot",
                                            "FireImpact",  "ThunderImpact", "ChestSparkle"};

// Null means not read yet, or dropped by Reset.
std::unique_ptr<FxTemplates>& Shared() {
  static std::unique_ptr<FxTemplates> instance;
  return instance;
}

}  // namespace

const char* ToString(FxID id) {
  const int i = static_cast<int>(id);
  // A value outside the enum gives an empty string instead of reading past the table.
  return i >= 0 && i < FX_ID_COUNT ? NAMES[i] : "";
}

std::optional<FxID> FxIDFromString(std::string_view name) {
  for (int i = 0; i < FX_ID_COUNT; ++i) {
    if (name == NAMES[i]) return static_cast<FxID>(i);
  }
  return std::nullopt;
}

// With duplicate ids the first entry in the record wins. The pointer leads into the list, so it
// lasts only as long as this object and its list.
const FxTemplate* FxTemplates::Find(FxID id) const {
  for (const FxTemplate& t : _templates) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

FxTemplates FxTemplates::FromRecord(const nlohmann::ordered_json& json, const std::string& fileName) {
  FxTemplates out;
  if (!json.is_object() || !json.contains("templates") || !json["templates"].is_array()) {
    engine::Log::Error("{0} is not an effect record: it needs a \"templates\" array.", fileName);
    return out;
  }
  int index = 0;
  for (const auto& entry : json["templates"]) {
    // The index also advances for ignored entries, so messages give the true position in the
    // array, such as templates[2].
    const std::string where = fileName + " templates[" + std::to_string(index++) + "]";
    RecordReader r(entry, where);
    std::string name;
    r.Read("id", name);
    const std::optional<FxID> id = FxIDFromString(name);
    if (!id) {
      engine::Log::Warning("{0}: unknown effect \"{1}\"; the template is ignored.", where, name);
      continue;
    }
    FxTemplate t;
    t.id = *id;
    r.Read("frames", t.frames);
    r.Read("size", t.size);
    r.Read("lifetime", t.lifetime);
    // The rest have defaults that most effects keep.
    if (r.Has("frameDuration")) r.Read("frameDuration", t.frameDuration);
    float drift[2] = {0, 0};
    if (r.Has("drift") && r.ReadArray("drift", drift, 2)) t.drift = {drift[0], drift[1]};
    if (r.Has("textColor")) r.Read("textColor", t.textColor);
    if (r.Has("move")) t.move = AnimCurve::FromJson(entry["move"], where + " move");
    if (r.Has("alpha")) t.alpha = AnimCurve::FromJson(entry["alpha"], where + " alpha");
    if (r.Has("scale")) t.scale = AnimCurve::FromJson(entry["scale"], where + " scale");
    // Written as a negation so that NaN is caught too. FxSprite::Step divides by the lifetime, so
    // it must be above 0.
    if (!(t.lifetime > 0)) {
      engine::Log::Warning("{0}: lifetime {1} is not above 0; using 0.5.", where, t.lifetime);
      t.lifetime = 0.5f;
    }
    if (!(t.size > 0)) {
      engine::Log::Warning("{0}: size {1} is not above 0; using 100.", where, t.size);
      t.size = 100;
    }
    // A negative or NaN duration silently becomes 0, which spreads the frames over the lifetime.
    if (!(t.frameDuration >= 0)) t.frameDuration = 0;
    out._templates.push_back(std::move(t));
  }
  return out;
}

const FxTemplates& FxTemplates::Get() {
  std::unique_ptr<FxTemplates>& shared = Shared();
  if (!shared) {
    engine::JsonResource resource = engine::Resources::LoadJson(RESOURCE_PATH);
    if (!resource.ok()) {
      engine::Log::Error("The effect templates {0} could not be read: {1}", RESOURCE_PATH,
                         resource.status == engine::JsonResource::Status::Missing ? "missing" : resource.message);
      // The empty record is kept as well, so a failed read is not repeated on every call; Find
      // then returns null for every id.
      shared = std::make_unique<FxTemplates>();
    } else {
      shared = std::make_unique<FxTemplates>(FromRecord(resource.value, resource.file));
    }
  }
  return *shared;
}

// Ends the references returned by Get and the template pointers taken from them; the next Get
// reads the record again.
void FxTemplates::Reset() { Shared().reset(); }
