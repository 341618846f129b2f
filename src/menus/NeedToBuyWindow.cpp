#include "menus/NeedToBuyWindow.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "menus/MapMenu.h"
#include "menus/MenuCommon.h"

namespace {

// Depths of the models, by model index: the panel, the sign under it, the progress panel and its
// strokes, their moving ends and masks.
const float kModelDepths[CNeedToBuyWindow::MODEL_COUNT] = {40.0f, 39.0f, 44.0f, 45.1f, 44.1f, 44.1f, 44.1f,
                                                           44.3f, 44.8f, 44.6f, 45.0f, 44.2f, 44.7f};

}  // namespace

CNeedToBuyWindow::CNeedToBuyWindow(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CNeedToBuyWindow::~CNeedToBuyWindow() = default;

void CNeedToBuyWindow::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Map_02.KYRM";
  info.ClickMeshFile = "Map_02.KYRT";
  info.nModels = MODEL_COUNT;
  const char* models[MODEL_COUNT] = {"Panel",       "Panel_Tabl",    "V_Panel",       "V_Banka",   "V_Ico_2",
                                     "V_Ico_3",     "V_Ico_4",       "V_Skala1",      "V_Shkala2", "V_Skala1_B",
                                     "V_Shkala2_B", "V_Skala1_alfa", "V_Shkala2_alfa"};
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = models[i];
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {"NeedToBuy_LevelName",  "NeedToBuy_Level",   "NeedToBuy_LevelName_Need",
                                     "NeedToBuy_Level_Need", "NeedToBuy_Caption", "NeedToBuy_Upgrade",
                                     "NeedToBuy_Money",      "NeedToBuy_Heart",   "NeedToBuy_Progress"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_PLAY] = "Play";
  info.ButtonModelNames[BUTTON_MENU] = "Menu";
  info.ButtonModelNames[BUTTON_HOUSE] = "NeedToBuy_VaruvHouse";
  info.ButtonModelNames[BUTTON_WORKSHOP] = "NeedToBuy_WorkShop";
  info.ButtonModelCallbacks[BUTTON_MENU] = OnButtonMainMenu;
  info.ButtonModelCallbacks[BUTTON_HOUSE] = CMapMenu::OnMapVaruvHouse;
  info.ButtonModelCallbacks[BUTTON_WORKSHOP] = OnPanelWorkshop;
}

void CNeedToBuyWindow::OnPanelWorkshop(CButtonModel*, float, float) {
  if (gCurrentPlayer.mMaxLevel >= 2) gRequestedState = kStateWorkshop;
}

void CNeedToBuyWindow::InitLayout() {
  for (int i = 0; i < MODEL_COUNT; ++i) SetModelY(GetModel(i), kModelDepths[i]);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(42.0f + 0.05f * static_cast<float>(i));
}

int CNeedToBuyWindow::Show() {
  CFormModel::Show();
  const SPlayerInfo& player = gCurrentPlayer;
  SetLabelText(LABEL_LEVEL, FormatText("%d", player.mCurLevel));
  SetLabelText(LABEL_LEVEL_NEED, FormatText("%d", player.mCurLevel));
  SetLabelText(LABEL_MONEY, FormatText("%d$", player.mMoney));
  SetLabelText(LABEL_HEART, FormatText("%d@", player.mHearts));
  CButtonModel* house = GetButtonModel(BUTTON_HOUSE);
  CButtonModel* workshop = GetButtonModel(BUTTON_WORKSHOP);
  if (house) house->bVisible = player.mMaxLevel >= 4 ? 1 : 0;
  if (workshop) workshop->bVisible = player.mMaxLevel >= 2 ? 1 : 0;
  // Without a missing upgrade the panel shows the level; the sign and its texts stay away.
  for (int i : {LABEL_CAPTION, LABEL_UPGRADE, LABEL_LEVEL_NEED, LABEL_LEVEL_NAME_NEED})
    if (CFormLabel* label = GetLabel(i)) label->SetVisible(false);
  if (CFormLabel* hearts = GetLabel(LABEL_HEART)) hearts->SetVisible(house && house->bVisible);
  if (CFormLabel* money = GetLabel(LABEL_MONEY)) money->SetVisible(workshop && workshop->bVisible);
  const bool progress = player.mMaxLevel >= 2;
  for (int i = MODEL_PROGRESS_PANEL; i < MODEL_COUNT; ++i)
    if (CSimpleObject* model = GetModel(i)) model->bVisible = progress ? 1 : 0;
  if (CFormLabel* label = GetLabel(LABEL_PROGRESS)) label->SetVisible(progress);
  return 1;
}

long CNeedToBuyWindow::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gRequestedState = kStateMainMenu;
  return S_OK;
}
