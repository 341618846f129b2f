// Visual smoke test of the three client's-pet games under Xvfb, in the running game: grandma's cats
// while she opens her dialog in a speech bubble, the dog game with bones in the air and a coin on its
// way to the panel, and the pig game with acorns on the pile as its shadow grows; then the dog game's
// results over the dimmed game (build/petgame-cats.png, petgame-dog.png, petgame-pig.png,
// petgame-results.png). As play begins, each game's 17 things are hidden in part by the scenery drawn
// over them, and each is found by a click where it shows (petgame-cats-play.png, petgame-dog-play.png,
// petgame-pig-play.png).
#include "minigames/ClientPetGame.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "interface/Dialogs.h"
#include "minigames/MinigameDog.h"
#include "minigames/MinigamePig.h"
#include "minigames/ResultMinigame.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "support/GameFixture.h"
#include "support/PetGameSolver.h"
#include "support/SmokeKit.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class PetGamesSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n", 4321));
    gCurrentPlayer.bShowTips = 0;
  }
  void TearDown() override { Game.Stop(); }

  CClientPetGame& Open(int state) {
    EXPECT_TRUE(Game.EnterFromMainMenu(state));
    return *CPetGameSolver::CurrentGame();
  }
  void SkipDialog(CClientPetGame& game) { ASSERT_TRUE(CPetGameSolver::SkipDialog(Game, game)); }
  void Take(CClientPetGame& game, int index) {
    const kyrmath::Vec3 at = CPetGameSolver::WhereDrawn(game, index);
    Game.ClickWorld(at.x, at.z);
  }
  // The game, and the window over it when one is given.
  smoke::SFrame Draw(CClientPetGame& game, CFormModel* over = nullptr) {
    return smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [&] {
      game.Render();
      if (over) over->Render();
    });
  }
  // Pixels of the picture that differ from the room's wall colour around a world point.
  static int Distinct(const smoke::SFrame& frame, const kyrmath::Vec3& at, int r, int g, int b) {
    return smoke::CountAround(frame, smoke::FloorPixel(frame, at.x, at.z), 8,
                              [&](const uint8_t* p) { return !smoke::IsNear(p, r, g, b, 30); });
  }

  CGameFixture Game;
};

// Where a pixel of the 40 x 30 interface world's picture lies on the floor: its middle.
kyrmath::Vec3 FloorPoint(const smoke::SFrame& frame, const smoke::SPixel& pixel) {
  const float scale = static_cast<float>(frame.Width) / 40.0f;
  return kyrmath::Vec3((static_cast<float>(pixel.X) + 0.5f) / scale - 20.0f, 0.0f,
                       15.0f - (static_cast<float>(pixel.Y) + 0.5f) / scale);
}

// The shown pixel nearest the middle of all the shown ones: a click there is on the thing.
smoke::SPixel MiddleShown(const std::vector<smoke::SPixel>& shown) {
  double x = 0.0, y = 0.0;
  for (const smoke::SPixel& p : shown) x += p.X, y += p.Y;
  x /= static_cast<double>(shown.size());
  y /= static_cast<double>(shown.size());
  return *std::min_element(shown.begin(), shown.end(), [&](const smoke::SPixel& a, const smoke::SPixel& b) {
    return (a.X - x) * (a.X - x) + (a.Y - y) * (a.Y - y) < (b.X - x) * (b.X - x) + (b.Y - y) * (b.Y - y);
  });
}

struct SHiddenThings {
  int state;
  const char* picture;
};

class PetGamesHidden : public PetGamesSmoke, public ::testing::WithParamInterface<SHiddenThings> {};

TEST_P(PetGamesHidden, EveryThingIsPartlyHiddenAndFoundByAClickWhereItShows) {
  CClientPetGame& game = Open(GetParam().state);
  SkipDialog(game);
  // The game as it is drawn, less the dialog's bubbles: the scenery lies over the things.
  auto models = [&] { game.RenderModels(); };
  const smoke::SFrame picture = smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, models);
  EXPECT_TRUE(Draw(game).Save(GetParam().picture));
  constexpr uint32_t kMagenta = 0xFFFF00FFu;
  const smoke::SFrame bare = smoke::DrawCameraFrame(*gRenderSys, kMagenta, [] {});
  std::vector<kyrmath::Vec3> clicks;
  for (int k = 0; k < CClientPetGame::kTargetCount; ++k) {
    const smoke::SFrame alone =
        smoke::DrawCameraFrame(*gRenderSys, kMagenta, [&] { game.objTarget[k].Render(); });
    const smoke::SShown shown = smoke::ShownPart(picture, alone, bare);
    ASSERT_GT(shown.Own, 400) << "thing " << k + 1 << " is drawn";
    const double hidden = 1.0 - shown.Share();
    EXPECT_GE(hidden, 0.25) << "thing " << k + 1 << " must be looked for";
    EXPECT_LE(hidden, 0.75) << "thing " << k + 1 << " shows enough to be found";
    ASSERT_FALSE(shown.Shown.empty()) << k + 1;
    clicks.push_back(FloorPoint(picture, MiddleShown(shown.Shown)));
  }
  for (int k = 0; k < CClientPetGame::kTargetCount; ++k) {
    Game.ClickWorld(clicks[static_cast<size_t>(k)].x, clicks[static_cast<size_t>(k)].z);
    ASSERT_TRUE(Game.Frames(8));
    EXPECT_FALSE(game.objTarget[k].bVisible && game.objTarget[k].bAlive) << "thing " << k + 1 << " is taken";
    EXPECT_EQ(game.nCount, k + 1) << "by the click on thing " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, PetGamesHidden,
                         ::testing::Values(SHiddenThings{kStateMinigameCat, "petgame-cats-play.png"},
                                           SHiddenThings{kStateMinigameDog, "petgame-dog-play.png"},
                                           SHiddenThings{kStateMinigamePig, "petgame-pig-play.png"}));

TEST_F(PetGamesSmoke, GrandmaOpensHerDialogInASpeechBubble) {
  CClientPetGame& game = Open(kStateMinigameCat);
  ASSERT_TRUE(Game.Frames(24));
  ASSERT_EQ(gDialogs.IsActive(), 1);
  const smoke::SFrame frame = Draw(game);
  EXPECT_TRUE(frame.Save("petgame-cats.png"));
  // The bubble is near-white over the lilac wall, to the left of grandma's head.
  const int bubble = smoke::CountNear(frame, 400, 150, 640, 300, 255, 253, 242, 12);
  EXPECT_GT(bubble, 2000) << "the speech bubble";
  EXPECT_GT(Distinct(frame, CPetGameSolver::WhereDrawn(game, 0), 0xe6, 0xcc, 0xe4), 100) << "a cat";
}

TEST_F(PetGamesSmoke, BonesFlyOffWhileTheirCoinsFlyToThePanel) {
  CClientPetGame& game = Open(kStateMinigameDog);
  SkipDialog(game);
  for (int k : {0, 1, 2, 3, 5}) {
    Take(game, k);
    ASSERT_TRUE(Game.Frames(6));
  }
  ASSERT_TRUE(Game.Frames(20));
  Take(game, 6);
  ASSERT_TRUE(Game.Frames(5));
  ASSERT_FALSE(game.pPanelMCF->mCoins.empty());
  ASSERT_FALSE(gMinigameDog->vFlights.empty());
  const smoke::SFrame frame = Draw(game);
  EXPECT_TRUE(frame.Save("petgame-dog.png"));
  // The panel's dark blue strip across the top.
  EXPECT_GT(smoke::CountNear(frame, 300, 2, 700, 30, 0x2c, 0x3e, 0x66, 24), 4000) << "the panel";
  for (int k = 0; k < CClientPetGame::kTargetCount; ++k)
    if (game.objTarget[k].bAlive) Take(game, k);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateResultMinigame && !gResultMinigame->bAnimating; },
                            900));
  ASSERT_TRUE(Game.RunUntil([] { return gResultMinigame->mStage == CResultMinigame::STAGE_DONE; }, 400));
  EXPECT_TRUE(Draw(game, gResultMinigame).Save("petgame-results.png"));
}

TEST_F(PetGamesSmoke, AcornsPileUpBesideThePigAndItsShadowDarkens) {
  CClientPetGame& game = Open(kStateMinigamePig);
  SkipDialog(game);
  for (int k = 0; k < 9; ++k) {
    Take(game, k);
    ASSERT_TRUE(Game.Frames(8));
  }
  ASSERT_TRUE(Game.Frames(60));
  Take(game, 9);
  ASSERT_TRUE(Game.Frames(10));
  const smoke::SFrame frame = Draw(game);
  EXPECT_TRUE(frame.Save("petgame-pig.png"));
  EXPECT_GT(gMinigamePig->fShadowAlpha, 0.3f);
  const kyrmath::Vec3 pile = gMinigamePig->Kucha.GetPoint(0, 1);
  EXPECT_GT(Distinct(frame, pile, 0x8c, 0x9c, 0xac), 100) << "an acorn on the pile";
}

}  // namespace
