// The pets of seated customers in the three salons, with the build's art on the null drawing device:
// on every seat of every seating the salon can buy, in every seated pose of every customer type, the
// pet's figure is drawn where it sits, in front of the seat, and nothing drawn after it in the salon's
// depth order hides it.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "characters/ManPlace.h"
#include "core/Core.h"
#include "game/StaticObject3D.h"
#include "render/MeshGeometry.h"
#include "render/RenderSystem.h"
#include "scene/ObjAnim_Scenary.h"
#include "scene/Shop.h"
#include "support/FloorBox.h"
#include "support/TestScreen.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A figure's extent on the floor, in world units.
using SBox = SFloorBox;

kyrgame::CStaticObject3D* BuyerFigure(const CGroupBuyer& g) {
  const CObjAnim_Scenary* anim = g.ptrType->BuyerAnim(g.nState, g.bMirrored != 0);
  if (!anim) return nullptr;
  const int frame = anim->ClampFrame(g.mAnimState.frame);
  return frame < anim->nFrameCount ? anim->vFrames[static_cast<size_t>(frame)] : nullptr;
}

kyrgame::CStaticObject3D* PetFigure(const CGroupBuyer& g) {
  return g.ptrType->AnimalFigure(g.mAnimal.nState, &g.mAnimal.mAnimState, g.bMirrored != 0);
}

// The share of a pet's middle that another figure drawn after it may cover.
constexpr float kCoverAllowed = 0.15f;

struct SSalon {
  int level;
  const char* file;
};
const SSalon kSalons[3] = {
    {1, "Data\\Levels\\01.xml"}, {17, "Data\\Levels\\17.xml"}, {33, "Data\\Levels\\33.xml"}};

class SeatedPets : public testing::TestWithParam<int> {
protected:
  void SetUp() override {
    kyrcore::CRenderSystem& render = *mCore.GetRender();
    ASSERT_TRUE(test_screen::StartNullRender(render));
    test_screen::AddSalonArt(render);
    gCore = &mCore;
    gCurrentPlayer = SPlayerInfo();
    mShops[0] = std::make_unique<CShop1>();
    mShops[1] = std::make_unique<CShop2>();
    mShops[2] = std::make_unique<CShop3>();
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(mShops[i]->Init());
      mShops[i]->SetDesign(&gCurrentPlayer.mRoomStates[i]);
      gShops[i] = mShops[i].get();
    }
    mLevel = std::make_unique<CLevel>();
    ASSERT_TRUE(mLevel->Init());
  }
  void TearDown() override {
    mLevel.reset();
    for (int i = 0; i < 3; ++i) {
      gShops[i] = nullptr;
      mShops[i].reset();
    }
    gCurrentShop = nullptr;
    gCurrentPlayer = SPlayerInfo();
    gCore = nullptr;
  }
  // The salon's first level with its seating bought up to `seats`.
  void Load(int seats) {
    const SSalon& salon = kSalons[GetParam()];
    gCurrentPlayer.mCurLevel = gCurrentPlayer.mMaxLevel = salon.level;
    auto& owned = gCurrentPlayer.mUpgradeOwned[GetParam()];
    owned[57] = seats >= 3;
    owned[58] = seats == 4 || seats == 6;
    owned[59] = seats >= 5;
    owned[60] = seats == 6;
    ASSERT_TRUE(mLevel->Load(salon.file));
  }
  // A customer of the type on the seat, sat down and then in the pose, as the level seats it.
  CGroupBuyer* Seat(CManPlace& chair, int type, int pose) {
    SGroupBuyerInfo info;
    info.ID_type = type;
    info.ptrType = gGroupTypes[type];
    info.ID = static_cast<int>(mLevel->vGroups.size());
    auto group = std::make_unique<CGroupBuyer>();
    if (!info.ptrType || !group->Init(&info) || !chair.TakeSeat(group.get())) return nullptr;
    mLevel->vGroups.push_back(group.release());
    CGroupBuyer* g = mLevel->vGroups.back();
    g->SetState(CGroupBuyer::kSit);
    g->SetState(pose);
    return g;
  }
  // Every seat taken, types counted on from `first`, all in the pose; what goes wrong, one a line.
  std::string CheckRow(int first, int pose) {
    std::vector<CGroupBuyer*> row;
    int k = first;
    for (CManPlace* chair : mLevel->vChairs) {
      chair->ClearOccupants();
      for (int s = 0; s < chair->nPlaceCount; ++s)
        if (CGroupBuyer* g = Seat(*chair, k++ % kGroupTypeCount, pose)) row.push_back(g);
    }
    std::ostringstream faults;
    for (const CGroupBuyer* g : row) {
      const kyrgame::CStaticObject3D* pet = PetFigure(*g);
      const std::string who = std::string(GroupTypeCode(g->ID_type)) + " in pose " + std::to_string(pose) +
                              " at x " + std::to_string(g->mPos.x);
      if (!g->mAnimal.bWithOwner || !pet) {
        faults << who << ": its pet has no figure\n";
        continue;
      }
      const_cast<CGroupBuyer*>(g)->Render();
      if (!(pet->GetPosition() == g->mAnimal.mPos)) faults << who << ": its pet is not drawn where it sits\n";
      const CManPlace* chair = mLevel->vChairs[0];
      for (const CManPlace* c : mLevel->vChairs)
        if (c->nId == g->nPlaceId) chair = c;
      if (g->GetDepth() <= chair->vPosObject.y) faults << who << ": its pet lies behind the seat\n";
      const SBox mine = FloorBoxOf(*pet, g->mAnimal.mPos).Middle();
      for (const CGroupBuyer* other : row) {
        if (other == g || other->GetDepth() < g->GetDepth()) continue;
        const std::pair<const kyrgame::CStaticObject3D*, kyrmath::Vec3> figures[] = {
            {BuyerFigure(*other), other->mPos}, {PetFigure(*other), other->mAnimal.mPos}};
        for (const auto& [figure, at] : figures)
          if (figure && FloorBoxOf(*figure, at).Overlap(mine) > kCoverAllowed * mine.Area())
            faults << who << ": its pet is hidden by the " << GroupTypeCode(other->ID_type) << " at x "
                   << other->mPos.x << "\n";
      }
    }
    return faults.str();
  }

  kyrcore::CCore mCore;
  std::unique_ptr<CShop> mShops[3];
  std::unique_ptr<CLevel> mLevel;
};

TEST_P(SeatedPets, AreDrawnInFrontOfEverySeatInEveryPose) {
  for (int seats = 2; seats <= 6; ++seats) {
    Load(seats);
    ASSERT_EQ(gCurrentShop, mShops[GetParam()].get());
    for (int pose :
         {CGroupBuyer::kSit, CGroupBuyer::kPlay, CGroupBuyer::kDrink, CGroupBuyer::kTalk, CGroupBuyer::kRead})
      for (int first = 0; first < kGroupTypeCount; ++first)
        EXPECT_EQ(CheckRow(first, pose), "") << seats << " seats";
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeSalons, SeatedPets, testing::Range(0, 3));

}  // namespace
