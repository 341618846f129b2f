/*
 * Drives the frame pacer on a simulated clock, so that many seconds of main loop pass without real
 * waiting. The timer reads mClock, while the pacer's sleeps and the simulated work both move it
 * on. The tests judge the pacer by how far that clock got and by the globals gFrameCount and
 * gFrameTimeAcc, which SetUp clears.
 */
#include "app/FramePacer.h"

#include "core/Timer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A simulated second hand: the loop's timer reads it, and sleeping moves it on by the time slept.
struct SSimulatedClock {
  double now = 100.0;
};

class FramePacerTest : public testing::Test {
protected:
  void SetUp() override {
    gFrameCount = 0;
    gFrameTimeAcc = 0.0f;
    mTimer.SetClock([this] { return mClock.now; });
    mPacer.SetSleep([this](double seconds) { mClock.now += seconds; });
  }

  // One main-loop pass that draws: paced, then the frame's own work, then the draw's count.
  float DrawnPass(double workSeconds) {
    float dt = mPacer.BeginPass(mTimer);
    mClock.now += workSeconds;
    CFramePacer::CountDrawnFrame();
    return dt;
  }

  SSimulatedClock mClock;
  kyrcore::CTimer mTimer;
  CFramePacer mPacer;
};

TEST_F(FramePacerTest, HoldsAbout100DrawnFramesPerSecond) {
  for (double work : {0.0005, 0.002, 0.006}) {
    // Clears the count and the accumulated time left by the previous load. The clock itself runs
    // on, so start is taken anew.
    SetUp();
    double start = mClock.now;
    int frames = 0;
    while (mClock.now - start < 10.0) {
      DrawnPass(work);
      ++frames;
    }
    EXPECT_GE(frames, 950) << "work " << work;
    EXPECT_LE(frames, 1100) << "work " << work;
  }
}

TEST_F(FramePacerTest, ASlowMachineIsNotHeldBack) {
  double start = mClock.now;
  int frames = 0;
  while (mClock.now - start < 10.0) {
    DrawnPass(0.02);
    ++frames;
  }
  // 10 s of passes at 0.02 s each make 500, which leaves no room for added sleep.
  EXPECT_NEAR(frames, 500, 2);
}

TEST_F(FramePacerTest, FrameTimeNeverExceedsTheClamp) {
  float longest = 0.0f;
  for (int i = 0; i < 500; ++i) {
    if (i % 100 == 50) mClock.now += 3.0;  // a long pause: an inactive window, a slow load
    float dt = DrawnPass(0.001);
    longest = std::max(longest, dt);
    EXPECT_GT(dt, 0.0f);
    EXPECT_LE(dt, CFramePacer::kMaxFrameTime);
  }
  EXPECT_FLOAT_EQ(longest, CFramePacer::kMaxFrameTime);
}

TEST_F(FramePacerTest, TheCountStartsAgainWithEachAccumulatedSecond) {
  for (int i = 0; i < 150; ++i) DrawnPass(0.002);
  EXPECT_LT(gFrameTimeAcc, 1.0f);
  // 150 passes at about 0.01 s take some 1.5 s, so a count that never started again would stand at
  // 150.
  EXPECT_LT(gFrameCount, 110);
  EXPECT_NEAR(gFrameCount * CFramePacer::kSecondsPerCount, gFrameTimeAcc, 0.02);
}

TEST_F(FramePacerTest, TheSlideshowSleepsOutTheRestOfEachHundredthOfASecond) {
  struct SCase {
    double work;
    double slept;
  };
  for (const SCase& c : {SCase{0.0, 0.01}, SCase{0.004, 0.006}, SCase{0.01, 0.0}, SCase{0.03, 0.0}}) {
    const double start = mClock.now;
    mClock.now += c.work;
    mPacer.RestOfFrame(mTimer, start);
    EXPECT_NEAR(mClock.now - start - c.work, c.slept, 1e-9) << "work " << c.work;
  }
}

}  // namespace
