// The salon as a level load arranges it for given upgrade sets, with the build's art on the null
// drawing device: which stations are in play and where, the doctor and Lena at theirs, the seats, the
// goods on the shelf, the heroine's walking graph and the room's textures.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "core/Core.h"
#include "render/RenderSystem.h"
#include "scene/Shop.h"
#include "support/TestScreen.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Room 1 noting the texture and street calls a level load makes on it.
class SpyRoom : public CShop1 {
public:
  void LoadDesignTextures() override {
    calls.push_back("LoadDesignTextures");
    CShop1::LoadDesignTextures();
  }
  void UnloadUnusedDesigns() override {
    calls.push_back("UnloadUnusedDesigns");
    CShop1::UnloadUnusedDesigns();
  }
  void ResetExtras() override {
    calls.push_back("ResetExtras");
    CShop1::ResetExtras();
  }
  void Update(float dt, const kyrmath::Vec3* mouse) override {
    calls.push_back("Update");
    CShop1::Update(dt, mouse);
  }
  std::vector<std::string> calls;
};

class LevelSalon : public testing::Test {
protected:
  void SetUp() override {
    kyrcore::CRenderSystem& render = *mCore.GetRender();
    ASSERT_TRUE(test_screen::StartNullRender(render));
    test_screen::AddSalonArt(render);
    gCore = &mCore;
    gCurrentPlayer = SPlayerInfo();
    mShop = std::make_unique<SpyRoom>();
    ASSERT_TRUE(mShop->Init());
    mShop->SetDesign(&gCurrentPlayer.mRoomStates[0]);
    gShops[0] = mShop.get();
    mLevel = std::make_unique<CLevel>();
    ASSERT_TRUE(mLevel->Init());
  }
  void TearDown() override {
    mLevel.reset();
    gShops[0] = gCurrentShop = nullptr;
    mShop.reset();
    gCurrentPlayer = SPlayerInfo();
    gCore = nullptr;
  }
  // Level 1 with exactly these upgrades bought for the first salon.
  void Load(std::initializer_list<int> upgrades) {
    gCurrentPlayer = SPlayerInfo();
    for (uint8_t& owned : gCurrentPlayer.mUpgradeOwned[0]) owned = 0;  // not even a new salon's
    for (int id : upgrades) gCurrentPlayer.mUpgradeOwned[0][id] = 1;
    gCurrentPlayer.mCurLevel = gCurrentPlayer.mMaxLevel = 1;
    ASSERT_TRUE(mLevel->Load("Data\\Levels\\01.xml"));
  }

  kyrcore::CCore mCore;
  std::unique_ptr<SpyRoom> mShop;
  std::unique_ptr<CLevel> mLevel;
};

TEST_F(LevelSalon, StationsInPlayAndWhereTheyStand) {
  const struct {
    std::initializer_list<int> upgrades;
    size_t inPlay;
    float haircut1X, wash1X, haircut2X;
  } cases[] = {
      {{2, 62}, 1, 0.0f, -9.0f, 0.0f},          // haircut 1 alone; wash 1 placed but not in play
      {{2, 8, 5}, 3, 0.0f, -10.0f, -5.3f},      // both haircuts and a wash, no second wash
      {{2, 8, 5, 11}, 4, -3.0f, -12.0f, 1.0f},  // two of each
      {{2, 5, 8, 14}, 4, 0.0f, -8.0f, -5.0f},   // massage moves everything left
  };
  for (const auto& c : cases) {
    Load(c.upgrades);
    EXPECT_EQ(mLevel->vStations.size(), c.inPlay);
    EXPECT_FLOAT_EQ(mLevel->mStationStr[0].mPos.x, c.haircut1X);
    EXPECT_FLOAT_EQ(mLevel->mStationMoi[0].mPos.x, c.wash1X);
    if (c.inPlay > 1) {
      EXPECT_FLOAT_EQ(mLevel->mStationStr[1].mPos.x, c.haircut2X);
    }
    EXPECT_FLOAT_EQ(mLevel->mStationStr[0].mPos.z, -7.0f);
    for (size_t i = 0; i < mLevel->vStations.size(); ++i)
      EXPECT_EQ(mLevel->vStations[i]->nIndex, static_cast<int>(i));
  }
}

TEST_F(LevelSalon, SeatsAndTheWaitingAreasShift) {
  const struct {
    std::initializer_list<int> upgrades;
    int seats, chairs;
    float shift;
  } cases[] = {{{2}, 2, 1, 0.0f},
               {{2, 57}, 3, 2, 4.25f},
               {{2, 57, 58}, 4, 2, 4.25f},
               {{2, 57, 58, 59}, 5, 3, 0.0f},
               {{2, 57, 58, 59, 60}, 6, 3, 0.0f}};
  CManPlace unshifted[5];
  ASSERT_TRUE(LoadChairsFile("Data\\Info\\Chairs.xml", unshifted));
  for (const auto& c : cases) {
    Load(c.upgrades);
    EXPECT_EQ(gCurrentPlayer.mRoomStates[0].mSeatCount, c.seats);
    EXPECT_EQ(mLevel->nChairCount, c.chairs);
    EXPECT_EQ(mLevel->vChairs.front(), &mLevel->mChairs[1]) << "the sofa is always taken first";
    EXPECT_FLOAT_EQ(mLevel->mChairs[1].vPosObject.x, unshifted[1].vPosObject.x + c.shift);
    EXPECT_FLOAT_EQ(mShop->vSeatPos[1].x, unshifted[1].vPosObject.x + c.shift);
  }
}

TEST_F(LevelSalon, TheDearestGoodsOnTheShelf) {
  const struct {
    std::initializer_list<int> upgrades;
    int top;
  } cases[] = {{{2}, -1}, {{2, 30}, 0}, {{2, 30, 31}, 1}, {{2, 30, 37, 38}, 11}, {{2, 39, 44}, -1}};
  for (const auto& c : cases) {
    Load(c.upgrades);
    EXPECT_EQ(mLevel->nTopGoods, c.top);
  }
}

TEST_F(LevelSalon, TheWalkingGraphHasTheFixedPointsSeatsAndStations) {
  Load({2});
  const CPathGraph& path = mLevel->mSeller.mPath;
  // Three fixed points, two seats of the sofa, the haircut station's place and its help place.
  ASSERT_EQ(path.GetPointCount(), 7);
  EXPECT_FLOAT_EQ(path.GetPoint(0).x, -2.5f);
  EXPECT_FLOAT_EQ(path.GetPoint(2).y, -12.15f);
  EXPECT_EQ(mLevel->mChairs[1].nSeatPathPoint[0], 3);
  EXPECT_EQ(mLevel->mChairs[1].nSeatPathPoint[1], 4);
  EXPECT_EQ(mLevel->mStationStr[0].nPathPoint, 5);
  EXPECT_EQ(mLevel->mStationStr[0].nHelpPoint, 6);
  EXPECT_FLOAT_EQ(mLevel->mSeller.mPos.x, -2.5f) << "she starts on the first waypoint";
  Load({2, 5, 8, 11, 20, 22, 57, 58, 59, 60});
  EXPECT_EQ(mLevel->mSeller.mPath.GetPointCount(), 3 + 6 + 2 * 6);
}

TEST_F(LevelSalon, TheVetHasTheDoctorAndTheStyleStationLenaBesideThem) {
  const struct {
    std::initializer_list<int> upgrades;
    size_t inPlay;
    float styleZ;
    bool doctor, lena;
  } cases[] = {{{2, 24, 26}, 3, -12.8f, true, true}, {{2, 26}, 2, -4.5f, false, true}, {{2, 24}, 2, -12.8f, true, false}};
  for (const auto& c : cases) {
    Load(c.upgrades);
    EXPECT_EQ(mLevel->vStations.size(), c.inPlay);
    EXPECT_EQ(mLevel->mStationVet.pDoctor, &mLevel->mDoctor);
    EXPECT_EQ(mLevel->mStationSty.pLena, &mLevel->mLena);
    EXPECT_FLOAT_EQ(mLevel->mStationVet.mPos.x, 17.4f);
    EXPECT_FLOAT_EQ(mLevel->mStationVet.mPos.z, -4.5f);
    EXPECT_FLOAT_EQ(mLevel->mStationSty.mPos.z, c.styleZ);
    EXPECT_FLOAT_EQ(mLevel->mDoctor.mPos.y, mLevel->mStationVet.mPos.y - 0.05f);
    EXPECT_FLOAT_EQ(mLevel->mLena.mPos.z, mLevel->mStationSty.mPos.z);
    EXPECT_FLOAT_EQ(mLevel->mLena.mPos.y, mLevel->mStationSty.mPos.y - 0.05f);
    EXPECT_EQ(mLevel->mDoctor.bVisible != 0, c.doctor);
    EXPECT_EQ(mLevel->mLena.bVisible != 0, c.lena);
  }
  // The vet station's set-up handed the doctor his 70 s awake.
  EXPECT_FLOAT_EQ(mLevel->mDoctor.fEnergyMax, CVetStation::kAwakeSeconds);
}

TEST_F(LevelSalon, ALevelLoadLoadsTheChosenDesignDropsTheRestAndRestartsTheStreet) {
  mShop->calls.clear();
  Load({2});
  const std::vector<std::string> expected = {"LoadDesignTextures", "UnloadUnusedDesigns", "ResetExtras", "Update"};
  EXPECT_EQ(mShop->calls, expected);
}

TEST_F(LevelSalon, TheDoctorTiresOncePerFrameOfTheVetStation) {
  Load({2, 24});
  const float before = mLevel->mDoctor.fEnergy;
  mLevel->Update(1.0f);
  EXPECT_FLOAT_EQ(mLevel->mDoctor.fEnergy, before - LevelSpeed);
}

}  // namespace
