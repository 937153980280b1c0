/*
 * Keeps a view's visibility, interactability, focus and registration in step. SetVisible drives
 * most of it: showing a view calls Enable, which takes the focus, and hiding it calls Disable,
 * which passes the focus to the parent. The static focusedView handle tells Focus which view must
 * give it up first. Parent and child links are NodeLinks, so a destroyed view reads as null.
 */
#include "presentation/view.h"

#include "engine/game_object.h"
#include "foundation/from_scene.h"

void View::SetVisible(bool visible) {
  if (visible == _visible) return;
  _visible = visible;
  engine::GameObject& self = gameObject();
  // Re-read the count: enabling a child may run code that changes the hierarchy.
  for (int i = 0; i < self.childCount(); ++i) self.child(i)->SetActive(visible);
  OnSetVisible(visible);
  if (visible) {
    Enable();
  } else {
    Disable();
  }
  if (!onSetVisible.empty()) onSetVisible.Invoke(visible);
}

void View::SetInteractable(bool interactable) {
  if (interactable == _interactable) return;
  _interactable = interactable;
  OnSetInteractable(interactable);
}

NodeLink::NodeLink(INode* node) : _node(node) {
  // The life token is taken while the node is alive; once it expires, get() returns null instead
  // of the stale pointer. Other nodes stay untracked.
  if (const auto* object = dynamic_cast<const engine::Object*>(node)) {
    _life = object->lifeToken();
    _tracked = true;
  }
}

INode* NodeLink::get() const { return _tracked && _life.expired() ? nullptr : _node; }

void View::SetParent(INode* parent) { _parent = NodeLink(parent); }

void View::AddChild(INode* child) {
  if (child == nullptr) return;
  _children.emplace_back(child);
  child->SetParent(this);
}

std::vector<INode*> View::children() const {
  std::vector<INode*> alive;
  for (const NodeLink& link : _children) {
    if (INode* child = link.get()) alive.push_back(child);
  }
  return alive;
}

void View::Focus(bool hasFocus) {
  if (hasFocus) {
    View* previous = focusedView.get();
    // This call does not touch focusedView, so the handle is moved to this view afterwards.
    if (previous != nullptr && previous != this) previous->Focus(false);
    focusedView = this;
  }
  _hasFocus = hasFocus;
  if (_interactable != hasFocus) {
    _interactable = hasFocus;
    OnSetInteractable(hasFocus);
  }
}

void View::Register() {
  if (_registered) return;
  _registered = true;
  binder.RegisterUnique(*this);
}

void View::Unregister() {
  if (!_registered) return;
  _registered = false;
  binder.UnregisterUnique(*this);
}

void View::Enable() { Focus(true); }

void View::Disable() {
  if (!_hasFocus) return;
  // A parent that is a View takes the focus from this one through focusedView; without a living
  // parent the focus stays here.
  if (INode* parent = _parent.get()) parent->Focus(true);
}

void View::Awake() {
  Zarn::FromScene::Check(*this);
  const engine::GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i) {
    if (self.child(i)->activeSelf()) {
      // The flag is set directly, not through SetVisible, so no callback runs and no focus moves
      // at creation.
      _visible = true;
      break;
    }
  }
  Register();
}

// Views register in Awake, so injecting only at Start lets this one find views created along with
// it.
void View::Start() { binder.InjectAll(*this); }

void View::OnDestroy() { Unregister(); }
