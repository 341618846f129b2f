/*
 * Handles a customer's pet: its place beside the owner, its jumps, its animation state, and
 * picking it with the pointer. Init ties it to a group and takes over the shapes of its type;
 * Reset undoes that and empties the pick meshes. bWithOwner is the shared switch: LeaveOwner
 * clears it, Update sets it again when a jump ends, and the drawing methods read it. While it is
 * set, Render draws nothing and the model has to be drawn through RenderModel.
 */
#include "characters/GroupAnimal.h"

#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "core/Log.h"
#include "game/TriangleObject3D.h"
#include "render/Mesh.h"
#include "scene/ObjAnim_Scenary.h"

namespace {

constexpr const char* kSource = "Source\\GroupAnimal";
}  // namespace

// The group is null after this and must be filled in before the record goes to Init, which refuses
// a null one.
void SGroupAnimalInfo::Clear() {
  SGroupMemberInfo::Clear();
  pGroup = nullptr;
  nFoodServings = 0;
  bFoodWish[0] = bFoodWish[1] = bFoodWish[2] = 0;
}

CGroupAnimal::CGroupAnimal()
    : pClickService(std::make_unique<kyrgame::CTriangleObject3D>(gCore)),
      pClickEat(std::make_unique<kyrgame::CTriangleObject3D>(gCore)) {
  // Reset empties the two pick meshes, so both objects have to exist by now. The class name is
  // spelled out because no override of a derived class can run during construction.
  CGroupAnimal::Reset();
}

CGroupAnimal::~CGroupAnimal() { CGroupAnimal::Reset(); }

void CGroupAnimal::Release() { Reset(); }

void CGroupAnimal::Render() {
  if (!bWithOwner && mJump.IsRunning()) RenderModel();
}

void CGroupAnimal::Update(float dt, const kyrmath::Vec3* /*held*/) {
  // At the bowl or held up with its owner, the pet is moved by them and stands still.
  if (nState == kEat || nState == 1) return;
  // A running jump sets the position and ends the update early. On the frame it lands, the pet
  // rejoins its owner and its animation already advances.
  if (mJump.IsRunning()) {
    const bool running = mJump.Update(dt);
    bWithOwner = running ? 0 : 1;
    SetPosition(&mJump.vCurrent);
    if (running) return;
  }
  // The pet takes its group's opacity, so the two fade together.
  if (pGroup) mJump.fAlpha = pGroup->mJump.fAlpha;
  if (ptrType) ptrType->UpdateAnimalAnim(dt, LookState(), &mAnimState);
}

bool CGroupAnimal::HitTest(const kyrmath::Vec3& point, float& depth) const {
  if (!bVisible) return false;
  // In this kind of place the pet is picked by mesh: the eating mesh while it eats, if there is
  // one, otherwise the service mesh. With both empty it cannot be hit. Elsewhere its rectangle in
  // x and z is tested, with its height as the depth.
  if (nPlaceKind == 4) {
    if (nState == kEat && !pClickEat->GetMesh().IsEmpty()) return pClickEat->PickOrthoPointY(point, depth) == 1;
    if (!pClickService->GetMesh().IsEmpty()) return pClickService->PickOrthoPointY(point, depth) == 1;
    return false;
  }
  depth = mPos.y;
  return kyrmath::IsPointInRect(mRect, point.x, point.z);
}

bool CGroupAnimal::HitTestPoint(const kyrmath::Vec3& point) const {
  float depth = 0.0f;
  return bVisible && HitTest(point, depth);
}

bool CGroupAnimal::Init(const SInitInfoPosition* info) {
  if (!info) {
    kyrcore::Report(kSource, __LINE__, "NULL parameter pointer");
    return false;
  }
  if (!CGroupMember::Init(info)) {
    kyrcore::Report(kSource, __LINE__, "Init base class");
    return false;
  }
  mJump.Reset();
  // The base record has no group, so the pet needs its own record type; any other kind fails the
  // cast and is reported like a null group.
  const auto* pet = dynamic_cast<const SGroupAnimalInfo*>(info);
  if (!pet || !pet->pGroup) {
    kyrcore::Report(kSource, __LINE__, "NULL pointer pGroup");
    return false;
  }
  pGroup = pet->pGroup;
  fMarkerOffset = ptrType->fAnimalMarker;
  nFoodServings = pet->nFoodServings;
  for (int i = 0; i < 3; ++i) bFoodWish[i] = pet->bFoodWish[i];
  dRect = ptrType->rAnimal;
  if (ptrType->pClickService) pClickService->GetMesh() = *ptrType->pClickService;
  if (ptrType->pClickEat) pClickEat->GetMesh() = *ptrType->pClickEat;
  return true;
}

// The pick meshes move along with the pet, or HitTest would look for it at its old place.
void CGroupAnimal::SetPosition(const kyrmath::Vec3* p) {
  CGroupMember::SetPosition(p);
  pClickService->SetPosition(*p);
  pClickEat->SetPosition(*p);
}

void CGroupAnimal::SetState(int state) {
  // Asking for the current state again must not restart its animation; -1 means no change.
  if (state == -1 || state == nState) return;
  if (ptrType) {
    if (CObjAnim_Scenary* anim = ptrType->AnimalAnim(state)) anim->Start(&mAnimState, 0);
  }
  nState = state;
}

void CGroupAnimal::Reset() {
  CGroupMember::Reset();
  bWithOwner = 1;
  pGroup = nullptr;
  nFoodServings = 0;
  // The pick meshes stay; only what the last group put in them goes.
  pClickService->GetMesh().Release();
  pClickEat->GetMesh().Release();
}

void CGroupAnimal::RenderModel() {
  // A jumping pet is hidden along with the think bubbles; the shadow follows the same rule.
  if (!bVisible || !ptrType || (!gShowThinkBubbles && mJump.IsRunning())) return;
  const bool mirrored = pGroup && pGroup->bMirrored;
  ptrType->RenderAnimal(&mPos, LookState(), &mAnimState, mirrored, mJump.fAlpha);
}

void CGroupAnimal::RenderShadow() {
  if (!bVisible || !ptrType || (!gShowThinkBubbles && mJump.IsRunning())) return;
  const bool mirrored = pGroup && pGroup->bMirrored;
  // Beside its owner the shadow lies on the owner's floor level; elsewhere under the pet.
  ptrType->RenderAnimalShadow(&mPos, LookState(), mirrored, bWithOwner != 0);
}

// Returns false if the pet is already away, so the group's state is changed once per departure.
bool CGroupAnimal::LeaveOwner() {
  if (!bWithOwner) return false;
  bWithOwner = 0;
  SetState(kCarried);
  if (pGroup) pGroup->SetState(2);
  return true;
}

// bWithOwner is not set here; it stays 0 until Update sees a jump end, and until then a repeated
// call runs through again.
bool CGroupAnimal::ReturnToOwner() {
  if (bWithOwner) return false;
  if (pGroup) pGroup->SetPosition(&pGroup->mPos);
  SetState(2);
  return true;
}
