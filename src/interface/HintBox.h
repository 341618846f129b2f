#pragma once
// CHintBox: the pop-up of one tutorial hint. A framed message with a check box that turns hints off, an
// optional close button and an optional animated arrow at a spot of the salon. It keeps no hint data:
// a hint manager owns the records (SHintParam), picks the hint and asks the box to show or close it.
#include "core/MString.h"
#include "gui/GUIBaseMoveObject.h"
#include "gui/GUIMessageBox.h"
#include "interface/ButtonModel.h"
#include "math/KyrMath.h"
#include "scene/DrawLayers.h"

#include <functional>
#include <memory>

class TiXmlElement;

namespace kyrgame {
class CMouseCursor;
class CStaticObject3D;
}  // namespace kyrgame

// One hint as its "Hint" element describes it.
struct SHintParam {
  int nEventHide = -1;  // index in the manager's key table of the event that closes it; -1 none
  // Centre of the box on the 40 x 30 world view: x -20..20, y -15 (bottom)..15 (top).
  kyrmath::Vec3 PosHint{0.0f, 0.0f, 0.0f};
  MString Text;  // empty: never shown
  uint8_t bArrow = 0;
  kyrmath::Vec3 PosArrow{0.0f, layer::kHintArrow, 0.0f};
  float AngleArrow = 0.0f;  // half-turns about the vertical axis
  uint8_t bCloseButton = 0;
  uint8_t bAutoPos = 0;  // the box sits beside the arrow instead of at PosHint
};

// Set by the close button's click, cleared at the start of every box update; the managers read it.
extern int gHintCloseRequest;
void OnHintBoxClose(CButtonModel* button, float x, float z);
// The left button went down this frame.
bool HintClickPressed();
// The left button's press of this frame goes no further: what lies under a hint does not take it.
void TakeHintClick();

// Reads a "Hint" element; EventHide names a key of keys[0..count). False (logged) for a null element.
bool GetHintParamFromXml(const TiXmlElement* element, SHintParam& param, int count, const char* const* keys);

class CHintBox {
public:
  static constexpr int kArrowFrames = 14;
  using MessageBox = kyrgame::CGUIBaseMoveObject<kyrgame::CGUIMessageBox>;

  CHintBox();
  ~CHintBox();
  CHintBox(const CHintBox&) = delete;
  CHintBox& operator=(const CHintBox&) = delete;

  // root: the manager's layout ("MSBoxHint", "ButtonClose", "DontShowHints"); false (logged) on failure.
  bool Init(const TiXmlElement* root);
  // Places and opens the box for param (whose PosHint takes the placement); false for an empty text.
  bool Show(SHintParam* param);
  // Closes the hint when event is its closing event or -1 (forced); the hint counts as seen when the
  // event is its own closing event, or when a hint without one is forced shut.
  bool Close(int event);
  void Update(float dt, kyrgame::CMouseCursor* cursor);
  void Render();
  long ReInit();
  void Release();
  // Resets every arrow frame's facing.
  void ResetArrows();
  bool IsOpen() const { return bOpen != 0; }
  // The mouse is over the open box or its close button (as of the box's last update).
  bool IsUnderMouse() const;
  int GetCheck() const;

  uint8_t bOpen = 0;
  std::unique_ptr<MessageBox> pBox;
  kyrgame::CStaticObject3D* pArrow[kArrowFrames] = {};  // owned
  float fArrowTime = 0.0f;
  int nArrowFrame = 0;
  MString mDontShowText;
  CButtonModel mCloseButton;
  int nEventHide = -1;
  int nHintId = -1;  // set by the manager before Show
  uint8_t bArrowOn = 0;
  // Told when a closing hint counts as seen (the main manager marks it; the minigame manager sets none).
  std::function<void()> mOnSeen;

private:
  void PlaceArrows(const kyrmath::Vec3& at, float angle);
  void PlaceCloseButton(bool show, float x, float y, float w, float h);
};

// Where the box of half extents (hw, hh) goes beside an arrow at (ax, az) turned by angle half-turns:
// one of eight positions around the arrow point, the result on the 40 x 30 view as (x, y).
kyrmath::Vec2 HintAutoPosition(float angle, float ax, float az, float hw, float hh);
// (x, y) moved so that the box of half extents (hw, hh) stays on the 40 x 30 view, below `top`.
kyrmath::Vec2 HintClampToView(kyrmath::Vec2 centre, float hw, float hh, float top = 15.0f);
// The box beside its arrow, kept on the view below `top`: on the side the arrow's turn gives, unless the
// view's edges push it back over the arrow point; then on the opposite side, and `angle` turns the arrow
// round (a half-turn more).
kyrmath::Vec2 HintBesideArrow(float& angle, float ax, float az, float hw, float hh, float top = 15.0f);
