// The title screen with the shipped layout and art: its intro with and without a player profile, the
// screens its buttons ask for, the quit question and the developer key sequence.
#include "menus/MainMenu.h"

#include "base/BasePlayers.h"
#include "base/GameStates.h"
#include "base/Music.h"
#include "core/ScanCodes.h"
#include "game/Camera.h"
#include "game/StaticObject3D.h"
#include "interface/MiniWindow.h"
#include "menus/UserMenu.h"
#include "scene/ParticleManager.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"
#include "src/interface/InterfaceTestKit.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using interface_test::InterfaceTest;
// Length in seconds of one simulated frame. Time is handed to the menu as a number, so a test
// covers seconds of intro without waiting for them.
constexpr float kFrame = 1.0f / 60.0f;
// A mouse place well away from the buttons, used whenever a step is not meant to hover or click
// anything.
const kyrmath::Vec3 kNowhere(-100.0f, 0.0f, -100.0f);
// Put into the request globals before an action. If it is still there afterwards, no screen was
// asked for.
constexpr int kUnchanged = -1;

// Compares x and z with an absolute tolerance of 0.001 and ignores the height y, because the
// camera looks straight down and y does not move a model on the screen.
bool Near(const kyrmath::Vec3& a, const kyrmath::Vec3& b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

// Drives the title screen by hand, without the game's main loop. A click on a button therefore
// just leaves its request in gRequestedState, and the menu stays in place until the test hides it.
class MainMenuTest : public InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    // Errors and warnings only: the sound system reports itself.
    Log.clear();
    // Installed before the windows are loaded, so that a warning or error from their layouts or
    // art lands in Log, which the loading test checks.
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) {
      if (e.level != kyrcore::LogLevel::Info) Log.push_back(e.text);
    });
    ASSERT_EQ(Render().AddResourceFont("Data\\Font\\Font_zagolovok.tga", "Data\\Font\\Font_zagolovok.xml"), S_OK);
    gCamera.SetProjectionType(kyrgame::CCamera::kOrthographic);
    gCamera.SetFovX(40.0f);
    gCamera.SetFovY(30.0f);
    gCamera.SetPosition(kyrmath::Vec3(0.0f, 50.0f, 0.0f));
    // Looking down the y axis with z as the up direction makes world x and z the screen's axes.
    // The mouse places and the position checks rely on this.
    gCamera.SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f), kyrmath::Vec3(0.0f, 0.0f, 1.0f));
    gCamera.Update(0.0f, nullptr);
    gPlayers = new CBasePlayers;
    gCurrentPlayer = SPlayerInfo();
    // These globals outlive a test, so they are reset here. Otherwise a request or a half typed
    // key sequence from one test would leak into the next.
    gRequestedState = kUnchanged;
    gOptionsReturnState = kUnchanged;
    gDeveloperMode = 0;
    gDevKeyIndex = 0;
    gDevKeyTimer = 0.0f;
    gMiniWindow = new CMiniWindow(&Core);
    ASSERT_EQ(gMiniWindow->Load("Data\\Interface\\MiniWindow.xml", nullptr), S_OK);
    gMainMenu = new CMainMenu(&Core);
    ASSERT_EQ(gMainMenu->Load("Data\\Interface\\MainMenu.xml", nullptr), S_OK);
    // A second pointer to the same object for short access. Ownership stays with gMainMenu, which
    // TearDown deletes.
    Menu = gMainMenu;
  }
  void TearDown() override {
    delete gMainMenu;
    gMainMenu = nullptr;
    delete gMiniWindow;
    gMiniWindow = nullptr;
    std::vector<MString> names;
    // The names are collected into a separate list first, so deleting profiles does not disturb
    // the loop. Removing them matters because the intro and Play behave differently once a profile
    // exists.
    gPlayers->GetNames(names);
    for (const MString& name : names) gPlayers->DeletePlayer(name.c_str());
    delete gPlayers;
    gPlayers = nullptr;
    gDeveloperMode = 0;
    InterfaceTest::TearDown();
  }

  // Goes through gCurrentPlayer, so the new profile also becomes the current one. Fields other
  // than name and level keep whatever the test set before.
  void AddPlayer(const char* name, int maxLevel) {
    gCurrentPlayer.mName = name;
    gCurrentPlayer.mMaxLevel = maxLevel;
    gPlayers->SavePlayer(gCurrentPlayer);
  }
  // Runs one frame with the menu's Update inside it. A larger dt skips time in one go, as the
  // pause tests do; press is 1 for button down and 0 for up, and the default is used where the
  // button is left alone.
  void Step(float dt = kFrame, const kyrmath::Vec3& mouse = kNowhere, int press = -1) {
    Frame(
        mouse, [&] { Menu->Update(dt, nullptr); }, press);
  }
  // Runs the intro to its end; the seconds it took.
  float RunIntro() {
    float time = 0.0f;
    // The limit of 600 frames is 10 s, so a stuck intro fails the check below instead of hanging
    // the run. If the intro is already done, no frame runs and the result is 0.
    for (int i = 0; i < 600 && !Menu->bIntroDone; ++i, time += kFrame) Step();
    EXPECT_TRUE(Menu->bIntroDone);
    return time;
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the test goes on with
  // its own checks.
  void ShowAndRunIntro() {
    ASSERT_EQ(Menu->Show(), 1);
    RunIntro();
  }
  // Presses in one frame and releases in the next at the same point. The position is read once
  // beforehand, so the button should be at rest, which is why tests finish the intro first.
  void Click(const CButtonModel* button) {
    ASSERT_NE(button, nullptr);
    const kyrmath::Vec3 at = button->GetPosition();
    Step(kFrame, at, 1);
    Step(kFrame, at, 0);
  }
  // The key is held for one frame and up for the next, so two equal keys in a row arrive as two
  // presses. A key costs two frames, about 0.033 s.
  void PressKey(int key) {
    Input().InjectKey(key, true);
    Step();
    Input().InjectKey(key, false);
    Step();
  }
  void TypeKeys(const std::vector<int>& keys) {
    for (int key : keys) PressKey(key);
  }
  // Where the model file puts a model.
  kyrmath::Vec3 FilePosition(int model) {
    // Loads a fresh copy of the model instead of asking the menu, whose own copy has been moved by
    // the intro. The expected places thus come from the art file alone.
    kyrgame::CStaticObject3D object(&Core);
    EXPECT_GE(
        object.LoadModel("QTX_Start_Main_screen.KYRM", Menu->mFormInfo.ModelNames[model].c_str(), 1, 2, 1, 0), 0);
    return object.GetPosition();
  }
  CButtonModel* Button(int i) const { return Menu->GetButtonModel(i); }

  CMainMenu* Menu = nullptr;
};

const std::vector<int> kSequence(CMainMenu::kDevKeys, CMainMenu::kDevKeys + CMainMenu::kDevKeyCount);

TEST_F(MainMenuTest, LoadsEveryPartOfItsScene) {
  // The message after the check is evaluated only on failure, when Log has at least one entry, so
  // front() is not called on an empty list.
  EXPECT_TRUE(Log.empty()) << Log.front();
  for (int i = 0; i < CMainMenu::MODEL_COUNT; ++i)
    EXPECT_NE(Menu->GetModel(i)->pModel, nullptr) << Menu->mFormInfo.ModelNames[i].c_str();
  for (int i = 0; i < CMainMenu::BUTTON_COUNT; ++i) {
    ASSERT_NE(Button(i), nullptr) << i;
    EXPECT_NE(Button(i)->mClickMesh, nullptr) << i;
    EXPECT_FALSE(Button(i)->mText.IsEmpty()) << i;
  }
  for (int i = 0; i < CMainMenu::LABEL_COUNT; ++i) EXPECT_NE(Menu->GetLabel(i), nullptr) << i;
  for (const kyrcore::CMeshPoint& points : Menu->mLightPoints) EXPECT_GT(points.GetCountPoint(), 0);
}

TEST_F(MainMenuTest, IntroAssemblesTheSceneOnce) {
  // The profile has to exist before Show: without one the intro leaves out "User" and the names,
  // and ends earlier.
  AddPlayer("Anna", 3);
  ASSERT_EQ(Menu->Show(), 1);
  Step();
  // At the start: the heroine waits left of the screen, the buttons right of their places, the labels,
  // "User", the grey cat and the monkey are hidden.
  const kyrmath::Vec3 heroine = FilePosition(CMainMenu::MODEL_HEROINE);
  EXPECT_TRUE(Near(Menu->GetModel(CMainMenu::MODEL_HEROINE)->GetPosition(), heroine - kyrmath::Vec3(15, 0, 0)));
  EXPECT_GT(Button(CMainMenu::BUTTON_PLAY)->GetPosition().x, 20.0f);
  EXPECT_FALSE(Menu->GetModel(CMainMenu::MODEL_GREY_CAT)->bVisible);
  EXPECT_FALSE(Menu->GetModel(CMainMenu::MODEL_MONKEY)->bVisible);
  EXPECT_FALSE(Button(CMainMenu::BUTTON_USER)->bVisible);
  EXPECT_LT(Menu->GetLabel(CMainMenu::LABEL_WELCOME)->GetAlpha(), 0.05f) << "the names fade in";

  // The bear lands last (2.55 s + 0.9 s), then "User" slides in for 0.3 s.
  const float seconds = RunIntro() + kFrame;
  // The parts add up to 2.55 + 0.9 + 0.3 = 3.75 s, or 225 frames. The frame stepped before
  // RunIntro is added to its result, and the bounds leave a few frames for rounding.
  EXPECT_GT(seconds, 3.7f);
  EXPECT_LT(seconds, 3.9f);
  for (int i = CMainMenu::MODEL_LOGO; i < CMainMenu::MODEL_COUNT; ++i) {
    // The logo comes to rest 7 units above its place in the file, the other models of this range
    // exactly on theirs.
    const kyrmath::Vec3 rest = FilePosition(i) + kyrmath::Vec3(0, 0, i == CMainMenu::MODEL_LOGO ? 7.0f : 0.0f);
    EXPECT_TRUE(Near(Menu->GetModel(i)->GetPosition(), rest)) << Menu->mFormInfo.ModelNames[i].c_str();
    EXPECT_TRUE(Menu->GetModel(i)->bVisible) << Menu->mFormInfo.ModelNames[i].c_str();
  }
  for (int i : {CMainMenu::MODEL_LOADER_1, CMainMenu::MODEL_LOADER_2, CMainMenu::MODEL_LOADER_3})
    EXPECT_TRUE(Near(Menu->GetModel(i)->GetPosition(), FilePosition(i) - kyrmath::Vec3(0, 0, 5.5f)));
  EXPECT_FALSE(Menu->GetModel(CMainMenu::MODEL_LIGHT)->bVisible) << "the burst of light has faded";
  EXPECT_FALSE(Menu->GetModel(CMainMenu::MODEL_LOADING_HEROINE)->bVisible);
  for (int i = 0; i < CMainMenu::BUTTON_COUNT; ++i) {
    EXPECT_TRUE(Button(i)->bVisible) << i;
    EXPECT_LT(Button(i)->GetPosition().x, 20.0f) << i;
  }
  EXPECT_TRUE(Menu->GetLabel(CMainMenu::LABEL_WELCOME)->GetVisible());
  EXPECT_FLOAT_EQ(Menu->GetLabel(CMainMenu::LABEL_USER_NAME)->GetAlpha(), 1.0f);
  EXPECT_STREQ(Menu->GetLabel(CMainMenu::LABEL_USER_NAME)->GetText(), "Anna");

  // A later visit shows the finished screen at once.
  Menu->Hide();
  ASSERT_EQ(Menu->Show(), 1);
  // Checked before any further frame, so Show itself must leave the screen finished.
  EXPECT_TRUE(Menu->bIntroDone);
}

TEST_F(MainMenuTest, IntroPlaysTheAnimalsJingleWithTheBurstOfLight) {
  kyrsound::CSound jingle(1, 0);
  ASSERT_NE(Core.GetSound()->LoadSound("Main_menu_zveri.ogg", jingle, 1), 0);
  // The slot points to a local object, so it has to be cleared before the test returns.
  gMusic[4] = &jingle;
  ASSERT_EQ(Menu->Show(), 1);
  // A state other than 0 means not playing. Together with the check after the step this shows that
  // the jingle starts in the first update and not in Show.
  EXPECT_NE(jingle.IsState(), 0);
  Step();
  EXPECT_EQ(jingle.IsState(), 0) << "playing";
  jingle.Stop(0.0f);
  gMusic[4] = nullptr;
}

TEST_F(MainMenuTest, WithoutAProfileTheIntroEndsWithoutUserAndNamesAndPlayAsksForAName) {
  ASSERT_EQ(Menu->Show(), 1);
  RunIntro();
  EXPECT_FALSE(Button(CMainMenu::BUTTON_USER)->bVisible);
  EXPECT_FALSE(Menu->GetLabel(CMainMenu::LABEL_USER_NAME)->GetVisible());
  EXPECT_FALSE(Menu->GetLabel(CMainMenu::LABEL_WELCOME)->GetVisible());
  Click(Button(CMainMenu::BUTTON_PLAY));
  EXPECT_EQ(gRequestedState, kStateFirstUserName);

  // Back from the name entry with the first profile: "User" and the names arrive.
  AddPlayer("Mia", 1);
  Menu->Hide();
  // The menu notices the new profile on being shown again, and opens the intro once more for the
  // parts that were left out.
  ASSERT_EQ(Menu->Show(), 1);
  EXPECT_FALSE(Menu->bIntroDone);
  const float seconds = RunIntro();
  // Only the missing last part runs, such as the 0.3 s slide of "User". Replaying the whole intro
  // would take over 3 s.
  EXPECT_LT(seconds, 0.5f);
  EXPECT_TRUE(Button(CMainMenu::BUTTON_USER)->bVisible);
  EXPECT_TRUE(Menu->GetLabel(CMainMenu::LABEL_USER_NAME)->GetVisible());
  EXPECT_STREQ(Menu->GetLabel(CMainMenu::LABEL_USER_NAME)->GetText(), "Mia");
}

TEST_F(MainMenuTest, ButtonsAskForTheirScreens) {
  struct SCase {
    int button;
    int maxLevel;  // 0: no profile
    int state;
  };
  const SCase cases[] = {
      {CMainMenu::BUTTON_PLAY, 1, kStateComicsFirst},   {CMainMenu::BUTTON_PLAY, 2, kStateMap},
      {CMainMenu::BUTTON_PLAY, 0, kStateFirstUserName}, {CMainMenu::BUTTON_CREDITS, 1, kStateCredits},
      {CMainMenu::BUTTON_USER, 5, kStateUserMenu},      {CMainMenu::BUTTON_OPTIONS, 1, kStateOptions},
      {CMainMenu::BUTTON_TROPHY, 1, kStateTrophyMenu},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << ", level " << c.maxLevel);
    // Clears the profile of the round before, so a case with level 0 really has none and the
    // others have exactly one.
    gPlayers->DeletePlayer("Lea");
    if (c.maxLevel > 0) AddPlayer("Lea", c.maxLevel);
    ASSERT_EQ(Menu->Show(), 1);
    RunIntro();
    // Without this reset, a request left by the previous case could satisfy the check.
    gRequestedState = kUnchanged;
    Click(Button(c.button));
    EXPECT_EQ(gRequestedState, c.state);
    Menu->Hide();
  }
  EXPECT_EQ(gOptionsReturnState, kStateMainMenu);
}

TEST_F(MainMenuTest, UserSavesTheCurrentPlayerAndRefillsThePlayerList) {
  gUserMenu = new CUserMenu(&Core);
  ASSERT_EQ(gUserMenu->Load("Data\\Interface\\UserMenu.xml", nullptr), S_OK);
  ASSERT_NE(gUserMenu->pBox, nullptr);
  AddPlayer("Lea", 4);
  ShowAndRunIntro();
  // Changes the player in memory only. "Zoe" is not among the saved profiles until the click on
  // "User" writes her, which makes two names in the list along with "Lea".
  gCurrentPlayer.mName = "Zoe";
  gCurrentPlayer.mMoney = 1234;
  Click(Button(CMainMenu::BUTTON_USER));
  SPlayerInfo saved;
  ASSERT_GE(gPlayers->FindByName("Zoe", &saved), 0);
  EXPECT_EQ(saved.mMoney, 1234);
  ASSERT_EQ(gUserMenu->pBox->GetCount(), 2);
  EXPECT_STREQ(gUserMenu->pBox->GetString(1), "Zoe");
  // The shared fixture does not create this window, so the test that does must release it and
  // clear the global.
  delete gUserMenu;
  gUserMenu = nullptr;
}

TEST_F(MainMenuTest, ExitAsksAndYesQuits) {
  AddPlayer("Lea", 2);
  ShowAndRunIntro();
  Click(Button(CMainMenu::BUTTON_EXIT));
  ASSERT_TRUE(gMiniWindow->GetVisible());
  EXPECT_STREQ(gMiniWindow->GetLabel(CMiniWindow::LABEL_TEXT)->GetText(),
               gMiniWindow->mMessages[MINIWINDOW_EXIT].Text.c_str());
  // While the question is open nothing of the menu reacts: its Credits button lies elsewhere.
  for (int i = 0; i < 40; ++i) Step();
  Click(Button(CMainMenu::BUTTON_CREDITS));
  EXPECT_EQ(gRequestedState, kUnchanged);
  EXPECT_TRUE(gMiniWindow->GetVisible());
  Click(gMiniWindow->GetButtonModel(CMiniWindow::BUTTON_YES));
  EXPECT_EQ(gRequestedState, kStateQuit);
  EXPECT_FALSE(gMiniWindow->GetVisible());
}

TEST_F(MainMenuTest, NoClosesTheQuestionAndTheMenuGoesOn) {
  AddPlayer("Lea", 2);
  ShowAndRunIntro();
  PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(gMiniWindow->GetVisible()) << "Escape asks as Exit does";
  for (int i = 0; i < 40; ++i) Step();
  Click(gMiniWindow->GetButtonModel(CMiniWindow::BUTTON_NO));
  EXPECT_FALSE(gMiniWindow->GetVisible());
  EXPECT_EQ(gRequestedState, kUnchanged);
  // The same button that was ignored under the open question must work again once it is closed.
  Click(Button(CMainMenu::BUTTON_CREDITS));
  EXPECT_EQ(gRequestedState, kStateCredits);
}

TEST_F(MainMenuTest, WithoutAMessageWindowExitAndEscapeQuitAtOnce) {
  delete gMiniWindow;
  // The null pointer is what the menu must cope with here, and it also keeps TearDown from
  // deleting the window twice.
  gMiniWindow = nullptr;
  ShowAndRunIntro();
  Click(Button(CMainMenu::BUTTON_EXIT));
  EXPECT_EQ(gRequestedState, kStateQuit);
  // Both ways out ask for the same state, so the request is cleared to prove that Escape makes its
  // own.
  gRequestedState = kUnchanged;
  PressKey(kyrcore::DIK_ESCAPE);
  EXPECT_EQ(gRequestedState, kStateQuit);
}

TEST_F(MainMenuTest, EscapeDuringTheIntroDoesNothing) {
  ASSERT_EQ(Menu->Show(), 1);
  // The two frames of this key press fall at the very start of an intro that runs for seconds.
  PressKey(kyrcore::DIK_ESCAPE);
  EXPECT_FALSE(gMiniWindow->GetVisible());
  EXPECT_EQ(gRequestedState, kUnchanged);
}

TEST_F(MainMenuTest, TheDeveloperSequenceSwitchesTheDeveloperModeOn) {
  ShowAndRunIntro();
  TypeKeys(kSequence);
  EXPECT_EQ(gDeveloperMode, 1);
}

TEST_F(MainMenuTest, TheDeveloperSequenceStartsAgainAfterAWrongKeyAPauseOrAButton) {
  ShowAndRunIntro();
  // The sequence has seven keys; this is all of it but the last, so one more right key would
  // complete it.
  const std::vector<int> six(kSequence.begin(), kSequence.end() - 1);
  struct SCase {
    const char* what;
    std::vector<int> before;  // typed before the last key
    float pause;              // seconds waited before the last key
    int button;               // pressed before the last key, -1 none
  };
  // A wrong key comes after two right ones, then the sequence goes on where it stopped. Unless the
  // wrong key resets the count, the final key would switch the mode on.
  const std::vector<int> wrong = {kSequence[0], kSequence[1], kyrcore::DIK_Z, kSequence[2],
                                  kSequence[3], kSequence[4], kSequence[5]};
  for (const SCase& c : {SCase{"a wrong key", wrong, 0.0f, -1}, SCase{"six seconds", six, 6.0f, -1},
                         SCase{"Options", six, 0.0f, CMainMenu::BUTTON_OPTIONS}}) {
    TypeKeys(c.before);
    // Six seconds pass as twelve steps of 0.5 s; the cases without a pause skip the loop.
    for (float t = 0.0f; t < c.pause; t += 0.5f) Step(0.5f);
    if (c.button >= 0) Click(Button(c.button));
    PressKey(kSequence.back());
    EXPECT_EQ(gDeveloperMode, 0) << c.what;
    // The last key alone must not count as a beginning either, and a zero index lets the next case
    // start afresh.
    EXPECT_EQ(gDevKeyIndex, 0) << c.what;
  }
  TypeKeys(six);
  // Together with the six second case this places the allowed gap between four and six seconds.
  for (int i = 0; i < 4; ++i) Step(1.0f);
  PressKey(kSequence.back());
  EXPECT_EQ(gDeveloperMode, 1) << "four seconds between two keys is no pause";
}

// The same screen in the real game: the game's own update order, its fade and its quit state.
class MainMenuInTheGame : public ::testing::Test {
protected:
  // The profile and the settings naming it are written before the start, so the game comes up with
  // "Anna" present and the full intro runs. The tests begin on the finished title screen.
  void SetUp() override {
    Game.AddPlayer("Anna");
    Game.WriteIni("[Game]\nPlayerName=Anna\n");
    ASSERT_TRUE(Game.Start());
    ASSERT_NE(gMainMenu, nullptr);
    ASSERT_TRUE(Game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400));
  }
  CGameFixture Game;
};

TEST_F(MainMenuInTheGame, NoKeepsTheGameAndYesEndsIt) {
  Game.ClickButton(gMainMenu, CMainMenu::BUTTON_EXIT);
  ASSERT_TRUE(gMiniWindow->GetVisible());
  ASSERT_TRUE(Game.Frames(40));
  Game.ClickButton(gMiniWindow, CMiniWindow::BUTTON_NO);
  EXPECT_FALSE(gMiniWindow->GetVisible());
  // Frames returns true while the game keeps running, so this shows that No has not ended the main
  // loop.
  EXPECT_TRUE(Game.Frames(5));
  EXPECT_EQ(gCurrentState, kStateMainMenu);

  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(gMiniWindow->GetVisible());
  ASSERT_TRUE(Game.Frames(40));
  Game.ClickButton(gMiniWindow, CMiniWindow::BUTTON_YES);
  EXPECT_FALSE(Game.Frames(60)) << "the quit state ends the main loop";
  EXPECT_EQ(gRequestedState, kStateQuit);
}

TEST_F(MainMenuInTheGame, TheLightSpotsShedSparklesWhileTheMenuIsShown) {
  CParticleEffect& sparkles = gParticleManager[PE_MENU_SPARKLES];
  ASSERT_NE(sparkles.pSystem, nullptr);
  EXPECT_TRUE(sparkles.bActive);
  // Each of the three spots sheds one every 1.2 s at a random phase; a sparkle lives 1.15 s. After a
  // first full period every spot has shed, and within the next period there is a moment when all three
  // sparkles live (the three 0.05 s gaps cannot cover it), but never a fourth.
  const int period = static_cast<int>(1.2f / CGameFixture::kFrameTime) + 1;
  ASSERT_TRUE(Game.Frames(period));
  int most = 0;
  for (int frame = 0; frame < period; ++frame) {
    // Advancing one frame at a time lets the highest count be seen even if all three sparkles
    // overlap only briefly.
    ASSERT_TRUE(Game.Frames(1));
    const int live = sparkles.pSystem->GetLiveCount();
    most = std::max(most, live);
    for (int i = 0; i < live; ++i)
      EXPECT_FLOAT_EQ(sparkles.pSystem->GetParticle(i)->vPos.y, 20.0f) << "on a light spot's point";
  }
  // A sparkle dies 0.05 s before its spot sheds the next, so one spot has at most one alive and
  // three spots at most three.
  EXPECT_EQ(most, 3);
  const auto& list = gMainMenu->mRenderList.mObjects;
  EXPECT_NE(std::find(list.begin(), list.end(), &sparkles), list.end());
  gMainMenu->Hide();
  EXPECT_FALSE(sparkles.bActive);
  // Stopped inside the test rather than left to the fixture, so that the release of the effect can
  // be checked.
  Game.Stop();
  EXPECT_EQ(sparkles.pSystem, nullptr) << "the game releases the effects at its end";
}

TEST_F(MainMenuInTheGame, TypingTheDeveloperSequenceSwitchesTheDeveloperModeOn) {
  // Here the keys pass through the game's own input and update order, not through a direct call of
  // the menu's Update.
  for (int key : kSequence) Game.PressKey(key);
  EXPECT_EQ(gDeveloperMode, 1);
}

}  // namespace
