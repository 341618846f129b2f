/*
 * Keeps a window with a row of coin slots and plays the coin result as a chain of timed steps.
 * Load caches the coin models, SetCoinSlots lays out the row, SetCoins fills it and StartResult
 * begins the animation. Update then calls StepResult, which picks gathering, flight or the final
 * wait from two clocks, mResultClock and mResultMark. SetCoinSlots has to run before SetCoins,
 * whose count is capped by the slots, and Show before StartResult, because Show is where the
 * clocks are zeroed.
 */
#include "minigames/FormMinigame.h"

#include "base/GameGlobals.h"
#include "base/Services.h"
#include "base/SoundIds.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "scene/DrawLayers.h"
#include "scene/LoadProgress.h"

#include <algorithm>

#include <tinyxml.h>

// The button callback is static and gets no form, so the press travels through this global: Update
// clears it, runs the base update and then reads it.
uint8_t gMinigameOkPressed = 0;

namespace {

constexpr const char* kSource = "Source\\Interface\\FormMinigame";
constexpr float kLayerStep = 0.016f;
constexpr float kCoinPitch = 1.25f;
constexpr float kRowZWithOk = -5.6f;
constexpr float kRowZWithoutOk = -7.0f;
constexpr float kMoneySeconds = 1.5f;
// The coin animation's phases, in scaled seconds: each coin gathers for 0.22 s, then flies for 0.2475 s.
constexpr float kGatherSeconds = 0.22f;
constexpr float kFlyDelay = 0.1f;
constexpr float kFlySeconds = 0.2475f;
// The sparkle strip: 16 frames played back and forth, one every 0.07 s.
constexpr float kSparkleFps = 1.0f / 0.07f;
constexpr int kSparkleFrames = 16;

void Tick() {
  if (gLoadProgress) gLoadProgress->Step(0, 0);
}

void Place(CSimpleObject* o, const kyrmath::Vec3& at) {
  if (o && o->pModel) o->pModel->SetPosition(at);
}

void Scale(CSimpleObject* o, float x, float z) {
  if (o && o->pModel) o->pModel->SetScale(kyrmath::Vec3(x, 1.0f, z));
}

}  // namespace

CFormMinigame::CFormMinigame(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CFormMinigame::~CFormMinigame() { CFormMinigame::Release(0); }

void CFormMinigame::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_NAME_PANEL] = "NamePanel";
  info.MeshFile = "MiniGameWindow.KYRM";
  info.ClickMeshFile = "MiniGameWindow.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_WINDOW] = "MiniGameWindow";
  // The slots share three mesh names but have their own models: 1 to 6 are the coins, 7 to 12 the
  // empty slots and 13 to 18 the glows, after the window at 0.
  for (int i = 0; i < kCoinSlots; ++i) {
    info.ModelNames[MODEL_COIN + i] = "i_moneta";
    info.ModelNames[MODEL_COIN_EMPTY + i] = "i_moneta_D";
    info.ModelNames[MODEL_COIN_SHINE + i] = "i_moneta_S";
  }
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelLoadType[i] = 2;
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelCallbacks[BUTTON_OK] = OnMinigameOkButton;
}

void CFormMinigame::OnMinigameOkButton(CButtonModel*, float, float) { gMinigameOkPressed = 1; }

// --- Loading ---------------------------------------------------------------------------------------------

long CFormMinigame::Load(const TiXmlElement* layout) {
  TiXmlElement* form = const_cast<TiXmlElement*>(layout);
  const long result = bOwnLoad ? LoadOwn(form) : CFormModel::Load(layout);
  if (result < 0) return result;
  // These pointers are borrowed from the form's models; Release nulls them before it calls the
  // base release.
  for (int i = 0; i < kCoinSlots; ++i) {
    pCoin[i] = GetModel(MODEL_COIN + i);
    pCoinEmpty[i] = GetModel(MODEL_COIN_EMPTY + i);
    pCoinShine[i] = GetModel(MODEL_COIN_SHINE + i);
  }
  const TiXmlElement* style = form ? kyrcore::FirstChildElementNoCase(form, "FlyingMoneyStyle") : nullptr;
  if (!style || !mMoneyStyle.Load(style)) kyrcore::Report(kSource, __LINE__, "Cant init text effect");
  return S_OK;
}

// The coin games draw the coins themselves (Render) and add their own objects in AfterLoad; the
// window opens over the salon without a drop-in.
long CFormMinigame::LoadOwn(TiXmlElement* form) {
  InitInterface(form);
  Tick();
  mRenderList.Clear();
  InitModel();
  // Emptied again after InitModel, so that a coin model cannot be drawn twice, once from the list
  // and once by Render.
  mRenderList.Clear();
  mRenderList.Add(GetModel(MODEL_WINDOW));
  Tick();
  InitButtonModel(form);
  Tick();
  InitClick();
  InitLayout();
  if (AfterLoad(form) < 0) {
    kyrcore::Report(kSource, __LINE__, "AfterLoad failed");
    return E_FAIL;
  }
  // Sorted after AfterLoad, so the objects a game adds there take their place by depth.
  mRenderList.SortByDepth();
  Tick();
  return S_OK;
}

void CFormMinigame::InitLayout() {
  if (CSimpleObject* window = GetModel(MODEL_WINDOW); window && window->pModel)
    window->SetPosition(0.0f, layer::kMinigameWindow, 0.0f);
  for (int i = 0; i < kCoinSlots; ++i) {
    CSimpleObject* coin = GetModel(MODEL_COIN + i);
    CSimpleObject* empty = GetModel(MODEL_COIN_EMPTY + i);
    CSimpleObject* shine = GetModel(MODEL_COIN_SHINE + i);
    for (CSimpleObject* o : {coin, empty, shine})
      if (o) o->bVisible = 0;
    SetModelY(coin, layer::kMinigameCoin);
    SetModelY(empty, layer::kMinigameCoinSlot);
    if (coin) {
      // A texture matrix of its own lets SparkleCoins shift each coin's strip separately.
      coin->bTexMatrix = 1;
      coin->mTexMatrix = kyrmath::Mat4::Identity();
    }
  }
  for (int i = 0; i < nButtonModels; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kMinigameButton);
}

long CFormMinigame::Release(int flag) {
  std::fill(std::begin(pCoin), std::end(pCoin), nullptr);
  std::fill(std::begin(pCoinEmpty), std::end(pCoinEmpty), nullptr);
  std::fill(std::begin(pCoinShine), std::end(pCoinShine), nullptr);
  mMoneyStyle.mFont.Release(0);
  return CFormModel::Release(flag);
}

// --- Showing ---------------------------------------------------------------------------------------------

int CFormMinigame::Show() {
  bOpeningPress = IsMouseDown(GetCore(), 0) ? 1 : 0;
  bFinished = 0;
  mTime = 0.0f;
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->bVisible = 1;
  bResultShown = bResultDone = 0;
  mResultClock = mResultMark = 0.0f;
  PlaySoundOnce(kSoundWindowTo);
  return 1;
}

int CFormMinigame::Hide() {
  PlaySoundOnce(kSoundWindowFrom);
  return 1;
}

void CFormMinigame::SetCustomer(int, int) {}

SMinigameOutcome CFormMinigame::Outcome() const {
  SMinigameOutcome outcome;
  outcome.nMoney = mCoinMoney;
  return outcome;
}

long CFormMinigame::Render() {
  CFormModel::Render();
  if (!GetVisible() || !mModels) return S_OK;
  for (CSimpleObject* const* row : {pCoinEmpty, pCoinShine, pCoin})
    for (int i = 0; i < kCoinSlots; ++i)
      if (row[i] && row[i]->bVisible) row[i]->Render();
  if (bResultShown) mMoneyText.Render();
  return S_OK;
}

bool CFormMinigame::LeftClick() const {
  IHudService* hud = HudService();
  return !bOpeningPress && IsMouseDown(GetCore(), 0) && !(hud && hud->PickClick(gMouseWorld) >= 0);
}

// --- The coin row ----------------------------------------------------------------------------------------

float CFormMinigame::CoinRowZ() const { return GetButtonModel(BUTTON_OK) ? kRowZWithOk : kRowZWithoutOk; }

// Lays out the row and undoes what an earlier result animation did to positions, sizes and alpha.
// Spare slots are hidden here; the won coins are shown or hidden by SetCoins.
void CFormMinigame::SetCoinSlots(int n) {
  mCoinSlots = std::clamp(n + mBonusCoin, 0, kCoinSlots);
  const float z = CoinRowZ();
  for (int i = 0; i < kCoinSlots; ++i) {
    CSimpleObject* empty = pCoinEmpty[i];
    CSimpleObject* shine = pCoinShine[i];
    if (i >= mCoinSlots) {
      if (empty) empty->bVisible = 0;
      if (shine) shine->bVisible = 0;
      continue;
    }
    // Centres the row on x = 0: four slots stand at -1.875, -0.625, 0.625 and 1.875.
    const float x = (mCoinSlots - 1) * -0.5f * kCoinPitch + kCoinPitch * i;
    // Empty slots use layer steps 0 to 5 and coins steps 7 to 12, so even the lowest coin lies
    // above the highest slot.
    mCoinStart[i] = kyrmath::Vec3(x, layer::kMinigameCoinRow + kLayerStep * (i + 7), z);
    if (empty) {
      empty->bVisible = 1;
      Place(empty, kyrmath::Vec3(x, layer::kMinigameCoinRow + kLayerStep * i, z));
      empty->SetAlpha(1.0f);
      empty->SetScale(1.0f);
    }
    if (CSimpleObject* coin = pCoin[i]; coin && coin->pModel) {
      coin->pModel->SetPosition(mCoinStart[i]);
      coin->pModel->SetOrientation(kyrmath::Vec3(0.0f, 0.0f, 1.0f), kyrmath::Vec3(0.0f, 1.0f, 0.0f));
      coin->SetScale(1.0f);
      coin->SetAlpha(1.0f);
    }
    if (shine) {
      shine->bVisible = 0;
      shine->SetAlpha(0.0f);
      Scale(shine, 0.0f, 0.0f);
      Place(shine, kyrmath::Vec3(x, layer::kMinigameCoinRow + kLayerStep * i, z));
    }
  }
}

void CFormMinigame::SetCoins(int n) {
  // The bonus is added here as well as in SetCoinSlots: with mBonusCoin at 1, three coins of five
  // become four of six. When the coins already fill the slots, the cap leaves no room for another.
  mCoins = std::clamp(n + mBonusCoin, 0, mCoinSlots);
  for (int i = 0; i < kCoinSlots; ++i) {
    const bool won = i < mCoins;
    if (pCoin[i]) pCoin[i]->bVisible = won ? 1 : 0;
    if (pCoinEmpty[i] && i < mCoinSlots) pCoinEmpty[i]->bVisible = won ? 0 : 1;
  }
  mCoinMoney = mCoins * 5;
}

// The amount given here is just shown; the base Outcome reports mCoinMoney.
void CFormMinigame::StartResult(int money, float z) {
  for (int i = 0; i < nButtonModels; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->bVisible = 0;
  bResultShown = 1;
  mMoneyText.Set(FormatText("+%d$", money), &mMoneyStyle, kMoneySeconds, 0.0f, z);
}

// --- Frames ----------------------------------------------------------------------------------------------

long CFormMinigame::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!IsMouseDown(GetCore(), 0)) bOpeningPress = 0;
  gMinigameOkPressed = 0;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return S_OK;
  }
  // While the result animation runs an "Ok" press is ignored; outside it, a press sets bFinished.
  if (bResultShown && !bResultDone) StepResult(dt);
  else if (gMinigameOkPressed)
    bFinished = 1;
  mTime += dt;
  SparkleCoins();
  return S_OK;
}

// Each won coin shows its own frame of the sparkle strip, two frames behind the coin before it.
void CFormMinigame::SparkleCoins() {
  for (int i = 0; i < mCoins && i < kCoinSlots; ++i) {
    if (!pCoin[i]) continue;
    // Thirty steps make one round trip, as frames 0 and 15 are shown once per trip. At 1.2 s coin
    // 0 is at step 17, which folds back to frame 30 - 17 = 13.
    int f = static_cast<int>(mTime * kSparkleFps + 2.0f * i) % 30;
    if (f > 15) f = 30 - f;
    f = std::clamp(f, 0, kSparkleFrames - 1);
    pCoin[i]->mTexMatrix.m[8] = f / static_cast<float>(kSparkleFrames);
  }
}

// Fewer coins play slower: the clock runs at 1 / k of real time.
void CFormMinigame::StepResult(float dt) {
  const int n = mCoins;
  // Six coins give k = 1 and a step of 0.05, four give 1.4 and 0.07, and three or fewer reach the
  // cap with 1.5 and 0.075. The + 1 keeps the division valid with no coins.
  const float k = std::min(7.0f / (n + 1), 1.5f);
  const float step = 0.05f * k;
  mMoneyText.Update(dt);
  mResultClock += dt / k;
  if (mResultClock < (n - 1) * step + kGatherSeconds) {
    // Follows the clock through the gathering and then stays put, so the flight is timed from the
    // last gathering frame. With six coins the gathering lasts 5 * 0.05 + 0.22 = 0.47 s and the
    // flight 0.25 + 0.1 + 0.2475 = 0.5975 s.
    mResultMark = mResultClock;
    GatherCoins(step);
  } else if (mResultClock - mResultMark < (n - 1) * step + kFlyDelay + kFlySeconds) {
    FlyCoins(dt, step);
  } else {
    // The coins have finished flying by now, but the result is not done until the money text has
    // finished too.
    bResultDone = mMoneyText.IsFinished() ? 1 : 0;
    for (int i = 0; i < n && i < kCoinSlots; ++i) {
      if (pCoin[i]) pCoin[i]->bVisible = 0;
      if (pCoinShine[i]) pCoinShine[i]->bVisible = 0;
    }
  }
}

// The won coins close up into a centred row and rise a little while their glows grow under them;
// the empty slots fade away.
void CFormMinigame::GatherCoins(float step) {
  const int n = mCoins;
  for (int i = 0; i < mCoinSlots; ++i) {
    if (i >= n) {
      if (pCoinEmpty[i]) pCoinEmpty[i]->SetAlpha(1.0f - mResultClock / kGatherSeconds);
      continue;
    }
    if (mResultClock < i * step) continue;
    const float u = (mResultClock - i * step) / kGatherSeconds;
    // A coin that has arrived keeps the place its last step gave it.
    if (u >= 1.0f) continue;
    const float target = (i - (n - 1) * 0.5f) * kCoinPitch;
    const kyrmath::Vec3& start = mCoinStart[i];
    // A quadratic curve whose middle and end points are both the target, so the coin starts fast
    // and slows down on arrival. With two of four slots won, coin 0 goes from -1.875 to -0.625 and
    // is at -0.9375 when u = 0.5, three quarters of the way.
    const float x = (1.0f - u) * (1.0f - u) * start.x + 2.0f * u * (1.0f - u) * target + u * u * target;
    const float z = start.z + 2.0f * u;
    if (CSimpleObject* coin = pCoin[i]; coin && coin->pModel)
      coin->pModel->SetPosition(kyrmath::Vec3(x, coin->pModel->GetPosition().y, z));
    if (CSimpleObject* shine = pCoinShine[i]; shine && shine->pModel) {
      shine->pModel->SetPosition(kyrmath::Vec3(x, shine->pModel->GetPosition().y, z));
      shine->bVisible = 1;
      Scale(shine, u, u);
      shine->SetAlpha(u);
    }
  }
}

// Then, one after another, they shoot up the screen ever faster, shrinking and fading.
void CFormMinigame::FlyCoins(float dt, float step) {
  const float d = mResultClock - mResultMark;
  for (int i = 0; i < mCoins && i < kCoinSlots; ++i) {
    const float begin = i * step + kFlyDelay;
    if (d < begin) continue;
    CSimpleObject* coin = pCoin[i];
    CSimpleObject* shine = pCoinShine[i];
    const float u = (d - begin) / kFlySeconds;
    if (u >= 1.0f) {
      if (coin) coin->bVisible = 0;
      if (shine) shine->bVisible = 0;
      continue;
    }
    if (!coin || !coin->pModel) continue;
    kyrmath::Vec3 at = coin->pModel->GetPosition();
    // The speed grows with u, and the position is added up frame by frame from where the gathering
    // ended. Over a whole flight at k = 1 the sum is about 1 + 12 = 13 units, varying a little
    // with the frame length.
    at.z += (1.0f + 24.0f * u) * dt / kFlySeconds;
    coin->pModel->SetPosition(at);
    coin->SetScale(1.0f - 0.7f * u);
    // Full until u = 0.8, then down to 0 over the last fifth: 0.5 at u = 0.9. The glow below fades
    // from the start of the flight instead.
    coin->SetAlpha(u < 0.8f ? 1.0f : 1.0f - 5.0f * (u - 0.8f));
    if (shine && shine->pModel) {
      shine->pModel->SetPosition(kyrmath::Vec3(at.x, shine->pModel->GetPosition().y, at.z));
      Scale(shine, 1.0f - 0.7f * u, 1.0f - 0.7f * u);
      shine->SetAlpha(1.0f - u);
    }
  }
}
