#pragma once
// A picture story in pages: its direct children are the pages, one shown at a time; a touch or
// the confirm key turns to the next, and the last page stays.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

class StorySequence : public engine::Component {
 public:
  int currentPageIndex() const { return _currentPageIndex; }
  int pageCount() const { return static_cast<int>(_pages.size()); }
  // Turns to the next page unless this is the last; false when it was.
  bool NextPage();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<engine::Handle<engine::GameObject>> _pages;
  int _currentPageIndex = 0;
};
