/*
 * Writes the translated key into the text when enabled, when the key changes and when the language
 * changes.
 */
#include "presentation/localized_text.h"

#include "engine/game_object.h"
#include "engine/localization.h"
#include "engine/ui/text.h"

void LocalizedText::SetKey(std::string key) {
  _key = std::move(key);
  // While disabled only the key is stored; OnEnable refreshes anyway.
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
  Refresh();
  _connection = engine::Localization::onLanguageChanged().Connect([this](const std::string&) { Refresh(); });
}

// The connected callback captures this object, so it must not stay connected.
void LocalizedText::OnDisable() { engine::Localization::onLanguageChanged().Disconnect(_connection); }

void LocalizedText::Refresh() {
  if (auto* text = GetComponent<engine::UIText>(); text != nullptr && !_key.empty()) {
    text->SetText(engine::Localization::Translate(_key));
  }
}
