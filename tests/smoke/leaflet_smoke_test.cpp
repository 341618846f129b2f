// Smoke test of the leaflet game under Xvfb, opened by its developer key in a salon with every station and
// played as a person plays it: the cards turn over and over (build/leaflet-turning.png, a card showing
// its back); a press of a tenth of a second takes one while it shows its back, and the card taken stays
// alone and turns to its face (build/leaflet-chosen.png) before the game ends.
#include "minigames/MinigameReklama.h"

#include "base/GameGlobals.h"
#include "base/MinigameIds.h"
#include "core/ScanCodes.h"
#include "level/Level.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>

namespace {

// The main loop's paced frame.
constexpr float kPacedFrame = 0.01f;
// A person's click holds the button down for a tenth of a second.
constexpr int kPressFrames = 10;
constexpr int kFaceFrame = 7;
// The back of a card is seen in the strip's frames 12 .. 15 and 0 .. 2.
bool ShowsBack(int frame) { return frame >= 12 || frame <= 2; }

// Pixels of the card's picture in a strong colour: its face shows the procedure in full colour, its back
// the same faint over the pale card.
int ColouredAround(const smoke::SFrame& frame, const kyrmath::Vec3& card) {
  return smoke::CountAround(frame, smoke::FloorPixel(frame, card.x, card.z), 30, [](const uint8_t* p) {
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80;
  });
}

TEST(LeafletSmoke, TheCardTakenStaysAloneAndTurnsToItsFace) {
  smoke::UseRealVideo();
  CGameFixture game;
  ASSERT_TRUE(game.StartAtMainMenu(6, "[Video]\nFullScreen=0\n", 4242));
  ASSERT_TRUE(game.StartLevelWithoutTips());
  ASSERT_TRUE(game.Frames(100));
  std::fill(gLevel->nStationCount, gLevel->nStationCount + CLevel::kKindCount, 1);
  gDeveloperMode = 1;
  game.PressKey(kyrcore::DIK_C);
  gDeveloperMode = 0;
  ASSERT_EQ(gLevel->nMinigame, kMinigameLeaflet);
  CMinigameReklama& leaflet = *gMinigameReklama;
  ASSERT_EQ(leaflet.mCardCount, 3);
  const int card = 1;
  SAnimState& anim = leaflet.mCardAnim[card];
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  // A person waits for the cards to come round, and takes the middle one as it shows its back.
  ASSERT_TRUE(game.Frames(40, kPacedFrame));
  for (int frame = 0; frame < 1000 && !ShowsBack(anim.frame); ++frame) ASSERT_TRUE(game.Frame(kPacedFrame));
  ASSERT_TRUE(ShowsBack(anim.frame)) << anim.frame;
  const kyrmath::Vec3 at = leaflet.mCards[card].GetPosition();
  const smoke::SFrame turning = smoke::ReadShown(window);
  EXPECT_TRUE(turning.Save("leaflet-turning.png"));
  game.MoveMouseToWorld(at.x, at.z);
  game.SetButton(0, true);
  ASSERT_TRUE(game.Frames(kPressFrames, kPacedFrame));
  game.SetButton(0, false);
  ASSERT_EQ(leaflet.mState, CMinigameReklama::STATE_CHOSEN);
  ASSERT_EQ(leaflet.mChosen, card);
  for (int c = 0; c < CMinigameReklama::kMaxCards; ++c) EXPECT_EQ(leaflet.mCards[c].bVisible, c == card) << c;
  ASSERT_TRUE(game.RunUntil([&] { return anim.frame == kFaceFrame; }, 60)) << anim.frame;
  ASSERT_EQ(leaflet.mState, CMinigameReklama::STATE_CHOSEN) << "the face shows before the game ends";
  ASSERT_TRUE(game.Frame(kPacedFrame));
  const smoke::SFrame chosen = smoke::ReadShown(window);
  EXPECT_TRUE(chosen.Save("leaflet-chosen.png"));
  EXPECT_EQ(ColouredAround(turning, at), 0) << "the back is faint";
  EXPECT_GT(ColouredAround(chosen, at), 300) << "the face in full colour";
  ASSERT_TRUE(game.RunUntil([] { return gLevel->nMinigame != kMinigameLeaflet; }, 100));
  game.Stop();
}

}  // namespace
