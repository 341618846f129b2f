/*
 * Keeps the clock, money and medal of a timed minigame and draws its flying coins and text
 * effects. LaunchCoin() queues a flight in mCoins, UpdateCoins() moves it, and LandCoin() adds its
 * value to nMoney, which the shown amount then climbs towards. The clock alone decides nMedal, by
 * comparison with fTimeGold and fTimeSilver; both must be set before Show(), which prints them.
 * FinishGame() passes the totals to the result screen.
 */
#include "minigames/MinigamePanel.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/SoundIds.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "gui/LayoutRead.h"
#include "interface/Dialogs.h"
#include "menus/MenuCommon.h"
#include "minigames/ResultMinigame.h"
#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWarnSeconds = 3.0f;
constexpr int kCoinFrames = 16;
constexpr float kCoinFramesPerSecond = 50.0f;
constexpr int kBurstSparks = 12;

float Random01() { return static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax); }

}  // namespace

CMinigamePanel::CMinigamePanel(kyrcore::CCore* core, const char* source) : CFormModel(core), pSource(source) {}

CMinigamePanel::~CMinigamePanel() { CMinigamePanel::Release(0); }

// Fractions are cut off, not rounded: 125.9 seconds read 02:05. Minutes run on past 59, as there
// is no hour field.
MString CMinigamePanel::ClockText(float seconds) {
  const int whole = static_cast<int>(seconds);
  return FormatText("%02d:%02d", whole / 60, whole % 60);
}

void CMinigamePanel::SetShown(CFormLabel* label, bool shown) {
  if (label) label->SetVisible(shown);
}

void CMinigamePanel::FillPanelInfo(const char* mesh, const char* clickMesh, int labels) {
  SFormInfo& info = mFormInfo;
  // The form info is reset first, so entries a game adds of its own must follow this call.
  info.Reset();
  info.MeshFile = mesh;
  info.ClickMeshFile = clickMesh;
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_PANEL] = "Panel";
  info.ModelNames[MODEL_GOLD_COIN] = "Moneta_gold";
  info.ModelNames[MODEL_SILVER_COIN] = "Moneta_silver";
  info.ModelNames[MODEL_FLYING_COIN] = "";
  info.nLabels = labels;
  info.LabelNames[LABEL_MONEY] = "Money";
  info.LabelNames[LABEL_TIME] = "Time";
  info.LabelNames[LABEL_TIME_GOLD] = "TimeGold";
  info.LabelNames[LABEL_TIME_SILVER] = "TimeSilver";
}

void CMinigamePanel::InitLayout() {
  SetModelY(GetModel(MODEL_PANEL), layer::kPanel);
  SetModelY(GetModel(MODEL_GOLD_COIN), layer::kPanelCoin);
  SetModelY(GetModel(MODEL_SILVER_COIN), layer::kPanelCoin);
  for (int i = 0; i < nButtonModels; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kPanelButton);
}

long CMinigamePanel::AfterLoad(TiXmlElement* form) {
  if (CSimpleObject* coin = GetModel(MODEL_FLYING_COIN)) {
    coin->LoadModel2D(GetCore(), "Game_panel.KYRM", "Moneta_01");
    // Kept hidden from the normal model drawing; RenderModels() shows it for as long as it draws
    // the flights.
    coin->bVisible = 0;
    coin->bTexMatrix = 1;
    coin->mTexMatrix = kyrmath::Mat4::Identity();
  }
  const TiXmlElement* style = kyrgame::LayoutChild(form, "GoalEffect_Style");
  if (!style || !mTextStyle.Load(style)) {
    kyrcore::Report(pSource, __LINE__, "Cant init text effect");
    return E_FAIL;
  }
  return S_OK;
}

long CMinigamePanel::Release(int flag) {
  CFormModel::Release(flag);
  mCoins.clear();
  vTextEffects.clear();
  mTextStyle.mFont.Release(0);
  return S_OK;
}

int CMinigamePanel::Show() {
  CFormModel::Show();
  ResetPanel();
  Update(0.0f, nullptr);
  return 1;
}

// Puts back all that a finished game leaves behind, the warning flags included, so that a second
// game sounds its warnings again. Whether the clock runs (bTimeRun) is not touched.
void CMinigamePanel::ResetPanel() {
  bSilverWarn = bGoldWarn = 0;
  mCoins.clear();
  vTextEffects.clear();
  vTextEffects.shrink_to_fit();
  fCoinClock = 0.0f;
  fTime = 0.0f;
  nMedal = 2;
  fMoneyShown = 0.0f;
  nMoney = 0;
  SetLabelText(LABEL_TIME_GOLD, ClockText(fTimeGold));
  SetLabelText(LABEL_TIME_SILVER, ClockText(fTimeSilver));
}

void CMinigamePanel::FinishGame(int goldPrize, int silverPrize, bool gold) const {
  gRequestedState = kStateResultMinigame;
  gDialogs.Stop();
  if (gResultMinigame) {
    SMinigameResult& result = gResultMinigame->mResult;
    // Coins still in the air are not part of nMoney yet; they count when they land.
    result.GotMoney = nMoney;
    result.Time = static_cast<int>(fTime);
    result.GoldTime = static_cast<int>(fTimeGold);
    result.SilverTime = static_cast<int>(fTimeSilver);
    result.GoldPrize = goldPrize;
    result.SilverPrize = silverPrize;
    result.Medal = nMedal;
  }
  // The slot comes from the current state, so this must run while the minigame is still that
  // state. A state outside the map's minigames leaves the gold flags alone.
  const int game = gCurrentState - kStateMinigameCat;
  if (game >= 0 && game < SPlayerInfo::kMapMinigameCount) gCurrentPlayer.mMinigameGold[game] = gold ? 1 : 0;
}

void CMinigamePanel::LaunchCoin(int value, const kyrmath::Vec3& from, const kyrmath::Vec3& target, float bow) {
  SCoinFlight coin;
  coin.nValue = value;
  coin.vTarget = target;
  // The path is a quadratic curve that starts and ends at the target's height. The control point
  // has half the weight at mid-flight, so a bow of 4 moves the middle of the path by 2 in z.
  coin.vStart = kyrmath::Vec3(from.x, target.y, from.z);
  coin.vControl = kyrmath::Vec3((from.x + target.x) / 2.0f, target.y + 1.0f, (from.z + target.z) / 2.0f - bow);
  coin.vPos = coin.vStart;
  const float dx = from.x - target.x;
  // The clock for t: a distance of 60 takes (1 + 0.8) * 0.7 = 1.26 seconds, and even a distance of
  // 0 takes 0.56, so FlyCoin() never divides by zero.
  const float dz = from.z - target.z;
  // Far coins take longer, but never much more than a second.
  coin.fDuration = (std::sqrt(dx * dx + dz * dz) / 60.0f + 0.8f) * 0.7f;
  mCoins.push_back(coin);
}

long CMinigamePanel::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(pSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  // Only the clock obeys bTimeRun; coins, labels and effects go on while it stands.
  if (bTimeRun) fTime += dt;
  UpdateCoins(dt);
  // Runs after the coins, so money landed in this frame starts counting at once. The cap stops the
  // shown amount from passing the real one.
  if (nMoney > fMoneyShown) fMoneyShown = std::min(fMoneyShown + dt * fMoneySpeed, static_cast<float>(nMoney));
  UpdateLabels(dt);
  UpdateMedal();
  UpdateTextEffects(dt);
  SoundWarnings();
  return S_OK;
}

void CMinigamePanel::UpdateCoins(float dt) {
  if (mCoins.empty()) return;
  fCoinClock += dt;
  for (auto coin = mCoins.begin(); coin != mCoins.end();) {
    coin->fElapsed += dt;
    if (coin->fElapsed < coin->fDuration) {
      FlyCoin(*coin, dt);
      ++coin;
      continue;
    }
    // Landing reads the flight, so it comes before the erase, which returns the next flight to
    // look at.
    LandCoin(*coin);
    coin = mCoins.erase(coin);
  }
}

void CMinigamePanel::FlyCoin(SCoinFlight& coin, float dt) {
  const float t = coin.fElapsed / coin.fDuration;
  const float u = 1.0f - t;
  coin.fTrail += dt;
  const kyrmath::Vec3 at = coin.vStart * (u * u) + coin.vControl * (2.0f * t * u) + coin.vTarget * (t * t);
  // Points from the new place to the last one, so the sparks stream out behind the coin. If the
  // coin has not moved, it stays zero and is not divided.
  kyrmath::Vec3 back = coin.vPos - at;
  const float length = std::sqrt(back.x * back.x + back.y * back.y + back.z * back.z);
  if (length > 0.0f) back = back * (1.0f / length);
  const kyrmath::Vec3 side(-back.z, 0.0f, back.x);
  if (CParticleSystem* trail = gParticleManager.GetSystem(PE_COIN_SPARKLES)) {
    const float interval = TrailInterval(t);
    // The time left over is carried on, which keeps the trail equally dense at any frame rate:
    // 0.05 seconds at an interval of 0.02 give two sparks and leave 0.01. The interval must be
    // above zero for the loop to end.
    while (coin.fTrail >= interval) {
      const kyrmath::Vec3 velocity = back * (Random01() * (3.5f + 1.5f * t));
      const float spin = (Random01() - 0.5f) * 6.0f;
      const float across = Random01() * 2.0f - 1.0f;
      trail->Emit(at + side * (across * t), velocity, 0.0f, spin);
      coin.fTrail -= interval;
    }
  }
  coin.fScale = 1.0f + t / 2.0f;
  coin.fAlpha = 1.0f;
  coin.vPos = at;
}

void CMinigamePanel::LandCoin(const SCoinFlight& coin) {
  nMoney += coin.nValue;
  if (CParticleSystem* burst = gParticleManager.GetSystem(PE_COIN_SPARKLES)) {
    for (int i = 0; i < kBurstSparks; ++i) {
      // Each spark flies off flat, at up to 7 along x and z in either direction.
      const float speed = 4.0f + 3.0f * Random01();
      const float a = Random01() * 2.0f - 1.0f;
      const float b = Random01() * 2.0f - 1.0f;
      const float spin = (Random01() - 0.5f) * 6.0f;
      burst->Emit(coin.vTarget, kyrmath::Vec3(a * speed, 0.0f, b * speed), 0.0f, spin);
    }
  }
  PlaySoundOnce(kSoundPointCoin);
}

void CMinigamePanel::UpdateLabels(float) {
  if (mLabels.empty()) return;
  SetLabelText(LABEL_MONEY, FormatText("%d", static_cast<int>(fMoneyShown)));
  SetLabelText(LABEL_TIME, ClockText(fTime));
}

void CMinigamePanel::UpdateMedal() {
  if (!mModels || mLabels.empty()) return;
  CSimpleObject* coin = GetModel(MODEL_FLYING_COIN);
  // Steps through 16 frames at 50 a second: at 0.5 seconds the frame is 25 % 16 = 9, an offset of
  // 0.5625. All coins share this clock and so show the same frame.
  coin->mTexMatrix[8] =
      static_cast<float>(static_cast<int>(fCoinClock * kCoinFramesPerSecond) % kCoinFrames) / kCoinFrames;
  CSimpleObject* gold = GetModel(MODEL_GOLD_COIN);
  CSimpleObject* silver = GetModel(MODEL_SILVER_COIN);
  // A time equal to a limit still earns its medal. With limits of 60 and 90 seconds, 60 gives gold
  // (2), 75 silver (1) and 91 none (0).
  const bool inGold = fTime <= fTimeGold;
  const bool inSilver = !inGold && fTime <= fTimeSilver;
  gold->bVisible = inGold ? 1 : 0;
  silver->bVisible = inSilver ? 1 : 0;
  SetShown(GetLabel(LABEL_TIME_GOLD), inGold);
  SetShown(GetLabel(LABEL_TIME_SILVER), inSilver);
  nMedal = inGold ? 2 : inSilver ? 1 : 0;
}

void CMinigamePanel::UpdateTextEffects(float dt) {
  for (auto effect = vTextEffects.begin(); effect != vTextEffects.end();) {
    (*effect)->Update(dt);
    if ((*effect)->IsFinished())
      effect = vTextEffects.erase(effect);
    else
      ++effect;
  }
}

void CMinigamePanel::SoundWarnings() {
  // Each limit warns once, three seconds ahead. A limit of three seconds or less warns in the
  // first update.
  if (!bGoldWarn && fTime >= fTimeGold - kWarnSeconds) {
    bGoldWarn = 1;
    PlaySoundOnce(kSoundTimeEnd);
  }
  if (!bSilverWarn && fTime >= fTimeSilver - kWarnSeconds) {
    bSilverWarn = 1;
    PlaySoundOnce(kSoundTimeEnd);
  }
}

void CMinigamePanel::RenderModels() {
  CFormModel::RenderModels();
  gParticleManager[PE_COIN_SPARKLES].Render();
  CSimpleObject* coin = GetModel(MODEL_FLYING_COIN);
  if (!coin || !coin->pModel) return;
  // One model serves all flights: it is moved, faded and scaled for each and drawn on the spot. It
  // is hidden again afterwards, or the base class would draw it once more in the next frame.
  coin->bVisible = 1;
  for (const SCoinFlight& flight : mCoins) {
    coin->SetPosition(flight.vPos.x, flight.vPos.y, flight.vPos.z);
    coin->SetAlpha(flight.fAlpha);
    coin->SetScale(flight.fScale);
    coin->Render();
  }
  coin->bVisible = 0;
}

void CMinigamePanel::RenderGUI() {
  CFormModel::RenderGUI();
  for (const std::unique_ptr<CTextEffect>& effect : vTextEffects) effect->Render();
}
