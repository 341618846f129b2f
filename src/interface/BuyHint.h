#pragma once
// CBuyHint: the small framed pop-up of the shop screens that describes the thing under the mouse: a
// title, a wrapped description and one or two status lines (already bought; cannot be bought; needed
// for the next level). It appears next to the item after a short wait, fades and grows in, and fades
// out when the mouse leaves; moving straight on to another item shows that one at once. The owner
// calls Update every frame, Render from its 2D pass, and Hide when nothing is pointed at.
//
// Layout (children of the root, names ignoring case):
//   <Window> ... </Window>                      the frame (see interface/ScalingWindow.h)
//   <MainText> <Text ...><Rect .../></Text> <Font .../> </MainText>
//       the description; the Rect's width is the narrowest box and its height the wrap height
//   <Title> <Text .../> <Font .../> </Title>
//   <NoMoney>, <Bought>, <Need>: <Text Value="..." .../> <Font .../>   the fixed status lines
// The box is placed by alignment flags (horizontal LEFT 0 / CENTER 1 / RIGHT 2 plus vertical TOP 0 /
// CENTER 4 / BOTTOM 8) and an offset in world units from the item's screen point.
#include "core/MString.h"
#include "gui/GUIBaseMoveObject.h"
#include "gui/InitInfo.h"
#include "interface/ScalingWindow.h"
#include "math/KyrMath.h"
#include "render/Font.h"

#include <memory>

class TiXmlElement;

class CBuyHint {
public:
  using Window = kyrgame::CGUIBaseMoveObject<CScalingWindow>;
  // The wait before a new item's hint appears, and how long a hint must have been seen for the next
  // one to skip that wait.
  static constexpr float kDelay = 0.7f;
  static constexpr float kQuickSwitch = 0.4f;

  // One line of the box: whether it is drawn, its text, its style and rectangle, its font and the
  // font's description, from which a change of display mode creates it anew.
  struct SLine {
    bool bShow = false;
    MString Text;
    kyrgame::SInitInfoText Info;
    kyrcore::CFont Font;
    kyrgame::SInitInfoFont FontInfo;
  };

  CBuyHint();
  ~CBuyHint();
  CBuyHint(const CBuyHint&) = delete;
  CBuyHint& operator=(const CBuyHint&) = delete;

  // False when the file cannot be read or has no root; parts that are missing are logged and left out.
  bool Load(const char* file);
  bool Load(const TiXmlElement* root);
  // Describes item id at the world point anchor; nothing when that item is already described or a
  // tutorial hint is on screen.
  void Show(int id, const kyrmath::Vec3& anchor, const MString& text, const MString& title, int alignment,
            const kyrmath::Vec2& offset, bool bought, bool noMoney, bool need);
  // Show for an upgrade of the catalogue, with its texts and placement, in the current salon.
  void ShowUpgrade(int id, const kyrmath::Vec3& anchor);
  // Forgets the item: at once, or with a short fade.
  void Hide(bool fade);
  void Update(float dt);
  void Render();
  void Release();
  // After a change of display mode: the frame, the fonts and the wrap follow the new screen; the item
  // is forgotten, so that the next one is laid out anew.
  void ReInit();

  bool IsVisible() const { return bVisible; }
  int GetShownId() const { return nShownId; }

  bool bVisible = false;
  bool bSoundPlayed = false;
  std::unique_ptr<Window> mWindow;
  SLine mMain;
  kyrmath::Rect2 mWrapRect{0.0f, 0.0f, 200.0f, 100.0f};
  kyrmath::Rect2 mVirtualWrapRect{0.0f, 0.0f, 200.0f, 100.0f};  // as authored, on the 1024 x 768 screen
  SLine mTitle;
  SLine mNoMoney;
  SLine mBought;
  SLine mNeed;
  float fTimer = 0.0f;
  float fShownTime = 0.0f;
  int nShownId = -1;
  bool bFadingOut = false;

private:
  bool HasItem() const;
  void LoadLine(const TiXmlElement* root, const char* name, SLine& line, bool fixedText);
  void CreateLineFont(SLine& line);
  // Stacks the lines from top; returns the y below the last one.
  float StackLines(float left, float right, float top);
  void SetTextAlpha(float alpha);
};
