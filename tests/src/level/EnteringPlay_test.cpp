// Entering and leaving play in the second salon, played with the mouse by a player who has come that
// far: the stations earn the prices of their kinds and of the talents bought in the heroine's house, every
// particle effect of the salon lives while the level is played (its particles are born, age and die),
// and leaving play stops them and puts the arrow cursor back, so that nothing of one stretch of play is
// drawn in the next.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "base/TalentIds.h"
#include "characters/GroupBuyer.h"
#include "core/ScanCodes.h"
#include "game/MouseCursor.h"
#include "level/Level.h"
#include "interface/MiniWindow.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/EscMenu.h"
#include "menus/VaruvHouse.h"
#include "scene/ParticleManager.h"
#include "scene/Shop.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

constexpr int kLevel = 17;  // the first day in the second salon: haircut, wash and bowl
constexpr int kSecondSalon = 1;
constexpr int kSpeedWalkTalisman = 0;
constexpr int kNoTalent = -1;

// The effects of the salon: the stations', the food, the rugs, the hearts, the paw prints, the combo
// stars and the heroine's. The menus' and the minigames' own are theirs.
bool IsSalonEffect(int e) {
  return e <= PE_PAW_PRINTS || e == PE_COMBO_STARS || (e >= PE_HEROINE_DUST && e <= PE_LEVEL_SPARKLE);
}

class SecondSalon : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu(1, "", 1234));
    SPlayerInfo& player = gCurrentPlayer;
    player.mCurLevel = player.mMaxLevel = kLevel;
    player.mHearts = 1000;
    player.mTalentOwned[0] = 1;  // the gate to the other talents, and the combos
    std::fill(player.bHintShown, player.bHintShown + SPlayerInfo::kTutorialHintCount, 1);
    gRoomTier = kSecondSalon;
    gCurrentShop = gShops[kSecondSalon];
  }
  // In the heroine's house: the talent's button, then the purchase window's Ok.
  void BuyTalent(int talent) {
    gRequestedState = kStateVaruvHouse;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateVaruvHouse; }, 200)) << gCurrentState;
    ASSERT_TRUE(Game.Frames(20));
    Game.ClickButton(gVaruvHouse, CVaruvHouse::BUTTON_FIRST_TALENT + talent);
    ASSERT_TRUE(Game.RunUntil([] { return gConfirmBuyHeart->GetVisible(); }, 100));
    ASSERT_TRUE(Game.Frames(20));
    Game.ClickButton(gConfirmBuyHeart, CConfirmBuyHeart::BUTTON_OK);
    ASSERT_TRUE(Game.RunUntil([talent] { return gCurrentPlayer.mTalentOwned[talent] != 0; }, 100));
  }
  void StartLevel() {
    gRequestedState = kStateLoadLevel;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400)) << gCurrentState;
    ASSERT_TRUE(Player.StartLevel());
  }
  void PlayUntil(double seconds) {
    while (Game.Now() < seconds && gCurrentState != kStateStatistics) ASSERT_TRUE(Player.Step()) << Player.Describe();
  }
  static bool Playing() { return gCurrentState == kStateLevelPlay && gLevel->nState == 0; }

  CGameFixture Game;
  CScriptedPlayer Player{Game};
};

// ---- Prices ------------------------------------------------------------------------------------------

// The coins each station pays out over its pet, the first of each kind as the player sees them fly.
class CCoinWatch : public IHudService {
public:
  CCoinWatch() : pHud(HudService()) { SetHudService(this); }
  ~CCoinWatch() override { SetHudService(pHud); }
  bool AddMoneyText(const char* text, float x, float z, float duration, int style) override {
    return pHud->AddMoneyText(text, x, z, duration, style);
  }
  void AddFlyingCoins(int amount, float x, float z, bool visible, float flightTime) override {
    for (const CStation* s : gLevel->vStations)
      if (s->vPetPoint.x == x && !mFirst.count(s->ID_procedure)) mFirst[s->ID_procedure] = amount;
    pHud->AddFlyingCoins(amount, x, z, visible, flightTime);
  }
  bool AddGoalProgress(float x, float z, int value, int goalKind, int subKind) override {
    return pHud->AddGoalProgress(x, z, value, goalKind, subKind);
  }
  int PickClick(const kyrmath::Vec3& mouse) override { return pHud->PickClick(mouse); }

  IHudService* pHud;
  std::map<int, int> mFirst;  // station kind -> the coins of its first payment
};

class StationPrices : public SecondSalon, public ::testing::WithParamInterface<int> {};

TEST_P(StationPrices, EachStationPaysItsKindsPriceAndFiveMoreWithItsTalent) {
  const int talent = GetParam();
  if (talent != kNoTalent) BuyTalent(talent);
  CCoinWatch coins;
  StartLevel();
  const double until = Game.Now() + 300.0;
  while (coins.mFirst.size() < 3 && Game.Now() < until) ASSERT_TRUE(Player.Step()) << Player.Describe();
  struct SKind {
    int kind, talent, price;
  } kinds[] = {{CStation::kHaircut, kTalentStrijka, 10},
               {CStation::kWash, kTalentMoika, 10},
               {CStation::kBowl, kTalentMiska, 15}};
  for (const SKind& k : kinds) {
    ASSERT_TRUE(coins.mFirst.count(k.kind)) << "no payment at station kind " << k.kind;
    EXPECT_EQ(coins.mFirst[k.kind], k.price + (talent == k.talent ? 5 : 0)) << "station kind " << k.kind;
  }
}

INSTANTIATE_TEST_SUITE_P(BoughtTalents, StationPrices,
                         ::testing::Values(kNoTalent, kTalentStrijka, kTalentMoika, kTalentMiska));

// ---- Effects -----------------------------------------------------------------------------------------

// What each effect of the salon did while the level was played, looked at after every frame.
class CEffectWatch {
public:
  struct SLife {
    bool used = false;  // held particles at some moment
    bool born = false;  // its particles grew in number
    bool died = false;  // and fell
    bool aged = false;  // its oldest particle grew older
    double frozenAt = -1.0;    // when it held particles while switched off
    double outlivedAt = -1.0;  // when a particle was older than its lifetime
    int count = 0;
    float oldest = 0.0f;
  };

  void Look(double now) {
    for (int e = 0; e < PE_COUNT; ++e) {
      CParticleSystem* system = gParticleManager.GetSystem(e);
      if (!IsSalonEffect(e) || !system) continue;
      SLife& life = mLives[e];
      const int count = system->GetLiveCount();
      float oldest = 0.0f, eldest = 0.0f;
      for (int i = 0; i < count; ++i) {
        oldest = std::max(oldest, system->GetParticle(i)->fAge);
        eldest = std::max(eldest, system->AgeFraction(*system->GetParticle(i)));
      }
      life.used = life.used || count > 0;
      if (count > 0 && !gParticleManager[e].bActive && life.frozenAt < 0.0) life.frozenAt = now;
      if (eldest > 1.0f && life.outlivedAt < 0.0) life.outlivedAt = now;
      life.born = life.born || count > life.count;
      life.died = life.died || count < life.count;
      life.aged = life.aged || (count > 0 && life.count > 0 && oldest > life.oldest);
      life.count = count;
      life.oldest = oldest;
    }
  }

  std::map<int, SLife> mLives;
};

class SalonEffects : public SecondSalon {
protected:
  void SetUp() override {
    SecondSalon::SetUp();
    gCurrentPlayer.mComboChoice = kSpeedWalkTalisman;
    Player.nSeatAhead = 2;  // customers wait in twos: their orders in a row make combos
    Player.nOrdersTogether = 2;
  }
  // The meter one combo short of full, so that the talisman and its sparkles come early in the day.
  static void FillComboMeter() { gLevel->fComboMeter = gLevel->fComboMeterMax - 0.5f; }
  // Every effect of the salon holds no particle, or holds them switched off: nothing of it moves.
  static std::string Running() {
    std::string running;
    for (int e = 0; e < PE_COUNT; ++e)
      if (IsSalonEffect(e) && gParticleManager[e].bActive && e != PE_FOOD_1 && e != PE_FOOD_3 && e != PE_FOOD_2)
        running += std::to_string(e) + " ";
    return running;
  }
};

TEST_F(SalonEffects, EveryEffectOfTheSalonIsBornAgesAndDiesWhileTheLevelIsPlayed) {
  StartLevel();
  FillComboMeter();
  CEffectWatch watch;
  Player.mOnFrame = [&] {
    if (Playing()) watch.Look(Game.Now());
  };
  PlayUntil(Game.Now() + 240.0);
  for (int e : {PE_RUG_CLEANING_1, PE_RING_HEARTS_PLUS, PE_HEARTS_GAINED, PE_PAW_PRINTS, PE_COMBO_STARS,
                PE_HEROINE_DUST, PE_SPEED_WALK_1, PE_COMBO_SPARKLE_1, PE_COMBO_SPARKLE_2, PE_LEVEL_SPARKLE})
    EXPECT_TRUE(watch.mLives[e].used) << "effect " << e << " was never seen";
  for (const auto& [e, life] : watch.mLives) {
    if (!life.used) continue;
    SCOPED_TRACE("effect " + std::to_string(e));
    EXPECT_LT(life.frozenAt, 0.0) << "frozen from " << life.frozenAt << " s";
    EXPECT_LT(life.outlivedAt, 0.0) << "a particle outlived its time at " << life.outlivedAt << " s";
    EXPECT_TRUE(life.born);
    EXPECT_TRUE(life.aged);
    EXPECT_TRUE(life.died);
  }
}

TEST_F(SalonEffects, LeavingPlayStopsThemAndTheNextStretchOfPlayStartsWithoutTheirParticles) {
  StartLevel();
  FillComboMeter();
  // Until the talisman has run a while and the heroine walks, leaving dust, trails and sparkles behind.
  const CParticleSystem* dust = gParticleManager.GetSystem(PE_HEROINE_DUST);
  const double until = Game.Now() + 240.0;
  while (!gComboBonusOn || gLevel->fTalismanTime < 5.0f || dust->GetLiveCount() == 0) {
    ASSERT_LT(Game.Now(), until) << "no talisman";
    ASSERT_TRUE(Player.Step()) << Player.Describe();
  }
  // The day started again from the pause menu: play ends, the level loads and its start window opens.
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPause && !gEscMenu->bAnimating; }, 200));
  Game.ClickButton(gEscMenu, CEscMenu::BUTTON_RESTART);
  ASSERT_TRUE(Game.Frames(30));
  Game.ClickButton(gMiniWindow, CMiniWindow::BUTTON_YES);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 200)) << gCurrentState;
  EXPECT_EQ(Running(), "");
  for (int e : {PE_RING_HEARTS_MINUS, PE_RING_HEARTS_PLUS, PE_STATION_CLEANING, PE_HEARTS_GAINED, PE_HEARTS_LOST,
                PE_PAW_PRINTS, PE_COMBO_STARS}) {
    EXPECT_EQ(gParticleManager.GetSystem(e)->GetLiveCount(), 0) << "effect " << e;
    EXPECT_FALSE(gParticleManager[e].bSpawn) << "effect " << e;
  }
  // What the heroine left behind is gone on the first frame of the new day's play, before she is drawn.
  ASSERT_TRUE(Game.StartLevel());
  for (int e = PE_HEROINE_DUST; e <= PE_LEVEL_SPARKLE; ++e)
    EXPECT_EQ(gParticleManager.GetSystem(e)->GetLiveCount(), 0) << "effect " << e;
}

TEST_F(SalonEffects, LeavingPlayPutsTheArrowCursorBack) {
  StartLevel();
  // The mouse over a waiting customer shows the grabbing hand.
  auto waiting = [] {
    for (const CGroupBuyer* g : gLevel->vGroupsInSalon)
      if (g->ID >= 0 && g->nState == CGroupBuyer::kQueue && !g->mJump.IsRunning()) return g;
    return static_cast<const CGroupBuyer*>(nullptr);
  };
  ASSERT_TRUE(Game.RunUntil([&] { return waiting() != nullptr; }, 2000));
  const kyrmath::Rect2 at = waiting()->mRect;
  Game.MoveMouseToWorld((at.left + at.right) * 0.5f, (at.top + at.bottom) * 0.5f);
  ASSERT_TRUE(Game.Frames(2));
  ASSERT_NE(gMouseCursor->GetTexture(), 0);
  gLevel->OnLeavePlay();
  EXPECT_EQ(gMouseCursor->GetTexture(), 0);
}

}  // namespace
