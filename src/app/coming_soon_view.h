#pragma once
// A small panel for the title entries whose screens are not built yet: it names the entry, says
// the screen is coming, and closes with cancel or its back button, handing the selection back
// to the entry that opened it.
#include <string>

#include "engine/object.h"
#include "engine/ui/selectable.h"
#include "presentation/localized_text.h"
#include "presentation/view.h"

class ComingSoonView : public View {
 public:
  engine::Handle<LocalizedText> heading;
  engine::Handle<engine::Selectable> backButton;

  // Shows the panel headed with the translation of `headingKey`.
  void Open(const std::string& headingKey);
  void Close();

 protected:
  void Update() override;
};
