#include "minigames/ClientPetGame.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "scene/DarkFade.h"

CClientPetGame::CClientPetGame(kyrcore::CCore* core, const char* modelFile, const char* background)
    : CFormModel(core), mModelFile(modelFile), mBackground(background) {
  FillFormInfo();
  ApplyFormInfo();
}

CClientPetGame::~CClientPetGame() { CClientPetGame::Release(0); }

void CClientPetGame::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_COUNT_LEFT] = "Count";
}

long CClientPetGame::AfterLoad(TiXmlElement*) {
  objBack.LoadModel(GetCore(), mModelFile.c_str(), mBackground.c_str(), 1, 0, 0, 0, 1);
  mRenderList.Add(&objBack);
  return S_OK;
}

int CClientPetGame::Show() {
  CFormModel::Show();
  nPhase = 0;
  nCount = 0;
  SetLabelText(LABEL_COUNT_LEFT, FormatText("%d", kTargetCount - nCount));
  if (CFormLabel* count = GetLabel(LABEL_COUNT_LEFT)) count->SetVisible(false);
  LoadTextures();
  return 1;
}

int CClientPetGame::Hide() {
  UnloadTextures();
  CFormModel::Hide();
  return 1;
}

long CClientPetGame::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gRequestedState = kStateMinigamePause;
  return S_OK;
}

long CClientPetGame::Render() {
  CFormModel::Render();
  gDarkFade.Render();
  return S_OK;
}

void CClientPetGame::LoadTextures() {
  if (objBack.pModel) objBack.pModel->LoadTextureMesh();
}

void CClientPetGame::UnloadTextures() {
  if (objBack.pModel) objBack.pModel->UnLoadTextureMesh();
}

long CClientPetGame::Release(int flag) {
  CFormModel::Release(flag);
  objBack.Release();
  return S_OK;
}
