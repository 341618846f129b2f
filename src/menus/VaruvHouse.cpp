#include "menus/VaruvHouse.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/MenuCommon.h"
#include "scene/TalentTable.h"
#include "scene/UpgradeInfo.h"

CVaruvHouse* gVaruvHouse = nullptr;
int gTalentClicked = -1;

namespace {

constexpr const char* kSource = "Source\\Interface\\VaruvHouse";
// Depths of the models, by model index: the room at the back, the thumbnails in three rows that
// overlap, the figure, the swatches on top.
const float kModelDepths[CVaruvHouse::MODEL_COUNT] = {1.0f,   2.0f, 4.0f,   3.0f,   2.016f, 4.016f, 3.016f,
                                                      4.0f,   2.0f, 3.0f,   4.016f, 2.016f, 3.016f, 6.0f,
                                                      6.016f, 5.0f, 5.016f, 7.032f, 7.016f, 7.032f, 7.016f};
// Depths of the costume buttons, by button index.
const float kCostumeDepths[6] = {2.032f, 4.032f, 3.032f, 4.032f, 2.032f, 3.032f};
constexpr float kOtherButtonDepth = 7.0f;

bool TalentWindowOpen() { return gConfirmBuyHeart && gConfirmBuyHeart->GetVisible(); }

}  // namespace

CVaruvHouse::CVaruvHouse(kyrcore::CCore* core) : CFormModel(core), mPanel(std::make_unique<CPanelVaruv>(core)) {
  FillFormInfo();
  ApplyFormInfo();
}

CVaruvHouse::~CVaruvHouse() { CVaruvHouse::Release(0); }

void CVaruvHouse::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "TR_01.KYRM";
  info.ClickMeshFile = "T_TR_01.KYRT";
  info.ModelLoadFlag = 0;
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACK] = "TR_back";
  for (int k = 0; k < 3; ++k) {
    info.ModelNames[MODEL_TOP_A1 + k] = FormatText("Vup_%d_a", k + 1);
    info.ModelNames[MODEL_TOP_K1 + k] = FormatText("Vup_%d_k", k + 1);
    info.ModelNames[MODEL_BOTTOM_A1 + k] = FormatText("Vdw_%d_a", k + 1);
    info.ModelNames[MODEL_BOTTOM_K1 + k] = FormatText("Vdw_%d_k", k + 1);
  }
  info.ModelNames[MODEL_FIGURE_TOP_A] = "M_up_1_a";
  info.ModelNames[MODEL_FIGURE_TOP_K] = "M_up_1_k";
  info.ModelNames[MODEL_FIGURE_BOTTOM_A] = "M_dw_1_a";
  info.ModelNames[MODEL_FIGURE_BOTTOM_K] = "M_dw_1_k";
  info.ModelNames[MODEL_BOTTOM_SWATCH_A] = "Vdw_color_a";
  info.ModelNames[MODEL_BOTTOM_SWATCH] = "Vdw_color";
  info.ModelNames[MODEL_TOP_SWATCH_A] = "Vup_color_a";
  info.ModelNames[MODEL_TOP_SWATCH] = "Vup_color";
  info.nButtonModels = BUTTON_COUNT;
  const char* costumes[BUTTON_FIRST_TALENT] = {"Top_1",         "Top_2",          "Top_3",      "Bottom_1",
                                               "Bottom_2",      "Bottom_3",       "TopColorUp", "TopColorDown",
                                               "BottomColorUp", "BottomColorDown"};
  for (int i = 0; i < BUTTON_FIRST_TALENT; ++i) info.ButtonModelNames[i] = costumes[i];
  for (int t = 0; t < kTalentCount; ++t) {
    info.ButtonModelNames[BUTTON_FIRST_TALENT + t] = gTalentNames[t];
    info.ButtonModelCallbacks[BUTTON_FIRST_TALENT + t] = OnTalentButton;
  }
}

void CVaruvHouse::OnTalentButton(CButtonModel* button, float, float) {
  if (button) gTalentClicked = button->nIndex;
}

void CVaruvHouse::RefreshTalents() {
  // A locked talent's button is disabled, so it can be neither pointed at nor bought.
  auto refresh = [this](int t) {
    CButtonModel* button = GetButtonModel(BUTTON_FIRST_TALENT + t);
    if (!button) return;
    const bool locked = TalentState(gCurrentPlayer, gUpgradeInfo, t) == TALENT_LOCKED;
    button->SetStateNow(locked ? kButtonDisabled : kButtonDefault);
  };
  for (int t = kComboTalentCount; t < kTalentCount; ++t) refresh(t);
  for (int t = 0; t < kComboTalentCount; ++t) refresh(t);
}

void CVaruvHouse::OfferTalent(int button) {
  const int t = button - BUTTON_FIRST_TALENT;
  if (t < 0 || t >= kTalentCount || gCurrentPlayer.mTalentOwned[t] || !gConfirmBuyHeart) return;
  const bool combo = t < kComboTalentCount;
  gConfirmBuyHeart->nCombo = combo ? t : -1;
  gConfirmBuyHeart->nSingle = combo ? -1 : t - kComboTalentCount;
  gConfirmBuyHeart->nPrice = TalentPrice(t);
  gConfirmBuyHeart->Show();
  bRefreshTalents = 1;
}

long CVaruvHouse::AfterLoad(TiXmlElement* form) {
  if (mPanel) {
    mPanel->Load(form);
    mPanelProxy.Set(mPanel.get(), kPanelDepth);
    mRenderList.Add(&mPanelProxy);
  }
  return S_OK;
}

void CVaruvHouse::InitLayout() {
  for (int i = 0; i < MODEL_COUNT; ++i) SetModelY(GetModel(i), kModelDepths[i]);
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    CButtonModel* button = GetButtonModel(i);
    if (button) button->SetY(i < BUTTON_TOP_COLOR_UP ? kCostumeDepths[i] : kOtherButtonDepth);
  }
}

int CVaruvHouse::Show() {
  if (!mModels) {
    kyrcore::Report(kSource, __LINE__, "Show failed");
    return 0;
  }
  CFormModel::Show();
  if (gConfirmBuyHeart) gConfirmBuyHeart->Hide();
  RefreshTalents();
  return 1;
}

long CVaruvHouse::Render() {
  CFormModel::Render();
  if (gConfirmBuyHeart) gConfirmBuyHeart->Render();
  return S_OK;
}

long CVaruvHouse::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gRequestedState = kStateMap;
  return S_OK;
}

long CVaruvHouse::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (TalentWindowOpen()) return S_OK;
  // Back from the purchase window, bought or not.
  if (bRefreshTalents) {
    RefreshTalents();
    bRefreshTalents = 0;
    if (CheckTalentTrophy()) return S_OK;
  }
  if (mPanel && FAILED(mPanel->Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Panel Update failed");
    return E_FAIL;
  }
  gTalentClicked = -1;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  OfferTalent(gTalentClicked);
  return S_OK;
}

long CVaruvHouse::ReInit(const kyrmath::Rect2* rect) {
  CFormModel::ReInit(rect);
  if (mPanel) mPanel->ReInit(rect);
  return S_OK;
}

long CVaruvHouse::Release(int flag) {
  CFormModel::Release(flag);
  mPanelProxy.Release();
  mPanel.reset();
  return S_OK;
}
