/*
 * Runs a pet's meal as a cycle of waiting for a wished food and eating it. PlaceAnimal seats the
 * pet and ChooseFood makes the first wish; Update then watches the wish bubble, charges the
 * customer when the food arrives and lets UpdateEating play the meal, which asks ChooseFood for
 * the next serving or sends the pet home. fWorkTime and fElapsed are shared by both phases: they
 * time the wait first and the eating afterwards, so each change of phase sets them anew.
 */
#include "characters/MiskaStation.h"

#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "core/Core.h"
#include "core/Rand.h"
#include "game/StaticObject3D.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/LevelGlobals.h"
#include "scene/ParticleEffect.h"
#include "scene/ParticleManager.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cstdio>

using kyrmath::Vec3;

kyrgame::CStaticObject3D* gFoodModels[3] = {nullptr, nullptr, nullptr};

namespace {

constexpr float kServingWait[3] = {35.0f, 20.0f, 13.0f};
constexpr float kEatBurst = 0.3f;
constexpr int kFoodGoodsFirst = 12;

}  // namespace

bool CMiskaStation::ChooseFood() {
  if (!pGroup) return false;
  fEatEffectTimer = 0.0f;
  CGroupAnimal& pet = pGroup->mAnimal;
  // nServings also indexes kServingWait, so the limit of 3 keeps the lookup below inside its three
  // entries.
  if (nServings >= pet.nFoodServings || nServings >= 3) return false;
  // Scans the three foods in a circle from a random start, so one pass finds a wish if there is
  // one: with start 2 and only food 1 wished, it looks at 2, 0 and then 1.
  const int start = kyrcore::Rand() % 3;
  int chosen = -1;
  for (int k = 0; k < 3 && chosen < 0; ++k)
    if (pet.bFoodWish[(start + k) % 3]) chosen = (start + k) % 3;
  // Servings left but no food wished any more: nothing is served rather than the last food again.
  if (chosen < 0) return false;
  pet.bFoodWish[chosen] = 0;
  nFood = chosen;
  fWorkTime = kServingWait[nServings];
  fElapsed = 0.0f;
  const int wish[2] = {kThinkGoods, kFoodGoodsFirst + nFood};
  bubbleWish.Set(wish, fWorkTime, 0.0f);
  // Shown again after the salon hid it when the last pet left the bowl.
  bubbleWish.bVisible = 1;
  ++nServings;
  return true;
}

bool CMiskaStation::PlaceAnimal(int* outTask, CGroupBuyer* group) {
  const bool placed = CStation::PlaceAnimal(outTask, group);
  nWorkersNeeded = 0;
  if (!placed) return false;
  group->bMelting = 0;
  group->mAnimal.SetState(CGroupAnimal::kEat);
  nServings = 0;
  StartWork();
  // Comes after StartWork so that the waiting time and the zeroed clock set by ChooseFood are the
  // ones that stand.
  ChooseFood();
  const bool small = group->ID_type == 0 || group->ID_type == 4;
  bubbleWish.SetPositionXYZ(bubbleWish.mPos.x, bubbleWish.mPos.y, bubbleWish.mPos.z - (small ? 1.7f : 1.0f));
  return true;
}

int CMiskaStation::ReleaseAnimal() {
  // A pet waiting for its food cannot be taken away; -1 tells the caller that nothing was
  // released.
  if (state == kWaitFood || !pGroup) return -1;
  CGroupBuyer* group = pGroup;
  const int id = group->ID;
  group->bMelting = 1;
  CGroupAnimal& pet = group->mAnimal;
  pet.nPlaceKind = pet.nPlaceId = -1;
  const float side = group->bMirrored ? -3.0f : 3.0f;
  const Vec3 near(group->mPos.x + side, group->mPos.y, group->mPos.z - 3.0f);
  pet.mJump.Start(2, 0.35f, &vPetPoint, &group->mPos, &vPetPoint, &near);
  group->ReturnAnimal();
  if (group->ID_type >= 0 && group->ID_type < kBuyerTypeCount) {
    if (kyrsound::CSound* s = gSounds[kSoundTypePet2 + group->ID_type]) s->Play(1, 0.0f);
  }
  pGroup = nullptr;
  state = kFree;
  return id;
}

void CMiskaStation::SendHome() {
  // The state must change first, because ReleaseAnimal refuses while it is kWaitFood, as it is
  // when a wish has run out.
  state = kFree;
  RollLitter();
  ReleaseAnimal();
}

void CMiskaStation::UpdateEating(float dt) {
  fEatEffectTimer += dt;
  CParticleEffect& effect = gParticleManager.Get(PE_FOOD_1 + nFood);
  // The remainder is carried over, so the rate does not depend on the frame time: 0.7 on the timer
  // gives two bursts and leaves 0.1.
  while (fEatEffectTimer >= kEatBurst) {
    effect.vEmitPos = mPos;
    effect.Spawn();
    fEatEffectTimer -= kEatBurst;
  }
  CGroupAnimal& pet = pGroup->mAnimal;
  if (pGroup->ptrType) pGroup->ptrType->UpdateAnimalAnim(dt, CGroupAnimal::kEat, &pet.mAnimState);
  fElapsed += dt;
  // The meal ends with the eating loop back at its start, so the pet does not stop mid-bite.
  const bool loopStart = pet.mAnimState.item == 0 && pet.mAnimState.frame == 0;
  // Without a type there is no animation to wait for, and the elapsed time alone ends the meal.
  if (fElapsed < fWorkTime || (pGroup->ptrType && !loopStart)) return;
  if (ChooseFood()) {
    state = kWaitFood;
    return;
  }
  ++gProcedureCount[kBowl];
  SendHome();
}

void CMiskaStation::Update(float dt, const Vec3* mouse) {
  if (state == kWaitFood && pGroup) {
    bubbleWish.Update(dt, nullptr);
    if (bubbleWish.bExpired) {
      // A wish run out before anything was eaten costs a heart.
      if (--nServings <= 0) pGroup->AddHearts(-2);
      SendHome();
    } else if (bubbleWish.IsInactive()) {
      // Expiry was ruled out above, so an inactive bubble here means the food was brought. The
      // customer pays per serving, before the pet eats.
      pGroup->nBill += nPrice;
      pGroup->nLastPrice = nPrice;
      if (IHudService* hud = HudService()) {
        char text[32];
        std::snprintf(text, sizeof text, "+%d$", nPrice);
        hud->AddMoneyText(text, vPetPoint.x, vPetPoint.z - 0.3f, 2.5f, 0);
        hud->AddFlyingCoins(nPrice, vPetPoint.x, vPetPoint.z - 0.3f, true, 1.4f);
      }
      state = kEating;
      fWorkTime = WorkersOfType() > 1 ? fWorkTimeBig : fWorkTimeSmall;
      fElapsed = 0.0f;
    }
  } else if (state == kCleaning) {
    CStation::Update(dt, mouse);
  } else if (state == kEating && pGroup) {
    UpdateEating(dt);
  } else if (pGroup) {
    SendHome();
  }
  bubbleLitter.bVisible = state == kFree && bNeedClear;
}

void CMiskaStation::RenderWishBubble() {
  if (state == kWaitFood) bubbleWish.RenderAnimalCloud();
}

void CMiskaStation::Render() {
  // The first two effects are drawn before the bowl and the pet, the other three after them.
  for (int i = 0; i < 2; ++i)
    if (pEffects[i]) pEffects[i]->Render();
  if (objCurrent) objCurrent->Render();
  kyrgame::CStaticObject3D* food = nFood >= 0 && nFood < 3 ? gFoodModels[nFood] : nullptr;
  kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  if (state == kEating && food && render) {
    // The food's strip steps through eight frames as the meal goes on.
    const int frame = fWorkTime > 0.0f ? std::clamp(static_cast<int>(fElapsed / fWorkTime * 7.0f), 0, 7) : 0;
    food->SetPosition(mPos);
    render->SetTextureStageState(0, kyrcore::TSS_TEXCOORDINDEX, 0);
    render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_COUNT2);
    // Each frame is an eighth of the strip: halfway through the meal 0.5 * 7 is cut to frame 3, a
    // shift of 0.375.
    render->SetTransform(kyrcore::TS_TEXTURE0, TextureShiftU(static_cast<float>(frame) * 0.125f));
    food->Render();
    // Both settings are put back, or the pet and whatever is drawn next would get the shifted
    // texture coordinates.
    render->SetTransform(kyrcore::TS_TEXTURE0, kyrmath::Mat4::Identity());
    render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_DISABLE);
  }
  if (pGroup) pGroup->mAnimal.RenderModel();
  for (int i = 2; i < 5; ++i)
    if (pEffects[i]) pEffects[i]->Render();
  RenderWishBubble();
  if (bNeedClear) {
    if (objMusor) objMusor->Render();
    if (gShowThinkBubbles && bubbleLitter.bVisible) bubbleLitter.RenderLitterNeed();
  }
  if (state == kCleaning) DrawWorkClock(&vEffectPoint, fElapsed, fWorkTime);
  if (bTaskQueued && !bubbleLitter.bVisible && objCheck) objCheck->Render();
}
