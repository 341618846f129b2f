// The buy hints of the shop screens in the real game after a change of display mode: the frame, the
// description's wrap and the fonts are those of the hint loaded afresh at the new mode, with square
// corners on a screen that is not 4:3.
#include "interface/BuyHint.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "menus/TovarMenu.h"
#include "menus/TrophyMenu.h"
#include "menus/VaruvHouse.h"
#include "menus/WorkshopItem.h"
#include "render/RenderSystem.h"
#include "support/GameFixture.h"

#include <string>

#include <gtest/gtest.h>

namespace {

constexpr const char* kShopHint = "Data\\Interface\\BuyHint.xml";
constexpr const char* kHouseHint = "Data\\Interface\\BuyHint_Heart.xml";

// The options ask for the new mode; the shell changes the device between frames and the game refits.
bool ChangeMode(CGameFixture& game, int width, int height) {
  if (!game.EnterFromMainMenu(kStateOptions)) return false;
  gVideo.Width = width;
  gVideo.Height = height;
  gVideoRequest = 1;
  gRequestedState = kStateReInit;
  // The refit waits for the screen's fade into the options to end.
  return game.RunUntil([] { return gCurrentState == kStateReInit; }, 60) &&
         game.RunUntil([] { return gCurrentState != kStateReInit; }, 60);
}

TEST(ShopHintModes, AfterAChangeOfModeEachShopsHintIsTheHintOfTheNewMode) {
  struct SMode {
    int width, height;
  };
  for (const SMode m : {SMode{1024, 768}, SMode{1280, 1024}, SMode{1280, 768}}) {
    SCOPED_TRACE("800x600 to " + std::to_string(m.width) + "x" + std::to_string(m.height));
    CGameFixture game;
    ASSERT_TRUE(game.StartAtMainMenu(1, "[Video]\nWidth=800\nHeight=600\nFullScreen=0\n"));
    ASSERT_EQ(gRenderSys->GetScreenWidth(), 800);
    struct SHint {
      const CBuyHint* hint;
      const char* file;
    };
    const SHint hints[] = {{gWorkshopBuyHint, kShopHint},
                           {gTovarMenu->mBuyHint.get(), kShopHint},
                           {gTrophyMenu->mBuyHint.get(), kShopHint},
                           {gVaruvHouse->mBuyHint.get(), kHouseHint}};
    ASSERT_TRUE(ChangeMode(game, m.width, m.height)) << game.ErrorText();
    ASSERT_EQ(gRenderSys->GetScreenWidth(), m.width);
    for (const SHint& h : hints) {
      SCOPED_TRACE(h.file);
      ASSERT_NE(h.hint, nullptr);
      ASSERT_TRUE(h.hint->mWindow);
      CBuyHint fresh;
      ASSERT_TRUE(fresh.Load(h.file));
      EXPECT_FLOAT_EQ(h.hint->mWindow->fRamkaWidth, fresh.mWindow->fRamkaWidth);
      EXPECT_FLOAT_EQ(h.hint->mWindow->fRamkaHeight, h.hint->mWindow->fRamkaWidth) << "square corners";
      EXPECT_TRUE(h.hint->mWindow->GetVisible()) << "the frame is drawn with the hint";
      EXPECT_FLOAT_EQ(h.hint->mWrapRect.width, fresh.mWrapRect.width);
      EXPECT_FLOAT_EQ(h.hint->mWrapRect.height, fresh.mWrapRect.height);
      EXPECT_FLOAT_EQ(h.hint->mMain.Font.GetScaleY(), fresh.mMain.Font.GetScaleY());
      EXPECT_FALSE(h.hint->IsVisible()) << "laid out anew for the next item";
    }
    game.Stop();
  }
}

}  // namespace
