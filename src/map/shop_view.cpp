/*
 * Runs the trade between the player's gold and inventory. RefreshView turns the save into a list
 * of offers and paints both groups of slots; a slot's index is then the key into that list or into
 * the inventory. Slot signals lead to OnSelectionChanged, which fills the price, text and buttons,
 * and a submit or a button click leads on to BuyItem or SellItem. Those change the save, call
 * RefreshView, and only then settle the selection, because the indices may have shifted.
 * Initialize has to come first, as it finds the slots and connects them.
 */
#include "map/shop_view.h"

#include "engine/game_object.h"
#include "engine/localization.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/event_system.h"
#include "foundation/constants.h"
#include "game/game.h"
#include "map/button_bump.h"
#include "map/shop_view_item.h"
#include "persistence/achievements.h"
#include "persistence/save.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/music_manager.h"

namespace {

// These kinds serve twice in RefreshView, once at their price and once as free rewards, so a
// reward of another kind is not offered.
constexpr ItemID PAID_OFFERS[] = {ItemID::HeartHalf, ItemID::Heart, ItemID::Ice, ItemID::Fire, ItemID::Thunder};

void CollectSlots(engine::GameObject* root, std::vector<engine::Handle<ShopViewItem>>& out) {
  out.clear();
  if (root == nullptr) return;
  std::vector<ShopViewItem*> found;
  root->GetComponentsInChildren<ShopViewItem>(found, /*includeInactive=*/true);
  for (ShopViewItem* slot : found) out.emplace_back(slot);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get(); o != nullptr && o->activeSelf() != active) o->SetActive(active);
}

void Bump(const engine::Handle<engine::GameObject>& object) {
  if (engine::GameObject* o = object.get(); o != nullptr && o->activeInHierarchy()) {
    if (auto* bump = o->GetComponent<ButtonBump>()) bump->Restart();
  }
}

}  // namespace

// An explicitly set save wins, then the running game's; without either, one static Save shared by
// all shops is used, and its changes reach no game.
Save& ShopView::TheSave() const {
  if (save != nullptr) return *save;
  static Save fallback;
  Game* game = Game::Get();
  return game != nullptr ? game->save : fallback;
}

void ShopView::Start() {
  View::Start();
  Initialize();
}

void ShopView::Initialize() {
  // Both Start and OnSetVisible call this, in either order. A second run would connect the signals
  // again, and one click on the buy/sell button would then deal twice.
  if (_initialized) return;
  _initialized = true;
  CollectSlots(_itemsBuyRoot.get(), _itemsToBuy);
  CollectSlots(_itemsSellRoot.get(), _itemsToSell);
  engine::Handle<ShopView> self(this);
  for (auto* slots : {&_itemsToBuy, &_itemsToSell}) {
    for (const auto& handle : *slots) {
      ShopViewItem* slot = handle.get();
      ShopSlotButton* button = slot->button.get();
      if (button == nullptr) continue;
      engine::Handle<ShopViewItem> slotHandle(slot);
      button->onSelected.Connect([self, slotHandle] {
        if (ShopView* shop = self.get()) shop->OnSelectionChanged(slotHandle.get());
      });
      button->onSubmit.Connect([self, slotHandle] {
        if (ShopView* shop = self.get()) shop->OnSlotSubmitted(slotHandle.get());
      });
    }
  }
  if (Zarn::UnselectableButton* exit = _buttonExit.get()) {
    exit->onClick.Connect([self] {
      if (ShopView* shop = self.get()) shop->OnExitButton();
    });
  }
  if (engine::GameObject* usable = _buttonBuySell.get()) {
    if (auto* button = usable->GetComponent<Zarn::UnselectableButton>()) {
      button->onClick.Connect([self] {
        if (ShopView* shop = self.get()) shop->BuySellSelected();
      });
    }
  }
  if (engine::GameObject* refused = _buttonBuySellDisabled.get()) {
    if (auto* button = refused->GetComponent<Zarn::UnselectableButton>()) {
      button->onClick.Connect([self] {
        if (ShopView* shop = self.get()) shop->OnRefusedButton();
      });
    }
  }
  RefreshView();
}

ShopViewItem* ShopView::BuySlot(int index) const {
  return index >= 0 && index < buySlotCount() ? _itemsToBuy[static_cast<size_t>(index)].get() : nullptr;
}

ShopViewItem* ShopView::SellSlot(int index) const {
  return index >= 0 && index < sellSlotCount() ? _itemsToSell[static_cast<size_t>(index)].get() : nullptr;
}

int ShopView::IndexIn(const std::vector<engine::Handle<ShopViewItem>>& slots, const ShopViewItem* slot) {
  for (size_t i = 0; i < slots.size(); ++i) {
    // A null slot has to give -1; without the check it would match a handle in the list that is
    // itself empty.
    if (slot != nullptr && slots[i].get() == slot) return static_cast<int>(i);
  }
  return -1;
}

void ShopView::SetText(const engine::Handle<engine::UIText>& text, const std::string& value) {
  if (engine::UIText* t = text.get()) t->SetText(value);
}

void ShopView::PlaySound(const std::string& id) {
  _lastSound = id;
  ++_soundCount;
  AudioEventManager::PlayEvent(id);
}

void ShopView::RefreshView() {
  Save& s = TheSave();
  const ItemDB& db = ItemDB::Get();
  // The order fixes the buy indices: five paid offers at 0 to 4, the extra heart at 5 while
  // numMaxLifeItems is 0 or 1, then the free rewards. With numMaxLifeItems at 0 and two Ice
  // rewards alone, free Ice is index 6 with count 2; with numMaxLifeItems at 2 it moves to 5.
  itemsForSale.clear();
  for (ItemID id : PAID_OFFERS) itemsForSale.push_back({db.Find(id), false, 1});
  if (s.numMaxLifeItems <= 1) itemsForSale.push_back({db.Find(ItemID::AdditionalHeart), false, 1});
  for (ItemID id : PAID_OFFERS) {
    const int count = s.CountReward(id);
    if (count > 0) itemsForSale.push_back({db.Find(id), true, count});
  }

  for (int i = 0; i < buySlotCount(); ++i) {
    ShopViewItem* slot = BuySlot(i);
    if (slot == nullptr) continue;
    if (i < static_cast<int>(itemsForSale.size())) {
      const ShopItem& offer = itemsForSale[static_cast<size_t>(i)];
      slot->SetItem(engine::SpriteLibrary::Get(offer.item.icon), offer.free, offer.count);
      slot->SetInteractable(true);
    } else {
      // Slots past the last offer are emptied and disabled. With more offers than slots, the extra
      // offers stay in the list but are not shown.
      slot->SetItem(nullptr, false, 0);
      slot->SetInteractable(false);
    }
  }
  const InventoryList& inventory = s.Inventory();
  for (int i = 0; i < sellSlotCount(); ++i) {
    ShopViewItem* slot = SellSlot(i);
    if (slot == nullptr) continue;
    if (i < inventory.ItemCount()) {
      slot->SetItem(engine::SpriteLibrary::Get(db.Find(inventory.GetAt(i)).icon), false, 1);
      slot->SetInteractable(true);
    } else {
      slot->SetItem(nullptr, false, 0);
      slot->SetInteractable(false);
    }
  }
  SetText(_coinsText, std::to_string(s.Gold()));
}

// Takes null or an unknown slot too: both indices are then -1, so the price and button area is
// hidden. A sell slot leaves affordable true, since selling needs no gold.
void ShopView::OnSelectionChanged(const ShopViewItem* slot) {
  Save& s = TheSave();
  bool affordable = true;
  bool hasItem = false;
  const int buyIndex = IndexIn(_itemsToBuy, slot);
  const int sellIndex = IndexIn(_itemsToSell, slot);
  if (buyIndex >= 0 && buyIndex < static_cast<int>(itemsForSale.size())) {
    const ShopItem& offer = itemsForSale[static_cast<size_t>(buyIndex)];
    const int price = offer.Price();
    SetText(_priceText, std::to_string(price));
    SetText(_descriptionText, offer.free ? engine::Localization::Translate("shop_free") : offer.item.ShopDescription());
    // Overrides the text above, so even a free reward shows the full-inventory message. The extra
    // heart is exempt because BuyItem does not put it in the inventory. This leaves the buy button
    // as it is; BuyItem makes the refusal.
    if (offer.item.id != ItemID::AdditionalHeart && s.Inventory().IsFull()) {
      SetText(_descriptionText, engine::Localization::Translate("shop_inventory_full"));
    }
    affordable = s.Gold() >= price;
    hasItem = true;
  } else if (sellIndex >= 0 && sellIndex < s.Inventory().ItemCount()) {
    SetText(_priceText, std::to_string(ItemDB::Get().Find(s.Inventory().GetAt(sellIndex)).sellPrice));
    SetText(_descriptionText, ItemDB::Item::ShopSellDescription());
    hasItem = true;
  }
  if (hasItem) {
    const std::string& label = engine::Localization::Translate(sellIndex >= 0 ? "SHOP_SELL" : "SHOP_BUY");
    SetText(_buttonLabel, label);
    SetText(_buttonLabelDisabled, label);
  }
  SetActive(_buttonBuySell, affordable);
  SetActive(_buttonBuySellDisabled, !affordable);
  SetActive(_buttonAndPriceRoot, hasItem);
  // Has to follow SetActive, as Bump skips an object that is not active in the hierarchy.
  Bump(affordable ? _buttonBuySell : _buttonBuySellDisabled);
}

void ShopView::OnSlotSubmitted(const ShopViewItem* slot) {
  // Updates the buttons first, because the test below reads affordability from whether the usable
  // button is active.
  OnSelectionChanged(slot);
  const engine::GameObject* usable = _buttonBuySell.get();
  if (usable != nullptr && !usable->activeSelf()) {
    OnRefusedButton();
  } else {
    BuySellSelected();
  }
}

void ShopView::OnRefusedButton() {
  SetText(_descriptionText, engine::Localization::Translate("shop_no_money"));
  PlaySound(_audioEventNope);
}

// Acts on what the event system has selected, not on a stored index, so the clicked button must
// not take the selection away from the slot.
void ShopView::BuySellSelected() {
  engine::EventSystem* events = engine::EventSystem::current();
  const engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
  if (selected == nullptr) return;
  for (int i = 0; i < buySlotCount(); ++i) {
    if (ShopViewItem* slot = BuySlot(i); slot != nullptr && &slot->gameObject() == selected) {
      if (i < static_cast<int>(itemsForSale.size())) BuyItem(i);
      return;
    }
  }
  for (int i = 0; i < sellSlotCount(); ++i) {
    if (ShopViewItem* slot = SellSlot(i); slot != nullptr && &slot->gameObject() == selected) {
      SellItem(i);
      return;
    }
  }
}

void ShopView::BuyItem(int index) {
  if (index < 0 || index >= static_cast<int>(itemsForSale.size())) return;
  Save& s = TheSave();
  const ShopItem offer = itemsForSale[static_cast<size_t>(index)];
  const int price = offer.Price();
  if (s.Gold() < price) {
    SetText(_descriptionText, engine::Localization::Translate("shop_no_money"));
    PlaySound(_audioEventNope);
  } else if (offer.item.id != ItemID::AdditionalHeart && s.Inventory().IsFull()) {
    PlaySound(_audioEventNope);
  } else {
    s.SetGold(s.Gold() - price);
    if (offer.free) s.RemoveReward(offer.item.id);
    if (offer.item.id == ItemID::AdditionalHeart) {
      s.AddMaxLifeItem();
    } else {
      InventoryList inventory = s.GetInventoryCopy();
      inventory.Add(offer.item.id);
      s.SetInventory(inventory);
    }
    PlaySound(_audioEventBuy);
    RefreshView();
    // A purchase can shorten the list. Taking a single free reward at index 6 of 7 offers leaves
    // 6, so with at least 6 slots the selection goes to 6 - 1 = 5. While the index is still valid
    // the slot is kept and described anew, as it may now hold another offer.
    if (index < static_cast<int>(itemsForSale.size())) {
      OnSelectionChanged(BuySlot(index));
    } else {
      const int last = std::min(static_cast<int>(itemsForSale.size()), buySlotCount()) - 1;
      Select(last >= 0 ? last : 0);
    }
  }
  Achievements::CheckUnlocks_GoldAndItems(s);
}

void ShopView::SellItem(int index) {
  Save& s = TheSave();
  InventoryList inventory = s.GetInventoryCopy();
  if (index < 0 || index >= inventory.ItemCount()) return;
  PlaySound(_audioEventSell);
  const ItemID sold = inventory.GetAt(index);
  inventory.RemoveAt(index);
  s.SetInventory(inventory);
  s.SetGold(s.Gold() + ItemDB::Get().Find(sold).sellPrice);
  RefreshView();
  // Selling index 2 of 3 items leaves 2, so the selection steps back to sell slot 1. Selling the
  // only item moves it to the first buy slot, as the emptied sell slot is disabled.
  if (index < inventory.ItemCount()) {
    OnSelectionChanged(SellSlot(index));
  } else if (inventory.ItemCount() > 0) {
    SelectSell(inventory.ItemCount() - 1);
  } else {
    Select(0);
  }
  Achievements::CheckUnlocks_GoldAndItems(s);
}

void ShopView::FocusSlot(ShopViewItem* slot) {
  if (slot == nullptr) return;
  engine::EventSystem* events = engine::EventSystem::current();
  // A slot that is already selected is described directly, without relying on a new selection
  // report; the same path serves when there is no event system.
  const bool already = events != nullptr && events->currentSelectedGameObject() == &slot->gameObject();
  if (events != nullptr && !already) {
    events->SetSelectedGameObject(&slot->gameObject());  // the slot reports its selection
  } else {
    OnSelectionChanged(slot);
  }
}

void ShopView::Select(int itemIndex) { FocusSlot(BuySlot(itemIndex)); }
void ShopView::SelectSell(int itemIndex) { FocusSlot(SellSlot(itemIndex)); }

void ShopView::OnSetVisible(bool visible) {
  MusicManager* music = MusicManager::Get();
  if (visible) {
    Initialize();
    RefreshView();
    Select(0);
    // Also covers a missing first buy slot, where Select does nothing: the null slot hides the
    // price and button area.
    OnSelectionChanged(BuySlot(0));
    if (music != nullptr) {
      // Read before PlayMusic switches to the shop's music, because hiding the shop plays this
      // clip again.
      musicToResume = music->CurrentMusic();
      if (Game* game = Game::Get()) music->PlayMusic(game->musics.shop);
    }
    return;
  }
  if (music != nullptr) music->PlayMusic(musicToResume);
  _mustClose = false;
}
