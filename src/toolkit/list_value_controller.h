#pragma once
// Drives one value picker over a list model: keeps the index, moves it on the view's previous and
// next requests (wrapping when the view loops, stopping at the ends otherwise), announces the new
// index before storing it, and shows the model's name at the index on the view.
#include "engine/object.h"
#include "engine/signal.h"
#include "toolkit/i_list_model.h"
#include "toolkit/list_value_view.h"

class ListValueController {
 public:
  ListValueController() = default;
  ListValueController(const ListValueController&) = delete;
  ListValueController& operator=(const ListValueController&) = delete;
  ~ListValueController();

  // Raised with the new index, before the controller stores it.
  engine::Signal<int> onIndexChanged;

  // Listens to the view's arrows and moves (leaving the previous view), then refreshes it.
  void SetView(ListValueView* view);
  void SetModel(const IListModel* model);
  // Sets the index (kept inside the model) without announcing it, and refreshes the view.
  void SetIndex(int index);
  void Next();
  void Previous();
  void RefreshView();
  int index() const { return _index; }

 private:
  void Detach();
  void ChangeTo(int index);
  int Count() const { return _model != nullptr ? _model->GetCount() : 0; }

  engine::Handle<ListValueView> _view;
  const IListModel* _model = nullptr;
  int _index = 0;
  int _previousConnection = 0;
  int _nextConnection = 0;
};
