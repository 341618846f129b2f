/*
 * Builds a form from the names in an SFormInfo and the layout in an XML file, then updates, draws
 * and drops it in. Create stores the info and its counts, and Load makes labels and 2D buttons,
 * scene models, 3D buttons and click meshes in turn, then records where the parts rest. A part's
 * index is its place in the info's name list, so the same index finds its name, its callback and
 * its object. While the drop-in runs, Update only moves the parts, and buttons and keyboard wait
 * until it is over.
 */
#include "interface/FormModel.h"

#include "core/Core.h"
#include "base/GameGlobals.h"
#include "core/Log.h"
#include "base/Sounds.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "render/RenderSystem.h"
#include "scene/LoadProgress.h"
#include "sound/Sound.h"

#include <cmath>
#include <type_traits>

#include <tinyxml.h>

namespace {

constexpr const char* kSource = "Source\\Interface\\FormModel";
// Screen pixels per world unit at 768 lines.
constexpr float kPixelsPerUnit = 25.6f;

void LogError(int line, const char* text) { kyrcore::Report(kSource, line, text); }

void ReportReInit(int line, const MString& name) {
  kyrcore::Report(kSource, line, std::string("ReInit failed for ") + name.c_str());
}

void Tick() {
  if (gLoadProgress) gLoadProgress->Step(0, 0);
}

// The drop-in's displacement along world Z at time t (0..1): from 28 units above the rest, 2 below
// it at 70 % of the time, and back to rest.
float DropOffset(float t) {
  // Each branch is half a cosine wave, as 4.48799 * 0.7 and 10.471975 * 0.3 both come to pi. They
  // meet at -2 (-15 + 13 and -1 - 1) and the second ends at 1 - 1 = 0, so changing one constant
  // breaks the join or the rest position.
  if (t < 0.7f) return std::cos(4.48799f * t) * 15.0f + 13.0f;
  return -std::cos(10.471975f * (t - 0.7f)) - 1.0f;
}

}  // namespace

CFormModel::CFormModel(kyrcore::CCore* core) : kyrgame::CGUIBaseObject(core, true) {}

// The qualified name runs this class's Release whatever a derived form overrides; what a derived
// form adds it must free itself.
CFormModel::~CFormModel() { CFormModel::Release(0); }

// --- Loading ---------------------------------------------------------------------------------------------

long CFormModel::Load(const char* file, const kyrmath::Rect2*) {
  TiXmlDocument doc;
  if (!file || !kyrcore::LoadXmlFile(doc, file)) {
    kyrcore::Report(kSource, __LINE__, std::string("No load xml file ") + (file ? file : ""));
    return E_FAIL;
  }
  // Without a Form element this passes null, which matters only to steps that have parts to read.
  // The elements belong to `doc` and die with it on return, so AfterLoad must not keep pointers to
  // them.
  return Load(kyrcore::FirstChildElementNoCase(&doc, "Form"));
}

// The results of the Init steps are not checked here: they log their errors and the form goes on
// without those parts. Only AfterLoad can make the load fail.
long CFormModel::Load(const TiXmlElement* layout) {
  // The layout belongs to a document the caller holds; the load steps read it through the finders.
  TiXmlElement* form = const_cast<TiXmlElement*>(layout);
  InitInterface(form);
  Tick();
  // The list was given pointers to the old models and buttons, so it is emptied before the next
  // steps replace them.
  mRenderList.Clear();
  InitModel();
  Tick();
  InitButtonModel(form);
  Tick();
  InitClick();
  InitLayout();
  // Runs before the sort and the recording of rest positions, so a part that a derived form moves
  // here is sorted and dropped in at its new place.
  if (AfterLoad(form) < 0) {
    LogError(__LINE__, "AfterLoad failed");
    return E_FAIL;
  }
  mRenderList.SortByDepth();
  PrepareShowAnimation();
  Tick();
  return S_OK;
}

// The info is copied because it is needed after loading too: ReInit takes names from it for its
// reports. The counts must be set before Load, whose steps test them.
long CFormModel::Create(const char* file, const SFormInfo& info) {
  mFormInfo = info;
  ApplyFormInfo();
  return Load(file, nullptr);
}

// The counts must not exceed the kMaxForm limits, since the load loops use them to index the fixed
// arrays of the info.
void CFormModel::ApplyFormInfo() {
  nLabels = mFormInfo.nLabels;
  nButtons = mFormInfo.nButtons;
  nModels = mFormInfo.nModels;
  nButtonModels = mFormInfo.nButtonModels;
  nClicks = mFormInfo.nClicks;
}

// Puts each element into the first empty slot with its name, so slots follow the form's order and
// not the file's. With names A, B and elements B, A, C, B goes to slot 1, A to slot 0 and C is
// ignored.
template <typename T>
void CFormModel::LoadWidgets(TiXmlElement* form, const char* element, const MString* names, int count,
                             std::vector<std::unique_ptr<T>>& slots, const char* what) {
  slots.clear();
  slots.resize(count);
  // Labels and 2D buttons are matched by their exact element name.
  for (TiXmlElement* e = form->FirstChildElement(element); e; e = e->NextSiblingElement(element)) {
    const char* name = kyrcore::AttributeNoCase(e, "Name");
    if (!name) continue;
    int slot = 0;
    while (slot < count && (slots[slot] || names[slot] != name)) ++slot;
    if (slot == count) continue;
    slots[slot] = std::make_unique<T>(mCore);
    if (slots[slot]->Load(e) < 0) {
      // An emptied slot is open again, so a later element of the same name gets its try.
      slots[slot].reset();
      kyrcore::Report(kSource, __LINE__, std::string(what) + " " + names[slot].c_str() + ".");
      continue;
    }
    // Compiled for buttons only; the slot number also picks the callback.
    if constexpr (std::is_same_v<T, CFormButton>)
      slots[slot]->SetCallback(mFormInfo.ButtonCallbacks[slot], kyrgame::GUI_CALLBACK_CLICK);
  }
}

long CFormModel::InitInterface(TiXmlElement* form) {
  // The layout is needed only when a label or 2D button is named, so a form with neither may come
  // without one.
  if (nLabels < 1 && nButtons < 1) return S_OK;
  if (!form) {
    LogError(__LINE__, "NULL pointer Element");
    return E_FAIL;
  }
  if (nLabels > 0) LoadWidgets(form, "Label", mFormInfo.LabelNames, nLabels, mLabels, "Init label");
  if (nButtons > 0) LoadWidgets(form, "Button", mFormInfo.ButtonNames, nButtons, mButtons, "Init button");
  return S_OK;
}

long CFormModel::InitModel() {
  if (mFormInfo.MeshFile.IsEmpty() || nModels < 1) return S_OK;
  // The render list gets the addresses of these array elements, so the array may be replaced only
  // after the list is cleared, as Load and Release do.
  mModels = std::make_unique<CSimpleObject[]>(nModels);
  for (int i = 0; i < nModels; ++i) {
    mModels[i].LoadModel(mCore, mFormInfo.MeshFile.c_str(), mFormInfo.ModelNames[i].c_str(), 1,
                         mFormInfo.ModelLoadType[i], mFormInfo.ModelLoadFlag, 0, 1);
    mRenderList.Add(&mModels[i]);
  }
  return S_OK;
}

long CFormModel::InitButtonModel(TiXmlElement* form) {
  if (nButtonModels < 1) return S_OK;
  if (!form) {
    LogError(__LINE__, "Null pointer Element");
    return E_FAIL;
  }
  mButtonModels.clear();
  mButtonModels.resize(nButtonModels);
  // Kept for each slot because `param` is overwritten by the next element, while the pick meshes
  // are made only after the loop.
  std::vector<MString> clickFiles(nButtonModels);
  std::vector<MString> clickNames(nButtonModels);
  // One record for the whole pass: what an element leaves out keeps the previous element's value.
  SButtonModelParam param;
  for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(form, "ButtonModel"); e;
       e = kyrcore::NextSiblingElementNoCase(e, "ButtonModel")) {
    const char* name = kyrcore::AttributeNoCase(e, "Name");
    if (!name) continue;
    int slot = 0;
    while (slot < nButtonModels && (mButtonModels[slot] || mFormInfo.ButtonModelNames[slot] != name)) ++slot;
    if (slot == nButtonModels) continue;
    param.Load(e);
    // Set anew for each button, as the shared record would otherwise hand on the callback of the
    // one before.
    param.Callbacks[kCallbackClick] = mFormInfo.ButtonModelCallbacks[slot];
    if (param.FileModel.IsEmpty()) param.FileModel = mFormInfo.MeshFile;
    if (param.FileClick.IsEmpty()) param.FileClick = mFormInfo.ClickMeshFile;
    clickFiles[slot] = param.FileClick;
    clickNames[slot] = param.Click;
    CButtonModel* button = (mButtonModels[slot] = std::make_unique<CButtonModel>()).get();
    // A failed step is logged but the button stays in its slot and in the render list.
    if (!button->InitModel(param)) LogError(__LINE__, "Init model");
    if (!button->InitGUI(param)) LogError(__LINE__, "Init GUI");
    if (!button->InitVariables(param)) LogError(__LINE__, "Init variables");
    mRenderList.Add(button);
    button->nIndex = slot;
  }
  // Every 3D button gets its pick mesh once all of them exist.
  for (int i = 0; i < nButtonModels; ++i) {
    if (!mButtonModels[i]) continue;
    // A fresh record with just the file and mesh name, so nothing of the last element read reaches
    // the other buttons.
    SButtonModelParam click;
    click.FileClick = clickFiles[i];
    click.Click = clickNames[i];
    if (!mButtonModels[i]->InitClick(click)) LogError(__LINE__, "Init click");
  }
  return S_OK;
}

long CFormModel::InitClick() {
  if (nClicks < 1 || mFormInfo.ClickMeshFile.IsEmpty()) return S_OK;
  mClicks.clear();
  mClicks.resize(nClicks);
  for (int i = 0; i < nClicks; ++i) {
    const MString& name = mFormInfo.ClickNames[i];
    // An unnamed or failed mesh leaves a null slot and the rest keep their index, which is what
    // PickClick returns.
    if (name.IsEmpty()) continue;
    mClicks[i] = std::make_unique<kyrgame::CTriangleObject3D>(mCore);
    if (mClicks[i]->LoadModel(mFormInfo.ClickMeshFile.c_str(), name.c_str(), 1, 0) < 0) {
      mClicks[i].reset();
      LogError(__LINE__, "Init click");
    }
  }
  return S_OK;
}

void CFormModel::InitLayout() {}

long CFormModel::AfterLoad(TiXmlElement*) { return S_OK; }

// --- Showing, hiding, frames -----------------------------------------------------------------------------

int CFormModel::Show() {
  // Puts the buttons back to default from whatever state they were left in, except disabled ones,
  // which stay disabled.
  for (const auto& button : mButtonModels)
    if (button && button->GetState() != kButtonDisabled) button->SetStateNow(kButtonDefault);
  return 1;
}

int CFormModel::Hide() { return 1; }

long CFormModel::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // False for every frame of the drop-in, the last one included, so buttons and keyboard first act
  // on the frame after it.
  if (!UpdateShowAnimation(dt)) return S_OK;
  for (const auto& button : mButtons)
    if (button) button->Update(dt, cursor);
  // The 3D buttons get the global world-space mouse in place of the cursor passed in.
  for (const auto& button : mButtonModels)
    if (button) button->Update(dt, &gMouseWorld);
  HandleKeyboard();
  return S_OK;
}

uint32_t CFormModel::HandleMouse(kyrmath::Vec3&, kyrgame::CMouseCursor*) { return 0; }

long CFormModel::HandleKeyboard() { return S_OK; }

long CFormModel::Render() {
  if (!GetVisible()) return S_OK;
  if (bAnimating) {
    RenderShowAnimation();
  } else {
    RenderModels();
    RenderGUI();
  }
  return S_OK;
}

void CFormModel::RenderModels() { mRenderList.RenderAll(); }

void CFormModel::RenderLabels() {
  for (const auto& label : mLabels)
    if (label) label->Render();
}

void CFormModel::RenderButtonTexts() {
  for (const auto& button : mButtonModels)
    if (button) button->RenderText();
}

void CFormModel::RenderGUI() {
  RenderLabels();
  for (const auto& button : mButtons)
    if (button) button->Render();
  RenderButtonTexts();
}

// Leaves out the 2D buttons, which UpdateShowAnimation does not move; they appear when the drop-in
// has ended.
void CFormModel::RenderShowAnimation() {
  mRenderList.RenderAll();
  RenderLabels();
  RenderButtonTexts();
}

// A part that fails is reported by name and the others still get their turn; the result is S_OK
// either way.
long CFormModel::ReInit(const kyrmath::Rect2* rect) {
  for (int i = 0; i < static_cast<int>(mLabels.size()); ++i)
    if (mLabels[i] && mLabels[i]->ReInit(rect) < 0) ReportReInit(__LINE__, mFormInfo.LabelNames[i]);
  for (int i = 0; i < static_cast<int>(mButtons.size()); ++i)
    if (mButtons[i] && mButtons[i]->ReInit(rect) < 0) ReportReInit(__LINE__, mFormInfo.ButtonNames[i]);
  for (const auto& button : mButtonModels)
    if (button) button->ReInit();
  return S_OK;
}

// --- The drop-in -----------------------------------------------------------------------------------------

void CFormModel::PrepareShowAnimation() {
  mModelRest.clear();
  mModelAnimated.clear();
  mButtonModelRest.clear();
  mLabelRest.clear();
  // Load calls this, so bDropIn must be set by the end of AfterLoad; otherwise the lists stay
  // empty and nothing moves.
  if (!bDropIn) return;
  const kyrmath::Vec3 zero(0.0f, 0.0f, 0.0f);
  for (int i = 0; i < nModels; ++i) {
    const CSimpleObject* model = GetModel(i);
    // A missing part still gets an entry, so entry i always belongs to part i.
    mModelRest.push_back(model && model->pModel ? model->pModel->GetPosition() : zero);
    mModelAnimated.push_back(true);
  }
  for (int i = 0; i < nButtonModels; ++i) {
    const CButtonModel* button = GetButtonModel(i);
    mButtonModelRest.push_back(button ? button->GetPosition() : zero);
  }
  // Labels rest on the virtual screen: a change of video mode leaves the record valid.
  for (int i = 0; i < nLabels; ++i) {
    const CFormLabel* label = GetLabel(i);
    mLabelRest.push_back(label ? label->GetVirtualPosition() : zero);
  }
}

void CFormModel::StartShowAnimation() {
  if (!bDropIn) return;
  bAnimating = 1;
  fShowElapsed = 0.0f;
  // A step of zero time lifts the parts to their start height and makes the labels transparent
  // before the first draw.
  UpdateShowAnimation(0.0f);
  if (kyrsound::CSound* sound = gSounds[kSoundWindowFrom]) {
    sound->Stop(0.0f);
    sound->Play(1, 0.0f);
  }
}

// Returns true when the form may act as usual, false when the frame went to the drop-in.
bool CFormModel::UpdateShowAnimation(float dt) {
  if (!bDropIn || !bAnimating || fShowDuration <= 0.0f) return true;
  fShowElapsed += dt;
  float t = fShowElapsed / fShowDuration;
  if (t >= 1.0f) {
    bAnimating = 0;
    // Held at 1 so that a long last frame still ends at rest, with an offset of 0 and full
    // opacity.
    t = 1.0f;
  }
  // Equals 2t - t * t, which rises fast and then eases: 0.75 at half time.
  const float alpha = (2.0f * (1.0f - t) + t) * t;
  const float offset = DropOffset(t);
  // Turns world units into pixels: with GetKH() at 1, the starting 28 units are 716.8 pixels.
  const float labelOffset = offset * kyrgame::GetKH() * kPixelsPerUnit;
  for (int i = 0; i < static_cast<int>(mModelRest.size()); ++i) {
    CSimpleObject* model = GetModel(i);
    if (!mModelAnimated[i] || !model || !model->pModel) continue;
    // Reckoned from the rest position and not the current one, so offsets never add up over the
    // frames.
    model->pModel->SetPosition(mModelRest[i] + kyrmath::Vec3(0.0f, 0.0f, offset));
  }
  for (int i = 0; i < static_cast<int>(mButtonModelRest.size()); ++i)
    if (CButtonModel* button = GetButtonModel(i))
      button->SetPosition(mButtonModelRest[i] + kyrmath::Vec3(0.0f, 0.0f, offset));
  for (int i = 0; i < static_cast<int>(mLabelRest.size()); ++i) {
    CFormLabel* label = GetLabel(i);
    if (!label) continue;
    // Goes back to the rest place first, because the next line shifts the current position and
    // would otherwise pile one frame's shift on another. The offset is subtracted, so a positive
    // one gives a smaller screen Y.
    label->SetVirtualPosition(mLabelRest[i]);
    label->SetPosition(label->GetPosition() - kyrmath::Vec3(0.0f, labelOffset, 0.0f));
    label->SetAlpha(alpha);
    // The form's own Update passes labels by, so they get their call here, with no time gone.
    label->Update(0.0f, nullptr);
  }
  return false;
}

// --- Parts -----------------------------------------------------------------------------------------------

void CFormModel::LoadTextures() {
  for (int i = 0; i < nModels; ++i)
    if (CSimpleObject* model = GetModel(i); model && model->pModel) model->pModel->LoadTextureMesh();
  for (const auto& button : mButtonModels)
    if (button) button->LoadTextures();
}

void CFormModel::UnloadTextures() {
  for (int i = 0; i < nModels; ++i)
    if (CSimpleObject* model = GetModel(i); model && model->pModel) model->pModel->UnLoadTextureMesh();
  for (const auto& button : mButtonModels)
    if (button) button->UnloadTextures();
}

void CFormModel::SetLabelText(int index, const MString& text) {
  if (index < 0 || index >= nLabels) return;
  // Names the base label's SetText outright, so a version declared in CFormLabel is not used.
  if (CFormLabel* label = GetLabel(index)) label->kyrgame::CGUIBaseLabel::SetText(text.c_str());
}

// Of the meshes under the point the one with the greatest depth wins, and on a tie the lower
// index: depths 3, 7, 7 give 1. No hit gives -1, and a depth must be above -10000 to count.
int CFormModel::PickClick(const kyrmath::Vec3& point) {
  float best = -10000.0f;
  int result = -1;
  for (int i = 0; i < static_cast<int>(mClicks.size()); ++i) {
    float depth = 0.0f;
    if (mClicks[i] && mClicks[i]->PickOrthoPointY(point, depth) && depth > best) {
      best = depth;
      result = i;
    }
  }
  return result;
}

long CFormModel::Release(int) {
  // Goes first, while the objects it was given pointers to still exist.
  mRenderList.Clear();
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  std::vector<kyrmath::Vec3>().swap(mModelRest);
  std::vector<kyrmath::Vec3>().swap(mLabelRest);
  std::vector<kyrmath::Vec3>().swap(mButtonModelRest);
  std::vector<bool>().swap(mModelAnimated);
  std::vector<std::unique_ptr<CFormLabel>>().swap(mLabels);
  std::vector<std::unique_ptr<CFormButton>>().swap(mButtons);
  // nModels must still be the count the array was made with.
  for (int i = 0; i < nModels; ++i)
    if (CSimpleObject* model = GetModel(i)) model->Release();
  mModels.reset();
  std::vector<std::unique_ptr<kyrgame::CTriangleObject3D>>().swap(mClicks);
  std::vector<std::unique_ptr<CButtonModel>>().swap(mButtonModels);
  return S_OK;
}
