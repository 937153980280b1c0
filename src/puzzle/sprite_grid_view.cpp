/*
 * Turns a GridData into a tree of quad layers, clue texts and a selector, then keeps that tree in
 * step with the play. Generate measures in whole picture pixels, converts the results to canvas
 * units, sets the root and only then runs the build methods, which depend on both. Later calls
 * toggle or recolour what was built, finding a cell's mark by CellIndex and a clue band by its row
 * or column number. The status and aiming effect of the cells live in _cells, remaining hint times
 * in _hintTimes. Update and LateUpdate animate items, hints and aiming, and skip the work while
 * the matching _any flag is off.
 */
#include "puzzle/sprite_grid_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_library.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "foundation/cvar_list.h"
#include "foundation/list_pool.h"
#include "presentation/fx_manager.h"
#include "presentation/item_loot_feedback.h"
#include "puzzle/grid_mark_sprites.h"

namespace {

// Falls back to default values when no CVarList is registered, so callers can use the result
// without a null test. The pointer is fetched on each call, so a list registered later is picked
// up.
const CVarList& Tuning() {
  static const CVarList defaults;
  const CVarList* t = CVarList::Get();
  return t != nullptr ? *t : defaults;
}

constexpr float PULSE_PERIOD = 0.625f;
constexpr float BLINK_PERIOD = 0.4f;

// The new rectangle has no size and has both anchor and pivot at the parent's minimum corner.
// Positions given to its own children are therefore plain offsets from that corner, which the
// build methods rely on.
engine::GameObject& Child(engine::GameObject& parent, const char* name) {
  engine::GameObject& o = parent.CreateChild(name);
  engine::Transform& t = o.transform();
  t.SetIsRect(true);
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0, 0});
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
  return o;
}

// With the pivot at {0, 0} the anchored position is the box's minimum corner, so r can be passed
// on without a correction for its size.
void PlaceBox(engine::GameObject& o, engine::Rect r) {
  engine::Transform& t = o.transform();
  t.SetIsRect(true);
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0, 0});
  t.SetSizeDelta(r.size());
  t.SetAnchoredPosition(r.min());
}

}  // namespace

// Dereferences _root, so it may be called only after Generate has set it.
GridQuadsGraphic& SpriteGridView::AddQuads(const char* name) {
  auto& g = Child(*_root, name).AddComponent<GridQuadsGraphic>();
  g.SetRaycastTarget(false);
  return g;
}

// The old tree is destroyed at once, not at the end of the frame, so Generate can build the next
// one straight after. _selectorBlocked is left as it is: BuildSelector reads it and gives the new
// selector the same look.
void SpriteGridView::Clear() {
  if (engine::GameObject* root = _root.get()) engine::DestroyImmediate(root);
  _root.Reset();
  _leftSideContainers.clear();
  _topSideContainers.clear();
  _hasSelection = false;
  _anyItemShown = false;
  _anyFx = false;
  _anyHint = false;
  _hintTimes.clear();
  _selectionType = GridSelectionTypeID::Default;
}

// For an empty grid this returns before a root exists, and methods such as Select and
// GetCellCoords then stop at their root test. After a normal run no cell is selected until Select
// is called.
void SpriteGridView::Generate(const LevelStyle& style, const GridData& dataSource) {
  Clear();
  _style = style.gridStyle;
  _nHorizontalCell = dataSource.width;
  _nVerticalCell = dataSource.height;
  _cells.Resize(_nHorizontalCell, _nVerticalCell);
  if (_nHorizontalCell <= 0 || _nVerticalCell <= 0) {
    engine::Log::Error("The grid view was given an empty grid.");
    return;
  }

  // Picture pixels per reference pixel, and canvas units per picture pixel.
  const float pictureHeight = static_cast<float>(engine::Screen::height());
  const float pictureWidth = static_cast<float>(engine::Screen::width());
  const float pxPerRef = pictureHeight / 1080.0f;
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  const engine::Canvas* rootCanvas = canvas != nullptr ? const_cast<engine::Canvas*>(canvas)->rootCanvas() : nullptr;
  // Without a root canvas, or with a scale of zero, one canvas unit counts as one pixel. With a
  // scale factor of 2, _unit is 0.5 and a 30 px cell is 15 units wide.
  const float scaleFactor = rootCanvas != nullptr && rootCanvas->scaleFactor() > 0 ? rootCanvas->scaleFactor() : 1;
  _unit = 1 / scaleFactor;
  const float aspect = pictureWidth / pictureHeight;
  // Narrow pictures get a smaller board: 4:3 (1.33) takes the first scale, 16:10 (1.6) the second,
  // and 16:9 (1.78) stays at full size.
  const float compact = aspect < 1.59f   ? GridSize::Value::compactScreenRatioScale
                        : aspect < 1.75f ? GridSize::Value::compactScreenRatioScale2
                                         : 1.0f;

  _sizeInfo = sizes.GetSizeValues(Size());
  if (_sizeInfo.gridHeight <= 0) {
    engine::Log::Warning("No grid layout for {0}×{1}: one is derived from the nearest size.", _nHorizontalCell,
                         _nVerticalCell);
    _sizeInfo = GridSize::Derive(Size());
  }

  // Everything below is whole picture pixels.
  // The bands hold the longest clue of this grid, whatever the table says. In a row, numbers
  // stand side by side and a two-digit one takes a wider box (WIDE_NUMBER glyphs).
  int longestColumn = 1;
  float longestRow = 1;  // in glyph widths
  _longestRowCount = 1;
  {
    Zarn::PooledList<Range> groups;
    for (int y = 0; y < _nVerticalCell; ++y) {
      dataSource.GetHorizontalGroups(y, *groups);
      float width = 0;
      // The width is counted in glyphs because the glyph size is not settled yet. A row with the
      // groups 12 and 3 needs WIDE_NUMBER + 1; a row without groups still needs 1, for the 0 it
      // shows.
      for (const Range& g : *groups) width += g.Count() >= 10 ? WIDE_NUMBER : 1;
      longestRow = std::max(longestRow, width + static_cast<float>(groups->size() > 0 ? 0 : 1));
      // The number of groups is kept apart from their width, since the gaps between numbers depend
      // on how many there are and not on their digits.
      _longestRowCount = std::max(_longestRowCount, static_cast<int>(groups->size()));
    }
    for (int x = 0; x < _nHorizontalCell; ++x) {
      dataSource.GetVerticalGroups(x, *groups);
      longestColumn = std::max(longestColumn, static_cast<int>(groups->size()));
    }
  }
  // The board stays between the player's box and the opponents' (x 370 … 1450 of the
  // reference) and above the controls line (y 64), or inside the view's own rectangle: a grid
  // whose clues would not fit gets smaller cells. The corner is placed in picture pixels and
  // then made relative to the view's rectangle, where the grid's root is anchored.
  engine::Vec3 ownCorners[4];
  gameObject().transform().GetWorldCorners(ownCorners);
  const bool inOwnRect = placement == Placement::OwnRect;
  // The lower limits are rounded up and the upper ones down, so the area stays within the
  // rectangle and starts and ends on whole pixels.
  const float areaLeft = inOwnRect ? std::ceil(ownCorners[0].x) : std::floor(370 * pxPerRef);
  const float areaRight = inOwnRect ? std::floor(ownCorners[2].x) : std::floor(1450 * pxPerRef);
  const float areaBottom = inOwnRect ? std::ceil(ownCorners[0].y) : std::floor(64 * pxPerRef);
  const float areaTop = inOwnRect ? std::floor(ownCorners[2].y) : pictureHeight - std::floor(8 * pxPerRef);
  const float offsetPx = std::floor(_sizeInfo.numberTextOffset * compact * pxPerRef);
  // Separators and frame do not shrink with the compact factor, and their minimums keep them
  // visible in a small picture.
  const float separatorPx = std::max(std::floor(_sizeInfo.separatorSize * pxPerRef), 2.0f);
  const float framePx = std::max(std::floor(6 * pxPerRef), 3.0f);
  // The table's height is for the whole grid in reference pixels. A height of 540 for 15 rows
  // gives 36 px cells in a picture 1080 high and 54 px in one 1620 high. Rounding down here makes
  // the cell a whole number of pixels, and so the grid too.
  float cellPx =
      std::max(std::floor(_sizeInfo.gridHeight / static_cast<float>(_nVerticalCell) * pxPerRef * compact), 4.0f);
  float glyph = 0, spacing = 0, leftPx = 0, topPx = 0;
  // Glyphs, gaps and bands follow from the cell size, so they are worked out again for each
  // attempt. A 30 px cell gives a 24 px glyph and a 2 px gap; three single digits in the longest
  // row then need the offset plus 2 + 72 + 6 + 2 = 82 px on the left. The bands may be wider than
  // that when the table asks for it.
  for (;;) {
    glyph = std::floor(cellPx * 0.8f);
    spacing = std::max(std::floor(glyph * 0.1f), 1.0f);
    const float neededLeft = offsetPx + spacing + std::ceil(longestRow * glyph) +
                             static_cast<float>(std::max(_longestRowCount, 1)) * spacing + spacing;
    const float neededTop = offsetPx + spacing + static_cast<float>(longestColumn) * (glyph + spacing) + spacing;
    leftPx = std::max(std::floor(_sizeInfo.leftSideSize * compact * pxPerRef), neededLeft);
    topPx = std::max(std::floor(_sizeInfo.topSideSize * compact * pxPerRef), neededTop);
    const float blockWidth = leftPx + cellPx * static_cast<float>(_nHorizontalCell) + 2 * framePx;
    const float blockHeight = topPx + cellPx * static_cast<float>(_nVerticalCell) + 2 * framePx;
    // Both directions have to fit. At 8 px or less the loop ends even if the block is still too
    // large, which guarantees that it stops; the positions below have to cope with that case.
    if ((blockWidth <= areaRight - areaLeft && blockHeight <= areaTop - areaBottom) || cellPx <= 8) break;
    cellPx -= 1;
  }
  const float widthPx = cellPx * static_cast<float>(_nHorizontalCell);
  const float heightPx = cellPx * static_cast<float>(_nVerticalCell);

  // The grid's bottom-left corner, on a pixel, with the whole block kept inside its area.
  float cornerX = 0, cornerY = 0;
  if (inOwnRect) {
    const float blockWidth = leftPx + widthPx + 2 * framePx;
    const float blockHeight = topPx + heightPx + 2 * framePx;
    // It is the block of clues, cells and frame that is centred, while the corner belongs to the
    // cells. The left band and the frame are therefore added in x, but just the frame in y,
    // because the column clues lie above the cells.
    cornerX = std::floor((areaLeft + areaRight - blockWidth) / 2) + leftPx + framePx;
    cornerY = std::floor((areaBottom + areaTop - blockHeight) / 2) + framePx;
  } else {
    // Here the cells are placed around the picture's centre plus the table's offset, without
    // regard to the bands; the steps below then push the block back into its area.
    cornerX = std::round(pictureWidth / 2 + _sizeInfo.xOffsetFromCenter * pxPerRef) - std::floor(widthPx / 2);
    cornerY = std::round(pictureHeight / 2 + _sizeInfo.yOffsetFromCenter * pxPerRef) - std::floor(heightPx / 2);
    const float blockTop = cornerY + heightPx + topPx + framePx;
    // The order matters for a block larger than its area: bottom is applied after top and left
    // after right, so the bottom and left edges hold and the excess sticks out at the top and
    // right. A block top at 1090 with the limit at 1072 moves the corner down by 18.
    if (blockTop > areaTop) cornerY -= blockTop - areaTop;
    if (cornerY - framePx < areaBottom) cornerY = areaBottom + framePx;
    if (cornerX + widthPx + framePx > areaRight) cornerX = areaRight - widthPx - framePx;
    if (cornerX - leftPx - framePx < areaLeft) cornerX = areaLeft + leftPx + framePx;
    // Scripts and bug reports need to know where the cells are.
    engine::Log::Info("Grid {0}×{1}: cells of {2} px, bottom-left corner at ({3}, {4}) from the picture's top-left.",
                      _nHorizontalCell, _nVerticalCell, cellPx, cornerX, pictureHeight - cornerY);
  }
  _cellSize = cellPx * _unit;
  _gridWidth = widthPx * _unit;
  _gridHeight = heightPx * _unit;
  _leftSideSize = leftPx * _unit;
  _topSideSize = topPx * _unit;
  _numberTextOffset = offsetPx * _unit;
  _separatorSize = separatorPx * _unit;
  _frameSize = framePx * _unit;

  engine::GameObject& root = Child(gameObject(), "Grid");
  // Kept as the starting point from which SetRevealProgress moves the grid.
  _playPosition = {(cornerX - ownCorners[0].x) * _unit, (cornerY - ownCorners[0].y) * _unit};
  root.transform().SetAnchoredPosition(_playPosition);
  // Has to be set before the build calls below, which attach their objects to *_root.
  _root = &root;

  BuildBands(_style, dataSource, glyph * _unit, spacing * _unit, offsetPx * _unit);
  BuildCells(_style);
  BuildLines(_style);
  BuildSelector();
}

// Relative to the grid's root, with row 0 at the bottom: for a cell size of 30, cell (2, 1) is the
// box at (60, 30).
engine::Rect SpriteGridView::CellRect(int x, int y) const {
  return {static_cast<float>(x) * _cellSize, static_cast<float>(y) * _cellSize, _cellSize, _cellSize};
}

void SpriteGridView::BuildCells(const GridViewStyle& style) {
  const int n = _nHorizontalCell * _nVerticalCell;
  // One quad a cell, grouped by colour so the software renderer fills runs of one colour in one
  // call.
  GridQuadsGraphic& backgrounds = AddQuads("Cells");
  _backgrounds = &backgrounds;
  backgrounds.Resize(n);
  int q = 0;
  const engine::Color classes[4] = {style.cellColor1A, style.cellColor1B, style.cellColor2A, style.cellColor2B};
  for (int k = 0; k < 4; ++k) {
    // A colour shared with an earlier class was drawn with it.
    bool seen = false;
    // Without this test, two classes of the same colour would write their cells twice and run past
    // the n quads reserved.
    for (int j = 0; j < k; ++j) seen = seen || classes[j] == classes[k];
    if (seen) continue;
    for (int x = 0; x < _nHorizontalCell; ++x) {
      for (int y = 0; y < _nVerticalCell; ++y) {
        const bool evenX = x % 2 == 0, evenY = y % 2 == 0;
        // The parity of both coordinates picks the colour: cell (3, 2) has an odd x and an even y
        // and gets cellColor2A.
        const engine::Color c =
            evenX ? (evenY ? style.cellColor1A : style.cellColor1B) : (evenY ? style.cellColor2A : style.cellColor2B);
        // The colours are compared, not the classes, so cells of a later class with an equal
        // colour are written in this pass as well. The quads end up in colour order, so a
        // background's index is not its CellIndex.
        if (c == classes[k]) backgrounds.Set(q++, CellRect(x, y), c);
      }
    }
  }

  GridQuadsGraphic& highlight = AddQuads("Cursor Lines");
  _highlight = &highlight;
  highlight.Resize(2);
  highlight.SetVisible(0, false);
  highlight.SetVisible(1, false);

  // Dividing by _unit brings back the pixel size chosen in Generate; rounding removes the float
  // error of the way there and back.
  const int cellPx = static_cast<int>(std::lround(_cellSize / _unit));
  // Makes a layer with one hidden quad per cell, stored at CellIndex(x, y). Showing or hiding a
  // cell's mark later is then one call, with no search and no new objects.
  auto marks = [&](const char* name, engine::SpritePtr sprite, engine::Color color) -> GridQuadsGraphic& {
    GridQuadsGraphic& g = AddQuads(name);
    g.SetSprite(std::move(sprite));
    g.Resize(n);
    for (int x = 0; x < _nHorizontalCell; ++x) {
      for (int y = 0; y < _nVerticalCell; ++y) g.Set(CellIndex(x, y), CellRect(x, y), color, false);
    }
    return g;
  };
  _fills = &marks("Fills", nullptr, fillColor);
  _crosses = &marks("Crosses", GridMarkSprites::Cross(cellPx, std::max(2.0f, std::round(cellPx * 0.08f))),
                    crossImageDefaultColor);
  // The thicker stroke tells a locked cross from a normal one: in a 30 px cell the strokes are 4
  // px and 2 px.
  _lockedCrosses = &marks("Locked Crosses", GridMarkSprites::Cross(cellPx, std::max(3.0f, std::round(cellPx * 0.13f))),
                          crossImageLockedColor);
  _fireFx = &marks("Fire Aim", engine::SpriteLibrary::Get("Sprites/Fx/fire_0"), engine::Color::White());
  _thunderFx = &marks("Thunder Aim", engine::SpriteLibrary::Get("Sprites/Fx/thunder_1"), engine::Color::White());
  _hints = &marks("Fire Hints", engine::SpriteLibrary::Get("Sprites/Fx/fire_2"), engine::Color::White());
  // Uses the same indices as the mark layers; zero means that the cell has no hint running.
  _hintTimes.assign(static_cast<size_t>(n), 0.0f);
}

void SpriteGridView::BuildLines(const GridViewStyle& style) {
  GridQuadsGraphic& lines = AddQuads("Lines");
  _lines = &lines;
  const float s = _separatorSize;
  // Half the thickness is rounded down to whole pixels, so that a line stays on the pixel grid: a
  // 3 px separator begins 1 px before the cell edge.
  const float half = std::floor(s / _unit / 2) * _unit;
  // Strong lines are thicker by about one canvas unit, in whole pixels and by at least one. At a
  // scale factor of 2, a 3 px separator gives a strong line of 5 px.
  const float strong = s + std::max(std::floor(1 / _unit), 1.0f) * _unit;
  const float strongHalf = std::floor(strong / _unit / 2) * _unit;
  // The two outer edges count as thin although their index can be divided by five. For 15 cells,
  // the 16 lines split into 14 thin ones and the strong ones at 5 and 10.
  auto isThin = [](int i, int count) { return i == 0 || i == count || i % 5 != 0; };
  _thinLineCount = 0;
  _strongLineCount = 0;
  for (int i = 0; i <= _nHorizontalCell; ++i) _thinLineCount += isThin(i, _nHorizontalCell) ? 1 : 0;
  for (int i = 0; i <= _nVerticalCell; ++i) _thinLineCount += isThin(i, _nVerticalCell) ? 1 : 0;
  _strongLineCount = (_nHorizontalCell / 5 - 1 > 0 ? _nHorizontalCell / 5 - 1 : 0) +
                     (_nVerticalCell / 5 - 1 > 0 ? _nVerticalCell / 5 - 1 : 0);
  // The quads are ordered thin lines, strong lines, then the four frame sides. HideHighlightLines
  // and SetLinesColor address them by these counts, so a new kind of line must not be put in
  // between without changing both.
  lines.Resize(_thinLineCount + _strongLineCount + 4);
  int q = 0;
  for (int i = 0; i <= _nHorizontalCell; ++i) {
    if (!isThin(i, _nHorizontalCell)) continue;
    // The line begins half a thickness before the grid and is one thickness longer than it, so it
    // ends flush with the outer edge lines and leaves no notch in the corners.
    lines.Set(q++, {static_cast<float>(i) * _cellSize - half, -half, s, _gridHeight + s}, style.cellSeparatorColor);
  }
  for (int i = 0; i <= _nVerticalCell; ++i) {
    if (!isThin(i, _nVerticalCell)) continue;
    lines.Set(q++, {-half, static_cast<float>(i) * _cellSize - half, _gridWidth + s, s}, style.cellSeparatorColor);
  }
  // Strong lines every fifth cell, above the thin ones.
  for (int k = 1; k < _nHorizontalCell / 5; ++k) {
    lines.Set(q++, {static_cast<float>(5 * k) * _cellSize - strongHalf, -s, strong, _gridHeight + 2 * s},
              style.cellSeparatorStrongColor);
  }
  for (int k = 1; k < _nVerticalCell / 5; ++k) {
    lines.Set(q++, {-s, static_cast<float>(5 * k) * _cellSize - strongHalf, _gridWidth + 2 * s, strong},
              style.cellSeparatorStrongColor);
  }
  // The frame around the cells.
  const float f = _frameSize;
  const engine::Color frame = style.cellSeparatorStrongColor;
  // The bottom and top sides include the corners; the left and right ones span the cells' height
  // alone, so the sides do not overlap.
  lines.Set(q++, {-f, -f, _gridWidth + 2 * f, f}, frame);
  lines.Set(q++, {-f, _gridHeight, _gridWidth + 2 * f, f}, frame);
  lines.Set(q++, {-f, 0, f, _gridHeight}, frame);
  lines.Set(q++, {_gridWidth, 0, f, _gridHeight}, frame);
}

void SpriteGridView::BuildBands(const GridViewStyle& style, const GridData& data, float glyph, float spacing,
                                float offset) {
  engine::GameObject& clues = Child(*_root, "Clues");
  // The board, bands, numbers and pictograms all hang under this object, so SetClueAlpha can fade
  // them through one group.
  _clues = &clues.AddComponent<engine::CanvasGroup>();
  // Behind the clues: the board's rim around clues and cells, and the corner above the row
  // clues and left of the column clues. Only what the bands and cells leave uncovered is drawn,
  // so no pixel is filled twice. It fades with the clues when the picture is revealed.
  auto& board = Child(clues, "Board").AddComponent<GridQuadsGraphic>();
  board.SetRaycastTarget(false);
  board.Resize(5);
  const engine::Rect block = BlockRect();
  const float f = _frameSize;
  board.Set(0, {block.x, block.y, block.width, f}, style.cellSeparatorStrongColor);
  board.Set(1, {block.x, block.y + block.height - f, block.width, f}, style.cellSeparatorStrongColor);
  board.Set(2, {block.x, block.y + f, f, block.height - 2 * f}, style.cellSeparatorStrongColor);
  board.Set(3, {block.x + block.width - f, block.y + f, f, block.height - 2 * f}, style.cellSeparatorStrongColor);
  board.Set(4, {-_leftSideSize, _gridHeight, _leftSideSize, _topSideSize}, style.cellSideColor2);
  auto& bands = Child(clues, "Bands").AddComponent<GridQuadsGraphic>();
  bands.SetRaycastTarget(false);
  _bands = &bands;
  engine::GameObject& numbers = Child(clues, "Numbers");
  engine::GameObject& pictograms = Child(clues, "Pictograms");
  // Rows take the first quads and columns follow: in a grid of 15 rows, row 3 is quad 3 and column
  // 3 is quad 18.
  bands.Resize(_nVerticalCell + _nHorizontalCell);

  // Item art is 16 pixels: a whole enlargement keeps it crisp (and a plain copy to draw).
  constexpr float ITEM_ART = 16;
  // A 24 px glyph asks for 36 px, which drops to 32, twice the art's size. Below 16 px there is no
  // whole enlargement, so an 8 px glyph keeps its 12 px.
  const float pictogramPx = std::floor(glyph * 1.5f / _unit);
  const float pictogram =
      (pictogramPx >= ITEM_ART ? std::floor(pictogramPx / ITEM_ART) * ITEM_ART : pictogramPx) * _unit;
  Zarn::PooledList<Range> groups;
  auto build = [&](SpriteGridSideItem& band, int index, bool isRow) {
    band.defaultColor = index % 2 == 0 ? style.cellSideColor1 : style.cellSideColor2;
    band.backgroundQuad = isRow ? index : _nVerticalCell + index;
    const float along = static_cast<float>(index) * _cellSize;
    bands.Set(band.backgroundQuad,
              isRow ? engine::Rect{-_leftSideSize, along, _leftSideSize, _cellSize}
                    : engine::Rect{along, _gridHeight, _cellSize, _topSideSize},
              band.defaultColor);
    if (isRow) {
      data.GetHorizontalGroups(index, *groups);
    } else {
      data.GetVerticalGroups(index, *groups);
    }
    // A line without groups still gets one number and one status, which keeps the two lists the
    // same length.
    const int n = std::max(static_cast<int>(groups->size()), 1);
    band.groups.assign(static_cast<size_t>(n), GroupStatus{});
    band.numbers.clear();
    band.numbers.reserve(static_cast<size_t>(n));
    // Centres the glyph across the cell, on a whole pixel: 3 px on either side for a 24 px glyph
    // in a 30 px cell.
    const float across = std::floor((_cellSize - glyph) / 2 / _unit) * _unit;
    const float wide = std::floor(glyph * WIDE_NUMBER / _unit) * _unit;
    // Outward from the grid: the last row group and the first column group are nearest it.
    float near = offset + spacing;
    for (int j = 0; j < n; ++j) {
      // j counts outward from the grid and k is the place in the clue. In a row with three groups,
      // j = 0 places group 2, next to the cells.
      const int k = isRow ? n - 1 - j : j;
      const int length = groups->empty() ? 0 : (*groups)[static_cast<size_t>(k)].Count();
      const bool twoDigits = length >= 10;
      const float width = isRow && twoDigits ? wide : glyph;
      // A two-digit number in a column takes the cell's whole width.
      engine::Rect box = isRow       ? engine::Rect{-near - width, along + across, width, glyph}
                         : twoDigits ? engine::Rect{along, _gridHeight + near, _cellSize, glyph}
                                     : engine::Rect{along + across, _gridHeight + near, glyph, glyph};
      // With an offset of 4 px, gaps of 2 px and 24 px glyphs, single digits start 6, 32 and 58 px
      // from the grid.
      near += (isRow ? width : glyph) + spacing;
      engine::GameObject& o = numbers.CreateChild("Number");
      PlaceBox(o, box);
      auto& text = o.AddComponent<engine::UIText>();
      text.SetText(std::to_string(length));
      text.SetFontFace(engine::FontFace::Bold);
      // Two digits in a row have their wider box; in a column they share the cell's width.
      const float scale = !twoDigits ? 0.95f : (isRow ? 0.88f : 0.78f);
      text.SetFontSize(std::floor(glyph * scale / _unit) * _unit);
      text.SetAlignment(engine::TextAnchor::MiddleCenter);
      text.SetWordWrap(false);
      text.SetRaycastTarget(false);
      // The box is where the digits stand; the text's own rectangle grows to its line's height
      // around the same centre, so the number lies inside it and draws where it did.
      const float grow = std::ceil((text.preferredSize().y - box.height) / 2 / _unit) * _unit;
      if (grow > 0) PlaceBox(o, {box.x, box.y - grow, box.width, box.height + 2 * grow});
      band.numbers.emplace_back(&text);
    }
    // Numbers were placed outward; the list keeps clue order.
    if (isRow) std::reverse(band.numbers.begin(), band.numbers.end());
    // The pictogram of a dropped item sits beyond the last number.
    const float nearEdge = std::floor((near + glyph / 2 - pictogram / 2) / _unit) * _unit;
    const float acrossP = std::floor((_cellSize - pictogram) / 2 / _unit) * _unit;
    engine::Rect box = isRow ? engine::Rect{-nearEdge - pictogram, along + acrossP, pictogram, pictogram}
                             : engine::Rect{along + acrossP, _gridHeight + nearEdge, pictogram, pictogram};
    engine::GameObject& p = pictograms.CreateChild("ItemPictogram");
    PlaceBox(p, box);
    auto& image = p.AddComponent<engine::UIImage>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // Stays hidden until ShowItem puts an item on the band.
    image.SetEnabled(false);
    band.item = {&image, ItemID::None, 0};
    RefreshBand(band);
  };
  // Both lists get their final size first, as build fills the bands in place through references.
  _leftSideContainers.resize(static_cast<size_t>(_nVerticalCell));
  _topSideContainers.resize(static_cast<size_t>(_nHorizontalCell));
  for (int y = 0; y < _nVerticalCell; ++y) build(_leftSideContainers[static_cast<size_t>(y)], y, true);
  for (int x = 0; x < _nHorizontalCell; ++x) build(_topSideContainers[static_cast<size_t>(x)], x, false);
}

void SpriteGridView::BuildSelector() {
  const int cellPx = static_cast<int>(std::lround(_cellSize / _unit));
  const int marginPx = std::max(2, static_cast<int>(std::lround(cellPx * 0.08f)));
  // The frame surrounds the cell with an equal margin on both sides: a 30 px cell has margins of 2
  // px and a 34 px selector. Its border is at least 3 px thick.
  const int sidePx = cellPx + 2 * marginPx;
  engine::GameObject& o = Child(*_root, "Selector");
  auto& image = o.AddComponent<engine::UIImage>();
  image.SetSprite(GridMarkSprites::Frame(sidePx, static_cast<float>(std::max(3, static_cast<int>(cellPx * 0.09f)))));
  image.SetColor(_selectorBlocked ? selectorBlockedColor : selectorColor);
  image.SetRaycastTarget(false);
  o.transform().SetSizeDelta({static_cast<float>(sidePx) * _unit, static_cast<float>(sidePx) * _unit});
  o.transform().SetAnchoredPosition({-static_cast<float>(marginPx) * _unit, -static_cast<float>(marginPx) * _unit});
  _selector = &image;
  // A resting place for the selector, not a selection: _hasSelection stays false, so no band or
  // line is highlighted yet.
  _selectedCell = {0, 0};
}

// In the root's coordinates, whose origin is the cells' bottom-left corner; clues and frame
// therefore begin at negative x, and the frame at negative y.
engine::Rect SpriteGridView::BlockRect() const {
  return {-_leftSideSize - _frameSize, -_frameSize, _leftSideSize + _gridWidth + 2 * _frameSize,
          _topSideSize + _gridHeight + 2 * _frameSize};
}

// Goes through the root's transform, so the result follows the move and scaling of
// SetRevealProgress. Without a root it is the zero vector.
engine::Vec3 SpriteGridView::CellWorldCenter(int x, int y) const {
  if (!_root) return {};
  return _root->transform().TransformPoint(
      {(static_cast<float>(x) + 0.5f) * _cellSize, (static_cast<float>(y) + 0.5f) * _cellSize, 0});
}

// Coordinates outside the grid are ignored and the earlier selection stays. The old bands are
// released before the new ones are marked, so selecting the same cell again, or another in the
// same row, still leaves the right bands marked.
void SpriteGridView::Select(int x, int y) {
  if (!IsCoordInside({x, y}) || !_root) return;
  if (_hasSelection) {
    if (SpriteGridSideItem* row = Row(_selectedCell.y)) SetBandSelected(*row, false);
    if (SpriteGridSideItem* column = Column(_selectedCell.x)) SetBandSelected(*column, false);
  }
  _selectedCell = {x, y};
  _hasSelection = true;
  if (engine::UIImage* selector = _selector.get()) {
    engine::Transform& t = selector->transform();
    // The margin is read back from the selector's own size, so BuildSelector is the one place that
    // decides it.
    const float margin = (t.sizeDelta().x - _cellSize) / 2;
    t.SetAnchoredPosition({static_cast<float>(x) * _cellSize - margin, static_cast<float>(y) * _cellSize - margin});
  }
  // Row and Column cannot return null here: the coordinates were checked above, and Generate gave
  // both lists the grid's size.
  SetBandSelected(*Row(y), true);
  SetBandSelected(*Column(x), true);
  RefreshHighlight();
  // The aimed cells lie around the selected one, so they have to move with it.
  RefreshAimingEffect();
}

void SpriteGridView::RefreshHighlight() {
  GridQuadsGraphic* highlight = _highlight.get();
  if (highlight == nullptr) return;
  const float y = static_cast<float>(_selectedCell.y) * _cellSize;
  const float x = static_cast<float>(_selectedCell.x) * _cellSize;
  // The last argument is the visibility, which keeps the quad hidden while nothing is selected.
  highlight->Set(0, {0, y, _gridWidth, _cellSize}, lineHighlightColor, _hasSelection);
  // The column's quad skips the selected cell so it is not tinted twice.
  highlight->Set(1, {x, 0, _cellSize, _gridHeight}, lineHighlightColor, _hasSelection);
}

bool SpriteGridView::GetCellCoords(engine::Vec3 screenPosition, engine::Vec2Int& coords) const {
  if (!_root || _cellSize <= 0) {
    coords = {-1, -1};
    return false;
  }
  engine::Vec3 local = _root->transform().InverseTransformPoint(screenPosition);
  // Rounding down matters just outside the grid: -0.2 becomes -1 and is refused, whereas a plain
  // cast would make it 0 and hit the first cell. The coordinates are filled in even when the
  // result is false, and GetCellCoordsConstrained clamps them.
  coords = {static_cast<int>(std::floor(local.x / _cellSize)), static_cast<int>(std::floor(local.y / _cellSize))};
  return IsCoordInside(coords);
}

void SpriteGridView::GetCellCoordsConstrained(engine::Vec3 screenPosition, engine::Vec2Int& coords) const {
  GetCellCoords(screenPosition, coords);
  // The inner max keeps the upper limit from dropping below the lower one in an empty grid, which
  // std::clamp does not allow. Without a root, the -1 from above becomes 0.
  coords.x = std::clamp(coords.x, 0, std::max(_nHorizontalCell - 1, 0));
  coords.y = std::clamp(coords.y, 0, std::max(_nVerticalCell - 1, 0));
}

bool SpriteGridView::IsCoordInside(engine::Vec2Int c) const {
  return c.x >= 0 && c.y >= 0 && c.x < _nHorizontalCell && c.y < _nVerticalCell;
}

// The mark layers are independent of each other, so each case also hides the marks that must not
// remain beside the new one.
void SpriteGridView::RevealCell(int x, int y, CellStatus status) {
  if (!IsCoordInside({x, y}) || !_fills) return;
  // The cell is read, changed and written back so that its aiming effect survives a change of
  // status.
  SpriteGridCell c = _cells(x, y);
  c.status = status;
  _cells.Set(x, y, c);
  const int i = CellIndex(x, y);
  switch (status) {
    case CellStatus::Blank:
      // A fill stays: only crosses are ever cleared.
      _crosses->SetVisible(i, false);
      _lockedCrosses->SetVisible(i, false);
      break;
    case CellStatus::Crossed:
      _fills->SetVisible(i, false);
      _lockedCrosses->SetVisible(i, false);
      _crosses->SetVisible(i, true);
      break;
    case CellStatus::Filled:
      // The hint has done its work.
      if (_hints && static_cast<size_t>(i) < _hintTimes.size() && _hintTimes[static_cast<size_t>(i)] > 0) {
        // UpdateHints skips times of zero, so clearing the time ends the hint; _anyHint is
        // corrected on its next pass.
        _hintTimes[static_cast<size_t>(i)] = 0;
        _hints->SetVisible(i, false);
      }
      _crosses->SetVisible(i, false);
      _lockedCrosses->SetVisible(i, false);
      _fills->SetVisible(i, true);
      break;
    case CellStatus::CrossedLocked:
      _fills->SetVisible(i, false);
      _crosses->SetVisible(i, false);
      _lockedCrosses->SetVisible(i, true);
      break;
  }
}

// Null for an index outside the grid, which callers test. The pointer leads into the list, so it
// must not be kept across Clear or Generate.
SpriteGridSideItem* SpriteGridView::Row(int row) {
  if (row < 0 || row >= static_cast<int>(_leftSideContainers.size())) return nullptr;
  return &_leftSideContainers[static_cast<size_t>(row)];
}

SpriteGridSideItem* SpriteGridView::Column(int column) {
  if (column < 0 || column >= static_cast<int>(_topSideContainers.size())) return nullptr;
  return &_topSideContainers[static_cast<size_t>(column)];
}

// groupIndex follows clue order, not the order in which the numbers were placed. An unknown row or
// group is ignored, and repeating the call changes nothing. RevealVerticalGroup does the same for
// columns.
void SpriteGridView::RevealHorizontalGroup(int y, int groupIndex) {
  SpriteGridSideItem* band = Row(y);
  if (band == nullptr || groupIndex < 0 || groupIndex >= static_cast<int>(band->groups.size())) return;
  band->groups[static_cast<size_t>(groupIndex)].isDone = true;
  RefreshBand(*band);
}

void SpriteGridView::RevealVerticalGroup(int x, int groupIndex) {
  SpriteGridSideItem* band = Column(x);
  if (band == nullptr || groupIndex < 0 || groupIndex >= static_cast<int>(band->groups.size())) return;
  band->groups[static_cast<size_t>(groupIndex)].isDone = true;
  RefreshBand(*band);
}

// The combined state has its own colour and must be tested first, or a finished number on the
// selected line would look like any other finished one.
engine::Color SpriteGridView::NumberColor(const GroupStatus& s) const {
  const CVarList& t = Tuning();
  if (s.isDone && s.isSelected) return t.gridNumberColorDoneSelected;
  if (s.isDone) return t.gridNumberColorDone;
  if (s.isSelected) return t.gridNumberColorSelected;
  return t.gridNumberColor;
}

// A line is selected as a whole, so its groups share the flag; their done marks are untouched and
// still count in NumberColor.
void SpriteGridView::SetBandSelected(SpriteGridSideItem& band, bool selected) {
  band.selected = selected;
  for (GroupStatus& g : band.groups) g.isSelected = selected;
  RefreshBand(band);
}

// Works out the colours anew from the stored flags, so it can be called after any change to a
// band. The tuning values are read here, so a changed colour shows at the band's next refresh.
void SpriteGridView::RefreshBand(SpriteGridSideItem& band) {
  if (GridQuadsGraphic* bands = _bands.get()) {
    bands->SetColor(band.backgroundQuad, band.selected ? Tuning().gridSideColorSelected : band.defaultColor);
  }
  for (size_t k = 0; k < band.numbers.size(); ++k) {
    if (engine::UIText* text = band.numbers[k].get()) text->SetColor(NumberColor(band.groups[k]));
  }
}

// The type is stored even while nothing is selected; the aim then appears with the next Select.
void SpriteGridView::SetSelectionType(GridSelectionTypeID type) {
  _selectionType = type;
  RefreshAimingEffect();
}

void SpriteGridView::ClearFXZone() {
  if (!_fireFx || !_thunderFx) return;
  for (int x = 0; x < _nHorizontalCell; ++x) {
    for (int y = 0; y < _nVerticalCell; ++y) {
      SpriteGridCell c = _cells(x, y);
      // Untouched cells are passed over, so only quads that were lit are changed.
      if (c.fx == CellFX::None) continue;
      c.fx = CellFX::None;
      _cells.Set(x, y, c);
      _fireFx->SetVisible(CellIndex(x, y), false);
      _thunderFx->SetVisible(CellIndex(x, y), false);
    }
  }
  _anyFx = false;
}

void SpriteGridView::RefreshAimingEffect() {
  // Must come first: show only adds cells, so the previous aim would otherwise stay lit after a
  // move.
  ClearFXZone();
  if (!_fireFx || !_hasSelection) return;
  auto show = [&](int x, int y, CellFX fx) {
    SpriteGridCell c = _cells(x, y);
    c.fx = fx;
    _cells.Set(x, y, c);
    _fireFx->SetVisible(CellIndex(x, y), fx == CellFX::Fire);
    _thunderFx->SetVisible(CellIndex(x, y), fx == CellFX::Thunder);
    _anyFx = true;
  };
  const engine::Vec2Int s = _selectedCell;
  if (_selectionType == GridSelectionTypeID::CrossLines) {
    for (int x = 0; x < _nHorizontalCell; ++x) show(x, s.y, CellFX::Fire);
    // The selected cell is passed in both loops with the same effect, so the second visit changes
    // nothing.
    for (int y = 0; y < _nVerticalCell; ++y) show(s.x, y, CellFX::Fire);
  } else if (_selectionType == GridSelectionTypeID::Zone3x3) {
    // The block is cut off at the edges: nine cells around an inner cell, four around a corner in
    // a grid at least two cells wide and high.
    for (int x = std::max(s.x - 1, 0); x <= std::min(s.x + 1, _nHorizontalCell - 1); ++x) {
      for (int y = std::max(s.y - 1, 0); y <= std::min(s.y + 1, _nVerticalCell - 1); ++y) show(x, y, CellFX::Thunder);
    }
  }
}

void SpriteGridView::SetSelectorBlocked(bool blocked) {
  // Remembered as well as shown, so that a selector built later starts with the right colour.
  _selectorBlocked = blocked;
  if (engine::UIImage* selector = _selector.get()) selector->SetColor(blocked ? selectorBlockedColor : selectorColor);
}

// The row and column highlight belongs to the cursor and is switched together with it.
void SpriteGridView::SetSelectorVisible(bool visible) {
  if (engine::UIImage* selector = _selector.get()) selector->SetEnabled(visible);
  if (GridQuadsGraphic* highlight = _highlight.get()) highlight->SetEnabled(visible);
}

bool SpriteGridView::IsSelectorVisible() const {
  const engine::UIImage* selector = _selector.get();
  return selector != nullptr && selector->enabled();
}

void SpriteGridView::ShowItem(SpriteGridSideItem* band, ItemID item) {
  if (band == nullptr) return;
  band->item.item = item;
  // Starts the wait before blinking afresh, also when one item replaces another.
  band->item.age = 0;
  engine::UIImage* image = band->item.image.get();
  if (image == nullptr) return;
  if (item == ItemID::None) {
    image->SetEnabled(false);
    return;
  }
  // The sprite lookup is optional; without it the image gets a null sprite.
  image->SetSprite(itemSprite ? itemSprite(item) : nullptr);
  image->SetEnabled(true);
  // Wakes the item pass in Update, which switches the flag off again once it finds no item left.
  _anyItemShown = true;
}

void SpriteGridView::ShowItemOnRow(int row, ItemID item) { ShowItem(Row(row), item); }
void SpriteGridView::ShowItemOnColumn(int column, ItemID item) { ShowItem(Column(column), item); }

void SpriteGridView::LootItemOnRow(int row) { Loot(Row(row)); }
void SpriteGridView::LootItemOnColumn(int column) { Loot(Column(column)); }

// The feedback is spawned first, from the pictogram's place and size, and the band is emptied
// afterwards. If the image is gone the feedback is left out, but the item is still removed.
void SpriteGridView::Loot(SpriteGridSideItem* band) {
  if (band == nullptr || band->item.item == ItemID::None) return;
  const ItemID item = band->item.item;
  if (engine::UIImage* image = band->item.image.get()) {
    engine::GameObject* parent = effectsRoot.get();
    if (parent == nullptr) parent = &gameObject();
    const engine::Vec2 size = image->transform().sizeDelta();
    // The root may be enlarged, so the size is taken as it appears: 32 units at a scale of 1.25
    // give 40.
    const float scale = _root.get() != nullptr ? _root->transform().localScale().x : 1;
    ItemLootFeedback::Spawn(*parent, image->transform().position(), std::round(size.x * scale), lootTarget.get(), item,
                            itemSprite ? itemSprite(item) : nullptr);
  }
  ShowItem(band, ItemID::None);
}

// Does nothing when there is no FxManager or the cell lies outside the grid, so callers need not
// check either. The thunder variant follows the same rule.
void SpriteGridView::PlayFireImpact(int x, int y) {
  if (FxManager* fx = FxManager::Get(); fx != nullptr && IsCoordInside({x, y})) {
    fx->Spawn(FxID::FireImpact, CellWorldCenter(x, y));
  }
}

void SpriteGridView::PlayThunderImpact(int x, int y) {
  if (FxManager* fx = FxManager::Get(); fx != nullptr && IsCoordInside({x, y})) {
    fx->Spawn(FxID::ThunderImpact, CellWorldCenter(x, y));
  }
}

void SpriteGridView::PlayHintAnimation(int x, int y) {
  if (!IsCoordInside({x, y}) || !_hints) return;
  const int i = CellIndex(x, y);
  // A second hint on the same cell starts the full time again instead of adding to it.
  _hintTimes[static_cast<size_t>(i)] = HINT_DURATION;
  _hints->SetVisible(i, true);
  _anyHint = true;
}

bool SpriteGridView::IsHintShown(int x, int y) const {
  return IsCoordInside({x, y}) && static_cast<size_t>(CellIndex(x, y)) < _hintTimes.size() &&
         _hintTimes[static_cast<size_t>(CellIndex(x, y))] > 0;
}

void SpriteGridView::UpdateHints() {
  if (!_anyHint) return;
  GridQuadsGraphic* hints = _hints.get();
  if (hints == nullptr) return;
  const float dt = engine::Time::deltaTime();
  // With time standing still the hints neither run down nor change their brightness.
  if (dt <= 0) return;
  bool any = false;
  for (size_t i = 0; i < _hintTimes.size(); ++i) {
    float& t = _hintTimes[i];
    if (t <= 0) continue;
    t -= dt;
    if (t <= 0) {
      hints->SetVisible(static_cast<int>(i), false);
    } else {
      any = true;
    }
  }
  // Counted afresh on each pass, so the work stops after the last hint has run out.
  _anyHint = any;
  // The flames flicker on the aiming effects' beat and fade out over their last second.
  float longest = 0;
  for (float t : _hintTimes) longest = std::max(longest, t);
  const float phase = static_cast<float>(std::fmod(engine::Time::time(), PULSE_PERIOD)) / PULSE_PERIOD;
  // The layer has one colour, so its hints share the brightness of the longest-lasting one. The
  // flicker runs between 0.4 and 1; with half a second left its peak is 1 × 0.5.
  const float alpha = (0.7f + 0.3f * std::sin(phase * 2 * engine::kPi)) * std::min(longest, 1.0f);
  hints->SetColor({1, 1, 1, alpha});
}

ItemID SpriteGridView::ItemOnRow(int row) const {
  return row >= 0 && row < static_cast<int>(_leftSideContainers.size())
             ? _leftSideContainers[static_cast<size_t>(row)].item.item
             : ItemID::None;
}

ItemID SpriteGridView::ItemOnColumn(int column) const {
  return column >= 0 && column < static_cast<int>(_topSideContainers.size())
             ? _topSideContainers[static_cast<size_t>(column)].item.item
             : ItemID::None;
}

// The factor by which the grid grows or shrinks for the reveal: 600 in play and 900 on reveal give
// 1.5. Without a layout it is 1, which avoids a division by zero.
float SpriteGridView::ScaleBeforeReveal() const {
  return _sizeInfo.gridHeight > 0 ? _sizeInfo.gridHeightOnReveal / _sizeInfo.gridHeight : 1;
}

void SpriteGridView::HideHighlightLines() {
  GridQuadsGraphic* lines = _lines.get();
  if (lines == nullptr) return;
  // The strong lines come right after the thin ones, so this range repaints them in the thin
  // colour and leaves the frame as it is.
  for (int i = _thinLineCount; i < _thinLineCount + _strongLineCount; ++i)
    lines->SetColor(i, _style.cellSeparatorColor);
}

void SpriteGridView::SetLinesColor(engine::Color color) {
  GridQuadsGraphic* lines = _lines.get();
  if (lines == nullptr) return;
  // Stops before the four frame quads at the end, which keep their colour.
  for (int i = 0; i < _thinLineCount + _strongLineCount; ++i) lines->SetColor(i, color);
}

void SpriteGridView::SetClueAlpha(float alpha) {
  if (engine::CanvasGroup* clues = _clues.get()) clues->SetAlpha(engine::Clamp01(alpha));
}

// k runs from 0, the position in play, to 1, the finished picture; values outside are clamped. The
// state is worked out from k and _playPosition, not from the previous call, so steps may be
// skipped or run backwards.
void SpriteGridView::SetRevealProgress(float k, engine::Vec3 centre) {
  engine::GameObject* root = _root.get();
  if (root == nullptr) return;
  const float eased = engine::Clamp01(k);
  const float scale = engine::Lerp(1, ScaleBeforeReveal(), eased);
  // Where the corner goes so that the scaled grid's centre lands on `centre`.
  engine::Transform* parent = root->transform().parent();
  const engine::Vec3 local = parent != nullptr ? parent->InverseTransformPoint(centre) : centre;
  const engine::Rect parentRect = parent != nullptr ? parent->rect() : engine::Rect();
  // Uses the final scale, not the current one, since this is the place for k = 1 and the position
  // is blended towards it separately. A width of 400 at a final scale of 1.5 puts the corner 300
  // left of the centre. The parent's corner is subtracted because anchored positions count from
  // there.
  const engine::Vec2 target{local.x - parentRect.x - _gridWidth * ScaleBeforeReveal() / 2,
                            local.y - parentRect.y - _gridHeight * ScaleBeforeReveal() / 2};
  root->transform().SetAnchoredPosition(engine::Vec2::Lerp(_playPosition, target, eased));
  root->transform().SetLocalScale({scale, scale, 1});
  SetClueAlpha(1 - eased);
  // The finished picture is its fills alone: the player's crosses fade out with the clues.
  const engine::Color marks{1, 1, 1, 1 - eased};
  if (GridQuadsGraphic* crosses = _crosses.get()) crosses->SetColor(marks);
  if (GridQuadsGraphic* locked = _lockedCrosses.get()) locked->SetColor(marks);
}

void SpriteGridView::Update() {
  // Comes before the early return, as hints run whether or not an item is lying on a band.
  UpdateHints();
  if (!_anyItemShown) return;
  const float blinkTime = Tuning().dropBlinkTime;
  bool any = false;
  auto step = [&](SpriteGridSideItem& band) {
    if (band.item.item == ItemID::None) return;
    any = true;
    band.item.age += engine::Time::deltaTime();
    engine::UIImage* image = band.item.image.get();
    if (image == nullptr) return;
    bool visible = true;
    // With a blinkTime of 5, an age of 5.1 is in the visible half of the period and 5.3 in the
    // hidden one. Before that time the pictogram stays on.
    if (band.item.age >= blinkTime) visible = std::fmod(band.item.age - blinkTime, BLINK_PERIOD) < BLINK_PERIOD / 2;
    image->SetEnabled(visible);
  };
  for (auto& band : _leftSideContainers) step(band);
  for (auto& band : _topSideContainers) step(band);
  _anyItemShown = any;
}

void SpriteGridView::LateUpdate() {
  if (!_anyFx) return;
  // Every aimed cell pulses on the same clock.
  const float phase = static_cast<float>(std::fmod(engine::Time::time(), PULSE_PERIOD)) / PULSE_PERIOD;
  // Swings between 0.1 and 1, so the aimed cells fade strongly but do not vanish.
  const float alpha = 0.55f + 0.45f * std::sin(phase * 2 * engine::kPi);
  for (GridQuadsGraphic* g : {_fireFx.get(), _thunderFx.get()}) {
    if (g != nullptr) g->SetColor({1, 1, 1, alpha});
  }
}
