#pragma once
// A hint box for the level's tests: on screen or not, as the test says.
#include "base/Services.h"

class CFakeHints : public IHintService {
public:
  void ShowHint(int) override {}
  void ShowHintAt(int, float, float, float) override {}
  void ShowLevelHint(int) override {}
  void ShowLevelHintAt(int, float, float, float) override {}
  bool IsActive() const override { return nShown >= 0; }
  bool IsHint(int id) const override { return id == nShown; }
  void Close() override { nShown = -1; }
  int nShown = -1;
};
