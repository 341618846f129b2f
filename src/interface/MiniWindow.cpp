/*
 * Runs the question box as a thin layer over CFormModel. AfterLoad copies the wording of the
 * layout into mMessages, ShowMessage picks one entry, and FillMessage turns it into visible parts
 * and starts the show animation. The answer travels through the global gMiniWindowResult, because
 * the static click callbacks receive no window pointer. Update must therefore clear it, run the
 * base class, and only then look at it.
 */
#include "interface/MiniWindow.h"

#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "scene/DrawLayers.h"

#include <tinyxml.h>

CMiniWindow* gMiniWindow = nullptr;
int gMiniWindowResult = kMiniWindowNoAnswer;

namespace {

constexpr const char* kSource = "Source\\Interface\\MiniWindow";

// The layout element of each question, by type.
const char* const kMessageElements[MINIWINDOW_MESSAGE_COUNT] = {"Exit",         "DeletePlayer",  "RestartLevel",
                                                                "EmptyName",    "PlayerExist",   "ExitLevel",
                                                                "ExitMinigame", "LevelNotLoaded"};
// The caption attributes, by button.
const char* const kCaptionAttributes[CMiniWindow::BUTTON_COUNT] = {"Ok", "Yes", "No"};

void LogError(const char* text, int line) { kyrcore::Report(kSource, line, text); }

// A missing attribute leaves out as it was. After a first load an unnamed caption is thus still
// empty, which is what hides its button in FillMessage.
void ReadString(const TiXmlElement* element, const char* name, MString& out) {
  if (const char* value = kyrcore::AttributeNoCase(element, name)) out = value;
}

}  // namespace

CMiniWindow::CMiniWindow(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
  SetVisible(false);
  bDropIn = 1;
}

CMiniWindow::~CMiniWindow() = default;

void CMiniWindow::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Message_box.KYRM";
  info.ClickMeshFile = "Message_box.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_WITH_ANIMALS] = "Miniwindow";
  info.ModelNames[MODEL_WITH_TITLE] = "Miniwindow_without_animals";
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "Title";
  info.LabelNames[LABEL_TEXT] = "Text";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelNames[BUTTON_YES] = "Yes";
  info.ButtonModelNames[BUTTON_NO] = "No";
  info.ButtonModelCallbacks[BUTTON_OK] = OnOk;
  // Yes shares its callback with Ok, so the asker cannot tell the two apart: both give
  // kMiniWindowYes.
  info.ButtonModelCallbacks[BUTTON_YES] = OnOk;
  info.ButtonModelCallbacks[BUTTON_NO] = OnNo;
}

// The range test protects the array index: -1 and 8 are refused, 0 to 7 pass. The entry is handed
// over by value, so showing a question does not change the stored wording.
long CMiniWindow::ShowMessage(int type) {
  if (type < 0 || type >= MINIWINDOW_MESSAGE_COUNT) return E_FAIL;
  return FillMessage(mMessages[type]);
}

long CMiniWindow::FillMessage(SMiniWindowMessage message) {
  // All three part checks come before the first change, so a failure leaves the window as it was.
  if (!mModels) {
    LogError("Null vModel", __LINE__);
    return E_FAIL;
  }
  if (mButtonModels.empty()) {
    LogError("Null vButtonModel", __LINE__);
    return E_FAIL;
  }
  if (mLabels.empty()) {
    LogError("Null vLabel", __LINE__);
    return E_FAIL;
  }
  // The title alone chooses between the two window models; exactly one of them is visible
  // afterwards.
  const bool titled = !message.Title.IsEmpty();
  mModels[MODEL_WITH_TITLE].bVisible = titled;
  mModels[MODEL_WITH_ANIMALS].bVisible = !titled;
  if (CFormLabel* title = GetLabel(LABEL_TITLE)) {
    title->SetVisible(titled);
    // Without a title the label keeps its old text, which does no harm as the label is hidden.
    if (titled) SetLabelText(LABEL_TITLE, message.Title);
  }
  SetLabelText(LABEL_TEXT, message.Text);
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    CButtonModel* button = GetButtonModel(i);
    if (!button) continue;
    // With the captions "", "Yes" and "No", the Ok button disappears and the other two are shown.
    button->bVisible = !message.Captions[i].IsEmpty();
    button->SetText(message.Captions[i]);
  }
  CFormModel::Show();
  SetVisible(true);
  StartShowAnimation();
  return S_OK;
}

void CMiniWindow::OnOk(CButtonModel*, float, float) { gMiniWindowResult = kMiniWindowYes; }

void CMiniWindow::OnNo(CButtonModel*, float, float) { gMiniWindowResult = kMiniWindowNo; }

long CMiniWindow::Update(float dt, kyrgame::CMouseCursor* cursor) {
  gMiniWindowResult = kMiniWindowNoAnswer;
  // A failed base update is only logged; an answer set before the failure still counts below.
  if (FAILED(CFormModel::Update(dt, cursor))) LogError("Base class Update failed", __LINE__);
  if (gMiniWindowResult == kMiniWindowNoAnswer) return kMiniWindowNoAnswer;
  Hide();
  return gMiniWindowResult;
}

long CMiniWindow::HandleKeyboard() {
  const kyrcore::CInputSystem* input = mCore ? mCore->GetInput() : nullptr;
  if (!input) return S_OK;
  for (int key : {kyrcore::DIK_SPACE, kyrcore::DIK_RETURN, kyrcore::DIK_NUMPADENTER})
    if (input->IsKey(key, kyrcore::INPUT_PRESSED)) gMiniWindowResult = kMiniWindowYes;
  // Tested after the yes keys, so it overwrites them: Space and Escape pressed in one frame give 1
  // first and then 2.
  if (input->IsKey(kyrcore::DIK_ESCAPE, kyrcore::INPUT_PRESSED)) gMiniWindowResult = kMiniWindowNo;
  return S_OK;
}

long CMiniWindow::AfterLoad(TiXmlElement* form) {
  if (!form) {
    LogError("Null root element", __LINE__);
    return E_FAIL;
  }
  const TiXmlElement* info = kyrcore::FirstChildElementNoCase(form, "Info");
  // A layout without "Info" is accepted and leaves the questions unchanged.
  if (!info) return S_OK;
  for (int type = 0; type < MINIWINDOW_MESSAGE_COUNT; ++type) {
    const TiXmlElement* element =
        kyrcore::FirstChildElementNoCase(const_cast<TiXmlElement*>(info), kMessageElements[type]);
    if (!element) continue;
    SMiniWindowMessage& message = mMessages[type];
    ReadString(element, "Text", message.Text);
    ReadString(element, "Title", message.Title);
    // One index serves both arrays, so kCaptionAttributes must keep the order of the BUTTON_
    // values.
    for (int i = 0; i < BUTTON_COUNT; ++i) ReadString(element, kCaptionAttributes[i], message.Captions[i]);
  }
  return S_OK;
}

int CMiniWindow::Hide() {
  CFormModel::Hide();
  SetVisible(false);
  return 1;
}

void CMiniWindow::InitLayout() {
  for (int i = 0; i < MODEL_COUNT; ++i) {
    CSimpleObject* model = GetModel(i);
    if (!model || !model->pModel) continue;
    const kyrmath::Vec3 position = model->GetPosition();
    // Only y, the layer, is replaced; x and z keep the place the model already had.
    model->SetPosition(position.x, layer::kMiniWindow, position.z);
  }
  for (const auto& button : mButtonModels)
    if (button) button->SetY(layer::kMiniWindowButton);
}
