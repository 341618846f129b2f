// Combos and the talisman: equal seller tasks in a row show combo popups, whose stars fill the meter on
// the talisman shelf; a full meter sets the chosen talisman going for its time (a faster heroine, hearts
// for the waiting customers, or skipped minigames), shown by its pulsing form and the small clock.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/HintIds.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "base/TalentIds.h"
#include "base/Trophies.h"
#include "base/Useful.h"
#include "characters/GroupBuyer.h"
#include "characters/Seller.h"
#include "game/StaticObject3D.h"
#include "scene/LevelGlobals.h"
#include "scene/ParticleManager.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPopupHeight = 25.0f;
constexpr float kMeterShareWhileRunning = 0.7f;
constexpr float kGlowTime = 0.5f;
constexpr float kGlowRate = 20.0f;
constexpr float kPulsePeriod = 1.2f;
constexpr float kClockFrames = 15.0f;
constexpr float kClockFrameWidth = 0.0625f;  // one frame of the clock's 16-frame strip
constexpr float kBlinkTime = 10.0f;          // the clock blinks over the talisman's last seconds
// The pace of the salon without a talisman.
constexpr float kForsageNormal = 1.45f, kCleanNormal = 3.0f;
constexpr float kForsageFast = 2.0f, kCleanFast = 2.0f;
constexpr float kSellerSpeedNormal = 17.0f, kSellerSpeedFast = 23.0f;
enum ETalismanKind { kSpeedWalk, kHearts, kSkipMinigames };

void PlayOnce(int index) {
  if (kyrsound::CSound* sound = gSounds[index]) {
    sound->Stop(0.0f);
    sound->Play(1, 0.0f);
  }
}

// The heroine's particle rows first..last (her effects 41 to 45) start their emission afresh.
void RestartSellerParticles(int first, int last) {
  if (!gSeller) return;
  for (int effect = first; effect <= last; ++effect)
    gSeller->mParticles[effect - CSeller::kFirstEffect].timer = 0.0f;
}

bool ChosenTalisman(int choice) { return choice >= 0 && choice < CLevel::kTalismanCount; }

}  // namespace

void CLevel::ComboStep(int kind, const kyrmath::Vec3* pos) {
  if (kind != nLastProcedure) {
    nLastProcedure = kind;
    nComboCount = 0;
    return;
  }
  ++nComboCount;
  ComboPopup(pos);
}

int CLevel::ComboNumber(int count) { return count < 3 ? count : 2 * count - 2; }

bool CLevel::ComboPopup(const kyrmath::Vec3* pos) {
  if (!pos || !gCurrentPlayer.mTalentOwned[kTalentComboSpeedwalk1]) return false;
  if (nComboCount >= 3) AddTrophyProgress(kTrophySuperCombo);
  const int number = ComboNumber(nComboCount);
  const kyrmath::Vec3 at(pos->x, pos->y + kPopupHeight, pos->z);
  for (CComboPopup& older : lComboPopups) older.FadeOut();
  CComboPopup& popup = lComboPopups.emplace_back();
  popup.Start(&at, static_cast<float>(number) * 0.1f + 1.0f, number);
  return mRenderList.Add(&popup);
}

void CLevel::UpdatePopups(float dt) {
  // The combo hints explain the meter: it stands still while they are read.
  if (const IHintService* hints = HintService();
      hints && (hints->IsHint(kHintCombo) || hints->IsHint(kHintSuperCombo)))
    return;
  for (CComboPopup& popup : lComboPopups) {
    popup.Update(dt, nullptr);
    if (popup.bStarsDone && !popup.bCounted) {
      fComboMeter += ComboKoef_Money * popup.fMeterValue * (gComboBonusOn ? kMeterShareWhileRunning : 1.0f);
      popup.bCounted = 1;
      objMeterScaleSel.bVisible = objMeterScale.bVisible;
      fAlphaTime = kGlowTime;
      PlayOnce(kSoundPointStar);
    }
    if (!popup.bAlive) bListDirty = 1;
  }
  UpdateMeterGlow(dt);
  if (fComboMeter >= fComboMeterMax && ChosenTalisman(gCurrentPlayer.mComboChoice)) StartTalisman();
  UpdateTalisman(dt);
  if (objMeterAlpha.pModel) {
    kyrmath::Vec3 scale = objMeterAlpha.pModel->GetScale();
    scale.x = std::clamp(1.0f - fComboMeter / fComboMeterMax, 0.0f, 1.0f);
    objMeterAlpha.pModel->SetScale(scale);
  }
  UpdateTalismanClock();
}

void CLevel::UpdateMeterGlow(float dt) {
  if (fAlphaTime <= 0.0f || fAlphaTime < dt) {
    fAlphaTime = fAlphaPulse = 0.0f;
    objMeterScaleSel.SetAlpha(0.0f);
    objMeterScaleSel.bVisible = 0;
    return;
  }
  fAlphaTime -= dt;
  // Up quickly, held, then down over the last tenth of a second.
  const float target = fAlphaTime <= 0.1f   ? fAlphaTime * 10.0f
                       : fAlphaTime <= 0.4f ? 1.0f
                                            : 1.0f - (fAlphaTime - 0.4f) * 10.0f;
  const float step = kGlowRate * dt;
  fAlphaPulse = std::clamp(fAlphaPulse + std::clamp(target - fAlphaPulse, -step, step), 0.0f, 1.0f);
  objMeterScaleSel.SetAlpha(fAlphaPulse);
}

void CLevel::StartTalisman() {
  PlayOnce(kSoundTalismanOn);
  // The overflow stays in the meter; a talisman that is already running starts its time again.
  fComboMeter -= fComboMeterMax;
  gComboBonusOn = 1;
  fTalismanTime = 0.0f;
  if (IHintService* hints = HintService()) {
    const kyrmath::Vec3 shelf = objTalisman.GetPosition();
    hints->ShowHintAt(kHintRpgComboActive, shelf.x + 0.5f, shelf.y, shelf.z - 0.5f);
  }
  RestartSellerParticles(44, 45);  // her bonus sparkles
  CParticleEffect& sparkle = gParticleManager[PE_LEVEL_SPARKLE];
  sparkle.bActive = sparkle.bSpawn = 1;
  // The hearts talisman needs nothing here: it works on the seated customers while it runs.
  const int kind = gCurrentPlayer.mComboChoice / 3;
  if (kind == kSpeedWalk) {
    gSellerSpeedX = gSellerSpeedZ = kSellerSpeedFast;
    RestartSellerParticles(41, 43);  // the dust and the speed trail
    gForsageFactor = kForsageFast;
    gCleanTime = kCleanFast;
    gSpeedWalkOn = 1;
  } else if (kind == kSkipMinigames) {
    gSkipMinigames = 1;
  }
  objTalismanOn.bVisible = 1;
}

void CLevel::UpdateTalisman(float dt) {
  if (!gComboBonusOn) return;
  fTalismanTime += dt;
  if (fTalismanTime >= fTalismanDuration) {
    StopTalisman();
    return;
  }
  const float phase = std::fmod(fTalismanTime, kPulsePeriod);
  objTalismanOn.SetAlpha(std::sin(phase * 2.6179938f));
  objTalismanOn.SetScale(phase * 0.8333333f * 0.2f + 1.0f);
}

void CLevel::StopTalisman() {
  gSellerSpeedX = gSellerSpeedZ = kSellerSpeedNormal;
  gParticleManager[PE_LEVEL_SPARKLE].bSpawn = 0;  // what has sparkled fades out by itself
  gForsageFactor = kForsageNormal;
  gCleanTime = kCleanNormal;
  gWearFactor = 1.0f;
  gComboBonusOn = gSpeedWalkOn = gSkipMinigames = 0;
  fTalismanTime = 0.0f;
  objTalismanOn.bVisible = 0;
  objTalismanClock.bVisible = 0;
}

void CLevel::UpdateTalismanClock() {
  objTalismanClock.bVisible = gComboBonusOn;
  if (!gComboBonusOn || fTalismanDuration <= 0.0f) return;
  const int frame = static_cast<int>(fTalismanTime / fTalismanDuration * kClockFrames);
  objTalismanClock.bTexMatrix = 1;
  objTalismanClock.mTexMatrix = TextureShiftU(static_cast<float>(frame) * kClockFrameWidth);
  const float remaining = fTalismanDuration - fTalismanTime;
  // The clock is plain until its last seconds; then it swells and reddens in time with its ticks.
  const bool blinking = remaining < kBlinkTime;
  const float c = blinking ? (1.0f - std::cos((1.0f - remaining * 0.1f) * 125.66371f)) * 0.5f : 1.0f;
  objTalismanClock.SetScale(blinking ? c * 0.25f + 1.0f : 1.0f);
  if (objTalismanClock.pModel)
    SetColor(objTalismanClock.pModel, 1.0f, (c + 1.0f) * 0.5f, (c + 1.0f) * 0.5f, 1.0f);
}

void CLevel::OfferTalismanHeart(const CGroupBuyer& group) {
  const int choice = gCurrentPlayer.mComboChoice;
  if (gLevelEnded || !gComboBonusOn || choice / 3 != kHearts || !ChosenTalisman(choice)) return;
  if (group.ID < 0 || group.nHearts >= group.nHeartMax - 1 || !group.IsSeated()) return;
  const size_t id = static_cast<size_t>(group.ID);
  if (id < vTalismanHeartGiven.size() && vTalismanHeartGiven[id]) return;
  const kyrmath::Vec3 from = objTalisman.GetPosition();
  const kyrmath::Vec3 to = group.vHeartsPos + kyrmath::Vec3(0.0f, 0.1f, 0.0f);
  if (objPolochka.Start(&from, &to, group.ID)) PlayOnce(kSoundPointHeart);
}

void CLevel::UpdateHeartFlight(float dt) {
  const int id = objPolochka.nGroup;
  CGroupBuyer* group =
      id >= 0 && id < static_cast<int>(vGroups.size()) ? vGroups[static_cast<size_t>(id)] : nullptr;
  if (id >= 0 && (!group || group->ID < 0)) {
    objPolochka.bVisible = objPolochka.bFinished = 0;
    objPolochka.nGroup = -1;
    return;
  }
  objPolochka.Update(dt, nullptr);
  if (!objPolochka.bFinished || !group) return;
  group->AddHearts(2);
  if (vTalismanHeartGiven.size() <= static_cast<size_t>(id))
    vTalismanHeartGiven.resize(static_cast<size_t>(id) + 1);
  vTalismanHeartGiven[static_cast<size_t>(id)] = 1;
  objPolochka.bVisible = objPolochka.bFinished = 0;
  objPolochka.nGroup = -1;
}

void CLevel::StartPawOk(const kyrmath::Vec3* pos) {
  if (!pos) return;
  CPawOkBubble* idle = std::find_if(std::begin(objPawOk), std::end(objPawOk),
                                    [](const CPawOkBubble& bubble) { return !bubble.bVisible; });
  (idle == std::end(objPawOk) ? objPawOk[0] : *idle).Start(pos);
}

void CLevel::RemoveDeadPopups() {
  mRenderList.RemoveDead();
  lComboPopups.remove_if([](const CComboPopup& popup) { return !popup.bAlive; });
}

void CLevel::ClearCombos() {
  // The render list points into the popups: it goes first.
  mRenderList.Clear();
  lComboPopups.clear();
  objPolochka.bVisible = objPolochka.bFinished = 0;
  objPolochka.nGroup = -1;
  vTalismanHeartGiven.clear();
  for (CPawOkBubble& bubble : objPawOk) bubble.bVisible = 0;
}
