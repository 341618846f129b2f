/*
 * Runs the coffee machine through three states held in bReady and bTaken: brewing, cup ready, cup
 * carried. Update counts fTimer up to fBrewTime and then calls PutItem, which makes the cup ready;
 * TakeItem lets it follow the mouse, and PutItem brings it back to vHome. Reset clears both flags,
 * and brewing starts over. Nothing brews until SetUpgradeLevel has chosen a machine, since nLevel
 * starts at -1.
 */
#include "scene/CoffeePot.h"

#include "base/GameGlobals.h"
#include "base/Sounds.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/InitInfo.h"
#include "scene/LevelGlobals.h"
#include "sound/Sound.h"

#include <algorithm>

using kyrmath::Vec3;

namespace {

constexpr const char* kSource = "Source\\CoffeePot";
constexpr float kCupLift = 0.016f;
constexpr int kClockFrames = 7;
constexpr float kClockFrameWidth = 0.125f;

}  // namespace

CCoffeePot::~CCoffeePot() {
  for (auto*& model : objLevel) {
    delete model;
    model = nullptr;
  }
}

void CCoffeePot::Release() {
  CClickGameObj::Release();
  for (auto*& model : objLevel) {
    delete model;
    model = nullptr;
  }
}

bool CCoffeePot::Init(const SInitInfoPosition* info) {
  const auto* pot = dynamic_cast<const SInitInfoCoffeePot*>(info);
  if (!pot) {
    kyrcore::Report(kSource, __LINE__, "Null parameter pointer");
    return false;
  }
  // Both machines are loaded up front, so an upgrade only switches between them. If either fails,
  // Init fails.
  for (int i = 0; i < 2; ++i) {
    delete objLevel[i];
    objLevel[i] = new kyrgame::CStaticObject3D(gCore);
    if (FAILED(objLevel[i]->LoadModel(pot->fnameModel, pot->modelLevel[i], 1, 0, 1, 0))) {
      kyrcore::Report(kSource, __LINE__, "Init objUpgrade");
      delete objLevel[i];
      objLevel[i] = nullptr;
      return false;
    }
    objLevel[i]->SetRender2D(1);
  }
  // The cup is drawn over the machine.
  SInitInfoCoffeePot own(*pot);
  own.roSelection = SInitInfoSelection::BEFORE;
  if (!CClickGameObj::Init(&own)) {
    kyrcore::Report(kSource, __LINE__, "Base class Init failed");
    return false;
  }
  return true;
}

void CCoffeePot::SetUpgradeLevel(int level) {
  // Levels above 1 are cut to 1, as objLevel has two entries; a negative level passes through and
  // means no machine.
  nLevel = std::min(level, 1);
  if (nLevel < 0) return;
  fCupBonus = nLevel == 0 ? 25.0f : 45.0f;
  fBrewTime = nLevel == 0 ? 60.0f : 35.0f;
  // SetPosition moves only the current machine, so the newly chosen one has to be brought to vHome
  // here.
  if (Machine()) Machine()->SetPosition(vHome);
}

void CCoffeePot::SetPosition(const Vec3* p) {
  const Vec3 cup(p->x, p->y + kCupLift, p->z);
  CClickGameObj::SetPosition(&cup);
  // While the cup is carried vHome stays put, so PutItem still knows where to return it.
  if (bTaken) return;
  vHome = *p;
  if (Machine()) Machine()->SetPosition(vHome);
}

void CCoffeePot::Update(float dt, const Vec3* mouse) {
  if (nLevel < 0 || !bVisible || !bShow) return;
  if (bTaken) {
    if (mouse) SetPosition(mouse);
  } else if (!bReady) {
    fTimer += dt;
    if (fTimer >= fBrewTime) {
      // A finished brew and a returned cup share this path. Zeroing the timer afterwards also puts
      // the clock back to its first frame.
      PutItem();
      fTimer = 0.0f;
      if (kyrsound::CSound* s = gSounds[kSoundKofe]) {
        s->Stop(0.0f);
        s->Play(1, 0.0f);
      }
    }
  }
  // The brewed share is cut down to a whole clock frame: 30 s of 60 gives 3.5, so frame 3 and a
  // texture shift of 0.375.
  const int frame = std::min(static_cast<int>(fTimer / fBrewTime * kClockFrames), kClockFrames);
  mTexMatrix = TextureShiftU(static_cast<float>(frame) * kClockFrameWidth);
}

bool CCoffeePot::PutItem() {
  bReady = 1;
  const Vec3 cup(vHome.x, vHome.y + kCupLift, vHome.z);
  // Calls the base version because the point is already lifted; this class's own SetPosition would
  // add kCupLift a second time.
  CClickGameObj::SetPosition(&cup);
  bTaken = 0;
  return true;
}

bool CCoffeePot::TakeItem() {
  if (!bReady || bTaken) return false;
  bTaken = 1;
  return true;
}

// While the coffee is still brewing this returns false, because TakeItem refuses.
bool CCoffeePot::Use() { return bTaken ? PutItem() : TakeItem(); }

bool CCoffeePot::HitTest(const Vec3& point, float& depth) const {
  return bReady && !bTaken && CClickGameObj::HitTest(point, depth);
}

bool CCoffeePot::HitTestPoint(const Vec3& point) const {
  return bReady && !bTaken && CClickGameObj::HitTestPoint(point);
}

void CCoffeePot::Render() {
  // Without a machine there is nothing to draw, brewing or not.
  kyrgame::CStaticObject3D* machine = Machine();
  if (!machine || !bVisible) return;
  if (bReady) {
    // The machine goes first so that the cup lands on top. No clock shift is applied once the
    // coffee is ready.
    machine->Render();
    CSelectionObject::Render();
    return;
  }
  kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  if (!render) return;
  render->SetTextureStageState(0, kyrcore::TSS_TEXCOORDINDEX, 0);
  render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_COUNT2);
  render->SetTransform(kyrcore::TS_TEXTURE0, mTexMatrix);
  machine->Render();
  // Texture stage 0 is shared render state: left set, the shift would carry over to whatever is
  // drawn next.
  render->SetTransform(kyrcore::TS_TEXTURE0, kyrmath::Mat4::Identity());
  render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_DISABLE);
}

void CCoffeePot::Reset() {
  fTimer = 0.0f;
  // The level and its brewing time are kept, so the same machine begins a new cup.
  bReady = bTaken = 0;
  mTexMatrix.SetIdentity();
}
