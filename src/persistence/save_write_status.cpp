/*
 * Remembers the outcome of the last save write and signals listeners when it changes.
 */
#include "persistence/save_write_status.h"

void SaveWriteStatus::ReportFailure(engine::Storage::WriteError error) {
  // Compared before s_error is overwritten; a failure differing only in its message raises no
  // signal.
  const bool same = s_failing && error.kind == s_error.kind && error.path == s_error.path;
  s_failing = true;
  s_error = std::move(error);
  if (!same) onChanged().Invoke();
}

void SaveWriteStatus::ReportSuccess() {
  if (!s_failing) return;
  Reset();
  onChanged().Invoke();
}

void SaveWriteStatus::Reset() {
  s_failing = false;
  s_error = {};
}

engine::Signal<>& SaveWriteStatus::onChanged() {
  static engine::Signal<> signal;
  return signal;
}
