/*
 * Loads a girl's animations and shadows, then switches her between standing at home and working at
 * a station. Init must run first, and SetActive(true) must show her before StartWork or StartStay
 * has any effect. Both start an animation on the shared mAnimState and a short hop in mJump, which
 * Update copies into mPos until it ends. bBusy and bStaying together choose what Update, Render
 * and RenderShadow use: the work set shows only when she is busy and no longer staying.
 */
#include "characters/Worker.h"

#include "base/GameGlobals.h"
#include "base/Useful.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"

#include <algorithm>

#include <tinyxml.h>

namespace {

constexpr const char* kSource = "Source\\Sewer";
constexpr float kHopTime = 0.2f;

// From 0 to 1, both ends possible.
float RandUnit() { return static_cast<float>(kyrcore::Rand()) / 32767.0f; }

// The element a scenario is read from: the root's n-th child of that name, or else the root of the file
// (kept in doc). Null when there is none.
TiXmlElement* ScenarioElement(TiXmlElement* root, const char* child, int n, const MString& file,
                              TiXmlDocument& doc) {
  // A given root decides alone: if it has too few such children the result is null and the file is
  // not tried.
  if (root) {
    TiXmlElement* element = root->FirstChildElement(child);
    for (int i = 0; element && i < n; ++i) element = element->NextSiblingElement(child);
    return element;
  }
  // The element belongs to doc, so the caller must keep doc alive while reading it.
  return !file.IsEmpty() && kyrcore::LoadXmlFile(doc, file.c_str()) ? doc.RootElement() : nullptr;
}

void LoadAnim(CObjAnim_Scenary& anim, CAnimationScenary* scenario, const MString& file, const char* prefix,
              const MString& model) {
  SInitInfoObjAnimScenary info;
  info.pScenario = scenario;
  info.fileName = file;
  info.baseName.Format("%s%s", prefix, model.c_str());
  // At least one frame is asked for, even when the scenario gives 0.
  info.nFrames = std::max(1, scenario->frames);
  info.nRender2D = 1;
  anim.Load(&info);
}

std::unique_ptr<kyrgame::CStaticObject3D> LoadShadow(const MString& file, const char* name, const char* message) {
  auto shadow = std::make_unique<kyrgame::CStaticObject3D>(gCore);
  // A missing shadow is reported and comes back as null; Init carries on, and the drawing code
  // tests for it.
  if (FAILED(shadow->LoadModel(file.c_str(), name, 0, 0, 1, 0))) {
    kyrcore::Report(kSource, __LINE__, message);
    return nullptr;
  }
  shadow->SetRender2D(1);
  return shadow;
}

}  // namespace

// Hidden until the level shows the girls a level uses.
CWorker::CWorker() { bVisible = 0; }

// The qualified name fixes the call to this class's Release, since a derived part is already gone
// here.
CWorker::~CWorker() { CWorker::Release(); }

void CWorker::Release() {
  objShadow.reset();
  objShadowWorkL.reset();
  objShadowWorkR.reset();
  for (CObjAnim_Scenary* anim : {&mHeadL, &mHeadR, &mBodyL, &mBodyR}) anim->Clear();
  for (int i = 0; i < kMaxStays; ++i) {
    // Each animation goes before the scenario it was loaded with.
    pStayAnim[i].reset();
    pStay[i].reset();
  }
  // It points into pStayAnim, whose objects were just deleted.
  pCurrentStay = nullptr;
  nStayCount = 0;
  mWork.Clear();
}

// Fails only for a null info or a stay count below 1. Scenarios that do not load fall back to one
// frame, and missing shadows stay null.
bool CWorker::Init(const SWorkerInfo* info) {
  if (!info) return false;
  mHome = info->home;
  mOffset = info->offset;
  // Anything above kMaxStays is cut off, so a count of 3 gives two stays and the arrays are not
  // overrun.
  nStayCount = std::min(info->nStayCount, kMaxStays);
  if (nStayCount < 1) {
    kyrcore::Report(kSource, __LINE__, "Must be some stay animation");
    return false;
  }
  TiXmlDocument workDoc;
  TiXmlElement* work = ScenarioElement(info->root, "Work", 0, info->workScenario, workDoc);
  if (!work || !mWork.Load(work)) mWork.frames = 1;
  // Set after Load, so that the work loops whatever the scenario says.
  mWork.cycle = true;
  for (int i = 0; i < nStayCount; ++i) {
    const size_t n = static_cast<size_t>(i);
    // Lives for the whole pass because the element handed to AddStayScenario may belong to it.
    TiXmlDocument doc;
    AddStayScenario(ScenarioElement(info->root, "Stay", i,
                                    n < info->stayScenarios.size() ? info->stayScenarios[n] : MString(), doc),
                    i);
    pStay[i]->cycle = nStayCount == 1;  // with two she picks one at random at every end
  }
  // The animations come after the scenarios, as LoadAnim takes the frame count from them. All four
  // work parts share mWork, which keeps head and body on the same frame.
  LoadAnim(mBodyL, &mWork, info->file, "L_", info->workModel);
  LoadAnim(mBodyR, &mWork, info->file, "R_", info->workModel);
  LoadAnim(mHeadL, &mWork, info->file, "L_", info->headModel);
  LoadAnim(mHeadR, &mWork, info->file, "R_", info->headModel);
  for (int i = 0; i < nStayCount; ++i) {
    pStayAnim[i] = std::make_unique<CObjAnim_Scenary>();
    // A stay without a listed model gets an empty name instead of reading past the vector.
    const MString model =
        static_cast<size_t>(i) < info->stayModels.size() ? info->stayModels[static_cast<size_t>(i)] : MString();
    LoadAnim(*pStayAnim[i], pStay[i].get(), info->file, "", model);
  }
  objShadow = LoadShadow(info->file, info->shadow.c_str(), "Init objShadow");
  objShadowWorkL = LoadShadow(info->file, "shadow_L_worker", "Init objShadow_WorkR");
  objShadowWorkR = LoadShadow(info->file, "shadow_R_worker", "Init objShadow_WorkL");
  return true;
}

void CWorker::AddStayScenario(TiXmlElement* root, int i) {
  if (i < 0 || i >= kMaxStays) return;
  pStay[i] = std::make_unique<CAnimationScenary>();
  // The scenario object exists even when loading fails, so Init can set its cycle flag without a
  // test.
  if (!root || !pStay[i]->Load(root)) pStay[i]->frames = 1;
}

void CWorker::SetPosition(const kyrmath::Vec3* p) { mPos = *p; }

void CWorker::SetColor(const float rgba[4]) {
  // Inside the class the plain name would find this method, so the leading :: is needed to reach
  // the free function.
  for (CObjAnim_Scenary* anim : {&mHeadL, &mHeadR, &mBodyL, &mBodyR})
    for (kyrgame::CStaticObject3D* frame : anim->vFrames) ::SetColor(frame, rgba[0], rgba[1], rgba[2], rgba[3]);
  for (auto& stay : pStayAnim)
    if (stay)
      for (kyrgame::CStaticObject3D* frame : stay->vFrames) ::SetColor(frame, rgba[0], rgba[1], rgba[2], rgba[3]);
}

void CWorker::LoadTextures() {
  // The work bodies too: a girl sent to a station must be drawn with hers.
  for (CObjAnim_Scenary* anim : {&mHeadL, &mHeadR, &mBodyL, &mBodyR}) anim->LoadTextures();
  for (auto& stay : pStayAnim)
    if (stay) stay->LoadTextures();
}

void CWorker::UnloadTextures() {
  for (CObjAnim_Scenary* anim : {&mHeadL, &mHeadR, &mBodyL, &mBodyR}) anim->UnloadTextures();
  for (auto& stay : pStayAnim)
    if (stay) stay->UnloadTextures();
}

void CWorker::SetActive(bool b) {
  // Ends any hop first; otherwise Update would go on moving her along it after StartStay has put
  // her at home.
  mJump.Reset();
  bVisible = b ? 1 : 0;
  if (!b) {
    UnloadTextures();
    return;
  }
  // bVisible is already set here, which StartStay needs: it ignores a hidden girl.
  LoadTextures();
  StartStay(false);
}

void CWorker::StartRandomStay() {
  if (nStayCount < 1) return;
  // The same stay may come up twice running; with a count of 1 the remainder is always 0.
  pCurrentStay = pStayAnim[kyrcore::Rand() % nStayCount].get();
  if (pCurrentStay) pCurrentStay->Start(&mAnimState, 0);
}

void CWorker::StartStay(bool hop) {
  if (!bVisible) return;
  bStaying = 1;
  bBusy = 0;
  StartRandomStay();
  if (!hop) {
    SetPosition(&mHome);
    return;
  }
  // The hop starts 0.1 to 0.9 units to the left of home; a random value of 0.5 gives 0.5.
  const kyrmath::Vec3 from(mHome.x - (0.1f + 0.8f * RandUnit()), mHome.y, mHome.z);
  mJump.Start(CTrajectory::kStraight, kHopTime, &from, &mHome, nullptr, nullptr);
  FollowJump();
}

// A hidden or busy girl ignores the call, so work under way is not restarted. bStaying is left
// alone: while it is 1 she is still drawn with her stay animation, moved by mOffset.
void CWorker::StartWork(const kyrmath::Vec3* pos, bool side) {
  if (!bVisible || bBusy) return;
  bBusy = 1;
  nSide = side ? 1 : 0;
  mWork.Start(&mAnimState, 0);
  // She comes in from one unit beyond the spot on her own side: for x = 5, side 1 starts at 6 and
  // side 0 at 4.
  const kyrmath::Vec3 from(pos->x + (side ? 1.0f : -1.0f), pos->y, pos->z);
  mJump.Start(CTrajectory::kStraight, kHopTime, &from, pos, nullptr, nullptr);
  kyrgame::CStaticObject3D* shadow = side ? objShadowWorkL.get() : objShadowWorkR.get();
  // The work spot does not move, so this shadow is placed once, while RenderShadow moves the
  // standing one every time.
  if (shadow) shadow->SetPosition(kyrmath::Vec3(pos->x, 11.0f, pos->z));
  FollowJump();
}

void CWorker::FollowJump() { SetPosition(&mJump.vCurrent); }

void CWorker::Update(float dt, const kyrmath::Vec3* /*mouse*/) {
  if (!bVisible) return;
  if (mJump.IsRunning()) {
    // The result is not needed: the last step leaves vCurrent on the goal, and FollowJump then
    // puts her exactly there.
    mJump.Update(dt);
    FollowJump();
  }
  if (bBusy && !bStaying) {
    mWork.Update(dt, &mAnimState);
    return;
  }
  // A missing stay counts as ended, so another one is drawn.
  const bool ended = !pCurrentStay || pCurrentStay->Update(dt, &mAnimState);
  if (ended) StartRandomStay();
}

void CWorker::Render() {
  if (!bVisible) return;
  if (!bBusy || bStaying) {
    const kyrmath::Vec3 at = bBusy ? mPos + mOffset : mPos;
    if (pCurrentStay) pCurrentStay->RenderFrameAt(mAnimState.frame, &at);
    return;
  }
  CObjAnim_Scenary& body = nSide == 0 ? mBodyR : mBodyL;
  CObjAnim_Scenary& head = nSide == 0 ? mHeadR : mHeadL;
  body.RenderFrameAt(mAnimState.frame, &mPos);
  head.RenderFrameAt(mAnimState.frame, &mPos);
}

void CWorker::RenderShadow() {
  kyrgame::CStaticObject3D* shadow = objShadow.get();
  // Same test as in Render, so the shadow matches the body shown.
  if (bBusy && !bStaying) shadow = nSide == 0 ? objShadowWorkR.get() : objShadowWorkL.get();
  if (!bVisible || !shadow) return;
  if (shadow == objShadow.get()) shadow->SetPosition(kyrmath::Vec3(mPos.x, 11.0f, mPos.z));
  shadow->Render();
}
