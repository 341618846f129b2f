#pragma once
// CStationMinigames: the level's seven station minigame windows, created and loaded once at start-up,
// and the service through which the level opens one by kind, runs it every frame, reads what it reports
// and closes it. It also keeps the windows' globals (gMinigame01 ...) pointing at them.
#include "base/MinigameIds.h"
#include "base/Services.h"

#include <memory>

class CFormMinigame;

namespace kyrcore {
class CCore;
}

class CStationMinigames : public IMinigameService {
public:
  static constexpr int kKindCount = kMinigameLeaflet + 1;  // 0 has no window

  explicit CStationMinigames(kyrcore::CCore* core);
  ~CStationMinigames() override;
  CStationMinigames(const CStationMinigames&) = delete;
  CStationMinigames& operator=(const CStationMinigames&) = delete;

  // Creates each window and loads its layout file; one that fails is logged ("Init Minigame01" ...)
  // and left out, so that its minigame is not offered.
  void Init();

  bool Show(int kind, int buyerType, int param) override;
  bool Update(float dt) override;
  SMinigameOutcome Outcome() const override;
  void Hide() override;
  void Render() override;
  void ReInit() override;
  void SetShopGoods(const int* goods, int count) override;

  // The window of kind, null when it is missing.
  CFormMinigame* Window(int kind) const;
  // The kind of the open window, -1 none.
  int nRunning = -1;

private:
  kyrcore::CCore* mCore;
  std::unique_ptr<CFormMinigame> mWindows[kKindCount];
};
