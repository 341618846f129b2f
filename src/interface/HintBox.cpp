/*
 * Shows one hint at a time as a message box with an optional close button and an animated arrow at
 * the spot it explains. GetHintParamFromXml reads a hint, Init builds the parts once, and Show
 * sizes the box from its text, finds a place inside the view and sets the arrow and button to
 * match. Update and Render then work only while the hint is open. A click on the close button
 * merely raises gHintCloseRequest; the hint goes away when Close is called.
 */
#include "interface/HintBox.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Sounds.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "game/StaticObject3D.h"
#include "gui/GUIBaseMessageBox.h"
#include "gui/LayoutRead.h"
#include "interface/ButtonModelParam.h"
#include "interface/GameInterface.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "sound/Sound.h"

#include <cmath>
#include <cstring>

// Set by the close button's callback and cleared at the start of the next Update of an open hint,
// so it has to be read between the two.
int gHintCloseRequest = 0;

namespace {

constexpr const char* kSource = "Source\\Interface\\HintBox";
constexpr float kPi = 3.14159265f;
// The view the boxes are placed on, in world units, and the height of the close button.
constexpr float kViewHalfW = 20.0f;
constexpr float kViewHalfH = 15.0f;
// World units per virtual pixel (40 / 1024).
constexpr float kUnitsPerPixel = 0.0390625f;

// A missing attribute leaves out as it was and returns false, so the caller's default stays. A
// value other than the four accepted spellings, such as "yes", gives 0.
bool ReadFlag(const TiXmlElement* element, const char* name, uint8_t& out) {
  const char* value = kyrcore::AttributeNoCase(element, name);
  if (!value) return false;
  out = (!std::strcmp(value, "1") || !std::strcmp(value, "TRUE") || !std::strcmp(value, "true") ||
         !std::strcmp(value, "True"))
            ? 1
            : 0;
  return true;
}

void ReadXyz(const TiXmlElement* element, kyrmath::Vec3& out) {
  if (!element) return;
  kyrgame::LayoutFloat(element, "X", out.x);
  kyrgame::LayoutFloat(element, "Y", out.y);
  kyrgame::LayoutFloat(element, "Z", out.z);
}

void Fail(const char* text, int line) { kyrcore::Report(kSource, line, text); }

}  // namespace

void OnHintBoxClose(CButtonModel*, float, float) { gHintCloseRequest = 1; }

bool HintClickPressed() {
  const kyrcore::CInputSystem* input = gCore ? gCore->GetInput() : nullptr;
  return input && input->IsButton(0, kyrcore::INPUT_PRESSED);
}

void TakeHintClick() {
  if (kyrcore::CInputSystem* input = gCore ? gCore->GetInput() : nullptr) input->TakePress(0);
}

// The param is reset first, so nothing of an earlier hint remains in it. keys must hold count
// valid strings; the index of the first exact match becomes nEventHide, and an unknown event name
// leaves the default.
bool GetHintParamFromXml(const TiXmlElement* element, SHintParam& param, int count, const char* const* keys) {
  if (!element) {
    Fail("GetHintParamFromXml. Null pointer RootTeg", __LINE__);
    return false;
  }
  param = SHintParam();
  const char* event = kyrcore::AttributeNoCase(element, "EventHide");
  if (event && *event) {
    for (int i = 0; i < count; ++i)
      if (!std::strcmp(keys[i], event)) {
        param.nEventHide = i;
        break;
      }
  }
  ReadXyz(kyrgame::LayoutChild(element, "PosHint"), param.PosHint);
  ReadXyz(kyrgame::LayoutChild(element, "PosArrow"), param.PosArrow);
  kyrgame::LayoutString(element, "Text", param.Text);
  kyrgame::LayoutFloat(element, "AngleArrow", param.AngleArrow);
  ReadFlag(element, "Arrow", param.bArrow);
  ReadFlag(element, "CloseButton", param.bCloseButton);
  ReadFlag(element, "AutoPos", param.bAutoPos);
  return true;
}

// Puts the box centre on one of eight sides of the arrow's point, with hw and hh as half sizes.
// The angle counts half turns, so each quarter is one side, starting below the point and going
// anticlockwise. With the point at 0, 0, hw 5 and angle 0.5, side 2 gives a centre at x 6.15, z 0.
kyrmath::Vec2 HintAutoPosition(float angle, float ax, float az, float hw, float hh) {
  constexpr float kGap = 1.15f;
  constexpr float kDiagonal = 0.406586f;
  // The second modulo brings negative angles into 0..7: -0.25 gives -1, which becomes 7.
  const int k = ((static_cast<int>(angle * 4.0f) % 8) + 8) % 8;
  switch (k) {
    case 0: return {ax, az - kGap - hh};
    case 1: return {ax + hw + kDiagonal, az - kDiagonal - hh};
    case 2: return {ax + hw + kGap, az};
    case 3: return {ax + hw + kDiagonal, az + kDiagonal + hh};
    case 4: return {ax, az + kGap + hh};
    case 5: return {ax - hw - kDiagonal, az + kDiagonal + hh};
    case 6: return {ax - hw - kGap, az};
    default: return {ax - hw - kDiagonal, az - kDiagonal - hh};
  }
}

// The y of the result is the world's z. When a box is larger than the view the later test wins, so
// its right and top edges stay inside: hw 25 at x 0 moves to 5 and then to -5.
kyrmath::Vec2 HintClampToView(kyrmath::Vec2 c, float hw, float hh, float top) {
  if (c.x - hw < -kViewHalfW) c.x = hw - kViewHalfW;
  if (c.x + hw > kViewHalfW) c.x = kViewHalfW - hw;
  if (c.y - hh < -kViewHalfH) c.y = hh - kViewHalfH;
  if (c.y + hh > top) c.y = top - hh;
  return c;
}

// Clamping can push the box over the very point it explains, so the opposite side is tried next.
// With the point at z -14, hh 3 and angle 0, the box is pushed up to z -12 and covers it; the
// other side gives -9.85, which is clear. The angle changes only when that side is taken, so the
// arrow turns along. If both sides cover the point, the first is kept.
kyrmath::Vec2 HintBesideArrow(float& angle, float ax, float az, float hw, float hh, float top) {
  const auto place = [&](float turn) { return HintClampToView(HintAutoPosition(turn, ax, az, hw, hh), hw, hh, top); };
  const auto covers = [&](const kyrmath::Vec2& c) {
    return std::fabs(ax - c.x) < hw && std::fabs(az - c.y) < hh;
  };
  const kyrmath::Vec2 own = place(angle);
  if (!covers(own)) return own;
  const kyrmath::Vec2 opposite = place(angle + 1.0f);
  if (covers(opposite)) return own;
  angle += 1.0f;
  return opposite;
}

CHintBox::CHintBox() = default;

CHintBox::~CHintBox() { Release(); }

// A missing description of the close button is only reported, but a failure of the box, the button
// or an arrow frame ends the call with false. The callback is set after the description is loaded,
// so it holds whatever the layout says.
bool CHintBox::Init(const TiXmlElement* root) {
  if (!root) {
    Fail("HintBox. Null pointer RootTeg", __LINE__);
    return false;
  }
  pBox = std::make_unique<MessageBox>(gCore);
  if (pBox->Load(kyrgame::LayoutChild(root, "MSBoxHint"), nullptr) < 0) {
    Fail("Init MSBoxHint", __LINE__);
    return false;
  }
  SButtonModelParam close;
  if (!close.Load(kyrgame::LayoutChild(root, "ButtonClose"))) Fail("Init BClose param", __LINE__);
  close.Callbacks[kCallbackClick] = OnHintBoxClose;
  if (!mCloseButton.Init(close)) {
    Fail("Init BClose", __LINE__);
    return false;
  }
  mCloseButton.bVisible = 0;
  kyrgame::LayoutString(kyrgame::LayoutChild(root, "DontShowHints"), "Value", mDontShowText);
  for (int i = 0; i < kArrowFrames; ++i) {
    MString name;
    name.Format("Hint_strelka_%02d", i + 1);
    pArrow[i] = new kyrgame::CStaticObject3D(gCore);
    if (pArrow[i]->LoadModel("Hint_strelka.KYRM", name.c_str(), 0, 0, 1, 0) < 0) {
      Fail("init objArrow", __LINE__);
      return false;
    }
    pArrow[i]->SetScale(kyrmath::Vec3(1.0f, 1.0f, 1.0f));
  }
  return true;
}

// An empty text or a missing box closes the current hint and returns false. The final centre is
// written back into param->PosHint, so the caller's data changes.
bool CHintBox::Show(SHintParam* param) {
  if (!pBox || !param || param->Text.IsEmpty()) {
    bOpen = 0;
    return false;
  }
  bOpen = 1;
  pBox->VisibleBox("", param->Text.c_str(), "", "", mDontShowText.c_str(), kyrgame::GUI_MSGBOX_CHECK, 0);
  kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  const float screenW =
      render && render->GetScreenWidth() > 0 ? static_cast<float>(render->GetScreenWidth()) : 1024.0f;
  const float screenH =
      render && render->GetScreenHeight() > 0 ? static_cast<float>(render->GetScreenHeight()) : 768.0f;
  // The size is read only after VisibleBox has received the text.
  const float w = pBox->GetWidth();
  const float h = pBox->GetHeight();
  // Screen pixels become half sizes in world units: a box 512 wide on a 1024 screen gives 10, half
  // of its 20 units.
  const float hw = w / screenW * kViewHalfW;
  const float hh = h / screenH * kViewHalfH;
  // In play the box keeps off the HUD panel.
  const float top = gCurrentState == kStateLevelPlay ? CGameInterface::kPanelBottom : kViewHalfH;
  float angle = param->AngleArrow;
  // A hint placed by hand takes its vertical position from PosHint.y, while the arrow's point uses
  // z.
  const kyrmath::Vec2 centre =
      param->bAutoPos ? HintBesideArrow(angle, param->PosArrow.x, param->PosArrow.z, hw, hh, top)
                      : HintClampToView(kyrmath::Vec2(param->PosHint.x, param->PosHint.y), hw, hh, top);
  bArrowOn = param->bArrow;
  // Must follow the placement above, which may have turned the angle to the opposite side.
  if (bArrowOn) PlaceArrows(param->PosArrow, angle);
  param->PosHint.x = centre.x;
  param->PosHint.y = centre.y;
  // The box is placed by its offset from the screen centre on the 1024 x 768 screen, with y
  // running down. A centre at 10, 7.5 gives 256 and -192 before the scale factors.
  const float sx = kyrgame::GetKW() * ((centre.x + kViewHalfW) * 0.025f - 0.5f) * 1024.0f;
  const float sy = kyrgame::GetKH() * ((kViewHalfH - centre.y) * 0.0333333f - 0.5f) * 768.0f;
  pBox->SetPosition(kyrmath::Vec3(sx, sy, 0.0f));
  pBox->Update(0.0f, nullptr);
  nEventHide = param->nEventHide;
  PlaceCloseButton(param->bCloseButton != 0, centre.x, centre.y, w, h);
  if (kyrsound::CSound* sound = gSounds[kSoundHint]) sound->Play(2, 0.0f);
  return true;
}

// All frames get the same pose, so changing the frame in Update never moves the arrow. The
// orientation is set straight first, so the turn of the previous hint does not count.
void CHintBox::PlaceArrows(const kyrmath::Vec3& at, float angle) {
  fArrowTime = 0.0f;
  nArrowFrame = 0;
  for (kyrgame::CStaticObject3D* frame : pArrow) {
    if (!frame) continue;
    frame->SetOrientation(kyrmath::Vec3(0, 0, 1), kyrmath::Vec3(0, 1, 0));
    frame->SetPosition(at);
    // Seen from above with z up the screen, the turn goes anticlockwise: the arrow then points from the
    // box, on whichever of its eight sides the turn puts it, at the spot it shows.
    frame->RotateAxisY(-angle * kPi);
  }
}

void CHintBox::PlaceCloseButton(bool show, float x, float y, float w, float h) {
  mCloseButton.bVisible = show ? 1 : 0;
  if (!show || !pBox) return;
  // The button sits in the box's top-right inner corner.
  const float cx = x + (w / 2.0f - pBox->GetRamkaWidth()) * kUnitsPerPixel / kyrgame::GetKW();
  const float cz = y + (h / 2.0f - pBox->GetRamkaHeight()) * kUnitsPerPixel / kyrgame::GetKH();
  mCloseButton.SetPosition(kyrmath::Vec3(cx, layer::kHintCloseButton, cz));
  mCloseButton.SetStateNow(kButtonDefault);
  // A press that closed the hint before this one does not close this one too when it is let go.
  mCloseButton.bArmed = 0;
}

void CHintBox::ResetArrows() {
  for (kyrgame::CStaticObject3D* frame : pArrow)
    if (frame) frame->SetOrientation(kyrmath::Vec3(0, 0, 1), kyrmath::Vec3(0, 1, 0));
}

// An event of -1 closes whatever hint is open; another event closes only the hint waiting for it,
// and otherwise nothing changes. mOnSeen runs only on a match with nEventHide, and after bOpen is
// cleared, so a hint it opens is not shut again here.
bool CHintBox::Close(int event) {
  if (!bOpen || (event != -1 && event != nEventHide)) return false;
  bOpen = 0;
  mCloseButton.bVisible = 0;
  if (event == nEventHide && mOnSeen) mOnSeen();
  return true;
}

bool CHintBox::IsUnderMouse() const {
  if (!bOpen || !pBox) return false;
  return pBox->IsHover() || (mCloseButton.bVisible && mCloseButton.HitTestPoint(gMouseWorld));
}

int CHintBox::GetCheck() const { return pBox ? pBox->GetCheck() : 0; }

void CHintBox::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!bOpen || !pBox) return;
  // Cleared before the button is updated, so a click in this same update survives the call.
  gHintCloseRequest = 0;
  mCloseButton.Update(dt, &gMouseWorld);
  pBox->Update(dt, cursor);
  if (!bArrowOn) return;
  fArrowTime += dt;
  // Twenty frames a second, starting over after the last; the modulo keeps the index inside pArrow
  // for Render.
  nArrowFrame = static_cast<int>(fArrowTime * 20.0f) % kArrowFrames;
}

// The arrow is drawn last, over the box and its button.
void CHintBox::Render() {
  if (!bOpen || !pBox) return;
  pBox->Render();
  if (kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr) render->SetTransformIdentity();
  mCloseButton.Render();
  if (bArrowOn && pArrow[nArrowFrame]) pArrow[nArrowFrame]->Render();
}

long CHintBox::ReInit() {
  if (!pBox) return 0;
  if (pBox->ReInit(nullptr) < 0) {
    Fail("ReInit MSBoxHint", __LINE__);
    return E_FAIL;
  }
  mCloseButton.ReInit();
  return 0;
}

// Pointers are nulled as they are freed, so the destructor can follow an explicit Release, and
// Show then returns false until Init has run again.
void CHintBox::Release() {
  pBox.reset();
  mCloseButton.Release();
  for (kyrgame::CStaticObject3D*& frame : pArrow) {
    delete frame;
    frame = nullptr;
  }
  bOpen = 0;
}
