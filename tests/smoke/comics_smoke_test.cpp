// Visual smoke test of the nine comics under Xvfb, in the running game: each comic is opened the way the
// game opens it and its first page drawn once it has landed (build/comic01-p1.png ... comic09-p1.png),
// then its pages turned with Space and the whole comic drawn once the last page rests
// (comic01-all.png ...). Each caption writes its page's line in at most two lines inside its box, and
// nothing that comes later (the pages after it, the Next button) covers what the caption showed.
#include "menus/ComicsScreen.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "render/RenderSystem.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The caption's text colour, 0xFF2C3E5A.
constexpr int kInkR = 0x2c, kInkG = 0x3e, kInkB = 0x5a;

struct SArea {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// What a caption covers on the screen: its rectangle, where its label stands.
SArea CaptionArea(const CFormLabel& caption) {
  const kyrmath::Rect2& rect = caption.GetRect();
  const kyrmath::Vec3 at = caption.GetPosition();
  return {static_cast<int>(at.x + rect.left), static_cast<int>(at.y + rect.top), static_cast<int>(at.x + rect.right),
          static_cast<int>(at.y + rect.bottom)};
}

std::vector<uint8_t> Cut(const smoke::SFrame& frame, const SArea& area) {
  std::vector<uint8_t> pixels;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) pixels.insert(pixels.end(), frame.At(x, y), frame.At(x, y) + 3);
  return pixels;
}

int Lines(const char* text) {
  int lines = 1;
  for (const char* c = text; *c; ++c) lines += *c == '\n';
  return lines;
}

class ComicsSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n", 1357));
  }
  void TearDown() override { Game.Stop(); }

  static bool Landed(const CComicsScreen& comic) { return comic.mPageTime >= CComicsScreen::kFlightSeconds; }
  static smoke::SFrame Draw(CComicsScreen& comic) {
    return smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [&] { comic.Render(); });
  }
  static std::string Name(int comic, const char* what) {
    char name[32];
    std::snprintf(name, sizeof name, "comic%02d-%s.png", comic + 1, what);
    return name;
  }

  // The caption of the page that has just landed: shown, its line in at most two lines within its
  // rectangle on the screen, and written in the caption's ink.
  static void ExpectCaption(CComicsScreen& comic, const smoke::SFrame& frame) {
    const CFormLabel* caption = comic.GetLabel(comic.mPage);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->GetVisible());
    EXPECT_STRNE(caption->GetText(), "");
    EXPECT_LE(Lines(caption->GetWrappedText()), 2) << caption->GetWrappedText();
    const kyrmath::Vec2 size = caption->GetTextSize();
    const kyrmath::Rect2& rect = caption->GetRect();
    EXPECT_LE(size.x, rect.right - rect.left) << caption->GetText();
    EXPECT_LE(size.y, rect.bottom - rect.top) << caption->GetText();
    const SArea area = CaptionArea(*caption);
    EXPECT_GE(area.Left, 0);
    EXPECT_GE(area.Top, 0);
    EXPECT_LE(area.Right, frame.Width);
    EXPECT_LE(area.Bottom, frame.Height);
    EXPECT_GT(smoke::CountNear(frame, area.Left, area.Top, area.Right, area.Bottom, kInkR, kInkG, kInkB, 40), 150)
        << caption->GetText();
  }

  CGameFixture Game;
};

TEST_F(ComicsSmoke, EachPageTellsItsLineAndNothingLaterHidesIt) {
  for (int i = 0; i < kComicsScreenCount; ++i) {
    SCOPED_TRACE("comic " + std::to_string(i + 1));
    ASSERT_TRUE(Game.EnterFromMainMenu(kStateComicsFirst + i));
    CComicsScreen& comic = *gComicsScreens[i];
    ASSERT_TRUE(Game.RunUntil([&] { return Landed(comic); }, 30));
    smoke::SFrame frame = Draw(comic);
    EXPECT_TRUE(frame.Save(Name(i, "p1")));
    std::vector<SArea> areas;
    std::vector<std::vector<uint8_t>> shown;
    for (int page = 0;; ++page) {
      ASSERT_EQ(comic.mPage, page);
      ExpectCaption(comic, frame);
      areas.push_back(CaptionArea(*comic.GetLabel(page)));
      shown.push_back(Cut(frame, areas.back()));
      if (page == comic.mPageCount - 1) break;
      Game.PressKey(kyrcore::DIK_SPACE);
      ASSERT_TRUE(Game.RunUntil([&] { return comic.mPage == page + 1 && Landed(comic); }, 30));
      frame = Draw(comic);
    }
    ASSERT_TRUE(comic.GetButtonModel(CComicsScreen::BUTTON_NEXT)->bVisible);
    EXPECT_TRUE(frame.Save(Name(i, "all")));
    for (size_t page = 0; page < areas.size(); ++page) {
      const std::vector<uint8_t> now = Cut(frame, areas[page]);
      int changed = 0;
      for (size_t k = 0; k < now.size(); ++k) changed += std::abs(now[k] - shown[page][k]) > 24;
      EXPECT_EQ(changed, 0) << "caption " << page + 1 << " is covered";
    }
  }
}

}  // namespace
