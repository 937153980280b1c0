#pragma once
// Turns the pages of a story or a guide. Its direct child objects are the pages, one shown at a
// time (the list is read again on every enable, which starts at page 0). A tap or click in the
// left half of the screen goes back, in the right half forward; confirm and the right arrow go
// forward, the left arrow back. Forward on the last page closes the set by hiding this
// component's parent object. Taps on buttons belong to the buttons.
#include <vector>

#include "app/screen_input.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/signal.h"

class PageNavigation : public engine::Component {
 public:
  // Confirm turns forward; off where confirm belongs to a button on the page set (the guide).
  bool advanceOnConfirm = true;
  // Forward on the last page closes the set; off: the last page stays.
  bool closeOnLastPage = true;
  // The sound a page turn plays (empty: none).
  const char* pageSound = "DIALOG_NEXT";

  // Raised with the page shown after every change of page, and after the set closed.
  engine::Signal<int> onPageChanged;
  engine::Signal<> onClosed;

  // Shows page `index`, clamped to the pages there are.
  void SetPage(int index);
  // One page forward; on the last page, closes the set (when closeOnLastPage).
  void Next();
  void Previous();
  int currentPageIndex() const { return _currentPageIndex; }
  int pageCount() const { return static_cast<int>(_pages.size()); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowPage(int index);

  std::vector<engine::Handle<engine::GameObject>> _pages;
  int _currentPageIndex = 0;
  // The press that opened the set must not also turn its first page: the first update after
  // opening only looks.
  bool _justEnabled = false;
  HorizontalPress _horizontal;
};
