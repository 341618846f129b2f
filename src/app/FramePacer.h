#pragma once
// CFramePacer: holds the main loop near 100 drawn frames per second by sleeping, not by busy waiting.
// Its state is the pair gFrameCount / gFrameTimeAcc: each count stands for 0.005 s, and a pass counts
// twice (once when paced, once when it draws), so a drawn pass is worth 0.01 s. While the time within
// the current second is ahead of the counts, the pass sleeps half of the lead. The frame time handed
// on never exceeds 0.05 s, so a long pause never advances the game by more than that in one frame.
#include "core/Timer.h"

#include <functional>

extern int gFrameCount;
extern float gFrameTimeAcc;

class CFramePacer {
public:
  using SleepFn = std::function<void(double seconds)>;

  static constexpr float kSecondsPerCount = 0.005f;
  static constexpr float kMaxFrameTime = 0.05f;
  // A drawn frame's share of the second at the paced rate.
  static constexpr double kFrameSeconds = 0.01;

  explicit CFramePacer(SleepFn sleep = &kyrcore::CTimer::Sleep) : mSleep(std::move(sleep)) {}
  void SetSleep(SleepFn sleep) { mSleep = std::move(sleep); }

  // Paces one pass and returns its frame time, read from timer.
  float BeginPass(kyrcore::CTimer& timer);
  // For the loops that run before the main one (the logo slideshow): sleeps what is left of a frame
  // that began at the timer reading start, so they draw no faster than the main loop.
  void RestOfFrame(const kyrcore::CTimer& timer, double start);
  // The second count of a pass that draws a frame.
  static void CountDrawnFrame() { ++gFrameCount; }

private:
  SleepFn mSleep;
};
