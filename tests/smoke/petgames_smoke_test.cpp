// Visual smoke test of the three client's-pet games under Xvfb, in the running game: grandma's cats
// while she opens her dialog in a speech bubble, the dog game with bones in the air and a coin on its
// way to the panel, and the pig game with acorns on the pile as its shadow grows; then the dog game's
// results over the dimmed game (build/petgame-cats.png, petgame-dog.png, petgame-pig.png,
// petgame-results.png).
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

#include <string>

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
