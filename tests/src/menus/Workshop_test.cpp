// The workshop in the real game: what it offers, hides and marks by the player's level and salon, the
// steps of a station one after the other, the sofa that takes the armchair's place, the money check,
// purchases made with the mouse (every upgrade of every salon, up to the all-upgrades trophy), the vet's
// and stylist's stations offered with their staff, the wash tubs on show, the goods button that calls
// for attention while goods can be bought, the arrow's bounce, what leaving the workshop leaves in the
// salon's record and that it leaves the salon's things in full colour, the orders in which the items are
// updated, drawn and priced, and where they and their tags stand.
#include "menus/WorkshopMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/HintIds.h"
#include "base/PlayGlobals.h"
#include "base/Trophies.h"
#include "characters/Seller.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "game/StaticObject3D.h"
#include "interface/HintManager.h"
#include "level/Level.h"
#include "menus/ConfirmBuy1.h"
#include "menus/MenuCommon.h"
#include "menus/TovarMenu.h"
#include "menus/TrophyNew.h"
#include "scene/AnimItem.h"
#include "scene/ParticleEffect.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kWash = 8, kArmchair = 57, kHelper = 0, kCutFix = 3, kCutFast = 4, kVet = 24, kStyle = 26;
constexpr float kLevelSeconds = 900.0f;  // far beyond any level's silver time

// How opaque a model is drawn: a dim ghost is half clear, a lit thing whole.
float Opacity(const kyrgame::CStaticObject3D* model) {
  kyrcore::CSubMesh sub;
  if (!model || FAILED(model->GetMesh().GetSubMesh(0, sub))) return -1.0f;
  return sub.Diffuse.w;
}
float Opacity(const CSimpleObject& model) { return Opacity(model.pModel); }

// The workshop's items in an order given group by group.
using ItemOrder = std::vector<const CWorkshopItem*>;
template <typename Item, size_t N>
ItemOrder All(const Item (&items)[N]) {
  ItemOrder order;
  for (const Item& item : items) order.push_back(&item);
  return order;
}
// Groups that take turns, item by item.
template <typename... Groups>
ItemOrder Turns(const Groups&... groups) {
  ItemOrder order;
  for (size_t k = 0; k < std::max({std::size(groups)...}); ++k)
    for (const ItemOrder& group : {All(groups)...})
      if (k < group.size()) order.push_back(group[k]);
  return order;
}
ItemOrder Picked(const CWorkshopItemPair (&items)[4], std::initializer_list<int> picks) {
  ItemOrder order;
  for (int i : picks) order.push_back(&items[i]);
  return order;
}
ItemOrder Joined(std::initializer_list<ItemOrder> parts) {
  ItemOrder order;
  for (const ItemOrder& part : parts) order.insert(order.end(), part.begin(), part.end());
  return order;
}

// The row of its strip the goods button shows.
int TovarRow(const CButtonModel& button) {
  return static_cast<int>(button.mStateModels[0].mTexMatrix[9] / 0.0625f + 0.5f);
}

class WorkshopTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Game.StartAtMainMenu()); }

  // The salon of this tier.
  static void InSalon(int tier) {
    gRoomTier = tier;
    gCurrentShop = gShops[tier];
  }
  // The first salon at this level with this money and these upgrades owned besides the first ones.
  void Enter(int level, int money, std::initializer_list<int> owned) {
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = level;
    gCurrentPlayer.mMoney = money;
    for (int id : owned) Owned()[id] = 1;
    gRequestedState = kStateWorkshop;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 60));
    ASSERT_TRUE(Game.CloseHints());
  }
  static uint8_t* Owned() { return gCurrentPlayer.mUpgradeOwned[gRoomTier]; }
  // The workshop reads the salon again, on its first frame once the screen has faded in.
  void Refresh() {
    Shop().bRefresh = 1;
    ASSERT_TRUE(Game.RunUntil([] { return Shop().bRefresh == 0; }, 120));
  }
  static CWorkshopMenu& Shop() { return *gWorkshopMenu; }
  // The first upgrade the workshop offers now (a station's step on the station), -1 when none is left.
  static int NextOffer() {
    for (const CWorkshopItem* item : Shop().Items()) {
      if (item->bShow && !item->bBought && item->nUpgrade >= 0) return item->nUpgrade;
      const auto* pair = dynamic_cast<const CWorkshopItemPair*>(item);
      if (pair && pair->bShow2 && !pair->bBought2 && pair->nUpgrade2 >= 0) return pair->nUpgrade2;
    }
    return -1;
  }
  // The first goods the goods shop offers now, -1 when none is left.
  static int NextGoods() {
    for (const int id : gTovarMenu->mBuyable)
      if (id >= 0) return id;
    return -1;
  }
  // Buys upgrade with the mouse (in the workshop, or in the goods shop for goods) and checks its price
  // was paid.
  template <typename Buy>
  void BuyAtItsPrice(int upgrade, Buy buy) {
    const int before = gCurrentPlayer.mMoney;
    ASSERT_TRUE(buy(upgrade)) << upgrade << "\n" << Game.ErrorText();
    EXPECT_EQ(before - gCurrentPlayer.mMoney, Price(upgrade)) << upgrade;
    // The screen shows itself anew after the confirmation has closed.
    ASSERT_TRUE(Game.Frames(2));
  }
  static CButtonModel& TovarButton() { return *Shop().GetButtonModel(CWorkshopMenu::BUTTON_TOVAR); }
  static int Price(int id) { return gUpgradeInfo.records[id].Price; }

  CGameFixture Game;
  CScriptedPlayer Player{Game};
};

TEST_F(WorkshopTest, WhileTheNextLevelsUpgradeIsMissingOnlyItIsOfferedMarkedAndClickable) {
  ASSERT_EQ(gUpgradeInfo.GetUpgradeNeed(3), kWash);
  Enter(3, 1000, {});
  struct Case {
    const CWorkshopItem* item;
    bool shown, bought;
  };
  const Case missing[] = {{&Shop().mStations1[2], true, false},   // the wash the level needs: a ghost
                          {&Shop().mStations1[0], true, true},    // the first table, owned
                          {&Shop().mChairs[0], false, false},     // offered at level 3, but not now
                          {&Shop().mWorkers[1], false, false}};   // offered from level 10
  for (const Case& c : missing) {
    EXPECT_EQ(c.item->bShow != 0, c.shown) << c.item->nUpgrade;
    EXPECT_EQ(c.item->bBought != 0, c.bought) << c.item->nUpgrade;
  }
  EXPECT_TRUE(Shop().mArrowLeft.bVisible || Shop().mArrowRight.bVisible);
  EXPECT_FALSE(Shop().GetButtonModel(CWorkshopMenu::BUTTON_TOVAR)->bVisible);
  EXPECT_FALSE(Shop().mArrowDone.bVisible) << "the wash can be paid";
  EXPECT_EQ(Shop().mStations1[2].mPriceText, FormatText("%d $", Price(kWash)));

  // The armchair's place takes no click while it is hidden; the wash opens the confirmation.
  for (const CWorkshopItem* item : {&Shop().mChairs[0], &Shop().mStations1[2]}) {
    Game.MoveMouseToWorld(item->mPos.x, item->mPos.z);
    ASSERT_TRUE(Game.Frames(2));
    Game.ClickWorld(item->mPos.x, item->mPos.z);
    EXPECT_EQ(gConfirmBuy1->GetVisible(), item->bShow != 0) << item->nUpgrade;
  }
  ASSERT_TRUE(gConfirmBuy1->GetVisible());
  EXPECT_EQ(gConfirmBuy1->nUpgrade, kWash);
  ASSERT_TRUE(Game.Frames(12));
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_FALSE(gConfirmBuy1->GetVisible());
  EXPECT_EQ(gCurrentState, kStateWorkshop) << "Escape answered the confirmation only";
  EXPECT_EQ(Owned()[kWash], 0);

  // Once it is owned the rest of what level 3 offers comes out, and the goods shop opens.
  Owned()[kWash] = 1;
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_TRUE(Shop().mChairs[0].bShow);
  EXPECT_FALSE(Shop().mChairs[0].bBought);
  EXPECT_TRUE(Shop().mStations1[2].bBought);
  EXPECT_FALSE(Shop().mArrowLeft.bVisible || Shop().mArrowRight.bVisible);
  EXPECT_TRUE(Shop().GetButtonModel(CWorkshopMenu::BUTTON_TOVAR)->bVisible);
}

TEST_F(WorkshopTest, AStationsStepsAreOfferedOneAfterTheOtherAndVanishOnceBothAreOwned) {
  Enter(12, 0, {});
  const CWorkshopItemPair& steps = Shop().mStationSteps1[0];
  EXPECT_EQ(steps.nUpgrade, kCutFix);
  EXPECT_EQ(steps.nUpgrade2, kCutFast);
  EXPECT_TRUE(steps.bShow);
  EXPECT_FALSE(steps.bShow2) << "the speed step waits for the repair step";
  EXPECT_EQ(steps.mPriceText, FormatText("%d $", Price(kCutFix)));
  EXPECT_TRUE(Shop().mArrowDone.bVisible) << "no money: nothing to buy";
  Owned()[kCutFix] = 1;
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_FALSE(steps.bShow);
  EXPECT_TRUE(steps.bShow2);
  EXPECT_EQ(steps.mPriceText, FormatText("%d $", Price(kCutFast))) << "then the speed step's price";
  Owned()[kCutFast] = 1;
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_FALSE(steps.bShow);
  EXPECT_FALSE(steps.bShow2);
  // A hidden item's tag keeps its clock running.
  const float blink = steps.fBlink;
  ASSERT_TRUE(Game.Frames(3));
  EXPECT_NE(steps.fBlink, blink);
}

TEST_F(WorkshopTest, TheMouseBuysWhatTheMoneyPaysForAndTheHintSaysWhatItCannot) {
  Enter(12, Price(kArmchair) - 1, {});
  const SPlayerInfo before = gCurrentPlayer;
  EXPECT_FALSE(Player.BuyInWorkshop(kArmchair)) << "Ok stays disabled without the money";
  ASSERT_NE(gWorkshopBuyHint, nullptr);
  EXPECT_TRUE(gWorkshopBuyHint->mNoMoney.bShow);
  EXPECT_EQ(Owned()[kArmchair], 0);
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.Frames(4));

  gCurrentPlayer.mMoney = Price(kArmchair) + Price(kHelper);
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  ASSERT_TRUE(Player.BuyInWorkshop(kArmchair)) << Game.ErrorText();
  EXPECT_EQ(gCurrentPlayer.mMoney, Price(kHelper));
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_TRUE(Shop().mChairs[0].bBought);
  EXPECT_EQ(std::to_string(Price(kHelper)) + "$", Shop().GetLabel(CWorkshopMenu::LABEL_MONEY)->GetText());
  ASSERT_TRUE(Player.BuyInWorkshop(kHelper));
  EXPECT_EQ(gCurrentPlayer.mMoney, 0);
  EXPECT_EQ(gCurrentPlayer.mUpgradeOwned[0][kHelper], 1);
  for (int tier : {1, 2})
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      EXPECT_EQ(gCurrentPlayer.mUpgradeOwned[tier][id], before.mUpgradeOwned[tier][id]) << "bought for the first salon only";
}

TEST_F(WorkshopTest, TheSofaUnderTheMouseStandsInTheArmchairsPlaceAndOnceOwnedReplacesIt) {
  constexpr int kSofa = 58;
  Enter(12, 0, {kArmchair});
  const CWorkshopItem& armchair = Shop().mChairs[0];
  const CWorkshopItem& sofa = Shop().mChairs[1];
  EXPECT_TRUE(armchair.bShow && armchair.bBought);
  EXPECT_TRUE(sofa.bShow && !sofa.bBought);
  // Beside the armchair, still on the wider sofa.
  Game.MoveMouseToWorld(armchair.mPos.x - 3.0f, armchair.mPos.z);
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_EQ(gWorkshopHoverUpgrade, kSofa);
  EXPECT_TRUE(sofa.IsHovered());
  Game.MoveMouseToWorld(-19.0f, 14.0f);
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_EQ(gWorkshopHoverUpgrade, -1);

  Owned()[kSofa] = 1;
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_FALSE(armchair.bShow) << "the armchair gave way to the sofa";
  EXPECT_TRUE(sofa.bShow && sofa.bBought);
}

TEST_F(WorkshopTest, TheVetAndStyleStationsAreOfferedWithTheirStaffWhoComeToWorkOnceBought) {
  InSalon(1);
  Enter(24, 0, {gUpgradeInfo.GetUpgradeNeed(24)});
  ASSERT_NE(gLevel, nullptr);
  struct Case {
    const CWorkshopItem& item;
    const CSimpleObject& withStaff;
    const CStaffMember& staff;
    int upgrade;
  };
  const Case cases[] = {{Shop().mStations1[3], Shop().mModelDocStation, gLevel->mDoctor, kVet},
                        {Shop().mStations1[4], Shop().mModelLenaStation, gLevel->mLena, kStyle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upgrade);
    ASSERT_TRUE(c.item.bShow && !c.item.bBought);
    EXPECT_FALSE(c.staff.bVisible) << "nobody works at a station not bought";
    // The ghost with its staff member stands at the item, and so does the one who will work there.
    EXPECT_EQ(c.withStaff.GetPosition(), c.item.mPos);
    EXPECT_EQ(c.staff.mPos, c.item.mPos - kyrmath::Vec3(0.0f, 0.05f, 0.0f));
    EXPECT_FLOAT_EQ(Opacity(c.withStaff), 0.5f) << "a dim ghost";
    Game.MoveMouseToWorld(c.item.mPos.x, c.item.mPos.z + 1.0f);
    ASSERT_TRUE(Game.Frames(2));
    EXPECT_EQ(gWorkshopHoverUpgrade, c.upgrade);
    EXPECT_FLOAT_EQ(Opacity(c.withStaff), 1.0f) << "lit under the mouse";
  }
  Owned()[kVet] = Owned()[kStyle] = 1;
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  for (const Case& c : cases) {
    EXPECT_TRUE(c.item.bBought) << c.upgrade;
    EXPECT_TRUE(c.staff.bVisible) << c.upgrade << ": at work at the station bought";
  }
}

TEST_F(WorkshopTest, TheWashTubsOnShowStandEmptyAndTheLevelFillsThemAndRefillsThemWhenTheyRunOut) {
  Enter(3, 0, {kWash});
  ASSERT_NE(gLevel, nullptr);
  CStationMoika& wash = gLevel->mStationMoi[0];
  for (const CStationMoika& tub : gLevel->mStationMoi) {
    EXPECT_TRUE(tub.bNeedShampoo) << "no water in a tub on show";
    for (int foam = 2; foam < 4; ++foam) {
      if (tub.pEffects[foam]) {
        EXPECT_FALSE(tub.pEffects[foam]->bActive) << "nor its idle foam";
      }
    }
  }
  // The salon's next level starts with the tub filled.
  gRequestedState = kStateLoadLevel;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400)) << gCurrentState;
  EXPECT_FALSE(wash.bNeedShampoo);
  ASSERT_TRUE(Player.StartLevel());
  ASSERT_FALSE(wash.bNeedShampoo);
  // Later the bottle runs out: the tub asks for shampoo and the hint says so (the tips are on just for
  // it: the scripted player reads no others); the heroine brings a new bottle.
  // A quiet moment: the tub free with no pet on its way to it, no hint up and no litter about whose hint
  // would come first.
  const auto quiet = [&wash] {
    const bool heroineIdle = gSeller && !gSeller->pGroup && gSeller->nTask < 0 && gSeller->mActions.empty();
    return gLevel->TimeGame > 20.0f && wash.state == CStation::kFree && heroineIdle && !gHintManager->IsActive() &&
           std::none_of(gLevel->vStations.begin(), gLevel->vStations.end(),
                        [](const CStation* s) { return s->bNeedClear != 0; });
  };
  for (int step = 0; !quiet(); ++step) {
    ASSERT_LT(step, 5000) << Player.Describe();
    ASSERT_TRUE(Player.Step());
  }
  const int tips = gCurrentPlayer.bShowTips;
  gCurrentPlayer.bShowTips = 1;
  // The bottle may have run out by chance already, and its hint shows once per player: this player
  // has not been told yet.
  gCurrentPlayer.bHintShown[kHintShampoo] = 0;
  wash.bNeedShampoo = 1;
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_TRUE(wash.bubbleShampoo.bVisible);
  EXPECT_TRUE(gHintManager->IsHint(kHintShampoo));
  gCurrentPlayer.bShowTips = tips;
  bool refilled = false;
  Player.mOnFrame = [&] { refilled |= !wash.bNeedShampoo; };
  ASSERT_TRUE(Player.PlayToResults(kLevelSeconds)) << Player.Describe() << Game.ErrorText();
  EXPECT_TRUE(refilled);
  EXPECT_FALSE(gHintManager->IsHint(kHintShampoo));
}

TEST_F(WorkshopTest, TheGoodsButtonRunsThroughItsStripWhileGoodsCanBeBought) {
  Enter(12, 0, {gUpgradeInfo.GetUpgradeNeed(12)});
  ASSERT_TRUE(TovarButton().bVisible);
  ASSERT_TRUE(TovarButton().mStateModels[0].bTexMatrix) << "goods on offer";
  // Fifteen rows of the strip at a little under 17 a second, round and round every 0.9 s.
  Refresh();
  EXPECT_EQ(TovarRow(TovarButton()), 0) << "each showing starts the round again";
  std::set<int> rows;
  while (Shop().fTovarBlink < 0.9f) {
    ASSERT_TRUE(Game.Frame(0.01f));
    rows.insert(TovarRow(TovarButton()));
  }
  EXPECT_EQ(rows.size(), 15u);
  EXPECT_EQ(*rows.rbegin(), 14) << "the strip's last row is never shown";
  EXPECT_EQ(TovarRow(TovarButton()), 0) << "a new round";

  // Once every goods on offer is owned the button rests on its plain picture.
  for (int id = 30; id < 45; ++id) Owned()[id] = 1;
  Refresh();
  EXPECT_FALSE(TovarButton().mStateModels[0].bTexMatrix);
  EXPECT_EQ(TovarRow(TovarButton()), 0);
  EXPECT_FLOAT_EQ(Shop().fTovarBlink, 0.0f);
}

TEST_F(WorkshopTest, TheGoodsButtonRestsWhileTheNextLevelsUpgradeIsMissing) {
  // The first level after the goods come on sale that needs an upgrade.
  int level = 4;
  while (level < 16 && gUpgradeInfo.GetUpgradeNeed(level) < 0) ++level;
  const int required = gUpgradeInfo.GetUpgradeNeed(level);
  ASSERT_GE(required, 0);
  Enter(level, 0, {});
  EXPECT_FALSE(TovarButton().mStateModels[0].bTexMatrix);
  Owned()[required] = 1;
  Refresh();
  EXPECT_TRUE(TovarButton().mStateModels[0].bTexMatrix);
}

TEST_F(WorkshopTest, EveryUpgradeOfEverySalonIsBoughtWithTheMouseAtItsPriceAndTheLastEarnsTheTrophy) {
  gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = SPlayerInfo::kLevelCount;
  for (int tier = 0; tier < SPlayerInfo::kRoomTierCount; ++tier) {
    SCOPED_TRACE("salon " + std::to_string(tier));
    InSalon(tier);
    gCurrentPlayer.mMoney = 100000;
    gRequestedState = kStateWorkshop;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 60));
    for (int bought = 0, id = NextOffer(); id >= 0; id = NextOffer(), ++bought) {
      ASSERT_LT(bought, UPGRADE_COUNT) << id << " is offered again and again";
      ASSERT_NO_FATAL_FAILURE(BuyAtItsPrice(id, [this](int upgrade) { return Player.BuyInWorkshop(upgrade); }));
    }
    // The goods the salon sells, in the goods shop behind the goods button.
    ASSERT_TRUE(Game.CloseHints());
    Game.ClickButton(gWorkshopMenu, CWorkshopMenu::BUTTON_TOVAR);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateTovar; }, 60));
    for (int bought = 0, id = NextGoods(); id >= 0; id = NextGoods(), ++bought) {
      ASSERT_LT(bought, CTovarMenu::kGoodsCount) << id;
      ASSERT_NO_FATAL_FAILURE(BuyAtItsPrice(id, [this](int upgrade) { return Player.BuyInGoodsShop(upgrade); }));
    }
    const int lastLevel = (tier + 1) * 16;
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      if (gUpgradeInfo.IsShownAtLevel(id, lastLevel)) {
        EXPECT_EQ(Owned()[id], 1) << id << " is owned";
      }
    ASSERT_TRUE(Game.CloseHints());
    Game.ClickButton(gTovarMenu, CTovarMenu::BUTTON_OK);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop || gCurrentState == kStateTrophyNew; }, 60));
    const bool last = tier == SPlayerInfo::kRoomTierCount - 1;
    if (last) {
      ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateTrophyNew; }, 60));
    }
    EXPECT_EQ(gCurrentPlayer.mTrophyGot[kTrophyAllUpgrades], last ? 1 : 0) << "granted with the last salon complete";
    if (!last) {
      gRequestedState = kStateMainMenu;
      ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMainMenu; }, 60)) << gCurrentState;
    }
  }
  EXPECT_EQ(gTrophyNew->nTrophy, kTrophyAllUpgrades);
}

TEST_F(WorkshopTest, TheArrowsRunThroughTheLayoutsStrelkaEachFrameForAPauseOfItsOwn) {
  kyrcore::SRand(5);
  Enter(3, 0, {});  // the bath tub is needed: its arrow is up
  const CAnimationScenary& strelka = Shop().mArrowScenario;
  ASSERT_TRUE(strelka.cycle);
  ASSERT_EQ(strelka.frames, 8);
  ASSERT_EQ(strelka.items.size(), 3u) << "a rest on the first frame, down the strip and back";
  for (const CAnimItem* run : strelka.items) EXPECT_LT(run->pauseMin, run->pauseMax) << "random pauses";
  const CSimpleObject& arrow = Shop().mArrowLeft.bVisible ? Shop().mArrowLeft : Shop().mArrowRight;
  ASSERT_TRUE(arrow.bVisible);
  // The frame each picture shows, and for how long, over a few bounces.
  constexpr float kStep = 1.0f / 128.0f;
  struct SHold {
    int frame;
    float seconds;
  };
  std::vector<SHold> holds;
  for (int i = 0; i < 6 * 128; ++i) {
    ASSERT_TRUE(Game.Frame(kStep));
    const float u = arrow.mTexMatrix[8];
    EXPECT_FLOAT_EQ(Shop().mArrowDone.mTexMatrix[8], u);
    const int frame = static_cast<int>(std::lround(u * static_cast<float>(strelka.frames)));
    if (holds.empty() || holds.back().frame != frame) holds.push_back({frame, 0.0f});
    holds.back().seconds += kStep;
  }
  const int bounce[] = {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1};
  // From the first rest that began while the frames were counted.
  const size_t start =
      std::find_if(holds.begin() + 1, holds.end(), [](const SHold& h) { return h.frame == 0; }) - holds.begin();
  ASSERT_LT(start + 20, holds.size()) << "more than a bounce";
  std::set<int> lengths;  // in steps, of the frames on the way down and back
  for (size_t i = start; i + 1 < holds.size(); ++i) {
    const SHold& h = holds[i];
    ASSERT_EQ(h.frame, bounce[(i - start) % std::size(bounce)]) << "hold " << i;
    const CAnimItem& run = *strelka.items[h.frame == 0 ? 0 : 1];
    EXPECT_GE(h.seconds, run.pauseMin - kStep) << "hold " << i;
    EXPECT_LE(h.seconds, run.pauseMax + kStep) << "hold " << i;
    if (h.frame != 0) lengths.insert(static_cast<int>(std::lround(h.seconds / kStep)));
  }
  EXPECT_GT(lengths.size(), 2u) << "each frame is shown for a pause of its own";
}

TEST_F(WorkshopTest, ANewPlayersArrowAndTheArrowOfEachLevelsUpgradePointAtSomethingToClick) {
  // A new player's first visit: the bath tub is offered, but the money of the first level does not pay
  // for it; the arrow points at the way on.
  Enter(2, 150, {});
  ASSERT_TRUE(Shop().mArrowDone.bVisible);
  EXPECT_FALSE(Shop().mArrowLeft.bVisible || Shop().mArrowRight.bVisible) << "no level needs an upgrade yet";
  EXPECT_TRUE(Shop().GetButtonModel(CWorkshopMenu::BUTTON_OK)->HitTestPoint(Shop().mArrowDone.GetPosition()))
      << "the arrow points at the map button";
  // Each level that needs an upgrade, in its salon, with all that was offered before it owned: the arrow
  // points at the thing, and the mouse there points at the upgrade.
  for (int level = 3; level <= SPlayerInfo::kLevelCount; ++level) {
    const int required = gUpgradeInfo.GetUpgradeNeed(level);
    if (required < 0) continue;
    SCOPED_TRACE("level " + std::to_string(level));
    InSalon((level - 1) / 16);
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = level;
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      if (gUpgradeInfo.IsShownAtLevel(id, level - 1)) Owned()[id] = 1;
    Owned()[required] = 0;
    Refresh();
    ASSERT_TRUE(Game.CloseHints());
    const CSimpleObject& arrow = gUpgradeInfo.records[required].LeftStrelka ? Shop().mArrowLeft : Shop().mArrowRight;
    ASSERT_TRUE(arrow.bVisible);
    const kyrmath::Vec3 at = arrow.GetPosition();
    Game.MoveMouseToWorld(at.x, at.z);
    ASSERT_TRUE(Game.Frames(2));
    EXPECT_EQ(gWorkshopHoverUpgrade, required) << "the arrow at (" << at.x << ", " << at.z << ")";
  }
}

TEST_F(WorkshopTest, LeavingTheWorkshopLeavesTheSalonsRecordWithWhatWasBoughtOnly) {
  constexpr int kCabinet = 29;
  Enter(16, 0, {});
  const CWorkshopItem& cabinet = Shop().mShkaf;
  ASSERT_TRUE(cabinet.bShow && !cabinet.bBought);
  const SRoomState before = gCurrentPlayer.mRoomStates[gRoomTier];
  // The big cabinet stands in the room while the mouse is on it, not in the salon's record.
  kyrmath::Vec3 at;
  ASSERT_TRUE(Player.PointAtWorkshopItem(cabinet, kCabinet, at));
  EXPECT_TRUE(gCurrentShop->bBigCabinetPreview);
  EXPECT_EQ(gCurrentPlayer.mRoomStates[gRoomTier].mCabinetKind, 0);
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState != kStateWorkshop; }, 60));
  EXPECT_FALSE(gCurrentShop->bBigCabinetPreview) << "the salon shows its own small cabinet again";
  EXPECT_EQ(std::memcmp(&gCurrentPlayer.mRoomStates[gRoomTier], &before, sizeof before), 0);
  EXPECT_EQ(gCurrentPlayer.mUpgradeOwned[gRoomTier][kCabinet], 0);
}

TEST_F(WorkshopTest, LeavingTheWorkshopLightsAgainEveryThingOfTheSalonItShowedAsAGhost) {
  InSalon(1);
  Enter(32, 0, {gUpgradeInfo.GetUpgradeNeed(32)});
  ASSERT_NE(gLevel, nullptr);
  struct Case {
    const char* thing;
    const kyrgame::CStaticObject3D* model;
  };
  const Case ghosts[] = {{"the third rug", gLevel->objKovrik[2].objRug[0].pModel},
                         {"the fast coffee machine", gLevel->objCoffeePot.objLevel[1]},
                         {"the second leaflet stack", gLevel->objReklama.objStack[1].pModel},
                         {"the TV's second disk", gLevel->objTV.objDisk[1].get()},
                         {"the armchair", gCurrentShop->objKreslo[0].get()},
                         {"the third girl's shadow", gLevel->pWorkers[2]->objShadow.get()},
                         {"the second haircut table", gLevel->mStationStr[1].objUpgrade[0]}};
  for (const Case& c : ghosts) EXPECT_LT(Opacity(c.model), 1.0f) << c.thing << " is on offer as a ghost";
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState != kStateWorkshop; }, 60));
  for (const Case& c : ghosts)
    EXPECT_FLOAT_EQ(Opacity(c.model), 1.0f) << c.thing << " is whole in the salon again";
}

TEST_F(WorkshopTest, UpdatingDrawingAndThePricesTakeTheItemsEachInTheirOwnOrder) {
  Enter(16, 0, {gUpgradeInfo.GetUpgradeNeed(16)});
  const CWorkshopMenu& w = Shop();
  const ItemOrder rugs = Turns(w.mKovrik, w.mKovrikSpeed);
  const ItemOrder stations = Turns(w.mStations1, w.mStations2, w.mStationSteps1);
  const ItemOrder update = Joined({rugs, stations, Picked(w.mStationSteps2, {2, 0, 1, 3}), All(w.mCoffee),
                                   All(w.mReklama), All(w.mTV), All(w.mChairs), {&w.mShkaf}, All(w.mWorkers),
                                   All(w.mFenComb)});
  const ItemOrder render = Joined({All(w.mChairs), rugs, {&w.mShkaf}, stations,
                                   Picked(w.mStationSteps2, {2, 3, 0, 1}), All(w.mCoffee), All(w.mReklama),
                                   All(w.mTV), All(w.mWorkers), All(w.mFenComb)});
  const ItemOrder price = Joined({rugs, stations, All(w.mStationSteps2), {&w.mShkaf}, All(w.mWorkers),
                                  All(w.mCoffee), All(w.mReklama), All(w.mTV), All(w.mChairs), All(w.mFenComb)});
  const std::vector<CWorkshopItem*> items = Shop().Items();
  EXPECT_EQ(ItemOrder(items.begin(), items.end()), price);
  // Every item shown and on offer, and each telling when the mouse is tested on it and when it is drawn.
  ItemOrder tested, drawn;
  for (CWorkshopItem* item : items) {
    item->bShow = 1;
    item->bBought = 0;
    item->fnHitTest = [&tested, item](const kyrmath::Vec3*, float*) {
      tested.push_back(item);
      return false;
    };
    item->fnLook = [&drawn, item] { drawn.push_back(item); };
    item->fnHighlight = nullptr;
  }
  Owned()[47] = Owned()[49] = 0;  // the coffee machine's and the stand's rules leave the flags as they are
  ASSERT_TRUE(Game.Frames(1));
  EXPECT_EQ(tested, update);
  EXPECT_EQ(drawn, render);
}

TEST_F(WorkshopTest, ItemsStandAtTheirPlacesWithTheirTagsAtTheOffsetOfTheirGroup) {
  Enter(16, 0, {gUpgradeInfo.GetUpgradeNeed(16)});
  using kyrmath::Vec3;
  const Vec3 queue = gLevel->mQueue[1].vPos;
  struct Case {
    const char* item;
    const CWorkshopItem& shown;
    Vec3 place, tag;
  };
  const Case cases[] = {
      {"the second rug's speed", Shop().mKovrikSpeed[1], Vec3(queue.x, 10.952f, queue.z), Vec3(0.0f, 1.0f, 0.0f)},
      {"the back wash tub's steps", Shop().mStationSteps2[0], Vec3(-6.0f, 34.9735f, -10.6f),
       Vec3(0.0f, 1.0f, 1.5f)},
      {"the fast coffee machine", Shop().mCoffee[1], Vec3(-3.4f, 21.1987f, 1.3f), Vec3(-1.143f, 1.0f, 0.432f)},
      {"the third leaflet stack", Shop().mReklama[2], Vec3(-0.9f, 21.1987f, 1.8f), Vec3(0.404f, 1.0f, -0.984f)},
      {"the right sofa", Shop().mChairs[3], Vec3(9.55f, 10.0f, 6.7f), Vec3(0.0f, 1.0f, -0.3f)},
      {"the TV's third disk", Shop().mTV[2], Vec3(17.24f, 10.0f, 12.3f), Vec3(-1.369f, 1.0f, -0.493f)},
      {"the cabinet", Shop().mShkaf, Vec3(0.0f, 0.0f, 0.0f), Vec3(-16.2f, 25.0f, 10.6f)},
      {"the third girl", Shop().mWorkers[2], Vec3(12.4f, 31.4996f, -11.2f), Vec3(1.9f, 1.0f, 2.6f)},
      {"the comb", Shop().mFenComb[1], Shop().mModelComb.GetPosition(), Vec3(0.0f, 1.0f, 0.0f)}};
  const auto expectNear = [](const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    expectNear(c.shown.mPos, c.place);
    expectNear(c.shown.mTag.GetPosition() - c.shown.mPos, c.tag);
  }
}

TEST_F(WorkshopTest, TheFirstGirlWorksInTheSalonFromTheStartAndHasNoPrice) {
  Enter(16, 0, {gUpgradeInfo.GetUpgradeNeed(16)});
  const CWorkshopItem& first = Shop().mWorkers[0];
  EXPECT_TRUE(first.bShow && first.bBought);
  EXPECT_EQ(first.mTag.pModel, nullptr);
  EXPECT_NE(Shop().mWorkers[1].mTag.pModel, nullptr);
  ASSERT_NE(gLevel->pWorkers[0], nullptr);
  EXPECT_TRUE(gLevel->pWorkers[0]->bVisible) << "she stands in the workshop";
}

}  // namespace
