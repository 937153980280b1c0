#pragma once
// Shows which page of a page set is open ("2 / 5") on the UI text of its object.
#include "app/page_navigation.h"
#include "engine/component.h"
#include "engine/object.h"

class PageCounter : public engine::Component {
 public:
  engine::Handle<PageNavigation> pages;

  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override { Refresh(); }

 private:
  bool _connected = false;
};
