#pragma once
// CButtonModel: the game's own 3D button. Four models, one per visual state (Default, Active under
// the mouse, Down while pressed, Disabled), are cross-faded by alpha; a caption is drawn with the font
// of the state; an invisible pick mesh decides whether the mouse is over it; four sounds and six
// callbacks report what the left mouse button did. It lives in a form's render list, sorted by its
// world Y like the form's models.
#include "interface/ButtonModelParam.h"
#include "render/Font.h"
#include "scene/RenderObject.h"
#include "scene/SimpleObject.h"

#include <cstdint>

namespace kyrgame {
class CTriangleObject3D;
}
namespace kyrsound {
class CSound;
}

class CButtonModel : public CRenderObject {
public:
  CButtonModel();
  ~CButtonModel() override;
  CButtonModel(const CButtonModel&) = delete;
  CButtonModel& operator=(const CButtonModel&) = delete;

  void Release() override;
  // The world Y of the button.
  float GetDepth() const override;
  void Render() override;
  // A null point does nothing at all: no input and no fade.
  void Update(float dt, const kyrmath::Vec3* point) override;
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  bool HitTestPoint(const kyrmath::Vec3& point) const override;

  // Centres the caption's screen rectangle on the button.
  virtual void LayoutText();
  // InitModel, InitClick, InitGUI and InitVariables in turn; the first failure is logged and ends it.
  virtual bool Init(const SButtonModelParam& param);
  virtual bool InitModel(const SButtonModelParam& param);
  virtual bool InitClick(const SButtonModelParam& param);
  // Sounds, fonts, text styles and the caption.
  virtual bool InitGUI(const SButtonModelParam& param);
  // Alphas, speeds and callbacks; the button moves to its Default model and shows Default.
  virtual bool InitVariables(const SButtonModelParam& param);
  // After a change of video mode: the caption is laid out again.
  virtual void ReInit();
  virtual void LoadTextures();
  virtual void UnloadTextures();
  virtual void RenderText();
  // The int is not used (callers pass 0).
  virtual void HandleInput(const kyrmath::Vec3* point, int);
  // Fades to the state in the following updates.
  virtual void SetState(int state);
  virtual void SetStateNow(int state);
  // Moves the models and the pick mesh, and lays the caption out again.
  virtual void SetPosition(const kyrmath::Vec3& position);
  // Changes only the depth; the caption stays where it is.
  virtual void SetY(float y);
  virtual void SetText(const MString& text);
  // Fades the whole button: every layer and the caption's colours are multiplied by a.
  virtual void SetAlpha(float a);

  int GetState() const { return nState; }
  int GetTargetState() const { return nTargetState; }
  const kyrmath::Vec3& GetPosition() const { return mPosition; }

  uint8_t bArmed = 0;
  int nIndex = -1;
  kyrcore::CFont mFonts[kButtonStateCount];
  kyrgame::SInitInfoText mTextInfo[kButtonStateCount];
  kyrgame::SInitInfoText mCurTextInfo;
  MString mText;
  kyrmath::Rect2 mTextRect;
  kyrmath::Rect2 mTextRectDown;
  ButtonModelCallback mCallbacks[kButtonCallbackCount] = {};
  kyrsound::CSound* mSounds[kButtonSoundCount] = {};
  kyrmath::Vec3 mPosition{0.0f, 0.0f, 0.0f};
  CSimpleObject mStateModels[kButtonStateCount];
  kyrgame::CTriangleObject3D* mClickMesh = nullptr;
  float mAlpha[kButtonStateCount] = {};
  float mStateAlpha[kButtonStateCount][kButtonStateCount] = {};
  float mSpeed[kButtonStateCount] = {};
  int nState = kButtonDefault;
  int nTargetState = kButtonDefault;
  int nPrevState = kButtonDefault;

private:
  void Fire(int callback, const kyrmath::Vec3& point);
  void FadeStep(float dt);
};
