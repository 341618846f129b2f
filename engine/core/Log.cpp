/*
 * Log entries from both channels meet in WriteLog, which adds them to the channel's HTML file,
 * echoes errors to a stream if one is set, and calls the capture hook. Report goes there directly,
 * while the three-call form stores its parts in the shared state until Flush collects them. One
 * mutex guards that state, and it is not recursive, so no function here may call WriteLog while
 * holding it.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace kyrcore {
namespace {

// One open log file with its pending report.
struct LogFile {
  std::FILE* file = nullptr;
};

struct LogState {
  std::mutex mutex;
  LogFile core;
  LogFile sound;
  std::string pendingText;
  std::string pendingFile;
  int pendingLine = 0;
  LogCapture capture;
  std::FILE* errorEcho = nullptr;
};

// Built on first use, so logging works before any file is opened: such entries still reach the
// echo stream and the capture.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "Error";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Info: return "Info";
  }
  return "";
}

const char* LevelColour(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "#c00000";
    case LogLevel::Warning: return "#a06000";
    case LogLevel::Info: return "#000000";
  }
  return "#000000";
}

// The caller holds the mutex. An existing file of that name is emptied, and if opening fails the
// null handle makes WriteLog skip the file part.
void OpenLog(LogFile& log, const char* folder, const char* fileName, const char* title) {
  if (log.file) std::fclose(log.file);
  std::string path = std::string(folder ? folder : ".") + "/" + (fileName ? fileName : "log.html");
  log.file = std::fopen(path.c_str(), "w");
  if (!log.file) return;
  std::fprintf(log.file,
               "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%s</title></head>\n"
               "<body style=\"font-family:monospace\">\n",
               title);
  std::fflush(log.file);
}

void CloseLog(LogFile& log) {
  if (!log.file) return;
  std::fprintf(log.file, "</body></html>\n");
  std::fclose(log.file);
  // Null marks the log as closed: later entries skip the file, and a second release does nothing.
  log.file = nullptr;
}

void Flush(LogLevel level) {
  LogState& s = State();
  std::string text, file;
  int line;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    text.swap(s.pendingText);
    file.swap(s.pendingFile);
    line = s.pendingLine;
    s.pendingLine = 0;
  }
  WriteLog(LogChannel::Core, level, text, file.c_str(), line);
}

}  // namespace

// Each character is handled once, so '<' becomes "&lt;" and its new '&' is not escaped again. The
// bytes of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

void InitDebugSystem(const char* folder, const char* fileName) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  OpenLog(s.core, folder, fileName, "Quorvale log");
}

void InitDebugSystemSoundLog(const char* folder, const char* fileName) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  OpenLog(s.sound, folder, fileName, "Quorvale sound log");
}

void ReleaseDebugSystem() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  CloseLog(s.core);
  CloseLog(s.sound);
}

void Report(const char* file, int line, const std::string& text, LogLevel level) {
  WriteLog(LogChannel::Core, level, text, file, line);
}

void InitError(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  // A null format thus stores an empty message. Longer texts are cut to 2047 characters and the
  // closing 0.
  buffer[0] = 0;
  if (format) std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.pendingText = buffer;
}

void ErrorAddFileAndLine(const char* file, int line) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.pendingFile = file ? file : "";
  s.pendingLine = line;
}

void AddDebugError() { Flush(LogLevel::Error); }
void AddDebugWarning() { Flush(LogLevel::Warning); }
void AddDebugInfo() { Flush(LogLevel::Info); }

void WriteLog(LogChannel channel, LogLevel level, const std::string& text, const char* file, int line) {
  LogState& s = State();
  LogCapture capture;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    LogFile& log = channel == LogChannel::Sound ? s.sound : s.core;
    if (log.file) {
      std::time_t now = std::time(nullptr);
      char stamp[32];
      // localtime returns a shared buffer, so it is read while the mutex is held.
      std::strftime(stamp, sizeof(stamp), "%H:%M:%S", std::localtime(&now));
      std::string where;
      if (file && *file) where = " <i>(" + HtmlEscape(file) + ":" + std::to_string(line) + ")</i>";
      std::fprintf(log.file, "<div style=\"color:%s\">%s %s: %s%s</div>\n", LevelColour(level), stamp,
                   LevelName(level), HtmlEscape(text).c_str(), where.c_str());
      std::fflush(log.file);
    }
    // Errors of both channels are echoed as plain text, whether or not a log file is open.
    if (s.errorEcho && level == LogLevel::Error) std::fprintf(s.errorEcho, "Error: %s\n", text.c_str());
    // Copied so that it can be called after the lock is gone: a hook that logs something itself
    // would otherwise wait for a mutex its own thread holds.
    capture = s.capture;
  }
  if (capture) capture(LogEntry{channel, level, text, file ? file : "", line});
}

// The stream stays the caller's: it is not closed here and must stay open until another one or
// nullptr is set.
void EchoErrorsTo(std::FILE* stream) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.errorEcho = stream;
}

// A WriteLog already running on another thread may have copied the old hook and can still call it
// after this returns.
void SetLogCapture(LogCapture capture) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.capture = std::move(capture);
}

}  // namespace kyrcore

namespace kyrsound {
void InitDebugSystemSound(const char* folder, const char* fileName) {
  kyrcore::InitDebugSystemSoundLog(folder, fileName);
}
}  // namespace kyrsound
