#pragma once
// Virtual buttons merged into the input manager's answers (the on-screen touch controls).
namespace Zarn {

template <class T>
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // The action started this frame.
  virtual bool GetKeyDown(T action) = 0;
  // The action is held.
  virtual bool GetKey(T action) = 0;
};

}  // namespace Zarn
