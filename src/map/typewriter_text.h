#pragma once
// Reveals a UI text letter by letter. The full text is laid out first and its line breaks are
// written into it, so a word that is still being typed never jumps to the next line.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"

class TypewriterText : public engine::Component {
 public:
  float charactersPerSecond = 45;
  engine::Handle<engine::UIText> text;

  // Starts revealing `fullText` from its first letter.
  void Play(const std::string& fullText);
  void Skip();
  bool IsFinished() const { return _shownBytes >= _broken.size(); }
  void Clear();
  // Reveals the letters due after `dt` seconds more.
  void Advance(float dt);

 protected:
  void Update() override;

 private:
  void Show();

  std::string _broken;  // the full text with its layout's line breaks made explicit
  size_t _shownBytes = 0;
  float _time = 0;
};
