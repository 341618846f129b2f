/*
 * Counts leaflets with two numbers: nAvailable is the stock that can be picked, nShown what is
 * drawn. Taking one lowers only nShown; returning it copies nAvailable back, while using it makes
 * the lower count final and starts a timer. UpdateRegrow raises both again when a timer ends.
 * nStacks has to be set before Reset, which fills the stand from it.
 */
#include "scene/Reklama.h"

#include "base/GameGlobals.h"
#include "base/Useful.h"
#include "core/Log.h"
#include "scene/InitInfo.h"
#include "scene/LevelGlobals.h"

#include <algorithm>

using kyrmath::Vec3;

const float gReklamaRegrowTime[4] = {35.0f, 40.0f, 48.0f, 55.0f};

namespace {

constexpr const char* kSource = "Source\\Reklama";
constexpr float kClockFrameWidth = 0.03125f;

}  // namespace

CReklama::CReklama() {
  vTimers.reserve(kStackCount);
  objClock.bTexMatrix = 1;
}

CReklama::~CReklama() { CReklama::Release(); }

void CReklama::Release() {
  objClock.Release();
  objLeaflet.Release();
}

bool CReklama::Init(const SInitInfoPosition* info) {
  // A null pointer and a record of another type both come out null here. The caller passes the
  // first of three consecutive records.
  const auto* stacks = dynamic_cast<const SInitInfoClick*>(info);
  if (!stacks) {
    kyrcore::Report(kSource, __LINE__, "Null parameter pointer");
    return false;
  }
  for (int i = 0; i < kStackCount; ++i) {
    if (!objStack[i].Init(&stacks[i])) {
      kyrcore::Report(kSource, __LINE__, "Init objQuantity");
      return false;
    }
  }
  objLeaflet.Release();
  objLeaflet.LoadModel(gCore, "kofe.KYRM", "listov1", 1, 0, 1, 0, 1);
  if (objLeaflet.pModel) SetColor(objLeaflet.pModel, 0.2f, 0.2f, 0.2f, 0.5f);
  objClock.Release();
  objClock.LoadModel(gCore, "Polochka_01.KYRM", "Miniclock_01", 1, 0, 1, 0, 1);
  objClock.mTexMatrix.SetIdentity();
  return true;
}

void CReklama::SetPosition(const Vec3* p) {
  CPositionObject::SetPosition(p);
  for (CClickGameObj& stack : objStack) stack.SetPosition(p);
  objLeaflet.SetPosition(p->x, p->y, p->z);
  objClock.SetPosition(p->x + 0.4f, p->y + 0.016f, p->z - 0.4f);
}

void CReklama::Reset() {
  nAvailable = nShown = nStacks;
  bHeld = 0;
  vTimers.clear();
}

const CClickGameObj* CReklama::StackFor(int leaflets) const {
  if (leaflets < 1 || leaflets > kStackCount) return nullptr;
  return &objStack[leaflets - 1];
}

bool CReklama::HitTest(const Vec3& point, float& depth) const {
  const CClickGameObj* stack = StackFor(nAvailable);
  return stack && stack->HitTest(point, depth);
}

bool CReklama::HitTestPoint(const Vec3& point) const {
  const CClickGameObj* stack = StackFor(nAvailable);
  return stack && stack->HitTestPoint(point);
}

bool CReklama::TakeLeaflet() {
  if (bHeld || nAvailable < 1) return false;
  --nShown;
  bHeld = 1;
  return true;
}

bool CReklama::ReturnLeaflet() {
  nShown = nAvailable;
  bHeld = 0;
  return true;
}

float CReklama::RegrowTime() const { return gReklamaRegrowTime[std::clamp(nStacks, 0, kStackCount)]; }

bool CReklama::UseLeaflet() {
  // Relies on a preceding TakeLeaflet, which has already lowered nShown.
  nAvailable = nShown;
  bHeld = 0;
  vTimers.push_back(RegrowTime());
  if (nAvailable < 1) objLeaflet.SetAlpha(0.5f);
  return true;
}

void CReklama::UpdateRegrow(float dt) {
  const float full = RegrowTime();
  for (auto t = vTimers.begin(); t != vTimers.end();) {
    *t -= dt;
    if (*t > 0.0f) {
      ++t;
      continue;
    }
    t = vTimers.erase(t);
    ++nAvailable;
    // Raising both keeps the gap of a leaflet in the hand: available 2 and shown 1 become 3 and 2.
    ++nShown;
  }
  // Without timers the clock rests on frame 0. With 40 s in full and 10 s left, 0.75 * 31 gives
  // frame 23, a shift of 0.71875.
  const float soonest = vTimers.empty() ? full : *std::min_element(vTimers.begin(), vTimers.end());
  const int frame = static_cast<int>((1.0f - soonest / full) * 31.0f);
  objClock.mTexMatrix = TextureShiftU(static_cast<float>(frame) * kClockFrameWidth);
}

void CReklama::SetHighlight(bool on) {
  for (CClickGameObj& stack : objStack) stack.bSelected = on ? 1 : 0;
}

void CReklama::Render() {
  if (nShown >= 1 && nShown <= kStackCount) {
    objStack[nShown - 1].Render();
    return;
  }
  // While the last leaflet is in the hand the place stays bare; the faded picture and the clock
  // wait until it is used.
  if (bHeld || nStacks < 1) return;
  objLeaflet.Render();
  objClock.Render();
}
