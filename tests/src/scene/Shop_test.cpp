// The three salon rooms on the null drawing device with the build's art: loading, drawing every design
// variant and seat count, out-of-range design records, the goods on the shelves, the traffic outside.
#include "scene/Shop.h"

#include "base/GameGlobals.h"
#include "base/PlayerInfo.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Rand.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "render/RenderSystem.h"
#include "scene/SalonModels.h"
#include "scene/TVset.h"
#include "src/scene/LogRecorder.h"
#include "support/TestScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Rooms : public testing::Test {
protected:
  void SetUp() override {
    kyrcore::CRenderSystem& render = *mCore.GetRender();
    ASSERT_TRUE(test_screen::StartNullRender(render));
    render.AddModelPath("Data\\Models\\Game");
    render.AddTexturePath("Data\\Textures\\Game");
    gCore = &mCore;
    kyrcore::SRand(7);
    mRooms[0] = std::make_unique<CShop1>();
    mRooms[1] = std::make_unique<CShop2>();
    mRooms[2] = std::make_unique<CShop3>();
    for (int t = 0; t < 3; ++t) {
      ASSERT_TRUE(mRooms[t]->Init()) << t;
      mRooms[t]->SetDesign(&mState[t]);
    }
  }
  void TearDown() override {
    for (auto& room : mRooms) room.reset();
    // Room 1's big cabinet has no shelves, and nothing is looked for there: no report at all.
    for (const auto& e : mLog.entries) ADD_FAILURE() << e.text;
    gCore = nullptr;
  }

  LogRecorder mLog;
  kyrcore::CCore mCore;
  std::unique_ptr<CShop> mRooms[3];
  SRoomState mState[3];
};

}  // namespace

TEST_F(Rooms, EveryRoomLoadsAndDrawsEachVariantAndSeatCount) {
  for (int t = 0; t < 3; ++t) {
    CShop& room = *mRooms[t];
    room.LoadTextures();
    for (int v = 0; v < 3; ++v)
      for (int seats = 2; seats <= 6; ++seats) {
        mState[t] = SRoomState();
        mState[t].mFloor = mState[t].mWalls = mState[t].mDoor = mState[t].mPanels = v;
        mState[t].mCurtains = mState[t].mFurniture = mState[t].mPlant = (v + 1) % 3;
        mState[t].mSeatCount = seats;
        room.Update(0.02f, nullptr);
        room.Render();
        room.RenderDesignParts();
      }
    room.UnloadUnusedDesigns();
    room.LoadDesignTextures();
  }
  // Only room 1 has doors, and its first variant is the room without one.
  EXPECT_FALSE(mRooms[0]->objDveri[0]);
  EXPECT_TRUE(mRooms[0]->objDveri[1] && mRooms[0]->objDveri[2]);
  EXPECT_FALSE(mRooms[1]->objDveri[1]);
  EXPECT_TRUE(mRooms[2]->objPlant[0] && !mRooms[0]->objPlant[0]);
}

TEST_F(Rooms, ADamagedDesignRecordIsDrawnInRange) {
  mState[0].mFloor = 7;
  mState[0].mWalls = -3;
  mState[0].mFurniture = 1000;
  mState[0].mSeatCount = 40;
  mRooms[0]->Render();
  mRooms[0]->RenderDesignParts();
  mState[0].mSeatCount = -5;
  mRooms[0]->Render();
}

TEST_F(Rooms, GoodsStandOnTheShelvesOfTheCabinetInUse) {
  int goods[CShop::kGoodsCount];
  for (int k = 0; k < CShop::kGoodsCount; ++k) goods[k] = k % 2 ? -1 : k;
  struct Case {
    int room;
    uint8_t bigCabinet;
    int shown;
  } cases[] = {{0, 0, 8}, {0, 1, 0}, {1, 0, 8}, {1, 1, 8}, {2, 0, 0}, {2, 1, 8}};
  for (const Case& c : cases) {
    mState[c.room].mCabinetKind = c.bigCabinet;
    ASSERT_TRUE(mRooms[c.room]->SetGoods(goods));
    int shown = 0;
    for (const CSimpleObject& g : mRooms[c.room]->objGoods) shown += g.bVisible;
    EXPECT_EQ(shown, c.shown) << "room " << c.room + 1 << " big " << int(c.bigCabinet);
  }
  LogRecorder log;
  EXPECT_FALSE(mRooms[0]->SetGoods(nullptr));
  EXPECT_TRUE(log.Has("Null pointer tovar"));
}

TEST_F(Rooms, CarsDriveBothLanesAndLeaveAtTheEnds) {
  auto& street = static_cast<CShop2&>(*mRooms[1]);
  street.ResetExtras();
  street.Update(0.0f, nullptr);
  ASSERT_GE(street.nCarLR, 0);
  ASSERT_GE(street.nCarRL, 0);
  EXPECT_FLOAT_EQ(street.vCarLR.x, -27.0f);
  EXPECT_FLOAT_EQ(street.vCarRL.x, 18.0f);
  street.Update(0.0f, nullptr);  // a new car stands still with no time passing
  EXPECT_FLOAT_EQ(street.vCarLR.x, -27.0f);
  street.vCarLR.x = 18.0f;
  street.Update(0.0f, nullptr);
  EXPECT_GE(street.nCarLR, 0);  // at the end exactly it is still shown
  street.Update(0.01f, nullptr);
  EXPECT_EQ(street.nCarLR, -1);
  street.Update(0.0f, nullptr);
  EXPECT_GE(street.nCarLR, 0);  // the next car comes in the frame after
}

TEST_F(Rooms, OneBoatSailsAfterAResetAndTheCanalIsNeverLongEmpty) {
  auto& canal = static_cast<CShop3&>(*mRooms[2]);
  for (int run = 0; run < 5; ++run) {
    canal.ResetExtras();
    int sailing = 0;
    for (int k = 0; k < CShop3::kBoats; ++k) sailing += canal.fBoatWait[k] <= 0.0f;
    EXPECT_EQ(sailing, 1);
  }
  for (int k = 0; k < CShop3::kBoats; ++k) canal.fBoatWait[k] = 5.0f;
  canal.Update(0.1f, nullptr);
  int sailing = 0;
  for (int k = 0; k < CShop3::kBoats; ++k) sailing += canal.fBoatWait[k] <= 0.0f;
  EXPECT_EQ(sailing, 1);
  // Sailing boats show the model of their direction only.
  for (int i = 0; i < 200; ++i) canal.Update(0.5f, nullptr);
  for (int k = 0; k < CShop3::kBoats; ++k) {
    const bool under = canal.fBoatWait[k] <= 0.0f;
    EXPECT_EQ(canal.objBoatLR[k].bVisible, under && !canal.bBoatDir[k]);
    EXPECT_EQ(canal.objBoatRL[k].bVisible, under && canal.bBoatDir[k]);
  }
}

namespace {

// The TV as the level sets it up.
class TVset : public Rooms {
protected:
  void SetUp() override {
    Rooms::SetUp();
    const SInitInfoClick info = TVInfo();
    ASSERT_TRUE(mTV.Init(&info));
    mTV.SetPositionXYZ(0.0f, 9.0f, 0.0f);
  }
  void Disks(int n) {
    mTV.nCount = mTV.nMaxCount = n;
    mTV.bShow = n > 0;
    mTV.Reset();
  }
  CTVset mTV;
};

}  // namespace

TEST_F(TVset, DisksPlayTheirProgrammesLastFirst) {
  Disks(3);
  for (int expected : {2, 1, 0}) {
    ASSERT_TRUE(mTV.Use());
    EXPECT_FALSE(mTV.Use());  // refused while the disk flies
    mTV.Update(0.31f, nullptr);
    EXPECT_EQ(mTV.nRecPlaying, expected);
    mTV.Update(1.0f, nullptr);
    EXPECT_FALSE(mTV.Use());  // and while the programme runs
    EXPECT_EQ(mTV.nCount, expected);
    mTV.Update(3.0f, nullptr);
    EXPECT_EQ(mTV.nRecPlaying, -1);
  }
  EXPECT_FALSE(mTV.Use());
}

TEST_F(TVset, ATVNotBoughtIsNeverHit) {
  const kyrmath::Vec3 screen(15.7f, 50.0f, 11.6f);
  float depth = 0.0f;
  Disks(1);
  EXPECT_TRUE(mTV.HitTest(screen, depth));
  EXPECT_TRUE(mTV.HitTestPoint(screen));
  Disks(0);
  EXPECT_FALSE(mTV.HitTest(screen, depth));
  EXPECT_FALSE(mTV.HitTestPoint(screen));
  EXPECT_FALSE(mTV.Use());
}

TEST_F(Rooms, ClickingAPartOfTheDesignMovesItToTheNextVariant) {
  kyrcore::CInputSystem* input = mCore.GetInput();
  ASSERT_TRUE(input);
  // A hidden window on the dummy video driver for the input to belong to; the presses are injected.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("rooms", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  ASSERT_GE(input->Init(window), 0);
  ASSERT_GE(input->Acquire(), 0);
  gInputSys = input;
  CShop& room = *mRooms[0];
  auto click = [&](float x, float z) {
    const kyrmath::Vec3 at(x, 50.0f, z);
    input->InjectButton(0, true);
    input->Update();
    room.OnClick(0.02f, &at);
    input->InjectButton(0, false);
    input->Update();
  };
  for (int expected : {1, 2, 0}) {
    click(11.0f, 8.0f);
    EXPECT_EQ(mState[0].mDoor, expected);
  }
  // The mouse over a part without a press changes nothing.
  const kyrmath::Vec3 door(11.0f, 50.0f, 8.0f);
  room.OnClick(0.02f, &door);
  EXPECT_EQ(mState[0].mDoor, 0);
  // A sofa place shown over the floor takes the click; the floor keeps its design.
  room.bPlaceShown[1] = 1;
  room.objDivan_Click[1]->SetPosition(kyrmath::Vec3(0.0f, 20.0f, -10.0f));
  click(0.5f, -10.0f);
  EXPECT_EQ(mState[0].mFurniture, 1);
  EXPECT_EQ(mState[0].mFloor, 0);
  click(-15.0f, -12.0f);
  EXPECT_EQ(mState[0].mFloor, 1);
  gInputSys = nullptr;
  input->Release();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
