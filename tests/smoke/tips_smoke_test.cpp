// Visual smoke test of what a new player meets on the first day, as the real game draws it under Xvfb:
// the level start window with its tip below the goals and the prizes (levelstart-tips.png), each tip of
// the first level the moment it comes up (tips-<key>.png), the map after the first level with its level
// box, progress panel and tip (map-after-1.png), and the workshop's purchase window for what the second
// level needs (workshop-buy.png). Saved in the build folder for a person to look at.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/HintIds.h"
#include "core/ScanCodes.h"
#include "interface/HintManager.h"
#include "level/Level.h"
#include "menus/ConfirmBuy1.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MainMenu.h"
#include "menus/MapMenu.h"
#include "menus/NeedToBuyWindow.h"
#include "menus/WorkshopItem.h"
#include "menus/WorkshopMenu.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/SmokeKit.h"

#include <set>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class TipsSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n", 1234));
  }
  // What the window shows after the last frame: the whole screen as the game drew it.
  static smoke::SFrame Shown() { return smoke::ReadShown(SDL_GL_GetCurrentWindow()); }
  // The tip on screen, the first time it is up, is saved as tips-<its key>.png.
  void TakeTip() {
    if (!gHintManager || !gHintManager->IsActive()) return;
    const int id = gHintManager->pBox->nHintId;
    const std::string key = gHintManager->bLevelHint ? kLevelHintKeys[id] : kTutorialHintKeys[id];
    if (!mTips.insert(key).second) return;
    EXPECT_TRUE(Shown().Save("tips-" + key + ".png"));
  }
  // The tip box on screen, in screen pixels.
  static kyrmath::Rect2 TipBox(const SHintParam& param, const smoke::SFrame& frame) {
    const CHintBox& box = *gHintManager->pBox;
    const float x = (param.PosHint.x + 20.0f) / 40.0f * static_cast<float>(frame.Width);
    const float y = (15.0f - param.PosHint.y) / 30.0f * static_cast<float>(frame.Height);
    const float hw = box.pBox->GetWidth() / 2.0f, hh = box.pBox->GetHeight() / 2.0f;
    return kyrmath::Rect2(x - hw, y - hh, x + hw, y + hh);
  }
  static bool Overlap(const kyrmath::Rect2& a, const kyrmath::Rect2& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  CGameFixture Game;
  std::set<std::string> mTips;
};

TEST_F(TipsSmoke, TheFirstDayFromTheLevelStartToTheWorkshop) {
  ASSERT_TRUE(Game.PlayIntoFirstLevelStart());
  ASSERT_TRUE(Game.Frames(10));
  ASSERT_TRUE(gHintManager->IsActive());
  const smoke::SFrame start = Shown();
  ASSERT_TRUE(start.Save("levelstart-tips.png"));
  // The goals tip leaves the goals and the prizes to be read.
  const kyrmath::Rect2 tip = TipBox(gHintManager->mTutorialHints[gHintManager->pBox->nHintId].mParam, start);
  for (int label = CLoadLevelMenu::LABEL_GOAL1_NAME; label <= CLoadLevelMenu::LABEL_SILVER_HEART; ++label)
    EXPECT_FALSE(Overlap(tip, gLoadLevelMenu->GetLabel(label)->GetRect())) << "label " << label;

  CScriptedPlayer player(Game);
  player.mOnFrame = [this] { TakeTip(); };
  ASSERT_TRUE(player.StartLevel());
  // The tips of the first customers, up to the repair of the first station that breaks.
  const double until = Game.Now() + 150.0;
  while (!mTips.count(kTutorialHintKeys[kHintRemont]) && Game.Now() < until)
    ASSERT_TRUE(player.Step()) << player.Describe();
  for (const char* key : {"buyer_come_1", "buyer_zakaz", "buyer_procedure", "buyer_money", "remont"})
    EXPECT_TRUE(mTips.count(key)) << key;
  // The rest of the level is played headless elsewhere: the developer's key finishes it here.
  gDeveloperMode = 1;
  Game.PressKey(kyrcore::DIK_0);
  gDeveloperMode = 0;
  ASSERT_TRUE(player.LeaveResults());

  // The map once the coin has landed and its tip is up.
  ASSERT_TRUE(Game.RunUntil([] { return !gMapMenu->bCoinFlying && gHintManager->IsActive(); }, 600));
  ASSERT_TRUE(Game.Frames(40));
  ASSERT_TRUE(Shown().Save("map-after-1.png"));
  const CNeedToBuyWindow& panel = *gMapMenu->mPanel;
  EXPECT_TRUE(panel.GetLabel(CNeedToBuyWindow::LABEL_MONEY)->GetVisible());
  EXPECT_TRUE(panel.GetLabel(CNeedToBuyWindow::LABEL_HEART)->GetVisible());

  // In the workshop, what the third level will need, pointed at and clicked: its purchase window.
  ASSERT_TRUE(Game.CloseHints());
  Game.ClickButton(gMapMenu->mPanel.get(), CNeedToBuyWindow::BUTTON_WORKSHOP);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 200));
  ASSERT_TRUE(Game.CloseHints());
  const int need = gUpgradeInfo.GetUpgradeNeed(3);  // the bath tub, on offer from the second level
  const CWorkshopItem* item = nullptr;
  for (const CWorkshopItem* candidate : gWorkshopMenu->Items())
    if (candidate->bShow && candidate->nUpgrade == need) item = candidate;
  ASSERT_NE(item, nullptr);
  Game.MoveMouseToWorld(item->mPos.x, item->mPos.z);
  ASSERT_TRUE(Game.RunUntil([need] { return gWorkshopBuyHint->GetShownId() == need && gWorkshopBuyHint->IsVisible(); },
                            60));
  Game.ClickWorld(item->mPos.x, item->mPos.z);
  ASSERT_TRUE(Game.RunUntil([] { return gConfirmBuy1->GetVisible(); }, 10));
  ASSERT_TRUE(Game.Frames(20));
  ASSERT_TRUE(Shown().Save("workshop-buy.png"));
  EXPECT_EQ(std::string(gConfirmBuy1->GetButtonModel(CConfirmBuy1::BUTTON_OK)->mText.c_str()), "Buy");
}

}  // namespace
