/*
 * Steps through a dialog's parts and looks up the current part's text, name, sound and portrait.
 * Begin sets the position, Next advances it, and the getters go through Part, whose nullptr gives
 * them their empty defaults.
 */
#include "map/story.h"

#include "engine/localization.h"
#include "engine/log.h"

namespace {

std::string Trim(const std::string& text) {
  const char* spaces = " \t\r\n";
  const size_t first = text.find_first_not_of(spaces);
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(spaces);
  return text.substr(first, last - first + 1);
}

}  // namespace

// Keeps the pointer without copying or owning the dialog, so the data has to outlive its use here.
void Story::Begin(const DialogData* dialog) {
  _dialog = dialog;
  _currentPart = dialog != nullptr && !dialog->parts.empty() ? 0 : -1;
}

bool Story::Next() {
  // The size is cast to int before the subtraction, so an empty dialog compares -1 >= -1 and
  // stops. With three parts the index goes 0, 1, 2, and then Next returns false.
  if (_dialog == nullptr || _currentPart >= static_cast<int>(_dialog->parts.size()) - 1) return false;
  ++_currentPart;
  return true;
}

const DialogPartData* Story::Part() const {
  if (_dialog == nullptr || _currentPart < 0 || _currentPart >= static_cast<int>(_dialog->parts.size())) {
    return nullptr;
  }
  return &_dialog->parts[static_cast<size_t>(_currentPart)];
}

std::string Story::GetText() const { return GetText(Gender::None); }

std::string Story::GetText(Gender hero) const {
  const DialogPartData* part = Part();
  if (part == nullptr) return {};
  if (hero == Gender::Woman && part->IsLeft()) {
    // A missing "_girl" entry is no error: the lookup falls through to the common key, and only a
    // miss there is logged.
    if (const std::string* own = engine::Localization::Find(part->textID + "_girl")) return Trim(*own);
  }
  const std::string* text = engine::Localization::Find(part->textID);
  if (text == nullptr) {
    engine::Log::Warning("Dialog line \"{0}\" has no text in {1}.", part->textID,
                         engine::Localization::CurrentLanguage());
    return {};
  }
  return Trim(*text);
}

std::string Story::GetSound() const {
  const DialogPartData* part = Part();
  return part != nullptr ? part->sound : std::string();
}

std::string Story::GetPortrait() const {
  const DialogPartData* part = Part();
  return part != nullptr ? part->portrait : std::string();
}

bool Story::IsPortraitLeft() const {
  const DialogPartData* part = Part();
  return part == nullptr || part->IsLeft();
}

std::string Story::GetName() const {
  const DialogPartData* part = Part();
  if (part == nullptr || part->charaNameID.empty()) return {};
  return engine::Localization::Translate(part->charaNameID);
}
