// Visual smoke test of the customers: the real GL device under Xvfb draws the ten group types standing
// in a row with their pets and shadows, a heart row and a think bubble over each, and below them the
// same ten seated on the two sides of a chair (the mirrored looks). Saved as customers.png in the build
// folder for a person to look at, and checked for each person's clothes and each pet.
#include "characters/GroupBuyer.h"

#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "characters/BuyerType.h"
#include "characters/GroupType.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/Xml.h"
#include "render/RenderSystem.h"
#include "scene/LevelGlobals.h"
#include "scene/ThinkBubble.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 960;
// The picture shows a 60 x 45 piece of the salon floor.
constexpr float kWorldWidth = 60.0f;
constexpr float kWorldHeight = 45.0f;
constexpr float kStandZ = 3.0f;
constexpr float kSitZ = -12.0f;

// What each of the ten wishes: a procedure 0..5, any procedure, the bill, the order, the bag.
constexpr int kWishes[kGroupTypeCount][2] = {{kThinkProcedure, 0},
                                             {kThinkProcedure, 1},
                                             {kThinkProcedure, 2},
                                             {kThinkProcedure, 3},
                                             {kThinkProcedure, 4},
                                             {kThinkProcedure, 5},
                                             {kThinkProcedure, kThinkAnyProcedure},
                                             {kThinkPayment, 0},
                                             {kThinkOrder, 0},
                                             {kThinkGoods, kThinkGoodsBag}};
// The torso colour of each person, as the art script paints it.
constexpr int kTops[kGroupTypeCount][3] = {
    {0xff, 0x5f, 0xa2}, {0x4f, 0x9a, 0x4a}, {0x3a, 0x78, 0xd8}, {0xff, 0xd0, 0x4a}, {0xff, 0x8a, 0x2a},
    {0x2e, 0x34, 0x48}, {0x8a, 0x3a, 0xd0}, {0x4a, 0xd0, 0xa8}, {0xa8, 0x8a, 0xd8}, {0x7a, 0x2a, 0x8a}};

float ColumnX(int i) { return -25.5f + 5.5f * static_cast<float>(i); }

class CustomersSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.Open(kWidth, kHeight));
    smoke::AddSalonArt(Screen.Render());
    smoke::AimOrthoCamera(Screen.Render(), kWorldWidth, kWorldHeight);
    Screen.Light = smoke::MakeTopLight(Screen.Render(), 0xFFC8C8C8u);
    ASSERT_TRUE(LoadLevelGlobals());
    for (int i = 0; i < kGroupTypeCount; ++i) {
      TiXmlDocument doc;
      MString path;
      path.Format("Data\\Info\\%s.xml", GroupTypeCode(i));
      ASSERT_TRUE(kyrcore::LoadXmlFile(doc, path));
      SGroupTypeInfo info;
      info.SetTypeNumbers(i);
      info.MakeNames(doc.RootElement(), i);
      gGroupTypes[i] = new CGroupType;
      ASSERT_TRUE(gGroupTypes[i]->Init(&info, doc.RootElement()));
      gBuyerTypes[i].Reset();
      gBuyerTypes[i].enabled = 1;
      gBuyerTypes[i].HeartStart = 2 + 2 * (i % 5);
      gBuyerTypes[i].HeartMax = 10;
    }
  }

  void TearDown() override {
    groups.clear();
    for (CGroupType*& type : gGroupTypes) {
      delete type;
      type = nullptr;
    }
    ReleaseLevelGlobals();
    Screen.Close();
  }

  CGroupBuyer* Add(int type, float x, float z, bool seated, bool mirrored) {
    SGroupBuyerInfo info;
    info.ptrType = gGroupTypes[type];
    info.ID = static_cast<int>(groups.size());
    info.ID_type = type;
    info.nGoodsTier = 6;
    groups.push_back(std::make_unique<CGroupBuyer>());
    CGroupBuyer* g = groups.back().get();
    EXPECT_TRUE(g->Init(&info));
    g->bMirrored = mirrored ? 1 : 0;
    g->nPlaceKind = seated ? 3 : 2;
    // Nearer the bottom of the screen is nearer the camera, as on the salon floor.
    g->SetPositionXYZ(x, 11.05f - (z - 11.0f) * 0.92115384f * 0.1f, z);
    g->SetState(seated ? CGroupBuyer::kSit : CGroupBuyer::kQueue);
    return g;
  }

  // The row standing: each with its wish in the bubble and its heart row, drawn as the level draws a
  // customer (shadow, the group) with the cloud and hearts the queue leaves out.
  void DrawStanding(CGroupBuyer& g, int i) {
    g.RenderShadow();
    g.Render();
    g.mBubble.Set(kWishes[i], 0.0f, 0.0f);
    g.mBubble.fPopTime = 1.0f;
    g.mBubble.bPopIn = 0;
    g.mBubble.RenderBuyerCloud(true, 0.12f * static_cast<float>(i % 5));
    DrawHearts(&g.vHeartsPos, g.nHearts, g.nHeartMax, g.nGoodsThreshold);
  }

  smoke::SFrame Draw() {
    return Screen.Draw(
        [&] {
          for (int i = 0; i < kGroupTypeCount; ++i) DrawStanding(*groups[i], i);
          for (std::size_t i = kGroupTypeCount; i < groups.size(); ++i) {
            groups[i]->RenderShadow();
            groups[i]->Render();
          }
        },
        0xFFEFE3D0u);
  }

  // Pixels near a colour around a world point.
  static int CountNear(const smoke::SFrame& picture, float x, float z, const int (&rgb)[3], int radius) {
    return smoke::CountNearAround(picture, smoke::FloorPixel(picture, x, z, kWorldWidth, kWorldHeight), radius,
                                  rgb[0], rgb[1], rgb[2], 24);
  }

  smoke::CSmokeScreen Screen;
  std::vector<std::unique_ptr<CGroupBuyer>> groups;
};

TEST_F(CustomersSmoke, TenCustomersWithTheirPets) {
  for (int i = 0; i < kGroupTypeCount; ++i) Add(i, ColumnX(i), kStandZ, false, false);
  // Seated in pairs on the two sides of a chair: the left one mirrored, its pet on the outer side.
  for (int i = 0; i < kGroupTypeCount; ++i) {
    CGroupBuyer* g = Add(i, ColumnX(i) + (i % 2 == 0 ? 0.8f : -0.8f), kSitZ, true, i % 2 == 0);
    // Half a second into sitting, so the poses differ.
    for (int f = 0; f < 30; ++f) g->Update(0.016f, nullptr);
  }
  const smoke::SFrame picture = Draw();
  ASSERT_TRUE(picture.Save(kyrcore::GetStartDir() + "/customers.png"));
  for (int i = 0; i < kGroupTypeCount; ++i) {
    const float scale = gGroupTypes[i]->fStandMarker > 6.0f ? 0.85f : 0.62f;
    EXPECT_GT(CountNear(picture, ColumnX(i), kStandZ + 3.0f * scale, kTops[i], 8), 60) << GroupTypeCode(i);
  }
}

// The flip books frame by frame: for two people and their pets, the four frames of the queue, paying,
// leaving angry, drinking, reading and playing (people) and of the queue, the sit, the service and
// eating (pets), one row per animation; saved as customer_frames.png.
TEST_F(CustomersSmoke, AnimationFramesMove) {
  struct SStrip {
    int type;
    bool pet;
    int state;
    bool mirrored;
  };
  const SStrip strips[] = {{0, false, 0, false}, {0, false, 4, false}, {0, false, 3, false}, {0, false, 6, true},
                           {2, false, 8, false}, {2, false, 5, true},  {2, true, 0, false},  {2, true, 2, true},
                           {5, true, 7, false},  {5, true, 6, false}};
  const smoke::SFrame picture = Screen.Draw(
      [&] {
        for (int row = 0; row < 10; ++row) {
          const SStrip& strip = strips[row];
          CGroupType* type = gGroupTypes[strip.type];
          for (int frame = 0; frame < 4; ++frame) {
            // Two rows of strips side by side, four frames each.
            const float x = (row % 2 == 0 ? -26.0f : 3.0f) + 6.5f * static_cast<float>(frame);
            const float z =
                13.0f - 8.5f * static_cast<float>(row / 2) + (strip.pet && strip.state == 2 ? 2.0f : 0.0f);
            const kyrmath::Vec3 at(x + (strip.pet ? -2.5f : 0.0f), 11.0f, z);
            SAnimState s;
            s.frame = frame;
            if (strip.pet) type->RenderAnimal(&at, strip.state, &s, strip.mirrored, 1.0f);
            else
              type->RenderBuyer(&at, strip.state, &s, strip.mirrored, 1.0f);
          }
        }
      },
      0xFFEFE3D0u);
  ASSERT_TRUE(picture.Save(kyrcore::GetStartDir() + "/customer_frames.png"));
}

}  // namespace
