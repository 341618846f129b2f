#pragma once
// CLoadProgress: the loading screen. Every long loading step of the start-up calls Step, which moves
// the bar along a fixed table of the expected elapsed time at each step and redraws the picture: a
// cover over the bar shrinks along its x axis from full width to nothing, revealing the bar beneath.
// Redraws happen at most every 0.1 s of real time, counted from the end of the last one (and always on
// the table's last step), so that drawing and a swap that waits for the display add little to the
// start-up. While it exists it is the loading service through which the sound loaders step it.
#include "base/Services.h"
#include "core/Timer.h"
#include "scene/SimpleObject.h"

namespace kyrcore {
class CCore;
class CRenderSystem;
}  // namespace kyrcore

class CLoadProgress : public ILoadingService {
public:
  static constexpr int kTableSize = 700;
  static constexpr int kFilledSteps = 663;
  static constexpr int kPictureCount = 8;
  static constexpr double kRedrawInterval = 0.1;

  CLoadProgress();
  ~CLoadProgress() override;
  CLoadProgress(const CLoadProgress&) = delete;
  CLoadProgress& operator=(const CLoadProgress&) = delete;

  bool Init(kyrcore::CCore* core);
  // The two values are not used (callers pass 0 and 0). Returns true.
  bool Step(int, int) override;
  bool Release();

  float GetPercent() const { return mPercent; }
  int GetStep() const { return mStep; }
  float GetTableValue(int step) const;
  int GetRedrawCount() const { return mRedrawCount; }
  // Whether a picture of the model file loaded (index in drawing-table order).
  bool HasPicture(int index) const;
  // Real time for the redraw throttle; tests give it their own clock.
  kyrcore::CTimer& GetClock() { return mClock; }

private:
  enum EPicture { BACK, LODER_1, LODER_2, LODER_ALFA, LODER_3, SVET, VARUV, LOGO };

  void LoadPictures();
  void FillTable();
  void Draw();

  kyrcore::CCore* mCore = nullptr;
  kyrcore::CRenderSystem* mRender = nullptr;
  CSimpleObject mPictures[kPictureCount];
  float mPercent = 0.0f;
  float mTotal = 0.0f;
  int mStep = 0;
  float mTable[kTableSize] = {};
  kyrcore::CTimer mClock;
  double mLastRedraw = 0.0;
  int mRedrawCount = 0;
};

extern CLoadProgress* gLoadProgress;
