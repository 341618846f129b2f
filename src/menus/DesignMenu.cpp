#include "menus/DesignMenu.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/MouseCursor.h"
#include "menus/MenuCommon.h"
#include "menus/WorkshopMenu.h"

CDesignMenu* gDesignMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\DesignMenu";

}  // namespace

CDesignMenu::CDesignMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CDesignMenu::~CDesignMenu() = default;

void CDesignMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Panel_dizain.KYRM";
  info.ClickMeshFile = "Panel_dizain.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_PANEL] = "Panel_dizain";
  info.nClicks = CLICK_COUNT;
  info.ClickNames[CLICK_PANEL] = "Panel_dizain_T";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelNames[BUTTON_WORKSHOP] = "Workshop";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMap;
  info.ButtonModelCallbacks[BUTTON_WORKSHOP] = OnWorkshop;
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_INFO] = "Info";
}

void CDesignMenu::OnWorkshop(CButtonModel*, float, float) { gRequestedState = kStateWorkshop; }

long CDesignMenu::HandleKeyboard() { return CWorkshopMenu::HandleMapKey(GetCore()); }

void CDesignMenu::InitLayout() {
  SetModelY(GetModel(MODEL_PANEL), 30.0f);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(31.0f);
}

long CDesignMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (cursor) cursor->SetTexture(0);
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  return S_OK;
}
