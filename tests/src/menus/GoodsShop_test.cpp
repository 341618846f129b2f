// The goods shop and the salon design in the running game, driven through the mouse and the keys: which
// goods stand as ghosts, lit, owned or hidden; buying them through the confirmation; what the salon
// then sells; and the design parts that change their look with each click and stay in the profile.
#include "menus/TovarMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "game/MouseCursor.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/BuyHint.h"
#include "menus/ConfirmBuy1.h"
#include "menus/DesignMenu.h"
#include "render/Mesh.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"

#include <cstring>
#include <initializer_list>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// Goods kinds and their upgrades.
constexpr int kBows = 0;            // 30, owned from the start
constexpr int kMice = 1;            // 31, offered from level 4, 80 $
constexpr int kBones = 3;           // 33, offered from level 6, 90 $
constexpr int kBlueCollars = 6;     // 40, offered from level 14; comes with the big cabinet
constexpr int kGrain = 13;          // 34, offered from level 8 with the feeding bowl, and comes with it
constexpr int kGreens = 14;         // 44, offered from level 21
constexpr int kFeedingBowl = 20, kCabinet = 29;
// About a second: the confirmation answers after 0.3 s, the windows drop in.
constexpr int kSettle = 40;

// Runs the whole game from the main menu and works the shop as a player would. Arrays in the shop
// are indexed in two ways: mGoods and mTags by goods kind, mBuyable, mShown and mGoodsClick by
// upgrade slot. The helpers below translate between them.
class GoodsShop : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu());
    // Level 10 lies past the offers of the mice (4), bones (6) and grain (8), but before the blue
    // collars (14) and greens (21), so one visit shows goods in every state.
    gCurrentPlayer.mMaxLevel = 10;
    gCurrentPlayer.mMoney = 500;
  }
  // Asks for the state and gives the game up to 200 frames to reach it, returning false if it does
  // not. The settling frames let the windows drop in before hints are closed, so that the next
  // click meets the screen itself.
  bool GoTo(int state) {
    gRequestedState = state;
    if (!Game.RunUntil([state] { return gCurrentState == state; }, 200)) return false;
    Game.Frames(kSettle);
    return Game.CloseHints();
  }
  // The shop is entered by way of the workshop, and a failure there skips the second step.
  bool OpenShop() { return GoTo(kStateWorkshop) && GoTo(kStateTovar); }
  static kyrmath::Vec3 GoodsAt(int kind) {
    for (int i = 0; i < CTovarMenu::kGoodsCount; ++i)
      if (CTovarMenu::GoodsOfUpgrade(i) == kind) return gTovarMenu->mGoodsClick[i]->GetPosition();
    // A kind with no slot yields the origin, so a wrong kind makes a test click there rather than
    // fail here.
    return kyrmath::Vec3(0.0f, 0.0f, 0.0f);
  }
  // The slot follows the upgrade number, not the kind: blue collars are kind 6, yet their upgrade
  // 40 lies ten slots after the bows' 30.
  static int Index(int kind) { return CTovarMenu::UpgradeOfGoods(kind) - kUpgradeTovar1; }
  // Reads the colour off the model's first submesh: x tells whether the goods are lit or dim, w
  // how ghostly they are.
  static kyrmath::Vec4 Colour(int kind) {
    kyrcore::CSubMesh sub;
    gTovarMenu->mGoods[kind].pModel->GetMesh().GetSubMesh(0, sub);
    return sub.Diffuse;
  }
  void Point(int kind) {
    const kyrmath::Vec3 at = GoodsAt(kind);
    Game.MoveMouseToWorld(at.x, at.z);
    Game.Frames(2);
  }
  void Click(int kind) {
    const kyrmath::Vec3 at = GoodsAt(kind);
    Game.ClickWorld(at.x, at.z);
  }
  // Waits past the confirmation's 0.3 s before clicking, because an earlier click is ignored. The
  // last two frames let the answer take effect.
  void Confirm() {
    Game.Frames(kSettle);
    Game.ClickButton(gConfirmBuy1, CConfirmBuy1::BUTTON_OK);
    Game.Frames(2);
  }
  // Reads the first salon's row only; tests of another salon must look at that salon's row
  // themselves.
  static bool Owned(int kind) { return gCurrentPlayer.mUpgradeOwned[0][CTovarMenu::UpgradeOfGoods(kind)] != 0; }
  CGameFixture Game;
};

TEST_F(GoodsShop, EachGoodsKindShowsItsStateAndOnlyBuyableGoodsLightUp) {
  ASSERT_TRUE(OpenShop()) << gCurrentState;
  struct SCase {
    int kind;
    bool buyable, owned, tag;
    float alpha;
  };
  // Owned goods are solid at 1, buyable ones half visible at 0.5, and the rest faint at 0.1. Grain
  // is faint although level 8 is passed, since it comes with the feeding bowl and is not sold by
  // itself.
  for (const SCase& c : {SCase{kBows, false, true, false, 1.0f}, SCase{kMice, true, false, true, 0.5f},
                         SCase{kGrain, false, false, false, 0.1f}, SCase{kBlueCollars, false, false, false, 0.1f},
                         SCase{kGreens, false, false, false, 0.1f}}) {
    const int i = Index(c.kind);
    EXPECT_EQ(gTovarMenu->mBuyable[i] != -1, c.buyable) << c.kind;
    // Shown means buyable or owned, so owned bows are shown although they cannot be bought.
    EXPECT_EQ(gTovarMenu->mShown[i] != -1, c.buyable || c.owned) << c.kind;
    EXPECT_EQ(gTovarMenu->mTags[c.kind].bShown != 0, c.tag) << c.kind;
    EXPECT_FLOAT_EQ(Colour(c.kind).w, c.alpha) << c.kind;
  }
  EXPECT_STREQ(gTovarMenu->mTags[kMice].mText.c_str(), "80 $");

  Point(kMice);
  EXPECT_FLOAT_EQ(Colour(kMice).x, 1.0f);
  EXPECT_FLOAT_EQ(Colour(kMice).w, 1.0f);
  Point(kBows);
  // The mice are checked while the mouse is on the bows: pointing at another kind must undo the
  // lighting of the last one.
  EXPECT_FLOAT_EQ(Colour(kMice).x, 0.2f) << "dim again once the mouse has left";
  // Owned goods are described but not sold again; goods not offered yet take no click.
  for (int kind : {kBows, kBlueCollars}) {
    Click(kind);
    Game.Frames(2);
    EXPECT_FALSE(gConfirmBuy1->GetVisible()) << kind;
  }
  ASSERT_NE(gTovarMenu->mBuyHint, nullptr);
  Point(kBows);
  // The hint needs time to appear over the bows, but it is gone within the two frames of Point
  // once the mouse is over goods that are not offered.
  Game.Frames(kSettle);
  EXPECT_EQ(gTovarMenu->mBuyHint->GetShownId(), CTovarMenu::UpgradeOfGoods(kBows));
  Point(kBlueCollars);
  EXPECT_EQ(gTovarMenu->mBuyHint->GetShownId(), -1);

  Game.ClickButton(gTovarMenu, CTovarMenu::BUTTON_OK);
  EXPECT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 20)) << gCurrentState;
}

TEST_F(GoodsShop, TwoPurchasesInOneVisitPayPutTheGoodsOnSaleAndTheSalonSellsThem) {
  ASSERT_TRUE(OpenShop()) << gCurrentState;
  Click(kMice);
  ASSERT_TRUE(gConfirmBuy1->GetVisible());
  EXPECT_EQ(gConfirmBuy1->nUpgrade, CTovarMenu::UpgradeOfGoods(kMice));
  EXPECT_EQ(gConfirmBuy1->GetButtonModel(CConfirmBuy1::BUTTON_OK)->GetState(), kButtonDefault);
  // The confirmation writes the price without a space, while the tag and the money label have one.
  EXPECT_STREQ(gConfirmBuy1->GetLabel(CConfirmBuy1::LABEL_PRICE)->GetText(), "80$");
  EXPECT_STREQ(gConfirmBuy1->GetButtonModel(CConfirmBuy1::BUTTON_OK)->mText.c_str(), "Buy");
  // Too soon: the click that opened the window cannot answer it.
  Game.ClickButton(gConfirmBuy1, CConfirmBuy1::BUTTON_OK);
  EXPECT_TRUE(gConfirmBuy1->GetVisible());
  EXPECT_FALSE(Owned(kMice));
  Confirm();
  EXPECT_FALSE(gConfirmBuy1->GetVisible());
  EXPECT_TRUE(Owned(kMice));
  // 500 - 80 = 420.
  EXPECT_EQ(gCurrentPlayer.mMoney, 420);
  EXPECT_STREQ(gTovarMenu->GetLabel(CTovarMenu::LABEL_MONEY)->GetText(), "420 $");
  EXPECT_EQ(gTovarMenu->mTags[kMice].bShown, 0);
  EXPECT_FLOAT_EQ(Colour(kMice).w, 1.0f);

  // Any hint the purchase brought up is closed, so that the next click can reach the bones.
  Game.CloseHints();
  Click(kBones);
  ASSERT_TRUE(gConfirmBuy1->GetVisible());
  Confirm();
  EXPECT_TRUE(Owned(kBones));
  // 420 - 90 = 330, so the second purchase starts from what the first one left.
  EXPECT_EQ(gCurrentPlayer.mMoney, 330);

  // The next level of this salon sells what was bought.
  Game.CloseHints();
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 20)) << gCurrentState;
  // Level 5 is in the first salon, whose row the purchases were written to.
  gCurrentPlayer.mCurLevel = 5;
  gRequestedState = kStateLoadLevel;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 200)) << gCurrentState;
  for (int kind : {kBows, kMice, kBones}) EXPECT_EQ(gCurrentShop->objGoods[kind].bVisible, 1) << kind;
  // Grain was never bought and its bowl is not owned, so the shelf must not show it.
  EXPECT_EQ(gCurrentShop->objGoods[kGrain].bVisible, 0);
}

TEST_F(GoodsShop, WithTooLittleMoneyOkIsDisabledAndOnlyCancelOrEscapeClose) {
  // One dollar short of the mice's price of 80.
  gCurrentPlayer.mMoney = 79;
  ASSERT_TRUE(OpenShop()) << gCurrentState;
  Click(kMice);
  ASSERT_TRUE(gConfirmBuy1->GetVisible());
  Game.Frames(kSettle);
  EXPECT_EQ(gConfirmBuy1->GetButtonModel(CConfirmBuy1::BUTTON_OK)->GetState(), kButtonDisabled);
  // Confirm waits out the 0.3 s, so it is the disabled button, not an early click, that keeps the
  // window open.
  Confirm();
  EXPECT_TRUE(gConfirmBuy1->GetVisible());
  EXPECT_FALSE(Owned(kMice));
  Game.PressKey(kyrcore::DIK_ESCAPE);
  Game.Frames(2);
  EXPECT_FALSE(gConfirmBuy1->GetVisible());
  EXPECT_EQ(gCurrentState, kStateTovar) << "Escape closed the window, not the shop";
  EXPECT_EQ(gCurrentPlayer.mMoney, 79);

  // The window is opened a second time because Escape has closed it and Cancel has yet to be
  // tried.
  Click(kMice);
  ASSERT_TRUE(gConfirmBuy1->GetVisible());
  Game.Frames(kSettle);
  Game.ClickButton(gConfirmBuy1, CConfirmBuy1::BUTTON_CANCEL);
  Game.Frames(2);
  EXPECT_FALSE(gConfirmBuy1->GetVisible());
}

TEST_F(GoodsShop, TheFeedingBowlAndTheCabinetBringTheirFirstGoods) {
  // Level 16 is past level 14, from which the blue collars are offered, so it is their being
  // owned, not the level, that keeps them off sale below.
  gCurrentPlayer.mMaxLevel = 16;
  gCurrentPlayer.mMoney = 5000;
  ASSERT_TRUE(GoTo(kStateWorkshop)) << gCurrentState;
  for (int id : {kFeedingBowl, kCabinet}) {
    // The upgrade is set by hand and the window shown directly, which leaves the workshop's own
    // clicks out of this test.
    gConfirmBuy1->nUpgrade = id;
    ASSERT_EQ(gConfirmBuy1->Show(), 1);
    Confirm();
    EXPECT_TRUE(gCurrentPlayer.mUpgradeOwned[0][id]) << id;
    Game.CloseHints();
  }
  ASSERT_TRUE(GoTo(kStateTovar)) << gCurrentState;
  for (int kind : {kGrain, kBlueCollars}) {
    EXPECT_TRUE(Owned(kind)) << kind;
    // Goods that came with an upgrade count as owned: shown, but no longer for sale.
    EXPECT_EQ(gTovarMenu->mBuyable[Index(kind)], -1) << kind;
    EXPECT_NE(gTovarMenu->mShown[Index(kind)], -1) << kind;
  }
  // Only the bowl and the cabinet are paid for; the grain and collars add nothing to the bill.
  EXPECT_EQ(gCurrentPlayer.mMoney, 5000 - gUpgradeInfo.records[kFeedingBowl].Price - gUpgradeInfo.records[kCabinet].Price);
}

TEST_F(GoodsShop, EachSalonOffersUpToItsLastLevelAndFromItsOwnRow) {
  constexpr int kDucks = 38 - kUpgradeTovar1;  // offered from level 18
  gCurrentPlayer.mMaxLevel = 20;
  struct SCase {
    int tier;
    bool ownedHere;
    int buyable, shown;
  };
  // The ducks' level 18 is within the 20 reached but past 16, the first salon's last level, so
  // tier 0 neither sells nor shows them. Tier 1 sells them until its own row has them, and then
  // only shows them.
  for (const SCase& c : {SCase{0, false, -1, -1}, SCase{1, false, 38, 38}, SCase{1, true, -1, 38}}) {
    gRoomTier = c.tier;
    gCurrentPlayer.mUpgradeOwned[1][38] = c.ownedHere ? 1 : 0;
    // Refreshing the goods directly avoids opening the shop anew for each case.
    gTovarMenu->RefreshGoods(-1);
    EXPECT_EQ(gTovarMenu->mBuyable[kDucks], c.buyable) << c.tier << c.ownedHere;
    EXPECT_EQ(gTovarMenu->mShown[kDucks], c.shown) << c.tier << c.ownedHere;
  }
  // The tier is a global, so it goes back to the first salon for the tests that follow.
  gRoomTier = 0;
}

TEST_F(GoodsShop, ASalonIndexPastTheThirdIsTheThirdSalonInTheShopAndItsConfirmation) {
  constexpr int kPiglets = 10;  // 37, offered from level 16; not owned in the third salon from the start
  constexpr int kLast = SPlayerInfo::kRoomTierCount - 1;
  // Points into the live profile, so the same pointer shows the purchase once it is made.
  uint8_t* third = gCurrentPlayer.mUpgradeOwned[kLast];
  // These two checks make sure the starting profile still suits the test: one kind already owned
  // in the third salon, the other still to be bought.
  ASSERT_EQ(third[CTovarMenu::UpgradeOfGoods(kMice)], 1);
  ASSERT_EQ(third[CTovarMenu::UpgradeOfGoods(kPiglets)], 0);
  gCurrentPlayer.mMaxLevel = SPlayerInfo::kLevelCount;
  // One past the last valid index, 2: both the shop and the confirmation must treat it as the
  // third salon.
  gRoomTier = SPlayerInfo::kRoomTierCount;
  gCurrentShop = gShops[kLast];
  ASSERT_TRUE(OpenShop()) << gCurrentState;
  EXPECT_EQ(gTovarMenu->mShown[Index(kMice)], CTovarMenu::UpgradeOfGoods(kMice)) << "owned there";
  EXPECT_EQ(gTovarMenu->mBuyable[Index(kMice)], -1);
  ASSERT_EQ(gTovarMenu->mBuyable[Index(kPiglets)], CTovarMenu::UpgradeOfGoods(kPiglets));
  // Noted before the purchase and compared with the price in the upgrade table, so a change of
  // price does not break the test.
  const int money = gCurrentPlayer.mMoney;
  Click(kPiglets);
  ASSERT_TRUE(gConfirmBuy1->GetVisible());
  Confirm();
  EXPECT_FALSE(gConfirmBuy1->GetVisible());
  EXPECT_EQ(third[CTovarMenu::UpgradeOfGoods(kPiglets)], 1) << "bought for the third salon";
  EXPECT_EQ(gCurrentPlayer.mMoney, money - gUpgradeInfo.records[CTovarMenu::UpgradeOfGoods(kPiglets)].Price);
  gRoomTier = 0;
  gCurrentShop = gShops[0];
}

// --- the salon design --------------------------------------------------------------------------------

TEST(DesignSeats, TheHighestSeatUpgradeOwnedArrangesTheSeats) {
  // The highest upgrade alone decides: 60 by itself gives layout 4, just as all four do. A later
  // layout can also take a seat away: the first armchair stands in layout 1 but not in layout 2.
  struct SCase {
    std::initializer_list<int> owned;
    int layout;
    uint8_t sofas[3], armchairs[2];
  };
  const SCase cases[] = {{{}, 0, {0, 1, 0}, {0, 0}},
                         {{57}, 1, {0, 1, 0}, {1, 0}},
                         {{57, 58}, 2, {1, 1, 0}, {0, 0}},
                         {{57, 58, 59}, 3, {1, 1, 0}, {0, 1}},
                         {{60}, 4, {1, 1, 1}, {0, 0}},
                         {{57, 58, 59, 60}, 4, {1, 1, 1}, {0, 0}}};
  for (const SCase& c : cases) {
    uint8_t owned[UPGRADE_COUNT] = {};
    for (int id : c.owned) owned[id] = 1;
    const int layout = CDesignMenu::SeatLayoutOf(owned);
    EXPECT_EQ(layout, c.layout);
    const CDesignMenu::SSeatLayout& l = CDesignMenu::SeatLayout(layout);
    // Compares raw bytes, so each seat flag must stay one byte wide.
    EXPECT_EQ(std::memcmp(l.bSofa, c.sofas, 3), 0) << c.layout;
    EXPECT_EQ(std::memcmp(l.bArmchair, c.armchairs, 2), 0) << c.layout;
  }
}

TEST_F(GoodsShop, DesignClicksCycleEachPartForFreeAndTheChoiceStaysInTheProfile) {
  ASSERT_TRUE(GoTo(kStateDesign)) << gCurrentState;
  SRoomState& room = gCurrentPlayer.mRoomStates[0];
  // The shop points at the profile's record and has no copy, so a click changes what is drawn and
  // what is saved at once.
  EXPECT_EQ(gCurrentShop->pRoomState, &room) << "the salon draws the profile's record";
  const kyrmath::Vec3 sofa = gCurrentShop->objDivan_Click[1]->GetPosition();
  const kyrmath::Vec3 leftSofa = gCurrentShop->objDivan_Click[0]->GetPosition();
  EXPECT_EQ(gCurrentShop->bPlaceShown[0], 0);
  EXPECT_EQ(gCurrentShop->bPlaceShown[1], 1);
  // The hand over what a click changes, the arrow over the panel.
  for (const auto& [x, z, image] : {std::make_tuple(-15.0f, -6.0f, 9), std::make_tuple(-2.0f, -13.0f, 0)}) {
    Game.MoveMouseToWorld(x, z);
    Game.Frames(2);
    EXPECT_EQ(gMouseCursor->GetTexture(), image) << x << ", " << z;
  }
  const int money = gCurrentPlayer.mMoney;
  const int floor = room.mFloor, furniture = room.mFurniture;
  // Four clicks on three looks go past the wrap: from look 0 the floor becomes 1, 2, 0 and 1.
  for (int clicks = 1; clicks <= 4; ++clicks) {
    Game.ClickWorld(-15.0f, -6.0f);
    EXPECT_EQ(room.mFloor, (floor + clicks) % 3) << "after " << clicks;
  }
  Game.ClickWorld(sofa.x, sofa.z);
  EXPECT_EQ(room.mFurniture, (furniture + 1) % 3);
  // Only the middle sofa stands without a seat upgrade: a click where the left one would be is no sofa's.
  Game.ClickWorld(leftSofa.x, leftSofa.z);
  // Still one step from the start, so this click was not taken as the sofa's.
  EXPECT_EQ(room.mFurniture, (furniture + 1) % 3);
  // The panel keeps its clicks, between its buttons as well.
  const SRoomState before = room;
  Game.ClickWorld(-2.0f, -13.0f);
  EXPECT_EQ(room.mFloor, before.mFloor);
  EXPECT_EQ(room.mFurniture, before.mFurniture);
  // Six clicks have changed the floor and the furniture, or tried to, and none has cost money.
  EXPECT_EQ(gCurrentPlayer.mMoney, money);

  gPlayers->SavePlayerFile(gCurrentPlayer);
  // A second player list reads the saved profile afresh, so the check does not simply see the
  // values still in memory.
  CBasePlayers again;
  again.Init();
  SPlayerInfo saved;
  ASSERT_GE(again.FindByName("Anna", &saved), 0);
  EXPECT_EQ(saved.mRoomStates[0].mFloor, room.mFloor);
  EXPECT_EQ(saved.mRoomStates[0].mFurniture, room.mFurniture);

  Game.ClickButton(gDesignMenu, CDesignMenu::BUTTON_WORKSHOP);
  EXPECT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 20)) << gCurrentState;
  ASSERT_TRUE(GoTo(kStateDesign)) << gCurrentState;
  // The map would first show the comics and start the minigames of the levels passed.
  for (uint8_t& seen : gCurrentPlayer.mComicsSeen) seen = 1;
  for (uint8_t& played : gCurrentPlayer.mMinigamePlayed) played = 1;
  // Escape leads to the map, while the button above leads back to the workshop.
  Game.PressKey(kyrcore::DIK_ESCAPE);
  EXPECT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 20)) << gCurrentState;
}

}  // namespace
