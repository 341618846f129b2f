#pragma once
// Collects the log entries written while it lives, for the scene tests.
#include "core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

struct LogRecorder {
  LogRecorder() {
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) { entries.push_back(e); });
  }
  ~LogRecorder() { kyrcore::SetLogCapture({}); }
  bool Has(const std::string& text) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const kyrcore::LogEntry& e) { return e.text == text; });
  }
  std::vector<kyrcore::LogEntry> entries;
};
