#include "menus/StatisticsMenu.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "base/Sounds.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"

CStatisticsMenu* gStatisticsMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\StatisticsMenu";

}  // namespace

CStatisticsMenu::CStatisticsMenu(kyrcore::CCore* core) : CFormModel(core) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

CStatisticsMenu::~CStatisticsMenu() = default;

void CStatisticsMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Level_End.KYRM";
  info.ClickMeshFile = "Level_End.KYRT";
  info.nModels = MODEL_COUNT;
  const char* models[MODEL_COUNT] = {"", "Window", "1", "2", "1_big", "2_big"};
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = models[i];
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "OK";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMap;
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {
      "NamePanel",       "TimeName",        "GoldtimeName", "SilvertimeName", "Time",
      "Goldtime",        "Silvertime",      "ForLevel",     "GotName",        "PrizeName",
      "GotMoney",        "GotHeart",        "PrizeMoney",   "PrizeHeart",     "LevelTotalName",
      "LevelTotalMoney", "LevelTotalHeart", "TotalTitle",   "TotalName",      "TotalMoney",
      "TotalHeart"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
}

long CStatisticsMenu::AfterLoad(TiXmlElement*) {
  LoadBackdrop(mModels[MODEL_BACKDROP], GetCore(), 45.0f);
  return S_OK;
}

void CStatisticsMenu::InitLayout() {
  SetModelY(GetModel(MODEL_BACKDROP), 45.0f);
  SetModelY(GetModel(MODEL_WINDOW), 46.0f);
  SetModelY(GetModel(MODEL_GOLD_MARK), 47.0f);
  SetModelY(GetModel(MODEL_SILVER_MARK), 47.0f);
  for (int i : {MODEL_GOLD_MEDAL, MODEL_SILVER_MEDAL}) {
    CSimpleObject* medal = GetModel(i);
    if (!medal || !medal->pModel) continue;
    const kyrmath::Vec3& at = medal->pModel->GetPosition();
    medal->SetPosition(at.x, 48.0f, at.z - 0.5f);
  }
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->SetY(46.0f);
}

int CStatisticsMenu::Show() {
  // The reveal needs the level that was played; until there is one the window shows its layout.
  return 1;
}

int CStatisticsMenu::Hide() {
  CFormModel::Hide();
  StopAllSounds(0.0f);
  return 1;
}

long CStatisticsMenu::HandleKeyboard() {
  using namespace kyrcore;
  for (int key : {DIK_RETURN, DIK_NUMPADENTER, DIK_SPACE, DIK_ESCAPE})
    if (IsKeyDown(GetCore(), key)) gRequestedState = kStateMap;
  return S_OK;
}

long CStatisticsMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!UpdateShowAnimation(dt)) return S_OK;
  if (!mModels || mLabels.empty()) {
    kyrcore::Report(kSource, __LINE__, "No model in statistics, update failed");
    return E_FAIL;
  }
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class update failed");
    return E_FAIL;
  }
  return S_OK;
}
