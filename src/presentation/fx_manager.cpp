/*
 * Builds a complete effect object from a template and starts it. Spawn finds the template, creates
 * a child object, places it, gives it an image, an FxSprite and an optional label, and calls Play
 * last; from then on FxSprite moves, fades and destroys the object by itself.
 */
#include "presentation/fx_manager.h"

#include "engine/log.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/fx_sprite.h"

void FxManager::Awake() {
  if (!Register()) return;
  // Called only for its side effect: Get reads and keeps the shared record. A record set
  // beforehand makes this load unnecessary.
  if (templates == nullptr) FxTemplates::Get();
}

engine::GameObject* FxManager::Spawn(FxID id, engine::Vec3 position, std::string_view text, engine::GameObject* target,
                                     engine::GameObject* parent) {
  const FxTemplates& record = templates != nullptr ? *templates : FxTemplates::Get();
  const FxTemplate* t = record.Find(id);
  if (t == nullptr) {
    engine::Log::Warning("No effect template for {0}.", ToString(id));
    return nullptr;
  }
  engine::GameObject& o = (parent != nullptr ? *parent : gameObject()).CreateChild(ToString(id));
  engine::Transform& tr = o.transform();
  tr.SetIsRect(true);
  tr.SetAnchors({0, 0}, {0, 0});
  tr.SetSizeDelta({t->size, t->size});
  // Picture pixels to the parent's canvas units.
  const engine::Transform* under = tr.parent();
  // The anchors sit at the parent rectangle's lower corner, so the corner is subtracted from the
  // local point: with r.x = -400, a local x of 100 becomes 500.
  const engine::Vec3 local = under != nullptr ? under->InverseTransformPoint(position) : position;
  const engine::Rect r = under != nullptr ? under->rect() : engine::Rect();
  tr.SetAnchoredPosition({local.x - r.x, local.y - r.y});
  auto& image = o.AddComponent<engine::UIImage>();
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  auto& fx = o.AddComponent<FxSprite>();
  // Points into the record, so the record must stay in place while the effect plays.
  fx.fxTemplate = t;
  fx.frames.reserve(t->frames.size());
  for (const std::string& frame : t->frames) fx.frames.push_back(engine::SpriteLibrary::Get(frame));
  if (!fx.frames.empty()) image.SetSprite(fx.frames.front());
  if (!text.empty()) {
    engine::GameObject& label = o.CreateChild("Text");
    engine::Transform& lt = label.transform();
    lt.SetIsRect(true);
    lt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lt.SetSizeDelta({160, 60});
    // Measured from the effect's centre: a size of 100 puts the label 90 units to the right.
    lt.SetAnchoredPosition({t->size * 0.9f, 0});
    auto& labelText = label.AddComponent<engine::UIText>();
    labelText.SetText(text);
    labelText.SetFontFace(engine::FontFace::Bold);
    labelText.SetFontSize(44);
    labelText.SetAlignment(engine::TextAnchor::MiddleLeft);
    labelText.SetColor(t->textColor);
    labelText.SetOutline({0.1f, 0.08f, 0.12f, 1}, {2, -2});
    labelText.SetRaycastTarget(false);
  }
  fx.Play(target);
  return &o;
}

// Objects already marked for destruction may still be children, so they are left out. Effects
// spawned under another parent are not counted.
int FxManager::activeCount() const {
  int n = 0;
  for (int i = 0; i < gameObject().childCount(); ++i) n += gameObject().child(i)->isDestroying() ? 0 : 1;
  return n;
}
