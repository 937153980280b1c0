#pragma once
// Shows the translation of a text key on the UI text of the same object, and follows language
// changes while enabled.
#include <string>

#include "engine/component.h"

class LocalizedText : public engine::Component {
 public:
  explicit LocalizedText(std::string key = {}) : _key(std::move(key)) {}

  const std::string& key() const { return _key; }
  void SetKey(std::string key);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  std::string _key;
  int _connection = 0;
};
