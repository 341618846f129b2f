#pragma once
// CWorkshopItem: one thing of the workshop that an upgrade changes. It knows its upgrade, whether it
// is offered (shown) and owned, and carries a blinking price tag. What differs from thing to thing is
// four callbacks: how the salon object is drawn in its current look (previewing the upgrade under the
// mouse), whether the mouse is over it, how it is lit (full colour) or dimmed (a ghost), and where it
// is placed. CWorkshopItemPair is an item with a second upgrade: a station's repair and speed steps,
// shown one after the other on the station itself.
#include "core/MString.h"
#include "gui/InitInfo.h"
#include "math/KyrMath.h"
#include "scene/SimpleObject.h"

#include <functional>

namespace kyrcore {
class CFont;
}

class CBuyHint;

// The upgrade under the mouse and the upgrade clicked during the workshop's frame: reset at the start
// of each of its updates and written by its items in update order.
extern int gWorkshopHoverUpgrade;
extern int gWorkshopClickUpgrade;
// The workshop's buy hint; null when it did not load.
extern CBuyHint* gWorkshopBuyHint;

// The owned flags of the current salon, its tier held to the three salons.
uint8_t* WorkshopOwnedRow();
// Owned in the current salon.
bool WorkshopOwned(int id);
// The upgrade the highest opened level needs, -1 for none.
int WorkshopRequired();
// The required upgrade is set and not owned: nothing else can be bought.
bool WorkshopRequiredMissing();
// The level the catalogue is asked at: the salon's last level, but no further than the player has come.
int WorkshopLevelCap();

class CWorkshopItem {
public:
  using LookFn = std::function<void()>;
  using HitTestFn = std::function<bool(const kyrmath::Vec3* point, float* depth)>;
  using HighlightFn = std::function<void(bool lit)>;
  using MoveFn = std::function<void(const kyrmath::Vec3* pos)>;
  // The tag's strip: 16 rows, one every 0.08 s.
  static constexpr float kBlinkPeriod = 1.28f;

  CWorkshopItem();
  virtual ~CWorkshopItem();
  CWorkshopItem(const CWorkshopItem&) = delete;
  CWorkshopItem& operator=(const CWorkshopItem&) = delete;

  virtual void Release();
  virtual void Update(float dt);
  virtual void Render();
  // Shown, owned and price from the catalogue; an owned thing is lit for good.
  virtual void Refresh();
  virtual void SetPosition(const kyrmath::Vec3* pos);
  // The price's screen rectangle from the tag's place.
  virtual void UpdateTextRect();
  virtual void RenderPrice(kyrcore::CFont& font);

  // Loads the tag model and sets where it and its text stand.
  bool LoadTag(const kyrmath::Vec3& offset);
  bool IsHovered() const { return bHover != 0; }

  int nUpgrade = -1;
  uint8_t bShow = 1;
  uint8_t bHover = 0;
  uint8_t bBought = 0;
  LookFn fnLook;
  HitTestFn fnHitTest;
  HighlightFn fnHighlight;
  MoveFn fnMove;
  CSimpleObject mTag;
  MString mPriceText{"100$"};
  kyrgame::SInitInfoText mTextInfo;
  float mTextBox[8] = {-2.61f, -0.706f, -0.148f, -0.26f, 2.462f, 0.446f, 1.0f, 1.0f};
  kyrmath::Vec3 mTagOffset{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 mPos{0.0f, 0.0f, 0.0f};
  float fBlink = 0.0f;

protected:
  void Blink(float dt);
  bool HitMouse() const;
  // Hover, the buy hint and a click for upgrade id.
  void Point(int id);
  void DrawPrice(kyrcore::CFont& font);
  static MString PriceText(int id);
  // Offered (state 0 or 2) and allowed while the next level's upgrade is missing.
  static bool Offered(int id, int state);
};

class CWorkshopItemPair : public CWorkshopItem {
public:
  void Update(float dt) override;
  void Render() override;
  void Refresh() override;
  void RenderPrice(kyrcore::CFont& font) override;

  int nUpgrade2 = -1;
  uint8_t bShow2 = 0;
  uint8_t bBought2 = 0;

private:
  bool Pending() const { return (bShow && !bBought) || (bShow2 && !bBought2); }
};
