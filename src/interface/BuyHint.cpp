/*
 * Lays the pop-up out once per item and then animates it from a single timer. Show measures the
 * lines, wraps the description, places box and text around the item's screen point and restarts
 * the timer; Update turns fTimer into wait, fade-in or fade-out; Render draws the result. nShownId
 * tells which item is described and bVisible whether the box is on screen, so a hint that is
 * fading out is visible without an item. Load must have created the window before Show can do
 * anything.
 */
#include "interface/BuyHint.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/Sounds.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/Camera.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "interface/HintManager.h"
#include "render/RenderSystem.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>

#include <tinyxml.h>

namespace {

constexpr const char* kSource = "Source\\Interface\\BuyHint";
constexpr float kFadeOutRate = 3.3333f;  // 0.3 s
constexpr float kFadeInRate = 4.0f;      // 0.25 s
constexpr float kGrowFrom = 0.95f;
// Pixels per world unit of the 40 x 30 view on the 1024 x 768 virtual screen.
constexpr float kPixelsPerUnit = 25.6f;
constexpr float kLineGap = 3.0f;
constexpr float kStatusIndent = 4.0f;
// Horizontal flags use the two low bits and vertical ones the next two, so Show separates them
// with the masks 3 and 12: 10 means right and bottom.
constexpr int kAlignRight = 2;
constexpr int kAlignHCenter = 1;
constexpr int kAlignBottom = 8;
constexpr int kAlignVCenter = 4;

void Fail(const char* message, int line) { kyrcore::Report(kSource, line, message); }

kyrcore::CRenderSystem* RenderSystem() { return gCore ? gCore->GetRender() : nullptr; }

// The line's measured size, as its rectangle at the origin with a pixel to spare on each side.
float Measure(CBuyHint::SLine& line, float& width) {
  float w = 0.0f, h = 0.0f;
  line.Font.GetTextLength(line.Text.c_str(), w, h);
  line.Info.Rect = kyrmath::Rect2(0.0f, 0.0f, w + 2.0f, h + 2.0f);
  width = w + 2.0f;
  return h + 2.0f;
}

// Uses the height that Measure stored in the rectangle, so Measure has to run first. y moves on to
// the line's lower edge, ready for the next line.
void PlaceLine(CBuyHint::SLine& line, float left, float right, float& y) {
  const float height = line.Info.Rect.height;
  line.Info.Rect = kyrmath::Rect2(left, y, right, y + height);
  y += height;
}

void ShiftLine(CBuyHint::SLine& line, float dy) {
  kyrmath::Rect2& r = line.Info.Rect;
  r = kyrmath::Rect2(r.left, r.top + dy, r.right, r.bottom + dy);
}

// Replaces the alpha byte instead of multiplying it, so calling this every frame does not darken
// the colour step by step. Alpha 0.5 turns 0xFFFFCC00 into 0x80FFCC00.
uint32_t WithAlpha(uint32_t argb, float alpha) {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  return static_cast<uint32_t>(std::lround(a * 255.0f)) << 24 | (argb & 0x00FFFFFFu);
}

void DrawLine(kyrcore::CRenderSystem& render, CBuyHint::SLine& line) {
  if (line.Text.IsEmpty() || !line.Font.IsCreated()) return;
  const kyrgame::SInitInfoText& info = line.Info;
  render.DrawTextA(line.Font, info.Rect, line.Text.c_str(), info.fEraseRect, info.Color, info.Effect,
                   info.ColorEffect, info.Orientation);
}

}  // namespace

CBuyHint::CBuyHint() = default;

CBuyHint::~CBuyHint() { Release(); }

void CBuyHint::Release() {
  mWindow.reset();
  for (SLine* line : {&mMain, &mTitle, &mNoMoney, &mBought, &mNeed}) line->Font.Release(0);
}

bool CBuyHint::Load(const char* file) {
  TiXmlDocument document;
  if (!file || !kyrcore::LoadXmlFile(document, file)) return false;
  return Load(document.RootElement());
}

bool CBuyHint::Load(const TiXmlElement* root) {
  if (!root) {
    Fail("Null pointer RootTeg", __LINE__);
    return false;
  }
  Release();
  mWindow = std::make_unique<Window>(gCore);
  // A failed window does not fail Load: the texts are still read, but Show then refuses to run
  // because mWindow is null.
  if (FAILED(mWindow->Load(kyrgame::LayoutChild(root, "Window")))) {
    Fail("Init Window", __LINE__);
    mWindow.reset();
  } else {
    mWindow->SetVisible(true);
  }
  LoadLine(root, "MainText", mMain, false);
  // The description's authored rectangle, in screen pixels like the text it wraps.
  if (kyrgame::LayoutChild(kyrgame::LayoutChild(root, "MainText"), "Text")) mVirtualWrapRect = mMain.Info.Rect;
  // Scaled from the authored rectangle, which is kept apart because Show overwrites
  // mMain.Info.Rect with the measured line. ReInit repeats this from the same source, so mode
  // changes do not add up.
  mWrapRect = mVirtualWrapRect.Scale(kyrgame::GetKW(), kyrgame::GetKH());
  LoadLine(root, "Title", mTitle, false);
  LoadLine(root, "NoMoney", mNoMoney, true);
  LoadLine(root, "Bought", mBought, true);
  LoadLine(root, "Need", mNeed, true);
  return true;
}

void CBuyHint::LoadLine(const TiXmlElement* root, const char* name, SLine& line, bool fixedText) {
  const TiXmlElement* element = kyrgame::LayoutChild(root, name);
  if (!element) return;
  MString text;
  kyrgame::LoadTextBlock(element, text, line.Info, line.FontInfo);
  // Only the status lines keep the layout's text; the title and the description receive theirs
  // from Show.
  if (fixedText) line.Text = text;
  CreateLineFont(line);
}

void CBuyHint::CreateLineFont(SLine& line) {
  kyrcore::CRenderSystem* render = RenderSystem();
  if (render && !line.FontInfo.Name.IsEmpty() &&
      FAILED(kyrgame::CreateInitInfoFont(*render, line.Font, line.FontInfo, kyrgame::GetKH())))
    Fail("Init font.", __LINE__);
}

void CBuyHint::ReInit() {
  Hide(false);
  // The frame's refit hides it; the hint shows and hides the box itself.
  if (mWindow && SUCCEEDED(mWindow->ReInit(nullptr))) mWindow->SetVisible(true);
  mWrapRect = mVirtualWrapRect.Scale(kyrgame::GetKW(), kyrgame::GetKH());
  for (SLine* line : {&mMain, &mTitle, &mNoMoney, &mBought, &mNeed}) CreateLineFont(*line);
}

// Both -1 and UPGRADE_COUNT mean that there is no item; Update does not start a fade-in for
// either.
bool CBuyHint::HasItem() const { return nShownId != -1 && nShownId != UPGRADE_COUNT; }

void CBuyHint::ShowUpgrade(int id, const kyrmath::Vec3& anchor) {
  // Tested before any lookup, so calling this every frame over the same item costs little.
  if (id == nShownId || (gHintManager && gHintManager->IsActive())) return;
  if (id < 0 || id >= UPGRADE_COUNT) {
    Fail("Wrong upgrade", __LINE__);
    return;
  }
  const SUpgradeInfo& record = gUpgradeInfo.records[id];
  const uint8_t* owned = gCurrentPlayer.UpgradesOwned(gRoomTier);
  const int level = gCurrentPlayer.mMaxLevel;
  // Levels count from 1 and the list from 0: at level 3 the needed upgrade is vUpgradeNeed[2].
  // Level 0 or a level past the end of the list needs none.
  const bool need = level >= 1 && level - 1 < gUpgradeInfo.nLevels &&
                    level - 1 < static_cast<int>(gUpgradeInfo.vUpgradeNeed.size()) &&
                    gUpgradeInfo.vUpgradeNeed[level - 1] == id;
  const bool noMoney = !gUpgradeInfo.CanBuy(id, owned, gCurrentPlayer.mMoney);
  const bool bought = CUpgradeInfo::IsBought(id, owned);
  Show(id, anchor, record.Description, record.Name, record.Orientation, kyrmath::Vec2(record.x, record.y),
       bought, noMoney, need);
}

void CBuyHint::Show(int id, const kyrmath::Vec3& anchor, const MString& text, const MString& title,
                    int alignment, const kyrmath::Vec2& offset, bool bought, bool noMoney, bool need) {
  // Returning for the item already described keeps the timer running; without it, a call per frame
  // would restart the wait each time.
  if (id == nShownId || (gHintManager && gHintManager->IsActive())) return;
  if (id == -1) {
    Fail("Wrong upgrade", __LINE__);
    return;
  }
  if (!mWindow) {
    Fail("Null Window", __LINE__);
    return;
  }
  const kyrcore::CRenderSystem* render = RenderSystem();
  const int screenW = render ? render->GetScreenWidth() : static_cast<int>(kyrgame::kInterfaceWidth);
  const int screenH = render ? render->GetScreenHeight() : static_cast<int>(kyrgame::kInterfaceHeight);
  const kyrmath::Vec2 s = gCamera.WorldToOrthoScreen(40.0f, 30.0f, anchor, screenW, screenH);
  const float fw = mWindow->fRamkaWidth, fh = mWindow->fRamkaHeight;

  mTitle.bShow = !title.IsEmpty();
  mTitle.Text = title;
  mBought.bShow = bought;
  // Bought suppresses the other two status lines. StackLines relies on the same priority, so the
  // measured height matches what Render draws.
  mNeed.bShow = need && !bought;
  mNoMoney.bShow = noMoney && !bought;
  float maxLine = 2.0f, width = 0.0f;
  for (SLine* line : {&mTitle, &mBought, &mNeed, &mNoMoney})
    if (line->bShow) {
      Measure(*line, width);
      maxLine = std::max(maxLine, width);
    }
  // The other lines are measured first because a wide one widens the wrap: with an authored width
  // of 200 and a title measuring 242, the description wraps at 242.
  const float wrapWidth = std::max(mWrapRect.width, maxLine);
  mMain.Text = text;
  mMain.Font.InsertPerenos(mMain.Text, kyrmath::Rect2(0.0f, 0.0f, wrapWidth, mWrapRect.height));
  Measure(mMain, width);
  const float boxWidth = std::max(wrapWidth, width + 4.0f);

  const float ox = kyrgame::GetKW() * offset.x * kPixelsPerUnit;
  const float oy = kyrgame::GetKH() * offset.y * kPixelsPerUnit;
  float dx = 0.0f;
  // The border is counted on both sides. With s.x 500, fw 10, a box width of 200 and no offset,
  // left gives text from 510 to 710, right 290 to 490, and centre 400 to 600.
  if ((alignment & 3) == kAlignRight)
    dx = -2.0f * fw - boxWidth;
  else if ((alignment & 3) == kAlignHCenter)
    dx = -0.5f * boxWidth - fw;
  const float left = s.x + fw + dx + ox;
  const float right = left + boxWidth;
  const float top = s.y + fh;
  // The height is known only after stacking, so the lines are first placed below the point and
  // then shifted. With s.y 400, fh 10 and a height of 80 they start at 410; top moves them by -100
  // to end at 390, centre by -50, bottom not at all.
  const float contentHeight = StackLines(left, right, top) - top;
  float dy = -2.0f * fh - contentHeight;
  if ((alignment & 12) == kAlignBottom)
    dy = 0.0f;
  else if ((alignment & 12) == kAlignVCenter)
    dy = -0.5f * contentHeight - fh;
  dy += oy;
  for (SLine* line : {&mMain, &mTitle, &mNoMoney, &mBought, &mNeed}) ShiftLine(*line, dy);

  // The box is built relative to the item's point because SetPosition then moves it there; the
  // text lines keep absolute screen coordinates.
  mWindow->BuildVertices(kyrmath::Rect2(left - s.x, top + dy - s.y, right - s.x, top + dy + contentHeight - s.y));
  mWindow->SetPosition(kyrmath::Vec3(s.x, s.y, 0.5f));
  mWindow->Update(0.0f, nullptr);

  bFadingOut = false;
  bVisible = false;
  // After a hint seen for at least 0.4 s the timer starts at the end of the wait, so the Update(0)
  // below already makes the new one visible, at alpha 0.
  fTimer = fShownTime >= kQuickSwitch ? kDelay : 0.0f;
  fShownTime = 0.0f;
  nShownId = id;
  bSoundPlayed = false;
  Update(0.0f);
}

float CBuyHint::StackLines(float left, float right, float top) {
  const float gap = kLineGap * kyrgame::GetKH();
  float y = top;
  if (mTitle.bShow) {
    PlaceLine(mTitle, left, right, y);
    y += gap;
  }
  PlaceLine(mMain, left, right, y);
  // Bought ends the stack. With a scale of 1 and heights of 20, 60 and 20 for title, description
  // and this line, the result is top + 106.
  if (mBought.bShow) {
    y += gap;
    PlaceLine(mBought, left, right, y);
    return y;
  }
  for (SLine* line : {&mNeed, &mNoMoney})
    if (line->bShow) {
      y += gap;
      PlaceLine(*line, left + kStatusIndent, right, y);
    }
  return y;
}

void CBuyHint::Hide(bool fade) {
  if (!fade) bVisible = false;
  // With the item already forgotten, the timer must be left alone: the owner may call this every
  // frame, and a reset each time would hold the fade at its start.
  if (nShownId == -1) {
    bFadingOut = fade;
    return;
  }
  // fShownTime is kept, since the next Show reads it to decide whether to skip the wait.
  fTimer = 0.0f;
  nShownId = -1;
  bFadingOut = false;
}

void CBuyHint::Update(float dt) {
  if (bVisible && HasItem()) fShownTime += dt;
  fTimer += dt;
  if (!HasItem() || bFadingOut) {
    if (bVisible) {
      // Without an item fTimer counts from Hide: after 0.15 s a is about 0.5, and at 0.3 s the box
      // is switched off.
      const float a = kFadeOutRate * fTimer;
      if (a >= 1.0f) {
        bVisible = false;
        bFadingOut = false;
        fTimer = 0.0f;
      } else {
        if (mWindow) mWindow->SetAlpha(1.0f - a);
        SetTextAlpha(1.0f - a);
      }
    }
    if (!HasItem()) return;
  }
  if (fTimer < kDelay) return;
  if (!bSoundPlayed) {
    if (kyrsound::CSound* sound = gSounds[kSoundHintMini]) sound->Play(2, 0.0f);
    // Set even when there is no sound to play; Show clears it, so each item gets one attempt.
    bSoundPlayed = true;
  }
  bVisible = true;
  // At fTimer 0.8 the fade has run 0.1 s, so a is 0.4 and the scale 0.97; both reach 1 at 0.95 s.
  const float a = std::min(1.0f, kFadeInRate * (fTimer - kDelay));
  if (mWindow) {
    mWindow->SetScaleX(kGrowFrom + (1.0f - kGrowFrom) * a);
    mWindow->SetScaleY(kGrowFrom + (1.0f - kGrowFrom) * a);
    mWindow->SetAlpha(a);
    mWindow->Update(0.0f, nullptr);
  }
  SetTextAlpha(a);
}

void CBuyHint::SetTextAlpha(float alpha) {
  for (SLine* line : {&mMain, &mTitle, &mNoMoney, &mBought, &mNeed}) {
    line->Info.Color = WithAlpha(line->Info.Color, alpha);
    line->Info.ColorEffect = WithAlpha(line->Info.ColorEffect, alpha);
  }
}

void CBuyHint::Render() {
  kyrcore::CRenderSystem* render = RenderSystem();
  if (!bVisible || !render) return;
  if (mWindow) mWindow->Render();
  // The lines hold screen pixels, so a transform left over from earlier drawing must not move
  // them. They follow the window so that they lie on top of it.
  render->SetTransformIdentity();
  DrawLine(*render, mMain);
  if (mTitle.bShow) DrawLine(*render, mTitle);
  if (mBought.bShow)
    DrawLine(*render, mBought);
  else if (mNoMoney.bShow)
    DrawLine(*render, mNoMoney);
  if (mNeed.bShow) DrawLine(*render, mNeed);
}
