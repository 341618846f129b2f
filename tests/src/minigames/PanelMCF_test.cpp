// The client's-pet panel on its shipped layout, driven frame by frame: the medal and the coins beside the
// clock as it passes the gold and silver times, the warnings before them, the red clock after a penalty,
// and the coins' flights to the money counter.
#include "minigames/PanelMCF.h"

#include "base/GameStates.h"
#include "minigames/MinigameCat.h"
#include "scene/ParticleManager.h"
#include "support/GameFixture.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

class PanelMCFTest : public ::testing::Test {
protected:
  void SetUp() override {
    Game.AddPlayer("Anna");
    Game.WriteIni("[Game]\nPlayerName=Anna\n");
    ASSERT_TRUE(Game.Start());
    // The cats game's own panel, shown as the game shows it; the game stays in the main menu and
    // leaves the panel to the test.
    ASSERT_NE(gMinigameCat, nullptr);
    ASSERT_NE(gMinigameCat->pPanelMCF, nullptr);
    Panel = gMinigameCat->pPanelMCF.get();
    Panel->fTimeGold = 60.0f;
    Panel->fTimeSilver = 120.0f;
    Panel->Show();
  }

  // The clock runs to `seconds` in steps of dt.
  void RunTo(float seconds, float dt = 0.5f) {
    Panel->bTimeRun = 1;
    while (Panel->fTime < seconds) Panel->Update(dt, nullptr);
  }
  bool Shown(int label) const { return Panel->GetLabel(label)->GetVisible(); }
  bool ModelShown(int model) const { return Panel->GetModel(model)->bVisible != 0; }

  CGameFixture Game;
  CPanelMCF* Panel = nullptr;
};

TEST_F(PanelMCFTest, TheMedalIsGoldToTheGoldTimeSilverToTheSilverTimeAndEachWarningSoundsOnce) {
  EXPECT_STREQ(Panel->GetLabel(CPanelMCF::LABEL_TIME_GOLD)->GetText(), "01:00");
  EXPECT_STREQ(Panel->GetLabel(CPanelMCF::LABEL_TIME_SILVER)->GetText(), "02:00");
  RunTo(56.5f);
  EXPECT_EQ(Panel->bGoldWarn, 0);
  RunTo(57.0f);
  EXPECT_EQ(Panel->bGoldWarn, 1) << "three seconds before the gold time";
  RunTo(60.0f);
  EXPECT_EQ(Panel->nMedal, 2) << "the gold time itself still wins gold";
  EXPECT_TRUE(ModelShown(CPanelMCF::MODEL_GOLD_COIN) && Shown(CPanelMCF::LABEL_TIME_GOLD));
  EXPECT_FALSE(ModelShown(CPanelMCF::MODEL_SILVER_COIN) || Shown(CPanelMCF::LABEL_TIME_SILVER));
  RunTo(60.5f);
  EXPECT_EQ(Panel->nMedal, 1);
  EXPECT_FALSE(ModelShown(CPanelMCF::MODEL_GOLD_COIN) || Shown(CPanelMCF::LABEL_TIME_GOLD));
  EXPECT_TRUE(ModelShown(CPanelMCF::MODEL_SILVER_COIN) && Shown(CPanelMCF::LABEL_TIME_SILVER));
  EXPECT_EQ(Panel->bSilverWarn, 0);
  RunTo(117.0f);
  EXPECT_EQ(Panel->bSilverWarn, 1);
  RunTo(120.0f);
  EXPECT_EQ(Panel->nMedal, 1);
  RunTo(120.5f);
  EXPECT_EQ(Panel->nMedal, 0);
  EXPECT_FALSE(ModelShown(CPanelMCF::MODEL_SILVER_COIN) || Shown(CPanelMCF::LABEL_TIME_SILVER));
  EXPECT_STREQ(Panel->GetLabel(CPanelMCF::LABEL_TIME)->GetText(), "02:00");
}

TEST_F(PanelMCFTest, APenaltyJumpsTheClockWhileTheRedTimeRacesUpAndBlinks) {
  constexpr float kDt = 0.05f;
  RunTo(40.0f);
  Panel->AddTime(15.0f);
  EXPECT_FLOAT_EQ(Panel->fTime, 55.0f);
  bool blinkedOff = false;
  float caughtUp = -1.0f;
  float elapsed = 0.0f;
  Panel->bTimeRun = 0;  // the red count is watched against a standing clock
  while (Panel->fRedTime > 0.0f) {
    Panel->Update(kDt, nullptr);
    elapsed += kDt;
    if (Panel->fRedTime <= 0.0f) break;
    EXPECT_FALSE(Shown(CPanelMCF::LABEL_TIME)) << "the clock is red for the penalty";
    EXPECT_TRUE(gParticleManager[PE_PANEL_SPARKLES].bSpawn);
    blinkedOff = blinkedOff || !Shown(CPanelMCF::LABEL_TIME_RED);
    if (caughtUp < 0.0f && Panel->fTimeShown >= 55.0f) caughtUp = elapsed;
  }
  EXPECT_TRUE(blinkedOff) << "it blinks every tenth of a second";
  EXPECT_NEAR(caughtUp, 1.05f, 2 * kDt) << "00:40 to 00:55 takes 1.05 s";
  EXPECT_NEAR(elapsed, 1.5f, 2 * kDt);
  Panel->Update(kDt, nullptr);
  EXPECT_TRUE(Shown(CPanelMCF::LABEL_TIME));
  EXPECT_FALSE(Shown(CPanelMCF::LABEL_TIME_RED));
  EXPECT_FALSE(gParticleManager[PE_PANEL_SPARKLES].bSpawn);
}

TEST_F(PanelMCFTest, ACoinFromFarFliesLongerAndItsValueCountsOnlyWhenItLands) {
  struct SCase {
    kyrmath::Vec3 from;
    float seconds;
  };
  const kyrmath::Vec3 target = CPanelMCF::kCoinTarget;
  for (const SCase& c : {SCase{target + kyrmath::Vec3(-40.0f, 0.0f, 0.0f), (40.0f / 60.0f + 0.8f) * 0.7f},
                         SCase{target, 0.56f}}) {
    Panel->Show();
    Panel->AddCoin(15, c.from);
    ASSERT_EQ(Panel->mCoins.size(), 1u);
    EXPECT_NEAR(Panel->mCoins.front().fDuration, c.seconds, 1e-4f);
    float flown = 0.0f;
    while (!Panel->mCoins.empty()) {
      EXPECT_EQ(Panel->nMoney, 0) << "still in the air";
      Panel->Update(0.01f, nullptr);
      flown += 0.01f;
    }
    EXPECT_NEAR(flown, c.seconds, 0.011f);
    EXPECT_EQ(Panel->nMoney, 15);
    EXPECT_LT(Panel->fMoneyShown, 15.0f) << "the counter follows at 25 a second";
    for (int i = 0; i < 60; ++i) Panel->Update(0.01f, nullptr);
    EXPECT_EQ(Panel->fMoneyShown, 15.0f);
    EXPECT_STREQ(Panel->GetLabel(CPanelMCF::LABEL_MONEY)->GetText(), "15");
  }
}

}  // namespace
