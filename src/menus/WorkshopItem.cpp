/*
 * Decides from the upgrade catalogue whether a workshop thing is shown, owned or for sale, and
 * turns the mouse over it into a hover, a buy hint and a click. Refresh sets the flags and the
 * price text; Update then runs each frame and reports through the shared gWorkshopHoverUpgrade and
 * gWorkshopClickUpgrade, which the menu reads once its items have run. Drawing, hit testing,
 * lighting and moving go through optional callbacks, so an item without one simply skips that
 * step.
 */
#include "menus/WorkshopItem.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Rand.h"
#include "game/Camera.h"
#include "game/StaticObject3D.h"
#include "interface/BuyHint.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"

int gWorkshopHoverUpgrade = -1;
int gWorkshopClickUpgrade = -1;
CBuyHint* gWorkshopBuyHint = nullptr;

namespace {

constexpr const char* kTagFile = "upgrade_cennik.KYRM";
constexpr const char* kTagMesh = "cennik10";
constexpr float kBlinkRows = 12.5f;  // rows of the strip a second
constexpr float kBlinkRow = 0.0625f;

int State(int id) { return gUpgradeInfo.GetState(id, WorkshopOwnedRow(), WorkshopLevelCap()); }

}  // namespace

uint8_t* WorkshopOwnedRow() { return gCurrentPlayer.UpgradesOwned(gRoomTier); }

bool WorkshopOwned(int id) { return CUpgradeInfo::IsBought(id, WorkshopOwnedRow()); }

int WorkshopRequired() { return gUpgradeInfo.GetUpgradeNeed(gCurrentPlayer.mMaxLevel); }

bool WorkshopRequiredMissing() {
  const int required = WorkshopRequired();
  return required >= 0 && !WorkshopOwned(required);
}

int WorkshopLevelCap() { return gCurrentPlayer.RoomTierLevelCap(gRoomTier); }

CWorkshopItem::CWorkshopItem() {
  mTextInfo.Color = mTextInfo.ColorEffect = 0xFFFFFFFFu;
  mTextInfo.Orientation = 5;
  mTextInfo.fEraseRect = 0;
  mTextInfo.Effect = 0;
  mTag.bTexMatrix = 1;
  // A random starting phase within one period keeps the tags from blinking in step.
  fBlink = static_cast<float>(kyrcore::Rand()) * kBlinkPeriod / static_cast<float>(kyrcore::kRandMax);
}

CWorkshopItem::~CWorkshopItem() { CWorkshopItem::Release(); }

void CWorkshopItem::Release() { mTag.Release(); }

bool CWorkshopItem::LoadTag(const kyrmath::Vec3& offset) {
  mTagOffset = offset;
  const bool loaded = mTag.LoadModel(gCore, kTagFile, kTagMesh, 0, 2, 1, 0, 1);
  mTag.bTexMatrix = 1;
  return loaded;
}

MString CWorkshopItem::PriceText(int id) {
  if (id < 0 || id >= UPGRADE_COUNT) return MString();
  return FormatText("%d $", gUpgradeInfo.records[id].Price);
}

bool CWorkshopItem::Offered(int id, int state) {
  if (id < 0 || state == UPGRADE_NOT_OFFERED) return false;
  const int required = WorkshopRequired();
  // While the next level's upgrade is missing, only it and what is owned are shown.
  return state == UPGRADE_BOUGHT || id == required || required < 0 || WorkshopOwned(required);
}

// An owned thing is lit here because Update returns early for it and would not call fnHighlight
// again. A thing still for sale gets its light or dim from the next Update.
void CWorkshopItem::Refresh() {
  const int state = State(nUpgrade);
  bBought = state == UPGRADE_BOUGHT ? 1 : 0;
  bShow = Offered(nUpgrade, state) ? 1 : 0;
  mPriceText = PriceText(nUpgrade);
  if (bBought && fnHighlight) fnHighlight(true);
}

void CWorkshopItem::Blink(float dt) {
  // Whole periods are subtracted rather than the clock being reset, so a long frame keeps the
  // phase.
  for (fBlink += dt; fBlink >= kBlinkPeriod;) fBlink -= kBlinkPeriod;
  // The cast holds each row still until the next is due: at 0.5 s, 6.25 becomes row 6 and an
  // offset of 0.375. Below 1.28 s the row stays within 0..15.
  mTag.mTexMatrix[9] = static_cast<float>(static_cast<int>(fBlink * kBlinkRows)) * kBlinkRow;
}

bool CWorkshopItem::HitMouse() const {
  float depth = 0.0f;
  return fnHitTest && fnHitTest(&gMouseWorld, &depth);
}

// Overwrites what an item updated earlier in the frame has set, so where hit areas overlap the
// last one updated wins both the hover and the click.
void CWorkshopItem::Point(int id) {
  gWorkshopHoverUpgrade = id;
  if (gWorkshopBuyHint) gWorkshopBuyHint->ShowUpgrade(id, mPos);
  const kyrcore::CInputSystem* input = gCore ? gCore->GetInput() : nullptr;
  if (input && input->IsButton(0, kyrcore::INPUT_PRESSED)) gWorkshopClickUpgrade = id;
}

void CWorkshopItem::Update(float dt) {
  Blink(dt);
  if (!bShow || bBought) return;
  // Ownership is read again before lighting, so a thing bought since the last Refresh is lit and
  // loses its tag and price in this frame.
  bBought = WorkshopOwned(nUpgrade) ? 1 : 0;
  bHover = HitMouse() ? 1 : 0;
  if (bHover) Point(nUpgrade);
  if (fnHighlight) fnHighlight(bHover || bBought);
}

void CWorkshopItem::Render() {
  if (!bShow) return;
  if (fnLook) fnLook();
  if (!bBought) mTag.Render();
}

void CWorkshopItem::SetPosition(const kyrmath::Vec3* pos) {
  mPos = *pos;
  mTag.SetPosition(pos->x + mTagOffset.x, pos->y + mTagOffset.y, pos->z + mTagOffset.z);
  if (fnMove) fnMove(pos);
}

// SetPosition does not call this, so it has to run again after the tag moves or the screen size
// changes; otherwise the price stays at its old place. Without a tag model the box is taken around
// the origin.
void CWorkshopItem::UpdateTextRect() {
  const kyrmath::Vec3 p = mTag.pModel ? mTag.GetPosition() : kyrmath::Vec3(0.0f, 0.0f, 0.0f);
  const kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  const int w = render ? render->GetScreenWidth() : 1024, h = render ? render->GetScreenHeight() : 768;
  const kyrmath::Vec2 a = gCamera.WorldToOrthoScreen(40.0f, 30.0f, kyrmath::Vec3(p.x + mTextBox[0], 0.0f, p.z + mTextBox[1]), w, h);
  const kyrmath::Vec2 b = gCamera.WorldToOrthoScreen(40.0f, 30.0f, kyrmath::Vec3(p.x + mTextBox[2], 0.0f, p.z + mTextBox[3]), w, h);
  mTextInfo.Rect = kyrmath::Rect2(a.x, b.y, b.x, a.y);
}

void CWorkshopItem::RenderPrice(kyrcore::CFont& font) {
  if (bShow && !bBought) DrawPrice(font);
}

void CWorkshopItem::DrawPrice(kyrcore::CFont& font) {
  kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  if (!render || !font.IsCreated()) return;
  render->DrawTextA(font, mTextInfo.Rect, mPriceText.c_str(), mTextInfo.fEraseRect, mTextInfo.Color, mTextInfo.Effect,
                    mTextInfo.ColorEffect, mTextInfo.Orientation);
}

void CWorkshopItemPair::Refresh() {
  const int state1 = State(nUpgrade), state2 = State(nUpgrade2);
  bBought = nUpgrade != -1 && state1 == UPGRADE_BOUGHT ? 1 : 0;
  bBought2 = nUpgrade2 != -1 && state2 == UPGRADE_BOUGHT ? 1 : 0;
  bShow = Offered(nUpgrade, state1) ? 1 : 0;
  bShow2 = Offered(nUpgrade2, state2) ? 1 : 0;
  // The repair step's price until it is bought, then the speed step's.
  mPriceText = PriceText(bShow && !bShow2 ? nUpgrade : nUpgrade2);
  if (bShow && bBought && fnHighlight) fnHighlight(true);
}

void CWorkshopItemPair::Update(float dt) {
  Blink(dt);
  const bool hit = HitMouse();
  // Once nothing is left for sale the pair stops reacting. Until then the first step takes the
  // pointer while it is shown and not owned, and only after that does the second.
  if (!Pending()) return;
  bBought = WorkshopOwned(nUpgrade) ? 1 : 0;
  bBought2 = WorkshopOwned(nUpgrade2) ? 1 : 0;
  bHover = hit ? 1 : 0;
  if (hit) {
    if (bShow && !bBought && nUpgrade != -1)
      Point(nUpgrade);
    else if (bShow2 && !bBought2 && nUpgrade2 != -1)
      Point(nUpgrade2);
  }
  if (fnHighlight) fnHighlight(bHover != 0);
}

void CWorkshopItemPair::Render() {
  if (!bShow && !bShow2) return;
  if (fnLook) fnLook();
  if (!(bBought && bBought2)) mTag.Render();
}

void CWorkshopItemPair::RenderPrice(kyrcore::CFont& font) {
  if (Pending()) DrawPrice(font);
}
