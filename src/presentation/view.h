#pragma once
// Base of every screen-level piece of UI. A view shows and hides its direct child objects, takes
// part in one global keyboard/pad focus, sits in a tree of nodes it can hand the focus back to,
// and registers in View::binder so game logic finds it by type.
//
// Lifecycle: at creation (Awake) a view is visible when at least one direct child is active,
// and registers; at start its declared fields are injected from View::binder; when destroyed it
// unregisters. Subclasses overriding Awake, Start or OnDestroy call the base.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "foundation/binder.h"

class INode {
 public:
  virtual ~INode() = default;
  virtual void SetParent(INode* parent) = 0;
  virtual void AddChild(INode* child) = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void ChildFinished(INode* child) = 0;
  virtual void Focus(bool hasFocus) = 0;
};

class IView {
 public:
  virtual ~IView() = default;
  virtual void Register() = 0;
  virtual void Unregister() = 0;
};

// A link to a node that may be destroyed before the link is read: views are scene objects, so a
// parent or child link to one reads null once it is gone. Nodes that are not engine objects are
// kept as plain pointers (their owner keeps them alive).
class NodeLink {
 public:
  NodeLink() = default;
  explicit NodeLink(INode* node);
  INode* get() const;
  bool operator==(const INode* node) const { return get() == node; }

 private:
  INode* _node = nullptr;
  std::weak_ptr<engine::detail::LifeToken> _life;
  bool _tracked = false;
};

// Raised with the new visibility on every change.
class ViewVisibleEvent : public engine::Signal<bool> {};

class View : public engine::Component, public INode, public IView, public Injectable {
 public:
  // Every registered view, by concrete type.
  static inline Binder binder;
  // The view holding the focus; reads null once that view is destroyed.
  static inline engine::Handle<View> focusedView;

  ViewVisibleEvent onSetVisible;

  bool IsVisible() const { return _visible; }
  bool IsInteractable() const { return _interactable && _visible; }
  bool HasFocus() const { return _hasFocus; }

  // Toggles the direct children, then OnSetVisible, then Enable/Disable, then onSetVisible.
  void SetVisible(bool visible);
  void SetInteractable(bool interactable);

  void SetParent(INode* parent) override;
  void AddChild(INode* child) override;
  // Taking the focus first takes it from the view holding it; losing it makes this view
  // non-interactable. Focus(false) leaves focusedView as it is.
  void Focus(bool hasFocus) override;
  void Register() override;
  void Unregister() override;
  virtual void OnSetInteractable(bool /*interactable*/) {}
  virtual void OnSetVisible(bool /*visible*/) {}
  void Enable() override;
  // Hands the focus to the parent when this view holds it.
  void Disable() override;
  void ChildFinished(INode* /*child*/) override {}

  // The fields this view fills from View::binder at start; subclasses list theirs here.
  void DeclareInjections(Injector& /*in*/) override {}

  // The parent node, or nullptr (also once the parent has been destroyed).
  INode* parent() const { return _parent.get(); }
  // The child nodes still alive, in the order they were added.
  std::vector<INode*> children() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool _interactable = false;
  bool _visible = false;
  bool _registered = false;
  std::vector<NodeLink> _children;
  NodeLink _parent;
  bool _hasFocus = false;
};
