/*
 * Owns up to two models, the object and its selection, and lets one setting, nRenderOrder, decide
 * both their drawing order and their heights. Init loads them and stores that order, so
 * SetPosition has to follow it; otherwise the heights would not match.
 */
#include "scene/SelectionObject.h"

#include "base/GameGlobals.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"

namespace {

constexpr float kLayerStep = 0.016f;

constexpr const char* kSource = "Source\\SelectionObject";

// A model of the record on the game's core, or null when the names are empty or it does not load.
kyrgame::CStaticObject3D* LoadPart(const MString& file, const MString& mesh, const char* failure, int line) {
  // Empty names mean that the part is not wanted and pass without a report. The caller hands in
  // its own line number so that the report points at the failing part.
  if (file.IsEmpty() || mesh.IsEmpty()) return nullptr;
  auto* model = new kyrgame::CStaticObject3D(gCore);
  if (FAILED(model->LoadModel(file, mesh, 1, 0, 1, 0))) {
    kyrcore::Report(kSource, line, failure);
    delete model;
    return nullptr;
  }
  model->SetRender2D(1);
  return model;
}

}  // namespace

// Named with its class because virtual calls in a destructor no longer reach derived overrides.
CSelectionObject::~CSelectionObject() { CSelectionObject::Release(); }

void CSelectionObject::Release() {
  delete pModel;
  pModel = nullptr;
  delete pSelection;
  pSelection = nullptr;
}

void CSelectionObject::Render() {
  if (!bShow) return;
  const bool selectionShown = bSelected && pSelection;
  if (selectionShown && (nRenderOrder == SInitInfoSelection::BEFORE || nRenderOrder == SInitInfoSelection::OVER))
    pSelection->Render();
  // With OVER the model is never drawn, so an unselected object shows nothing.
  if (pModel && nRenderOrder != SInitInfoSelection::OVER) pModel->Render();
  if (selectionShown && nRenderOrder == SInitInfoSelection::AFTER) pSelection->Render();
}

bool CSelectionObject::Init(const SInitInfoPosition* info) {
  const auto* selection = dynamic_cast<const SInitInfoSelection*>(info);
  // The cast of a null info gives null without harm, and the base Init rejects it.
  if (!CPositionObject::Init(info) || !selection) {
    kyrcore::Report(kSource, __LINE__, "Base class init failed");
    return false;
  }
  nRenderOrder = selection->roSelection;
  // A second Init replaces the models rather than losing the first ones.
  delete pModel;
  pModel = LoadPart(selection->fnameModel, selection->modelModel, "Init Model", __LINE__);
  delete pSelection;
  pSelection = LoadPart(selection->fnameSelection, selection->modelSelection, "Init Selection", __LINE__);
  return true;
}

void CSelectionObject::SetPosition(const kyrmath::Vec3* p) {
  CPositionObject::SetPosition(p);
  SetModelsPosition(&mPos);
}

void CSelectionObject::SetModelsPosition(const kyrmath::Vec3* p) {
  const kyrmath::Vec3 above(p->x, p->y + kLayerStep, p->z);
  const bool selectionFirst =
      nRenderOrder == SInitInfoSelection::BEFORE || nRenderOrder == SInitInfoSelection::OVER;
  if (pSelection) pSelection->SetPosition(selectionFirst ? *p : above);
  if (pModel) pModel->SetPosition(selectionFirst ? above : *p);
}
