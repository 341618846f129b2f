// The screen state machine, driven through the real game frame by frame: start-up, covered and
// immediate changes, refused windows, the pause key, the display-change steps, quitting and the
// requests the game refuses.
#include "app/Game.h"

#include "base/BasePlayers.h"
#include "app/GameApp.h"
#include "base/GameStates.h"
#include "base/IniFile.h"
#include "base/Music.h"
#include "characters/Seller.h"
#include "core/ScanCodes.h"
#include "app/WindowTable.h"
#include "interface/MiniWindow.h"
#include "menus/EscMenu.h"
#include "menus/MainMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/TrophyNew.h"
#include "minigames/MinigameShow01.h"
#include "render/RenderSystem.h"
#include "scene/DarkFade.h"
#include "scene/ScreenFade.h"
#include "sound/Sound.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Picks the error-level texts out of the fixture's log, so that a failed check can print the
// messages themselves.
std::vector<std::string> Errors(const CGameFixture& game) {
  std::vector<std::string> errors;
  for (const kyrcore::LogEntry& entry : game.Log())
    if (entry.level == kyrcore::LogLevel::Error) errors.push_back(entry.text);
  return errors;
}

TEST(GameStartup, WithAProfileTheMainMenuOpensForThatPlayer) {
  CGameFixture game;
  game.AddPlayer("Bruno");
  game.AddPlayer("Anna");
  // Anna is the second profile added, so opening for her shows that the name decides and not the
  // order.
  game.WriteIni("[Game]\nPlayerName=Anna\n");
  ASSERT_TRUE(game.Start());
  EXPECT_TRUE(game.Frames(3));
  EXPECT_EQ(gCurrentState, kStateMainMenu);
  EXPECT_EQ(gRequestedState, kStateMainMenu);
  ASSERT_NE(gMainMenu, nullptr);
  EXPECT_EQ(gWindowTable.Get(kStateMainMenu), gMainMenu);
  EXPECT_EQ(gWindowTable.Get(kStateMiniWindow), gMiniWindow);
  EXPECT_EQ(gMainMenu->bNoProfile, 0);
  EXPECT_EQ(gCurrentPlayer.mName, "Anna");
  EXPECT_EQ(gMusicIndex, 4);
  EXPECT_TRUE(Errors(game).empty()) << testing::PrintToString(Errors(game));
}

// The loading dresses the heroine, so that she is drawn whatever screen shows her before a level does.
TEST(GameStartup, TheHeroineIsDressedOnceTheGameHasLoaded) {
  CGameFixture game;
  ASSERT_TRUE(game.Start());
  ASSERT_NE(gSeller, nullptr);
  const SSellerLook& look = gSeller->mLook;
  EXPECT_EQ(look.bCustomLook, 1);
  EXPECT_GE(look.nBodyCostume, 0);
  EXPECT_LT(look.nBodyCostume, CSeller::kCostumes);
  EXPECT_GE(look.nLegsCostume, 0);
  EXPECT_LT(look.nLegsCostume, CSeller::kCostumes);
}

TEST(GameStartup, APlayerNameThatMatchesNoProfileTakesTheFirstAndIsRewritten) {
  CGameFixture game;
  game.AddPlayer("Anna");
  game.WriteIni("[Game]\nPlayerName=Nobody\n");
  // The name is matched while the game starts: the checks below hold without a single frame having
  // run.
  ASSERT_TRUE(game.Start());
  EXPECT_EQ(gCurrentPlayer.mName, "Anna");
  char name[kIniTextSize];
  CIniFile().GetString("Game", "PlayerName", name, "");
  EXPECT_STREQ(name, "Anna");
}

TEST(GameStartup, WithoutAProfileTheMainMenuAsksForOne) {
  CGameFixture game;
  ASSERT_TRUE(game.Start());
  game.Frames(2);
  EXPECT_EQ(gCurrentState, kStateMainMenu);
  ASSERT_NE(gMainMenu, nullptr);
  EXPECT_EQ(gMainMenu->bNoProfile, 1);
}

TEST(GameStartup, AClickOnTheMainMenusOptionsButtonOpensTheOptions) {
  CGameFixture game;
  game.AddPlayer("Anna");
  ASSERT_TRUE(game.Start());
  // The test waits for the menu's intro to finish and then gives it ten more frames before it
  // looks for the button and clicks.
  ASSERT_TRUE(game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 600));
  game.Frames(10);
  CButtonModel* options = gMainMenu->GetButtonModel(CMainMenu::BUTTON_OPTIONS);
  ASSERT_NE(options, nullptr);
  // The interface lies in the x/z plane. Taking the button's own position keeps the test
  // independent of the menu's layout.
  game.ClickWorld(options->GetPosition().x, options->GetPosition().z);
  EXPECT_TRUE(game.RunUntil([] { return gCurrentState == kStateOptions; }, 20));
  // The options remember the screen they were opened from; the Close button below relies on this
  // value.
  EXPECT_EQ(gOptionsReturnState, kStateMainMenu);
  // Close goes back where they were opened from.
  game.Frames(40);
  CButtonModel* close = gOptionsMenu->GetButtonModel(COptionsMenu::BUTTON_CLOSE);
  ASSERT_NE(close, nullptr);
  game.ClickWorld(close->GetPosition().x, close->GetPosition().z);
  EXPECT_TRUE(game.RunUntil([] { return gCurrentState == kStateMainMenu; }, 20));
}

// The real game with test windows on the screens a test goes through.
class GameFlowTest : public testing::Test {
protected:
  // The real game starts first, and only then do test windows take over the two slots. The game is
  // already in the main-menu state by then, so no change will open the new menu window and it is
  // shown by hand. That call is taken out of nShows again, so that the tests count only what the
  // game does.
  void SetUp() override {
    game.AddPlayer("Anna");
    ASSERT_TRUE(game.Start());
    menu = game.SetWindow(kStateMainMenu);
    map = game.SetWindow(kStateMap);
    menu->Show();
    menu->nShows = 0;
  }

  // The fixture hands out the two windows below as plain pointers; the tests use them and never
  // delete them.
  CGameFixture game;
  CTestWindow* menu = nullptr;
  CTestWindow* map = nullptr;
};

TEST_F(GameFlowTest, ARequestIsCoveredByTheScreenFadeWhileTheWindowsChange) {
  // Here the window itself asks for the change during its update. Many of the other tests write
  // gRequestedState directly before a frame.
  menu->nRequestOnUpdate = kStateMap;
  game.Frame();
  // The request is parked until the screen is covered.
  EXPECT_TRUE(gScreenFade.bVisible);
  EXPECT_EQ(gPendingState, kStateMap);
  EXPECT_EQ(gCurrentState, kStateMainMenu);
  EXPECT_EQ(menu->nUpdates, 1);

  // 0.25 s of fading in (8 frames of 1/32 s), one frame to hold: the switch comes in the 9th frame.
  game.Frames(8);
  EXPECT_EQ(gCurrentState, kStateMainMenu);
  EXPECT_TRUE(menu->bOpen);
  EXPECT_EQ(gScreenFade.GetPhase(), CScreenFade::kHolding);
  game.Frame();
  EXPECT_EQ(gCurrentState, kStateMap);
  EXPECT_EQ(gPreviousState, kStateMainMenu);
  EXPECT_FALSE(menu->bOpen);
  EXPECT_TRUE(map->bOpen);
  EXPECT_EQ(gScreenFade.GetPhase(), CScreenFade::kFadingOut);

  // 0.25 s of fading out over the new window, which is drawn but does not run yet; it runs in the
  // frame in which the cover goes.
  game.Frames(7);
  EXPECT_TRUE(gScreenFade.bVisible);
  EXPECT_EQ(map->nUpdates, 0);
  EXPECT_GT(map->nRenders, 0);
  game.Frame();
  EXPECT_FALSE(gScreenFade.bVisible);
  EXPECT_EQ(map->nUpdates, 1);
  // Eighteen frames have run since the start of the test (1 + 8 + 1 + 7 + 1), yet the menu still
  // has only the update that made the request: the old window does not run under the cover.
  EXPECT_EQ(menu->nUpdates, 1);
}

TEST_F(GameFlowTest, AWindowThatRefusesToOpenLeavesTheOldOneOpenAndVisible) {
  map->nShowResult = 0;
  gRequestedState = kStateMap;
  // Twelve frames reach past the switch under the cover, which comes around the tenth, so the
  // refusal has happened by now.
  game.Frames(12);
  EXPECT_EQ(gCurrentState, kStateMainMenu);
  // The request falls back together with the state. Left at kStateMap it would go on asking for
  // the refused screen; the single Show counted on the map below confirms that it was tried once.
  EXPECT_EQ(gRequestedState, kStateMainMenu);
  EXPECT_TRUE(game.Logged("Change GameState"));
  EXPECT_EQ(map->nShows, 1);
  // The old window is really hidden for the change and then shown again after the refusal, hence
  // one of each.
  EXPECT_EQ(menu->nHides, 1);
  EXPECT_EQ(menu->nShows, 1);
  EXPECT_TRUE(menu->bOpen);
  EXPECT_TRUE(menu->GetVisible());
  // Once the cover is gone the old screen runs again.
  game.Frames(10);
  EXPECT_GT(menu->nUpdates, 0);
}

TEST_F(GameFlowTest, AWindowThatRefusesAndAsksForAnotherScreenLeadsThere) {
  CTestWindow* users = game.SetWindow(kStateUserMenu);
  map->nShowResult = 0;
  // The map refuses to open and names another screen in the same call. That request must win over
  // the fallback to the old screen.
  map->nRequestOnShow = kStateUserMenu;
  gRequestedState = kStateMap;
  // One cover must serve both steps: the switch comes around the tenth frame, and a second cover
  // would need about nine more before the user menu could open.
  game.Frames(12);
  EXPECT_EQ(gCurrentState, kStateUserMenu);
  EXPECT_TRUE(users->bOpen);
  EXPECT_FALSE(map->bOpen);
  EXPECT_FALSE(menu->bOpen);
  // Being led elsewhere does not count as a failed change, so the message of a plain refusal must
  // be absent.
  EXPECT_FALSE(game.Logged("Change GameState"));
}

TEST_F(GameFlowTest, EscapeInLevelPlayOpensThePauseMenuAtOnce) {
  CTestWindow* pause = game.SetWindow(kStateLevelPause);
  game.ForceState(kStateLevelPlay);
  // PressKey runs the game as well, since the new state is checked without another frame in
  // between.
  game.PressKey(kyrcore::DIK_ESCAPE);
  EXPECT_EQ(gCurrentState, kStateLevelPause);
  EXPECT_TRUE(pause->bOpen);
  EXPECT_FALSE(gScreenFade.bVisible);
  // Back to play at once, too.
  pause->nRequestOnUpdate = kStateLevelPlay;
  game.Frame();
  EXPECT_EQ(gCurrentState, kStateLevelPlay);
  EXPECT_FALSE(pause->bOpen);
}

TEST_F(GameFlowTest, TheQuitStateStopsTheMusicAndEndsTheLoop) {
  // The interface music loops once the main-menu jingle has had its 3.8 s.
  game.Frames(125);
  ASSERT_EQ(gMusicIndex, 0);
  ASSERT_NE(gMusic[0], nullptr);
  // In this test 0 stands for music that plays and 1 for music that has stopped.
  EXPECT_EQ(gMusic[0]->IsState(), 0);
  gRequestedState = kStateQuit;
  EXPECT_TRUE(game.RunUntil([] { return gCurrentState == kStateQuit; }, 20));
  // The quit runs once the cover has gone, and ends the loop in that frame.
  EXPECT_EQ(gMusic[0]->IsState(), 0);
  // The state has changed under the cover, which still needs 8 frames (0.25 s) to fade out; 20
  // frames are enough for that and for the quit behind it.
  game.Frames(20);
  EXPECT_FALSE(game.IsRunning());
  EXPECT_FALSE(gScreenFade.bVisible);
  EXPECT_EQ(gMusic[0]->IsState(), 1);
  // Quitting is no failure.
  EXPECT_EQ(game.ErrorText(), "");
}

TEST_F(GameFlowTest, TheMainLoopEndedByTheQuitStateReportsNoFailure) {
  game.ForceState(kStateQuit);
  // The loop is called directly in the quit state. It must return true although it ends, because
  // false would count as a failure.
  EXPECT_TRUE(game.App().Loop());
  EXPECT_EQ(game.ErrorText(), "");
}

// After a change of display mode the options ask for kStateReInit together with the device request; the
// shell re-initialises the device between frames, the game refits its windows and goes on.
struct SReInitCase {
  // The value for gReInitToOptions: 0 leads to the warning screen after the device change, 1
  // straight back to the options.
  uint8_t toOptions;
  int expected;
};

// Readable ctest names (the raw bytes would show the struct's padding).
void PrintTo(const SReInitCase& c, std::ostream* os) {
  *os << "toOptions " << int(c.toOptions) << " -> " << c.expected;
}

// Deriving from GameFlowTest reuses its started game and test windows; WithParamInterface adds the
// parameter without bringing a second testing::Test base.
class GameReInitTest : public GameFlowTest, public testing::WithParamInterface<SReInitCase> {};

TEST_P(GameReInitTest, TheDeviceIsReInitialisedAndTheGameGoesOn) {
  CTestWindow* options = game.SetWindow(kStateOptions);
  CTestWindow* warning = game.SetWindow(kStateOptionsWarning);
  game.ForceState(kStateOptions);
  // ForceState sets the state without opening its window, so the options are shown by hand.
  options->Show();
  gReInitToOptions = GetParam().toOptions;
  gVideo.Width = 800;
  gVideo.Height = 600;
  // The device request and the state request are both set before the next frame, so that the
  // device has its new size by the time the game handles kStateReInit.
  gVideoRequest = 1;
  gRequestedState = kStateReInit;
  // Five frames are fewer than the eight a cover needs to fade in, so reaching the state in this
  // limit already shows that the change is uncovered.
  EXPECT_TRUE(game.RunUntil([] { return gCurrentState == kStateReInit; }, 5));
  EXPECT_EQ(gRenderSys->GetScreenWidth(), 800);
  // The device request is served before the game's own step: the windows are refitted only in the
  // frame that follows.
  EXPECT_EQ(gVideoRequest, 0);
  EXPECT_FALSE(gScreenFade.bVisible);
  game.Frame();
  EXPECT_TRUE(game.Logged("CGame::ReInit() enter"));
  EXPECT_EQ(options->nReInits, 1);
  EXPECT_EQ(gCurrentState, GetParam().expected);
  // The flag serves one change only; left set, it would skip the warning screen at the next change
  // of mode.
  EXPECT_EQ(gReInitToOptions, 0);
  EXPECT_EQ(GetParam().expected == kStateOptions ? options->bOpen : warning->bOpen, true);
}

INSTANTIATE_TEST_SUITE_P(Steps, GameReInitTest,
                         testing::Values(SReInitCase{0, kStateOptionsWarning}, SReInitCase{1, kStateOptions}));

TEST_F(GameFlowTest, AnAspectSwitchSetsTheCameraUpAgainAndReturns) {
  game.SetWindow(kStateOptions);
  game.ForceState(kStateReInitWide);
  // The way back is the state stored here, not the options screen, although that has a window too.
  gOptionsReturnState = kStateMainMenu;
  gVideo.Wide = 1;
  game.Frame();
  EXPECT_TRUE(game.Logged("-------------ReInitWide---------------"));
  EXPECT_EQ(gCurrentState, kStateMainMenu);
  // The new aspect has also been written to the settings. The default of 0 makes a missing entry
  // fail the check.
  EXPECT_EQ(CIniFile().GetInt("Video", "Wide", 0), 1);
}

TEST_F(GameFlowTest, RequestsOutsideTheStatesAndForOverlaySlotsAreRefused) {
  // The first four values lie below or above the range of states. The last two have slots in the
  // window table, but these belong to windows that lie over a screen and are no screens
  // themselves.
  for (int bad : {-1, -100, 48, 1000, kStateConfirmBuy1, kStateMiniWindow}) {
    gRequestedState = bad;
    // One frame refuses the request and sets it back, so each round starts from the main menu
    // again.
    game.Frame();
    EXPECT_EQ(gCurrentState, kStateMainMenu) << bad;
    EXPECT_EQ(gRequestedState, kStateMainMenu) << bad;
    EXPECT_TRUE(game.Logged("Refused game state " + std::to_string(bad))) << bad;
  }
  EXPECT_FALSE(gScreenFade.bVisible);
  EXPECT_TRUE(menu->bOpen);
}

TEST_F(GameFlowTest, AStateWithoutAWindowGoesBackToTheMainMenu) {
  // State 6 is within the range but has no window here. Unlike a refused request it is already the
  // current state, so the game has to leave it by a change of its own.
  game.ForceState(6);
  game.Frame();
  EXPECT_TRUE(game.Logged("State 6"));
  EXPECT_TRUE(game.RunUntil([] { return gCurrentState == kStateMainMenu; }, 20));
  EXPECT_TRUE(menu->bOpen);
}

TEST_F(GameFlowTest, OverlaysRunEveryFrameButTheMessageWindowIsLeftToItsScreen) {
  CTestWindow* overlays[] = {game.SetWindow(kStateConfirmBuy1), game.SetWindow(kStateConfirmBuyHeart),
                             game.SetWindow(kStateMapWarning)};
  CTestWindow* message = game.SetWindow(kStateMiniWindow);
  // The message window is opened on purpose: the zeros below then mean that the game leaves it
  // alone, not that it was closed.
  message->Show();
  game.Frames(5);
  for (CTestWindow* overlay : overlays) EXPECT_EQ(overlay->nUpdates, 5);
  EXPECT_EQ(message->nUpdates, 0);
  EXPECT_EQ(message->nRenders, 0);
  EXPECT_EQ(menu->nUpdates, 5);
}

TEST_F(GameFlowTest, TheNewTrophyOpensOverTheScreenWithTheDeveloperKey) {
  CTestWindow* trophy = game.SetWindow(kStateTrophyNew);
  gDeveloperMode = 1;
  // F1 goes down a frame ahead of T, so that it already counts as held when T arrives.
  game.SetKey(kyrcore::DIK_F1, true);
  game.Frame();
  game.PressKey(kyrcore::DIK_T);
  EXPECT_EQ(gCurrentState, kStateTrophyNew);
  EXPECT_EQ(gPreviousState, kStateMainMenu);
  ASSERT_NE(gTrophyNew, nullptr);
  // Which trophy comes up does not matter; the number only has to stay within 0 to 14.
  EXPECT_GE(gTrophyNew->nTrophy, 0);
  EXPECT_LT(gTrophyNew->nTrophy, 15);
  EXPECT_TRUE(trophy->bOpen);
  EXPECT_TRUE(menu->bOpen);
  int menuRenders = menu->nRenders;
  game.Frame();
  // The menu stays open beneath the trophy and is still drawn once a frame.
  EXPECT_EQ(menu->nRenders, menuRenders + 1);
  EXPECT_EQ(trophy->nUpdates, 1);
  // Closing it goes back without opening the screen again.
  trophy->nRequestOnUpdate = kStateMainMenu;
  game.Frame();
  EXPECT_EQ(gCurrentState, kStateMainMenu);
  EXPECT_FALSE(trophy->bOpen);
  // SetUp cleared this count, so zero proves that the menu was never closed and opened again.
  EXPECT_EQ(menu->nShows, 0);
}

TEST_F(GameFlowTest, TheMouseIsMappedIntoTheInterfaceWorldEveryFrame) {
  game.MoveMouseToWorld(10.0f, -5.0f);
  // Moving the mouse alone does not change gMouseWorld; the frame maps it. ClickWorld below needs
  // no extra frame.
  game.Frame();
  EXPECT_NEAR(gMouseWorld.x, 10.0f, 0.05f);
  EXPECT_NEAR(gMouseWorld.z, -5.0f, 0.05f);
  game.ClickWorld(-15.0f, 12.0f);
  EXPECT_NEAR(gMouseWorld.x, -15.0f, 0.05f);
  EXPECT_NEAR(gMouseWorld.z, 12.0f, 0.05f);
}

// One question to the hint gate: the current state, the window lying over it, the argument passed,
// and the answer expected.
struct SHintCase {
  int state;
  int visibleWindow;  // -1 none
  // Passed on to HintGateOpen. It can change the answer: kStateReInit is closed with true and open
  // with false.
  bool forUpdate;
  bool open;
};

TEST_F(GameFlowTest, TheHintGateHoldsHintsBackUnderWindowsAndInSomeStates) {
  // The window over the screen and the state count together: kStateMapWarning holds hints back on
  // the map, but the same visible window leaves them open in the workshop.
  const SHintCase cases[] = {
      {kStateMainMenu, -1, true, true},
      {kStateMap, -1, true, true},
      {kStateLevelPlay, -1, false, true},
      {kStateOptions, -1, true, false},
      {kStateOptionsWarning, -1, false, false},
      {kStateTrophyNew, -1, true, false},
      {kStateLevelPause, -1, true, false},
      {kStateMinigamePause, -1, false, false},
      {kStateReInit, -1, true, false},
      {kStateReInit, -1, false, true},
      {kStateReInitWide, -1, true, false},
      {kStateMainMenu, kStateMiniWindow, true, false},
      {kStateMap, kStateConfirmBuy1, false, false},
      {kStateTovar, kStateConfirmBuyHeart, true, false},
      {kStateMap, kStateMapWarning, true, false},
      {kStateWorkshop, kStateMapWarning, true, true},
  };
  CTestWindow* overlays[kWindowTableSize] = {};
  for (int state : {kStateConfirmBuy1, kStateConfirmBuyHeart, kStateMapWarning, kStateMiniWindow})
    overlays[state] = game.SetWindow(state);
  for (const SHintCase& c : cases) {
    // All four windows are set for each case, so that none stays visible from the case before;
    // with -1 no state matches and all are hidden.
    for (int state : {kStateConfirmBuy1, kStateConfirmBuyHeart, kStateMapWarning, kStateMiniWindow})
      overlays[state]->SetVisible(state == c.visibleWindow);
    game.ForceState(c.state);
    EXPECT_EQ(CGame::HintGateOpen(c.forUpdate), c.open)
        << c.state << " " << c.visibleWindow << " " << c.forUpdate;
  }
}

// The pause menu over a client's-pet game: the game stays open under it; resuming goes on without
// opening the game again, restarting opens it afresh, leaving for the map closes it too.
struct SPauseCase {
  uint8_t resume;
  int request;
  // How often the game's window has been shown by the end, counting the test's own Show: 1 means
  // it was not opened again, 2 that it was opened afresh.
  int gameShows;
  bool gameOpen;
};

void PrintTo(const SPauseCase& c, std::ostream* os) {
  *os << "resume " << int(c.resume) << " request " << c.request << " shows " << c.gameShows
      << (c.gameOpen ? " open" : " closed");
}

class GamePauseTest : public GameFlowTest, public testing::WithParamInterface<SPauseCase> {};

TEST_P(GamePauseTest, ThePausedGameStaysUnderThePauseMenu) {
  CTestWindow* cat = game.SetWindow(kStateMinigameCat);
  // The window sits in the kStateLevelPause slot while the state below is kStateMinigamePause:
  // both pauses use the same window.
  CTestWindow* pause = game.SetWindow(kStateLevelPause);
  game.ForceState(kStateMinigameCat);
  // This is the first of the shows that gameShows counts.
  cat->Show();
  gRequestedState = kStateMinigamePause;
  game.Frame();
  ASSERT_EQ(gCurrentState, kStateMinigamePause);
  EXPECT_TRUE(cat->bOpen);
  EXPECT_TRUE(pause->bOpen);
  ASSERT_NE(gEscMenu, nullptr);
  // A test window stands in the pause menu's slot, so the test fills in by hand the fields of
  // gEscMenu that tell the game how to go on.
  gEscMenu->nReturnState = kStateMinigameCat;
  gEscMenu->bResume = GetParam().resume;
  int catRenders = cat->nRenders;
  int catUpdates = cat->nUpdates;
  game.Frame();
  EXPECT_EQ(cat->nRenders, catRenders + 1);
  // The paused game is drawn beneath the menu but gets no update, so it stands still.
  EXPECT_EQ(cat->nUpdates, catUpdates);

  gRequestedState = GetParam().request;
  game.RunUntil([] { return gCurrentState != kStateMinigamePause; }, 20);
  EXPECT_EQ(gCurrentState, GetParam().request);
  EXPECT_FALSE(pause->bOpen);
  EXPECT_EQ(cat->nShows, GetParam().gameShows);
  EXPECT_EQ(cat->bOpen, GetParam().gameOpen);
}

// Resuming leaves the open game as it is (1 show), restarting shows it once more (2), and leaving
// for the map closes it even with bResume set.
INSTANTIATE_TEST_SUITE_P(Ways, GamePauseTest,
                         testing::Values(SPauseCase{1, kStateMinigameCat, 1, true},
                                         SPauseCase{0, kStateMinigameCat, 2, true},
                                         SPauseCase{1, kStateMap, 1, false}));

TEST_F(GameFlowTest, TheMinigameResultsOpenOverTheGameAndCloseItWhenLeft) {
  CTestWindow* quiz = game.SetWindow(kStateQuizFood);
  // One window serves both quiz states. Entering through this second one must set nMode to 1,
  // which is checked below.
  game.SetWindow(kStateQuizSilhouette, quiz);
  CTestWindow* results = game.SetWindow(kStateResultMinigame);
  game.ForceState(kStateMap);
  gRequestedState = kStateQuizSilhouette;
  game.RunUntil([] { return gCurrentState == kStateQuizSilhouette; }, 20);
  ASSERT_NE(gMinigameShow01, nullptr);
  EXPECT_EQ(gMinigameShow01->nMode, 1);
  EXPECT_EQ(gMusicIndex, 2);
  // Lets the cover of the first change fade out, which takes 8 frames, before the results are
  // asked for.
  game.Frames(10);
  gRequestedState = kStateResultMinigame;
  // A single frame is enough because the results open without a cover, over the quiz that stays
  // open.
  game.Frame();
  EXPECT_EQ(gCurrentState, kStateResultMinigame);
  EXPECT_TRUE(quiz->bOpen);
  EXPECT_TRUE(results->bOpen);
  int quizRenders = quiz->nRenders;
  game.Frame();
  EXPECT_EQ(quiz->nRenders, quizRenders + 1);
  gRequestedState = kStateMap;
  game.RunUntil([] { return gCurrentState == kStateMap; }, 20);
  // Leaving the results must close the quiz beneath as well, or it would stay open behind the map.
  EXPECT_FALSE(quiz->bOpen);
  EXPECT_FALSE(results->bOpen);
  EXPECT_EQ(gMusicIndex, 0);
}

TEST_F(GameFlowTest, ALevelNumberOutsideTheGameStartsFromLevelOne) {
  gCurrentPlayer.mCurLevel = 99;
  CGame* self = game.App().GetGame();
  // The level is loaded by a direct call, with no change of screen around it; the wrong number is
  // corrected in the player's data and logged.
  self->LoadLevel();
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 1);
  EXPECT_TRUE(game.Logged("Wrong level number in player info"));
}

struct SCoverCase {
  int current;
  int requested;
  bool covered;
};

// The rule depends on the two states alone, so it is tested without starting a game.
TEST(GameFade, WhichChangesAreCovered) {
  // The pairs are ordered, and both ends count: kStateLevelPause to play is uncovered but to the
  // options is covered, and kStateMap is reached uncovered from kStateMinigamePause but covered
  // from kStateResultMinigame. Asking for the state already current needs no cover.
  const SCoverCase cases[] = {
      {kStateMainMenu, kStateMainMenu, false},     {kStateMainMenu, kStateMap, true},
      {kStateMap, kStateLoadLevel, true},          {kStateLevelStart, kStateLevelPlay, true},
      {kStateLevelPlay, kStateStatistics, false},  {kStateLevelPlay, kStateLevelPause, false},
      {kStateLevelPause, kStateLevelPlay, false},  {kStateLevelPause, kStateOptions, true},
      {kStateOptions, kStateLevelPause, true},     {kStateMinigameCat, kStateMinigamePause, false},
      {kStateMinigamePause, kStateMap, false},     {kStateQuizFood, kStateResultMinigame, false},
      {kStateResultMinigame, kStateMap, true},     {kStateMap, kStateTrophyNew, false},
      {kStateTrophyNew, kStateMap, false},         {kStateMap, kStateBuyShop2, false},
      {kStateBuyShop3, kStateMap, false},          {kStateOptions, kStateReInit, false},
      {kStateReInit, kStateOptionsWarning, false}, {kStateReInitWide, kStateOptions, false},
      {kStateMainMenu, kStateQuit, true},
  };
  for (const SCoverCase& c : cases)
    EXPECT_EQ(CGame::IsCoveredChange(c.current, c.requested), c.covered) << c.current << " -> " << c.requested;
}

}  // namespace
