/*
 * Resets the game's globals, points the data path at a folder of its own and then steps the main
 * loop by hand. Files are written first, Start reads them, and from then on Frame alone moves the
 * clock that the timer and the double-click check share. Input is injected ahead of a frame and
 * its effect is read from the globals after it. The waiting helpers rest on Frame and give up once
 * mRunning is false, so a game that ends early makes them fail instead of hang.
 */
#include "support/GameFixture.h"

#include "base/AppPaths.h"
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "app/FramePacer.h"
#include "app/Game.h"
#include "app/GameApp.h"
#include "core/InputSystem.h"
#include "core/Rand.h"
#include "base/PlayerInfo.h"
#include "app/WindowTable.h"
#include "game/Camera.h"
#include "interface/HintManager.h"
#include "level/Level.h"
#include "menus/ComicsScreen.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MainMenu.h"
#include "render/RenderSystem.h"
#include "scene/DarkFade.h"
#include "scene/ScreenFade.h"
#include "scene/UpgradeInfo.h"
#include "support/FreshPlayer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

CTestWindow::CTestWindow() : CFormModel(gCore) {}

int CTestWindow::Show() {
  ++nShows;
  if (nRequestOnShow >= 0) gRequestedState = nRequestOnShow;
  // A refused Show is still counted, and its nRequestOnShow is already written, but bOpen and
  // nUpdatesSinceShow stay as they were.
  if (nShowResult <= 0) return nShowResult;
  CFormModel::Show();
  bOpen = true;
  nUpdatesSinceShow = 0;
  SetVisible(true);
  return nShowResult;
}

int CTestWindow::Hide() {
  ++nHides;
  bOpen = false;
  SetVisible(false);
  return 1;
}

long CTestWindow::Update(float, kyrgame::CMouseCursor*) {
  ++nUpdates;
  ++nUpdatesSinceShow;
  if (nRequestOnUpdate >= 0) {
    gRequestedState = nRequestOnUpdate;
    // Cleared so that one setting makes one request; nRequestOnShow is left set and acts again on
    // each Show.
    nRequestOnUpdate = -1;
  }
  return 0;
}

long CTestWindow::Render() {
  ++nRenders;
  return 0;
}

long CTestWindow::ReInit(const kyrmath::Rect2*) {
  ++nReInits;
  return 0;
}

namespace {
std::atomic<int> gFixtureCount{0};
}  // namespace

CGameFixture::CGameFixture() {
  // The counter keeps fixtures of one process apart. It starts again at 1 in the next process, so
  // remove_all clears what a run that broke off left under the same name.
  mFolder = kyrcore::GetUserDataDir() + "/game-fixture-" + std::to_string(++gFixtureCount);
  std::filesystem::remove_all(mFolder);
  kyrcore::MakeDirs(mFolder);
  std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", mFolder.c_str());
  // The game's own statics start as in a fresh process.
  gVideo = kyrcore::SDevInitParams();
  gVideoRequest = 0;
  gFrameCount = 0;
  gFrameTimeAcc = 0.0f;
  UseFreshPlayer();
  gDeveloperMode = 0;
  gReInitToOptions = 0;
  gOptionsReturnState = 0;
  gMainMenuTime = 0.0f;
  gLevelStartTime = 0.0f;
  gScreenFade.bVisible = 0;
  gDarkFade.bVisible = 0;
  gDarkFade.fFadeTime = 0.0f;
  // Both hooks hold this, so the destructor has to take them out. The seed is read when the game
  // asks for it, so a change of mSeed before Start still counts.
  kyrcore::SetLogCapture([this](const kyrcore::LogEntry& entry) { mLog.push_back(entry); });
  kyrcore::SetSeedSource([this] { return mSeed; });
}

CGameFixture::~CGameFixture() {
  // The game is released while the log and seed hooks still work; after that nothing may call into
  // this object.
  Stop();
  kyrcore::SetLogCapture({});
  kyrcore::SetSeedSource({});
  std::filesystem::remove_all(mFolder);
}

void CGameFixture::WriteIni(const std::string& text) { std::ofstream(mFolder + "/game.ini") << text; }

// Saves through a CBasePlayers of its own, so the profile reaches the game by way of the disk and
// gPlayers is not touched here.
void CGameFixture::AddPlayer(const char* name, int curLevel) {
  // A new profile draws its salons' looks: from the game's seed, not from what an earlier test left.
  kyrcore::SRand(mSeed);
  SPlayerInfo player;
  player.mName = name;
  player.mCurLevel = curLevel;
  CBasePlayers players;
  players.Init();
  players.SavePlayer(player);
}

// A failed stage returns false with mRunning still false, so Frame does nothing; mApp stays until
// Stop clears it.
bool CGameFixture::Start() {
  mApp = std::make_unique<CGameApp>();
  gApp = mApp.get();
  // The logo's slideshow passes at a second per clock reading; the game's frames then run on Frame's.
  mApp->GetTimer().SetClock([this] { return mClock += mClockStep; });
  // Frames follow each other without real waiting, since the pacer's sleep does nothing.
  mApp->GetPacer().SetSleep([](double) {});
  if (!mApp->Init("game.ini") || !mApp->InitGame()) return false;
  // Double clicks are told apart on the game's clock too, not on the test's own pace.
  if (gInputSys) gInputSys->SetClock([this] { return mClock; });
  // From here a clock reading no longer adds a second, and two readings within one frame agree.
  // Left at 1.0, the step would add whole seconds on top of Frame's dt.
  mClockStep = 0.0;
  mApp->GetTimer().ZeroTimer();
  if (!mApp->GetGame()->Start()) return false;
  // Copied before the test gets control, so a SetWindow made after Start is not in it and Stop can
  // undo it.
  mSavedTable = std::make_unique<CWindowTable>(gWindowTable);
  mRunning = true;
  return true;
}

bool CGameFixture::StartAtMainMenu(int curLevel, const std::string& moreIni) {
  return StartAsAnna(curLevel, moreIni) && RunIntro();
}

bool CGameFixture::StartAtMainMenu(int curLevel, const std::string& moreIni, unsigned int seed) {
  // Set before StartAsAnna because AddPlayer seeds from it. The SRand after the start makes the
  // intro independent of how many numbers loading drew.
  mSeed = seed;
  if (!StartAsAnna(curLevel, moreIni)) return false;
  kyrcore::SRand(seed);
  return RunIntro();
}

bool CGameFixture::StartAsAnna(int curLevel, const std::string& moreIni) {
  AddPlayer("Anna", curLevel);
  // moreIni continues the [Game] section, so bare keys land there unless it opens a section of its
  // own.
  WriteIni("[Game]\nPlayerName=Anna\n" + moreIni);
  return Start();
}

bool CGameFixture::RunIntro() {
  // 400 frames of 1/32 second allow the intro 12.5 seconds of game time.
  return RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400);
}

void CGameFixture::Stop() {
  if (!mApp) return;
  // The game's own windows go back before ReleaseGame, so the release does not meet test windows
  // in the table. There is no saved table when Start failed early.
  if (mSavedTable) gWindowTable = *mSavedTable;
  mSavedTable.reset();
  mApp->ReleaseGame();
  // Test windows go before the core they were made with.
  mWindows.clear();
  std::fill(std::begin(mSlots), std::end(mSlots), nullptr);
  mApp.reset();
  gApp = nullptr;
  mRunning = false;
}

bool CGameFixture::Frame(float dt) {
  if (!mRunning) return false;
  // The clock moves before the pass, so the pass sees dt as its frame time. mClock also holds the
  // start value and the logo's seconds, which is why Now reads mGameTime.
  mClock += dt;
  mGameTime += dt;
  mRunning = mApp->RunPass();
  return mRunning;
}

bool CGameFixture::Frames(int n, float dt) {
  for (int i = 0; i < n && mRunning; ++i) Frame(dt);
  return mRunning;
}

// At least one frame runs even if done() holds already, and done() is still asked after the frame
// that ends the loop.
bool CGameFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && mRunning; ++i) {
    Frame();
    if (done()) return true;
  }
  return false;
}

void CGameFixture::SetKey(int scanCode, bool down) { gInputSys->InjectKey(scanCode, down); }

void CGameFixture::SetButton(int button, bool down) { gInputSys->InjectButton(button, down); }

void CGameFixture::PressKey(int scanCode) {
  SetKey(scanCode, true);
  Frame();
  // The release is only injected here. Pressing the same key again needs a Frame in between, or
  // the game gets both changes in one pass.
  SetKey(scanCode, false);
}

namespace {
// The interface world the camera shows across the screen.
constexpr float kWorldWidth = 40.0f;
constexpr float kWorldHeight = 30.0f;
}  // namespace

// A screen 800 pixels wide gives 20 pixels per unit.
float CGameFixture::PixelsPerWorldUnit() { return static_cast<float>(gRenderSys->GetScreenWidth()) / kWorldWidth; }

void CGameFixture::MoveMouseToWorld(float x, float z) {
  kyrmath::Vec2 pixel = gCamera.WorldToOrthoScreen(kWorldWidth, kWorldHeight, kyrmath::Vec3(x, 0.0f, z),
                                                   gRenderSys->GetScreenWidth(), gRenderSys->GetScreenHeight());
  gInputSys->InjectMouseMove(pixel.x, pixel.y);
}

// Press and release fall in separate passes, so a click costs two frames.
void CGameFixture::ClickWorld(float x, float z) {
  MoveMouseToWorld(x, z);
  gInputSys->InjectButton(0, true);
  Frame();
  gInputSys->InjectButton(0, false);
  Frame();
}

void CGameFixture::ClickButton(const CFormModel* form, int button) {
  // The position is taken once, so a button that is still sliding in can be missed; callers wait
  // for bAnimating to end first.
  const kyrmath::Vec3 at = form->GetButtonModel(button)->GetPosition();
  ClickWorld(at.x, at.z);
}

bool CGameFixture::ReadComics() {
  constexpr int kPagesAtMost = 40;
  constexpr int kFramesPerPage = 30;
  // The screen is looked up anew for each page because the state can change between clicks. Two
  // click frames and 30 more make exactly one second a page.
  for (int page = 0; page < kPagesAtMost && IsComicsState(gCurrentState); ++page) {
    ClickButton(gComicsScreens[gCurrentState - kStateComicsFirst], CComicsScreen::BUTTON_NEXT);
    if (!Frames(kFramesPerPage)) return false;
  }
  return !IsComicsState(gCurrentState);
}

bool CGameFixture::PlayIntoFirstLevelStart() {
  ClickButton(gMainMenu, CMainMenu::BUTTON_PLAY);
  // The comics must be up before ReadComics, which returns true at once in any other state.
  return RunUntil([] { return IsComicsState(gCurrentState); }, 200) && ReadComics() &&
         RunUntil([] { return gCurrentState == kStateLevelStart && !gLoadLevelMenu->bAnimating; }, 400);
}

bool CGameFixture::CloseHints(int maxHints) {
  // A hint ignores clicks for its first second on screen.
  constexpr int kReadFrames = 40;
  for (int i = 0; i < maxHints && mRunning; ++i) {
    // Two frames give the next hint time to appear; no hint manager counts as no hint.
    if (!Frames(2) || !gHintManager || !gHintManager->IsActive()) return mRunning;
    Frames(kReadFrames);
    // The wait before this is 40 frames, or 1.25 seconds, which outlasts the second in which
    // clicks are ignored.
    ClickWorld(-19.5f, 14.5f);
  }
  return gHintManager && !gHintManager->IsActive();
}

bool CGameFixture::StartLevel() { return PressLevelPlay(true); }

bool CGameFixture::StartLevelWithoutTips() {
  // The flags are set before the next frame acts on the request, so the level loads with them in
  // place.
  gCurrentPlayer.bShowTips = 0;
  for (uint8_t& done : gCurrentPlayer.bMinigameHintDone) done = 1;
  gRequestedState = kStateLoadLevel;
  return PressLevelPlay(false);
}

bool CGameFixture::PressLevelPlay(bool readHints) {
  if (!RunUntil([] { return gCurrentState == kStateLevelStart && gLoadLevelMenu && !gLoadLevelMenu->bAnimating; },
                400))
    return false;
  // The window's buttons wait while its tutorial hints are read.
  if (readHints && !CloseHints()) return false;
  const kyrmath::Vec3 play = gLoadLevelMenu->GetButtonModel(CLoadLevelMenu::BUTTON_PLAY)->GetPosition();
  ClickWorld(play.x, play.z);
  return RunUntil([] { return gCurrentState == kStateLevelPlay; }, 200);
}

bool CGameFixture::OpenMinigameForNobody(int kind, int petType, int param) {
  gLevel->nMinigameGroup = gLevel->nMinigameStation = -1;
  return gLevel->OpenMinigame(kind, petType, param);
}

void CGameFixture::FinishLevels(int done) {
  SPlayerInfo& player = gCurrentPlayer;
  // With done = 3, entries 0 to 2 are filled and level 4 becomes current. Results beyond done keep
  // their values, and done must fit the results array.
  player.mMaxLevel = player.mCurLevel = done + 1;
  for (int level = 1; level <= done; ++level) {
    player.mLevelResults[level - 1].bCompleted = 1;
    player.mLevelResults[level - 1].mMedal = 2;
    player.mLevelResults[level - 1].mCoinFlightShown = 1;
  }
  for (int tier = 0; tier < SPlayerInfo::kRoomTierCount; ++tier)
    for (int id = 0; id < UPGRADE_COUNT; ++id) player.mUpgradeOwned[tier][id] = 1;
  for (uint8_t& played : player.mMinigamePlayed) played = 1;
  player.bOfferRoom2 = player.bOfferRoom3 = 0;
}

void CGameFixture::ForceState(int state) {
  gCurrentState = state;
  gRequestedState = state;
}

bool CGameFixture::EnterFromMainMenu(int state) {
  // Any state left by the test is overwritten first, so the change always starts from the main
  // menu.
  ForceState(kStateMainMenu);
  gRequestedState = state;
  return RunUntil([state] { return gCurrentState == state; }, 20);
}

// A state outside the table gives null and creates nothing. A window passed in stays the caller's
// and must live until Stop; one made here lives until then even if replaced.
CTestWindow* CGameFixture::SetWindow(int state, CTestWindow* window) {
  if (!CWindowTable::Contains(state)) return nullptr;
  if (!window) {
    mWindows.push_back(std::make_unique<CTestWindow>());
    window = mWindows.back().get();
  }
  mSlots[state] = window;
  gWindowTable.Set(state, mSlots[state]);
  return window;
}

bool CGameFixture::Logged(const std::string& text) const {
  // The whole text has to match, not a part of it.
  return std::any_of(mLog.begin(), mLog.end(),
                     [&](const kyrcore::LogEntry& entry) { return entry.text == text; });
}

std::string CGameFixture::ErrorText() const {
  std::string errors;
  for (const kyrcore::LogEntry& e : mLog)
    if (e.level == kyrcore::LogLevel::Error) errors += e.text + "\n";
  return errors;
}
