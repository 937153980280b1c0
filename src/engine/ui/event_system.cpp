/*
 * Keeps the selection, picks which input module runs, and finds what lies under a screen point.
 * Each processing pass goes to the most recently enabled system, which chooses a module among its
 * own components, switches over if the choice changed, and lets it process. Selection changes
 * notify the old object, then the new one. Hit testing tries UI graphics before world colliders.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_module.h"

namespace engine {

namespace {
std::vector<EventSystem*>& EnabledSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}
}  // namespace

EventSystem* EventSystem::current() {
  // The most recently enabled one: a scene that brings its own event system takes over until it
  // goes away.
  auto& systems = EnabledSystems();
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::ProcessCurrent() {
  if (EventSystem* system = current()) system->Process();
}

void EventSystem::Process() {
  BaseInputModule* chosen = nullptr;
  GameObject& owner = gameObject();
  // Component order is the priority: the first enabled, supported module wins, and the choice is
  // made afresh on each pass.
  for (int i = 0; i < owner.componentCount(); ++i) {
    auto* module = dynamic_cast<BaseInputModule*>(owner.component(i));
    if (module != nullptr && module->isActiveAndEnabled() && module->IsModuleSupported()) {
      chosen = module;
      break;
    }
  }
  BaseInputModule* previous = _currentModule.get();
  if (chosen != previous) {
    // The old module is shut down before the new one starts, and the new one already processes in
    // this same pass. A module destroyed meanwhile reads as null here and is not called.
    if (previous != nullptr) previous->DeactivateModule();
    _currentModule = chosen;
    if (chosen != nullptr) chosen->ActivateModule();
  }
  if (chosen != nullptr) chosen->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // A select or deselect handler that tries to change the selection again is refused, so the two
  // notifications below cannot nest.
  if (_selectionGuard) {
    Log::Error("Attempting to select {0} while already selecting an object.",
               object != nullptr ? std::string_view(object->name()) : std::string_view("nothing"));
    return;
  }
  GameObject* previous = _selected.get();
  if (object == previous) return;
  _selectionGuard = true;
  BaseEventData data;
  // Runs before the assignment, so OnDeselect handlers still see the old object as selected, while
  // OnSelect handlers see the new one.
  ExecuteEvents::Execute<IDeselectHandler>(previous, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  _selected = object;
  if (object != nullptr) _lastSelected = object;
  ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
  _selectionGuard = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  BaseInputModule* module = _currentModule.get();
  return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

bool EventSystem::RaycastTopmost(Vec2 screenPosition, RaycastResult& out) {
  out.Clear();
  // Shared by all calls, so a ContainsScreenPoint override must not start another query: that
  // would refill the list during the loop.
  static std::vector<Graphic*> graphics;  // reused: no allocation per query
  UIGraphics::CollectInDrawOrder(graphics);
  // Walks backwards because the last drawn is on top. Testing before decrementing ends the loop at
  // index 0 without wrapping the unsigned counter.
  for (size_t i = graphics.size(); i-- > 0;) {
    Graphic* g = graphics[i];
    if (!g->raycastTarget() || !g->ContainsScreenPoint(screenPosition)) continue;
    // Skips just this graphic; the search goes on to those drawn beneath it.
    if (!CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
    Canvas* canvas = g->canvas();
    out.gameObject = &g->gameObject();
    out.graphic = g;
    out.canvas = canvas;
    out.camera = canvas != nullptr ? canvas->worldCamera() : nullptr;
    out.screenPosition = screenPosition;
    out.worldPosition = {screenPosition.x, screenPosition.y, 0};
    return true;
  }
  // Reached when no graphic took the point, so UI hides the world from the pointer.
  Camera* camera = Camera::main();
  if (camera == nullptr) return false;
  Vec3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
  Collider2D* collider = Physics2D::OverlapPoint(world.xy());
  if (collider == nullptr) return false;
  out.gameObject = &collider->gameObject();
  out.collider = collider;
  out.camera = camera;
  out.screenPosition = screenPosition;
  out.worldPosition = {world.x, world.y, 0};
  return true;
}

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() {
  // Leaving the list first makes current() fall back to the previously enabled system before the
  // module is deactivated.
  std::erase(EnabledSystems(), this);
  if (BaseInputModule* module = _currentModule.get()) module->DeactivateModule();
  _currentModule = nullptr;
}

}  // namespace engine
