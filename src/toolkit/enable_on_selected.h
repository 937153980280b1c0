#pragma once
// Shows the graphic on its own object only while the notifier's object is selected.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "toolkit/selection_notifier.h"

namespace Zarn {

class EnableOnSelected : public engine::Component {
 public:
  engine::Handle<SelectionNotifier> notifier;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(bool selected);
  engine::Handle<engine::Graphic> _image;
  int _selected = 0, _deselected = 0;
};

}  // namespace Zarn
