/*
 * Shows the warning while save writes fail and hides it once they succeed. Changes of write status
 * and of language both lead to Refresh, which rebuilds the text from the last error. The
 * subscriptions last from OnEnable to OnDisable, as their callbacks use this object.
 */
#include "app/save_warning_view.h"

#include "engine/format.h"
#include "engine/localization.h"
#include "persistence/save_write_status.h"

namespace {

const char* ReasonKey(engine::Storage::WriteError::Kind kind) {
  using Kind = engine::Storage::WriteError::Kind;
  switch (kind) {
    case Kind::NoDataFolder:
      return "SAVE_FAILED_NO_FOLDER";
    case Kind::NotWritable:
      return "SAVE_FAILED_NOT_WRITABLE";
    case Kind::NotAFolder:
      return "SAVE_FAILED_NOT_A_FOLDER";
    case Kind::IsAFolder:
      return "SAVE_FAILED_IS_A_FOLDER";
    case Kind::DiskFull:
      return "SAVE_FAILED_DISK_FULL";
    // Listed instead of a default, so a compiler that checks enum switches can report a Kind added
    // later.
    case Kind::None:
    case Kind::Other:
      break;
  }
  return "SAVE_FAILED_OTHER";
}

}  // namespace

std::string SaveWarningView::MessageFor(const engine::Storage::WriteError& error) {
  using engine::Localization;
  std::string reason = engine::Format(Localization::Translate(ReasonKey(error.kind)), error.path, error.detail);
  return engine::Format(Localization::Translate("SAVE_FAILED"), reason);
}

void SaveWarningView::OnEnable() {
  _statusConnection = SaveWriteStatus::onChanged().Connect([this] { Refresh(); });
  _languageConnection = engine::Localization::onLanguageChanged().Connect([this](const std::string&) { Refresh(); });
  // Picks up a failure from before the subscription.
  Refresh();
}

void SaveWarningView::OnDisable() {
  SaveWriteStatus::onChanged().Disconnect(_statusConnection);
  engine::Localization::onLanguageChanged().Disconnect(_languageConnection);
}

void SaveWarningView::Refresh() {
  const bool failing = SaveWriteStatus::failing();
  if (failing && message) message->SetText(MessageFor(SaveWriteStatus::lastError()));
  // Repeated failures update the text without showing the view again.
  if (IsVisible() != failing) SetVisible(failing);
}
