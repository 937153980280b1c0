#pragma once
// Whether the save's last write worked, and why not. A failed write must never pass unseen: the
// warning view shows the reason from the first failure until a later write succeeds.
#include "engine/signal.h"
#include "engine/storage.h"

class SaveWriteStatus {
 public:
  static bool failing() { return s_failing; }
  // The reason of the last failure (Kind::None while writes work).
  static const engine::Storage::WriteError& lastError() { return s_error; }

  static void ReportFailure(engine::Storage::WriteError error);
  static void ReportSuccess();
  // Back to "no failure" without telling anyone (a new game root, tests).
  static void Reset();

  // Raised when the status changes: the first failure, a different reason, the first success after.
  static engine::Signal<>& onChanged();

 private:
  static inline bool s_failing = false;
  static inline engine::Storage::WriteError s_error;
};
