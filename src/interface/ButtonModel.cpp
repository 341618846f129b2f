/*
 * Runs a button whose look is a blend of one model layer per state. Update passes the pointer to
 * HandleInput, which fires callbacks and picks nTargetState; FadeStep then moves the layer alphas
 * towards that state's row in mStateAlpha, and nState follows only on arrival. A click needs a
 * press and a release on the button, remembered in bArmed. Render draws the layers and RenderText
 * the label, which LayoutText places in screen pixels. Init must run first, as it fills the tables
 * that the rest reads.
 */
#include "interface/ButtonModel.h"

#include "core/Core.h"
#include "base/GameGlobals.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "game/InterfaceKoef.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/TextEffect.h"
#include "render/RenderSystem.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"

#include <cmath>

namespace {

constexpr const char* kSource = "Source\\Interface\\ButtonModel";
// Visible layers are stacked this far apart in Y, later states on top.
constexpr float kLayerStep = 0.032f;
// A layer fainter than this is not drawn.
constexpr float kVisibleAlpha = 0.05f;
constexpr float kWorldWidth = 40.0f;
constexpr float kWorldHeight = 30.0f;

void LogError(const char* text, int line) { kyrcore::Report(kSource, line, text); }

kyrcore::CRenderSystem* RenderSys() { return gCore ? gCore->GetRender() : nullptr; }

bool IsMouse(int mode) {
  const kyrcore::CInputSystem* input = gCore ? gCore->GetInput() : nullptr;
  return input && input->IsButton(0, mode);
}

void PlayOnce(kyrsound::CSound* sound) {
  if (!sound) return;
  // Stopped first, so a quick repeat starts the sound from its beginning.
  sound->Stop(0.0f);
  sound->Play(1, 0.0f);
}

// The colour with its alpha byte multiplied by a.
uint32_t FadeColour(uint32_t argb, float a) {
  float f = static_cast<float>(argb >> 24) / 255.0f * a;
  // Cut to 0..255 and rounded: an alpha of 128 with a = 0.5 becomes 64, and the colour bytes stay
  // as they are.
  uint32_t alpha = f >= 1.0f ? 255u : f <= 0.0f ? 0u : static_cast<uint32_t>(f * 255.0f + 0.5f);
  return (argb & 0x00FFFFFFu) | (alpha << 24);
}

}  // namespace

CButtonModel::CButtonModel() = default;

CButtonModel::~CButtonModel() { Release(); }

void CButtonModel::Release() {
  for (CSimpleObject& model : mStateModels) model.Release();
  for (kyrcore::CFont& font : mFonts) font.Release(0);
  delete mClickMesh;
  // The pointers are cleared after each delete, so Release can run again, as it does from the
  // destructor.
  mClickMesh = nullptr;
  for (kyrsound::CSound*& sound : mSounds) {
    delete sound;
    sound = nullptr;
  }
  mText = "";
}

float CButtonModel::GetDepth() const { return mPosition.y; }

void CButtonModel::Render() {
  if (!bVisible) return;
  float y = mPosition.y;
  for (int k = 0; k < kButtonStateCount; ++k) {
    // A skipped layer takes no height: if only layers 0 and 2 show, they lie at y and y + 0.032.
    if (mAlpha[k] <= kVisibleAlpha) continue;
    CSimpleObject& layer = mStateModels[k];
    layer.SetPosition(mPosition.x, y, mPosition.z);
    layer.SetAlpha(mAlpha[k]);
    layer.Render();
    y += kLayerStep;
  }
}

void CButtonModel::Update(float dt, const kyrmath::Vec3* point) {
  // Without a pointer position fades stand still too.
  if (!point) return;
  // Input comes first, so a new target starts fading in the same frame.
  HandleInput(point, 0);
  if (nState == nTargetState) {
    // Written again every frame while the button is at rest, so a SetAlpha lasts only until the
    // next Update.
    for (int k = 0; k < kButtonStateCount; ++k) mAlpha[k] = mStateAlpha[nState][k];
    mCurTextInfo = mTextInfo[nState];
  } else {
    FadeStep(dt);
  }
  // A press is forgotten once the button has left Down completely. Someone who slides off and
  // returns before the fade ends can still finish the click.
  if (nState != kButtonDown && nTargetState != kButtonDown) bArmed = 0;
}

void CButtonModel::FadeStep(float dt) {
  // The speed belongs to the state being entered, not the one being left.
  const float speed = mSpeed[nTargetState];
  // A fade that can never arrive is taken as an instant change.
  if (!(speed > 0.0f)) {
    SetStateNow(nTargetState);
    return;
  }
  const float step = dt * speed;
  bool arrived = true;
  for (int k = 0; k < kButtonStateCount; ++k) {
    const float target = mStateAlpha[nTargetState][k];
    float& alpha = mAlpha[k];
    // A layer moves only if the step stays short of its goal. With a step of 0.2 and a goal of 1,
    // 0.5 moves to 0.7, while 0.9 waits there until all layers are that close and SetStateNow puts
    // them on their goals.
    if (alpha < target && alpha + step < target) {
      alpha += step;
      arrived = false;
    } else if (alpha > target && alpha - step > target) {
      alpha -= step;
      arrived = false;
    }
  }
  if (arrived) SetStateNow(nTargetState);
}

bool CButtonModel::HitTest(const kyrmath::Vec3& point, float& depth) const {
  // Without a click mesh nothing is ever hit, so the button shows but takes no input.
  return mClickMesh && mClickMesh->PickOrthoPointY(point, depth) != 0;
}

bool CButtonModel::HitTestPoint(const kyrmath::Vec3& point) const {
  float depth = 0.0f;
  return HitTest(point, depth);
}

void CButtonModel::LayoutText() {
  kyrcore::CRenderSystem* render = RenderSys();
  if (!render) return;
  const kyrmath::Vec2 screen = gCamera.WorldToOrthoScreen(kWorldWidth, kWorldHeight, mPosition,
                                                          render->GetScreenWidth(), render->GetScreenHeight());
  float w = 0.0f;
  float h = 0.0f;
  // Measured with the default font for all states, so the label's box does not change size with
  // the state.
  mFonts[kButtonDefault].GetTextLength(mText.c_str(), w, h);
  w += 2.0f;
  h += 2.0f;
  // The text is centred with a whole-pixel offset: a measured width of 100 becomes 102, and the
  // left edge lies trunc(51.5) = 51 pixels left of the centre.
  const float left = screen.x - std::trunc((w + 1.0f) * 0.5f);
  const float top = screen.y - std::trunc((h + 1.0f) * 0.5f);
  mTextRect = kyrmath::Rect2(left, top, left + w, top + h);
  const float kw = kyrgame::GetKW();
  const float kh = kyrgame::GetKH();
  // The pressed label is shifted right and down by one scaled unit.
  mTextRectDown = kyrmath::Rect2(left + kw, top + kh, left + w + kw, top + h + kh);
}

bool CButtonModel::Init(const SButtonModelParam& param) {
  // The order matters: InitVariables takes the position from the default model, moves the click
  // mesh, lays out the text and copies the text style, so all of these must be set before it.
  // Missing meshes, fonts and sounds are logged at most and do not fail Init.
  if (!InitModel(param)) {
    LogError("Init model", __LINE__);
    return false;
  }
  if (!InitClick(param)) {
    LogError("Init click", __LINE__);
    return false;
  }
  if (!InitGUI(param)) {
    LogError("Init GUI", __LINE__);
    return false;
  }
  if (!InitVariables(param)) {
    LogError("Init variables", __LINE__);
    return false;
  }
  return true;
}

bool CButtonModel::InitModel(const SButtonModelParam& param) {
  if (param.FileModel.IsEmpty()) return true;
  for (int k = 0; k < kButtonStateCount; ++k) {
    // An unnamed state keeps an empty layer.
    if (param.ModelNames[k].IsEmpty()) continue;
    mStateModels[k].LoadModel(gCore, param.FileModel.c_str(), param.ModelNames[k].c_str(), 1, 2,
                              param.ModelLoadParam, 0, 1);
  }
  return true;
}

bool CButtonModel::InitClick(const SButtonModelParam& param) {
  if (param.FileClick.IsEmpty() || param.Click.IsEmpty()) return true;
  delete mClickMesh;
  mClickMesh = new kyrgame::CTriangleObject3D(gCore);
  if (FAILED(mClickMesh->LoadModel(param.FileClick.c_str(), param.Click.c_str(), 1, 2))) {
    delete mClickMesh;
    mClickMesh = nullptr;
    LogError("Init click", __LINE__);
    // The button stays usable as a picture when its mesh fails, so this still counts as success.
    return true;
  }
  mClickMesh->SetPosition(mPosition);
  return true;
}

bool CButtonModel::InitGUI(const SButtonModelParam& param) {
  static const char* const kSoundErrors[kButtonSoundCount] = {"Load sound click.", "Load sound down.",
                                                              "Load sound up.", "Load sound db click."};
  kyrsound::CSoundSystem* soundSys = gCore ? gCore->GetSound() : nullptr;
  for (int i = 0; i < kButtonSoundCount; ++i) {
    const kyrsound::SInitSoundInfo& info = param.Sounds[i];
    if (info.FileName.IsEmpty()) continue;
    // Frees the sound of an earlier Init in the same slot.
    delete mSounds[i];
    mSounds[i] = new kyrsound::CSound(0, 0);
    // A silent system loads nothing and has said so once itself.
    const bool silent = soundSys && !soundSys->IsOpen();
    // LoadSound returns 0 on failure. The sound object is kept in either case, so the priority
    // below can be set.
    if (!silent && (!soundSys || soundSys->LoadSound(info.FileName.c_str(), *mSounds[i], 0) == 0))
      LogError(kSoundErrors[i], __LINE__);
    mSounds[i]->SetPrioritet(info.Prioritet);
  }
  for (int s = 0; s < kButtonStateCount; ++s) {
    mTextInfo[s] = param.Texts[s];
    if (!CreateStyleFont(mFonts[s], param.Fonts[s])) LogError("Init font.", __LINE__);
  }
  mText = param.Text;
  return true;
}

bool CButtonModel::InitVariables(const SButtonModelParam& param) {
  for (int s = 0; s < kButtonStateCount; ++s) {
    mSpeed[s] = param.Speed[s];
    for (int k = 0; k < kButtonStateCount; ++k) mStateAlpha[s][k] = param.Alpha[s][k];
  }
  for (int i = 0; i < kButtonCallbackCount; ++i) mCallbacks[i] = param.Callbacks[i];
  SetPosition(mStateModels[kButtonDefault].GetPosition());
  // Set before SetStateNow, which copies nState into nPrevState; both then start at the default
  // state.
  nState = kButtonDefault;
  SetStateNow(kButtonDefault);
  return true;
}

// The text boxes are in pixels, so they must be worked out again when the screen size changes.
void CButtonModel::ReInit() { LayoutText(); }

void CButtonModel::LoadTextures() {
  for (CSimpleObject& model : mStateModels)
    if (model.pModel) model.pModel->LoadTextureMesh();
}

void CButtonModel::UnloadTextures() {
  for (CSimpleObject& model : mStateModels)
    if (model.pModel) model.pModel->UnLoadTextureMesh();
}

void CButtonModel::RenderText() {
  kyrcore::CRenderSystem* render = RenderSys();
  if (!bVisible || mText.IsEmpty() || !render) return;
  render->SetTransformIdentity();
  // The font follows the target at once, but the shifted box is used only when the fade into Down
  // has arrived.
  render->DrawTextA(mFonts[nTargetState], nState == kButtonDown ? mTextRectDown : mTextRect, mText.c_str(),
                    mCurTextInfo.fEraseRect, mCurTextInfo.Color, mCurTextInfo.Effect, mCurTextInfo.ColorEffect,
                    mCurTextInfo.Orientation);
}

void CButtonModel::Fire(int callback, const kyrmath::Vec3& point) {
  // Callbacks get the floor coordinates x and z. They must not delete the button, because
  // HandleInput goes on using its members afterwards.
  if (mCallbacks[callback]) mCallbacks[callback](this, point.x, point.z);
}

void CButtonModel::HandleInput(const kyrmath::Vec3* point, int) {
  if (!point || !bVisible || nState == kButtonDisabled) return;
  // Leaving the button aims at Default, but bArmed is left for Update to clear.
  if (!HitTestPoint(*point)) {
    SetState(kButtonDefault);
    return;
  }
  // Fires every frame while the pointer is over the button, not just on entry.
  Fire(kCallbackHover, *point);
  int newState = kButtonActive;
  // The second press of a double click is left to the branch below, so it fires no press callback.
  if (IsMouse(kyrcore::INPUT_PRESSED) && !IsMouse(kyrcore::INPUT_DOUBLE)) {
    bArmed = 1;
    PlayOnce(mSounds[kButtonSoundClick]);
    Fire(kCallbackPress, *point);
    newState = kButtonDown;
    // Aimed at Down at once, so that a release in the same frame completes the click.
    SetState(newState);
  }
  if (IsMouse(kyrcore::INPUT_HELD)) {
    // Restarted on every frame the button is held.
    PlayOnce(mSounds[kButtonSoundDown]);
    Fire(kCallbackHeld, *point);
    newState = kButtonDown;
  }
  if (IsMouse(kyrcore::INPUT_UP)) Fire(kCallbackUp, *point);
  // Down may still be only the target if the release comes before the fade ends. A release without
  // a press on this button does nothing, as bArmed is 0.
  if (bArmed && (nState == kButtonDown || nTargetState == kButtonDown) && IsMouse(kyrcore::INPUT_RELEASED)) {
    PlayOnce(mSounds[kButtonSoundUp]);
    Fire(kCallbackClick, *point);
  }
  if (IsMouse(kyrcore::INPUT_DOUBLE)) {
    bArmed = 1;
    PlayOnce(mSounds[kButtonSoundDbClick]);
    Fire(kCallbackDbClick, *point);
  }
  // Settles the target for this frame: Down while pressed or held, otherwise Active.
  SetState(newState);
}

// Only sets the goal; the fade in Update makes the change.
void CButtonModel::SetState(int state) { nTargetState = state; }

void CButtonModel::SetStateNow(int state) {
  // Must come before nState is overwritten.
  nPrevState = nState;
  nState = nTargetState = state;
  for (int k = 0; k < kButtonStateCount; ++k) mAlpha[k] = mStateAlpha[state][k];
  mCurTextInfo = mTextInfo[state];
}

void CButtonModel::SetPosition(const kyrmath::Vec3& position) {
  mPosition = position;
  for (CSimpleObject& model : mStateModels) model.SetPosition(position.x, position.y, position.z);
  if (mClickMesh) mClickMesh->SetPosition(position);
  // The text boxes come from the world position, so each move needs a new layout.
  LayoutText();
}

void CButtonModel::SetY(float y) {
  // The text is not laid out again: the camera looks straight down y, so a change of height moves
  // nothing on the screen.
  mPosition.y = y;
  for (CSimpleObject& model : mStateModels) model.SetPosition(mPosition.x, mPosition.y, mPosition.z);
  if (mClickMesh) mClickMesh->SetPosition(mPosition);
}

void CButtonModel::SetText(const MString& text) {
  mText = text;
  LayoutText();
}

void CButtonModel::SetAlpha(float a) {
  // Scales the resting values of nState, not the current ones, so repeated calls do not add up:
  // 0.5 twice still gives half.
  for (int k = 0; k < kButtonStateCount; ++k) mAlpha[k] = a * mStateAlpha[nState][k];
  mCurTextInfo.Color = FadeColour(mTextInfo[nState].Color, a);
  mCurTextInfo.ColorEffect = FadeColour(mTextInfo[nState].ColorEffect, a);
}
