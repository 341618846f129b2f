/*
 * Loads and releases the shared window frames by walking one table that pairs each global model
 * with its name in the archive, so a frame without a row there is never loaded.
 */
#include "interface/WindowModels.h"

#include "base/GameGlobals.h"
#include "gui/LayoutRead.h"

CSimpleObject gModelWindow;
CSimpleObject gModelWindowWithoutLace;
CSimpleObject gModelMiniwindow;
CSimpleObject gModelMiniwindow02;

namespace {

struct SWindowModel {
  CSimpleObject* model;
  const char* name;
};

const SWindowModel kWindowModels[] = {{&gModelWindow, "Window"},
                                      {&gModelWindowWithoutLace, "Window_without_lace"},
                                      {&gModelMiniwindow, "Miniwindow"},
                                      {&gModelMiniwindow02, "Miniwindow_02"}};

}  // namespace

bool LoadWindowModels() {
  bool loaded = true;
  // A frame that already has a model is skipped and counts as loaded; &= lets the loop go on after
  // a failure.
  for (const SWindowModel& w : kWindowModels)
    if (!w.model->pModel) loaded &= w.model->LoadModel2D(gCore, "Interface.KYRM", w.name);
  return loaded;
}

void ReleaseWindowModels() {
  for (const SWindowModel& w : kWindowModels) w.model->Release();
}

kyrmath::Vec3 GetVec3FromXml(const TiXmlElement* element) {
  kyrmath::Vec3 v(0.0f, 0.0f, 0.0f);
  // A null element gives the zero vector.
  if (element) kyrgame::LayoutXYZ(element, v);
  return v;
}
