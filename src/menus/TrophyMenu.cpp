#include "menus/TrophyMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"

#include <algorithm>

CTrophyMenu* gTrophyMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\TrophyMenu";
// Glow per second while under the mouse, and while fading.
constexpr float kGlowIn = 3.3333f;
constexpr float kGlowOut = 1.6666f;

}  // namespace

CTrophyMenu::CTrophyMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CTrophyMenu::~CTrophyMenu() { CTrophyMenu::ReleaseAll(); }

void CTrophyMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "QTX_Trof.KYRM";
  info.ClickMeshFile = "T_TQX_Trof.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACK] = "Trof_back";
  info.nClicks = kTrophyCount;
  for (int i = 0; i < kTrophyCount; ++i) {
    const MString name = TrophyModelName(i);
    info.ModelNames[MODEL_FIRST_TROPHY + i] = name;
    info.ModelNames[MODEL_FIRST_GLOW + i] = name + "_S";
    info.ClickNames[i] = name + "_T";
  }
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "Title";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMainMenu;
}

long CTrophyMenu::AfterLoad(TiXmlElement* form) {
  CTrophyNew::ReadTrophyTexts(form, mTrophyText);
  return S_OK;
}

void CTrophyMenu::InitLayout() {
  SetModelY(GetModel(MODEL_BACK), 5.0f);
  for (int i = 0; i < kTrophyCount; ++i) {
    SetModelY(GetModel(MODEL_FIRST_TROPHY + i), 10.0f);
    SetModelY(GetModel(MODEL_FIRST_GLOW + i), 15.0f);
  }
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->SetY(7.0f);
}

int CTrophyMenu::Show() {
  CFormModel::Show();
  std::fill(std::begin(mHighlight), std::end(mHighlight), 0.0f);
  for (int i = 0; i < kTrophyCount; ++i) {
    if (CSimpleObject* glow = GetModel(MODEL_FIRST_GLOW + i)) {
      glow->bVisible = 0;
      if (glow->pModel) glow->pModel->GetMesh().SetAlphaAll(0.0f);
    }
    if (CSimpleObject* trophy = GetModel(MODEL_FIRST_TROPHY + i)) trophy->bVisible = gCurrentPlayer.mTrophyGot[i];
  }
  return 1;
}

bool CTrophyMenu::GrantAllTrophies() {
  if (gCurrentPlayer.mTrophyGot[kTrophyAllTrophies]) return false;
  const int earned =
      static_cast<int>(std::count_if(std::begin(gCurrentPlayer.mTrophyGot), std::end(gCurrentPlayer.mTrophyGot),
                                     [](uint8_t got) { return got != 0; }));
  if (earned < kTrophyCount - 1 || !GrantTrophy(kTrophyAllTrophies)) return false;
  if (CSimpleObject* trophy = GetModel(MODEL_FIRST_TROPHY + kTrophyAllTrophies)) trophy->bVisible = 1;
  return true;
}

void CTrophyMenu::UpdateHighlights(float dt, int picked) {
  for (int i = 0; i < kTrophyCount; ++i) {
    mHighlight[i] = std::clamp(mHighlight[i] + (i == picked ? kGlowIn : -kGlowOut) * dt, 0.0f, 1.0f);
    CSimpleObject* glow = GetModel(MODEL_FIRST_GLOW + i);
    if (!glow) continue;
    glow->bVisible = mHighlight[i] > 0.0f ? 1 : 0;
    if (glow->pModel) glow->pModel->GetMesh().SetAlphaAll(mHighlight[i]);
  }
}

long CTrophyMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (GrantAllTrophies()) return S_OK;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  UpdateHighlights(dt, PickClick(gMouseWorld));
  return S_OK;
}

long CTrophyMenu::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gRequestedState = kStateMainMenu;
  return S_OK;
}

long CTrophyMenu::ReleaseAll() { return CFormModel::Release(0); }
