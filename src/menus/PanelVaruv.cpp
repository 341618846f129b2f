/*
 * Shows the player's hearts and a check box for the random outfit. The panel keeps no copy of
 * either: a press flips bRandomSuit in gCurrentPlayer, and Update reads the player again to set
 * the label and the check marks. InitLayout places the parts on their layers and also connects the
 * check box's press, so it has to run before the box can respond.
 */
#include "menus/PanelVaruv.h"

#include "base/BasePlayers.h"
#include "core/Log.h"
#include "core/Status.h"
#include "menus/MenuCommon.h"
#include "scene/DrawLayers.h"

namespace {

constexpr const char* kSource = "Source\\Interface\\PanelVaruv";

}  // namespace

CPanelVaruv::CPanelVaruv(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CPanelVaruv::~CPanelVaruv() = default;

void CPanelVaruv::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Panel_Varuv.KYRM";
  info.ClickMeshFile = "Panel_Varuv.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_PANEL] = "Panel_Varuv";
  info.ModelNames[MODEL_CHECK_ON] = "Check_on";
  info.ModelNames[MODEL_CHECK_OFF] = "Check_off";
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_HEART_NAME] = "Panel_HeartName";
  info.LabelNames[LABEL_HEART_COUNT] = "Panel_HeartCount";
  info.LabelNames[LABEL_RAND_SUIT] = "Panel_RandSuit_Check";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Panel_OK";
  info.ButtonModelNames[BUTTON_RAND_SUIT] = "Panel_RandSuit";
  info.ButtonModelNames[BUTTON_RAND_SUIT_CHECK] = "Panel_RandSuit_Check";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMap;
}

void CPanelVaruv::OnToggleRandomSuit(CButtonModel*, float, float) {
  uint8_t& random = gCurrentPlayer.mSellerLook.bRandomSuit;
  // Any nonzero value counts as on and becomes 0; 0 becomes 1.
  random = random ? 0 : 1;
}

void CPanelVaruv::InitLayout() {
  SetModelY(GetModel(MODEL_PANEL), layer::kOutfitPanel);
  SetModelY(GetModel(MODEL_CHECK_ON), layer::kOutfitCheck);
  SetModelY(GetModel(MODEL_CHECK_OFF), layer::kOutfitCheck);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kOutfitButton);
  if (CButtonModel* check = GetButtonModel(BUTTON_RAND_SUIT_CHECK))
    check->mCallbacks[kCallbackPress] = OnToggleRandomSuit;
}

long CPanelVaruv::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  SetLabelText(LABEL_HEART_COUNT, FormatText("%d @", gCurrentPlayer.mHearts));
  // The check models below are used without a null test, so this return has to come first.
  if (!mModels) return S_OK;
  const CButtonModel* check = GetButtonModel(BUTTON_RAND_SUIT_CHECK);
  // With the setting on, a released box shows only the on mark; holding it hides both until it is
  // let go. A missing button counts as not held.
  const bool held = check && check->GetState() == kButtonDown;
  const bool random = gCurrentPlayer.mSellerLook.bRandomSuit != 0;
  GetModel(MODEL_CHECK_OFF)->bVisible = !random && !held ? 1 : 0;
  GetModel(MODEL_CHECK_ON)->bVisible = random && !held ? 1 : 0;
  return S_OK;
}
