/*
 * Runs the keep-or-revert question after a display change. Each Update clears gWarningAnswer, lets
 * the buttons and keys set it, takes the elapsed time off fTimeLeft and then calls Keep or Revert,
 * at most one of them. Both end by setting gRequestedState, so the change of screen is left to the
 * game's state handling. gVideo holds the mode on trial, while the settings file and the gSaved
 * globals hold what Revert goes back to.
 */
#include "menus/OptionsWarning.h"

#include "base/GameGlobals.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/IniFile.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "menus/MenuCommon.h"
#include "menus/OptionsMenu.h"

#include <tinyxml.h>

COptionsWarning* gOptionsWarning = nullptr;
int gWarningAnswer = -1;

namespace {

constexpr const char* kSource = "Source\\Interface\\OptionsWarning";
constexpr const char* kVideo = "Video";

}  // namespace

COptionsWarning::COptionsWarning(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

COptionsWarning::~COptionsWarning() = default;

void COptionsWarning::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Message_box.KYRM";
  info.ClickMeshFile = "Message_box.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACKDROP] = "";
  info.ModelNames[MODEL_WINDOW] = "Miniwindow";
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TEXT] = "Text";
  info.LabelNames[LABEL_TITLE] = "Title";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_YES] = "Yes";
  info.ButtonModelNames[BUTTON_NO] = "No";
  info.ButtonModelCallbacks[BUTTON_YES] = OnWarningYes;
  info.ButtonModelCallbacks[BUTTON_NO] = OnWarningNo;
}

void COptionsWarning::OnWarningYes(CButtonModel*, float, float) { gWarningAnswer = kKeep; }

void COptionsWarning::OnWarningNo(CButtonModel*, float, float) { gWarningAnswer = kRevert; }

long COptionsWarning::AfterLoad(TiXmlElement* form) {
  LoadBackdrop(mModels[MODEL_BACKDROP], GetCore(), 15.0f);
  // The label's loaded text is kept because Update overwrites the label with the seconds. Without
  // the label or the TextSeconds element the matching string stays as it was.
  if (const CFormLabel* text = GetLabel(LABEL_TEXT)) mTextBefore = text->GetText();
  if (const char* after =
          kyrcore::AttributeNoCase(kyrcore::FirstChildElementNoCase(form, "TextSeconds"), "Value"))
    mTextAfter = after;
  return S_OK;
}

void COptionsWarning::InitLayout() {
  for (int i = 0; i < MODEL_COUNT; ++i) SetModelY(GetModel(i), 16.0f);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(17.0f);
}

int COptionsWarning::Show() {
  CFormModel::Show();
  fTimeLeft = kCountdownSeconds;
  return 1;
}

long COptionsWarning::HandleKeyboard() {
  using namespace kyrcore;
  if (IsKeyDown(GetCore(), DIK_SPACE) || IsKeyDown(GetCore(), DIK_RETURN) ||
      IsKeyDown(GetCore(), DIK_NUMPADENTER))
    gWarningAnswer = kKeep;
  if (IsKeyDown(GetCore(), DIK_ESCAPE)) gWarningAnswer = kRevert;
  return S_OK;
}

long COptionsWarning::Update(float dt, kyrgame::CMouseCursor* cursor) {
  gWarningAnswer = -1;
  // A failed update only loses this frame's answer: the countdown still brings the old mode back.
  if (FAILED(CFormModel::Update(dt, cursor))) kyrcore::Report(kSource, __LINE__, "Base class Update failed");
  fTimeLeft -= dt;
  // Keep is tested first, so a Yes in the frame where the time runs out still keeps the mode.
  if (gWarningAnswer == kKeep) Keep();
  else if (gWarningAnswer == kRevert || fTimeLeft <= 0.0f)
    Revert();
  // The seconds are rounded, not cut: 14.6 left shows 15 and 0.4 shows 0.
  SetLabelText(LABEL_TEXT, mTextBefore + FormatText("%0.0f", fTimeLeft) + mTextAfter);
  return S_OK;
}

// Until this runs, the file still describes the previously kept mode, which is what Revert reads.
void COptionsWarning::Keep() {
  CIniFile ini;
  ini.WriteInt(kVideo, "FullScreen", gVideo.FullScreen);
  ini.WriteInt(kVideo, "Width", gVideo.Width);
  ini.WriteInt(kVideo, "Height", gVideo.Height);
  ini.WriteInt(kVideo, "RefreshRate", gVideo.RefreshRate);
  ini.WriteInt(kVideo, "Wide", gVideo.Wide);
  gRequestedState = gOptionsReturnState;
}

void COptionsWarning::Revert() {
  CIniFile ini;
  // A time above zero stops the next frame from reverting again if the state has not changed yet;
  // Show sets the full countdown.
  fTimeLeft = 10.0f;
  // Size and refresh rate come from the file, aspect, full screen and list index from the globals
  // saved before "Apply".
  gVideo.Height = ini.GetInt(kVideo, "Height", 768);
  gVideo.Width = ini.GetInt(kVideo, "Width", 1024);
  gVideo.RefreshRate = ini.GetInt(kVideo, "RefreshRate", 85);
  gVideo.Wide = gSavedWide;
  gVideo.FullScreen = gSavedFullScreen;
  gVideo.modeIndex = gSavedModeIndex;
  gVideoRequest = 1;
  gReInitToOptions = 1;
  gRequestedState = kStateReInit;
}
