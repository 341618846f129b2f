/*
 * Builds the game's global objects, runs its screens as a state machine and tears everything down
 * again. Init takes the systems from the core and makes the world; Start then makes the windows
 * and picks the player. In each Update the current screen may write gRequestedState; the change is
 * either held back in gPendingState until the fade covers the screen, or goes to ChangeState at
 * once, which closes and opens windows. Render draws the old state and makes the request current
 * at its very end, so in between a difference between gCurrentState and gRequestedState marks a
 * change in progress.
 */
#include "app/Game.h"

#include "base/BasePlayers.h"
#include "core/Core.h"
#include "scene/DarkFade.h"
#include "core/FileSystem.h"
#include "app/GameApp.h"
#include "base/GameStates.h"
#include "base/IniFile.h"
#include "core/InputSystem.h"
#include "scene/DrawLayers.h"
#include "scene/LoadProgress.h"
#include "core/Log.h"
#include "base/Music.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "scene/ScreenFade.h"
#include "base/Sounds.h"
#include "core/Status.h"
#include "app/WindowTable.h"
#include "game/Camera.h"
#include "game/GameLight.h"
#include "game/MouseCursor.h"
#include "interface/Dialogs.h"
#include "interface/FormModel.h"
#include "interface/GameInterface.h"
#include "interface/HintManager.h"
#include "interface/MiniWindow.h"
#include "interface/WindowModels.h"
#include "level/Level.h"
#include "menus/BuyShop.h"
#include "menus/ComicsScreen.h"
#include "menus/ConfirmBuy1.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/CreditsMenu.h"
#include "menus/DesignMenu.h"
#include "menus/EscMenu.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MainMenu.h"
#include "menus/MapMenu.h"
#include "menus/MapWarning.h"
#include "menus/OptionsMenu.h"
#include "menus/OptionsWarning.h"
#include "menus/StatisticsMenu.h"
#include "menus/TovarMenu.h"
#include "menus/TrophyMenu.h"
#include "menus/TrophyNew.h"
#include "menus/UserMenu.h"
#include "menus/UserNameMenu.h"
#include "menus/VaruvHouse.h"
#include "menus/WorkshopMenu.h"
#include "minigames/MinigameCat.h"
#include "minigames/MinigameDog.h"
#include "minigames/MinigamePig.h"
#include "minigames/MinigameShow01.h"
#include "minigames/MinigameShow02.h"
#include "minigames/MinigameShow03.h"
#include "minigames/ResultMinigame.h"
#include "minigames/StationMinigames.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/LevelGlobals.h"
#include "scene/ParticleManager.h"
#include "scene/Shop.h"
#include "scene/SimpleObject.h"
#include "scene/UpgradeIcons.h"
#include "scene/UpgradeInfo.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <tinyxml.h>

namespace {

constexpr const char* kSource = "Source\\Game";
// The camera, the renderer's 2D set-up and the mouse conversion all start from this pair. They
// have to agree, or the pointer's world position would not match what is drawn under it.
constexpr float kWorldWidth = 40.0f;
constexpr float kWorldHeight = 30.0f;
constexpr uint32_t kAmbient = 0xFFC8C8C8u;
constexpr int kLightDirectional = 3;

// The music tracks (core/Music.h loads them).
constexpr int kTrackInterface = 0;
constexpr int kTrackGame = 1;
constexpr int kTrackBonus = 2;
constexpr int kTrackLevelStart = 3;
constexpr int kTrackMainMenu = 4;
// The level-start jingle plays this long before the game music loops, the main-menu jingle this long
// before the interface music.
constexpr float kLevelStartSeconds = 3.4f;
constexpr float kMainMenuSeconds = 3.8f;
constexpr float kMusicFadeSeconds = 2.0f;

// The range a profile's level number has to be in; LoadLevel replaces a number outside 1 to 48
// with 1.
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 48;

void LogError(const char* text, int line) { kyrcore::Report(kSource, line, text); }
void LogInfo(const char* text, int line) { kyrcore::Report(kSource, line, text, kyrcore::LogLevel::Info); }
void LogWarning(const char* text, int line) { kyrcore::Report(kSource, line, text, kyrcore::LogLevel::Warning); }

void StepLoading() {
  if (gLoadProgress) gLoadProgress->Step(0, 0);
}

// Drops the pointers without deleting: the systems come from the core's getters and are not this
// code's to destroy.
void ForgetSystems() {
  gCore = nullptr;
  gWindowSys = nullptr;
  gInputSys = nullptr;
  gRenderSys = nullptr;
  gSoundSys = nullptr;
}

bool IsOneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Null for a state without a window, which is why the helpers below test the result before using
// it.
CFormModel* Window(int state) { return gWindowTable.Get(state); }

bool IsWindowVisible(int state) {
  CFormModel* window = Window(state);
  return window && window->GetVisible();
}

void ShowWindow(int state) {
  if (CFormModel* window = Window(state)) window->Show();
}

void HideWindow(int state) {
  if (CFormModel* window = Window(state)) window->Hide();
}

void RenderWindow(int state) {
  if (CFormModel* window = Window(state)) window->Render();
}

// A missing music file leaves its track null, which is silence.
kyrsound::CSound* Track(int track) { return track >= 0 && track < kMusicCount ? gMusic[track] : nullptr; }

// The track becomes current and loops at once.
void LoopTrackNow(int track) {
  // Both indices move together, so SwitchMusic finds no difference and does not fade this track
  // out and start it again.
  gMusicIndex = track;
  gRequestedMusic = track;
  if (kyrsound::CSound* sound = Track(track)) {
    sound->PlayLoop(0, 0.0f);
    sound->Update();
  }
}

bool KeyDown(int scanCode, int mode) { return gInputSys && gInputSys->IsKey(scanCode, mode); }

// The window of the states that have none of their own in the table: kStateFirstUserName shows the
// name entry, kStateMinigamePause the pause menu.
int WindowState(int state) {
  if (state == kStateFirstUserName) return kStateUserName;
  if (state == kStateMinigamePause) return kStateLevelPause;
  return state;
}

// Creates a window with the core, loads its layout file and enters it in the window table; false when
// the layout does not load.
template <class T>
bool CreateWindow(T*& global, const char* file, int state) {
  // The global is set before the layout loads, the table entry only after it. A window that fails
  // here is therefore not found through its state.
  global = new T(gCore);
  if (FAILED(global->Load(file, nullptr))) return false;
  gWindowTable.Set(state, global);
  return true;
}

// CreateWindow for the window that the global names.
template <auto& kGlobal>
bool MakeWindow(const char* file, int state) {
  // Naming the global as a template argument gives every window class its own plain function with
  // one common signature, which is what lets kWindows hold windows of different types in one
  // array.
  return CreateWindow(kGlobal, file, state);
}

// A screen window of the start-up: the state it serves, the global that holds it, its layout file, and
// the log text when the layout does not load.
struct SWindowEntry {
  int state;
  bool (*make)(const char* file, int state);
  const char* file;
  const char* error;
};

// In the order they are made; the comics are made after them.
const SWindowEntry kWindows[] = {
    {kStateOptionsWarning, MakeWindow<gOptionsWarning>, "Data\\Interface\\OptionsWarning.xml",
     "Load OptionsWarning."},
    {kStateTrophyNew, MakeWindow<gTrophyNew>, "Data\\Interface\\Trophy.xml", "Load TrophyNew."},
    {kStateTrophyMenu, MakeWindow<gTrophyMenu>, "Data\\Interface\\Trophy.xml", "Load TrophyMenu."},
    {kStateBuyShop2, MakeWindow<gBuyShop2>, "Data\\Interface\\BuyShop2.xml", "Load BuyShop2."},
    {kStateBuyShop3, MakeWindow<gBuyShop3>, "Data\\Interface\\BuyShop3.xml", "Load BuyShop3."},
    {kStateMainMenu, MakeWindow<gMainMenu>, "Data\\Interface\\MainMenu.xml", "Load main menu."},
    {kStateMapWarning, MakeWindow<gMapWarning>, "Data\\Interface\\MapWarning.xml", "Load MapWarning."},
    {kStateResultMinigame, MakeWindow<gResultMinigame>, "Data\\Interface\\ResultMinigame.xml",
     "Load ResultMinigame."},
    {kStateConfirmBuy1, MakeWindow<gConfirmBuy1>, "Data\\Interface\\ConfirmBuy1.xml", "Load ConfirmBuy1."},
    {kStateConfirmBuyHeart, MakeWindow<gConfirmBuyHeart>, "Data\\Interface\\ConfirmBuyHeart.xml",
     "Load ConfirmBuyHeart."},
    {kStateQuizFood, MakeWindow<gMinigameShow01>, "Data\\Interface\\MinigameShow.xml", "Load MinigameShow."},
    {kStateQuizFootprint, MakeWindow<gMinigameShow02>, "Data\\Interface\\MinigameShow.xml",
     "Load MinigameShow02."},
    {kStateQuizItem, MakeWindow<gMinigameShow03>, "Data\\Interface\\MinigameShow.xml", "Load MinigameShow03."},
    {kStateMinigameCat, MakeWindow<gMinigameCat>, "Data\\Interface\\MinigameCat.xml", "Load MinigameCat."},
    {kStateMinigamePig, MakeWindow<gMinigamePig>, "Data\\Interface\\MinigamePig.xml", "Load MinigamePig."},
    {kStateMinigameDog, MakeWindow<gMinigameDog>, "Data\\Interface\\MinigameDog.xml", "Load MinigameDog."},
    {kStateOptions, MakeWindow<gOptionsMenu>, "Data\\Interface\\OptionsMenu.xml", "Load options menu."},
    {kStateLevelPause, MakeWindow<gEscMenu>, "Data\\Interface\\EscMenu.xml", "Load esc menu."},
    {kStateStatistics, MakeWindow<gStatisticsMenu>, "Data\\Interface\\StatisticsMenu.xml",
     "Load statistics menu."},
    {kStateLevelStart, MakeWindow<gLoadLevelMenu>, "Data\\Interface\\StartLevelMenu.xml", "Load StartLevelMenu."},
    {kStateWorkshop, MakeWindow<gWorkshopMenu>, "Data\\Interface\\WorkshopMenu.xml", "Load WorkshopMenu."},
    {kStateDesign, MakeWindow<gDesignMenu>, "Data\\Interface\\Design.xml", "Load DesignMenu."},
    {kStateVaruvHouse, MakeWindow<gVaruvHouse>, "Data\\Interface\\VaruvHouse.xml", "Load VaruvHouse."},
    {kStateCredits, MakeWindow<gCreditsMenu>, "Data\\Interface\\CreditsMenu.xml", "Load CreditsMenu."},
    {kStateMap, MakeWindow<gMapMenu>, "Data\\Interface\\MapMenu.xml", "Load MapMenu."},
    {kStateTovar, MakeWindow<gTovarMenu>, "Data\\Interface\\TovarMenu.xml", "Load TovarMenu."},
    {kStateUserName, MakeWindow<gUserNameMenu>, "Data\\Interface\\UserNameMenu.xml", "Load user name menu."},
    {kStateUserMenu, MakeWindow<gUserMenu>, "Data\\Interface\\UserMenu.xml", "Load user menu."},
    {kStateMiniWindow, MakeWindow<gMiniWindow>, "Data\\Interface\\MiniWindow.xml", "Load message box interface."},
};

}  // namespace

// Only brings the globals to a known empty state; the objects themselves are made by Init and
// Start.
CGame::CGame() {
  ForgetSystems();
  gMouseCursor = nullptr;
  gPlayers = nullptr;
  gWindowTable.Clear();
  ClearLevelGlobals();
  ClearUpgradeIcons();
  ClearSounds();
}

// The body clears the system pointers and no more: the game objects are deleted by Release, which
// has to run before this.
CGame::~CGame() { ForgetSystems(); }

// ---------------------------------------------------------------------------------------------------
// Start-up

bool CGame::Init(kyrcore::CCore* core) {
  gCore = core;
  if (!gCore) {
    LogError("Null core.", __LINE__);
    return false;
  }
  gWindowSys = gCore->GetWindow();
  gInputSys = gCore->GetInput();
  gRenderSys = gCore->GetRender();
  gSoundSys = gCore->GetSound();

  // Reads gRenderSys, so it has to follow the assignments above.
  SetUpCamera();
  InitLight();
  kyrcore::SRand(kyrcore::StartSeed());
  gRenderSys->SetTransform(kyrcore::TS_WORLD, kyrmath::Mat4::Identity());
  gRenderSys->SetRenderState(kyrcore::RS_AMBIENT, kAmbient);
  LoadScreenModels();
  StepLoading();
  // Comes before LoadSounds and LoadMusic because a group volume also reaches sounds loaded later;
  // nothing has to set the volumes again after loading.
  ApplyVolumes();
  LoadUpgradeCatalogue();
  StepLoading();
  LoadUpgradeIcons();
  StepLoading();
  // A particle failure is logged and start-up goes on, whereas the shared sprites, level, shops
  // and cursor below end it. On such an early return what was made so far stays in the globals,
  // where Release can delete it.
  if (!gParticleManager.Init()) LogError("Init ParticleManager", __LINE__);
  StepLoading();
  // The shared sprites come before the level, which draws them from its first frame on.
  if (!LoadLevelGlobals()) {
    LogError("Load globals", __LINE__);
    return false;
  }
  gLevel = new CLevel;
  if (!gLevel->Init()) {
    LogError("Init Level.", __LINE__);
    return false;
  }
  // The game owns the minigames and hands out a bare pointer to them, so the owner has to outlive
  // their use. Release resets it only after the level has been deleted.
  mStationMinigames = std::make_unique<CStationMinigames>(gCore);
  mStationMinigames->Init();
  SetMinigameService(mStationMinigames.get());
  StepLoading();
  if (!InitShops()) return false;
  if (!InitCursor()) return false;
  StepLoading();
  gPlayers = new CBasePlayers;
  gPlayers->Init();
  StepLoading();
  LoadSounds();
  StepLoading();
  LoadMusic();
  gLevel->ApplySellerLook();
  // With both indices equal SwitchMusic leaves the track alone, and UpdateMusicTimers counts
  // towards the interface music from the first Update on.
  gMusicIndex = kTrackMainMenu;
  gRequestedMusic = kTrackMainMenu;
  return true;
}

// A missing catalogue leaves every upgrade unpriced and unshown; the game still runs.
void CGame::LoadUpgradeCatalogue() {
  TiXmlDocument doc;
  const bool loaded = kyrcore::LoadXmlFile(doc, "Data\\Interface\\Upgrade.xml");
  if (!loaded || !gUpgradeInfo.Load(doc.FirstChildElement())) LogError("Init UpgradeManager", __LINE__);
}

// The order of the array matters: Start gives shop i the room state i of the current player, so
// index, shop class and saved room belong together.
bool CGame::InitShops() {
  gShops[0] = new CShop1;
  gShops[1] = new CShop2;
  gShops[2] = new CShop3;
  for (int i = 0; i < 3; ++i) {
    if (!gShops[i]->Init()) {
      kyrcore::InitError("Init Shop %d", i);
      kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
      kyrcore::AddDebugError();
      return false;
    }
    StepLoading();
  }
  // The tier and the current shop are set as a pair: tier 0 goes with gShops[0].
  gRoomTier = 0;
  gCurrentShop = gShops[0];
  StepLoading();
  return true;
}

void CGame::ReleaseShops() {
  // The reference makes the null land in the array slot itself. gCurrentShop is only an alias of
  // one of these shops, so it is cleared and not deleted.
  for (CShop*& shop : gShops) {
    delete shop;
    shop = nullptr;
  }
  gCurrentShop = nullptr;
}

// Runs at start-up and again after each display change, because the view width depends on the
// renderer's wide factor.
void CGame::SetUpCamera() {
  gCamera.SetProjectionType(kyrgame::CCamera::kOrthographic);
  // Only the width follows the factor: a factor of 1.25 would show 40 * 1.25 = 50 units across,
  // while the height stays at 30.
  gCamera.SetFovX(kWorldWidth * gRenderSys->GetWideKoef());
  gCamera.SetFovY(kWorldHeight);
  gCamera.SetFarDist(100.0f);
  gCamera.SetNearDist(0.1f);
  // The camera looks straight down from height 50, so with the near and far distances above it
  // sees heights from 49.9 down to -50. A sprite's y is thus its drawing depth. The up vector has
  // to be z, since y runs along the view direction and could not orient the picture.
  gCamera.SetPosition(kyrmath::Vec3(0.0f, 50.0f, 0.0f));
  gCamera.SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f), kyrmath::Vec3(0.0f, 0.0f, 1.0f));
  gCamera.Update(0.0f, nullptr);
  gRenderSys->Set2DOrthoInfo(kWorldWidth, kWorldHeight);
  gRenderSys->SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
  gRenderSys->SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
}

void CGame::InitLight() {
  gLight = new kyrgame::CGameLight(gRenderSys);
  gLight->Init("Light");
  gLight->SetType(kLightDirectional);
  gLight->SetDiffuse(kyrmath::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  gLight->SetAmbient(kyrmath::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
  gLight->SetSpecular(kyrmath::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  gLight->SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f));
  gLight->SetRange(1000.0f);
  // With the factors 1, 0, 0 the usual attenuation formula, 1 / (a0 + a1*d + a2*d*d), gives 1 at
  // any distance, so the light does not weaken.
  gLight->SetAttenuation0(1.0f);
  gLight->SetAttenuation1(0.0f);
  gLight->SetAttenuation2(0.0f);
  gLight->Enable(true);
}

void CGame::LoadScreenModels() {
  gFrame.LoadModel2D(gCore, "Interface.KYRM", "Obrezka");
  gDarkFade.LoadModel2D(gCore, "Interface.KYRM", "Dark");
  gScreenFade.LoadModel2D(gCore, "Interface.KYRM", "QTX_Start_back");
  // Position is read back first so that x and z stay as the model file sets them; only y, the
  // depth under the top-down camera, is replaced by the layer constant.
  kyrmath::Vec3 frame = gFrame.GetPosition();
  gFrame.SetPosition(frame.x, layer::kScreenFrame, frame.z);
  kyrmath::Vec3 fade = gScreenFade.GetPosition();
  gScreenFade.SetPosition(fade.x, layer::kScreenFade, fade.z);
}

bool CGame::InitCursor() {
  kyrgame::CMouseCursorParam param;
  param.RenderSeting = "MT_MOUSE_CURSOR";
  for (int i = 0; i < kyrgame::kCursorImageCount; ++i) {
    // The image files are numbered from 1: index 0 loads Cursor_01.tga.
    param.Images[i].File.Format("Cursor_%02d.tga", i + 1);
    param.Images[i].LoadOption = 5;
  }
  param.HotSpotX = 0;
  param.HotSpotY = 0;
  param.SourceWidth = 128;
  param.SourceHeight = 128;
  param.Width = 128;
  param.Height = 128;
  param.ScaleWidth = 1;
  param.ScaleHeight = 1;
  param.StartImage = 0;
  gMouseCursor = new kyrgame::CMouseCursor(gCore);
  if (FAILED(gMouseCursor->Init(param))) {
    LogError("Init mouse cursor.", __LINE__);
    return false;
  }
  return true;
}

void CGame::ApplyVolumes() {
  CIniFile ini;
  // The volume keys are also written in SaveOptionsOnLeave and Release. All three places have to
  // spell them alike, or a saved volume would not be read back.
  gSoundVolume = ini.GetFloat("Game", "SoundVolume", 0.75f, 0.0f, 1.0f);
  gMusicVolume = ini.GetFloat("Game", "MusikVolume", 0.5f, 0.0f, 1.0f);
  // The globals are filled even without a sound system, because they are written back to the
  // settings file later.
  if (!gSoundSys) return;
  gSoundSys->SetVolume(kyrsound::kGroupEffects, gSoundVolume);
  gSoundSys->SetVolume(kyrsound::kGroupMusic, gMusicVolume);
}

// Missing window models or dialogs are only logged, but one window layout that does not load stops
// the start: later code expects the screens in the table.
bool CGame::InitInterface() {
  if (!LoadWindowModels()) LogError("Load window models.", __LINE__);
  StepLoading();
  for (const SWindowEntry& entry : kWindows) {
    if (!entry.make(entry.file, entry.state)) {
      LogError(entry.error, __LINE__);
      return false;
    }
  }
  StepLoading();
  if (!gDialogs.Load("Data\\Interface\\Dialogs.xml")) LogError("init dialogs", __LINE__);
  if (!InitGameInterface() || !InitHintManager()) return false;
  // The shop class serves both rooms; the food quiz's window also serves the silhouette quiz.
  gBuyShop2->bRoom2 = 1;
  gBuyShop3->bRoom2 = 0;
  // Two table slots now share one window, so a walk over the table, as in ReInit, meets it twice.
  // OpenWindow sets its mode according to the state that opens it.
  gWindowTable.Set(kStateQuizSilhouette, gMinigameShow01);
  return InitComics();
}

bool CGame::InitGameInterface() {
  // Like the hint manager below, this object is kept outside the window table, so ReInit and
  // Release handle both of them separately from the table loop.
  gGameInterface = new CGameInterface(gCore);
  if (FAILED(gGameInterface->Load("Data\\Interface\\GameInterface.xml", nullptr))) {
    LogError("Load GameInterface", __LINE__);
    return false;
  }
  StepLoading();
  return true;
}

bool CGame::InitHintManager() {
  gHintManager = new CHintManager();
  if (!gHintManager->Load("Data\\Interface\\MsBoxHint.xml")) {
    LogError("Load HintManager.", __LINE__);
    return false;
  }
  StepLoading();
  return true;
}

bool CGame::InitComics() {
  // Pages of comics 1 to 9 and the state each one leads to after its last page.
  static constexpr int kPages[kComicsCount] = {5, 5, 5, 4, 5, 4, 4, 4, 5};
  // Indexed like kPages, by comic number less one. If kComicsCount grows, both tables need a new
  // entry: an omitted one would silently become zero pages or state 0. The first comic runs on
  // into the second, the others lead to a level, a map minigame or the map.
  static constexpr int kNextState[kComicsCount] = {
      kStateComicsFirst + 1, kStateLoadLevel,   kStateLoadLevel,      kStateMinigameDog, kStateMap,
      kStateMinigameCat,     kStateMinigamePig, kStateQuizSilhouette, kStateMap};
  for (int i = 0; i < kComicsCount; ++i) {
    CComicsScreen*& comic = gComicsScreens[i];
    if (!CreateWindow(comic, "Data\\Interface\\Comics.xml", kStateComicsFirst + i)) {
      LogError("Load Comics.", __LINE__);
      return false;
    }
    comic->mIndex = i;
    comic->mNextState = kNextState[i];
    MString file;
    file.Format("Komiks_%02d.kyrm", i + 1);
    // Pages that do not load are logged and the loop goes on; only a failed window layout ends it.
    if (!comic->LoadPages(file.c_str(), kPages[i])) {
      kyrcore::InitError("Cant load comics %d", i + 1);
      kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
      kyrcore::AddDebugError();
    }
  }
  return true;
}

bool CGame::Start() {
  kyrcore::SRand(kyrcore::StartSeed());
  if (gMouseCursor) gMouseCursor->SetVisible(true);
  if (!InitInterface()) {
    LogError("Init interface.", __LINE__);
    return false;
  }
  ApplyVolumes();
  // All four state variables start on one screen, so no change is pending when the first Update
  // runs.
  gRequestedState = kStateMainMenu;
  gCurrentState = kStateMainMenu;
  gPreviousState = kStateMainMenu;
  gPendingState = kStateMainMenu;
  // Has to come before the shops are given addresses inside gCurrentPlayer, which this call fills.
  // It may also move the request to the name entry, which the test before Show depends on.
  ChoosePlayer();
  for (int i = 0; i < 3; ++i)
    if (gShops[i]) gShops[i]->SetDesign(&gCurrentPlayer.mRoomStates[i]);
  if (gCurrentShop) gCurrentShop->LoadDesignTextures();
  if (gMainMenu && gRequestedState == kStateMainMenu) gMainMenu->Show();
  return true;
}

// Meant for the time after the first screen has loaded what it needs: called sooner, it would drop
// sounds that screen is about to take, and they would be decoded anew. A second call would wait at
// the assignment until the first task ends, as a future from std::async does when it gives up its
// task.
void CGame::SettleAfterFirstFrame() {
  // What start-up decoded ahead and the first screen has not taken belongs to screens not shown yet:
  // they decode their own files when they come, rather than the game holding every one from the start.
  gRenderSys->DropTexturesAhead();
  if (gSoundSys) gSoundSys->DropFoldersAhead();
  // Handing the freed pages back takes longer than a frame: it goes on beside the menu.
  mReturningMemory = std::async(std::launch::async, kyrcore::ReturnFreedMemory);
}

void CGame::ChoosePlayer() {
  CIniFile ini;
  bool found = false;
  if (gPlayers && gPlayers->GetCount() > 0) {
    char name[kIniTextSize];
    ini.GetString("Game", "PlayerName", name, "");
    // The remembered name is tried first, and the first profile is fetched only when that name is
    // not found. In both cases gCurrentPlayer is filled by the call that succeeds.
    found = gPlayers->FindByName(name, &gCurrentPlayer) >= 0 || gPlayers->GetByIndex(0, &gCurrentPlayer);
  }
  if (found) {
    // Written back so that a fallback choice is the remembered one at the next start.
    ini.WriteString("Game", "PlayerName", gCurrentPlayer.mName.c_str());
    return;
  }
  // No profile: the player has to make one first.
  if (gMainMenu) {
    gMainMenu->bNoProfile = 1;
    return;
  }
  // Reached only without a main menu. The current state moves along with the request, so the name
  // entry is the first screen itself and not a change to it.
  gRequestedState = kStateFirstUserName;
  gCurrentState = kStateFirstUserName;
  if (gUserNameMenu && gUserNameMenu->pBox) gUserNameMenu->pBox->SetFocus(true);
}

// ---------------------------------------------------------------------------------------------------
// One frame

bool CGame::Update(float dt) {
  // A negative frame time skips the whole frame but still returns true, because false from Update
  // ends the game.
  if (dt < 0.0f) return true;
  UpdateMusicTimers(dt);
  // The pointer comes before the fade, the overlays and the current screen, since all of them are
  // given its position for this frame.
  UpdateMouse();
  gScreenFade.Update(dt, &gMouseWorld);
  if (gScreenFade.bVisible) {
    // While the cover is up no window runs; once it has covered the screen the change goes ahead.
    if (gScreenFade.GetPhase() == CScreenFade::kCovered) {
      // The change held back below is released here. The request becomes real again and
      // ChangeState carries it out in this same frame, while the cover hides the exchange of
      // windows.
      gScreenFade.FadeOut();
      gRequestedState = gPendingState;
    }
  } else {
    UpdateOverlays(dt);
    if (!UpdateCurrentState(dt)) return false;
    // Checked before the fade decision, so that an invalid number does not start a fade or get
    // into gPendingState.
    RefuseBadRequest();
    if (IsCoveredChange(gCurrentState, gRequestedState)) {
      // Parks the request and puts the current state back in its place, so ChangeState and Render
      // see no change yet. Going from the main menu to the map, the pending state is the map and
      // the request reads main menu until the cover is complete.
      gPendingState = gRequestedState;
      gScreenFade.Start(0.0f);
      gRequestedState = gCurrentState;
    }
  }
  ReadDeveloperKey();
  if (!ChangeState()) return false;
  // Follows ChangeState because AcceptChange chooses the track; the new music thus starts in the
  // frame of the change.
  SwitchMusic();
  gParticleManager.UpdateAll(dt);
  return true;
}

void CGame::UpdateMusicTimers(float dt) {
  // LoopTrackNow changes gMusicIndex, so a count ends by itself once its time is reached. A switch
  // to another track before that ends it as well.
  if (gMusicIndex == kTrackLevelStart) {
    gLevelStartTime += dt;
    if (gLevelStartTime >= kLevelStartSeconds) LoopTrackNow(kTrackGame);
  }
  if (gMusicIndex == kTrackMainMenu) {
    gMainMenuTime += dt;
    if (gMainMenuTime >= kMainMenuSeconds) LoopTrackNow(kTrackInterface);
  }
}

void CGame::UpdateMouse() {
  // Without a cursor gMouseWorld keeps its last value.
  if (!gMouseCursor || !gRenderSys) return;
  gMouseCursor->Update();
  gMouseWorld = gCamera.OrthoScreenToWorld(kWorldWidth, kWorldHeight, gRenderSys->GetScreenWidth(),
                                           gRenderSys->GetScreenHeight(), gMouseCursor->GetPosition());
}

void CGame::UpdateOverlays(float dt) {
  gDarkFade.Update(dt, &gMouseWorld);
  // The message window is left to the screen that opened it: a second update would eat its answer.
  for (int state : {kStateMapWarning, kStateConfirmBuy1, kStateConfirmBuyHeart}) {
    if (CFormModel* window = Window(state)) window->Update(dt, gMouseCursor);
  }
  // The gate is tested after the windows above have run, so a warning that opened or closed in
  // this frame already counts.
  if (gHintManager && HintGateOpen(true)) gHintManager->Update(dt, gMouseCursor);
}

// Returns false to end the game, either on the quit state or when the display change fails; every
// other state returns true.
bool CGame::UpdateCurrentState(float dt) {
  switch (gCurrentState) {
    case kStateLevelPlay: UpdateLevelPlay(dt); return true;
    case kStateQuit:
      if (kyrsound::CSound* track = Track(gMusicIndex)) track->Stop(kMusicFadeSeconds);
      return false;
    case kStateReInit:
      if (!ReInit()) {
        LogError("ReInit game.", __LINE__);
        return false;
      }
      // gReInitToOptions works once: it is read here and cleared below, so the next display change
      // leads to the warning window unless the flag has been set again.
      gRequestedState = gReInitToOptions ? kStateOptions : kStateOptionsWarning;
      gReInitToOptions = 0;
      return true;
    case kStateReInitWide: ReInitWide(); return true;
    default: UpdateWindow(WindowState(gCurrentState), dt); return true;
  }
}

void CGame::UpdateLevelPlay(float dt) {
  if (gCurrentShop) gCurrentShop->Update(dt, &gMouseWorld);
  // Set before the level runs, so a level that ends in this very frame replaces the pause with the
  // statistics.
  if (KeyDown(kyrcore::DIK_ESCAPE, kyrcore::INPUT_PRESSED)) gRequestedState = kStateLevelPause;
  if (!gLevel) return;
  // 1 and 2 mean the level is over (won or lost); the level may also have asked for a screen itself.
  const int result = gLevel->Update(dt);
  if (result == 1 || result == 2) gRequestedState = kStateStatistics;
}

void CGame::UpdateWindow(int state, float dt) {
  if (CFormModel* window = Window(state)) {
    window->Update(dt, gMouseCursor);
    return;
  }
  // The logged number is the one WindowState gave: for kStateFirstUserName it reads
  // kStateUserName. Asking for the main menu keeps the player from being stuck on a state with no
  // window.
  kyrcore::InitError("State %d", state);
  kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
  kyrcore::AddDebugWarning();
  gRequestedState = kStateMainMenu;
}

void CGame::ReInitWide() {
  LogInfo("-------------ReInitWide---------------", __LINE__);
  // Switching the wide view only changes the projection, so unlike ReInit this step reloads
  // neither windows nor level.
  SetUpCamera();
  gRequestedState = gOptionsReturnState;
  gVideoRequest = 0;
  CIniFile().WriteInt("Video", "Wide", gVideo.Wide);
}

// Decides whether a change waits for the screen fade. From the pause menu back to play the answer
// is false, from pause to the options or back it is true. Leaving play is immediate, while
// entering it from the level-start window is covered.
bool CGame::IsCoveredChange(int current, int requested) {
  if (requested == current) return false;
  if (IsOneOf(current, {kStateReInit, kStateReInitWide}) || IsOneOf(requested, {kStateReInit, kStateReInitWide}))
    return false;
  if (current == kStateLevelPlay || requested == kStateResultMinigame) return false;
  std::initializer_list<int> overlays = {kStateTrophyNew, kStateBuyShop2, kStateBuyShop3};
  if (IsOneOf(current, overlays) || IsOneOf(requested, overlays)) return false;
  // The pause menus open and close at once, except towards and from the options.
  std::initializer_list<int> pauses = {kStateLevelPause, kStateMinigamePause};
  if (IsOneOf(current, pauses) && requested != kStateOptions) return false;
  if (IsOneOf(requested, pauses) && current != kStateOptions) return false;
  return true;
}

void CGame::ReadDeveloperKey() {
  // The request is made after the fade decision in Update and so goes straight to ChangeState. The
  // trophy number is in place before that call shows the window.
  if (!gDeveloperMode || !gTrophyNew) return;
  if (!KeyDown(kyrcore::DIK_T, kyrcore::INPUT_PRESSED) || !KeyDown(kyrcore::DIK_F1, kyrcore::INPUT_HELD)) return;
  gRequestedState = kStateTrophyNew;
  gTrophyNew->nTrophy = kyrcore::Rand() % kTrophyCount;
}

// Any screen may write gRequestedState, so this guard runs before the fade, before and during the
// window change, and at the end of Render. Resetting the request to the current state cancels the
// change.
void CGame::RefuseBadRequest() {
  if (IsGameState(gRequestedState) && !IsOverlaySlot(gRequestedState)) return;
  kyrcore::InitError("Refused game state %d", gRequestedState);
  kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
  kyrcore::AddDebugWarning();
  gRequestedState = gCurrentState;
}

bool CGame::ChangeState() {
  RefuseBadRequest();
  if (gRequestedState == gCurrentState) return true;
  // Loading replaces the request: it becomes kStateLevelStart on success and kStateMainMenu on
  // failure. The code below then opens that screen.
  if (gRequestedState == kStateLoadLevel) LoadLevelForRequest();
  if (gRequestedState == kStateTrophyNew) {
    // The new trophy opens over the screen, which stays open beneath it.
    CFormModel* trophy = Window(kStateTrophyNew);
    if (!trophy) {
      gRequestedState = gCurrentState;
      return true;
    }
    trophy->Show();
  } else if (gCurrentState == kStateTrophyNew) {
    // Only the overlay goes: the screen under it never closed, so none is opened for the request.
    HideWindow(kStateTrophyNew);
  } else if (!ChangeWindows()) {
    // A refused change is not an error for the caller; skipping AcceptChange leaves gPreviousState
    // and the requested music as they were.
    return true;
  }
  AcceptChange();
  return true;
}

bool CGame::LoadLevelForRequest() {
  if (LoadLevel()) {
    // The screens left behind have let go of their pictures and models.
    kyrcore::ReturnFreedMemory();
    return true;
  }
  LogError("Can't load level", __LINE__);
  // The game goes on: back on the main menu the player is told why no level came.
  gRequestedState = kStateMainMenu;
  if (gMainMenu) gMainMenu->ShowMessage(MINIWINDOW_LEVEL_NOT_LOADED);
  return false;
}

namespace {

// Whether the hint on screen stays open across the change: over the new-trophy window, the pause menus
// and the options, and through the display-change steps.
bool KeepsHint(int current, int request) {
  // The options and the new trophy count on either side of the change, hence the reversed
  // arguments. A pause menu counts as the target, but as the source only when it returns to what
  // it paused.
  if (IsOneOf(kStateTrophyNew, {current, request}) || IsOneOf(kStateOptions, {current, request})) return true;
  if (IsOneOf(current, {kStateReInit, kStateReInitWide}) || IsOneOf(request, {kStateReInit, kStateReInitWide}))
    return true;
  if (IsOneOf(request, {kStateLevelPause, kStateMinigamePause})) return true;
  if (current == kStateLevelPause && request == kStateLevelPlay) return true;
  return current == kStateMinigamePause && gEscMenu && request == gEscMenu->nReturnState;
}

}  // namespace

bool CGame::ChangeWindows() {
  for (;;) {
    // Kept in a local because showing a window may write gRequestedState. Comparing the two
    // afterwards tells a plain refusal from a wish for another screen: if the window for A refuses
    // and asks for B, the next round opens B; if the request still reads A, the old screen comes
    // back.
    int opening = gRequestedState;
    // Runs again in every round, because what may stay open depends on the screen asked for.
    CloseWindow(gCurrentState, opening);
    if (gHintManager && !KeepsHint(gCurrentState, opening)) gHintManager->Close();
    if (OpenWindow(opening)) return true;
    RefuseBadRequest();
    if (gRequestedState == opening || gRequestedState == gCurrentState) {
      // Refused: back to the old screen, whose window was closed above and is opened again.
      LogWarning("Change GameState", __LINE__);
      gRequestedState = gCurrentState;
      OpenWindow(gCurrentState);
      return false;
    }
    // The refusing window asked for another screen: that one is tried next.
  }
}

// Closes what the old state showed, as far as the requested state does not need it to stay open
// underneath.
void CGame::CloseWindow(int state, int request) {
  switch (state) {
    case kStateLevelPlay:
      if (request != kStateLevelPause && gLevel) gLevel->OnLeavePlay();
      return;
    case kStateLevelPause:
    case kStateMinigamePause:
      // The call left out when play went to pause is made up here. Play, pause, play never calls
      // OnLeavePlay from this function; play, pause, map calls it once, on the second step. Going
      // to the options counts as leaving too.
      if (state == kStateLevelPause && request != kStateLevelPlay && gLevel) gLevel->OnLeavePlay();
      // Both pause states share the one pause window.
      HideWindow(kStateLevelPause);
      // Leaving for the map closes the paused game as well.
      if (request == kStateMap && gEscMenu) HideWindow(gEscMenu->nReturnState);
      return;
    case kStateWorkshop:
      // The goods shop opens over the workshop, which stays open.
      if (request != kStateTovar) HideWindow(state);
      return;
    case kStateResultMinigame:
      HideWindow(state);
      // The results lie over the minigame they belong to, which CloseWindow left open;
      // AcceptChange recorded it as the previous state, so it is closed with them.
      HideWindow(gPreviousState);
      return;
    default:
      // The map minigames stay open under the pause menu and under their results.
      if (IsMapMinigameState(state) && IsOneOf(request, {kStateMinigamePause, kStateResultMinigame})) return;
      HideWindow(WindowState(state));
      return;
  }
}

bool CGame::OpenWindow(int state) {
  if (state == kStateLoadLevel) return LoadLevelForRequest();
  if (IsMapMinigameState(state)) {
    // Resuming from the pause menu: the game goes on where it stopped.
    if (gCurrentState == kStateMinigamePause && gEscMenu && gEscMenu->bResume) return true;
    // One window serves two quizzes and has to know which one it is before Show runs below.
    if (IsOneOf(state, {kStateQuizFood, kStateQuizSilhouette}) && gMinigameShow01) {
      gMinigameShow01->nMode = -1;
      gMinigameShow01->nMode =
          state == kStateQuizFood ? CMinigameShow01::MODE_FOOD : CMinigameShow01::MODE_SILHOUETTE;
    }
  }
  // The level may refuse to be entered; without a level the change is let through.
  if (state == kStateLevelPlay) return !gLevel || gLevel->OnEnterPlay();
  CFormModel* window = Window(WindowState(state));
  // Show refuses with zero or less. A state without a window counts as opened, which is how the
  // quit and display-change states, absent from kWindows, can be entered. For an ordinary state
  // the next Update then finds no window and asks for the main menu.
  return !window || window->Show() > 0;
}

void CGame::AcceptChange() {
  // gCurrentState still holds the old screen here, because Render moves it on later. The trophy
  // and result screens rely on this record to draw what lies beneath them.
  gPreviousState = gCurrentState;
  int request = gRequestedState;
  // States not named here, such as the pause menu and the options, leave the music as it is. Play,
  // pause, play thus keeps the game music going: gMusicIndex is still kTrackGame, so no jingle is
  // requested.
  if (request == kStateMap || IsComicsState(request)) {
    gRequestedMusic = kTrackInterface;
  } else if (IsMapMinigameState(request)) {
    gRequestedMusic = kTrackBonus;
  } else if (request == kStateLevelPlay && gMusicIndex != kTrackGame) {
    gRequestedMusic = kTrackLevelStart;
  }
}

void CGame::SwitchMusic() {
  if (gRequestedMusic == gMusicIndex) return;
  if (kyrsound::CSound* old = Track(gMusicIndex)) {
    // The level-start jingle cuts the old track off at once. In the other cases the old track
    // fades out for 2 seconds while the new one fades in over the same time.
    old->Stop(gRequestedMusic == kTrackLevelStart ? 0.0f : kMusicFadeSeconds);
    old->Update();
  }
  gMusicIndex = gRequestedMusic;
  // The jingle's clock runs whether or not its file loaded, so that the game music follows it.
  if (gMusicIndex == kTrackLevelStart) gLevelStartTime = 0.0f;
  if (kyrsound::CSound* track = Track(gMusicIndex)) {
    if (gMusicIndex == kTrackLevelStart) {
      // Played once and not looped, since UpdateMusicTimers puts the game music in its place after
      // 3.4 seconds.
      track->Play(0, 0.0f);
    } else {
      track->PlayLoop(0, kMusicFadeSeconds);
    }
    track->Update();
  }
  gRequestedMusic = gMusicIndex;
}

bool CGame::LoadLevel() {
  int level = gCurrentPlayer.mCurLevel;
  // A bad number does not stop the game but leads to level 1, and so does a number whose file is
  // missing: level 30 without 30.xml loads 01.xml.
  if (level < kFirstLevel || level > kLastLevel) {
    LogError("Wrong level number in player info", __LINE__);
    level = kFirstLevel;
  }
  MString path;
  path.Format("Data\\Levels\\%02d.xml", level);
  if (!kyrcore::FileExists(path.c_str())) {
    LogInfo("Starting from level 1", __LINE__);
    level = kFirstLevel;
    path.Format("Data\\Levels\\%02d.xml", level);
  }
  // Stored before the load, so that the player's data name the level really tried, whatever was
  // corrected above.
  gCurrentPlayer.mCurLevel = level;
  if (!gLevel || !gLevel->Load(path.c_str())) {
    kyrcore::InitError("Load Level %d", level);
    kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
    kyrcore::AddDebugError();
    return false;
  }
  // Replaces the load request, so the caller goes on to the level-start window.
  gRequestedState = kStateLevelStart;
  return true;
}

// Tells whether hints may run or be drawn now. The two uses differ only during a display change:
// hints are still drawn over the options picture but not updated.
bool CGame::HintGateOpen(bool forUpdate) {
  if (IsOneOf(gCurrentState,
              {kStateOptionsWarning, kStateTrophyNew, kStateLevelPause, kStateMinigamePause, kStateOptions}))
    return false;
  if (forUpdate && IsOneOf(gCurrentState, {kStateReInit, kStateReInitWide})) return false;
  if (gCurrentState == kStateLevelStart && gLoadLevelMenu && gLoadLevelMenu->bAnimating) return false;
  if (gCurrentState == kStateMap && IsWindowVisible(kStateMapWarning)) return false;
  // A station minigame has its own hints.
  if (gCurrentState == kStateLevelPlay && gLevel && gLevel->nMinigame >= 0) return false;
  // These windows wait for an answer over any screen, so hints give way to them.
  return !IsWindowVisible(kStateMiniWindow) && !IsWindowVisible(kStateConfirmBuyHeart) &&
         !IsWindowVisible(kStateConfirmBuy1);
}

// ---------------------------------------------------------------------------------------------------
// Drawing

bool CGame::Render() {
  if (gRenderSys) {
    gRenderSys->SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
    gRenderSys->SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
  }
  if (gLight) gLight->Enable(true);
  // Loading has no window of its own, so only the cover and the frame are drawn.
  if (gRequestedState == kStateLoadLevel || gCurrentState == kStateLoadLevel) {
    gScreenFade.Render();
    gFrame.Render();
  } else {
    RenderCurrentState();
    if (gHintManager && HintGateOpen(false)) gHintManager->Render();
    // The last point in the frame where the old and the new state can both be read: the end of
    // this method overwrites the old one.
    if (gRequestedState != gCurrentState) SaveOptionsOnLeave();
    gScreenFade.Render();
    if (gMouseCursor) gMouseCursor->Render();
    gFrame.Render();
  }
  RefuseBadRequest();
  // A change takes effect only here. The old state is therefore drawn once more in the frame of
  // the change, and the new one is updated from the next frame on.
  gCurrentState = gRequestedState;
  return true;
}

void CGame::RenderCurrentState() {
  switch (gCurrentState) {
    case kStateOptions:
    case kStateReInit:
    // The display-change steps go on drawing the options, so the picture does not vanish while
    // they run.
    case kStateReInitWide: RenderWindow(kStateOptions); return;
    case kStateLevelPlay:
      if (gLevel) gLevel->Render();
      return;
    case kStateLevelPause:
      if (gLevel) gLevel->Render();
      RenderWindow(kStateLevelPause);
      return;
    case kStateTrophyNew:
      // The level has to be asked for separately because it is drawn by gLevel and not by a window
      // of the table.
      if (gPreviousState == kStateLevelPlay) {
        if (gLevel) gLevel->Render();
      } else {
        RenderWindow(gPreviousState);
      }
      RenderWindow(kStateTrophyNew);
      return;
    case kStateResultMinigame:
      RenderWindow(gPreviousState);
      RenderWindow(kStateResultMinigame);
      return;
    case kStateBuyShop2:
    case kStateBuyShop3:
      RenderWindow(kStateMap);
      RenderWindow(gCurrentState);
      return;
    case kStateMinigamePause:
      // The paused minigame is drawn first and the menu over it; nReturnState tells which game
      // that is.
      if (gEscMenu) RenderWindow(gEscMenu->nReturnState);
      RenderWindow(kStateLevelPause);
      return;
    default: RenderWindow(WindowState(gCurrentState)); return;
  }
}

void CGame::SaveOptionsOnLeave() {
  if (gRequestedState == kStateOptions) ShowWindow(kStateOptions);
  if (gCurrentState != kStateOptions) return;
  CIniFile ini;
  ini.WriteFloat("Game", "SoundVolume", gSoundVolume);
  ini.WriteFloat("Game", "MusikVolume", gMusicVolume);
  // The volumes above are saved whenever the options are left. The video settings are saved only
  // on a real exit, to the screen the options return to or the main menu, and so not when a
  // display-change step is merely starting.
  if (gRequestedState != gOptionsReturnState && gRequestedState != kStateMainMenu) return;
  ini.WriteInt("Video", "FullScreen", gVideo.FullScreen);
  bool wide = gOptionsMenu && gOptionsMenu->bWide;
  ini.WriteInt("Video", "Wide", wide ? 1 : 0);
  if (!wide) gVideo.Wide = 0;
}

// ---------------------------------------------------------------------------------------------------
// Display change, saving and release

bool CGame::ReInit() {
  LogInfo("CGame::ReInit() enter", __LINE__);
  SetUpCamera();
  if (gLevel && !gLevel->ReInit()) {
    LogError("ReInit Level.", __LINE__);
    return false;
  }
  for (int state = 0; state < kWindowTableSize; ++state) {
    CFormModel* window = Window(state);
    if (!window || SUCCEEDED(window->ReInit(nullptr))) continue;
    kyrcore::InitError("ReInit %d.", state);
    kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
    kyrcore::AddDebugError();
    return false;
  }
  if (gHintManager && gHintManager->ReInit() < 0) {
    LogError("ReInit HintManager.", __LINE__);
    return false;
  }
  if (gGameInterface && FAILED(gGameInterface->ReInit(nullptr))) {
    LogError("ReInit GameInterface", __LINE__);
    return false;
  }
  return true;
}

// Finishes a save file that OpenSaveFile began: appends the state to resume in, then writes the
// file's whole length at its start. It takes over the file, so past the null test every path
// closes it.
bool CGame::WriteSave(FILE* file) {
  if (!file) return false;
  // Cleared first, because the file is closed below and the global must not go on pointing to it.
  gSaveFile = nullptr;
  bool leftInOptions = gRequestedState == kStateOptions && gOptionsReturnState == kStateLevelPause;
  // Play, and options opened from the pause menu, are both stored as the pause menu, so that is
  // the state the file names.
  if (leftInOptions || gCurrentState == kStateLevelPlay) gRequestedState = kStateLevelPause;
  int32_t state = gRequestedState;
  // The state goes in at the current position. If 100 bytes stand before it, it fills bytes 100 to
  // 103, the end is at 104, and 104 is then written over the first four bytes. The start of the
  // file has to keep those four bytes free for it.
  bool ok = std::fwrite(&state, sizeof state, 1, file) == 1 && std::fseek(file, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(file) : -1;
  int32_t total = static_cast<int32_t>(size);
  ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0 && std::fwrite(&total, sizeof total, 1, file) == 1;
  // The outcome is passed on so that CloseSaveFile learns of a failed write. In the other branch
  // fclose comes before ok, so the file is closed even after a failure; its own result counts too,
  // since buffered data may be written only then.
  return gPlayers ? gPlayers->CloseSaveFile(file, ok) : (std::fclose(file) == 0 && ok);
}

void CGame::SaveGameOnQuit() {
  if (!gPlayers) return;
  bool inLevel = IsOneOf(gCurrentState, {kStateLevelPause, kStateLevelPlay}) ||
                 (gCurrentState == kStateOptions && gOptionsReturnState == kStateLevelPause);
  if (inLevel) {
    // WriteSave stores gRequestedState, so a request still open at quitting is discarded to keep
    // it out of the file.
    gRequestedState = gCurrentState;
    // A null result needs no test here: WriteSave returns false for it, and that is logged.
    gSaveFile = gPlayers->OpenSaveFile(gCurrentPlayer);
    if (!WriteSave(gSaveFile)) LogError("Save game for player", __LINE__);
  }
  // An empty name means that no profile was chosen, so none is written; the tables below are saved
  // all the same.
  if (!gCurrentPlayer.mName.IsEmpty()) gPlayers->SavePlayer(gCurrentPlayer);
  gPlayers->SaveTables();
}

bool CGame::Release() {
  // The task started after the first frame may still be running; teardown waits for it. The future
  // is not valid when that step never ran.
  if (mReturningMemory.valid()) mReturningMemory.wait();
  // Has to come first: it needs gPlayers and the current player, and gPlayers is deleted further
  // down.
  SaveGameOnQuit();
  ReleaseLevelGlobals();
  gDialogs.Release();
  ReleaseWindowModels();
  ReleaseSounds();
  ReleaseShops();
  gParticleManager.ReleaseAll();
  delete gLevel;
  gLevel = nullptr;
  mStationMinigames.reset();
  for (int state = 0; state < kWindowTableSize; ++state) gWindowTable.DeleteWindow(state);
  delete gMouseCursor;
  gMouseCursor = nullptr;
  delete gLight;
  gLight = nullptr;
  delete gPlayers;
  gPlayers = nullptr;
  delete gHintManager;
  gHintManager = nullptr;
  delete gGameInterface;
  gGameInterface = nullptr;
  gDarkFade.Release();
  gScreenFade.Release();
  ReleaseUpgradeIcons();
  gUpgradeInfo.ClearLevels();
  gFrame.Release();
  ReleaseMusic();
  // Written here as well, because SaveOptionsOnLeave stores the volumes only when the options are
  // left. The player name is the one ChoosePlayer looks for at the next start; gCurrentPlayer is a
  // separate global and outlasts gPlayers.
  CIniFile ini;
  ini.WriteFloat("Game", "SoundVolume", gSoundVolume);
  ini.WriteFloat("Game", "MusikVolume", gMusicVolume);
  ini.WriteString("Game", "PlayerName", gCurrentPlayer.mName.c_str());
  return true;
}
