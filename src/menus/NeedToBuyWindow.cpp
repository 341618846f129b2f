/*
 * Runs the bottom panel of the world map. Show reads the current player, chooses between the plain
 * level view and the need sign, and starts a slide when that choice has changed; Update then moves
 * the sign, labels, arrows, sparkles and progress bar frame by frame. The panel's own click
 * handlers request a game state, open gMapWarning or bring up a hint. Labels, arrows and the
 * upgrade icon all read bNeedUpgrade, so Show settles it before running its first Update. The bar
 * keeps a separate little state of value, target and clock.
 */
#include "menus/NeedToBuyWindow.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Sounds.h"
#include "base/TalentIds.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "interface/HintManager.h"
#include "menus/MapMenu.h"
#include "menus/MapWarning.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"
#include "scene/Shop.h"
#include "scene/UpgradeIcons.h"
#include "scene/UpgradeInfo.h"
#include "sound/Sound.h"

#include <initializer_list>

using kyrmath::Vec3;

namespace {

constexpr const char* kSource = "Source\\Interface\\NeedToBuyWindow";
constexpr const char* kSparkFile = "Map_02.kyrp";
// Depths of the models, by model index: the panel, the sign under it, the progress panel and its
// strokes, their moving ends and masks.
const float kModelDepths[CNeedToBuyWindow::MODEL_COUNT] = {40.0f, 39.0f, 44.0f, 45.1f, 44.1f, 44.1f, 44.1f,
                                                           44.3f, 44.8f, 44.6f, 45.0f, 44.2f, 44.7f};
// Where the strokes' masks lie while the window shows: each over its stroke.
constexpr float kStroke1MaskShown = 44.5f, kStroke2MaskShown = 44.9f;
// Time the sign takes to travel between its two ends.
constexpr float kSlideSeconds = 0.07f;
// The sign's z when fully out; at z 0 it is fully back.
constexpr float kSignOut = 3.90625f;
// One sparkle per 0.05 s makes 20 a second at each place that is lit.
constexpr float kSparkInterval = 0.05f;
// The progress milestones: each icon lights up once the bar has come this far.
constexpr int kMilestones[3] = {18, 36, 54};
const Vec3 kUpgradeIconAt(-3.85f, layer::kMapPanelIcon, -10.85f);

float Random01() { return static_cast<float>(kyrcore::Rand()) / 32767.0f; }

// The salon tutorial keeps the player from leaving for a level or a workshop until the first talent.
bool TutorialHoldsPlay() {
  return gHintManager && gHintManager->IsHint(kHintLevelFinished3) &&
         !gCurrentPlayer.mTalentOwned[kTalentComboSpeedwalk1];
}

void ShowModel(CSimpleObject* model, bool visible) {
  if (model) model->bVisible = visible ? 1 : 0;
}

void SetLabelVisible(CFormLabel* label, bool visible) {
  if (label) label->SetVisible(visible);
}

}  // namespace

CNeedToBuyWindow::CNeedToBuyWindow(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

// The qualified call names this class's ReleaseAll outright; a virtual call in a destructor would
// not reach a derived class either.
CNeedToBuyWindow::~CNeedToBuyWindow() { CNeedToBuyWindow::ReleaseAll(); }

void CNeedToBuyWindow::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Map_02.KYRM";
  info.ClickMeshFile = "Map_02.KYRT";
  info.nModels = MODEL_COUNT;
  // The names stand in the order of the MODEL_ enum, because models are fetched by those numbers
  // later. kModelDepths follows the same order, so a new model needs a place in all three.
  const char* models[MODEL_COUNT] = {"Panel",       "Panel_Tabl",    "V_Panel",       "V_Banka",   "V_Ico_2",
                                     "V_Ico_3",     "V_Ico_4",       "V_Skala1",      "V_Shkala2", "V_Skala1_B",
                                     "V_Shkala2_B", "V_Skala1_alfa", "V_Shkala2_alfa"};
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = models[i];
  info.nLabels = LABEL_COUNT;
  // Same rule as for the models: the order is that of the LABEL_ enum.
  const char* labels[LABEL_COUNT] = {"NeedToBuy_LevelName",  "NeedToBuy_Level",   "NeedToBuy_LevelName_Need",
                                     "NeedToBuy_Level_Need", "NeedToBuy_Caption", "NeedToBuy_Upgrade",
                                     "NeedToBuy_Money",      "NeedToBuy_Heart",   "NeedToBuy_Progress"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_PLAY] = "Play";
  info.ButtonModelNames[BUTTON_MENU] = "Menu";
  info.ButtonModelNames[BUTTON_HOUSE] = "NeedToBuy_VaruvHouse";
  info.ButtonModelNames[BUTTON_WORKSHOP] = "NeedToBuy_WorkShop";
  info.ButtonModelCallbacks[BUTTON_PLAY] = OnPanelPlay;
  info.ButtonModelCallbacks[BUTTON_MENU] = OnButtonMainMenu;
  info.ButtonModelCallbacks[BUTTON_HOUSE] = CMapMenu::OnMapVaruvHouse;
  info.ButtonModelCallbacks[BUTTON_WORKSHOP] = OnPanelWorkshop;
}

// --- Buttons and keys ----------------------------------------------------------------------------------------

int CNeedToBuyWindow::MissingUpgrade() {
  const SPlayerInfo& player = gCurrentPlayer;
  // A negative need means the level asks for no upgrade, and IsBought is then not called.
  // Ownership is looked up in the row of the room tier the level belongs to, not across all
  // salons.
  const int need = gUpgradeInfo.GetUpgradeNeed(player.mCurLevel);
  const uint8_t* row = player.UpgradesOwned(SPlayerInfo::RoomTierOf(player.mCurLevel));
  return need >= 0 && !CUpgradeInfo::IsBought(need, row) ? need : -1;
}

void CNeedToBuyWindow::OnPanelPlay(CButtonModel*, float, float) {
  const int level = gCurrentPlayer.mCurLevel;
  // The range is checked here because the keyboard handler calls this function directly as well as
  // the button.
  if (level < 1 || level > gUpgradeInfo.nLevels) return;
  const int missing = MissingUpgrade();
  if (missing >= 0) {
    if (gMapWarning) {
      gMapWarning->mUpgradeId = missing;
      gMapWarning->Show();
    }
    // No state is requested on this path, so the player stays on the map with the warning open.
    return;
  }
  // Level 3 opens with its comic, which then loads the level.
  gRequestedState = level == 3 ? kStateComicsFirst + 2 : kStateLoadLevel;
}

void CNeedToBuyWindow::OnPanelWorkshop(CButtonModel*, float, float) {
  // The level test matches the one in Show that makes the button visible: the workshop opens once
  // mMaxLevel reaches 2.
  if (gCurrentPlayer.mMaxLevel < 2 || TutorialHoldsPlay()) return;
  gRequestedState = kStateWorkshop;
  if (gHintManager) gHintManager->ShowHint(kHintClickShop1);
}

long CNeedToBuyWindow::HandleKeyboard() {
  // Show sets this flag around its own Update call, so that a key still down from the previous
  // screen cannot start a level at once.
  if (bShowing) return S_OK;
  if (IsKeyDown(GetCore(), kyrcore::DIK_RETURN) || IsKeyDown(GetCore(), kyrcore::DIK_NUMPADENTER) ||
      IsKeyDown(GetCore(), kyrcore::DIK_SPACE)) {
    // Going through the button's callback gives the keys the same level and upgrade checks as a
    // click.
    OnPanelPlay(nullptr, 0.0f, 0.0f);
  } else if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) {
    gRequestedState = kStateMainMenu;
  }
  return S_OK;
}

// --- Loading -------------------------------------------------------------------------------------------------

void CNeedToBuyWindow::InitLayout() {
  // These depths put both masks below their strokes, 44.2 under 44.3 and 44.7 under 44.8; Show
  // raises them later.
  for (int i = 0; i < MODEL_COUNT; ++i) SetModelY(GetModel(i), kModelDepths[i]);
  for (int i : {MODEL_STROKE_1_END, MODEL_STROKE_2_END})
    if (CSimpleObject* end = GetModel(i); end && end->pModel) end->pModel->SetRender2D(0);
  for (int i : {MODEL_STROKE_1_MASK, MODEL_STROKE_2_MASK})
    if (CSimpleObject* mask = GetModel(i)) CMapMenu::UseAlphaSetting(*mask);
  // A step of 0.05 gives the four buttons different heights, from the base to 0.15 above it, so no
  // two lie at the same depth.
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i))
      button->SetY(layer::kMapPanelButton + 0.05f * static_cast<float>(i));
}

long CNeedToBuyWindow::AfterLoad(TiXmlElement* form) {
  // The scenario is started only if the form exists and its "Strelka" element loads; UpdateArrows
  // copes with a scenario of no frames.
  if (form && mArrowScenario.Load(kyrcore::FirstChildElementNoCase(form, "Strelka")))
    mArrowScenario.Start(&mArrowState, 0);
  struct SArrow {
    CSimpleObject& arrow;
    const char* name;
    Vec3 at;
  };
  // The start and house arrows share one model name and differ in position; the workshop arrow
  // uses the right-hand one.
  const SArrow arrows[] = {{mArrowStart, "Up_left_strelka_01", Vec3(16.0f, layer::kMapPanelArrow, -13.0f)},
                           {mArrowHouse, "Up_left_strelka_01", Vec3(-8.5f, layer::kMapPanelArrow, -13.5f)},
                           {mArrowWorkshop, "Up_right_strelka_01", Vec3(8.5f, layer::kMapPanelArrow, -13.5f)}};
  for (const SArrow& a : arrows) {
    a.arrow.LoadModel2D(GetCore(), "up_strelka.KYRM", a.name);
    a.arrow.SetPosition(a.at.x, a.at.y, a.at.z);
    // The texture matrix is switched on and set to identity here because UpdateArrows later writes
    // just one entry of it.
    a.arrow.bTexMatrix = 1;
    a.arrow.mTexMatrix.SetIdentity();
    a.arrow.bVisible = 0;
  }
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  // A failed load is reported but does not fail the window: the method still returns S_OK and the
  // panel works without those sparkles.
  if (!render || FAILED(render->LoadMesh(kSparkFile, mWorkshopSparks, "P_MAGAZIN", 0)))
    kyrcore::Report(kSource, __LINE__, "Init ptWorkshop");
  if (!render || FAILED(render->LoadMesh(kSparkFile, mHouseSparks, "P_DOM_MASHI", 0)))
    kyrcore::Report(kSource, __LINE__, "Init ptVaruvHouse");
  mWorkshopSparkCount = mWorkshopSparks.GetCountPoint();
  mHouseSparkCount = mHouseSparks.GetCountPoint();
  return S_OK;
}

// The base class frees the form's widgets; the arrows, their scenario and the spark points are
// members outside the form and have to be released one by one.
long CNeedToBuyWindow::ReleaseAll() {
  CFormModel::Release(0);
  mArrowScenario.Clear();
  for (CSimpleObject* arrow : {&mArrowStart, &mArrowWorkshop, &mArrowHouse}) arrow->Release();
  mWorkshopSparks.Release(0);
  mHouseSparks.Release(0);
  return S_OK;
}

// --- Showing -------------------------------------------------------------------------------------------------

int CNeedToBuyWindow::Show() {
  CFormModel::Show();
  // Stroke 1 lies at 44.3 and its end at 44.6, so a mask at 44.5 covers the stroke but not the
  // end. Stroke 2 works alike with 44.8, 44.9 and 45.0.
  SetModelY(GetModel(MODEL_STROKE_1_MASK), kStroke1MaskShown);
  SetModelY(GetModel(MODEL_STROKE_2_MASK), kStroke2MaskShown);
  // The masks now lie over the strokes and are drawn after them.
  mRenderList.SortByDepth();
  const SPlayerInfo& player = gCurrentPlayer;
  // Both level labels get the number, since Update shows one or the other depending on
  // bNeedUpgrade.
  SetLabelText(LABEL_LEVEL, FormatText("%d", player.mCurLevel));
  SetLabelText(LABEL_LEVEL_NEED, FormatText("%d", player.mCurLevel));
  SetLabelText(LABEL_MONEY, FormatText("%d$", player.mMoney));
  SetLabelText(LABEL_HEART, FormatText("%d@", player.mHearts));
  // Must be read before ShowNeed or ShowLevel overwrites the flag; the comparison below decides
  // whether the sign has to move.
  const bool wasNeeding = bNeedUpgrade;
  mNeededUpgrade = -1;
  mSlideTime = 0.0f;
  CButtonModel* house = GetButtonModel(BUTTON_HOUSE);
  CButtonModel* workshop = GetButtonModel(BUTTON_WORKSHOP);
  if (house) house->bVisible = player.mMaxLevel >= 4 ? 1 : 0;
  if (workshop) workshop->bVisible = player.mMaxLevel >= 2 ? 1 : 0;
  const int missing = MissingUpgrade();
  if (missing >= 0) {
    ShowNeed(missing);
  } else {
    ShowLevel();
  }
  // Going from one level with a missing upgrade to another leaves the sign out, without a slide or
  // a sound.
  bSliding = bNeedUpgrade != wasNeeding ? 1 : 0;
  if (bSliding) PlaySoundOnce(bNeedUpgrade ? kSoundTakeTo : kSoundTakeFrom);
  // Both flags start cleared on each Show, so no sparkles rise until they are set again.
  bTalentAffordable = bUpgradeAffordable = 0;
  SetBarFill(static_cast<float>(mBarValue) / kProgressScale);
  // The money and the hearts held show together, from the first level won on.
  SetLabelVisible(GetLabel(LABEL_HEART), workshop && workshop->bVisible);
  SetLabelVisible(GetLabel(LABEL_MONEY), workshop && workshop->bVisible);
  const bool progress = player.mMaxLevel >= 2;
  // Switches the whole progress group together; the Update below then hides the icons whose
  // milestone is not reached, and the strokes when the bar is empty.
  for (int i = MODEL_PROGRESS_PANEL; i < MODEL_COUNT; ++i) ShowModel(GetModel(i), progress);
  SetLabelVisible(GetLabel(LABEL_PROGRESS), progress);
  bShowing = 1;
  // A frame of zero length brings labels, arrows, bar and icons in line before the first draw.
  // With a slide just begun it also puts the sign at its starting end: z 0 when coming out,
  // kSignOut when going back.
  Update(0.0f, nullptr);
  bShowing = 0;
  return 1;
}

void CNeedToBuyWindow::ShowNeed(int upgrade) {
  mNeededUpgrade = upgrade;
  SetLabelText(LABEL_UPGRADE, gUpgradeInfo.records[upgrade].Name);
  // "Play" stays enabled here even during the tutorial, because a click leads to the warning and
  // not into the level.
  if (CButtonModel* play = GetButtonModel(BUTTON_PLAY)) play->SetStateNow(kButtonDefault);
  bNeedUpgrade = 1;
  const SPlayerInfo& player = gCurrentPlayer;
  const uint8_t* row = player.UpgradesOwned(SPlayerInfo::RoomTierOf(player.mCurLevel));
  // The hint appears when the upgrade cannot be bought with the money held; clearing its shown
  // flag first lets it appear again.
  if (gHintManager && !gUpgradeInfo.CanBuy(upgrade, row, player.mMoney)) {
    // Reminded every time: the player has to go and earn the money first.
    gCurrentPlayer.bHintShown[kHintNoMoneyForUpgrade] = 0;
    gHintManager->ShowHint(kHintNoMoneyForUpgrade);
  }
}

void CNeedToBuyWindow::ShowLevel() {
  if (CButtonModel* play = GetButtonModel(BUTTON_PLAY)) play->SetStateNow(PlayHeld() ? kButtonDisabled : kButtonDefault);
  bNeedUpgrade = 0;
}

// The extra condition limits the hold to players whose mMaxLevel is 4 or more, the same bound at
// which the house button appears.
bool CNeedToBuyWindow::PlayHeld() { return gCurrentPlayer.mMaxLevel >= 4 && TutorialHoldsPlay(); }

// The house tip holds "Play" only while it is on screen: closed unread, it lets the level be played.
void CNeedToBuyWindow::UpdatePlayHold() {
  CButtonModel* play = GetButtonModel(BUTTON_PLAY);
  // Works in one direction only: a disabled "Play" is released once the hold ends. Disabling it is
  // left to ShowLevel.
  if (bNeedUpgrade || !play || play->GetState() != kButtonDisabled || PlayHeld()) return;
  play->SetStateNow(kButtonDefault);
}

// --- The frame -----------------------------------------------------------------------------------------------

long CNeedToBuyWindow::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class update failed");
    return E_FAIL;
  }
  UpdateSlide(dt);
  UpdatePlayHold();
  // While the sign moves, both label sets are hidden; afterwards exactly one of them shows, chosen
  // by bNeedUpgrade.
  const bool still = !bSliding;
  for (int i : {LABEL_LEVEL, LABEL_LEVEL_NAME}) SetLabelVisible(GetLabel(i), still && !bNeedUpgrade);
  for (int i : {LABEL_LEVEL_NEED, LABEL_LEVEL_NAME_NEED, LABEL_UPGRADE, LABEL_CAPTION})
    SetLabelVisible(GetLabel(i), still && bNeedUpgrade);
  UpdateArrows(dt);
  // UpdateSparks uses the particle system without checking it, so this test has to stay in front
  // of both calls.
  if (gParticleManager.GetSystem(PE_LEVEL_PANEL_SPARKLES)) {
    UpdateSparks(dt, bUpgradeAffordable, mWorkshopSparks, mWorkshopSparkTime);
    UpdateSparks(dt, bTalentAffordable, mHouseSparks, mHouseSparkTime);
  }
  UpdateBar(dt);
  // mBarValue holds the start of a run until the run ends. In a run from 17 to 18 the first icon
  // therefore lights when the bar arrives, not on the way.
  for (int k = 0; k < 3; ++k) ShowModel(GetModel(MODEL_ICON_2 + k), mBarValue >= kMilestones[k]);
  // Comes after UpdateArrows because it gives way to the two arrows decided there.
  mArrowStart.bVisible = !mArrowHouse.bVisible && !mArrowWorkshop.bVisible && gCurrentPlayer.mMaxLevel == 2;
  return S_OK;
}

void CNeedToBuyWindow::UpdateSlide(float dt) {
  if (!bSliding) return;
  mSlideTime += dt;
  float k = mSlideTime / kSlideSeconds;
  // Clamping k at 1 lands the sign exactly on its end, even after a long frame. Halfway, at 0.035
  // s, k is 0.5 and z is 1.953125 in either direction.
  if (k >= 1.0f) {
    bSliding = 0;
    k = 1.0f;
  }
  if (CSimpleObject* sign = GetModel(MODEL_SIGN)) {
    const Vec3 at = sign->GetPosition();
    sign->SetPosition(at.x, at.y, kSignOut * (bNeedUpgrade ? k : 1.0f - k));
  }
}

void CNeedToBuyWindow::UpdateArrows(float dt) {
  const SPlayerInfo& player = gCurrentPlayer;
  mArrowHouse.bVisible = !player.mTalentOwned[kTalentComboSpeedwalk1] && player.mMaxLevel >= 4;
  // The house arrow takes precedence, so these two are not shown together.
  mArrowWorkshop.bVisible = bNeedUpgrade && !mArrowHouse.bVisible;
  // The start arrow's flag is still that of the previous frame here, since Update sets it after
  // this call.
  if (!mArrowHouse.bVisible && !mArrowWorkshop.bVisible && !mArrowStart.bVisible) return;
  mArrowScenario.Update(dt, &mArrowState);
  const int frames = mArrowScenario.frames;
  // Frame 3 of 12 gives 0.25. The same value goes into entry 8 of the three texture matrices, so
  // the arrows animate in step.
  const float u = frames > 0 ? static_cast<float>(mArrowState.frame) / static_cast<float>(frames) : 0.0f;
  for (CSimpleObject* arrow : {&mArrowStart, &mArrowWorkshop, &mArrowHouse}) arrow->mTexMatrix[8] = u;
}

void CNeedToBuyWindow::UpdateSparks(float dt, bool on, const kyrcore::CMeshPoint& points, float& clock) {
  const int count = points.GetCountPoint();
  // Also keeps the modulo below from dividing by zero when a mesh has no points.
  if (!on || count <= 0) return;
  CParticleSystem* system = gParticleManager.GetSystem(PE_LEVEL_PANEL_SPARKLES);
  clock += dt;
  // The remainder stays in the clock, so the rate does not depend on the frame rate: 0.12 s on an
  // empty clock emits two sparkles and carries 0.02 s over. The clock is the caller's, one for
  // each place.
  while (clock >= kSparkInterval) {
    clock -= kSparkInterval;
    const Vec3 at = points.GetPoint(kyrcore::Rand() % count, 1);
    system->Emit(at, Vec3(0, 0, 0), 0.0f, 6.0f * (Random01() - 0.5f));
  }
}

// Blends from mBarValue to mBarTarget while a run lasts. Half a second into a 1 s run from 10 to
// 20, k is 0.5 and the fill is 15 / 55, about 0.27. With no run, or at its end, the value takes
// the target and the timers are cleared.
void CNeedToBuyWindow::UpdateBar(float dt) {
  float fill;
  if (mBarDuration > 0.0f && mBarTime < mBarDuration) {
    mBarTime += dt;
    const float k = mBarTime / mBarDuration;
    if (k < 1.0f) {
      fill = ((1.0f - k) * static_cast<float>(mBarValue) + k * static_cast<float>(mBarTarget)) / kProgressScale;
      SetBarFill(fill);
      return;
    }
  }
  mBarValue = mBarTarget;
  mBarTime = mBarDuration = 0.0f;
  fill = static_cast<float>(mBarTarget) / kProgressScale;
  SetBarFill(fill);
}

void CNeedToBuyWindow::SetProgress(int target) {
  // The comparison uses the value the bar last settled on, not the fill drawn in the middle of a
  // run.
  if (target == mBarValue) return;
  if (target < mBarValue) {
    // A lower target restarts the bar from empty: going from 40 to 12 runs 0 to 12 in two seconds
    // instead of shrinking.
    mBarValue = 0;
    mBarDuration = 2.0f;
  } else {
    mBarDuration = 1.0f;
  }
  mBarTarget = target;
  mBarTime = 0.0f;
}

void CNeedToBuyWindow::ResetProgress() {
  mBarValue = mBarTarget = 0;
  SetBarFill(0.0f);
}

// The timers are left alone: a run still counting now blends between two equal values, so the bar
// stands at its target.
void CNeedToBuyWindow::FinishProgress() { mBarValue = mBarTarget; }

// The strokes are full-length models, and the masks over them shrink as the fill grows. At f =
// 0.5, mask 1 has x scale 0.5 and mask 2 z scale 0.5, while the ends move to x of about 11.83 and
// z of about 12.09.
void CNeedToBuyWindow::SetBarFill(float f) {
  const bool shown = f > 0.00001f;
  // Relies on strokes, ends and masks being six neighbours in the enum. An empty bar hides them
  // all, ends included.
  for (int i = MODEL_STROKE_1; i <= MODEL_STROKE_2_MASK; ++i) ShowModel(GetModel(i), shown);
  if (CSimpleObject* mask = GetModel(MODEL_STROKE_1_MASK); mask && mask->pModel)
    mask->pModel->SetScale(Vec3(1.0f - f, 1.0f, 1.0f));
  if (CSimpleObject* mask = GetModel(MODEL_STROKE_2_MASK); mask && mask->pModel)
    mask->pModel->SetScale(Vec3(1.0f, 1.0f, 1.0f - f));
  if (CSimpleObject* end = GetModel(MODEL_STROKE_1_END)) {
    const Vec3 at = end->GetPosition();
    end->SetPosition(17.59f * f + 6.306f * (1.0f - f) - 0.1171875f, at.y, at.z);
  }
  if (CSimpleObject* end = GetModel(MODEL_STROKE_2_END)) {
    const Vec3 at = end->GetPosition();
    end->SetPosition(at.x, at.y, 10.445f * (1.0f - f) + 13.726f * f);
  }
}

// --- Drawing -------------------------------------------------------------------------------------------------

void CNeedToBuyWindow::RenderModels() {
  CFormModel::RenderModels();
  // Drawn after the form's models, and only once the sign has stopped, because the icon has a
  // fixed place and does not travel with it.
  if (bNeedUpgrade && !bSliding) RenderUpgradeIcon(mNeededUpgrade, &kUpgradeIconAt);
  gParticleManager[PE_LEVEL_PANEL_SPARKLES].Render();
  // While the coin flies the arrows are left out; they are drawn last, so returning here skips
  // nothing else.
  if (gMapCoinFlying) return;
  for (CSimpleObject* arrow : {&mArrowHouse, &mArrowWorkshop, &mArrowStart}) arrow->Render();
}
