#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_library.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/monster_states.h"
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

// The five states the fight plays: a breathing idle, the lunge's frame, a short recoil and the
// held death. One controller per monster id, shared by every monster of that id.
std::shared_ptr<const engine::AnimatorController> Controller(const std::string& id, bool hasArt) {
  static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> cache;
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  auto controller = std::make_shared<engine::AnimatorController>();
  if (!hasArt) {
    // A placeholder has nothing to animate, but answers the same states.
    for (const char* state : {MonsterStates::IDLE, MonsterStates::ATTACK, MonsterStates::HIT, MonsterStates::DEATH}) {
      controller->AddState(state, nullptr);
    }
    return cache[id] = controller;
  }
  auto idle = std::make_shared<engine::AnimationClip>(MonsterStates::IDLE, true);
  idle->SpriteSequence("", {Frame(id, "idle_0"), Frame(id, "idle_1")}, 2);
  auto attack = std::make_shared<engine::AnimationClip>(MonsterStates::ATTACK, false);
  attack->Sprites("", {{0, Frame(id, "attack")}}).SetLength(1.0f);
  auto hit = std::make_shared<engine::AnimationClip>(MonsterStates::HIT, false);
  hit->Sprites("", {{0, Frame(id, "hit")}}).Scale("", {{0, {1, 1, 1}}, {0.08f, {0.9f, 0.94f, 1}}, {0.35f, {1, 1, 1}}});
  auto death = std::make_shared<engine::AnimationClip>(MonsterStates::DEATH, false);
  death->Sprites("", {{0, Frame(id, "death")}});
  controller->AddState(MonsterStates::IDLE, idle);
  controller->AddState(MonsterStates::ATTACK, attack, 1, MonsterStates::IDLE);
  controller->AddState(MonsterStates::HIT, hit, 1, MonsterStates::IDLE);
  controller->AddState(MonsterStates::DEATH, death);
  return cache[id] = controller;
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
  root.AddComponent<engine::Animator>().SetController(Controller(id, false));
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
  auto& image = root.AddComponent<engine::UIImage>();
  const engine::SpritePtr first = Frame(id, "idle_0");
  image.SetSprite(first);
  image.SetRaycastTarget(false);
  float w = 32, h = 32;
  if (first) {
    w = first->rect().width;
    h = first->rect().height;
  }
  const float scale = std::max(1.0f, std::round(DISPLAY_HEIGHT / std::max(w, h)));
  t.SetSizeDelta({w * scale, h * scale});
  auto& animator = root.AddComponent<engine::Animator>();
  // Monsters of one level breathe in step: their frames change together, so an idle level
  // redraws twice a second for them, not six times.
  animator.SetController(Controller(id, true));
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
