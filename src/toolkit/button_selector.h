#pragma once
// A highlight that follows the selection among the objects of its notifiers: it moves onto the
// selected one and draws above (LastSibling) or below (FirstSibling) its siblings; with nothing
// selected its children hide.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "toolkit/selection_notifier.h"

namespace Zarn {

class ButtonSelector : public engine::Component {
 public:
  enum class Placement { FirstSibling = 0, LastSibling = 1 };

  std::vector<engine::Handle<SelectionNotifier>> notifiers;
  // Stay under the selected object rather than returning to the previous parent.
  bool parentToButton = false;
  Placement placement = Placement::LastSibling;

  void SelectItem(engine::GameObject& go);
  void DeselectItem(engine::GameObject& go);
  void Refresh();
  engine::GameObject* selectedObject() const { return _selectedObject.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Subscription {
    engine::Handle<SelectionNotifier> notifier;
    int selected = 0, deselected = 0;
  };
  std::vector<Subscription> _subscriptions;
  engine::Handle<engine::GameObject> _selectedObject;
};

// The same highlight driven directly: callers wire OnMenuButtonSelected/Unselected.
class MenuButtonSelector : public engine::Component {
 public:
  enum class Placement { FirstSibling = 0, LastSibling = 1 };

  bool parentToButton = false;
  Placement placement = Placement::LastSibling;

  void OnMenuButtonSelected(engine::Transform& tr);
  void OnMenuButtonUnselected();
};

}  // namespace Zarn
