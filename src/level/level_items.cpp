/*
 * Runs the items of a level: drops land on lines still to find, are looted when the line is found,
 * and are spent from the inventory. Looting has two steps: LootLine puts the item among the
 * pending ones while the host shows it flying, and OnGiveItem moves it into the inventory. Use has
 * two paths: hearts and ice act at once, while fire and thunder are armed by UseItem and strike in
 * UseTargettedItem. Start must come before Enter, which shows the host the fresh state.
 */
#include "level/level_items.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "foundation/grid_utils.h"
#include "level/level_grid_rules.h"

// The reserved room covers ordinary play without allocating; the lists can still grow beyond it.
LevelItems::LevelItems() : randomIndex([](int n) { return engine::Random::Range(n); }) {
  _activeDrops.reserve(8);
  _pendingLoots.reserve(8);
  _candidates.reserve(40);
}

void LevelItems::Start(const InventoryList& inventory, LevelFight::Kind kind, BiomeID biome,
                       const DropSystem::Tuning& tuning, const DropRates* rates, ILevelItemsHost* host,
                       LevelGridRules* grid, LevelFight* fight) {
  _inventory = inventory;
  _kind = kind;
  _host = host;
  _grid = grid;
  _fight = fight;
  _dropSystem.Init(biome, this, tuning, rates);
  _activeDrops.clear();
  _pendingLoots.clear();
  _itemInUse = ItemID::None;
  _itemInUseIndex = -1;
}

void LevelItems::Enter() {
  _activeDrops.clear();
  _pendingLoots.clear();
  _itemInUse = ItemID::None;
  _itemInUseIndex = -1;
  if (_host != nullptr) {
    _host->SetTargetting(false);
    _host->SetSelectionType(GridSelectionTypeID::Default);
    _host->OnInventoryChanged(_inventory);
  }
}

// Items still in flight are added directly, with no loot sound or OnItemReceived, so leaving early
// does not lose them. Drops on lines not yet found are lost.
void LevelItems::Exit() {
  if (!_pendingLoots.empty()) {
    for (ItemID item : _pendingLoots) _inventory.Add(item);
    _pendingLoots.clear();
    if (_host != nullptr) _host->OnInventoryChanged(_inventory);
  }
  _activeDrops.clear();
}

// ---------------------------------------------------------------------------------------------
// Drops

void LevelItems::Update(float dt, double now) {
  // Stored before the drop system runs, because DropItem computes the vanishing time from it.
  _now = now;
  _dropSystem.Update(dt, !_inventory.IsFull());
  CleanDrops(now);
}

// Lines that already carry a drop are skipped. With rows 1 and 4 and column 2 to find, and a drop
// on row 4, the candidates are (1, 1) and (0, 2): x is 1 for a row and 0 for a column, y is the
// line's index.
void LevelItems::DropItem(ItemID itemID, float dropLifeTime) {
  if (_grid == nullptr) return;
  auto carries = [this](bool isRow, int line) { return FindDrop(isRow, line).has_value(); };
  _candidates.clear();
  for (int row : _grid->rowsToComplete()) {
    if (!carries(true, row)) _candidates.push_back({1, row});
  }
  for (int column : _grid->columnsToComplete()) {
    if (!carries(false, column)) _candidates.push_back({0, column});
  }
  if (_candidates.empty()) return;  // still counted by the drop system
  const int n = static_cast<int>(_candidates.size());
  // The clamp keeps the index valid even if the generator returns n itself.
  const int i = std::clamp(randomIndex(n), 0, n - 1);
  const engine::Vec2Int pick = _candidates[static_cast<size_t>(i)];
  // A lifetime of 12 dropped at time 30 ends at 42.
  const Drop drop{itemID, pick.x == 1, pick.y, _now + static_cast<double>(dropLifeTime)};
  _activeDrops.push_back(drop);
  // Scripts and bug reports find the drop by this line.
  engine::Log::Info("{0} fell on {1} {2}.", ToString(itemID), drop.isRow ? "row" : "column", drop.lineIndex);
  if (_host != nullptr) {
    _host->ShowItemOnLine(drop.isRow, drop.lineIndex, itemID);
    _host->PlaySound("SPAWN_ITEM");
  }
}

// DropItem puts no second drop on a line that has one, so the first match is the one there is.
std::optional<Drop> LevelItems::FindDrop(bool isRow, int lineIndex) const {
  for (const Drop& drop : _activeDrops) {
    if (drop.isRow == isRow && drop.lineIndex == lineIndex) return drop;
  }
  return std::nullopt;
}

void LevelItems::CleanDrops(double now) {
  // Walking backwards keeps the indices still to visit valid after an erase. A drop whose time
  // equals now is already gone.
  for (int i = static_cast<int>(_activeDrops.size()) - 1; i >= 0; --i) {
    const Drop drop = _activeDrops[static_cast<size_t>(i)];
    if (now < drop.disappearTime) continue;
    if (_host != nullptr) _host->ShowItemOnLine(drop.isRow, drop.lineIndex, ItemID::None);
    _activeDrops.erase(_activeDrops.begin() + i);
  }
}

void LevelItems::OnLinesFound(std::span<const int> rows, std::span<const int> columns) {
  // Rows go first, so with one free place and a drop on both a row and a column, the row's item
  // gets it.
  for (int row : rows) LootLine(true, row);
  for (int column : columns) LootLine(false, column);
}

void LevelItems::LootLine(bool isRow, int line) {
  const std::optional<Drop> drop = FindDrop(isRow, line);
  if (!drop || _host == nullptr) return;
  // Items already flying take their places: two drops found at once into one free slot lose one.
  const bool room = _inventory.ItemCount() + pendingLootCount() < _inventory.Capacity();
  // With a capacity of 3, two items held and one in flight, 3 < 3 is false and the item disappears
  // from the line.
  if (!room) {
    _host->ShowItemOnLine(isRow, line, ItemID::None);
    return;
  }
  // Recorded before the host is told, so the place is taken even if the host delivers the item at
  // once. The drop itself stays in the active list until CleanDrops expires it; the grid rules
  // find a line once, so it is not looted twice.
  _pendingLoots.push_back(drop->itemID);
  _host->LootItemOnLine(isRow, line);
}

// One pending entry is erased, so two equal items in flight are counted apart. An item that was
// not pending is added as well, and the host is told even when the inventory does not take it.
void LevelItems::OnGiveItem(ItemID item) {
  if (auto it = std::find(_pendingLoots.begin(), _pendingLoots.end(), item); it != _pendingLoots.end()) {
    _pendingLoots.erase(it);
  }
  if (_inventory.Add(item)) engine::Log::Info("{0} went into the inventory.", ToString(item));
  if (_host == nullptr) return;
  _host->OnInventoryChanged(_inventory);
  _host->PlaySound("LOOT_ITEM");
  _host->OnItemReceived(item);
}

// ---------------------------------------------------------------------------------------------
// Using items

LevelItems::Refusal LevelItems::GetRefusal(int index) const {
  const ItemID item = _inventory.GetAt(index);
  if (item == ItemID::None) return Refusal::Empty;
  if (_host != nullptr && _host->DoLooseOnItemUse()) return Refusal::NotHere;
  switch (item) {
    case ItemID::HeartHalf:
    case ItemID::Heart:
      if (_kind == LevelFight::Kind::Chest) return Refusal::NotHere;
      // A heart at full life would be spent for nothing.
      if (_fight != nullptr && _fight->currentLife() >= _fight->maxLife()) return Refusal::LifeFull;
      return Refusal::None;
    case ItemID::Ice:
      if (_kind == LevelFight::Kind::Chest) return Refusal::NotHere;
      // One freeze cancels one attack, however many are used.
      if (_fight != nullptr && _fight->isMonsterFrozen()) return Refusal::AlreadyFrozen;
      return Refusal::None;
    case ItemID::Fire:
    case ItemID::Thunder:
      return Refusal::None;
    default:
      // The extra heart is a shop purchase; it never waits in the inventory to be used.
      return Refusal::NotHere;
  }
}

// True means the item was spent or armed; false means nothing changed. In a quest that forbids
// items the quest is lost, but the code goes on and the item still takes effect, with no refusal
// check.
bool LevelItems::UseItem(int index) {
  const ItemID item = _inventory.GetAt(index);
  if (item == ItemID::None) return false;
  if (_host != nullptr && _host->DoLooseOnItemUse()) {
    // The pop-up offers nothing in a no-item quest; a use that comes anyway loses the quest.
    _host->LooseQuest();
  } else if (GetRefusal(index) != Refusal::None) {
    if (_host != nullptr) _host->PlaySound("UI_REFUSE");
    return false;
  }
  engine::Log::Info("{0} used.", ToString(item));
  switch (item) {
    case ItemID::HeartHalf:
      Heal(1);
      RemoveAt(index);
      if (_host != nullptr) _host->OnItemUsed(item);
      break;
    case ItemID::Heart:
      Heal(2);
      RemoveAt(index);
      if (_host != nullptr) _host->OnItemUsed(item);
      break;
    case ItemID::Ice:
      if (_fight != nullptr) _fight->FreezeMonster(true);
      RemoveAt(index);
      if (_host != nullptr) _host->OnItemUsed(item);
      break;
    case ItemID::Fire:
    case ItemID::Thunder:
      if (_host != nullptr) {
        _host->SetSelectionType(item == ItemID::Fire ? GridSelectionTypeID::CrossLines : GridSelectionTypeID::Zone3x3);
      }
      // Arming leaves the item in its slot; the index is remembered so that the strike can remove
      // it, and cancelling costs nothing.
      SetItemInUse(item);
      _itemInUseIndex = index;
      break;
    default:
      // GetRefusal turns these items away, so this is reached through the lost-quest branch.
      engine::Log::Warning("Not implemented");
      RemoveAt(index);
      break;
  }
  return true;
}

// Life counts in half hearts, so a whole heart passes 2. The sum is not capped here: at 5 of 6 a
// heart asks SetPlayerLife for 7.
void LevelItems::Heal(int halfHearts) {
  if (_fight != nullptr) _fight->SetPlayerLife(_fight->currentLife() + halfHearts);
  Zarn::EventDispatcher::global.Send(PlayerHealEvent());
  if (_host != nullptr) _host->PlaySound("HEAL");
}

void LevelItems::RemoveAt(int index) {
  _inventory.RemoveAt(index);
  if (_host != nullptr) _host->OnInventoryChanged(_inventory);
}

// Targeting is switched on for fire and thunder and off for other values, so passing None also
// ends it.
void LevelItems::SetItemInUse(ItemID id) {
  _itemInUse = id;
  if (_host != nullptr) _host->SetTargetting(id == ItemID::Fire || id == ItemID::Thunder);
}

void LevelItems::CancelItemUse() {
  SetItemInUse(ItemID::None);
  _itemInUseIndex = -1;
  if (_host != nullptr) _host->SetSelectionType(GridSelectionTypeID::Default);
}

void LevelItems::UseTargettedItem(engine::Vec2Int cell) {
  const ItemID item = _itemInUse;
  // The slot is checked again at the strike, since the inventory may have changed since the item
  // was armed. On a mismatch nothing is spent.
  if (_grid == nullptr || _inventory.GetAt(_itemInUseIndex) != item) {
    CancelItemUse();
    return;
  }
  // The slot must be emptied before CancelItemUse, which resets the index to -1; the item's
  // identity survives in the local copy.
  RemoveAt(_itemInUseIndex);
  engine::Log::Info("{0} struck cell ({1}, {2}).", ToString(item), cell.x, cell.y);
  // Disarmed before the strike: lines the thunder finds may end the level.
  CancelItemUse();
  if (_host != nullptr) {
    _host->ClearFXZone();
    _host->OnItemUsed(item);
  }
  if (item == ItemID::Thunder) {
    engine::Vec2Int minCoord, maxCoord;
    Zarn::GridUtils::ExpandFromCell(cell, 1, {_grid->width(), _grid->height()}, minCoord, maxCoord);
    if (_host != nullptr) {
      _host->PlayThunderImpact(cell);
      _host->PlaySound("THUNDER");
    }
    // The correct cells are filled by the normal rules, so the strike can complete groups and find
    // lines. Wrong cells become locked crosses without counting as mistakes.
    _grid->RevealZone(minCoord, maxCoord);
  } else if (item == ItemID::Fire) {
    if (_host != nullptr) {
      _host->PlayFireImpact(cell);
      _host->PlaySound("FIRE");
    }
    // Fire changes no cell: it plays a hint on good cells not yet filled in the struck row and
    // column.
    const GridData& data = _grid->gridData();
    for (int y = _grid->height() - 1; y >= 0; --y) {
      auto hint = [&](int x) {
        if (data.IsGoodCell(x, y) && _grid->GetStatus(x, y) != CellStatus::Filled && _host != nullptr) {
          _host->PlayHintAnimation(x, y);
        }
      };
      if (y == cell.y) {
        for (int x = 0; x < _grid->width(); ++x) {
          // The struck cell is skipped here because the call below covers it, so it is hinted
          // once. On a 5 by 5 grid, 4 cells of the row and 5 of the column are looked at.
          if (x != cell.x) hint(x);
        }
      }
      hint(cell.x);
    }
  }
}
