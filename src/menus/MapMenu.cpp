/*
 * Runs the level-map screen: builds its pieces from a form and mesh files, rebuilds what it shows
 * from gCurrentPlayer at each Show, draws it, and turns clicks into a request in gRequestedState.
 * Show first looks for an unplayed minigame that is due and leaves at once if it finds one.
 * Otherwise it resets the ceremonies before starting new ones, and works out what the player can
 * afford before telling the panel. Levels and minigame icons are numbered from 1, while the arrays
 * behind them count from 0, hence the many "- 1" indexes.
 */
#include "menus/MapMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/MapMinigames.h"
#include "base/Sounds.h"
#include "base/TalentIds.h"
#include "base/Trophies.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "interface/HintManager.h"
#include "menus/MapWarning.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/DarkFade.h"
#include "scene/DrawLayers.h"
#include "scene/LoadProgress.h"
#include "scene/ParticleManager.h"
#include "scene/Shop.h"
#include "scene/TalentTable.h"
#include "scene/UpgradeInfo.h"
#include "sound/Sound.h"

#include <algorithm>

CMapMenu* gMapMenu = nullptr;
// Raised by OnMapLevelClick; the click handler itself requests no state.
uint8_t gMapLevelClicked = 0;
uint8_t gMapCoinFlying = 0;
const kyrmath::Vec3 CMapMenu::kMapOffset(0.0f, 0.0f, 2.1f);
const kyrmath::Vec3 CMapMenu::kMapCoinTarget(2.11f, layer::kMapCoin, 13.71f);

namespace {

constexpr const char* kSource = "Source\\Interface\\MapMenu";
constexpr const char* kSceneFile = "map_01.KYRM";
constexpr const char* kPathFile = "Map_put_01.KYRP";
// The heights of the four scene-model slots; only the first holds a model.
const float kModelDepths[CMapMenu::MODEL_COUNT] = {5.0f, 10.5f, 11.0f, 10.4f};
constexpr float kDotY = 20.0f;
constexpr float kMinigameIconY = 18.0f;

// The level of each dot kind's models: dot kind k covers the ranges of row k - 1.
struct SDotRange {
  // Both ends are inclusive, so a range of one level has first equal to last.
  int first;
  int last;
  int kind;
};
// The ranges run from level 1 to 48 without gaps or overlaps, so the first match in DotKind is the
// only one. A kind may appear in several rows; what it selects is the number in the dot's model
// names.
const SDotRange kDotRanges[] = {{1, 2, 1},   {3, 8, 2},   {9, 12, 1},  {13, 15, 2},  {16, 17, 3},  {18, 22, 4},
                                {23, 26, 2}, {27, 27, 1}, {28, 29, 2}, {30, 31, 3},  {32, 33, 4},  {34, 34, 5},
                                {35, 35, 6}, {36, 37, 1}, {38, 39, 6}, {40, 42, 5},  {43, 48, 4}};

// Icon i unlocks once the highest opened level exceeds entry i - 1; the last one once level 48 is won.
const int kMinigameUnlockLevels[CMapMenu::kMinigameCount] = {5, 10, 21, 26, 37, 42, 48};

// The fireworks over a newly bought salon, by offer window.
const kyrmath::Vec3 kSalon2Launch[CMapMenu::kLaunchPointCount] = {{-2.85f, layer::kMapFireworks, 6.0f},
                                                                  {0.08f, layer::kMapFireworks, 8.75f},
                                                                  {3.59f, layer::kMapFireworks, 7.0f}};
const kyrmath::Vec3 kSalon3Launch[CMapMenu::kLaunchPointCount] = {{12.3f, layer::kMapFireworks, 0.6f},
                                                                  {16.8f, layer::kMapFireworks, -0.27f},
                                                                  {16.37f, layer::kMapFireworks, -5.78f}};

// The click callback carries no icon number, so each icon has its own small function that passes
// it here. None of them reads its arguments, which lets StartDueMinigame call them with a null
// button.
void MinigameClick(int icon) { gRequestedState = CMapMenu::MinigameState(icon); }
void OnMapMinigame1(CButtonModel*, float, float) { MinigameClick(1); }
void OnMapMinigame2(CButtonModel*, float, float) { MinigameClick(2); }
void OnMapMinigame3(CButtonModel*, float, float) { MinigameClick(3); }
void OnMapMinigame4(CButtonModel*, float, float) { MinigameClick(4); }
void OnMapMinigame5(CButtonModel*, float, float) { MinigameClick(5); }
void OnMapMinigame6(CButtonModel*, float, float) { MinigameClick(6); }
void OnMapMinigame7(CButtonModel*, float, float) { MinigameClick(7); }
const ButtonModelCallback gMapMinigameCallbacks[CMapMenu::kMinigameCount] = {
    OnMapMinigame1, OnMapMinigame2, OnMapMinigame3, OnMapMinigame4,
    OnMapMinigame5, OnMapMinigame6, OnMapMinigame7};

// A talent the player may buy now and has the hearts for (the combo talents come first in the table).
bool TalentAffordable(const SPlayerInfo& player) {
  // A price equal to the hearts in hand counts as affordable, and the search stops at the first
  // talent that fits.
  for (int talent = 0; talent < kTalentCount; ++talent)
    if (TalentState(player, gUpgradeInfo, talent) == TALENT_AVAILABLE && TalentPrice(talent) <= player.mHearts)
      return true;
  return false;
}

// Without a hint manager the answer is no, so a missing manager cannot hold the workshops or the
// level dots shut.
bool HintShown(int id) { return gHintManager && gHintManager->IsHint(id); }

// The first salon's tutorial holds the workshops shut until the first talent is bought.
bool WorkshopsHeldByTutorial() {
  return HintShown(kHintLevelFinished3) && !gCurrentPlayer.mTalentOwned[kTalentComboSpeedwalk1];
}

void OpenShop(int tier) {
  // A refused click changes nothing: the tier, the shop and the requested state are written only
  // after this test. The tier and the shop must change together, as they do in RefreshRoom.
  if (gCurrentPlayer.mMaxLevel < 2 || WorkshopsHeldByTutorial()) return;
  gRoomTier = tier;
  gCurrentShop = gShops[tier];
  gRequestedState = kStateWorkshop;
}

// Works on the inclusive range first..last, so it relies on the effects of a group having
// consecutive numbers; a single effect is passed as both ends. Stop comes before the flag in
// either case, so an effect being switched on is stopped first too.
void SetEffects(int first, int last, bool active) {
  for (int i = first; i <= last; ++i) {
    CParticleEffect& effect = gParticleManager[i];
    effect.Stop();
    effect.bActive = active ? 1 : 0;
  }
}

kyrsound::CSound* Sound(int index) { return gSounds[index]; }

}  // namespace

CMapMenu::CMapMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
  InitDecorationPhases();
}

// Inside a destructor a virtual call goes no further than this class, and the qualified name makes
// that plain. The clean-up has to happen here, while this class's own members still exist.
CMapMenu::~CMapMenu() { CMapMenu::Release(0); }

// Must run before ApplyFormInfo. The mesh and click file names set here also serve later as the
// fallback for dots and minigame icons whose form element names no file.
void CMapMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = kSceneFile;
  info.ClickMeshFile = "T_Map_01.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACK] = "MAP_back";
  for (int i = MODEL_BACK + 1; i < MODEL_COUNT; ++i) info.ModelNames[i] = "";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_HOUSE] = "VaruvHouse";
  info.ButtonModelNames[BUTTON_SHOP1] = "Shop1";
  info.ButtonModelNames[BUTTON_SHOP2] = "Shop2";
  info.ButtonModelNames[BUTTON_SHOP3] = "Shop3";
  info.ButtonModelCallbacks[BUTTON_HOUSE] = OnMapVaruvHouse;
  info.ButtonModelCallbacks[BUTTON_SHOP1] = OnMapShop1;
  info.ButtonModelCallbacks[BUTTON_SHOP2] = OnMapShop2;
  info.ButtonModelCallbacks[BUTTON_SHOP3] = OnMapShop3;
}

// Called between the stages of AfterLoad so that the loading display advances; it does nothing
// when there is no progress object.
void CMapMenu::TickLoading() {
  if (gLoadProgress) gLoadProgress->Step(0, 0);
}

// A missing renderer and an unknown setting both end up as a negative number, which leaves the
// object as it is. The submesh is read into a local copy, so the change takes effect only through
// SetSubMesh.
void CMapMenu::UseAlphaSetting(CSimpleObject& object) {
  kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  const int setting = render ? render->GetRenderSetingID("MT_ALPHA") : -1;
  if (!object.pModel || setting < 0) return;
  kyrcore::CMesh& mesh = object.pModel->GetMesh();
  kyrcore::CSubMesh sub;
  if (FAILED(mesh.GetSubMesh(0, sub))) return;
  sub.RenderSetingID = setting;
  mesh.SetSubMesh(0, sub);
}

// --- Tables and callbacks ------------------------------------------------------------------------------------

int CMapMenu::DotKind(int level) {
  for (const SDotRange& range : kDotRanges)
    if (level >= range.first && level <= range.last) return range.kind;
  return 1;
}

// The limit must be exceeded, not just reached: icon 1 has the limit 5 and opens when mMaxLevel is
// 6. The last icon is decided before the table is read, because no higher level exists to exceed
// its entry; it asks for the last level to be completed instead.
bool CMapMenu::IsMinigameUnlocked(int icon, const SPlayerInfo& player) {
  if (icon < 1 || icon > kMinigameCount) return false;
  if (icon == kMinigameCount) return player.mMaxLevel >= kLevelCount && LevelCompleted(player, kLevelCount);
  return player.mMaxLevel > kMinigameUnlockLevels[icon - 1];
}

// An icon number out of range maps to kStateMap, so a bad number asks for the map itself rather
// than reading past the table.
int CMapMenu::MinigameState(int icon) {
  return icon >= 1 && icon <= kMinigameCount ? kMapMinigames[icon - 1].opens : kStateMap;
}

// The range test comes before the index, so callers may pass any level number and get false for
// one that does not exist. LevelMedal relies on this for its own index.
bool CMapMenu::LevelCompleted(const SPlayerInfo& player, int level) {
  return level >= 1 && level <= SPlayerInfo::kLevelCount && player.mLevelResults[level - 1].bCompleted;
}

// Returns 0 for no medal, 1 for silver and 2 for gold; a medal value stored for a level that is
// not completed is ignored.
int CMapMenu::LevelMedal(const SPlayerInfo& player, int level) {
  return LevelCompleted(player, level) ? player.mLevelResults[level - 1].mMedal : 0;
}

// The highest opened level is normally still to be won, so it is taken off: mMaxLevel 10 with 2
// minigames played gives 2 + 10 - 1 = 11. Once the last level is won nothing is taken off, so 48
// levels and 7 minigames give 55.
int CMapMenu::Progress(const SPlayerInfo& player, int playedMinigames) {
  const bool allDone = player.mMaxLevel >= kLevelCount && LevelCompleted(player, kLevelCount);
  return playedMinigames + player.mMaxLevel - (allDone ? 0 : 1);
}

void CMapMenu::OnMapVaruvHouse(CButtonModel*, float, float) {
  if (gCurrentPlayer.mMaxLevel < 3) return;
  gRequestedState = kStateVaruvHouse;
  if (gHintManager) gHintManager->ShowHint(kHintClickMashaHouse);
}

void CMapMenu::OnMapShop1(CButtonModel*, float, float) {
  OpenShop(0);
  // OpenShop returns nothing, so its success is read from the requested state; the hint is not
  // asked for when the shop stayed shut.
  if (gRequestedState == kStateWorkshop && gHintManager) gHintManager->ShowHint(kHintClickShop1);
}

void CMapMenu::OnMapShop2(CButtonModel*, float, float) { OpenShop(1); }

void CMapMenu::OnMapShop3(CButtonModel*, float, float) { OpenShop(2); }

void CMapMenu::OnMapLevelClick(CButtonModel*, float, float) {
  // The first tutorial hints after a level want to be read before another level is picked.
  if (HintShown(kHintLevelFinished1) || HintShown(kHintLevelFinished3)) return;
  gMapLevelClicked = 1;
}

// --- Loading -------------------------------------------------------------------------------------------------

long CMapMenu::AfterLoad(TiXmlElement* form) {
  if (!form) {
    kyrcore::Report(kSource, __LINE__, "Null root teg");
    return E_FAIL;
  }
  if (CSimpleObject* slot = GetModel(3)) UseAlphaSetting(*slot);
  mPanel = std::make_unique<CNeedToBuyWindow>(GetCore());
  if (FAILED(mPanel->Load(form))) {
    // Dropping the panel makes the null tests on mPanel skip it from here on, so the map works
    // without it.
    mPanel.reset();
    kyrcore::Report(kSource, __LINE__, "NeedUpgrade form failed");
  }
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  if (!render || FAILED(render->LoadMesh(kPathFile, mLevelPath, "put", 0)))
    kyrcore::Report(kSource, __LINE__, "Can't load level path");
  LoadLevelDots(form);
  TickLoading();
  LoadMinigameIcons(form);
  LoadMarker();
  LoadMedals(form);
  TickLoading();
  MoveByMapOffset();
  TickLoading();
  LoadScenery();
  UpdateDecorations(0.0f);
  TickLoading();
  return S_OK;
}

void CMapMenu::LoadLevelDots(TiXmlElement* form) {
  SButtonModelParam param;
  param.Load(kyrcore::FirstChildElementNoCase(form, "LevelSelect"));
  // Set after the form is read, so the click model and the callback override what the form says,
  // while the file names below only fill gaps.
  param.Click = "T_dot_tek";
  param.Callbacks[kCallbackClick] = OnMapLevelClick;
  if (param.FileModel.IsEmpty()) param.FileModel = mFormInfo.MeshFile;
  if (param.FileClick.IsEmpty()) param.FileClick = mFormInfo.ClickMeshFile;
  for (int i = 0; i < kLevelCount; ++i) {
    // One parameter block serves all the dots, with just these two names rewritten each time.
    // Level 3 has kind 2, which gives S_dot_tek_02 and dot_tek_02.
    param.ModelNames[kButtonDefault].Format("S_dot_tek_%02d", DotKind(i + 1));
    param.ModelNames[kButtonActive].Format("dot_tek_%02d", DotKind(i + 1));
    CButtonModel& dot = mLevelButtons[i];
    if (!dot.Init(param)) kyrcore::Report(kSource, __LINE__, "Init objLevel");
    // Path point i belongs to level i + 1. Only its x and z are used, the height being kDotY. If
    // the path has too few points, the remaining dots keep the position Init gave them.
    if (i < mLevelPath.GetCountPoint()) {
      const kyrmath::Vec3 at = mLevelPath.GetPoint(i, 1);
      dot.SetPosition(kyrmath::Vec3(at.x, kDotY, at.z));
    } else {
      kyrcore::Report(kSource, __LINE__, "Can't set level position");
    }
  }
}

void CMapMenu::LoadMinigameIcons(TiXmlElement* form) {
  for (int i = 1; i <= kMinigameCount; ++i) {
    // Built anew for each icon, so an icon without a form element does not inherit the previous
    // icon's settings.
    SButtonModelParam param;
    const TiXmlElement* element = kyrcore::FirstChildElementNoCase(form, FormatText("Minigame_%02d", i).c_str());
    if (element) param.Load(element);
    if (param.FileClick.IsEmpty()) param.FileClick = mFormInfo.ClickMeshFile;
    if (param.FileModel.IsEmpty()) param.FileModel = mFormInfo.MeshFile;
    param.Callbacks[kCallbackClick] = gMapMinigameCallbacks[i - 1];
    CButtonModel& icon = mMinigameButtons[i - 1];
    if (!icon.Init(param)) kyrcore::Report(kSource, __LINE__, "Init objMinigame");
    icon.SetY(kMinigameIconY);
  }
}

void CMapMenu::LoadMarker() {
  mMarker.LoadModel2D(GetCore(), kSceneFile, "Big_dot_01");
  mGoldMark.LoadModel2D(GetCore(), kSceneFile, "M_mini_gold");
  mSilverMark.LoadModel2D(GetCore(), kSceneFile, "M_mini_silv");
  mPulse.LoadModel2D(GetCore(), kSceneFile, "puls_Big_dot");
}

void CMapMenu::LoadMedals(TiXmlElement* form) {
  // The order matters: index 0 is silver and index 1 gold, which ShowLevelDots matches to medals 1
  // and 2. Both scenarios are read from the same form element, so Show can start every dot's state
  // from the first one.
  static const char* const kBaseNames[2] = {"M_silv", "M_gold"};
  for (int k = 0; k < 2; ++k) {
    if (!mMedalScenario[k].Load(kyrcore::FirstChildElementNoCase(form, "GalkaAnim")))
      kyrcore::Report(kSource, __LINE__, "Init GalkaAnim");
    SInitInfoObjAnimScenary info;
    // The animation is given the address of the scenario, a member of this object, which is why
    // Release clears the animation first.
    info.pScenario = &mMedalScenario[k];
    info.fileName = "Map_01.KYRM";
    info.nFrames = 8;
    info.nFirstFrame = 1;
    info.baseName = kBaseNames[k];
    info.nLoad[2] = 1;
    info.nRender2D = 1;
    if (!mMedalAnim[k].Load(&info)) kyrcore::Report(kSource, __LINE__, "Init animLevelColor");
  }
}

// Adds the offset to the current positions, so it must run once per load; a second call would
// shift everything again. A dot at z 4.0 moves to 6.1, while x and y stay. The points in
// mLevelPath are not shifted, so code that uses them directly has to add kMapOffset itself.
void CMapMenu::MoveByMapOffset() {
  for (int i = 0; i < MODEL_COUNT; ++i) {
    CSimpleObject* model = GetModel(i);
    if (!model || !model->pModel) continue;
    const kyrmath::Vec3 at = model->GetPosition() + kMapOffset;
    model->SetPosition(at.x, at.y, at.z);
  }
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetPosition(button->GetPosition() + kMapOffset);
  for (CButtonModel& dot : mLevelButtons) dot.SetPosition(dot.GetPosition() + kMapOffset);
  for (CButtonModel& icon : mMinigameButtons) icon.SetPosition(icon.GetPosition() + kMapOffset);
}

// Only heights are set, and kMapOffset has no height, so the two do not disturb each other. Slot 3
// keeps its 10.4 from the table only until Show puts it at 10.6.
void CMapMenu::InitLayout() {
  for (int i = 0; i < MODEL_COUNT; ++i) SetModelY(GetModel(i), kModelDepths[i]);
  if (CButtonModel* house = GetButtonModel(BUTTON_HOUSE)) house->SetY(12.0f);
  for (int i = BUTTON_SHOP1; i <= BUTTON_SHOP3; ++i)
    if (CButtonModel* shop = GetButtonModel(i)) shop->SetY(10.0f);
}

// --- Showing -------------------------------------------------------------------------------------------------

int CMapMenu::Show() {
  // Saves before the rest of Show runs, so flags changed further down, such as the coin flight or
  // the end-of-game salute, are not part of this save.
  if (gPlayers) gPlayers->SavePlayerFile(gCurrentPlayer);
  // A minigame that is due leaves the map before it has started anything that only its Hide would stop.
  if (StartDueMinigame()) return 0;
  ResetCeremonies();
  SetEffects(PE_COIN_SPARKLES, PE_COIN_SPARKLES, true);
  SetEffects(PE_LEVEL_PANEL_SPARKLES, PE_LEVEL_PANEL_SPARKLES, true);
  if (gCurrentState == kStateBuyShop2 || gCurrentState == kStateBuyShop3) {
    StartOfferFireworks();
  } else {
    SetEffects(PE_SALUTE_BURST_FIRST, PE_SALUTE_BURST_LAST, false);
  }
  if (gMapWarning) gMapWarning->Hide();
  SPlayerInfo& player = gCurrentPlayer;
  // Going past the last level wraps to level 1, which keeps mCurLevel - 1 inside the dot array for
  // the methods called below.
  if (player.mCurLevel > kLevelCount) player.mCurLevel = 1;
  SetModelY(GetModel(3), 10.6f);
  if (gCurrentState == kStateMainMenu || player.mMaxLevel <= 2) {
    // With mCurLevel at 1 or more, -1 can't match mCurLevel - 1, so PlaceMarkerOnLevel takes the
    // StartMarkerMove branch instead of setting the marker down at once.
    mMarkerLevel = -1;
    if (mPanel) mPanel->ResetProgress();
  }
  mPulseAlpha = mPulseTime = mMarkerTime = 0.0f;
  ShowProgress();
  PlaceMarkerOnLevel();
  AskMapHints();
  // Has to be set before RefreshRoom, which copies it to the panel.
  bTalentAffordable = player.mMaxLevel >= 4 && TalentAffordable(player) ? 1 : 0;
  RefreshRoom();
  for (SAnimState& state : mMedalState) mMedalScenario[0].Start(&state, 0);
  ShowLevelDots();
  if (player.bEndGameSalutPending && player.mMaxLevel >= kLevelCount && LevelCompleted(player, kLevelCount)) {
    // Cleared before the start, so later visits to the map do not play the salute again.
    player.bEndGameSalutPending = 0;
    mSalut.Start();
  }
  SetTrophyProgress(kTrophyBonusGold, static_cast<int>(std::count_if(std::begin(player.mMinigameGold),
                                                                     std::end(player.mMinigameGold),
                                                                     [](uint8_t gold) { return gold != 0; })));
  return 1;
}

// Icons are tried in order and the first unlocked, unplayed one is opened. With mMaxLevel 11,
// icons 1 and 2 are unlocked; if only icon 1 was played, the count stops at 1 and icon 2 is
// requested. The played flag is not set here, so the same minigame is requested at each Show until
// it is. The count is complete only when this returns false, and ShowProgress depends on that.
bool CMapMenu::StartDueMinigame() {
  mPlayedMinigames = 0;
  for (int icon = 1; icon <= kMinigameCount; ++icon) {
    if (!IsMinigameUnlocked(icon, gCurrentPlayer)) continue;
    if (!gCurrentPlayer.mMinigamePlayed[icon - 1]) {
      gMapMinigameCallbacks[icon - 1](nullptr, 0.0f, 0.0f);
      return true;
    }
    ++mPlayedMinigames;
  }
  return false;
}

// Must come before StartOfferFireworks and ShowProgress, since it clears the very flags, timers
// and effects they set.
void CMapMenu::ResetCeremonies() {
  bFireworks = 0;
  gMapCoinFlying = 1;
  mCoinTime = mCoinElapsed = mCoinDuration = mCoinTrailTime = 0.0f;
  bCoinFlying = 0;
  mCoinScale = mCoinAlpha = 1.0f;
  mCoin.bVisible = 0;
  SetEffects(PE_SALUTE_BURST_FIRST, PE_SALUTE_BURST_LAST, false);
}

void CMapMenu::StartOfferFireworks() {
  SetEffects(PE_SALUTE_BURST_FIRST, PE_SALUTE_BURST_LAST, true);
  const kyrmath::Vec3* points = gCurrentState == kStateBuyShop2 ? kSalon2Launch : kSalon3Launch;
  std::copy(points, points + kLaunchPointCount, mLaunchPoints);
  // The first burst fires on the first update.
  mFireworksTime = 0.7f;
  mFireworksBursts = 0;
  bFireworks = 1;
  if (kyrsound::CSound* sound = Sound(kSoundFeierverk)) {
    sound->Stop(0.0f);
    sound->PlayLoop(1, 0.3f);
  }
}

// The coin flies when the player stands on the newest level and the one before has not had its
// flight. With mCurLevel 5 the finished level is 4, whose record is at index 3. Testing mCurLevel
// > 1 before the record is read keeps level 1 from indexing below zero. When a flight starts, the
// panel's progress is not set here.
void CMapMenu::ShowProgress() {
  const SPlayerInfo& player = gCurrentPlayer;
  const int finished = player.mCurLevel - 1;
  if (player.mCurLevel >= player.mMaxLevel && player.mCurLevel > 1 &&
      !(player.mLevelResults[finished - 1].mCoinFlightShown & 0xFF)) {
    const kyrmath::Vec3 from = mLevelButtons[finished - 1].GetPosition();
    StartCoinFlight(&from);
    gCurrentPlayer.mLevelResults[finished - 1].mCoinFlightShown |= 1;
  } else if (mPanel) {
    mPanel->SetProgress(Progress(player, mPlayedMinigames));
  }
}

// mMarkerLevel counts from 0. If it already names the current level, the marker is placed there
// without moving, and start and target are made equal. The gold and silver marks exclude each
// other, and both are hidden for a level without a medal.
void CMapMenu::PlaceMarkerOnLevel() {
  const SPlayerInfo& player = gCurrentPlayer;
  if (mMarkerLevel != player.mCurLevel - 1) {
    StartMarkerMove();
    return;
  }
  bMarkerMoving = 0;
  mMarker.SetAlpha(1.0f);
  mMarker.bVisible = 1;
  const int medal = LevelMedal(player, player.mCurLevel);
  mGoldMark.bVisible = medal == 2 ? 1 : 0;
  mSilverMark.bVisible = medal == 1 ? 1 : 0;
  mPulse.bVisible = 1;
  mPulse.SetScale(1.0f);
  kyrmath::Vec3 at = mLevelButtons[mMarkerLevel].GetPosition();
  at.y = kMarkerY;
  mMarkerStart = mMarkerTarget = at;
}

void CMapMenu::AskMapHints() {
  SPlayerInfo& player = gCurrentPlayer;
  if (!gHintManager) return;
  if (player.mMaxLevel >= 2) {
    // While the player is still in the first salon and the upgrade needed for level 2 has not been
    // bought, the seen-flag is cleared, so this hint is asked for again at each Show. The progress
    // hint waits until no other hint is active.
    const int need = gUpgradeInfo.GetUpgradeNeed(2);
    if (SPlayerInfo::RoomTierOf(player.mMaxLevel) == 0 && gUpgradeInfo.nLevels > 2 && need >= 0 &&
        !CUpgradeInfo::IsBought(need, player.UpgradesOwned(SPlayerInfo::RoomTierOf(player.mCurLevel))))
      player.bHintShown[kHintLevelFinished1] = 0;
    if (!player.bHintShown[kHintLevelFinished1]) gHintManager->ShowHint(kHintLevelFinished1);
    if (!gHintManager->IsActive()) gHintManager->ShowHint(kHintProgress);
  }
  // Shown once: closed, it stays closed, as its seen-flag says.
  if (!player.mTalentOwned[kTalentComboSpeedwalk1] && player.mMaxLevel >= 4)
    gHintManager->ShowHint(kHintLevelFinished3);
}

// Locked levels get no medal whatever their record says. The pointers refer to the two shared
// animations, not to copies, and a null one tells RenderLevelDots to draw the plain dot.
void CMapMenu::ShowLevelDots() {
  const SPlayerInfo& player = gCurrentPlayer;
  for (int i = 0; i < kLevelCount; ++i) {
    const bool open = i < player.mMaxLevel;
    mLevelButtons[i].SetStateNow(open ? kButtonDefault : kButtonDisabled);
    const int medal = open ? LevelMedal(player, i + 1) : 0;
    mLevelMedal[i] = medal == 1 ? &mMedalAnim[0] : medal == 2 ? &mMedalAnim[1] : nullptr;
  }
}

// The salon follows the level the player stands on, not the highest one opened, so going back to
// an early level also brings back that level's salon. The panel comes last because it takes both
// affordability flags.
void CMapMenu::RefreshRoom() {
  const SPlayerInfo& player = gCurrentPlayer;
  const int tier = SPlayerInfo::RoomTierOf(player.mCurLevel);
  gRoomTier = tier;
  gCurrentShop = gShops[tier];
  if (CButtonModel* house = GetButtonModel(BUTTON_HOUSE)) house->bVisible = player.mMaxLevel >= 4 ? 1 : 0;
  if (CButtonModel* shop1 = GetButtonModel(BUTTON_SHOP1)) shop1->bVisible = player.mMaxLevel >= 2 ? 1 : 0;
  // Only the salon of the current level can be entered.
  for (int k = 0; k < 3; ++k)
    if (CButtonModel* shop = GetButtonModel(BUTTON_SHOP1 + k))
      shop->SetStateNow(k == tier ? kButtonDefault : kButtonDisabled);
  for (int i = 0; i < kMinigameCount; ++i) mMinigameButtons[i].bVisible = IsMinigameUnlocked(i + 1, player);
  bUpgradeAffordable = 0;
  if (player.mMaxLevel >= 2 && player.mMoney > 0) {
    const int limit = player.RoomTierLevelCap(tier);
    const uint8_t* row = player.UpgradesOwned(tier);
    // One upgrade that is shown by the level cap, not yet bought and within the player's money is
    // enough, so the loop ends at the first.
    for (int id = 0; id < UPGRADE_COUNT && !bUpgradeAffordable; ++id)
      bUpgradeAffordable = gUpgradeInfo.IsShownAtLevel(id, limit) && !CUpgradeInfo::IsBought(id, row) &&
                           gUpgradeInfo.CanBuy(id, row, player.mMoney);
  }
  if (!mPanel) return;
  mPanel->Show();
  mPanel->bTalentAffordable = bTalentAffordable;
  mPanel->bUpgradeAffordable = bUpgradeAffordable;
}

// Stops the looping fireworks sound and the effects that Show may have started. The last range
// begins at the trails, so it covers more than the bursts alone that ResetCeremonies switches off.
int CMapMenu::Hide() {
  CFormModel::Hide();
  if (kyrsound::CSound* sound = Sound(kSoundFeierverk)) sound->Stop(0.0f);
  if (mPanel) mPanel->FinishProgress();
  for (int i : {PE_COIN_SPARKLES, PE_LEVEL_PANEL_SPARKLES}) SetEffects(i, i, false);
  SetEffects(PE_SALUTE_TRAIL_1, PE_SALUTE_BURST_LAST, false);
  return 1;
}

// --- Drawing -------------------------------------------------------------------------------------------------

long CMapMenu::Render() {
  CFormModel::Render();
  if (mPanel) mPanel->Render();
  if (mSalut.bActive) {
    mSalut.Render();
    return S_OK;
  }
  gParticleManager[PE_COIN_SPARKLES].Render();
  if (bCoinFlying) {
    mCoin.Render();
    return S_OK;
  }
  gDarkFade.Render();
  if (gMapWarning) gMapWarning->Render();
  return S_OK;
}

// The sequence is the drawing order: scenery first, then icons and dots, then the marker group,
// with the burst effects last. Moving a line changes what is blended over what.
void CMapMenu::RenderModels() {
  mRenderList.RenderAll();
  mCloudCut.Render();
  mCloudList.RenderAll();
  mYachtReflection.Render();
  mRipple1.Render();
  mRipple2.Render();
  mWaveList.RenderAll();
  mTreeCut.Render();
  mTreeList.RenderAll();
  mPalmList.RenderAll();
  mGrass.Render();
  mYacht.Render();
  mFlag.Render();
  for (CButtonModel& icon : mMinigameButtons)
    if (icon.bVisible) icon.Render();
  RenderLevelDots();
  for (CSimpleObject* object : {&mPulse, &mMarker, &mGoldMark, &mSilverMark}) object->Render();
  for (int i = PE_SALUTE_BURST_FIRST; i <= PE_SALUTE_BURST_LAST; ++i) gParticleManager[i].Render();
}

// The current level's dot is skipped because the marker stands in its place. A medal replaces the
// dot and sits 1 unit higher; all medals of a kind share one animation, but each level has its own
// frame. The second loop draws the locked dots, and both bounds are clamped so that neither loop
// leaves the array.
void CMapMenu::RenderLevelDots() {
  const SPlayerInfo& player = gCurrentPlayer;
  const int open = std::min(static_cast<int>(player.mMaxLevel), kLevelCount);
  for (int i = 0; i < open; ++i) {
    if (i == player.mCurLevel - 1) continue;
    if (mLevelMedal[i]) {
      const kyrmath::Vec3 at = mLevelButtons[i].GetPosition() + kyrmath::Vec3(0.0f, 1.0f, 0.0f);
      mLevelMedal[i]->RenderFrameAt(mMedalState[i].frame, &at);
    } else {
      mLevelButtons[i].Render();
    }
  }
  for (int i = std::max(open, 0); i < kLevelCount; ++i) mLevelButtons[i].Render();
}

// --- Life ----------------------------------------------------------------------------------------------------

long CMapMenu::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CFormModel::ReInit(rect))) {
    kyrcore::Report(kSource, __LINE__, "ReInit main form failed");
    return E_FAIL;
  }
  if (mPanel && FAILED(mPanel->ReInit(rect))) kyrcore::Report(kSource, __LINE__, "ReInit NeedUpgrade failed");
  return S_OK;
}

// After this the panel pointer is null, and the methods that use it test for that. The entries of
// mLevelMedal still point at the emptied animations until ShowLevelDots fills them again.
long CMapMenu::Release(int flag) {
  mCoin.Release();
  for (CRenderList* list : {&mTreeList, &mCloudList, &mPalmList, &mWaveList}) list->Clear();
  mShorePath.Release(0);
  mYachtPath.Release(0);
  for (CSimpleObject* object : {&mTreeCut, &mGrass, &mCloudCut, &mYacht, &mYachtReflection, &mFlag, &mRipple1,
                                &mRipple2, &mMarker, &mGoldMark, &mSilverMark, &mPulse})
    object->Release();
  for (CSimpleObject& tree : mTrees) tree.Release();
  for (int k = 0; k < kCloudPairCount; ++k) {
    mCloudsA[k].Release();
    mCloudsB[k].Release();
  }
  for (CSimpleObject& trunk : mPalmTrunks) trunk.Release();
  for (CSimpleObject& leaf : mPalmLeaves) leaf.Release();
  for (CSimpleObject& wave : mShoreWaves) wave.Release();
  for (CSimpleObject& wave : mYachtWaves) wave.Release();
  mSalut.Release();
  CFormModel::Release(flag);
  mPanel.reset();
  mLevelPath.Release(0);
  for (CButtonModel& dot : mLevelButtons) dot.Release();
  for (int k = 0; k < 2; ++k) {
    mMedalAnim[k].Clear();
    mMedalScenario[k].Clear();
  }
  for (CButtonModel& icon : mMinigameButtons) icon.Release();
  return S_OK;
}
