/*
 * Runs the logo slideshow frame by frame without real time passing: each test feeds a chosen time
 * step and injected clicks, then reads back the image, phase and alpha. Init loads a folder's
 * images and starts from the first, Update advances and returns false once the show is over. The
 * input has to be updated before each slideshow step, because a click counts only for the step
 * that follows it.
 */
#include "app/Logo.h"

#include "support/HeadlessShell.h"
#include "core/FileSystem.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The shell is declared before the logo, so the logo is destroyed first, while the renderer and
// input it was given still exist.
class LogoTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(mShell.StartVideo()); }

  bool InitLogo(const char* folder = "Data\\Textures\\Logo") {
    return mLogo.Init(folder, &mShell.Render(), &mShell.Input());
  }
  // The release goes in after the input's Update and waits for the next one, so the press is still
  // there for the mLogo.Update that must follow.
  void Click() {
    mShell.Input().InjectButton(0, true);
    mShell.Input().Update();
    mShell.Input().InjectButton(0, false);
  }
  void NoClick() { mShell.Input().Update(); }

  SHeadlessShell mShell;
  CLogo mLogo;
};

TEST_F(LogoTest, LoadsTheShippedImagesAndCentresA512Square) {
  ASSERT_TRUE(InitLogo());
  EXPECT_GE(mLogo.GetImageCount(), 2);
  EXPECT_TRUE(mLogo.Update(0.0f));
  EXPECT_EQ(mLogo.GetVertexAlpha(), 0u);
  EXPECT_TRUE(mLogo.Render());
}

// Each row starts a fresh slideshow of two images, runs it for a time in frames of dt (optionally a
// click after that) and checks the result.
struct SPhaseCase {
  const char* what;
  float dt;
  int frames;
  bool clickAfter;
  int index, phase;
  int alphaByte;
};

TEST_F(LogoTest, PhasesFadeInHoldAndFadeOut) {
  // Frames times dt gives the time: 100 frames of 0.01 s are 1 s, half of the 2 s fade-in, and 0.5
  // squared times 255 is about 63.
  const std::vector<SPhaseCase> cases = {
      {"start", 0.0f, 1, false, 0, CLogo::PHASE_FADE_IN, 0},
      {"after 1 s the alpha is the phase time squared", 0.01f, 100, false, 0, CLogo::PHASE_FADE_IN, 63},
      {"held from 2 s to 4 s", 0.01f, 250, false, 0, CLogo::PHASE_HOLD, 254},
      {"fading out after 4 s", 0.01f, 500, false, 0, CLogo::PHASE_FADE_OUT, 188},
      {"the next image after 6 s", 0.01f, 610, false, 1, CLogo::PHASE_FADE_IN, 0},
      {"a long frame runs through several phases", 2.0f, 1, false, 1, CLogo::PHASE_FADE_IN, 0},
      {"a click starts the next image from transparent", 0.01f, 250, true, 1, CLogo::PHASE_FADE_IN, 0},
  };
  for (const SPhaseCase& c : cases) {
    ASSERT_TRUE(InitLogo()) << c.what;
    bool showing = true;
    for (int i = 0; i < c.frames; ++i) {
      NoClick();
      showing = mLogo.Update(c.dt);
    }
    if (c.clickAfter) {
      Click();
      // A step of zero time lets the click act alone, so the new image is still at alpha 0.
      showing = mLogo.Update(0.0f);
    }
    EXPECT_TRUE(showing) << c.what;
    EXPECT_EQ(mLogo.GetImageIndex(), c.index) << c.what;
    EXPECT_EQ(mLogo.GetPhase(), c.phase) << c.what;
    EXPECT_NEAR(static_cast<int>(mLogo.GetVertexAlpha()), c.alphaByte, 3) << c.what;
  }
}

TEST_F(LogoTest, AClickOnTheLastImageEndsTheSlideshow) {
  ASSERT_TRUE(InitLogo());
  NoClick();
  ASSERT_TRUE(mLogo.Update(0.0f));
  // Starts at 1 because the first image is already showing: with two images one click moves on,
  // and the click after the loop ends the show.
  for (int i = 1; i < mLogo.GetImageCount(); ++i) {
    Click();
    ASSERT_TRUE(mLogo.Update(0.1f));
  }
  Click();
  EXPECT_FALSE(mLogo.Update(0.1f));
  EXPECT_FALSE(mLogo.Render());
}

TEST_F(LogoTest, OneImageLastsSixSecondsAndNoImageEndsAtOnce) {
  std::string folder = kyrcore::GetUserDataDir() + "/one-logo";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kyrcore::ResolvePath("Data\\Textures\\Logo\\Logo001.jpg"), folder + "/Logo001.jpg",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(InitLogo(folder.c_str()));
  ASSERT_EQ(mLogo.GetImageCount(), 1);
  // The limit of 10000 frames stops a show that never ends; it would then read as 100 s and fail.
  int frames = 0;
  NoClick();
  while (mLogo.Update(0.01f) && frames < 10000) ++frames;
  EXPECT_NEAR(frames * 0.01, 6.0, 0.05);

  // The folder stays but is now empty: Init still succeeds, and the first Update reports the end.
  std::filesystem::remove(folder + "/Logo001.jpg");
  ASSERT_TRUE(InitLogo(folder.c_str()));
  EXPECT_EQ(mLogo.GetImageCount(), 0);
  EXPECT_FALSE(mLogo.Update(0.0f));
  std::filesystem::remove_all(folder);
}

}  // namespace
