#pragma once
// One page of a sequence driven by its parent node: while interactable, confirm or a tap (or a
// click) outside the buttons reports the page finished to the parent, once. A page has no
// children of its own.
#include "engine/component.h"
#include "presentation/view.h"

class StoryPage : public engine::Component, public INode {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  // Shows the page and makes it interactable from the next frame on.
  void Enable() override;
  // Hides the page; it no longer reports.
  void Disable() override;
  void SetParent(INode* parent) override { _parent = NodeLink(parent); }
  void AddChild(INode* /*child*/) override {}
  void ChildFinished(INode* /*child*/) override {}
  void Focus(bool /*hasFocus*/) override {}

 protected:
  void Update() override;

 private:
  bool _interactable = false;
  NodeLink _parent;
  // The press that showed the page must not also finish it: the first update after showing
  // only looks.
  bool _justEnabled = false;
};
