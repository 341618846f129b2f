/*
 * Runs a timing game in which a level swings between 0 and 1 until a click stops it. Show() picks
 * one of three scales and starts the swing; UpdateRunning() moves gFenLevel, turns it into a zone
 * and coins, and on a click starts the result. UpdateDrying() then waits for the result or another
 * click and sets STATE_END, which HasEnded() reports. SetCustomer() must come before Show(), which
 * gives up without a pet type. The air stream is a shared particle effect, switched on and off
 * with the drying.
 */
#include "minigames/MinigameFen.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "base/SoundIds.h"
#include "base/TalentIds.h"
#include "base/Trophies.h"
#include "base/Useful.h"
#include "characters/GroupType.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "interface/MinigameHintManager.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/ParticleManager.h"

float gFenLevel = 0.0f;
uint8_t gFenPressed = 0;

CMinigameFen* gMinigameFen = nullptr;

namespace {

constexpr const char* kSource = "Source\\MinigameFen";
constexpr const char* kDryerFile = "Fen.KYRM";
constexpr int kDoneFlag = 0;  // the dryer's entry of the player's minigame-done flags
constexpr float kResultSeconds = 1.5f;
constexpr float kAirNozzleX = 1.6f;
constexpr float kAirHeight = 48.0f;
constexpr float kMaskTopHeight = 46.9f;  // over the liquid while a game runs
// The thermometer's parts from the back, and the pet over them.
constexpr float kMarkersHeight = 46.5f;
constexpr float kThermoBackHeight = 46.6f;
constexpr float kMaskHeight = 46.7f;
constexpr float kLiquidHeight = 46.8f;
constexpr float kShineHeight = 47.0f;
constexpr float kPetHeight = 47.1f;
// The zone limits t1..t5 of the three variants; the best zone moves up from variant to variant.
constexpr float kLimits[CMinigameFen::kVariants][5] = {
    {0.0f, 0.2f, 0.4f, 0.6f, 1.0f}, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.4f, 0.6f, 0.8f, 1.1f, 1.0f}};
// Where the first-time hint points: the best zone of each variant on the thermometer.
constexpr float kHintArrowX = -7.6f;
constexpr float kHintArrowZ[CMinigameFen::kVariants] = {-0.47f, 0.74f, 1.84f};

void LoadDryerModel(CSimpleObject& model, kyrcore::CCore* core, const char* name, float y, CRenderList& list) {
  model.LoadModel2D(core, kDryerFile, name);
  if (model.pModel) SetModelY(&model, y);
  list.Add(&model);
}

CParticleEffect& Air() { return gParticleManager.Get(PE_DRYER_AIR); }

}  // namespace

CMinigameFen::CMinigameFen(kyrcore::CCore* core) : CFormMinigame(core) {
  bOwnLoad = 1;
  SFormInfo& info = mFormInfo;
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_FEN] = "Fen";
  info.ButtonModelCallbacks[BUTTON_FEN] = OnFenButton;
  ApplyFormInfo();
}

CMinigameFen::~CMinigameFen() { CMinigameFen::Release(0); }

void CMinigameFen::SetCustomer(int buyerType, int) { ID_type = buyerType; }

void CMinigameFen::OnFenButton(CButtonModel*, float, float) { gFenPressed = 1; }

// Counts up past each limit the level has reached, so a level equal to a limit belongs to the zone
// above it. With the first variant's limits 0, 0.2, 0.4, 0.6, a level of 0.3 passes 0 and 0.2 and
// stops at zone 3, worth three coins; 0.5 also passes 0.4 and gives zone 4, worth two.
int CMinigameFen::Zone(const float limits[6], float level) {
  int zone = 1;
  while (zone < 5 && limits[zone - 1] <= level) ++zone;
  return zone;
}

int CMinigameFen::ZoneCoins(int zone) {
  if (zone == 3) return 3;
  return zone == 2 || zone == 4 ? 2 : 1;
}

long CMinigameFen::InitButtonModel(TiXmlElement* form) {
  const long result = CFormMinigame::InitButtonModel(form);
  // The button reacts to the press itself as well as through the callback registered in the
  // constructor.
  if (CButtonModel* fen = GetButtonModel(BUTTON_FEN)) fen->mCallbacks[kCallbackPress] = OnFenButton;
  return result;
}

void CMinigameFen::InitLayout() {
  // The button's position is needed below, so the base layout goes first. The button's own y
  // cancels out in the sum, leaving the air at height 48 whatever layer the button has.
  CFormMinigame::InitLayout();
  // The air blows from the dryer's nozzle onto the pet.
  if (const CButtonModel* fen = GetButtonModel(BUTTON_FEN))
    Air().vEmitPos = fen->GetPosition() + kyrmath::Vec3(kAirNozzleX, kAirHeight - fen->GetPosition().y, 0.0f);
  mRenderList.Add(&Air());
}

long CMinigameFen::AfterLoad(TiXmlElement*) {
  for (int t = 0; t < kPetTypes; ++t)
    LoadDryerModel(mPetBases[t], mCore, (MString(GroupTypeCode(t)) + "Z_pasp").c_str(), kPetHeight, mRenderList);
  LoadDryerModel(mThermoBack, mCore, "Gradusnik_fon", kThermoBackHeight, mRenderList);
  LoadDryerModel(mMask, mCore, "Gradusnik_alfa", kMaskHeight, mRenderList);
  LoadDryerModel(mLiquid, mCore, "Gradusnik_zhidkost", kLiquidHeight, mRenderList);
  LoadDryerModel(mShine, mCore, "Gradusnik_blesk", kShineHeight, mRenderList);
  for (int v = 0; v < kVariants; ++v)
    LoadDryerModel(mMarkers[v], mCore, FormatText("Gradusnik_markers_%02d", v + 1).c_str(), kMarkersHeight,
                   mRenderList);
  // The mask hides the tube above the liquid and must blend over it.
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  const int alpha = render ? render->GetRenderSetingID("MT_ALPHA") : -1;
  if (alpha < 0) {
    kyrcore::Report(kSource, __LINE__, "Cant find MT_ALPHA");
  } else if (mMask.pModel) {
    kyrcore::CMesh& mesh = mMask.pModel->GetMesh();
    kyrcore::CSubMesh sub;
    // The mesh gives no count here, so the loop runs until GetSubMesh() fails. Each part is read
    // into sub, changed and written back with SetSubMesh().
    for (int i = 0; SUCCEEDED(mesh.GetSubMesh(i, sub)); ++i) {
      sub.RenderSetingID = alpha;
      mesh.SetSubMesh(i, sub);
    }
  }
  return S_OK;
}

long CMinigameFen::Release(int) {
  for (CSimpleObject* model : {&mThermoBack, &mLiquid, &mMask, &mShine}) model->Release();
  for (CSimpleObject& marker : mMarkers) marker.Release();
  for (CSimpleObject& pet : mPetBases) pet.Release();
  return CFormMinigame::Release(0);
}

void CMinigameFen::SwitchAir(bool on) {
  CParticleEffect& air = Air();
  air.bVisible = air.bActive = air.bSpawn = on ? 1 : 0;
  // Clearing the flags is followed by Stop() when switching off, so the stream is ended and not
  // just hidden.
  if (!on) air.Stop();
}

int CMinigameFen::Show() {
  CFormMinigame::Show();
  mBonusCoin = gCurrentPlayer.mTalentOwned[kTalentRascheskaFen] ? 1 : 0;
  // The money that counts as the best result: 15, or 20 with the dryer talent.
  mBestMoney = 5 * mBonusCoin + 15;
  mVariant = kyrcore::Rand() % kVariants;
  gFenLevel = 0.0f;
  SetCoinSlots(3);
  SetCoins(1);
  SwitchAir(false);
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->bVisible = 0;
  if (CButtonModel* fen = GetButtonModel(BUTTON_FEN)) fen->SetStateNow(kButtonDisabled);
  // Set anew for each game, because UpdateRunning() flips the sign and the last game may have
  // ended with the liquid falling.
  mSpeed = FenSpeed;
  // The show fails here, before the state is set to running.
  if (ID_type < 0) {
    kyrcore::Report(kSource, __LINE__, "Wrong type");
    return 0;
  }
  // Lifts the mask from 46.7 to 46.9, between the liquid at 46.8 and the shine at 47.0. The list
  // must be sorted afterwards for the new height to count in the drawing order.
  SetModelY(&mMask, kMaskTopHeight);
  mRenderList.SortByDepth();
  for (int t = 0; t < kPetTypes; ++t) mPetBases[t].bVisible = t == ID_type ? 1 : 0;
  for (int v = 0; v < kVariants; ++v) mMarkers[v].bVisible = v == mVariant ? 1 : 0;
  mStateTime = 0.0f;
  for (int i = 0; i < 5; ++i) mZoneLimits[i] = kLimits[mVariant][i];
  mState = STATE_RUNNING;
  if (gMinigameHintManager && !gCurrentPlayer.bMinigameHintDone[kDoneFlag])
    gMinigameHintManager->ShowHintAt(kMinigameHintFen00, kHintArrowX, 0.0f, kHintArrowZ[mVariant]);
  Update(0.0f, nullptr);
  return 1;
}

// The mask shrinks toward the top of the tube as the liquid rises.
void CMinigameFen::ShowLevel() {
  // At level 0.25 the mask keeps 0.75 of its length and a quarter of the liquid shows; at level 1
  // it has shrunk to nothing.
  if (mMask.pModel) mMask.pModel->SetScale(kyrmath::Vec3(1.0f, 1.0f, 1.0f - gFenLevel));
  if (mLiquid.pModel) SetColor(mLiquid.pModel, 1.0f, 0.2f, 0.0f, 1.0f);
}

long CMinigameFen::Update(float dt, kyrgame::CMouseCursor* cursor) {
  gFenPressed = 0;
  // The base update runs first; if it fails, the level and the state stay as they are for this
  // frame.
  if (CFormMinigame::Update(dt, cursor) < 0) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return S_OK;
  }
  // Any left click switches the dryer on, on the button or not.
  gFenPressed = LeftClick() ? 1 : 0;
  if (mState == STATE_RUNNING) UpdateRunning(dt);
  else if (mState == STATE_DRYING)
    UpdateDrying(dt);
  return S_OK;
}

void CMinigameFen::UpdateRunning(float dt) {
  gFenLevel += dt * mSpeed * 1.5f;
  // The level is set back to the end it overshot before the direction turns. From 0.98 a step of
  // 0.05 gives 1.03, which becomes 1.0, and the next step goes down. Without that a shorter next
  // step could leave it outside and flip the speed again.
  if (gFenLevel > 1.0f) {
    gFenLevel = 1.0f;
    mSpeed = -mSpeed;
  } else if (gFenLevel < 0.0f) {
    gFenLevel = 0.0f;
    mSpeed = -mSpeed;
  }
  ShowLevel();
  // Worked out before the click is looked at, so the player is paid for the level shown in this
  // same frame.
  SetCoins(ZoneCoins(Zone(mZoneLimits, gFenLevel)));
  if (!gFenPressed) return;
  if (gMinigameHintManager) gMinigameHintManager->ShowHint(kMinigameHintFenDone);
  SwitchAir(true);
  PlaySoundOnce(kSoundClickFen);
  mState = STATE_DRYING;
  StartResult(mCoinMoney, CoinRowZ());
  // The result hides the window's buttons; the dryer stays in view while it blows.
  if (CButtonModel* fen = GetButtonModel(BUTTON_FEN)) fen->bVisible = 1;
  mStateTime = 0.0f;
}

void CMinigameFen::UpdateDrying(float dt) {
  mStateTime += dt;
  const bool click = IsMouseDown(mCore, 0) || IsMouseDown(mCore, 1);
  // Left alone, the drying ends when the result has played and 1.5 seconds have passed, whichever
  // is later. A click of either button ends it at once.
  if (!(bResultDone && mStateTime > kResultSeconds) && !click) return;
  // The type is added to a sound number, so one outside the known pets plays nothing and earns no
  // trophy progress.
  if (ID_type >= 0 && ID_type < kPetTypes) {
    if (mCoinMoney < mBestMoney) {
      PlaySoundOnce(kSoundTypeNo + ID_type);
    } else {
      AddTrophyProgress(kTrophyDryer);
      PlaySoundOnce(kSoundTypeYes + ID_type);
    }
  }
  SwitchAir(false);
  mState = STATE_END;
}
