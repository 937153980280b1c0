#pragma once
// Engine log: info, warning and error lines on stderr. Tests capture them with LogCapture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/format.h"

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... Args>
  static void Info(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Info, Format(pattern, args...));
  }
  template <class... Args>
  static void Warning(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Warning, Format(pattern, args...));
  }
  template <class... Args>
  static void Error(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Error, Format(pattern, args...));
  }

  // Lines below this level are not printed (they are still captured).
  static void SetMinimumPrintedLevel(LogLevel level);
};

// While alive, collects every log line. With echo off (the default) captured lines are not
// printed, so expected errors do not clutter test output. Captures nest; the innermost wins.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return _lines; }
  void Clear() { _lines.clear(); }
  // Number of lines of that level whose text equals `text` exactly.
  int Count(LogLevel level, std::string_view text) const;
  // Number of lines of that level (any text).
  int Count(LogLevel level) const;
  // True when some line contains `fragment`.
  bool Contains(std::string_view fragment) const;

 private:
  friend class Log;
  std::vector<LogLine> _lines;
  bool _echo;
  LogCapture* _previous;
};

}  // namespace engine
