#include "minigames/QuizShow.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "menus/MenuCommon.h"
#include "scene/DarkFade.h"

#include <algorithm>

CQuizShow::CQuizShow(kyrcore::CCore* core, const std::vector<MString>& models) : CFormModel(core) {
  FillFormInfo(models);
  ApplyFormInfo();
}

CQuizShow::~CQuizShow() = default;

void CQuizShow::FillFormInfo(const std::vector<MString>& models) {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "mini_food.KYRM";
  info.ClickMeshFile = "mini_food.KYRT";
  info.ModelLoadFlag = 0;
  info.nModels = std::min(static_cast<int>(models.size()), kMaxFormModels);
  for (int i = 0; i < info.nModels; ++i) info.ModelNames[i] = models[i];
  info.nClicks = kAnswerSlots;
  for (int k = 0; k < kAnswerSlots; ++k) info.ClickNames[k] = FormatText("T_telek_%02d", k + 1);
}

std::vector<MString> CQuizShow::StudioModels(const std::vector<int>& places, bool banner) {
  std::vector<MString> models = {"TVshow_beck_02"};
  for (int place : places) models.push_back(FormatText("TVshow_svet_%02d", place));
  for (int place : places) models.push_back(FormatText("TVshow_prog_%02d", place));
  models.push_back("S_Veduchiy1");
  models.push_back("S_Veduchiy2");
  for (const char* name : {"blik_%02d", "S_zel_cvet_%02d", "S_kr_cvet_%02d"})
    for (int k = 1; k <= kAnswerSlots; ++k) models.push_back(FormatText(name, k));
  models.push_back(banner ? "S_tervolin" : "");
  for (int k = 1; k <= 7; ++k) models.push_back(FormatText("S_svet_%02d", k));
  for (int k = 1; k <= kAnswerSlots; ++k) models.push_back(FormatText("S_seryj_cvet_%02d-s", k));
  for (const char* name : {"S_vntr_svet_%02d", "S_vnesh_svet_%02d"})
    for (int k = 1; k <= 3; ++k) models.push_back(FormatText(name, k));
  return models;
}

long CQuizShow::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gRequestedState = kStateMinigamePause;
  return S_OK;
}

long CQuizShow::Render() {
  CFormModel::Render();
  gDarkFade.Render();
  return S_OK;
}
