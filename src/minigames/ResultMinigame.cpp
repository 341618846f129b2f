/*
 * Pays out and shows the results of a finished minigame. Show adds the medal's prize to the money
 * earned, credits the player and sets the labels to their starting values, so mResult must be
 * filled before it is called. Update then lets the window finish opening, has mReveal run the
 * prize and total to their targets and bring in the medal, and hands over to the form's own update
 * once STAGE_DONE is reached. From then on OK can request the next game state.
 */
#include "minigames/ResultMinigame.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/MapMinigames.h"
#include "base/Music.h"
#include "base/Sounds.h"
#include "base/Trophies.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "scene/DarkFade.h"
#include "scene/DrawLayers.h"
#include "sound/Sound.h"

#include <algorithm>

CResultMinigame* gResultMinigame = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\ResultMinigame";
constexpr float kMusicFade = 0.5f;

// Hours are dropped: 125 seconds gives "02:05", and so does 3725, because 62 minutes wrap to 2.
MString TimeText(int seconds) { return FormatText("%02d:%02d", (seconds / 60) % 60, seconds % 60); }

}  // namespace

CResultMinigame::CResultMinigame(kyrcore::CCore* core)
    : CFormModel(core),
      mReveal(*this, {mStage, mStageTime, mShownValue, mStartValue, mTargetValue},
              {{LABEL_PRIZE_MONEY}, {LABEL_TOTAL_MONEY}}) {
  // FillFormInfo has to run before ApplyFormInfo, which works from the mFormInfo filled there.
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

CResultMinigame::~CResultMinigame() = default;

void CResultMinigame::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Level_End2.KYRM";
  info.ClickMeshFile = "Level_End2.KYRT";
  info.nModels = MODEL_COUNT;
  // A name's place in this list is the index later given to GetModel, so the list must follow the
  // MODEL_ constants. A list that is too short still compiles and leaves null names at its end.
  const char* models[MODEL_COUNT] = {"Window", "1", "2", "1_big", "2_big"};
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = models[i];
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "OK";
  info.ButtonModelCallbacks[BUTTON_OK] = OnOkButton;
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {"NamePanel", "TimeName",   "GoldtimeName",   "SilvertimeName", "Time",
                                     "Goldtime",  "Silvertime", "ForLevel",       "GotName",        "PrizeName",
                                     "GotMoney",  "PrizeMoney", "LevelTotalName", "LevelTotalMoney"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
}

void CResultMinigame::OnOkButton(CButtonModel*, float, float) {
  gRequestedState = MapMinigameNextState(gPreviousState);
}

// Y serves as the drawing depth here, which is why Show sorts the render list.
void CResultMinigame::InitLayout() {
  SetModelY(GetModel(MODEL_WINDOW), layer::kPopupWindow);
  SetModelY(GetModel(MODEL_GOLD_MARK), layer::kMinigameResultsMark);
  SetModelY(GetModel(MODEL_SILVER_MARK), layer::kMinigameResultsMark);
  for (int i : {MODEL_GOLD_MEDAL, MODEL_SILVER_MEDAL}) {
    CSimpleObject* medal = GetModel(i);
    if (!medal || !medal->pModel) continue;
    const kyrmath::Vec3& at = medal->pModel->GetPosition();
    medal->SetPosition(at.x, layer::kMinigameResultsMedal, at.z - 0.5f);
  }
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->SetY(layer::kMinigameResultsButton);
}

int CResultMinigame::Show() {
  // The range test must stay first, since it keeps a negative or too large gMusicIndex from
  // indexing gMusic.
  if (gMusicIndex >= 0 && gMusicIndex < kMusicCount && gMusic[gMusicIndex] && gMusic[gMusicIndex]->IsState() == 0)
    gMusic[gMusicIndex]->Stop(kMusicFade);
  PlaySoundOnce(kSoundLevelEnd);
  gDarkFade.Show(layer::kPopupDimmer);
  CFormModel::Show();
  mRenderList.SortByDepth();
  // Starting again from GotMoney keeps an earlier prize out of the sum. With 120 earned and a gold
  // prize of 50, medal 2 gives 170, while medal 0 leaves 120. The player is credited on every
  // call, so Show should run once per result.
  mResult.TotalMoney = mResult.GotMoney;
  if (mResult.Medal == 2) mResult.TotalMoney += mResult.GoldPrize;
  if (mResult.Medal == 1) mResult.TotalMoney += mResult.SilverPrize;
  gCurrentPlayer.mMoney = AddSaturated(gCurrentPlayer.mMoney, mResult.TotalMoney, "mMoney");
  AddTrophyProgress(kTrophyMoney, mResult.TotalMoney);
  FillLabels();
  // A negative flag means this state has no played mark to set.
  if (const int flag = MapMinigamePlayedFlag(gCurrentState); flag >= 0) gCurrentPlayer.mMinigamePlayed[flag] = 1;
  StartShowAnimation();
  return 1;
}

int CResultMinigame::Hide() {
  gDarkFade.Hide();
  CFormModel::Hide();
  StopAllSounds(0.0f);
  return 1;
}

void CResultMinigame::SetNumberLabel(int i) { mReveal.ShowValue(i); }

// Null means no medal was won; ShowFinal then finds no match and lands neither medal.
CSimpleObject* CResultMinigame::BigMedal() {
  if (mResult.Medal == 2) return GetModel(MODEL_GOLD_MEDAL);
  if (mResult.Medal == 1) return GetModel(MODEL_SILVER_MEDAL);
  return nullptr;
}

void CResultMinigame::ShowTimes() {
  SetLabelText(LABEL_TIME, TimeText(mResult.Time));
  SetLabelText(LABEL_GOLD_TIME, TimeText(mResult.GoldTime));
  SetLabelText(LABEL_SILVER_TIME, TimeText(mResult.SilverTime));
  SetLabelText(LABEL_GOT_MONEY, FormatText("%d", mResult.GotMoney));
}

// Callers check mModels first, because the two marks are used below without a null test.
void CResultMinigame::ShowRows() {
  // Without a medal the silver row shows what was missed; with one, the gold row.
  const bool gold = mResult.Medal != 0;
  for (int i : {LABEL_GOLD_TIME, LABEL_GOLD_TIME_NAME})
    if (CFormLabel* label = GetLabel(i)) label->SetVisible(gold);
  for (int i : {LABEL_SILVER_TIME, LABEL_SILVER_TIME_NAME})
    if (CFormLabel* label = GetLabel(i)) label->SetVisible(!gold);
  GetModel(MODEL_GOLD_MARK)->bVisible = gold ? 1 : 0;
  GetModel(MODEL_SILVER_MARK)->bVisible = gold ? 0 : 1;
}

void CResultMinigame::FillLabels() {
  if (!mModels || mLabels.empty()) return;
  ShowTimes();
  ShowRows();
  mReveal.Restart();
  // Indexed by medal: 0 none, 1 silver, 2 gold. The clamp keeps the index within the three
  // entries.
  const int prizes[3] = {0, mResult.SilverPrize, mResult.GoldPrize};
  mTargetValue[LABEL_TOTAL_MONEY] = static_cast<float>(mResult.TotalMoney);
  mTargetValue[LABEL_PRIZE_MONEY] = static_cast<float>(prizes[std::clamp(mResult.Medal, 0, 2)]);
  mReveal.ShowStart();
  GetModel(MODEL_GOLD_MEDAL)->bVisible = 0;
  GetModel(MODEL_SILVER_MEDAL)->bVisible = 0;
}

// Writes the end figures directly from mResult, so it does not matter how far the reveal had got.
void CResultMinigame::ShowFinal() {
  if (!mModels || mLabels.empty()) return;
  ShowTimes();
  SetLabelText(LABEL_TOTAL_MONEY, FormatText("%d", mResult.TotalMoney));
  const int prizes[3] = {0, mResult.SilverPrize, mResult.GoldPrize};
  SetLabelText(LABEL_PRIZE_MONEY, FormatText("%d", prizes[std::clamp(mResult.Medal, 0, 2)]));
  ShowRows();
  CSimpleObject* shown = BigMedal();
  for (int i : {MODEL_GOLD_MEDAL, MODEL_SILVER_MEDAL})
    CMedalReveal::ShowLanded(GetModel(i), GetModel(i) == shown);
}

long CResultMinigame::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!UpdateShowAnimation(dt)) return S_OK;
  if (!mModels || mLabels.empty()) {
    kyrcore::Report(kSource, __LINE__, "No model in statistics, update failed");
    return E_FAIL;
  }
  if (mStage < STAGE_DONE) {
    // The skipping click or key is spent on the skip: OK answers from the next frame.
    if (mReveal.Update(dt, BigMedal())) ShowFinal();
    return S_OK;
  }
  // The form's update is reached only after the reveal, so its buttons get no input from here
  // before then.
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  return S_OK;
}
