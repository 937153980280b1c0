/*
 * Writes each line to stderr and, while a capture is alive, stores it in the innermost one first.
 * Captures form a stack through _previous: the constructor puts itself on top and the destructor
 * brings the former top back, so they must end in reverse order of creation.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
LogCapture* g_capture = nullptr;
LogLevel g_minimumPrinted = LogLevel::Info;
// The music loader logs from its own thread.
std::mutex g_writeLock;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard<std::mutex> guard(g_writeLock);
  bool print = level >= g_minimumPrinted;
  // Storing ignores the minimum level. Echo can hold printing back but not force it: a line below
  // the minimum stays unprinted even with echo on.
  if (g_capture != nullptr) {
    g_capture->_lines.push_back({level, std::string(text)});
    print = print && g_capture->_echo;
  }
  if (print) {
    // The explicit length is needed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
}

void Log::SetMinimumPrintedLevel(LogLevel level) { g_minimumPrinted = level; }

LogCapture::LogCapture(bool echo) : _echo(echo), _previous(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = _previous; }

int LogCapture::Count(LogLevel level, std::string_view text) const {
  int n = 0;
  for (const LogLine& line : _lines) {
    if (line.level == level && line.text == text) ++n;
  }
  return n;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const LogLine& line : _lines) {
    if (line.level == level) ++n;
  }
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const LogLine& line : _lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
