/*
 * Drives a shop through buying, selling, free rewards and refusals, and checks the gold,
 * inventory, offers, texts, sounds and focus each one leaves. The fixture builds the slots and
 * widgets by hand and points the shop at a Save of its own. A test changes that save, calls
 * RefreshView where the offers or the sell slots depend on the change, selects a slot and then
 * deals. Prices come from ItemDB, so the expected gold follows the item data.
 */
#include "map/shop_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_db.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/localization.h"
#include "engine/ui/event_system.h"
#include "map/shop_view_item.h"
#include "persistence/save.h"

namespace {

// A shop with twelve buy slots and five sell slots, dealing with a save of its own.
class ShopViewTest : public ::testing::Test {
 protected:
  // The slots, texts and deal buttons must all be in place before Initialize. Localization comes
  // first because the tests compare descriptions with translated text.
  void SetUp() override {
    engine::Localization::Init("en_GB.UTF-8");
    events = &engine::CreateGameObject("Events").AddComponent<engine::EventSystem>();
    engine::GameObject& root = engine::CreateGameObject("Shop");
    engine::GameObject& content = root.CreateChild("Content");
    engine::GameObject& buy = content.CreateChild("Buy");
    engine::GameObject& sell = content.CreateChild("Sell");
    for (int i = 0; i < 12; ++i) Slot(buy, "Buy " + std::to_string(i));
    for (int i = 0; i < 5; ++i) Slot(sell, "Sell " + std::to_string(i));
    auto text = [&](const char* name) { return &content.CreateChild(name).AddComponent<engine::UIText>(); };
    shop = &root.AddComponent<ShopView>();
    shop->save = &save;
    shop->_coinsText = text("Coins");
    shop->_descriptionText = text("Description");
    shop->_priceText = text("Price");
    shop->_itemsBuyRoot = &buy;
    shop->_itemsSellRoot = &sell;
    shop->_buttonBuySell = &content.CreateChild("Deal");
    shop->_buttonBuySellDisabled = &content.CreateChild("Refused");
    shop->_buttonAndPriceRoot = &content.CreateChild("Deal Root");
    shop->Initialize();
    shop->SetVisible(false);  // built shown, as the scene builds it hidden
    // Each test therefore starts with an open shop and buy slot 0 selected.
    shop->SetVisible(true);
  }
  void Slot(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& o = parent.CreateChild(name);
    auto& slot = o.AddComponent<ShopViewItem>();
    slot.button = &o.AddComponent<ShopSlotButton>();
    slot.imageItem = &o.CreateChild("Item").AddComponent<engine::UIImage>();
    slot.textCount = &o.CreateChild("Count").AddComponent<engine::UIText>();
  }
  // Selects the slot as a player would; a slot already selected is shown again.
  void Choose(ShopViewItem* slot) {
    // Selecting the same object again is no change of selection, so the shop is told directly. The
    // full inventory test needs this: slot 0 has been selected since the shop opened, and its
    // description must be read anew.
    if (events->currentSelectedGameObject() == &slot->gameObject()) {
      shop->OnSelectionChanged(slot);
    } else {
      events->SetSelectedGameObject(&slot->gameObject());
    }
  }
  int Price(ItemID id) const { return ItemDB::Get().Find(id).GetPrice(); }
  std::vector<ItemID> Offers() const {
    std::vector<ItemID> ids;
    for (const auto& o : shop->itemsForSale) ids.push_back(o.item.id);
    return ids;
  }
  const std::string& Description() const { return shop->_descriptionText->text(); }
  // Both halves matter: the two deal buttons stand for opposite states, and showing them together
  // would be wrong as well.
  bool RefusedLook() const { return shop->_buttonBuySellDisabled->activeSelf() && !shop->_buttonBuySell->activeSelf(); }

  engine::Engine engine;
  engine::EventSystem* events = nullptr;
  // The shop only holds a pointer to this, so gold set here counts at the next deal even without a
  // refresh.
  Save save;
  ShopView* shop = nullptr;
};

TEST_F(ShopViewTest, OffersThePotionsTheHeartContainerThenTheRewardsWithTheirCounts) {
  using I = ItemID;
  // Five potions at 0 to 4 and the heart container at 5, which puts the first reward at index 6 in
  // the tests below.
  EXPECT_EQ(Offers(), (std::vector<I>{I::HeartHalf, I::Heart, I::Ice, I::Fire, I::Thunder, I::AdditionalHeart}));
  save.AddReward(I::Fire);
  save.AddReward(I::Heart);
  save.AddReward(I::Heart);
  shop->RefreshView();
  // Fire was added first but is offered after Heart, so the order of adding does not decide. The
  // two Hearts share one offer.
  EXPECT_EQ(Offers(), (std::vector<I>{I::HeartHalf, I::Heart, I::Ice, I::Fire, I::Thunder, I::AdditionalHeart, I::Heart,
                                      I::Fire}));
  EXPECT_TRUE(shop->itemsForSale[6].free);
  EXPECT_EQ(shop->itemsForSale[6].count, 2);
  EXPECT_EQ(shop->itemsForSale[6].Price(), 0);
  EXPECT_TRUE(shop->BuySlot(6)->textCount->enabled());
  EXPECT_EQ(shop->BuySlot(6)->textCount->text(), "x2");
  // A single Fire: a count of 1 is not shown.
  EXPECT_FALSE(shop->BuySlot(7)->textCount->enabled());
  EXPECT_FALSE(shop->BuySlot(8)->button->interactable()) << "slots past the offers are empty";
}

TEST_F(ShopViewTest, OpeningSelectsTheFirstSlot) {
  EXPECT_EQ(events->currentSelectedGameObject(), &shop->BuySlot(0)->gameObject());
  EXPECT_EQ(shop->_priceText->text(), std::to_string(Price(ItemID::HeartHalf)));
  EXPECT_EQ(Description(), ItemDB::Get().Find(ItemID::HeartHalf).ShopDescription());
}

TEST_F(ShopViewTest, BuyingPaysAndFillsTheInventoryAndRefusalsChangeNothing) {
  // Enough for one Ice with 5 left over, which is then too little for the Heart in slot 1.
  save.SetGold(Price(ItemID::Ice) + 5);
  Choose(shop->BuySlot(2));
  shop->BuySellSelected();
  EXPECT_EQ(save.Gold(), 5);
  EXPECT_EQ(save.Inventory().Items(), (std::vector<ItemID>{ItemID::Ice}));
  EXPECT_EQ(shop->lastSound(), ShopView::AUDIO_EVENT_BUY);

  // Too dear: the refused look, then the no-money text and the refusal sound.
  Choose(shop->BuySlot(1));
  EXPECT_TRUE(RefusedLook());
  // Called directly, past the deal button, to show that BuyItem itself refuses.
  shop->BuyItem(1);
  EXPECT_EQ(Description(), engine::Localization::Translate("shop_no_money"));
  EXPECT_EQ(shop->lastSound(), ShopView::AUDIO_EVENT_NOPE);
  EXPECT_EQ(save.Gold(), 5);
  EXPECT_EQ(save.Inventory().ItemCount(), 1);
}

TEST_F(ShopViewTest, AFullInventoryRefusesEverythingButTheHeartContainer) {
  InventoryList full(5);
  for (int i = 0; i < 5; ++i) full.Add(ItemID::HeartHalf);
  save.SetInventory(full);
  // Plenty of gold, so a refusal can only come from the full inventory.
  save.SetGold(5000);
  shop->RefreshView();
  Choose(shop->BuySlot(0));
  EXPECT_EQ(Description(), engine::Localization::Translate("shop_inventory_full"));
  // Counted because lastSound alone could not tell a new refusal from an earlier one.
  const int sounds = shop->soundCount();
  shop->BuyItem(0);
  EXPECT_EQ(shop->soundCount(), sounds + 1);
  EXPECT_EQ(shop->lastSound(), ShopView::AUDIO_EVENT_NOPE);
  EXPECT_EQ(save.Gold(), 5000);
  // The container raises numMaxLifeItems and takes no place among the five items, so it can still
  // be bought.
  shop->BuyItem(5);
  EXPECT_EQ(save.numMaxLifeItems, 1);
  EXPECT_EQ(save.Gold(), 5000 - Price(ItemID::AdditionalHeart));
}

TEST_F(ShopViewTest, ARewardIsFreeAndItsCountGoesDownUntilTheLastOne) {
  // With no gold at all, each purchase that succeeds proves that nothing was charged.
  save.SetGold(0);
  for (int i = 0; i < 3; ++i) save.AddReward(ItemID::Thunder);
  shop->RefreshView();
  ASSERT_EQ(shop->itemsForSale[6].count, 3);
  Choose(shop->BuySlot(6));
  EXPECT_FALSE(RefusedLook()) << "free is always affordable";
  shop->BuySellSelected();
  EXPECT_EQ(shop->itemsForSale[6].count, 2);
  EXPECT_EQ(save.CountReward(ItemID::Thunder), 2);
  shop->BuySellSelected();
  EXPECT_FALSE(shop->BuySlot(6)->textCount->enabled()) << "no count at 1";
  // The count goes 3, 2, 1 and then the offer disappears. Six offers remain at 0 to 5, so the
  // selected slot 6 is empty and the focus cannot stay there.
  shop->BuySellSelected();
  EXPECT_EQ(Offers().size(), 6u);
  EXPECT_EQ(save.Inventory().Items(), (std::vector<ItemID>(3, ItemID::Thunder)));
  EXPECT_EQ(save.Gold(), 0);
  EXPECT_EQ(events->currentSelectedGameObject(), &shop->BuySlot(5)->gameObject())
      << "the focus moves to the last slot that still has an offer";
}

TEST_F(ShopViewTest, TheSecondHeartContainerTakesItsOfferAway) {
  save.SetGold(5000);
  save.AddReward(ItemID::Heart);
  // One container is already owned, so the purchase below is the second and its offer goes: seven
  // offers become six.
  save.AddMaxLifeItem();
  shop->RefreshView();
  ASSERT_EQ(Offers()[5], ItemID::AdditionalHeart);
  shop->BuyItem(5);
  EXPECT_EQ(save.numMaxLifeItems, 2);
  EXPECT_EQ(save.MaxLife(), 10);
  EXPECT_EQ(Offers().size(), 6u);
  EXPECT_EQ(Offers()[5], ItemID::Heart) << "the reward moves up into the container's slot";
  EXPECT_TRUE(shop->itemsForSale[5].free);
}

TEST_F(ShopViewTest, SellingPaysTheSellPriceUpToTheCapAndTheLastSaleGoesBackToTheFirstSlot) {
  InventoryList two(5);
  two.Add(ItemID::Fire);
  two.Add(ItemID::Ice);
  save.SetInventory(two);
  // Only 10 below the cap, so a sale that pays more is cut off at MAX_GOLD.
  save.SetGold(Save::MAX_GOLD - 10);
  shop->RefreshView();
  Choose(shop->SellSlot(1));
  EXPECT_EQ(Description(), ItemDB::Item::ShopSellDescription());
  shop->BuySellSelected();
  EXPECT_EQ(save.Gold(), Save::MAX_GOLD);
  EXPECT_EQ(save.Inventory().Items(), (std::vector<ItemID>{ItemID::Fire}));
  EXPECT_EQ(shop->lastSound(), ShopView::AUDIO_EVENT_SELL);
  // Slot 1 was sold and Fire is left in slot 0, which takes the focus. That lets the next
  // BuySellSelected sell it without another Choose.
  EXPECT_EQ(events->currentSelectedGameObject(), &shop->SellSlot(0)->gameObject());
  shop->BuySellSelected();
  EXPECT_EQ(save.Inventory().ItemCount(), 0);
  // With no item left to sell, the focus crosses over to the buy side.
  EXPECT_EQ(events->currentSelectedGameObject(), &shop->BuySlot(0)->gameObject());
}

}  // namespace
