/*
 * Links a list model to a view: the view's signals call Previous and Next, which work out the new
 * index, announce it through ChangeTo and redraw. Setting the index or model directly redraws
 * without announcing.
 */
#include "toolkit/list_value_controller.h"

#include <algorithm>

ListValueController::~ListValueController() { Detach(); }

void ListValueController::Detach() {
  // A view that no longer exists gives null here, and there is nothing to disconnect.
  if (ListValueView* view = _view.get()) {
    view->onPrevious.Disconnect(_previousConnection);
    view->onNext.Disconnect(_nextConnection);
  }
  _view = nullptr;
}

void ListValueController::SetView(ListValueView* view) {
  Detach();
  _view = view;
  if (view != nullptr) {
    _previousConnection = view->onPrevious.Connect([this] { Previous(); });
    _nextConnection = view->onNext.Connect([this] { Next(); });
  }
  RefreshView();
}

void ListValueController::SetModel(const IListModel* model) {
  _model = model;
  // Fits the current index to the new model's length.
  SetIndex(_index);
}

void ListValueController::SetIndex(int index) {
  _index = Count() > 0 ? std::clamp(index, 0, Count() - 1) : 0;
  RefreshView();
}

void ListValueController::ChangeTo(int index) {
  onIndexChanged.Invoke(index);
  _index = index;
  RefreshView();
}

void ListValueController::Next() {
  const int count = Count();
  if (count == 0) return;
  ListValueView* view = _view.get();
  // Without a view the index wraps.
  const bool loop = view == nullptr || view->loop;
  if (!loop && _index == count - 1) return;
  ChangeTo((_index + 1) % count);
}

void ListValueController::Previous() {
  const int count = Count();
  if (count == 0) return;
  ListValueView* view = _view.get();
  const bool loop = view == nullptr || view->loop;
  if (!loop && _index == 0) return;
  // Adding count - 1 avoids a negative operand: from 0 of 5, 4 % 5 gives 4.
  ChangeTo((_index + count - 1) % count);
}

void ListValueController::RefreshView() {
  ListValueView* view = _view.get();
  if (view == nullptr) return;
  if (_model != nullptr) view->SetLabel(_model->GetName(_index));
  const int count = Count();
  if (view->loop) {
    view->SetArrowsEnabled(true, true);
  } else {
    // An empty list disables both arrows, as 0 < -1 is false.
    view->SetArrowsEnabled(_index > 0, _index < count - 1);
  }
}
