#pragma once
// Draws one nonogram on the level screen: cells and their marks, thin and strong separators,
// a frame, the clue numbers left of every row and above every column with their done and
// selected looks, the cursor and its row and column, the items dropped on clue bands, and the
// item-aiming effects. It answers the cursor's questions about pointer positions (IGridView).
//
// Sizes come from the GridSize table in reference pixels of a 1080-pixel-high picture and are
// snapped to whole picture pixels; every edge of every quad lands on a pixel boundary, and the
// marks are drawn at their exact pixel size, so the grid stays crisp from 5 × 5 to 20 × 20.
// The view lives on a UI canvas (picture pixels); its object's origin is the grid's bottom-left
// corner.
#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/item_id.h"
#include "presentation/view.h"
#include "puzzle/array_2d.h"
#include "puzzle/cell_status.h"
#include "puzzle/grid_data.h"
#include "puzzle/grid_quads_graphic.h"
#include "puzzle/grid_size.h"
#include "puzzle/grid_view_style.h"
#include "puzzle/i_grid_view.h"
#include "puzzle/selector_interaction.h"
#include "puzzle/sprite_grid_side_item.h"

// The cell view: the player's mark and the aiming effect it shows.
struct SpriteGridCell {
  CellStatus status = CellStatus::Blank;
  CellFX fx = CellFX::None;
};

class SpriteGridView : public View, public IGridView {
 public:
  // Where Generate puts the grid. The level's board stays between the player's box and the
  // opponents' and logs where its cells are (scripts and bug reports place the pointer by that
  // line); an example grid elsewhere (the guide's) is centred in the view's own rectangle and
  // keeps quiet.
  enum class Placement { LevelBoard, OwnRect };
  Placement placement = Placement::LevelBoard;
  GridSize sizes = GridSize::Default();
  // A two-digit clue number in a row band is this many glyphs wide.
  static constexpr float WIDE_NUMBER = 1.3f;

  // Marks and cursor, the same in every biome: dark fills, a mid grey cross for the player's
  // crosses and a darker red-brown, bolder one for the game's locked crosses.
  engine::Color fillColor{0.13f, 0.12f, 0.17f, 1};
  engine::Color crossImageDefaultColor{0.42f, 0.42f, 0.47f, 1};
  engine::Color crossImageLockedColor{0.55f, 0.16f, 0.12f, 1};
  engine::Color selectorColor{0.91f, 0.42f, 0.06f, 1};
  engine::Color selectorBlockedColor{0.45f, 0.45f, 0.5f, 1};
  // Laid over the cells of the cursor's row and column.
  engine::Color lineHighlightColor{0.98f, 0.78f, 0.25f, 0.22f};

  // The pictogram of an item (the item catalogue lives above this layer).
  std::function<engine::SpritePtr(ItemID)> itemSprite;
  // Where looted items fly (the inventory's button), and the object their flights and the
  // items' impacts are drawn under (above the grid); the view's own object when unset.
  engine::Handle<engine::GameObject> lootTarget;
  engine::Handle<engine::GameObject> effectsRoot;
  // How long the Fire item's hints stay on their cells (seconds of game time).
  static constexpr float HINT_DURATION = 6;

  // Builds the whole view for a grid (destroying what a previous generation built).
  void Generate(const LevelStyle& style, const GridData& dataSource);

  // IGridView.
  void Select(int x, int y) override;
  bool GetCellCoords(engine::Vec3 screenPosition, engine::Vec2Int& coords) const override;
  void GetCellCoordsConstrained(engine::Vec3 screenPosition, engine::Vec2Int& coords) const override;
  int GetHorizontalCellCount() const override { return _nHorizontalCell; }
  int GetVerticalCellCount() const override { return _nVerticalCell; }
  bool IsCoordInside(engine::Vec2Int coords) const override;

  void RevealCell(int x, int y, CellStatus status);
  void RevealHorizontalGroup(int y, int groupIndex);
  void RevealVerticalGroup(int x, int groupIndex);
  void SetSelectionType(GridSelectionTypeID type);
  void ClearFXZone();
  void SetSelectorBlocked(bool blocked);
  void SetSelectorVisible(bool visible);
  bool IsSelectorVisible() const;
  engine::Vec2Int SelectedCell() const { return _selectedCell; }

  // The line's pictogram shows `item` (None hides it); an index outside the bands is ignored.
  void ShowItemOnRow(int row, ItemID item);
  void ShowItemOnColumn(int column, ItemID item);
  // The pictogram flies to lootTarget (GiveItemEvent when it lands) and the strip is cleared.
  void LootItemOnRow(int row);
  void LootItemOnColumn(int column);
  // The items' effects on a cell: the strikes, and Fire's hint on a cell to fill (it stays
  // HINT_DURATION, or until the cell is filled).
  void PlayFireImpact(int x, int y);
  void PlayThunderImpact(int x, int y);
  void PlayHintAnimation(int x, int y);
  bool IsHintShown(int x, int y) const;
  ItemID ItemOnRow(int row) const;
  ItemID ItemOnColumn(int column) const;

  engine::Vec2Int Size() const { return {_nHorizontalCell, _nVerticalCell}; }
  // The victory animation scales the grid by this.
  float ScaleBeforeReveal() const;
  // Strong lines take the thin lines' colour.
  void HideHighlightLines();
  void SetLinesColor(engine::Color color);
  // The victory reveal, from the play layout (0) to the grid alone, centred on `centre`
  // (picture pixels) and scaled by ScaleBeforeReveal (1): the clues fade out meanwhile. The
  // caller's curve eases it.
  void SetRevealProgress(float k, engine::Vec3 centre);
  // Alpha of the clue bands and numbers.
  void SetClueAlpha(float alpha);

  // Layout, in the canvas units of the view's parent (picture pixels on a 1080-pixel picture).
  float cellSize() const { return _cellSize; }
  float separatorSize() const { return _separatorSize; }
  float leftSideSize() const { return _leftSideSize; }
  float topSideSize() const { return _topSideSize; }
  // The grid's cells, clue bands and frame around them, relative to the view's origin (the grid's
  // bottom-left corner).
  engine::Rect BlockRect() const;
  // Centre of a cell in picture pixels.
  engine::Vec3 CellWorldCenter(int x, int y) const;
  SpriteGridCell cell(int x, int y) const { return _cells(x, y); }
  const SpriteGridSideItem& rowBand(int y) const { return _leftSideContainers[static_cast<size_t>(y)]; }
  const SpriteGridSideItem& columnBand(int x) const { return _topSideContainers[static_cast<size_t>(x)]; }
  int strongLineCount() const { return _strongLineCount; }
  // The colour the band's number k shows now.
  engine::Color NumberColor(const GroupStatus& status) const;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  struct Layout;
  void Clear();
  void BuildCells(const GridViewStyle& style);
  void BuildLines(const GridViewStyle& style);
  void BuildBands(const GridViewStyle& style, const GridData& data, float glyph, float spacing, float start);
  void BuildSelector();
  void SetBandSelected(SpriteGridSideItem& band, bool selected);
  void RefreshBand(SpriteGridSideItem& band);
  void RefreshHighlight();
  void RefreshAimingEffect();
  void ShowItem(SpriteGridSideItem* band, ItemID item);
  void Loot(SpriteGridSideItem* band);
  void UpdateHints();
  SpriteGridSideItem* Row(int row);
  SpriteGridSideItem* Column(int column);
  engine::Rect CellRect(int x, int y) const;
  int CellIndex(int x, int y) const { return x * _nVerticalCell + y; }
  GridQuadsGraphic& AddQuads(const char* name);

  int _longestRowCount = 1;
  int _nHorizontalCell = 20;
  int _nVerticalCell = 20;
  GridViewStyle _style;
  GridSize::Value _sizeInfo;
  float _unit = 1;  // canvas units per picture pixel
  float _cellSize = 0;
  float _gridWidth = 0;
  float _gridHeight = 0;
  float _leftSideSize = 0;
  float _topSideSize = 0;
  float _numberTextOffset = 0;
  float _separatorSize = 0;
  float _frameSize = 0;
  Array2D<SpriteGridCell> _cells;
  std::vector<SpriteGridSideItem> _leftSideContainers;
  std::vector<SpriteGridSideItem> _topSideContainers;
  GridSelectionTypeID _selectionType = GridSelectionTypeID::Default;
  engine::Vec2Int _selectedCell;
  bool _hasSelection = false;
  bool _selectorBlocked = false;
  int _strongLineCount = 0;
  int _thinLineCount = 0;
  bool _anyItemShown = false;
  bool _anyFx = false;
  bool _anyHint = false;
  std::vector<float> _hintTimes;  // per cell, seconds left

  engine::Handle<engine::GameObject> _root;  // everything built by Generate
  engine::Handle<GridQuadsGraphic> _bands, _backgrounds, _highlight, _fills, _crosses, _lockedCrosses, _fireFx,
      _thunderFx, _hints, _lines;
  engine::Handle<engine::UIImage> _selector;
  engine::Handle<engine::CanvasGroup> _clues;
  engine::Vec2 _playPosition;  // the root's anchored position in play
};
