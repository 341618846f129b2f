#pragma once
// The engine's debug log: "log.html" for the core and "soundlog.html" for sound, HTML-escaped and
// flushed after every entry. A report is one call to Report (where it came from, and the text). The
// older form of three calls remains for messages formatted in place: InitError (the message),
// ErrorAddFileAndLine (where it came from), then AddDebugError / AddDebugWarning / AddDebugInfo.
#include <cstdio>
#include <functional>
#include <string>

namespace kyrcore {

enum class LogLevel { Error, Warning, Info };
enum class LogChannel { Core, Sound };

struct LogEntry {
  LogChannel channel;
  LogLevel level;
  std::string text;
  std::string file;
  int line;
};

void InitDebugSystem(const char* folder, const char* fileName);
void InitDebugSystemSoundLog(const char* folder, const char* fileName);
void ReleaseDebugSystem();

// Writes one report of the core log: the source it came from, its line, and the text.
void Report(const char* file, int line, const std::string& text, LogLevel level = LogLevel::Error);

void InitError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ErrorAddFileAndLine(const char* file, int line);
void AddDebugError();
void AddDebugWarning();
void AddDebugInfo();

// Writes one finished entry (used by the engine's own services; the sound system writes to Sound).
void WriteLog(LogChannel channel, LogLevel level, const std::string& text, const char* file = "", int line = 0);

// Errors are also written, one a line, to this stream (nullptr: to none): the program's start-up uses
// it so that a start that fails says why where the person who started it can see it.
void EchoErrorsTo(std::FILE* stream);

// Tests observe every entry through this hook; an empty function removes it.
using LogCapture = std::function<void(const LogEntry&)>;
void SetLogCapture(LogCapture capture);

std::string HtmlEscape(const std::string& text);

}  // namespace kyrcore

namespace kyrsound {
void InitDebugSystemSound(const char* folder, const char* fileName);
}
