#pragma once
// The shop: items to buy with gold, the inventory to sell, quest rewards to collect for free,
// and up to two extra heart containers. It works on the save directly; the map writes the save
// when the shop closes.
#include <string>
#include <vector>

#include "content/item_db.h"
#include "engine/audio/audio_clip.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"
#include "toolkit/unselectable_button.h"

class Save;
class ShopViewItem;

class ShopView : public View {
 public:
  struct ShopItem {
    ItemDB::Item item;
    bool free = false;
    int count = 1;
    int Price() const { return free ? 0 : item.GetPrice(); }
  };

  static constexpr const char* AUDIO_EVENT_BUY = "SHOP_BUY";
  static constexpr const char* AUDIO_EVENT_SELL = "SHOP_SELL";
  static constexpr const char* AUDIO_EVENT_NOPE = "SHOP_REFUSE";

  engine::Handle<engine::UIText> _coinsText, _descriptionText, _priceText;
  engine::Handle<engine::GameObject> _itemsBuyRoot, _itemsSellRoot;
  std::string _audioEventBuy = AUDIO_EVENT_BUY, _audioEventSell = AUDIO_EVENT_SELL, _audioEventNope = AUDIO_EVENT_NOPE;
  engine::Handle<engine::GameObject> _buttonBuySell, _buttonBuySellDisabled, _buttonAndPriceRoot;
  engine::Handle<Zarn::UnselectableButton> _buttonExit;
  // The action button's label in both looks: "Buy" on a buy slot, "Sell" on a sell slot.
  engine::Handle<engine::UIText> _buttonLabel, _buttonLabelDisabled;
  // The save the shop deals with; the game's when none is set.
  Save* save = nullptr;

  std::vector<ShopItem> itemsForSale;
  engine::AudioClipRef musicToResume;

  bool MustClose() const { return _mustClose; }
  void OnExitButton() { _mustClose = true; }

  void RefreshView();
  void OnSelectionChanged(const ShopViewItem* slot);
  void BuySellSelected();
  void BuyItem(int index);
  void SellItem(int index);
  void Select(int itemIndex);
  void SelectSell(int itemIndex);

  ShopViewItem* BuySlot(int index) const;
  ShopViewItem* SellSlot(int index) const;
  int buySlotCount() const { return static_cast<int>(_itemsToBuy.size()); }
  int sellSlotCount() const { return static_cast<int>(_itemsToSell.size()); }
  // The last sound asked for and how many were (the sound manager plays them when there is one).
  const std::string& lastSound() const { return _lastSound; }
  int soundCount() const { return _soundCount; }
  // Collects the slots and wires them; runs at start, or earlier when asked.
  void Initialize();

  void OnSetVisible(bool visible) override;

 protected:
  void Start() override;

 private:
  Save& TheSave() const;
  void PlaySound(const std::string& id);
  void OnSlotSubmitted(const ShopViewItem* slot);
  void OnRefusedButton();
  static int IndexIn(const std::vector<engine::Handle<ShopViewItem>>& slots, const ShopViewItem* slot);
  void FocusSlot(ShopViewItem* slot);
  void SetText(const engine::Handle<engine::UIText>& text, const std::string& value);

  std::vector<engine::Handle<ShopViewItem>> _itemsToBuy, _itemsToSell;
  bool _mustClose = false;
  bool _initialized = false;
  std::string _lastSound;
  int _soundCount = 0;
};
