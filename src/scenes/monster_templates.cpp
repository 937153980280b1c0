#include <cmath>
#include <set>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_library.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/monster_model.h"
#include "scenes/level_templates.h"

namespace {

// Monsters are drawn about 230 pixels high, in whole art pixels: 32-pixel art 7×, 48-pixel 5×.
constexpr float DISPLAY_HEIGHT = 230;

bool HasArt(const std::string& id) {
  return engine::Resources::Resolve("Sprites/Monsters/" + id + "/idle_0", {".json", ".png"}).has_value();
}

engine::SpritePtr Frame(const std::string& id, const char* frame) {
  const std::string path = "Sprites/Monsters/" + id + "/" + frame;
  if (!engine::Resources::Resolve(path, {".json", ".png"})) return nullptr;
  return engine::SpriteLibrary::Get(path);
}

void BuildPlaceholder(engine::GameObject& root, const std::string& id) {
  static std::set<std::string> warned;
  if (warned.insert(id).second) {
    engine::Log::Warning("No art for monster \"{0}\" yet: a placeholder stands in.", id);
  }
  root.transform().SetSizeDelta({200, 200});
  // A framed slate: the fight tints monsters, and a sprite keeps its own colours under a tint.
  auto& box = root.AddComponent<engine::UIImage>();
  if (engine::Resources::Resolve("Sprites/Ui/panel_dark", {".json"})) {
    box.SetSprite(engine::SpriteLibrary::Get("Sprites/Ui/panel_dark"));
    box.SetType(engine::UIImage::Type::Sliced);
  }
  box.SetRaycastTarget(false);
  engine::GameObject& label = root.CreateChild("Label");
  label.transform().SetIsRect(true);
  label.transform().SetAnchors({0, 0}, {1, 1});
  label.transform().SetSizeDelta({0, 0});
  auto& text = label.AddComponent<engine::UIText>();
  text.SetText("?\n" + id);
  text.SetFontFace(engine::FontFace::Bold);
  text.SetFontSize(30);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetColor({0.96f, 0.93f, 0.85f, 1});
  text.SetRaycastTarget(false);
  auto& model = root.AddComponent<MonsterModel>();
  model.id = id;
}

void BuildMonster(engine::GameObject& root, const std::string& id) {
  engine::Transform& t = root.transform();
  t.SetIsRect(true);
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetPivot({0.5f, 0});  // feet on the place
  t.SetAnchoredPosition({0, 0});
  if (!HasArt(id)) {
    BuildPlaceholder(root, id);
    return;
  }
  auto& model = root.AddComponent<MonsterModel>();
  model.id = id;
  model.idle0 = Frame(id, "idle_0");
  model.idle1 = Frame(id, "idle_1");
  model.attack = Frame(id, "attack");
  model.hit = Frame(id, "hit");
  model.death = Frame(id, "death");
  auto& image = root.AddComponent<engine::UIImage>();
  image.SetSprite(model.idle0);
  image.SetRaycastTarget(false);
  model.image = &image;
  float w = 32, h = 32;
  if (model.idle0) {
    w = model.idle0->rect().width;
    h = model.idle0->rect().height;
  }
  const float scale = std::max(1.0f, std::round(DISPLAY_HEIGHT / std::max(w, h)));
  t.SetSizeDelta({w * scale, h * scale});
  // Where a boss's shots leave from: its mouth, on the side facing the player.
  engine::GameObject& spawn = root.CreateChild("Spawn");
  spawn.transform().SetIsRect(true);
  spawn.transform().SetAnchors({0.25f, 0.6f}, {0.25f, 0.6f});
  spawn.transform().SetSizeDelta({0, 0});
}

}  // namespace

engine::Template MonsterTemplate(std::string_view id) {
  std::string name(id);
  return {name, [name](engine::GameObject& root) { BuildMonster(root, name); }};
}
