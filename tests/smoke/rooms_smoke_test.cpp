// Visual smoke test of the three salon rooms: each drawn by the GL device under Xvfb with a full
// waiting area, goods on the shelves, the TV and, for salons 2 and 3, the traffic outside after a few
// seconds. Saved as room1.png, room2.png and room3.png in the build folder for a person to look at.
#include "scene/Shop.h"

#include "base/GameGlobals.h"
#include "base/PlayerInfo.h"
#include "core/Rand.h"
#include "render/RenderSystem.h"
#include "scene/PositionObject.h"
#include "scene/SalonModels.h"
#include "scene/TVset.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

class RoomsSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.Open(kWidth, kHeight));
    Screen.Render().AddModelPath("Data\\Models\\Game");
    Screen.Render().AddTexturePath("Data\\Textures\\Game");
    smoke::AimInterfaceCamera(Screen.Render());
    kyrcore::SRand(3);
  }
  void TearDown() override { Screen.Close(); }

  smoke::SFrame Draw(CShop& room, CTVset* tv) {
    return Screen.Draw([&] {
      Screen.Render().SetTransformIdentity();
      room.Render();
      room.objStol.Render();
      if (tv) tv->Render();
    });
  }

  smoke::CSmokeScreen Screen;
};

}  // namespace

TEST_F(RoomsSmoke, EachSalonIsDrawnWithItsWaitingAreaGoodsAndOutside) {
  std::unique_ptr<CShop> rooms[3] = {std::make_unique<CShop1>(), std::make_unique<CShop2>(),
                                     std::make_unique<CShop3>()};
  SRoomState states[3];
  const int designs[3][3] = {{0, 0, 1}, {1, 2, 0}, {0, 1, 2}};  // floor and walls, curtains, furniture
  for (int t = 0; t < 3; ++t) {
    CShop& room = *rooms[t];
    ASSERT_TRUE(room.Init()) << t;
    SRoomState& s = states[t];
    s.mFloor = s.mWalls = designs[t][0];
    s.mDoor = 1;
    s.mPanels = (designs[t][0] + 1) % 3;
    s.mCurtains = s.mPlant = designs[t][1];
    s.mFurniture = designs[t][2];
    s.mSeatCount = 3 + t;
    s.mCabinetKind = t == 2 ? 1 : 0;
    room.SetDesign(&s);
    // The waiting area along the front of the room, as the level's chairs stand.
    const float zs[3] = {-11.0f, -11.0f, -11.0f};
    const float xs[3] = {4.0f, 11.5f, -4.0f};
    for (int p = 0; p < 3; ++p) room.vSeatPos[p] = kyrmath::Vec3(xs[p], FloorDepth(zs[p]), zs[p]);
    int goods[CShop::kGoodsCount];
    for (int k = 0; k < CShop::kGoodsCount; ++k) goods[k] = k < 12 && k % (3 - t) == 0 ? k : -1;
    ASSERT_TRUE(room.SetGoods(goods));
    room.LoadDesignTextures();
    room.ResetExtras();
    for (int i = 0; i < 150; ++i) room.Update(0.02f, nullptr);

    CTVset tv;
    const SInitInfoClick info = TVInfo();
    ASSERT_TRUE(tv.Init(&info));
    tv.SetPositionXYZ(0.0f, 9.0f, 0.0f);
    tv.nCount = tv.nMaxCount = t;
    tv.bShow = t > 0;
    tv.Reset();

    const smoke::SFrame frame = Draw(room, &tv);
    const std::string file = std::string("room") + std::to_string(t + 1) + ".png";
    EXPECT_TRUE(frame.Save(file));
    // Not blank: the floor fills the lower part of the picture.
    EXPECT_LT(smoke::CountNear(frame, 0, 600, kWidth, kHeight, 0, 0, 0, 8), kWidth * 40) << file;
  }
}
