/*
 * Adds water, idle foam and a shampoo bottle to the common station. After a procedure one roll may
 * set bNeedShampoo, which makes the station not free, keeps the foam off and hides the water until
 * RefillShampoo, Reset, a breakdown or a new roll clears it. Effect slots 0 and 1 belong to the
 * work, slots 2 and 3 to the idle foam.
 */
#include "characters/StationMoika.h"

#include "base/GameGlobals.h"
#include "base/Sounds.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "scene/ParticleEffect.h"
#include "sound/Sound.h"

namespace {

constexpr const char* kSource = "Source\\StationMoika";

// Stopping first makes a sound that is still running start again from its beginning.
void Restart(int sound) {
  if (kyrsound::CSound* s = gSounds[sound]) {
    s->Stop(0.0f);
    s->Play(1, 0.0f);
  }
}

}  // namespace

void SInitInfoStationMoika::Clear() {
  SInitInfoStation::Clear();
  strWater = "";
}

CStationMoika::~CStationMoika() {
  delete objWater;
  objWater = nullptr;
}

void CStationMoika::Release() {
  CStation::Release();
  delete objWater;
  objWater = nullptr;
}

// Only a failure of the base class fails the set-up. With a plain description, an empty name or a
// model that does not load, the station works without water, so each use of objWater checks for
// null.
bool CStationMoika::InitStation(const SInitInfoStation* desc) {
  if (!CStation::InitStation(desc)) {
    kyrcore::Report(kSource, __LINE__, "Init base class");
    return false;
  }
  const auto* wash = dynamic_cast<const SInitInfoStationMoika*>(desc);
  if (!wash || wash->strFile.IsEmpty() || wash->strWater.IsEmpty()) return true;
  delete objWater;
  objWater = new kyrgame::CStaticObject3D(gCore);
  if (FAILED(objWater->LoadModel(wash->strFile, wash->strWater, 1, 0, 1, 0))) {
    kyrcore::Report(kSource, __LINE__, "Init objWater");
    delete objWater;
    objWater = nullptr;
    return true;
  }
  objWater->SetRender2D(1);
  return true;
}

void CStationMoika::SetPosition(const kyrmath::Vec3* p) {
  CStation::SetPosition(p);
  if (objWater) objWater->SetPosition(kyrmath::Vec3(p->x, p->y + 0.016f, p->z));
}

void CStationMoika::RollLitter() {
  bNeedShampoo = bNeedClear = 0;
  if (!pGroup) return;
  // The smaller draw picks the event and is then held against that event's chance. With a = 0.1, b
  // = 0.6 and a shampoo chance of 0.2 the bottle is empty; with a = 0.3 nothing happens, as b is
  // not tried for litter.
  const float a = static_cast<float>(kyrcore::Rand()) / 32767.0f;
  const float b = static_cast<float>(kyrcore::Rand()) / 32767.0f;
  const CGroupType* type = pGroup->ptrType;
  if (a <= b) {
    bNeedShampoo = type && a <= type->fShampooChance;
  } else {
    bNeedClear = type && b <= type->fLitterChance;
    if (objMusor) objMusor->GetMesh().SetAlphaAll(1.0f);
  }
  if (bNeedShampoo) Restart(kSoundMoikaEmpty);
}

// A breakdown takes the place of an empty bottle, so no refill is asked for on top of the repair.
void CStationMoika::CheckBreak() {
  CStation::CheckBreak();
  if (!bNeedRemont) return;
  bNeedShampoo = 0;
  StopAllEffects();
}

bool CStationMoika::IsFree() const { return CStation::IsFree() && !bNeedShampoo; }

void CStationMoika::OnIdle() {
  if (ID_procedure != kWash || bNeedRemont || bNeedShampoo || bNeedClear) return;
  for (int i = 2; i < 4; ++i) {
    CParticleEffect* foam = pEffects[i];
    if (!foam) continue;
    foam->bActive = foam->bSpawn = 1;
    // The idle foam starts already there.
    foam->Update(0.5f, nullptr);
  }
}

void CStationMoika::Reset() {
  CStation::Reset();
  bNeedShampoo = 0;
  OnIdle();
}

// Does nothing unless the station is idle and out of shampoo. The flag must fall before OnIdle,
// which would otherwise refuse to start the foam.
bool CStationMoika::RefillShampoo() {
  if (state != kFree || !bNeedShampoo) return false;
  bNeedShampoo = 0;
  bTaskQueued = 0;
  OnIdle();
  bubbleShampoo.Deselect();
  Restart(kSoundMoikaInundate);
  return true;
}

void CStationMoika::StopWorkEffects() {
  for (int i = 0; i < 2; ++i)
    if (pEffects[i]) pEffects[i]->Stop();
  // The idle foam goes on unless the bottle is empty or a finishing touch is awaited.
  if (!bNeedShampoo && state != kWaitFinish) return;
  for (int i = 2; i < 4; ++i) {
    if (!pEffects[i]) continue;
    pEffects[i]->bSpawn = 0;
    pEffects[i]->Stop();
  }
}

void CStationMoika::RenderAnimalShadow() {
  // Without a pet the state is -1, which counts as idle and shows the water. Pet states 5 and 6,
  // or any pending need, fall back to the common shadow.
  const int petState = pGroup ? pGroup->mAnimal.nState : -1;
  const bool needs = bNeedShampoo || bNeedClear || bNeedRemont;
  if (objWater && !needs && petState != 5 && petState != 6) {
    objWater->Render();
    return;
  }
  CStation::RenderAnimalShadow();
}
