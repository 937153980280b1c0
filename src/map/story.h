#pragma once
// Plays one dialog line by line: what the current line says, who says it, their portrait and
// voice, and which side the portrait stands on. One Story serves every dialog of the map.
#include <string>

#include "content/dialog_data.h"
#include "foundation/gender.h"

class Story {
 public:
  // Starts at the first line; a missing or empty dialog has nothing to show.
  void Begin(const DialogData* dialog);
  // False when there is no dialog or the current line is the last; otherwise moves on.
  bool Next();

  // The line's text with white space trimmed at both ends; empty without a line, or when the
  // language has no text for its key (a warning names the key).
  std::string GetText() const;
  // As GetText, for the hero the player chose: a heroine's own lines read "<key>_girl" where the
  // table has it (French agrees with the speaker: "mené" / "menée").
  std::string GetText(Gender hero) const;
  std::string GetSound() const;
  // A sprite resource path, DialogPartData::HERO_PORTRAIT, or empty.
  std::string GetPortrait() const;
  // The hero's lines stand on the left; with nothing to show, left too.
  bool IsPortraitLeft() const;
  std::string GetName() const;

  int currentPart() const { return _currentPart; }
  // The line shown, or nullptr.
  const DialogPartData* CurrentPart() const { return Part(); }
  const DialogData* dialog() const { return _dialog; }

 private:
  const DialogPartData* Part() const;

  const DialogData* _dialog = nullptr;
  int _currentPart = -1;
};
