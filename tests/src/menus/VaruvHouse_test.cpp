// The heroine's house on its shipped layout, driven with the mouse: the wardrobe writes the player's
// look, the shelf shows every talent by its state, pointing lights a talent, and a talent is bought
// through the purchase window.
#include "menus/VaruvHouse.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"
#include "core/Rand.h"
#include "game/StaticObject3D.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/VaruvOutfit.h"
#include "scene/TalentTable.h"
#include "src/interface/InterfaceTestKit.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

using kyrmath::Vec3;

namespace {

constexpr float kFrame = 0.02f;
const Vec3 kNowhere(0.0f, 0.0f, 14.5f);

class VaruvHouseTest : public interface_test::InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    for (const char* font : {"Font_ico", "font_price"}) {
      const std::string base = std::string("Data\\Font\\") + font;
      ASSERT_EQ(Render().AddResourceFont((base + ".tga").c_str(), (base + ".xml").c_str()), S_OK) << font;
    }
    gCurrentPlayer = SPlayerInfo();
    gRequestedState = gCurrentState = kStateVaruvHouse;
    kyrcore::SRand(3);
    Talents = std::make_unique<CConfirmBuyHeart>(&Core);
    ASSERT_EQ(Talents->Load("Data\\Interface\\ConfirmBuyHeart.xml", nullptr), S_OK);
    gConfirmBuyHeart = Talents.get();
    House = std::make_unique<CVaruvHouse>(&Core);
    ASSERT_EQ(House->Load("Data\\Interface\\VaruvHouse.xml", nullptr), S_OK);
    gVaruvHouse = House.get();
  }

  void TearDown() override {
    gVaruvHouse = nullptr;
    gConfirmBuyHeart = nullptr;
    House.reset();
    Talents.reset();
    gCurrentPlayer = SPlayerInfo();
    gRequestedState = gCurrentState = kStateMainMenu;
    InterfaceTest::TearDown();
  }

  // One frame of the game as it runs the house: the purchase window first, then the house.
  void Step(const Vec3& mouse = kNowhere, int press = -1) {
    Frame(
        mouse,
        [&] {
          Talents->Update(kFrame, gMouseCursor);
          House->Update(kFrame, gMouseCursor);
        },
        press);
  }
  void Open() {
    ASSERT_EQ(House->Show(), 1);
    for (int i = 0; i < 10; ++i) Step();
  }
  void Click(const Vec3& at) {
    Step(at, 1);
    Step(at, 0);
    Step();
  }
  void ClickButton(CFormModel& form, int button) { Click(form.GetButtonModel(button)->GetPosition()); }
  Vec3 TalentAt(int t) const {
    return House->GetButtonModel(CVaruvHouse::BUTTON_FIRST_TALENT + t)->GetPosition();
  }

  kyrgame::CStaticObject3D* Figure(int model) const { return House->GetModel(model)->pModel; }
  static float Red(const CSimpleObject& object) {
    kyrcore::CSubMesh sub;
    object.pModel->GetMesh().GetSubMesh(0, sub);
    return sub.Diffuse.x;
  }

  std::unique_ptr<CConfirmBuyHeart> Talents;
  std::unique_ptr<CVaruvHouse> House;
};

TEST_F(VaruvHouseTest, AFirstVisitDressesHerAtRandomAndTheNextKeepsThatOutfit) {
  SSellerLook& look = gCurrentPlayer.mSellerLook;
  ASSERT_EQ(look.bCustomLook, 0);
  Open();
  EXPECT_EQ(look.bCustomLook, 1);
  EXPECT_EQ(look.bRandomSuit, 1);  // looking is not choosing
  const SSellerLook first = look;
  House->Hide();
  Open();
  EXPECT_EQ(look.nBodyCostume, first.nBodyCostume);
  EXPECT_EQ(look.nLegsCostume, first.nLegsCostume);
  EXPECT_EQ(look.nBodyColor, first.nBodyColor);
  EXPECT_EQ(look.nLegsColor, first.nLegsColor);
  // The figure wears what the profile says.
  EXPECT_EQ(std::string(Figure(CVaruvHouse::MODEL_FIGURE_TOP_A)->GetMesh().GetName()),
            "M_up_" + std::to_string(first.nBodyCostume + 1) + "_a");
  EXPECT_EQ(std::string(Figure(CVaruvHouse::MODEL_FIGURE_BOTTOM_K)->GetMesh().GetName()),
            "M_dw_" + std::to_string(first.nLegsCostume + 1) + "_k");
}

TEST_F(VaruvHouseTest, TheWardrobesButtonsWriteTheLookAndEndTheNewOutfitAtEveryLevel) {
  SSellerLook& look = gCurrentPlayer.mSellerLook;
  look.bCustomLook = 1;
  Open();
  ClickButton(*House, CVaruvHouse::BUTTON_TOP_3);
  EXPECT_EQ(look.nBodyCostume, 2);
  EXPECT_EQ(look.bRandomSuit, 0);
  EXPECT_EQ(std::string(Figure(CVaruvHouse::MODEL_FIGURE_TOP_K)->GetMesh().GetName()), "M_up_3_k");
  ClickButton(*House, CVaruvHouse::BUTTON_BOTTOM_2);
  EXPECT_EQ(look.nLegsCostume, 1);
  EXPECT_EQ(std::string(Figure(CVaruvHouse::MODEL_FIGURE_BOTTOM_A)->GetMesh().GetName()), "M_dw_2_a");
  // The first arrow press picks white, whichever arrow; the next ones step the palette.
  ClickButton(*House, CVaruvHouse::BUTTON_BOTTOM_COLOR_DOWN);
  EXPECT_EQ(look.nLegsPaletteIndex, 0);
  EXPECT_EQ(look.nLegsColor, 0xFFFFFFFFu);
  ClickButton(*House, CVaruvHouse::BUTTON_BOTTOM_COLOR_DOWN);
  EXPECT_EQ(look.nLegsPaletteIndex, static_cast<int>(gVaruvPalette.size()) - 1);
  EXPECT_EQ(look.nLegsColor, PackColour(gVaruvPalette.back()));
  // The figure's bottom, its thumbnails and its swatch take the colour; the top keeps its own.
  const float red = UnpackColour(look.nLegsColor).x;
  for (int model :
       {CVaruvHouse::MODEL_FIGURE_BOTTOM_A, CVaruvHouse::MODEL_BOTTOM_A2, CVaruvHouse::MODEL_BOTTOM_SWATCH_A})
    EXPECT_FLOAT_EQ(Red(*House->GetModel(model)), red) << model;
  EXPECT_FLOAT_EQ(Red(*House->GetModel(CVaruvHouse::MODEL_FIGURE_TOP_A)), UnpackColour(look.nBodyColor).x);

  // The panel's check box turns the new outfit at every level on; "Surprise me" dresses her anew and
  // turns it off again.
  CPanelVaruv& panel = *House->mPanel;
  ClickButton(panel, CPanelVaruv::BUTTON_RAND_SUIT_CHECK);
  EXPECT_EQ(look.bRandomSuit, 1);
  EXPECT_TRUE(panel.GetModel(CPanelVaruv::MODEL_CHECK_ON)->bVisible);
  const SSellerLook before = look;
  ClickButton(panel, CPanelVaruv::BUTTON_RAND_SUIT);
  EXPECT_EQ(look.bRandomSuit, 0);
  EXPECT_TRUE(look.nBodyColor != before.nBodyColor || look.nLegsColor != before.nLegsColor);
  EXPECT_EQ(look.nLegsPaletteIndex, before.nLegsPaletteIndex);
  EXPECT_EQ(std::string(Figure(CVaruvHouse::MODEL_FIGURE_TOP_A)->GetMesh().GetName()),
            "M_up_" + std::to_string(look.nBodyCostume + 1) + "_a");
}

// What the shelf shows of one talent.
struct SShelfView {
  bool object;
  bool lit;
  int button;
  bool tag;
};

TEST_F(VaruvHouseTest, TheShelfShowsEachTalentOwnedAvailableOrLocked) {
  const SShelfView owned{true, true, kButtonDefault, false};
  const SShelfView available{true, false, kButtonDefault, true};
  const SShelfView locked{false, false, kButtonDisabled, false};
  auto expect = [&](int t, const SShelfView& view) {
    EXPECT_EQ(House->TalentObject(t).bVisible != 0, view.object) << t;
    if (view.object) {
      EXPECT_FLOAT_EQ(Red(House->TalentObject(t)), view.lit ? 1.0f : 0.2f) << t;
    }
    EXPECT_EQ(House->GetButtonModel(CVaruvHouse::BUTTON_FIRST_TALENT + t)->GetState(), view.button) << t;
    EXPECT_EQ(House->TalentTag(t).bShown != 0, view.tag) << t;
  };
  // A new profile: the first sneakers talent alone, the gate to all the others.
  Open();
  for (int t = 0; t < kTalentCount; ++t) expect(t, t == 0 ? available : locked);
  // Level 17 with the gate and the first charm bought, and of the salons' upgrades only the washing one.
  SPlayerInfo& player = gCurrentPlayer;
  player.mMaxLevel = 17;
  player.mTalentOwned[0] = player.mTalentOwned[3] = 1;
  for (auto& salon : player.mUpgradeOwned) std::fill(std::begin(salon), std::end(salon), 0);
  player.mUpgradeOwned[1][8] = 1;
  House->Hide();
  Open();
  for (int t : {0, 3}) expect(t, owned);
  for (int t : {1, 4, 6, 13, 17, 18}) expect(t, available);
  for (int t : {2, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16}) expect(t, locked);
  // Each combo line shows one tag at its place: the level that can be bought next.
  EXPECT_EQ(House->TalentTag(1).mPosition.x, House->TalentTag(2).mPosition.x);
  EXPECT_EQ(House->TalentTag(1).mPosition.z, House->TalentTag(0).mPosition.z);
  EXPECT_EQ(House->TalentTag(4).mText, MString("450 W"));
}

TEST_F(VaruvHouseTest, PointingLightsATalentAndClickingBuysItThroughTheWindow) {
  gCurrentPlayer.mHearts = 100;
  Open();
  CSimpleObject& gate = House->TalentObject(0);
  EXPECT_FLOAT_EQ(Red(gate), 0.2f);
  Step(TalentAt(0));
  EXPECT_FLOAT_EQ(Red(gate), 1.0f);
  Step();
  EXPECT_FLOAT_EQ(Red(gate), 0.2f);
  // A locked talent's button takes no click.
  Click(TalentAt(3));
  EXPECT_FALSE(Talents->GetVisible());

  Click(TalentAt(0));
  ASSERT_TRUE(Talents->GetVisible());
  EXPECT_EQ(Talents->nCombo, 0);
  EXPECT_EQ(Talents->nPrice, 30);
  // Under the window the house stands still: its tags stop blinking and its buttons wait.
  const float phase = House->TalentTag(0).fBlinkPhase;
  const SSellerLook look = gCurrentPlayer.mSellerLook;
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(House->TalentTag(0).fBlinkPhase, phase);
  ClickButton(*House, CVaruvHouse::BUTTON_TOP_2);
  EXPECT_EQ(gCurrentPlayer.mSellerLook.nBodyCostume, look.nBodyCostume);
  ClickButton(*Talents, CConfirmBuyHeart::BUTTON_OK);
  EXPECT_FALSE(Talents->GetVisible());
  EXPECT_EQ(gCurrentPlayer.mTalentOwned[0], 1);
  EXPECT_EQ(gCurrentPlayer.mHearts, 70);
  // Back in the house: the gate is lit and tagless, and the first level of every line has its tag.
  Step();
  EXPECT_FLOAT_EQ(Red(gate), 1.0f);
  EXPECT_FALSE(House->TalentTag(0).bShown);
  for (int t : {3, 6}) EXPECT_TRUE(House->TalentTag(t).bShown) << t;
  EXPECT_NE(House->TalentTag(0).fBlinkPhase, phase);
  // An owned talent is not offered again.
  Click(TalentAt(0));
  EXPECT_FALSE(Talents->GetVisible());
}

// The new-trophy window as the house asks it to open.
struct STrophyRecorder : ITrophyService {
  STrophyRecorder() : previous(TrophyService()) { SetTrophyService(this); }
  ~STrophyRecorder() override { SetTrophyService(previous); }
  void AnnounceTrophy(int trophy) override { announced.push_back(trophy); }
  ITrophyService* previous;
  std::vector<int> announced;
};

TEST_F(VaruvHouseTest, TheLastTalentBoughtEarnsTheTrophyOnTheWayBack) {
  STrophyRecorder trophies;
  for (int t = 1; t < kTalentCount; ++t) gCurrentPlayer.mTalentOwned[t] = 1;
  gCurrentPlayer.mHearts = 30;
  Open();
  Click(TalentAt(0));
  for (int i = 0; i < 20; ++i) Step();
  ClickButton(*Talents, CConfirmBuyHeart::BUTTON_OK);
  ASSERT_EQ(gCurrentPlayer.mTalentOwned[0], 1);
  EXPECT_EQ(trophies.announced, std::vector<int>{kTrophyAllTalents});
}

TEST_F(VaruvHouseTest, PointingDescribesTheTalentAndWhetherItCanBeBought) {
  gCurrentPlayer.mHearts = 10;
  Open();
  ASSERT_TRUE(House->mBuyHint);
  CBuyHint& hint = *House->mBuyHint;
  auto point = [&](int t, int frames) {
    for (int i = 0; i < frames; ++i) Step(TalentAt(t));
  };
  point(0, 50);  // a second: past the hint's wait
  ASSERT_TRUE(hint.IsVisible());
  EXPECT_EQ(hint.GetShownId(), CVaruvHouse::BUTTON_FIRST_TALENT);
  EXPECT_EQ(hint.mTitle.Text, Talents->mComboCaps[0]);
  EXPECT_TRUE(hint.mNoMoney.bShow);  // 10 hearts for a 30-heart talent
  EXPECT_FALSE(hint.mBought.bShow);
  // Away from the shelf the hint fades out.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_FALSE(hint.IsVisible());
  // An owned talent is still described, as learnt.
  gCurrentPlayer.mTalentOwned[0] = 1;
  gCurrentPlayer.mTalentOwned[9 + 4] = 1;
  House->Hide();
  Open();
  point(13, 50);
  ASSERT_TRUE(hint.IsVisible());
  EXPECT_EQ(hint.mTitle.Text, Talents->mSingleCaps[4]);
  EXPECT_TRUE(hint.mBought.bShow);
  EXPECT_FALSE(hint.mNoMoney.bShow);
}

TEST_F(VaruvHouseTest, TagsStepThroughTheirSixteenFramesAndPlaceTheirPriceByTheScreen) {
  SPriceTag& tag = House->TalentTag(0);
  tag.fBlinkPhase = 0.0f;
  tag.Blink(0.5f);  // frame 6
  EXPECT_FLOAT_EQ(tag.mModel.mTexMatrix.m[9], 6 * 0.0625f);
  tag.Blink(0.78f + 1.28f * 2);  // past the end twice: back to frame 0
  EXPECT_NEAR(tag.fBlinkPhase, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(tag.mModel.mTexMatrix.m[9], 0.0f);
  // The price box: 2.462 by 0.446 world units at 25.6 pixels a unit, left of and below the tag.
  const kyrmath::Rect2 box = tag.mTextInfo.Rect;
  EXPECT_NEAR(box.width, 2.462f * 25.6f, 0.1f);
  EXPECT_NEAR(box.height, 0.446f * 25.6f, 0.1f);
  ChangeScreen(1280, 960);
  House->ReInit(nullptr);
  EXPECT_NEAR(tag.mTextInfo.Rect.width, 2.462f * 32.0f, 0.1f);
}

TEST_F(VaruvHouseTest, APriceFontThatCannotBeMadeIsLogged) {
  EXPECT_FALSE(Logged("Init font.")) << "the shipped house makes all its fonts";
  TiXmlDocument layout;
  layout.Parse("<Form><FontPrice Name=\"NoSuchFont\" Height=\"15\" RenderName=\"MT_FONT\"/></Form>");
  CVaruvHouse house(&Core);
  EXPECT_EQ(house.AfterLoad(layout.RootElement()), S_OK) << "the house goes on without prices";
  EXPECT_TRUE(Logged("Init font."));
  EXPECT_FALSE(house.mFontPrice.IsCreated());
}

}  // namespace
