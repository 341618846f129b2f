// The world map's frame: the ceremonies first (the coin flight, the salute), then the salon offers and
// the new trophies, then the player's clicks, the marker's hop and the fireworks.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Sounds.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MapMenu.h"
#include "menus/MapWarning.h"
#include "menus/MenuCommon.h"
#include "menus/MapNews.h"
#include "scene/AnimItem.h"
#include "scene/ParticleManager.h"
#include "scene/UpgradeInfo.h"
#include "sound/Sound.h"

#include <cmath>

using kyrmath::Vec3;

namespace {

constexpr const char* kSource = "Source\\Interface\\MapMenu";
constexpr float kHopSeconds = 0.2f;
constexpr float kPulsePeriod = 1.3f;
constexpr float kBurstInterval = 0.7f;
constexpr int kBurstCount = 10;
constexpr int kBurstSparks = 80;
constexpr float kTwoPi = 6.2831853f;
// The developer's shortcuts: the salute, every level open, salon 2, salon 3.
constexpr int kDevKeySalute = kyrcore::DIK_F5;
constexpr int kDevKeyAllLevels = kyrcore::DIK_F6;
constexpr int kDevKeySalon2 = kyrcore::DIK_F7;
constexpr int kDevKeySalon3 = kyrcore::DIK_F8;

// A fresh value of the game's generator in [0, 1].
float Random01() { return static_cast<float>(kyrcore::Rand()) / 32767.0f; }

Vec3 Normalised(Vec3 v) {
  const float length = v.Length();
  return length > 0.0f ? v * (1.0f / length) : Vec3(0, 0, 0);
}

// At rest: the first frame of the scenario's first run.
bool MedalAtRest(const CAnimationScenary& scenario, const SAnimState& state) {
  const int first = scenario.items.empty() ? 0 : scenario.items[0]->first;
  return state.frame == first && state.item <= 0;
}

}  // namespace

long CMapMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  UpdateDecorations(dt);
  gMapCoinFlying = bCoinFlying;
  if (bCoinFlying) {
    CoinFlightStep(dt);
    return S_OK;
  }
  mSalut.Update(dt);
  if (mSalut.bActive) return S_OK;
  HandleDeveloperKeys();
  // A newly opened salon is offered before a trophy that is due at the same time.
  if (RequestMapNews()) return S_OK;
  gMapLevelClicked = 0;
  // The warning is modal: the game updates it, and the map waits.
  if (gMapWarning && gMapWarning->GetVisible()) return S_OK;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Main form Update failed");
    return E_FAIL;
  }
  if (mPanel) mPanel->Update(dt, cursor);
  if (!UpdateMarker(dt)) {
    UpdatePulse(dt);
    for (CButtonModel& icon : mMinigameButtons) icon.Update(dt, &gMouseWorld);
    UpdateLevelDots(dt);
  }
  UpdateFireworks(dt);
  return S_OK;
}

void CMapMenu::HandleDeveloperKeys() {
  const kyrcore::CInputSystem* input = GetCore() ? GetCore()->GetInput() : nullptr;
  if (!gDeveloperMode || !input) return;
  if (input->IsKey(kDevKeySalute, kyrcore::INPUT_PRESSED)) {
    mSalut.Start();
    return;
  }
  SPlayerInfo& player = gCurrentPlayer;
  if (input->IsKey(kDevKeyAllLevels, kyrcore::INPUT_PRESSED)) {
    player.mMaxLevel = gUpgradeInfo.nLevels + 1;
  } else if (input->IsKey(kDevKeySalon2, kyrcore::INPUT_PRESSED)) {
    player.mMaxLevel = player.mCurLevel = 17;
  } else if (input->IsKey(kDevKeySalon3, kyrcore::INPUT_PRESSED)) {
    player.mMaxLevel = player.mCurLevel = 33;
  } else {
    return;
  }
  for (int i = 0; i < kMinigameCount - 1; ++i) player.mMinigamePlayed[i] = 1;
  Show();
  player.mMoney = AddSaturated(player.mMoney, 1000, "money");
  player.mHearts = AddSaturated(player.mHearts, 100, "hearts");
}

void CMapMenu::UpdatePulse(float dt) {
  mPulseTime += dt;
  while (mPulseTime > kPulsePeriod) mPulseTime -= kPulsePeriod;
  // Half a sine over the period: the ring swells from nothing and fades out as it grows.
  mPulseAlpha = std::sin(2.41661f * mPulseTime);
  mPulse.SetAlpha(mPulseAlpha);
  const float s = 1.0f + 0.3f * mPulseTime / kPulsePeriod;
  if (mPulse.pModel) mPulse.pModel->SetScale(Vec3(s, 1.0f, s));
}

void CMapMenu::UpdateLevelDots(float dt) {
  SPlayerInfo& player = gCurrentPlayer;
  for (int i = 0; i < player.mMaxLevel && i < gUpgradeInfo.nLevels && i < kLevelCount; ++i) {
    CButtonModel& dot = mLevelButtons[i];
    dot.Update(dt, &gMouseWorld);
    // The current level's dot stays lit, but not while it is held down: its release is a click.
    if (i == player.mCurLevel - 1 && dot.GetTargetState() != kButtonDown) dot.SetStateNow(kButtonActive);
    if (CObjAnim_Scenary* medal = mLevelMedal[i]) {
      // A medal plays its tick while its dot is under the mouse, then plays out to rest.
      const int state = dot.GetState();
      if (state == kButtonActive || state == kButtonDown || !MedalAtRest(*medal->pScenario, mMedalState[i]))
        medal->Update(dt, &mMedalState[i]);
    }
    if (gMapLevelClicked) {
      player.mCurLevel = i + 1;
      RefreshRoom();
      if (mMarkerLevel != player.mCurLevel - 1) StartMarkerMove();
      return;
    }
  }
}

// --- The marker ----------------------------------------------------------------------------------------------

void CMapMenu::StartMarkerMove() {
  const int level = gCurrentPlayer.mCurLevel - 1;
  bMarkerMoving = 1;
  mMarkerTime = 0.0f;
  mMarkerTarget = mLevelPath.GetPoint(level, 1) + kMapOffset;
  mMarkerTarget.y = kMarkerY;
  if (mMarkerLevel < 0) {
    mMarkerStart = mMarkerTarget;
  } else {
    Vec3 d = mLevelPath.GetPoint(mMarkerLevel, 1) + kMapOffset - mMarkerTarget;
    d.y = 0.0f;
    // It comes in from a short step away on the side of the level it left.
    mMarkerStart = mMarkerTarget + 0.3f * Normalised(d);
  }
  mMarkerLevel = level;
  mMarker.SetAlpha(0.0f);
  mMarker.SetPosition(mMarkerStart.x, mMarkerStart.y, mMarkerStart.z);
  mMarker.bVisible = 1;
  const Vec3 above = mMarkerTarget + Vec3(0.0f, 0.016f, 0.0f);
  const Vec3 below = mMarkerTarget - Vec3(0.0f, 0.016f, 0.0f);
  mGoldMark.SetPosition(above.x, above.y, above.z);
  mSilverMark.SetPosition(above.x, above.y, above.z);
  mPulse.SetPosition(below.x, below.y, below.z);
  mPulse.SetAlpha(0.0f);
  mGoldMark.bVisible = mSilverMark.bVisible = mPulse.bVisible = 0;
  mPulseAlpha = mPulseTime = 0.0f;
}

bool CMapMenu::UpdateMarker(float dt) {
  if (!bMarkerMoving) return false;
  mMarkerTime += dt;
  if (mMarkerTime < kHopSeconds) {
    const float k = mMarkerTime / kHopSeconds;
    const Vec3 at = (1.0f - k) * mMarkerStart + k * mMarkerTarget;
    mMarker.SetPosition(at.x, at.y, at.z);
    mMarker.SetAlpha(k);
    return true;
  }
  bMarkerMoving = 0;
  mMarker.SetAlpha(1.0f);
  mMarker.SetPosition(mMarkerTarget.x, mMarkerTarget.y, mMarkerTarget.z);
  const int medal = LevelMedal(gCurrentPlayer, mMarkerLevel + 1);
  mGoldMark.bVisible = medal == 2 ? 1 : 0;
  mSilverMark.bVisible = medal == 1 ? 1 : 0;
  mPulse.bVisible = 1;
  return false;
}

// --- The coin ------------------------------------------------------------------------------------------------

void CMapMenu::StartCoinFlight(const Vec3* from) {
  mCoinStart = Vec3(from->x, kMapCoinTarget.y, from->z);
  mCoinControl = 0.7f * kMapCoinTarget + 0.3f * mCoinStart;
  mCoinControl.y = 15.5f;
  mCoinPos = mCoinStart;
  bCoinFlying = 1;
  mCoinDuration = ((kMapCoinTarget - mCoinStart).Length() / 60.0f + 0.8f) * 0.7f;
}

void CMapMenu::CoinFlightStep(float dt) {
  mCoinTime += dt;
  mCoinElapsed += dt;
  if (mCoinElapsed >= mCoinDuration) {
    LandCoin();
  } else {
    // A quadratic curve: the coin dips towards the map and rises into the counter.
    const float t = mCoinElapsed / mCoinDuration;
    const Vec3 p = (1 - t) * (1 - t) * mCoinStart + 2 * t * (1 - t) * mCoinControl + t * t * kMapCoinTarget;
    EmitCoinTrail(p, Normalised(mCoinPos - p), t, dt);
    mCoinAlpha = 1.0f;
    mCoinScale = 1.0f + 0.5f * t;
    mCoinPos = p;
    mCoin.bVisible = 1;
  }
  const int frame = static_cast<int>(50.0f * mCoinTime) % 16;
  mCoin.mTexMatrix[8] = static_cast<float>(frame) / 16.0f;
  mCoin.SetAlpha(mCoinAlpha);
  mCoin.SetPosition(mCoinPos.x, mCoinPos.y, mCoinPos.z);
  if (mCoin.pModel) mCoin.pModel->SetScale(Vec3(mCoinScale, 1.0f, mCoinScale));
}

void CMapMenu::EmitCoinTrail(const Vec3& at, const Vec3& back, float t, float dt) {
  CParticleSystem* system = gParticleManager.GetSystem(PE_COIN_SPARKLES);
  if (!system) return;
  mCoinTrailTime += dt;
  const float interval = (2.0f - t) * 0.01f;
  // Sparks spread sideways, wider as the coin nears the counter.
  const Vec3 side(-back.z, 0.0f, back.x);
  while (mCoinTrailTime >= interval) {
    const Vec3 spot = at + 2.0f * (Random01() - 0.5f) * t * side;
    const Vec3 velocity = back * (Random01() * (3.5f + 1.5f * t));
    system->Emit(spot, velocity, 0.0f, 6.0f * (Random01() - 0.5f));
    mCoinTrailTime -= interval;
  }
}

void CMapMenu::LandCoin() {
  bCoinFlying = 0;
  mCoin.bVisible = 0;
  if (CParticleSystem* system = gParticleManager.GetSystem(PE_COIN_SPARKLES)) {
    for (int i = 0; i < 12; ++i) {
      const float s = 4.0f + 3.0f * Random01();
      const Vec3 velocity(s * 2.0f * (Random01() - 0.5f), 0.0f, s * 2.0f * (Random01() - 0.5f));
      system->Emit(kMapCoinTarget, velocity, 0.0f, 6.0f * (Random01() - 0.5f));
    }
  }
  PlaySoundOnce(kSoundPointCoin);
  // The bar moves only now that the coin has arrived.
  if (mPanel) mPanel->SetProgress(Progress(gCurrentPlayer, mPlayedMinigames));
}

// --- The fireworks over a new salon --------------------------------------------------------------------------

void CMapMenu::UpdateFireworks(float dt) {
  if (bFireworks) {
    mFireworksTime += dt;
    while (mFireworksTime >= kBurstInterval) {
      mFireworksTime -= kBurstInterval;
      ++mFireworksBursts;
      FireBurst();
    }
    if (mFireworksBursts >= kBurstCount) bFireworks = 0;
  }
  if (!bFireworks)
    if (kyrsound::CSound* sound = gSounds[kSoundFeierverk]) sound->Stop(1.0f);
}

void CMapMenu::FireBurst() {
  struct SBurst {
    int point;
    float minSpeed;
    float speedRange;
  };
  const SBurst bursts[2] = {{mFireworksBursts % kLaunchPointCount, 5.0f, 30.0f},
                            {kyrcore::Rand() % kLaunchPointCount, 3.0f, 20.0f}};
  const int effects[2] = {PE_SALUTE_BURST_FIRST + kyrcore::Rand() % 6, PE_SALUTE_BURST_FIRST + kyrcore::Rand() % 6};
  for (int b = 0; b < 2; ++b) {
    CParticleSystem* system = gParticleManager.GetSystem(effects[b]);
    if (!system) continue;
    for (int i = 0; i < kBurstSparks; ++i) {
      const float a = kTwoPi * Random01();
      const float w = bursts[b].minSpeed + bursts[b].speedRange * Random01();
      system->Emit(mLaunchPoints[bursts[b].point], Vec3(w * std::sin(a), 0.0f, w * std::cos(a)), 0.0f,
                   w * std::sin(a));
      // Each spark lies at its own turn in the ground plane.
      const float turn = kTwoPi * Random01();
      if (SParticle* newest = system->GetNewest()) newest->vAxis = Vec3(std::sin(turn), 0.0f, std::cos(turn));
    }
  }
}
