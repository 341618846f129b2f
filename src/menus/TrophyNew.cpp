/*
 * Shows the window for a newly earned trophy and acts as the trophy service through which it is
 * announced. AnnounceTrophy only stores the index and requests the window's state; Show then
 * records the trophy for the player, picks its picture and text and plays the sound. Update fades
 * the picture in, and the button or a key requests the state that was there before.
 */
#include "menus/TrophyNew.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "base/Sounds.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "scene/DrawLayers.h"
#include "sound/Sound.h"

#include <algorithm>

#include <tinyxml.h>

CTrophyNew* gTrophyNew = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\TrophyNew";

}  // namespace

CTrophyNew::CTrophyNew(kyrcore::CCore* core) : CFormModel(core) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
  SetTrophyService(this);
}

CTrophyNew::~CTrophyNew() {
  // Withdraws only its own registration, so another service set in the meantime stays in place.
  if (TrophyService() == this) SetTrophyService(nullptr);
  CTrophyNew::ReleaseAll();
}

void CTrophyNew::AnnounceTrophy(int trophy) {
  // Must be set before the window is shown, because Show reads it to choose and record the trophy.
  nTrophy = trophy;
  gRequestedState = kStateTrophyNew;
}

// The texts array needs kTrophyCount slots. Index 7 reads the element "strTrophy07"; a slot
// without a value keeps what it held.
void CTrophyNew::ReadTrophyTexts(TiXmlElement* form, MString* texts) {
  for (int i = 0; i < kTrophyCount; ++i) {
    TiXmlElement* e = kyrcore::FirstChildElementNoCase(form, FormatText("strTrophy%02d", i).c_str());
    if (const char* value = kyrcore::AttributeNoCase(e, "Value")) texts[i] = value;
  }
}

void CTrophyNew::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Trofei.kyrm";
  info.ClickMeshFile = "Trofei.kyrt";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_WINDOW] = "Window";
  for (int i = 0; i < kTrophyCount; ++i) info.ModelNames[MODEL_FIRST_TROPHY + i] = TrophyModelName(i);
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "TrophyNew_Title";
  info.LabelNames[LABEL_EARNED] = "TrophyNew_VyZarabotali";
  info.LabelNames[LABEL_TROPHY] = "TrophyNew_Trophy";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "TrophyNew_Ok";
  info.ButtonModelCallbacks[BUTTON_OK] = OnOk;
}

void CTrophyNew::OnOk(CButtonModel*, float, float) { gRequestedState = gPreviousState; }

long CTrophyNew::AfterLoad(TiXmlElement* form) {
  ReadTrophyTexts(form, mTrophyText);
  return S_OK;
}

void CTrophyNew::InitLayout() {
  SetModelY(GetModel(MODEL_WINDOW), layer::kTrophyWindow);
  for (int i = 0; i < kTrophyCount; ++i) SetModelY(GetModel(MODEL_FIRST_TROPHY + i), layer::kTrophyPicture);
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->SetY(layer::kTrophyButton);
}

// Does not check nTrophy itself; both callers test its range first, as a bad index would address
// some other model.
void CTrophyNew::SetTrophyAlpha(float alpha) {
  if (CSimpleObject* trophy = GetModel(MODEL_FIRST_TROPHY + nTrophy); trophy && trophy->pModel)
    trophy->pModel->GetMesh().SetAlphaAll(alpha);
}

int CTrophyNew::Show() {
  CFormModel::Show();
  fFadeTime = 0.0f;
  if (nTrophy >= 0 && nTrophy < kTrophyCount) {
    // Starts fully transparent, so the picture does not flash up before the first Update.
    SetTrophyAlpha(0.0f);
    SetLabelText(LABEL_TROPHY, mTrophyText[nTrophy]);
    gCurrentPlayer.mTrophyGot[nTrophy] = 1;
  }
  // Leaves only the announced picture visible; with an index out of range all are hidden.
  for (int i = 0; i < kTrophyCount; ++i)
    if (CSimpleObject* trophy = GetModel(MODEL_FIRST_TROPHY + i)) trophy->bVisible = i == nTrophy ? 1 : 0;
  if (kyrsound::CSound* sound = gSounds[kSoundTrofei]) sound->Play(1, 0.0f);
  StartShowAnimation();
  return 1;
}

long CTrophyNew::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (nTrophy >= 0 && nTrophy < kTrophyCount) {
    // The last step can run past kFadeSeconds, so the alpha is capped at 1. Halfway through the
    // time it is 0.5.
    if (fFadeTime < kFadeSeconds) fFadeTime += dt;
    SetTrophyAlpha(std::min(1.0f, fFadeTime / kFadeSeconds));
  }
  return S_OK;
}

long CTrophyNew::HandleKeyboard() {
  using namespace kyrcore;
  for (int key : {DIK_ESCAPE, DIK_RETURN, DIK_NUMPADENTER, DIK_SPACE})
    if (IsKeyDown(GetCore(), key)) gRequestedState = gPreviousState;
  return S_OK;
}

long CTrophyNew::ReleaseAll() { return CFormModel::Release(0); }
