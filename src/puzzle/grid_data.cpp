/*
 * Derives the runs of filled cells in a row or column from the solution and keeps, per line, the
 * runs recorded as completed. Alloc has to come first, since it sizes both the cells and the
 * finished lists that other methods index by line number without a range check. A group is
 * identified by its range alone, so callers record and query it with the range the Get or Find
 * methods produced. Whether a line is finished is decided by comparing how many groups it has with
 * how many are recorded.
 */
#include "puzzle/grid_data.h"

#include <algorithm>

#include "foundation/list_pool.h"

namespace {

// Runs of filled cells along one line; cellAt(i) tells whether cell i is filled.
template <class CellAt>
void CollectGroups(int length, CellAt cellAt, std::vector<Range>& result) {
  result.clear();
  if (length <= 0) return;
  int counter = 0;
  for (int i = 0; i < length; ++i) {
    if (cellAt(i)) {
      ++counter;
    } else if (counter > 0) {
      // The second bound is the index just past the run. With cells 0, 1 and 3 filled in a line of
      // 4, i = 2 closes (0, 2) and the check after the loop adds (3, 4).
      result.emplace_back(i - counter, i);
      counter = 0;
    }
  }
  if (counter > 0) result.emplace_back(length - counter, length);
}

int FindGroup(const std::vector<Range>& groups, int position, Range& result) {
  int found = -1;
  result = Range();
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].Contains(position)) {
      found = static_cast<int>(i);
      result = groups[i];
    }
  }
  return found;
}

bool Holds(const std::vector<Range>& list, Range group) {
  return std::find(list.begin(), list.end(), group) != list.end();
}

}  // namespace

void GridData::Alloc(int width_, int height_) {
  width = std::max(width_, 0);
  height = std::max(height_, 0);
  cells.Resize(width, height);
  // A line holds at most (length + 1) / 2 groups; reserving now keeps recording them
  // allocation-free during play.
  _finishedHorizontalGroups.assign(static_cast<size_t>(height), {});
  for (auto& list : _finishedHorizontalGroups) list.reserve(static_cast<size_t>(width + 1) / 2);
  _finishedVerticalGroups.assign(static_cast<size_t>(width), {});
  for (auto& list : _finishedVerticalGroups) list.reserve(static_cast<size_t>(height + 1) / 2);
}

void GridData::GetHorizontalGroups(int y, std::vector<Range>& result) const {
  CollectGroups(
      width, [&](int x) { return cells(x, y); }, result);
}

void GridData::GetVerticalGroups(int x, std::vector<Range>& result) const {
  CollectGroups(
      height, [&](int y) { return cells(x, y); }, result);
}

int GridData::FindHorizontalGroup(int x, int y, Range& result) const {
  Zarn::PooledList<Range> groups;
  GetHorizontalGroups(y, *groups);
  return FindGroup(*groups, x, result);
}

int GridData::FindVerticalGroup(int x, int y, Range& result) const {
  Zarn::PooledList<Range> groups;
  GetVerticalGroups(x, *groups);
  return FindGroup(*groups, y, result);
}

void GridData::SetHorizontalGroupFinished(int y, Range group) {
  auto& list = _finishedHorizontalGroups[static_cast<size_t>(y)];
  // A range recorded twice would inflate the list's size, and the line could then pass for
  // finished with a group still open.
  if (!Holds(list, group)) list.push_back(group);
}

bool GridData::IsHorizontalGroupFinished(int y, Range group) const {
  return Holds(_finishedHorizontalGroups[static_cast<size_t>(y)], group);
}

void GridData::SetVerticalGroupFinished(int x, Range group) {
  auto& list = _finishedVerticalGroups[static_cast<size_t>(x)];
  if (!Holds(list, group)) list.push_back(group);
}

bool GridData::IsVerticalGroupFinished(int x, Range group) const {
  return Holds(_finishedVerticalGroups[static_cast<size_t>(x)], group);
}

bool GridData::IsHorizontalLineFinished(int y) const {
  Zarn::PooledList<Range> groups;
  GetHorizontalGroups(y, *groups);
  // Comparing sizes is enough as long as only this line's real groups were recorded, without
  // repeats; a line with no groups compares 0 with 0.
  return groups->size() == _finishedHorizontalGroups[static_cast<size_t>(y)].size();
}

bool GridData::IsVerticalLineFinished(int x) const {
  Zarn::PooledList<Range> groups;
  GetVerticalGroups(x, *groups);
  return groups->size() == _finishedVerticalGroups[static_cast<size_t>(x)].size();
}

int GridData::GetLineToFindCount() const {
  Zarn::PooledList<Range> groups;
  int count = 0;
  for (int x = 0; x < width; ++x) {
    // One borrowed list serves all the lines, which works because collecting clears it first.
    GetVerticalGroups(x, *groups);
    if (!groups->empty()) ++count;
  }
  for (int y = 0; y < height; ++y) {
    GetHorizontalGroups(y, *groups);
    if (!groups->empty()) ++count;
  }
  return count;
}
