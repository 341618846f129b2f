/*
 * Supplies the small helpers that menu windows call while loading, laying out and handling clicks:
 * state changes go into gRequestedState, input is asked of the core, and a form description is
 * filled for the window to apply. The helpers keep no state of their own.
 */
#include "menus/MenuCommon.h"

#include "core/Core.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "base/Sounds.h"
#include "interface/FormInfo.h"
#include "game/StaticObject3D.h"
#include "scene/SimpleObject.h"
#include "sound/Sound.h"

#include <cstdarg>
#include <cstdio>

MString FormatText(const char* format, ...) {
  char buffer[400];
  va_list args;
  va_start(args, format);
  // vsnprintf cuts the text to 399 characters plus the terminating zero, so a longer result loses
  // its end instead of overrunning the buffer.
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  return MString(buffer);
}

void OnButtonMap(CButtonModel*, float, float) { gRequestedState = kStateMap; }

void OnButtonMainMenu(CButtonModel*, float, float) { gRequestedState = kStateMainMenu; }

void PlaySoundOnce(int index) {
  if (index < 0 || index >= kSoundCount || !gSounds[index]) return;
  gSounds[index]->Stop(0.0f);
  gSounds[index]->Play(1, 0.0f);
}

bool IsKeyDown(kyrcore::CCore* core, int scanCode, int mode) {
  // Without a core or an input system the answer is false, so callers need no check of their own.
  kyrcore::CInputSystem* input = core ? core->GetInput() : nullptr;
  return input && input->IsKey(scanCode, mode);
}

bool IsMouseDown(kyrcore::CCore* core, int button, int mode) {
  kyrcore::CInputSystem* input = core ? core->GetInput() : nullptr;
  return input && input->IsButton(button, mode);
}

void SetModelY(CSimpleObject* model, float y) {
  if (!model || !model->pModel) return;
  const kyrmath::Vec3& position = model->pModel->GetPosition();
  model->SetPosition(position.x, y, position.z);
}

void LoadBackdrop(CSimpleObject& model, kyrcore::CCore* core, float y) {
  // The load has to come first: SetModelY does nothing while pModel is null.
  model.LoadModel2D(core, "Interface.KYRM", "QTX_Start_back");
  SetModelY(&model, y);
}

void FillPurchaseFormInfo(SFormInfo& info, ButtonModelCallback onOk, ButtonModelCallback onCancel) {
  info.Reset();
  info.MeshFile = "KomfortMagazinTovary1.KYRM";
  info.ClickMeshFile = "KomfortMagazinTovary1.KYRT";
  const char* labels[] = {"NamePanel", "Description", "PriceName", "Price"};
  // Must equal the length of the array above, because the loop below indexes by it.
  info.nLabels = 4;
  for (int i = 0; i < info.nLabels; ++i) info.LabelNames[i] = labels[i];
  info.nButtonModels = 2;
  info.ButtonModelNames[0] = "Ok";
  info.ButtonModelNames[1] = "Cancel";
  info.ButtonModelCallbacks[0] = onOk;
  info.ButtonModelCallbacks[1] = onCancel;
}
