#include "app/FramePacer.h"

int gFrameCount = 0;
float gFrameTimeAcc = 0.0f;

float CFramePacer::BeginPass(kyrcore::CTimer& timer) {
  float dt = static_cast<float>(timer.GetElapsedTime());
  gFrameTimeAcc += dt;
  float target = static_cast<float>(gFrameCount + 1) * kSecondsPerCount;
  if (gFrameTimeAcc < target) {
    // Half of the lead, in whole milliseconds.
    int sleepMs = static_cast<int>((target - gFrameTimeAcc) * 500.0f);
    mSleep(sleepMs / 1000.0);
    // Only the time spent asleep is new to the accumulator; the part before it is already counted.
    float slept = static_cast<float>(timer.GetElapsedTime());
    dt += slept;
    gFrameTimeAcc += slept;
  }
  if (!(dt <= kMaxFrameTime)) dt = kMaxFrameTime;  // also catches a NaN
  ++gFrameCount;
  if (gFrameTimeAcc > 1.0f) {
    gFrameCount = 0;
    while (gFrameTimeAcc > 1.0f) gFrameTimeAcc -= 1.0f;
  }
  return dt;
}

void CFramePacer::RestOfFrame(const kyrcore::CTimer& timer, double start) {
  const double rest = kFrameSeconds - (timer.Now() - start);
  if (rest > 0.0) mSleep(rest);
}
