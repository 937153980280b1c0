#pragma once
// A list of named values for a value picker: how many there are and the name of each (a text, or
// a text key when the picker translates).
#include <string>

class IListModel {
 public:
  virtual ~IListModel() = default;
  virtual int GetCount() const = 0;
  // The name at `index`; empty outside the list.
  virtual const std::string& GetName(int index) const = 0;
};
