#include "app/GameApp.h"

#include "base/AppPaths.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "app/Game.h"
#include "base/IniFile.h"
#include "core/Log.h"
#include "base/Music.h"
#include "base/Sounds.h"
#include "scene/LoadProgress.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <SDL.h>

namespace {

// Starts the application in a fresh per-user folder, headless, on a simulated clock: every reading of
// the app's timer moves it on by a step, so the logo slideshow passes in a few frames.
class GameAppStartupTest : public testing::Test {
protected:
  void SetUp() override {
    mFolder = kyrcore::GetUserDataDir() + "/app-test";
    std::filesystem::remove_all(mFolder);
    kyrcore::MakeDirs(mFolder);
    std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", mFolder.c_str());
    gVideo = kyrcore::SDevInitParams();
    gVideoRequest = 0;
    gFrameCount = 0;
    gFrameTimeAcc = 0.0f;
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& entry) {
      if (entry.channel != kyrcore::LogChannel::Core) return;
      if (entry.file == "Source\\GameApp") mShellLog.push_back(entry.text);
      if (entry.level == kyrcore::LogLevel::Error) mErrors.push_back(entry.text);
    });
  }
  void TearDown() override {
    if (mApp) mApp->ReleaseGame();
    mApp.reset();
    gApp = nullptr;
    kyrcore::SetLogCapture({});
    std::filesystem::remove_all(mFolder);
  }

  void WriteIni(const std::string& text) { std::ofstream(mFolder + "/game.ini") << text; }

  void MakeApp() {
    mApp = std::make_unique<CGameApp>();
    gApp = mApp.get();
    mApp->GetTimer().SetClock([this] { return mNow += mClockStep; });
    // Sleeping moves the simulated clock; the hook lets a test act between passes.
    mApp->GetPacer().SetSleep([this](double seconds) {
      mNow += seconds;
      ++mSleeps;
      if (mOnSleep) mOnSleep(mSleeps);
    });
  }

  static void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  std::string mFolder;
  std::unique_ptr<CGameApp> mApp;
  double mNow = 1000.0;
  double mClockStep = 1.0;
  int mSleeps = 0;
  std::function<void(int)> mOnSleep;
  std::vector<std::string> mShellLog;
  std::vector<std::string> mErrors;
};

TEST_F(GameAppStartupTest, AFirstStartUsesTheDefaultsAndLogsEveryStep) {
  MakeApp();
  ASSERT_TRUE(mApp->Init("game.ini"));
  EXPECT_TRUE(std::filesystem::exists(mFolder + "/game.ini"));
  EXPECT_EQ(gVideo.FullScreen, 1);
  EXPECT_EQ(gVideo.Width, 1024);
  EXPECT_EQ(gVideo.Height, 768);
  EXPECT_EQ(gVideo.Wide, 0);
  EXPECT_EQ(gVideo.Antialias, 0);
  EXPECT_STREQ(gIniName, "game.ini");
  EXPECT_THAT(mShellLog, testing::ElementsAre("GameApp Constructor", "New Game Ok.", "New Core Ok.", "Init. Beg",
                                              "Read info for ini. Beg", "Read info for ini. OK.", "FindMode. OK.",
                                              "FindBestMode. OK.", "Init window [OK].", "Init render [OK].",
                                              "Init input [OK].", "if(!mSoundSys->Init())",
                                              "mSoundSys->AddPath(Data\\Sound);", "Init sound [OK].",
                                              "Init all global. OK.", "Init Load Progress. OK.", "Init. OK."));
  EXPECT_TRUE(mErrors.empty()) << testing::PrintToString(mErrors);
}

TEST_F(GameAppStartupTest, ASizeTheDeviceDoesNotOfferFallsBackTo800x600) {
  WriteIni("[Video]\nFullScreen=0\nWidth=1234\nHeight=777\nRefreshRate=85\n");
  MakeApp();
  ASSERT_TRUE(mApp->Init("game.ini"));
  EXPECT_EQ(gVideo.Width, 800);
  EXPECT_EQ(gVideo.Height, 600);
  EXPECT_EQ(mErrors, std::vector<std::string>{"Find best mode 1234 x 777"});
  CIniFile ini;
  EXPECT_EQ(ini.GetInt("Video", "Width", 0), 800);
  EXPECT_EQ(ini.GetInt("Video", "Height", 0), 600);
  EXPECT_EQ(ini.GetInt("Video", "FullScreen", 1), 0);
}

TEST_F(GameAppStartupTest, TheGameLoadsItsSoundsAndRunsUntilQuit) {
  MakeApp();
  ASSERT_TRUE(mApp->Init("game.ini"));
  ASSERT_TRUE(mApp->InitGame());
  for (int i = 0; i < kSoundCount; ++i) EXPECT_NE(gSounds[i], nullptr) << i;
  for (int track = 0; track < kMusicCount; ++track) EXPECT_NE(gMusic[track], nullptr) << track;
  EXPECT_GT(gLoadProgress->GetStep(), kSoundCount);

  // The loop runs at a tenth of a millisecond per reading, so every pass sleeps; quit after 50.
  mClockStep = 0.0001;
  mOnSleep = [](int sleeps) {
    if (sleeps == 50) PushQuit();
  };
  mApp->Run();
  EXPECT_EQ(mSleeps, 50);
  // The poll that met the quit released the game and the systems; nothing was used afterwards.
  EXPECT_EQ(mApp->GetGame(), nullptr);
  EXPECT_EQ(gSounds[0], nullptr);
  EXPECT_EQ(gMusic[0], nullptr);
  EXPECT_EQ(gLoadProgress, nullptr);
  mApp->ReleaseGame();
  mApp.reset();
  EXPECT_THAT(mShellLog,
              testing::IsSupersetOf({"Start game [OK].", "Release No Window Beg.", "Game Release OK.",
                                     "InputSys Release OK.", "RenderSys Release OK.", "SoundSys Release OK.",
                                     "WindowSys Release OK.", "App Release Beg.", "GameCore Release OK."}));
  EXPECT_TRUE(mErrors.empty()) << testing::PrintToString(mErrors);
  CIniFile ini;
  EXPECT_FLOAT_EQ(ini.GetFloat("Game", "SoundVolume", -1.0f), 0.75f);
  EXPECT_FLOAT_EQ(ini.GetFloat("Game", "MusikVolume", -1.0f), 0.5f);
}

TEST_F(GameAppStartupTest, ADisplayRequestIsServedBetweenFrames) {
  MakeApp();
  ASSERT_TRUE(mApp->Init("game.ini"));
  ASSERT_TRUE(mApp->InitGame());
  mClockStep = 0.0001;
  int widthAfter = 0;
  mOnSleep = [&](int sleeps) {
    if (sleeps == 10) {
      gVideo.Width = 800;
      gVideo.Height = 600;
      gVideoRequest = 1;
    }
    if (sleeps == 20) {
      widthAfter = mApp->GetCore()->GetRender()->GetScreenWidth();
      PushQuit();
    }
  };
  mApp->Run();
  EXPECT_EQ(gVideoRequest, 0);
  EXPECT_EQ(widthAfter, 800);
  EXPECT_TRUE(mErrors.empty()) << testing::PrintToString(mErrors);
}

// A volume that is not a number or outside 0..1 gets its default (and is written back as such); any
// non-zero switch is on, once, for the window, the renderer and the options alike.
TEST_F(GameAppStartupTest, DamagedVolumesGetTheirDefaultsAndSwitchesReadAsZeroOrOne) {
  const struct {
    const char* sound;
    const char* music;
  } cases[] = {{"1.5", "-2"}, {"nan", "inf"}, {"-nan", "1e40"}};
  for (const auto& c : cases) {
    WriteIni(std::string("[Game]\nSoundVolume=") + c.sound + "\nMusikVolume=" + c.music +
             "\n[Video]\nFullScreen=7\nWide=-5\n");
    MakeApp();
    ASSERT_TRUE(mApp->Init("game.ini"));
    ASSERT_TRUE(mApp->InitGame());
    EXPECT_FLOAT_EQ(gSoundVolume, 0.75f) << c.sound;
    EXPECT_FLOAT_EQ(gMusicVolume, 0.5f) << c.music;
    EXPECT_EQ(gVideo.FullScreen, 1);
    EXPECT_EQ(gVideo.Wide, 1);
    mApp->ReleaseGame();
    mApp.reset();
    EXPECT_FLOAT_EQ(CIniFile().GetFloat("Game", "SoundVolume", -1.0f), 0.75f);
  }
}

// A quit (SIGTERM or a window close arrive as SDL_QUIT) half a second into the logos ends them at
// once; the main loop then acts on it before its first frame: the game saves and ends as usual.
TEST_F(GameAppStartupTest, AQuitDuringTheLogosEndsThemAtOnce) {
  MakeApp();
  mClockStep = 0.01;
  bool pushed = false;
  double pushedAt = 0.0;
  mApp->GetTimer().SetClock([&] {
    mNow += mClockStep;
    if (!pushed && mNow > 1000.5) {
      // Only once SDL's events run (the window is open) can the quit be queued.
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      pushed = SDL_PushEvent(&quit) == 1;
      pushedAt = mNow;
    }
    return mNow;
  });
  ASSERT_TRUE(mApp->Init("game.ini"));
  EXPECT_TRUE(pushed);
  EXPECT_LT(mNow - pushedAt, 0.5);  // the slideshow alone lasts seconds
  ASSERT_TRUE(mApp->InitGame());
  EXPECT_TRUE(mApp->Run());
  EXPECT_EQ(mSleeps, 0);
  EXPECT_EQ(mApp->GetGame(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(mFolder + "/game.ini"));
}

// Without an audio device the game starts and runs silent: one line says so, and none of the sound
// and music loads is reported.
TEST_F(GameAppStartupTest, WithoutAnAudioDeviceOneLineSaysTheGameRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> silent;
  kyrcore::SetLogCapture([&](const kyrcore::LogEntry& entry) {
    if (entry.level == kyrcore::LogLevel::Error && entry.channel == kyrcore::LogChannel::Core)
      mErrors.push_back(entry.text);
    if (entry.text.find("silent") != std::string::npos) silent.push_back(entry.text);
  });
  MakeApp();
  const bool started = mApp->Init("game.ini") && mApp->InitGame();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(started);
  for (int i = 0; i < kSoundCount; ++i) EXPECT_EQ(gSounds[i], nullptr) << i;
  EXPECT_EQ(gMusic[0], nullptr);
  EXPECT_EQ(silent.size(), 1u) << testing::PrintToString(silent);
  EXPECT_TRUE(mErrors.empty()) << testing::PrintToString(mErrors);
}

}  // namespace
