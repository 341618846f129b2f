#include "menus/TovarMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "menus/ConfirmBuy1.h"
#include "menus/MenuCommon.h"

CTovarMenu* gTovarMenu = nullptr;
int gTovarButton = -1;

namespace {

constexpr const char* kSource = "Source\\Interface\\TovarMenu";

bool ConfirmOpen() { return gConfirmBuy1 && gConfirmBuy1->GetVisible(); }

}  // namespace

CTovarMenu::CTovarMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CTovarMenu::~CTovarMenu() = default;

void CTovarMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "MagazinTovarov.KYRM";
  info.ClickMeshFile = "MagazinTovarov.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACK] = "MagazinTovarov_fon";
  info.ModelLoadFlag = 0;
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButton;
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "NamePanel";
  info.LabelNames[LABEL_MONEY_NAME] = "MoneyName";
  info.LabelNames[LABEL_MONEY] = "Money";
}

void CTovarMenu::OnButton(CButtonModel* button, float, float) {
  if (button) gTovarButton = button->nIndex;
}

void CTovarMenu::InitLayout() {
  SetModelY(GetModel(MODEL_BACK), 40.0f);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(41.5f);
}

int CTovarMenu::Show() {
  CFormModel::Show();
  if (gConfirmBuy1) gConfirmBuy1->Hide();
  SetLabelText(LABEL_MONEY, FormatText("%d $", gCurrentPlayer.mMoney));
  return 1;
}

int CTovarMenu::Hide() {
  CFormModel::Hide();
  gRequestedState = kStateWorkshop;
  return 1;
}

long CTovarMenu::HandleKeyboard() {
  if (!ConfirmOpen() && IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) Hide();
  return S_OK;
}

long CTovarMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (ConfirmOpen()) return S_OK;
  gTovarButton = -1;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class update failed");
    return E_FAIL;
  }
  if (gTovarButton == BUTTON_OK) Hide();
  return S_OK;
}
