#pragma once
// A band over every screen saying that progress cannot be saved, and why. It appears at the first
// failed write and stays until a write succeeds; it takes no input, so play goes on under it.
#include <string>

#include "engine/object.h"
#include "engine/storage.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class SaveWarningView : public View {
 public:
  engine::Handle<engine::UIText> message;

  // "Progress cannot be saved: <reason>" in the current language.
  static std::string MessageFor(const engine::Storage::WriteError& error);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  int _statusConnection = 0;
  int _languageConnection = 0;
};
