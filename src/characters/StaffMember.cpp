/*
 * Builds a station figure from its init record and plays one scenario at a time. Init fills the
 * scenarios and animation objects that the constructor created empty; StartScenario then joins one
 * object to one scenario and restarts the shared animation state, which Advance moves on and
 * Render reads. A scenario has the same index in the kinds, the scenario list and the record's
 * file list, so the three must keep one order.
 */
#include "characters/StaffMember.h"

#include "base/GameGlobals.h"
#include "base/Useful.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"

#include <algorithm>

#include <tinyxml.h>

namespace {

constexpr const char* kSource = "Source\\Sewer";

}  // namespace

CStaffMember::CStaffMember(const char* who, std::vector<SScenarioKind> kinds, int objects, int state)
    : nState(state), sWho(who), vKinds(std::move(kinds)) {
  bVisible = 0;  // until the level shows the staff of its stations
  // The loop reads vKinds because the parameter kinds has been moved from.
  for (size_t i = 0; i < vKinds.size(); ++i) vScenarios.push_back(std::make_unique<CAnimationScenary>());
  for (int i = 0; i < objects; ++i) vAnims.push_back(std::make_unique<CObjAnim_Scenary>());
}

CStaffMember::~CStaffMember() { CStaffMember::Release(); }

// Scenarios and animation objects live as long as the figure, so pAnim stays valid after a
// Release.
void CStaffMember::Release() { objShadow.reset(); }

bool CStaffMember::LoadScenario(const SStaffInfo* info, int i) {
  MString message;
  CAnimationScenary& scenario = *vScenarios[static_cast<size_t>(i)];
  if (info->root) {
    TiXmlElement* element = info->root->FirstChildElement(vKinds[static_cast<size_t>(i)].name);
    if (element && scenario.Load(element)) return true;
    message.Format("Init %s scenario %s", sWho, vKinds[static_cast<size_t>(i)].name);
    kyrcore::Report(kSource, __LINE__, message.c_str());
    return false;
  }
  TiXmlDocument doc;
  // A file list shorter than the scenario list counts as a missing file and is not read past its
  // end.
  const bool named = static_cast<size_t>(i) < info->scenarioFiles.size() &&
                     !info->scenarioFiles[static_cast<size_t>(i)].IsEmpty();
  if (!named || !kyrcore::LoadXmlFile(doc, info->scenarioFiles[static_cast<size_t>(i)].c_str())) {
    message.Format("Can't find %s scenario file", sWho);
    kyrcore::Report(kSource, __LINE__, message.c_str());
    return false;
  }
  if (doc.RootElement() && scenario.Load(doc.RootElement())) return true;
  message.Format("Init %s scenario", sWho);
  kyrcore::Report(kSource, __LINE__, message.c_str());
  return false;
}

// False means a null record. A scenario or shadow that fails to load is reported and the rest is
// still set up.
bool CStaffMember::Init(const SStaffInfo* info) {
  if (!info) return false;
  for (size_t i = 0; i < vKinds.size(); ++i) {
    LoadScenario(info, static_cast<int>(i));
    // Set after loading, so the flag of the kind is the one that holds.
    vScenarios[i]->cycle = vKinds[i].cycle;
  }
  for (size_t k = 0; k < vAnims.size(); ++k) {
    // An object takes the frame count of the first scenario it shows.
    const auto first = std::find_if(vKinds.begin(), vKinds.end(), [k](const SScenarioKind& kind) {
      return kind.object == static_cast<int>(k);
    });
    CAnimationScenary* scenario = vScenarios[static_cast<size_t>(first - vKinds.begin())].get();
    SInitInfoObjAnimScenary anim;
    anim.pScenario = scenario;
    anim.fileName = info->file;
    anim.baseName = k < info->models.size() ? info->models[k] : MString();
    anim.nFrames = std::max(1, scenario->frames);
    anim.nRender2D = 1;
    vAnims[k]->Load(&anim);
  }
  auto shadow = std::make_unique<kyrgame::CStaticObject3D>(gCore);
  if (FAILED(shadow->LoadModel(info->file.c_str(), info->shadow.c_str(), 0, 0, 1, 0))) {
    kyrcore::Report(kSource, __LINE__, "Init objShadow");
  } else {
    shadow->SetRender2D(1);
    // Handed over after a successful load, so objShadow is either null or ready to draw.
    objShadow = std::move(shadow);
  }
  return true;
}

void CStaffMember::StartScenario(int i) {
  if (i < 0 || i >= static_cast<int>(vScenarios.size())) return;
  nScenario = i;
  pAnim = vAnims[static_cast<size_t>(vKinds[static_cast<size_t>(i)].object)].get();
  // Objects can be shared between scenarios, so the object must be pointed at the new scenario
  // before it starts. An index out of range leaves the current scenario running.
  pAnim->pScenario = vScenarios[static_cast<size_t>(i)].get();
  pAnim->Start(&mAnimState, 0);
}

bool CStaffMember::Advance(float dt) { return pAnim && pAnim->Update(dt, &mAnimState); }

void CStaffMember::SetPosition(const kyrmath::Vec3* p) {
  mPos = *p;
  for (auto& anim : vAnims) anim->SetPosition(p);
  // The shadow follows x and z but stays at a fixed depth, whatever the figure's own y is.
  if (objShadow) objShadow->SetPosition(kyrmath::Vec3(p->x, 11.0f, p->z));
}

void CStaffMember::SetColor(const float rgba[4]) {
  for (auto& anim : vAnims)
    for (kyrgame::CStaticObject3D* frame : anim->vFrames) ::SetColor(frame, rgba[0], rgba[1], rgba[2], rgba[3]);
}

void CStaffMember::SetActive(bool b) {
  bVisible = b ? 1 : 0;
  // Textures are held while the figure is shown and dropped when it is hidden.
  for (auto& anim : vAnims) b ? anim->LoadTextures() : anim->UnloadTextures();
}

void CStaffMember::Render() {
  if (bVisible && pAnim) pAnim->RenderFrame(mAnimState.frame);
}

void CStaffMember::RenderShadow() {
  if (bVisible && objShadow) objShadow->Render();
}
