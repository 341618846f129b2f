#pragma once
// SFormInfo: what a form is made of, as its constructor describes it: the names of its labels, 2D
// buttons, models, 3D buttons and click meshes, the mesh files they come from, and the callbacks of
// its buttons. The layout file places and styles the named parts; it never adds one.
#include "core/MString.h"
#include "gui/GUIBaseObject.h"
#include "interface/ButtonModelParam.h"

constexpr int kMaxFormLabels = 30;
constexpr int kMaxFormButtons = 30;
constexpr int kMaxFormModels = 50;
constexpr int kMaxFormButtonModels = 30;
constexpr int kMaxFormClicks = 20;

struct SFormInfo {
  SFormInfo() { Reset(); }
  SFormInfo(const SFormInfo&) = default;
  SFormInfo& operator=(const SFormInfo&) = default;

  // Counts 0, callbacks null, no mesh files, default load values; the names are left as they are
  // (only the first n of each list are used).
  void Reset();

  int nLabels;
  MString LabelNames[kMaxFormLabels];
  int nButtons;
  MString ButtonNames[kMaxFormButtons];
  kyrgame::GUICallback ButtonCallbacks[kMaxFormButtons];
  int nModels;
  // The scene models' file (".KYRM"), and the default model file of the 3D buttons.
  MString MeshFile;
  MString ModelNames[kMaxFormModels];
  // Per model, the second value handed to the model loader.
  int ModelLoadType[kMaxFormModels];
  int nButtonModels;
  MString ButtonModelNames[kMaxFormButtonModels];
  // The click callback of each 3D button.
  ButtonModelCallback ButtonModelCallbacks[kMaxFormButtonModels];
  int nClicks;
  // The click meshes' file (".KYRT"), and the default pick-mesh file of the 3D buttons.
  MString ClickMeshFile;
  MString ClickNames[kMaxFormClicks];
  // The third value handed to the loader for every scene model.
  int ModelLoadFlag;
};

inline void SFormInfo::Reset() {
  nLabels = nButtons = nModels = nButtonModels = nClicks = 0;
  for (kyrgame::GUICallback& callback : ButtonCallbacks) callback = nullptr;
  for (ButtonModelCallback& callback : ButtonModelCallbacks) callback = nullptr;
  MeshFile = "";
  ClickMeshFile = "";
  for (int& type : ModelLoadType) type = 2;
  ModelLoadFlag = 1;
}
