#pragma once
// The inventory pop-up: the places of the inventory in a row, the selected item's name and what
// it does in the player's language, and a "use" band whose colour says whether it can be used
// now. Keys, pad, mouse and touch choose and use; cancel or the inventory key closes it. It asks
// the level what to show (IInventoryViewDataSource) and tells it what was chosen
// (IInventoryViewHandler); the level pauses while it is open.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "level/i_inventory_view_data_source.h"
#include "level/i_inventory_view_handler.h"
#include "level/inventory_button.h"
#include "level/inventory_button_selector.h"
#include "presentation/view.h"

class InventoryView : public View {
 public:
  engine::Handle<engine::GameObject> slotsRoot;  // InventoryButton children, in place order
  engine::Handle<InventoryButtonSelector> selector;
  engine::Handle<engine::UIText> nameText;
  engine::Handle<engine::UIText> descriptionText;
  engine::Handle<engine::UIText> textBandUse;
  engine::Color textBandUseDisabledColor{0.5f, 0.5f, 0.5f, 1};
  const char* cannotUseSound = "UI_REFUSE";

  // Called each time the pop-up opens.
  void Init(IInventoryViewDataSource* dataSource, IInventoryViewHandler* handler);
  // Uses the selected place (the on-screen "use" button).
  void UseCurrent();
  // Closes without using (the on-screen close button).
  void Close();
  void UseSlot(int index);
  // The selected place, or -1.
  int SelectedSlot() const;
  int slotCount() const { return static_cast<int>(_slots.size()); }
  InventoryButton* slot(int index) const;
  const std::string& shownName() const { return _shownName; }
  const std::string& shownDescription() const { return _shownDescription; }
  bool isUseEnabled() const { return _useEnabled; }

 protected:
  void Awake() override;
  void Start() override;
  void OnSetVisible(bool visible) override;
  void Update() override;

 private:
  void CollectSlots();
  void RefreshTexts(int selected);
  void SelectSlot(int index);

  IInventoryViewDataSource* _dataSource = nullptr;
  IInventoryViewHandler* _handler = nullptr;
  std::vector<engine::Handle<InventoryButton>> _slots;
  engine::Color _textBandUseEnabledColor = engine::Color::White();
  int _shownSlot = -2;  // the selection the texts were written for
  std::string _shownName, _shownDescription;
  bool _useEnabled = false;
  bool _skipInput = false;
};
