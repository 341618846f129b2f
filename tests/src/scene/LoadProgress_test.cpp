/*
 * Drives the loading screen's progress object on a headless shell, with a clock that the tests
 * move by hand. Init loads the pictures and needs a core; afterwards the object can be reached
 * through LoadingService, so that loaders such as LoadMusic step it. Steps walk through a table of
 * expected times, from which the percentage comes, while the clock limits how often the screen is
 * redrawn.
 */
#include "scene/LoadProgress.h"

#include "base/Music.h"
#include "base/Services.h"
#include "core/Log.h"
#include "support/HeadlessShell.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class LoadProgressTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(mShell.StartVideo());
    // Time stands still unless a test changes mNow, so redraw counts do not depend on the speed of
    // the machine.
    mProgress.GetClock().SetClock([this] { return mNow; });
  }

  SHeadlessShell mShell;
  CLoadProgress mProgress;
  double mNow = 0.0;
};

TEST_F(LoadProgressTest, LoadsEveryPictureOfTheScreen) {
  ASSERT_TRUE(mProgress.Init(&mShell.core));
  for (int i = 0; i < CLoadProgress::kPictureCount; ++i) EXPECT_TRUE(mProgress.HasPicture(i)) << i;
}

TEST_F(LoadProgressTest, TheSoundLoadersBelowStepItWhileItExists) {
  ASSERT_TRUE(mProgress.Init(&mShell.core));
  ASSERT_EQ(LoadingService(), &mProgress);
  LoadMusic();
  EXPECT_EQ(mProgress.GetStep(), kMusicCount) << "one step per track, loaded or not";
  ReleaseMusic();
  { CLoadProgress gone; }
  EXPECT_EQ(LoadingService(), nullptr);
}

TEST_F(LoadProgressTest, TheBarFollowsTheTableOfExpectedTimes) {
  ASSERT_TRUE(mProgress.Init(&mShell.core));
  EXPECT_FLOAT_EQ(mProgress.GetTableValue(0), 0.313f);
  EXPECT_FLOAT_EQ(mProgress.GetTableValue(11), 0.860f);
  EXPECT_FLOAT_EQ(mProgress.GetTableValue(657), 15.625f);
  EXPECT_FLOAT_EQ(mProgress.GetTableValue(CLoadProgress::kFilledSteps - 1), 15.719f);
  for (int i = 1; i < CLoadProgress::kFilledSteps; ++i)
    ASSERT_GE(mProgress.GetTableValue(i), mProgress.GetTableValue(i - 1)) << i;

  mProgress.Step(0, 0);
  // The percentage is the table value over the last one: 0.313 / 15.719 is about 1.99.
  EXPECT_NEAR(mProgress.GetPercent(), 1.99f, 0.01f);
  for (int i = 1; i < CLoadProgress::kFilledSteps; ++i) mProgress.Step(0, 0);
  EXPECT_FLOAT_EQ(mProgress.GetPercent(), 100.0f);
  // Steps past the table keep its last value.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(mProgress.Step(0, 0));
  EXPECT_FLOAT_EQ(mProgress.GetPercent(), 100.0f);
  EXPECT_EQ(mProgress.GetStep(), CLoadProgress::kFilledSteps + 50);
}

TEST_F(LoadProgressTest, RedrawsAtMostEveryTenthOfASecondAndOnTheLastStep) {
  struct SCase {
    double secondsPerStep;
    int minRedraws, maxRedraws;
  };
  // A still clock leaves two redraws. At 0.06 a step, a tenth of a second has passed on every
  // second step, giving about half of 663; at 0.2 each step redraws. The ranges allow for rounding
  // in the summed times.
  for (SCase c : {SCase{0.0, 2, 2}, {0.001, 7, 8}, {0.06, 331, 333}, {0.2, 663, 663}}) {
    // Steps and redraws add up within an object, so each case needs a new one; mNow simply runs
    // on.
    CLoadProgress progress;
    progress.GetClock().SetClock([this] { return mNow; });
    ASSERT_TRUE(progress.Init(&mShell.core));
    for (int i = 0; i < CLoadProgress::kFilledSteps; ++i) {
      progress.Step(0, 0);
      mNow += c.secondsPerStep;
    }
    EXPECT_GE(progress.GetRedrawCount(), c.minRedraws) << c.secondsPerStep;
    EXPECT_LE(progress.GetRedrawCount(), c.maxRedraws) << c.secondsPerStep;
  }
}

TEST_F(LoadProgressTest, MissingPicturesAreLeftOutAndANullCoreFails) {
  // A core whose render system knows no model folder finds none of the pictures.
  kyrcore::CCore bare;
  // Pictures that cannot be found are no reason for Init to fail, and stepping must work without
  // them.
  ASSERT_TRUE(mProgress.Init(&bare));
  for (int i = 0; i < CLoadProgress::kPictureCount; ++i) EXPECT_FALSE(mProgress.HasPicture(i));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(mProgress.Step(0, 0));

  std::vector<std::string> errors;
  kyrcore::SetLogCapture([&](const kyrcore::LogEntry& entry) {
    if (entry.level == kyrcore::LogLevel::Error) errors.push_back(entry.text);
  });
  EXPECT_FALSE(mProgress.Init(nullptr));
  // The capture refers to the local errors vector, so it has to be removed before that vector goes
  // away.
  kyrcore::SetLogCapture({});
  EXPECT_EQ(errors, std::vector<std::string>{"Null memory\n"});
}

}  // namespace
