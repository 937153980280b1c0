/*
 * Writes the open page's number and the page count, refreshing on each page change.
 */
#include "app/page_counter.h"

#include <string>

#include "engine/ui/text.h"

void PageCounter::Start() {
  if (PageNavigation* p = pages.get(); p != nullptr && !_connected) {
    _connected = true;
    // A handle, not this, so a page change after the counter is gone does nothing.
    engine::Handle<PageCounter> self(this);
    p->onPageChanged.Connect([self](int) {
      if (PageCounter* counter = self.get()) counter->Refresh();
    });
  }
  Refresh();
}

void PageCounter::Refresh() {
  auto* text = GetComponent<engine::UIText>();
  PageNavigation* p = pages.get();
  if (text == nullptr || p == nullptr || p->pageCount() == 0) return;
  text->SetText(std::to_string(p->currentPageIndex() + 1) + " / " + std::to_string(p->pageCount()));
}
