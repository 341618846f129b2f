// Visual smoke test of the heroine and the staff: the real GL device under Xvfb draws her walking in
// the four directions at two walk frames each, her three outfits in three colours, carrying a pet and
// carrying goods, and below her Lena, the doctor and the three worker girls beside her blink, her wave
// and her help at a station. Saved as heroine.png in the build folder for a person to look at, and
// checked for the outfit colours.
#include "characters/Doctor.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "characters/Lena.h"
#include "characters/Seller.h"
#include "characters/StaffModels.h"
#include "characters/Worker.h"

#include "base/GameGlobals.h"
#include "base/Services.h"
#include "characters/BuyerType.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 960;
constexpr float kWorldWidth = 64.0f;
constexpr float kWorldHeight = 48.0f;
constexpr float kWalkZ = 12.0f;
constexpr float kLookZ = -6.0f;
constexpr float kStaffZ = -22.0f;
// The three outfit colours (ARGB) for the body and the legs.
constexpr uint32_t kBodyColour[3] = {0xFFFF6FA6u, 0xFF3A8AE8u, 0xFFFFC83Au};
constexpr uint32_t kLegsColour[3] = {0xFFFF6FA6u, 0xFF2A4A8Au, 0xFF4AB04Au};

float Column(int i, int count) { return (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * 7.6f; }

// The level's hand items, as the level would load them.
class CHandItems : public ILevelService {
public:
  void CheckGoal(int /*goal*/) override {}
  kyrgame::CStaticObject3D* HandItem(int kind, int id) const override {
    if (kind == TASK_TAKE_SHAMPOO) return shampoo.get();
    return kind == TASK_TAKE_GOODS && id >= 0 && id < 15 ? goods[id].get() : nullptr;
  }
  std::unique_ptr<kyrgame::CStaticObject3D> goods[15];
  std::unique_ptr<kyrgame::CStaticObject3D> shampoo;
};

class HeroineSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.Open(kWidth, kHeight));
    smoke::AddSalonArt(Screen.Render());
    smoke::AimOrthoCamera(Screen.Render(), kWorldWidth, kWorldHeight);
    Screen.Light = smoke::MakeTopLight(Screen.Render(), 0xFFFFFFFFu);
    LoadHandItems();
    SetLevelService(&Items);
    ASSERT_TRUE(Seller.Init());
    LoadPetOwner();
  }

  void TearDown() override {
    SetLevelService(nullptr);
    Owner.reset();
    delete gGroupTypes[2];
    gGroupTypes[2] = nullptr;
    Screen.Close();
  }

  void LoadHandItems() {
    const char* names[15] = {"Bantik",    "Myshka",      "Tor",         "Kostochka",   "Myachik_1",
                             "Myachik_2", "Osheinik_B1", "Osheinik_B2", "Osheinik_A1", "Osheinik_A2",
                             "Svinka",    "Utochka",     "Meal_myaso",  "Meal_zerno",  "Meal_trava"};
    for (int g = 0; g < 15; ++g) {
      Items.goods[g] = std::make_unique<kyrgame::CStaticObject3D>(&Screen.Core);
      ASSERT_GE(Items.goods[g]->LoadModel("Tovary.KYRM", names[g], 0, 0, 1, 0), 0) << names[g];
      Items.goods[g]->SetRender2D(1);
    }
    Items.shampoo = std::make_unique<kyrgame::CStaticObject3D>(&Screen.Core);
    ASSERT_GE(Items.shampoo->LoadModel("Shampun.KYRM", "Shampun_in_hand", 0, 0, 1, 0), 0);
    Items.shampoo->SetRender2D(1);
  }

  // A customer whose pet (a dog) the heroine carries.
  void LoadPetOwner() {
    TiXmlDocument doc;
    ASSERT_TRUE(kyrcore::LoadXmlFile(doc, "Data\\Info\\YA_M.xml"));
    SGroupTypeInfo info;
    info.SetTypeNumbers(2);
    info.MakeNames(doc.RootElement(), 2);
    gGroupTypes[2] = new CGroupType;
    ASSERT_TRUE(gGroupTypes[2]->Init(&info, doc.RootElement()));
    SGroupBuyerInfo buyer;
    buyer.ptrType = gGroupTypes[2];
    buyer.ID = 0;
    buyer.ID_type = 2;
    buyer.nGoodsTier = 6;
    Owner = std::make_unique<CGroupBuyer>();
    ASSERT_TRUE(Owner->Init(&buyer));
  }

  void Dress(int costume) {
    SSellerLook look;
    look.nBodyCostume = look.nLegsCostume = costume;
    look.nBodyColor = kBodyColour[costume];
    look.nLegsColor = kLegsColour[costume];
    Seller.ApplyLook(look);
  }

  // She is drawn as the level draws her: her shadow first, then the figure.
  void DrawHer(float x, float z, int mode, int facing, int frame) {
    Seller.nMode = mode;
    Seller.nFacing = facing;
    Seller.nFrame = frame;
    Seller.SetPosition(x, z);
    Seller.RenderShadow();
    Seller.Render();
  }

  void DrawWalking() {
    Dress(0);
    int i = 0;
    for (int facing = 0; facing < 4; ++facing)
      for (int frame : {1, 5}) DrawHer(Column(i++, 8), kWalkZ, CSeller::kModeWalk, facing, frame);
  }

  void DrawOutfitsAndCarrying() {
    for (int c = 0; c < 3; ++c) {
      Dress(c);
      DrawHer(Column(c, 8), kLookZ, CSeller::kModeWalk, CSeller::kStanding, 0);
    }
    Dress(1);
    Seller.TakeGroup(Owner.get());
    DrawHer(Column(3, 8), kLookZ, CSeller::kModeWalk, CSeller::kFront, 2);
    DrawHer(Column(4, 8), kLookZ, CSeller::kModeWalk, CSeller::kRight, 2);
    Seller.pGroup = nullptr;
    Dress(2);
    Seller.mHand[0] = {TASK_TAKE_GOODS, 4};
    Seller.mHand[1] = {TASK_TAKE_SHAMPOO, 0};
    DrawHer(Column(5, 8), kLookZ, CSeller::kModeWalk, CSeller::kFront, 3);
    DrawHer(Column(6, 8), kLookZ, CSeller::kModeWalk, CSeller::kLeft, 3);
    Seller.mHand[1] = {TASK_TAKE_GOODS, 11};
    DrawHer(Column(7, 8), kLookZ, CSeller::kModeWalk, CSeller::kBack, 3);
    Seller.mHand[0] = Seller.mHand[1] = CSeller::SHand();
  }

  void DrawStaff() {
    const SStaffInfo lenaInfo = LenaInfo();
    CLena lena;
    ASSERT_TRUE(lena.Init(&lenaInfo));
    const SStaffInfo docInfo = DoctorInfo();
    CDoctor doctor;
    ASSERT_TRUE(doctor.Init(&docInfo));
    std::vector<CStaffMember*> both = {&lena, &doctor};
    for (size_t i = 0; i < both.size(); ++i) {
      const kyrmath::Vec3 at(Column(static_cast<int>(i), 8), 20.0f, kStaffZ);
      both[i]->SetActive(true);
      both[i]->SetPosition(&at);
      both[i]->RenderShadow();
      both[i]->Render();
    }
    for (int g = 0; g < 3; ++g) {
      const SWorkerInfo info = WorkerInfo(g, kyrmath::Vec3(Column(2 + g, 8), 20.0f, kStaffZ));
      CWorker girl;
      ASSERT_TRUE(girl.Init(&info));
      girl.SetActive(true);
      if (g == 2) {
        // Lera helping at a station.
        girl.StartWork(&info.home, false);
        girl.bStaying = 0;
        girl.Update(0.3f, nullptr);
      }
      girl.RenderShadow();
      girl.Render();
    }
  }

  // Beside the staff: her blink, her wave (idle animation 1) and her help at a station.
  void DrawPoses() {
    Dress(0);
    DrawHer(Column(5, 8), kStaffZ, CSeller::kModeBlink, CSeller::kStanding, 1);
    Seller.SetMode(CSeller::kModeIdle1);
    Seller.mAnimState.frame = 4;
    DrawHer(Column(6, 8), kStaffZ, CSeller::kModeIdle1, CSeller::kStanding, 0);
    Seller.SetMode(CSeller::kModeWalk);
    Seller.nHelpStation = 0;
    Seller.mAnimState.frame = 2;
    DrawHer(Column(7, 8), kStaffZ, CSeller::kModeWalk, CSeller::kStanding, 0);
    Seller.nHelpStation = -1;
  }

  smoke::SFrame Draw() {
    return Screen.Draw(
        [&] {
          DrawWalking();
          DrawOutfitsAndCarrying();
          DrawStaff();
          DrawPoses();
        },
        0xFFEFE3D0u);
  }

  // Pixels near an ARGB colour around a world point.
  static int CountNear(const smoke::SFrame& picture, float x, float z, uint32_t argb, int radius) {
    return smoke::CountNearAround(picture, smoke::FloorPixel(picture, x, z, kWorldWidth, kWorldHeight), radius,
                                  static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                                  static_cast<int>(argb & 0xFF), 30);
  }

  smoke::CSmokeScreen Screen;
  CHandItems Items;
  CSeller Seller;
  std::unique_ptr<CGroupBuyer> Owner;
};

TEST_F(HeroineSmoke, TheHeroineInHerOutfitsAndTheStaff) {
  const smoke::SFrame picture = Draw();
  ASSERT_TRUE(picture.Save(kyrcore::GetStartDir() + "/heroine.png"));
  // Each outfit shows its body colour on her top and its legs colour lower down.
  for (int c = 0; c < 3; ++c) {
    EXPECT_GT(CountNear(picture, Column(c, 8), kLookZ + 5.0f, kBodyColour[c], 10), 60) << c;
    EXPECT_GT(CountNear(picture, Column(c, 8), kLookZ + 2.4f, kLegsColour[c], 10), 40) << c;
  }
}

}  // namespace
