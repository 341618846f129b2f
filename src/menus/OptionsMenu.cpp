/*
 * Runs the options window: two volume sliders, three check boxes and a display mode picker. Show
 * copies the current settings into the window's fields; a shared callback notes the pressed button
 * in gOptionsButton, and Update acts on it after the base class has finished its pass. Volumes and
 * tips take effect at once, while full screen, wide screen and the mode wait for Apply, which
 * writes gVideo and requests a state. The sliders are not form widgets, so they are loaded, moved,
 * drawn and released here beside the base class calls.
 */
#include "menus/OptionsMenu.h"

#include "base/BasePlayers.h"
#include "core/Core.h"
#include "base/GameGlobals.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "sound/SoundSystem.h"

#include <tinyxml.h>

COptionsMenu* gOptionsMenu = nullptr;
// Index of the button noted in this frame, -1 for none. It lives from the start of Update to the
// call of ActOnButton.
int gOptionsButton = -1;
// The mode being looked at, an index into both gModeNames and gDisplayModes; it reaches gVideo
// only through Apply.
int gModeCursor = 0;
std::vector<MString> gModeNames;
// These three hold the video settings that were in force before the last Apply.
int gSavedFullScreen = 0;
int gSavedModeIndex = 0;
int gSavedWide = 0;

namespace {

constexpr const char* kSource = "Source\\Interface\\OptionsMenu";
// The two sound kinds under which the sound system is told a volume.
constexpr int kSoundKind = 0;
constexpr int kMusicKind = 1;
constexpr float kSliderStep = 0.02f;
// Screen pixels per world unit at 768 lines.
constexpr float kPixelsPerUnit = 25.6f;

void SetShown(CSimpleObject* model, bool shown) {
  if (model) model->bVisible = shown ? 1 : 0;
}

}  // namespace

COptionsMenu::COptionsMenu(kyrcore::CCore* core) : CFormModel(core) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

COptionsMenu::~COptionsMenu() { COptionsMenu::Release(0); }

void COptionsMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Options.KYRM";
  info.ClickMeshFile = "Options.KYRT";
  info.nModels = MODEL_COUNT;
  // The order is that of the MODEL_ enum, and InitLayout also relies on the three "on" marks
  // coming before the three "off" marks.
  const char* models[MODEL_COUNT] = {"",           "Window",      "Check_3_on",  "Check_2_on",
                                     "Check_1_on", "Check_3_off", "Check_2_off", "Check_1_off"};
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = models[i];
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {
      "NamePanel", "Sound", "Music", "ModeName", "Mode", "Check_Tips", "Check_WideScreen", "Check_FullScreen"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
  info.nButtonModels = BUTTON_COUNT;
  const char* buttons[BUTTON_COUNT] = {
      "Close", "Apply", "Check_Tips", "Check_WideScreen", "Check_FullScreen", "Mode_Left", "Mode_Right"};
  for (int i = 0; i < BUTTON_COUNT; ++i) info.ButtonModelNames[i] = buttons[i];
  // The check boxes get no callback here; InitLayout gives them one that answers to the press.
  info.ButtonModelCallbacks[BUTTON_CLOSE] = OnOptionsClose;
  info.ButtonModelCallbacks[BUTTON_APPLY] = OnOptionsButton;
  info.ButtonModelCallbacks[BUTTON_MODE_LEFT] = OnOptionsButton;
  info.ButtonModelCallbacks[BUTTON_MODE_RIGHT] = OnOptionsButton;
}

// Leaves without touching gVideo, so unapplied screen choices are dropped; volume and tips changes
// have already been made.
void COptionsMenu::OnOptionsClose(CButtonModel*, float, float) { gRequestedState = gOptionsReturnState; }

void COptionsMenu::OnOptionsButton(CButtonModel* button, float, float) {
  // Only the index is stored; it has to match the BUTTON_ enum, which ActOnButton switches on.
  if (button) gOptionsButton = button->nIndex;
}

// --- Loading ---------------------------------------------------------------------------------------------

long COptionsMenu::LoadSlider(TiXmlElement* element, std::unique_ptr<COptionsSlider>& slider, int line,
                              const char* error) {
  // An existing slider is kept, so a second element of the same name is ignored. The line number
  // comes from the caller, so that the report points at the slider that failed.
  if (slider) return S_OK;
  slider = std::make_unique<COptionsSlider>(GetCore());
  if (FAILED(slider->Load(element))) {
    kyrcore::Report(kSource, line, error);
    return E_FAIL;
  }
  slider->SetButtonStep(kSliderStep);
  return S_OK;
}

long COptionsMenu::AfterLoad(TiXmlElement* form) {
  if (!form) {
    kyrcore::Report(kSource, __LINE__, "Null pointer Element");
    return E_FAIL;
  }
  LoadBackdrop(mModels[MODEL_BACKDROP], GetCore(), 6.0f);
  // Elements without a name or with an unknown one are passed over. A slider absent from the form
  // leaves its pointer null, which is why other methods test it.
  for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(form, "Slayder"); e;
       e = kyrcore::NextSiblingElementNoCase(e, "Slayder")) {
    const char* name = kyrcore::AttributeNoCase(e, "Name");
    if (!name) continue;
    long result = S_OK;
    if (MString(name) == "SlayderMusik")
      result = LoadSlider(e, mMusicSlider, __LINE__, "Init volume musik slayder.");
    else if (MString(name) == "SlayderSound")
      result = LoadSlider(e, mSoundSlider, __LINE__, "Init volume sound slayder.");
    if (FAILED(result)) return E_FAIL;
  }
  // Cleared first so that loading again does not double the list. One name is added per display
  // mode in the same order, which lets one index serve both lists.
  gModeNames.clear();
  for (const kyrcore::SDisplayModeI& mode : gDisplayModes)
    gModeNames.push_back(FormatText("%i X %i", mode.Width, mode.Height));
  return S_OK;
}

void COptionsMenu::InitLayout() {
  SetModelY(GetModel(MODEL_WINDOW), 8.0f);
  // The "off" marks lie at 10, the "on" marks at 11 and the buttons from 12 up. Marks start hidden
  // until UpdateCheckBoxes picks the right ones.
  for (int i = MODEL_TIPS_OFF; i <= MODEL_FULL_SCREEN_OFF; ++i) SetModelY(GetModel(i), 10.0f);
  for (int i = MODEL_TIPS_ON; i <= MODEL_FULL_SCREEN_ON; ++i) SetModelY(GetModel(i), 11.0f);
  for (int i = MODEL_TIPS_ON; i <= MODEL_FULL_SCREEN_OFF; ++i) SetShown(GetModel(i), false);
  // Listed in the order of the buttons from BUTTON_TIPS on, since k selects from both.
  const int offModels[3] = {MODEL_TIPS_OFF, MODEL_WIDE_OFF, MODEL_FULL_SCREEN_OFF};
  for (int k = 0; k < 3; ++k) {
    CButtonModel* check = GetButtonModel(BUTTON_TIPS + k);
    CSimpleObject* off = GetModel(offModels[k]);
    if (!check) continue;
    if (off) check->SetPosition(off->GetPosition());
    // A check box acts when the mouse button goes down.
    check->mCallbacks[kCallbackPress] = OnOptionsButton;
  }
  // Has to follow the loop above, because SetPosition also gave the check boxes the height of
  // their marks. The seven buttons end up between 12.0 and 12.6.
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(12.0f + 0.1f * static_cast<float>(i));
}

// --- Showing and frames --------------------------------------------------------------------------------

int COptionsMenu::Show() {
  CFormModel::Show();
  if (mMusicSlider) mMusicSlider->SetPoint(gMusicVolume);
  if (mSoundSlider) mSoundSlider->SetPoint(gSoundVolume);
  // From here on the mode, full screen and wide choices are working copies, so closing the window
  // leaves gVideo as it was.
  gModeCursor = gVideo.modeIndex;
  bFullScreen = gVideo.FullScreen == 1 ? 1 : 0;
  bWide = gVideo.Wide == 1 ? 1 : 0;
  bTips = gCurrentPlayer.bShowTips == 1 ? 1 : 0;
  // The boxes show today's settings from the first frame drawn (a hint's own box may have turned the
  // tips off since the options were last open), also under the screen fade and the drop-in.
  UpdateCheckBoxes();
  // The backdrop is taken out of the drop-in before the animation starts, so it stays in place
  // while the window moves.
  if (!mModelAnimated.empty()) mModelAnimated[MODEL_BACKDROP] = false;
  StartShowAnimation();
  return 1;
}

long COptionsMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Must be cleared before the base update, during which the callbacks run; clearing it later
  // would lose the click, and not clearing it would repeat an old one.
  gOptionsButton = -1;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  UpdateVolumes(dt, cursor);
  ActOnButton(gOptionsButton);
  UpdateCheckBoxes();
  // The mode index may lie outside the list, for example when there are no display modes; the
  // label then keeps its text.
  if (gModeCursor >= 0 && gModeCursor < static_cast<int>(gModeNames.size()))
    SetLabelText(LABEL_MODE, gModeNames[gModeCursor]);
  return S_OK;
}

// Passes a slider's value on as it is dragged, and calls the sound system only when the value
// differs from the stored one. The global is updated even without a sound system.
void COptionsMenu::UpdateVolumes(float dt, kyrgame::CMouseCursor* cursor) {
  kyrsound::CSoundSystem* sound = GetCore() ? GetCore()->GetSound() : nullptr;
  if (mMusicSlider) {
    mMusicSlider->Update(dt, cursor);
    if (mMusicSlider->GetPoint() != gMusicVolume) {
      gMusicVolume = mMusicSlider->GetPoint();
      if (sound) sound->SetVolume(kMusicKind, gMusicVolume);
    }
  }
  if (mSoundSlider) {
    mSoundSlider->Update(dt, cursor);
    if (mSoundSlider->GetPoint() != gSoundVolume) {
      gSoundVolume = mSoundSlider->GetPoint();
      if (sound) sound->SetVolume(kSoundKind, gSoundVolume);
    }
  }
}

void COptionsMenu::ActOnButton(int button) {
  // With no modes this is -1, so neither arrow can move a cursor that stands at 0.
  const int lastMode = static_cast<int>(gModeNames.size()) - 1;
  switch (button) {
    case BUTTON_APPLY: Apply(); break;
    case BUTTON_TIPS:
      bTips = bTips ? 0 : 1;
      // Written straight to the player, unlike the two screen settings below, which wait for
      // Apply.
      gCurrentPlayer.bShowTips = bTips;
      break;
    case BUTTON_WIDE: bWide = bWide ? 0 : 1; break;
    case BUTTON_FULL_SCREEN: bFullScreen = bFullScreen ? 0 : 1; break;
    case BUTTON_MODE_LEFT:
      if (gModeCursor > 0) --gModeCursor;
      break;
    case BUTTON_MODE_RIGHT:
      if (gModeCursor < lastMode) ++gModeCursor;
      break;
    default: break;
  }
}

// Writes the choices to gVideo and picks the next state. A new mode, refresh rate or full-screen
// setting leads to kStateReInit; a change of wide screen alone leads to kStateReInitWide; no
// change simply returns. Going from 1024 x 768 to 1280 x 1024 sets changed through both width and
// height.
void COptionsMenu::Apply() {
  // Saved before the first write to gVideo below, otherwise the new values would be stored.
  gSavedFullScreen = gVideo.FullScreen;
  gSavedModeIndex = gVideo.modeIndex;
  gSavedWide = gVideo.Wide;
  bool changed = (gVideo.FullScreen == 1) != (bFullScreen != 0);
  gVideo.FullScreen = bFullScreen ? 1 : 0;
  if (gModeCursor >= 0 && gModeCursor < static_cast<int>(gDisplayModes.size())) {
    const kyrcore::SDisplayModeI& mode = gDisplayModes[gModeCursor];
    // The first listed refresh rate is taken; a mode that lists none keeps the current one.
    const int refresh = mode.RefreshRates.empty() ? gVideo.RefreshRate : mode.RefreshRates.front();
    gVideo.modeIndex = gModeCursor;
    changed =
        changed || mode.Height != gVideo.Height || mode.Width != gVideo.Width || refresh != gVideo.RefreshRate;
    gVideo.Width = mode.Width;
    gVideo.Height = mode.Height;
    gVideo.RefreshRate = refresh;
  }
  if ((gSavedWide == 1) != (bWide != 0)) {
    // With nothing else changed, wide screen needs a monitor that supports it: without one, Wide
    // is set to 0 and the window closes without a video request. If the mode changes too, the full
    // re-initialisation below covers both.
    if (!changed) {
      const bool wideMonitor = GetRenderSystem() && GetRenderSystem()->IsWideMonitor();
      gVideo.Wide = wideMonitor ? bWide : 0;
      if (wideMonitor) gVideoRequest = 1;
      gRequestedState = wideMonitor ? kStateReInitWide : gOptionsReturnState;
      return;
    }
    gVideo.Wide = bWide;
  }
  if (changed) gVideoRequest = 1;
  gRequestedState = changed ? kStateReInit : gOptionsReturnState;
}

void COptionsMenu::ShowCheckMarks(int button, int onModel, int offModel, bool checked) {
  const CButtonModel* check = GetButtonModel(button);
  // In other button states, such as disabled, both marks are hidden; otherwise exactly one is
  // shown.
  const bool idle = check && (check->GetState() == kButtonDefault || check->GetState() == kButtonActive);
  SetShown(GetModel(onModel), idle && checked);
  SetShown(GetModel(offModel), idle && !checked);
}

void COptionsMenu::UpdateCheckBoxes() {
  ShowCheckMarks(BUTTON_FULL_SCREEN, MODEL_FULL_SCREEN_ON, MODEL_FULL_SCREEN_OFF, bFullScreen != 0);
  // The button's state is settled before its marks are chosen, because ShowCheckMarks reads that
  // state.
  if (CButtonModel* wide = GetButtonModel(BUTTON_WIDE)) {
    const bool wideMonitor = GetRenderSystem() && GetRenderSystem()->IsWideMonitor();
    // A box already ticked stays usable so that it can be unticked. Otherwise it needs a wide
    // monitor and full screen: ticking full screen on such a monitor enables it in the same frame.
    if (bWide || (wideMonitor && bFullScreen)) {
      // Resets only a disabled button, so that the active look under the cursor is not wiped each
      // frame.
      if (wide->GetState() == kButtonDisabled) wide->SetStateNow(kButtonDefault);
    } else {
      wide->SetStateNow(kButtonDisabled);
    }
  }
  ShowCheckMarks(BUTTON_WIDE, MODEL_WIDE_ON, MODEL_WIDE_OFF, bWide != 0);
  ShowCheckMarks(BUTTON_TIPS, MODEL_TIPS_ON, MODEL_TIPS_OFF, bTips != 0);
}

// --- The sliders beside the form's widgets ------------------------------------------------------------------

bool COptionsMenu::UpdateShowAnimation(float dt) {
  if (CFormModel::UpdateShowAnimation(dt)) return true;
  // The sliders make the labels' movement: the 3D buttons' displacement in world units, in pixels.
  float offset = 0.0f;
  // The first button that exists serves as the measure; its distance from rest stands for the
  // whole form.
  for (int i = 0; i < static_cast<int>(mButtonModelRest.size()); ++i) {
    if (const CButtonModel* button = GetButtonModel(i)) {
      offset = button->GetPosition().z - mButtonModelRest[i].z;
      break;
    }
  }
  // With GetKH() at 1, a button 10 units from rest gives 256 pixels.
  const float pixels = offset * kyrgame::GetKH() * kPixelsPerUnit;
  const std::pair<COptionsSlider*, kyrmath::Vec3> sliders[2] = {{mMusicSlider.get(), mMusicSliderRest},
                                                                {mSoundSlider.get(), mSoundSliderRest}};
  for (const auto& [slider, rest] : sliders) {
    if (!slider) continue;
    // Goes back to rest first, so the offset is applied afresh each frame and does not add up.
    slider->SetVirtualPosition(rest);
    slider->SetPosition(slider->GetPosition() - kyrmath::Vec3(0.0f, pixels, 0.0f));
    slider->Update(0.0f, nullptr);
  }
  return false;
}

// Records where the sliders belong before the animation moves them; UpdateShowAnimation measures
// from these positions.
void COptionsMenu::PrepareShowAnimation() {
  CFormModel::PrepareShowAnimation();
  if (mMusicSlider) mMusicSliderRest = mMusicSlider->GetVirtualPosition();
  if (mSoundSlider) mSoundSliderRest = mSoundSlider->GetVirtualPosition();
}

void COptionsMenu::RenderShowAnimation() {
  CFormModel::RenderShowAnimation();
  if (mMusicSlider) mMusicSlider->Render();
  if (mSoundSlider) mSoundSlider->Render();
}

// The sliders are drawn after the form's own interface, so they lie on top of it.
void COptionsMenu::RenderGUI() {
  CFormModel::RenderGUI();
  if (mMusicSlider) mMusicSlider->Render();
  if (mSoundSlider) mSoundSlider->Render();
}

// The sliders need the new screen rectangle separately from the form; the first one that fails
// ends the call with E_FAIL.
long COptionsMenu::ReInit(const kyrmath::Rect2* rect) {
  CFormModel::ReInit(rect);
  if (mMusicSlider && FAILED(mMusicSlider->ReInit(rect))) {
    kyrcore::Report(kSource, __LINE__, "ReInit SMusik");
    return E_FAIL;
  }
  if (mSoundSlider && FAILED(mSoundSlider->ReInit(rect))) {
    kyrcore::Report(kSource, __LINE__, "ReInit SSound");
    return E_FAIL;
  }
  return S_OK;
}

long COptionsMenu::Release(int flag) {
  CFormModel::Release(flag);
  // Dropping the sliders also lets a later load build new ones, since LoadSlider keeps any that
  // exist.
  mMusicSlider.reset();
  mSoundSlider.reset();
  return S_OK;
}
