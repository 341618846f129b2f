/*
 * Plays the end-of-level results: the window drops in, the prize, level and player totals are
 * revealed, and then the OK button and keys lead to the map. Show needs gLevel; it has
 * PrepareReveal fill the targets and starting values, which mReveal then works through as Update
 * feeds it time. nPhase decides who gets the frame: before PHASE_DONE the reveal, afterwards the
 * base form with its button. A skipped reveal goes to ShowFinal, which writes the end numbers
 * straight from the level and the player.
 */
#include "menus/StatisticsMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Sounds.h"
#include "base/Trophies.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "level/Level.h"
#include "menus/MenuCommon.h"
#include "scene/DrawLayers.h"

CStatisticsMenu* gStatisticsMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\StatisticsMenu";
constexpr int kMedalGold = 2;
constexpr int kMedalSilver = 1;

// Fractions are cut and the minutes wrap at the hour: 125.9 and 3725 both give 02:05.
MString FormatTime(float seconds) {
  const int whole = static_cast<int>(seconds);
  return FormatText("%02d:%02d", (whole / 60) % 60, whole % 60);
}

void SetShown(CSimpleObject* model, bool shown) {
  if (model) model->bVisible = shown ? 1 : 0;
}

}  // namespace

// mReveal is given the menu's own phase, timer and value arrays, then the money and heart labels
// in pairs: prize, level total, player's total.
CStatisticsMenu::CStatisticsMenu(kyrcore::CCore* core)
    : CFormModel(core),
      mReveal(*this, {nPhase, fPhaseTime, mValue, mStartValue, mTarget},
              {{LABEL_PRIZE_MONEY, LABEL_PRIZE_HEART},
               {LABEL_LEVEL_TOTAL_MONEY, LABEL_LEVEL_TOTAL_HEART},
               {LABEL_TOTAL_MONEY, LABEL_TOTAL_HEART}}) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

CStatisticsMenu::~CStatisticsMenu() = default;

void CStatisticsMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Level_End.KYRM";
  info.ClickMeshFile = "Level_End.KYRT";
  info.nModels = MODEL_COUNT;
  // Names are matched to the enum by position, so a new model needs its name at the same place
  // here; the label list below works the same way.
  const char* models[MODEL_COUNT] = {"", "Window", "1", "2", "1_big", "2_big"};
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = models[i];
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "OK";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMap;
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {
      "NamePanel",       "TimeName",        "GoldtimeName", "SilvertimeName", "Time",
      "Goldtime",        "Silvertime",      "ForLevel",     "GotName",        "PrizeName",
      "GotMoney",        "GotHeart",        "PrizeMoney",   "PrizeHeart",     "LevelTotalName",
      "LevelTotalMoney", "LevelTotalHeart", "TotalTitle",   "TotalName",      "TotalMoney",
      "TotalHeart"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
}

long CStatisticsMenu::AfterLoad(TiXmlElement*) {
  LoadBackdrop(mModels[MODEL_BACKDROP], GetCore(), layer::kResultsBackdrop);
  return S_OK;
}

void CStatisticsMenu::InitLayout() {
  SetModelY(GetModel(MODEL_BACKDROP), layer::kResultsBackdrop);
  SetModelY(GetModel(MODEL_WINDOW), layer::kResultsWindow);
  SetModelY(GetModel(MODEL_GOLD_MARK), layer::kResultsMark);
  SetModelY(GetModel(MODEL_SILVER_MARK), layer::kResultsMark);
  for (int i : {MODEL_GOLD_MEDAL, MODEL_SILVER_MEDAL}) {
    CSimpleObject* medal = GetModel(i);
    // The medal's x and z are read from its mesh model, so a medal without one is left alone. A z
    // of 3.0 becomes 2.5.
    if (!medal || !medal->pModel) continue;
    const kyrmath::Vec3& at = medal->pModel->GetPosition();
    medal->SetPosition(at.x, layer::kResultsMedal, at.z - 0.5f);
  }
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->SetY(layer::kResultsButton);
}

int CStatisticsMenu::Show() {
  // Without a level the form is left as it was, yet the call still returns 1.
  if (!gLevel) return 1;
  CFormModel::Show();
  PrepareReveal();
  // The backdrop is taken out of the drop-in before it starts, so it stands still while the window
  // moves. The list can be empty, hence the test.
  if (!mModelAnimated.empty()) mModelAnimated[MODEL_BACKDROP] = false;
  StartShowAnimation();
  return 1;
}

void CStatisticsMenu::SetNumberLabel(int label) { mReveal.ShowValue(label); }

// Uses gLevel without a test; PrepareReveal and ShowFinal check it before calling.
void CStatisticsMenu::ShowTimes() {
  SetLabelText(LABEL_TIME, FormatTime(gLevel->TimeGame));
  SetLabelText(LABEL_GOLD_TIME, FormatTime(gLevel->TimeGold));
  SetLabelText(LABEL_SILVER_TIME, FormatTime(gLevel->TimeSilver));
  SetLabelText(LABEL_GOT_MONEY, FormatText("%d", gLevel->mGoal[0].nTarget));
  SetLabelText(LABEL_GOT_HEART, FormatText("%d", gLevel->mGoal[1].nTarget));
}

void CStatisticsMenu::ShowMedalRow(bool medal) {
  // Any medal points at the gold-time row; without one the silver time is what was missed.
  for (int label : {LABEL_GOLD_TIME, LABEL_GOLD_TIME_NAME})
    if (CFormLabel* l = GetLabel(label)) l->SetVisible(medal);
  for (int label : {LABEL_SILVER_TIME, LABEL_SILVER_TIME_NAME})
    if (CFormLabel* l = GetLabel(label)) l->SetVisible(!medal);
  SetShown(GetModel(MODEL_GOLD_MARK), medal);
  SetShown(GetModel(MODEL_SILVER_MARK), !medal);
}

// Null when the level earned neither medal; Update hands that null on to mReveal as it is.
CSimpleObject* CStatisticsMenu::BigMedal() {
  if (!gLevel) return nullptr;
  if (gLevel->nMedal == kMedalGold) return GetModel(MODEL_GOLD_MEDAL);
  if (gLevel->nMedal == kMedalSilver) return GetModel(MODEL_SILVER_MEDAL);
  return nullptr;
}

void CStatisticsMenu::PrepareReveal() {
  if (!gLevel || !mModels || mLabels.empty()) return;
  const CLevel& level = *gLevel;
  SPlayerInfo& player = gCurrentPlayer;
  // Restart comes before the values are filled in and ShowStart after them. Without a medal the
  // prize targets keep what Restart leaves.
  mReveal.Restart();
  mTarget[LABEL_LEVEL_TOTAL_MONEY] = static_cast<float>(level.nRewardMoney);
  mTarget[LABEL_LEVEL_TOTAL_HEART] = static_cast<float>(level.nRewardHearts);
  mTarget[LABEL_TOTAL_MONEY] = static_cast<float>(player.mMoney);
  mTarget[LABEL_TOTAL_HEART] = static_cast<float>(player.mHearts);
  const bool gold = level.nMedal == kMedalGold;
  if (gold || level.nMedal == kMedalSilver) {
    const int money = gold ? level.BonusGold_Money : level.BonusSilver_Money;
    const int hearts = gold ? level.BonusGold_Heart : level.BonusSilver_Heart;
    mTarget[LABEL_PRIZE_MONEY] = static_cast<float>(money);
    mTarget[LABEL_PRIZE_HEART] = static_cast<float>(hearts);
    // The prize counts toward the trophies on each call, so this must run once per finished level;
    // ShowFinal repeats the numbers but not this step.
    AddTrophyProgress(kTrophyMoney, money);
    AddTrophyProgress(kTrophyHearts, hearts);
  }
  // The player's totals start from what they were before this level paid.
  mValue[LABEL_TOTAL_MONEY] = static_cast<float>(player.mMoney) - static_cast<float>(level.nRewardMoney);
  mValue[LABEL_TOTAL_HEART] = static_cast<float>(player.mHearts) - static_cast<float>(level.nRewardHearts);
  mReveal.ShowStart();
  ShowTimes();
  ShowMedalRow(level.nMedal == kMedalGold || level.nMedal == kMedalSilver);
  SetShown(GetModel(MODEL_GOLD_MEDAL), false);
  SetShown(GetModel(MODEL_SILVER_MEDAL), false);
}

// Takes nothing from the reveal's arrays, so the labels end up the same from whatever point the
// reveal was skipped.
void CStatisticsMenu::ShowFinal() {
  if (!gLevel || !mModels || mLabels.empty()) return;
  const CLevel& level = *gLevel;
  ShowTimes();
  SetLabelText(LABEL_LEVEL_TOTAL_MONEY, FormatText("%d", level.nRewardMoney));
  SetLabelText(LABEL_LEVEL_TOTAL_HEART, FormatText("%d", level.nRewardHearts));
  SetLabelText(LABEL_TOTAL_MONEY, FormatText("%d", gCurrentPlayer.mMoney));
  SetLabelText(LABEL_TOTAL_HEART, FormatText("%d", gCurrentPlayer.mHearts));
  const bool gold = level.nMedal == kMedalGold;
  const bool silver = level.nMedal == kMedalSilver;
  ShowMedalRow(gold || silver);
  CMedalReveal::ShowLanded(GetModel(MODEL_GOLD_MEDAL), gold);
  CMedalReveal::ShowLanded(GetModel(MODEL_SILVER_MEDAL), silver);
  const int money = gold ? level.BonusGold_Money : silver ? level.BonusSilver_Money : 0;
  const int hearts = gold ? level.BonusGold_Heart : silver ? level.BonusSilver_Heart : 0;
  SetLabelText(LABEL_PRIZE_MONEY, FormatText("%d", money));
  SetLabelText(LABEL_PRIZE_HEART, FormatText("%d", hearts));
}

int CStatisticsMenu::Hide() {
  CFormModel::Hide();
  // Stops the sounds here so that none started during the reveal carries on into the next screen.
  StopAllSounds(0.0f);
  return 1;
}

long CStatisticsMenu::HandleKeyboard() {
  using namespace kyrcore;
  // No phase is tested here; Update holds the keys back by calling the base update only once the
  // reveal is done.
  for (int key : {DIK_RETURN, DIK_NUMPADENTER, DIK_SPACE, DIK_ESCAPE})
    if (IsKeyDown(GetCore(), key)) gRequestedState = kStateMap;
  return S_OK;
}

long CStatisticsMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // The reveal's clock does not run until the drop-in has finished.
  if (!UpdateShowAnimation(dt)) return S_OK;
  if (!mModels || mLabels.empty()) {
    kyrcore::Report(kSource, __LINE__, "No model in statistics, update failed");
    return E_FAIL;
  }
  if (nPhase >= PHASE_DONE) {
    if (FAILED(CFormModel::Update(dt, cursor))) {
      kyrcore::Report(kSource, __LINE__, "Base class update failed");
      return E_FAIL;
    }
    return S_OK;
  }
  // The skipping click or key is spent on the skip: OK and the keys answer from the next frame.
  if (mReveal.Update(dt, BigMedal())) ShowFinal();
  return S_OK;
}
