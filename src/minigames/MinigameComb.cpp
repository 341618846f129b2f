/*
 * Lets the player leaf through a few hairdos on a pet and settle on one, whose coins become the
 * result. Show deals the round: it shuffles the hairdos, gives each offered place its coins and
 * selects the first. The static button callbacks only raise gCombForward and gCombBack, which
 * Update turns into calls of Select. Once the form reports bFinished, FinishGame starts the
 * result, and mDone turns to 1 when the result is over. SetCustomer has to run before Show, which
 * needs the pet's type and the number of hairdos.
 */
#include "minigames/MinigameComb.h"

#include "base/BasePlayers.h"
#include "base/SoundIds.h"
#include "base/TalentIds.h"
#include "base/Useful.h"
#include "base/Trophies.h"
#include "characters/GroupType.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "interface/MinigameHintManager.h"
#include "menus/MenuCommon.h"

#include <algorithm>
#include <numeric>

uint8_t gCombForward = 0;
uint8_t gCombBack = 0;

CMinigameComb* gMinigameComb = nullptr;

namespace {

constexpr const char* kSource = "Source\\MinigameComb";
constexpr const char* kHairdoFile = "pricheska.KYRM";
constexpr int kDoneFlag = 1;          // the comb's entry of the player's minigame-done flags
constexpr int kHairdoSlots = 4;  // coin slots: the best hairdo fills them all
constexpr int kBestCoins = 4;
constexpr float kPetHeight = 47.4f;
constexpr float kHairdoHeight = 47.5f;
constexpr float kModelLift = 1.0f;  // the pet stands a little higher than it lies in the file

// Sets y to the given layer and shifts the model along z by kModelLift. A model that didn't load
// is left alone, as there is no position to read.
void Lift(CSimpleObject& model, float y) {
  if (!model.pModel) return;
  const kyrmath::Vec3 at = model.pModel->GetPosition();
  model.SetPosition(at.x, y, at.z + kModelLift);
}

}  // namespace

CMinigameComb::CMinigameComb(kyrcore::CCore* core)
    : CFormMinigame(core), mHairdoOrder(kHairdos), mCoinsOf(kHairdos, 0) {
  // The shuffle in Show only reorders, so this must start as a full list of 0 to 5 with no number
  // twice.
  std::iota(mHairdoOrder.begin(), mHairdoOrder.end(), 0);
  bOwnLoad = 1;
  SFormInfo& info = mFormInfo;
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_FORWARD] = "Forward";
  info.ButtonModelCallbacks[BUTTON_FORWARD] = OnCombForward;
  info.ButtonModelNames[BUTTON_BACK] = "Back";
  info.ButtonModelCallbacks[BUTTON_BACK] = OnCombBack;
  ApplyFormInfo();
}

CMinigameComb::~CMinigameComb() { CMinigameComb::Release(0); }

void CMinigameComb::SetCustomer(int buyerType, int param) {
  ID_type = buyerType;
  mShowCount = param;
}

void CMinigameComb::OnCombForward(CButtonModel*, float, float) { gCombForward = 1; }

void CMinigameComb::OnCombBack(CButtonModel*, float, float) { gCombBack = 1; }

long CMinigameComb::InitModel() {
  // Loads all ten pets with six hairdos each, whoever the customer is, so a change of customer
  // needs no loading. File names count hairdos from 01, the array from 0.
  for (int t = 0; t < kPetTypes; ++t) {
    const MString code = GroupTypeCode(t);
    mPetBases[t].LoadModel2D(mCore, kHairdoFile, (code + "Z_pasp").c_str());
    for (int h = 0; h < kHairdos; ++h)
      mHairdos[t][h].LoadModel(mCore, kHairdoFile, FormatText("%sZ_prich_%02d", code.c_str(), h + 1).c_str(), 1, 2,
                               1, 0, 1);
  }
  if (CFormModel::InitModel() < 0) {
    kyrcore::Report(kSource, __LINE__, "Base class InitModel failed");
    return E_FAIL;
  }
  return S_OK;
}

void CMinigameComb::InitLayout() {
  CFormMinigame::InitLayout();
  for (int t = 0; t < kPetTypes; ++t) {
    Lift(mPetBases[t], kPetHeight);
    for (CSimpleObject& hairdo : mHairdos[t]) Lift(hairdo, kHairdoHeight);
  }
}

void CMinigameComb::RenderModels() {
  mRenderList.RenderAll();
  // Without a valid pet type only the form's own models are drawn.
  if (ID_type < 0 || ID_type >= kPetTypes) return;
  mPetBases[ID_type].Render();
  // mSelected is a place among the hairdos offered, not a hairdo number; mHairdoOrder translates
  // it. mCoinsOf goes by place and needs no translation.
  const int hairdo = mHairdoOrder[static_cast<size_t>(mSelected)];
  mHairdos[ID_type][hairdo].Render();
}

long CMinigameComb::Release(int) {
  for (int t = 0; t < kPetTypes; ++t) {
    mPetBases[t].Release();
    for (CSimpleObject& hairdo : mHairdos[t]) hairdo.Release();
  }
  return CFormMinigame::Release(0);
}

int CMinigameComb::Show() {
  CFormMinigame::Show();
  const bool firstTime = gMinigameHintManager && !gCurrentPlayer.bMinigameHintDone[kDoneFlag];
  mBonusCoin = gCurrentPlayer.mTalentOwned[kTalentRascheskaFen] ? 1 : 0;
  SetCoinSlots(kHairdoSlots);
  // 20, or 25 with the talent's extra coin. Select and FinishGame compare mCoinMoney with this to
  // recognise the best hairdo.
  mBestMoney = (kBestCoins + mBonusCoin) * 5;
  // At least two are needed: the draw of the best place below divides by mShowCount - 1, which
  // would be zero for one hairdo.
  if (mShowCount < 2) {
    kyrcore::Report(kSource, __LINE__, "wrong show count");
    mShowCount = 2;
  }
  mShowCount = std::min(mShowCount, kHairdos);
  if (ID_type < 0) {
    kyrcore::Report(kSource, __LINE__, "wrong ID_type");
    return 0;
  }
  Shuffle(mHairdoOrder);
  const int r = kyrcore::Rand() % 3;
  // Deals 1 to 3 coins in rotation from a random start: with r = 1, four places get 2, 3, 1 and 2.
  // None gets 4, so the place overwritten below is the only best one.
  for (int k = 0; k < mShowCount; ++k) mCoinsOf[static_cast<size_t>(k)] = (k + r) % 3 + 1;
  // The hairdo shown first is the best only by a 1 in 15 chance, and never the first time.
  int best = kyrcore::Rand() % 15;
  // Draws a place from 1 to mShowCount - 1, leaving out the first. For a new player a best hairdo
  // in first place would bring up its hint as soon as Select(0) runs.
  if (best != 0 || firstTime) best = kyrcore::Rand() % (mShowCount - 1) + 1;
  mCoinsOf[static_cast<size_t>(best)] = kBestCoins;
  // Must follow the dealing, since Select reads the coins of the place.
  Select(0);
  mDone = 0;
  for (int b = 0; b < BUTTON_COUNT; ++b)
    if (CButtonModel* button = GetButtonModel(b)) button->bVisible = 1;
  if (firstTime) gMinigameHintManager->ShowHint(kMinigameHintComb00);
  return 1;
}

void CMinigameComb::Select(int k) {
  // With four hairdos, going back from 0 gives -1 and lands on 3; going forward from 3 gives 4 and
  // lands on 0. Places past mShowCount, which may hold coins of an earlier round, are thus not
  // reached.
  if (k < 0) k = mShowCount - 1;
  if (k >= mShowCount) k = 0;
  mSelected = k;
  SetCoins(mCoinsOf[static_cast<size_t>(k)]);
  if (gMinigameHintManager && !gCurrentPlayer.bMinigameHintDone[kDoneFlag] && mCoinMoney >= mBestMoney)
    gMinigameHintManager->ShowHint(kMinigameHintComb01);
}

long CMinigameComb::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Reset before the base Update, so that one press moves on by one hairdo only.
  gCombForward = gCombBack = 0;
  if (CFormMinigame::Update(dt, cursor) < 0) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  CMinigameHintManager* hints = gMinigameHintManager;
  // While the best hairdo's hint is up the player looks at it; the first hint must be read first.
  if (!(hints && hints->IsHint(kMinigameHintComb01))) {
    if (gCombForward) Select(mSelected + 1);
    if (gCombBack) Select(mSelected - 1);
  }
  // Withdraws an "Ok" pressed while the opening hint is still up, so the game can't end before it
  // is read.
  if (hints && hints->IsHint(kMinigameHintComb00)) bFinished = 0;
  // bFinished alone would start the result again on later frames; bResultShown holds that back.
  if (bFinished && !bResultShown) FinishGame();
  if (bResultDone) mDone = 1;
  return S_OK;
}

void CMinigameComb::FinishGame() {
  if (gMinigameHintManager) gMinigameHintManager->ShowHint(kMinigameHintCombDone);
  // Comes before the type check, so the result plays even for a type without a voice.
  StartResult(mCoinMoney, CoinRowZ());
  if (ID_type < 0 || ID_type >= kPetTypes) return;
  if (mCoinMoney < mBestMoney) {
    PlaySoundOnce(kSoundTypeNo + ID_type);
    return;
  }
  AddTrophyProgress(kTrophyHairdo);
  PlaySoundOnce(kSoundTypeYes + ID_type);
}
