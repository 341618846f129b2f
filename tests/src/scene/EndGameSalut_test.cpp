// The end-game salute in the real game (headless): it runs until a mouse press, the fanfare and the
// crackle give way to the music again, and each rocket waits, rises with its trail, bursts and starts
// over.
#include "scene/EndGameSalut.h"

#include "scene/ParticleManager.h"
#include "base/GameGlobals.h"
#include "base/Music.h"
#include "base/Sounds.h"
#include "core/InputSystem.h"
#include "core/Rand.h"
#include "sound/Sound.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

bool Playing(const kyrsound::CSound* sound) { return sound && sound->IsState() == 0; }
const kyrsound::CSound* Music() { return gMusic[gMusicIndex]; }
const kyrsound::CSound* Fanfare() { return gSounds[14]; }
const kyrsound::CSound* Crackle() { return gSounds[62]; }

int LiveIn(int first, int last) {
  int live = 0;
  for (int i = first; i <= last; ++i) live += gParticleManager.GetSystem(i)->GetLiveCount();
  return live;
}

class EndGameSalutTest : public testing::Test {
protected:
  void SetUp() override {
    game.AddPlayer("Anna");
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(salute.Load());
    ASSERT_NE(salute.objVaruv.pModel, nullptr);
    ASSERT_NE(salute.rockets[0].objRocket.pModel, nullptr);
    for (int i = PE_SALUTE_TRAIL_1; i <= PE_SALUTE_BURST_LAST; ++i)
      ASSERT_NE(gParticleManager.GetSystem(i), nullptr);
    ASSERT_TRUE(game.Frames(4));
    ASSERT_TRUE(Playing(Music()));
    kyrcore::SRand(11);
  }
  // One frame of the game with the salute updated in it, as the map does.
  void Frame() {
    ASSERT_TRUE(game.Frame());
    salute.Update(CGameFixture::kFrameTime);
  }

  CGameFixture game;
  CEndGameSalut salute;
};

TEST_F(EndGameSalutTest, RunsUntilAClickAndTheMusicComesBackAfterwards) {
  gParticleManager.GetSystem(PE_SALUTE_BURST_FIRST)->Emit(kyrmath::Vec3(0, 48, 0), kyrmath::Vec3(0, 0, 0), 0, 0);
  salute.Start();
  EXPECT_TRUE(salute.bActive);
  EXPECT_FALSE(Playing(Music()));
  EXPECT_TRUE(Playing(Fanfare()));
  EXPECT_TRUE(Playing(Crackle()));
  EXPECT_EQ(LiveIn(PE_SALUTE_TRAIL_1, PE_SALUTE_BURST_LAST), 0) << "Start clears the sparks";
  for (int i = PE_SALUTE_TRAIL_1; i <= PE_SALUTE_BURST_LAST; ++i) EXPECT_TRUE(gParticleManager[i].bActive) << i;
  for (const SSalutRocket& rocket : salute.rockets) {
    EXPECT_LE(rocket.fTime, 0.0f);
    EXPECT_GE(rocket.fTime, -0.5f);
    EXPECT_GE(rocket.fDuration, 1.0f);
    EXPECT_LE(rocket.fDuration, 1.1f);
  }

  // Three seconds of fireworks: every rocket has burst at least once.
  for (int frame = 0; frame < 96; ++frame) Frame();
  EXPECT_TRUE(salute.bActive);
  EXPECT_GT(LiveIn(PE_SALUTE_BURST_FIRST, PE_SALUTE_BURST_LAST), 0);
  EXPECT_TRUE(Playing(Crackle()));

  gInputSys->InjectButton(0, true);
  Frame();
  EXPECT_TRUE(salute.bActive) << "a press ends it when the button comes up";
  const float timeBefore = salute.rockets[0].fTime;
  gInputSys->InjectButton(0, false);
  Frame();
  EXPECT_FALSE(salute.bActive);
  EXPECT_NE(salute.rockets[0].fTime, timeBefore) << "the rockets still move in that frame";
  EXPECT_FALSE(Playing(Fanfare()));
  EXPECT_FALSE(Playing(Crackle()));
  EXPECT_TRUE(Playing(Music()));

  // Afterwards nothing moves any more.
  const float frozen = salute.rockets[0].fTime;
  Frame();
  EXPECT_EQ(salute.rockets[0].fTime, frozen);
}

TEST_F(EndGameSalutTest, ARocketWaitsHiddenThenRisesWithItsTrail) {
  SSalutRocket& rocket = salute.rockets[2];
  salute.RespawnRocket(&rocket);
  rocket.fTime = -0.5f;
  rocket.fDuration = 1.0f;
  salute.UpdateRocket(&rocket, 0.25f);
  EXPECT_FALSE(rocket.objRocket.bVisible);
  EXPECT_EQ(rocket.vPos, rocket.vLaunch);
  const int trail = LiveIn(PE_SALUTE_TRAIL_1, PE_SALUTE_TRAIL_2);
  salute.UpdateRocket(&rocket, 0.25f);
  EXPECT_TRUE(rocket.objRocket.bVisible) << "its wait is over";
  EXPECT_FLOAT_EQ(rocket.vPos.y, 47.0f);
  salute.UpdateRocket(&rocket, 0.25f);
  EXPECT_FLOAT_EQ(rocket.vPos.y, 47.0f) << "the rocket keeps its height";
  EXPECT_GT(rocket.vPos.z, rocket.vLaunch.z);
  // A trail spark for every 0.03 s of the flight.
  EXPECT_EQ(LiveIn(PE_SALUTE_TRAIL_1, PE_SALUTE_TRAIL_2) - trail, 16);
  EXPECT_FLOAT_EQ(rocket.fScale, 0.75f + 1.5f * 0.25f);
}

struct SBurstStep {
  float dt;
  float alpha;  // after the step; negative: respawned
  bool burst;
};

TEST_F(EndGameSalutTest, ARocketBurstsAtNineTenthsFlashesAndFadesThenStartsOver) {
  SSalutRocket& rocket = salute.rockets[5];
  salute.RespawnRocket(&rocket);
  rocket.fTime = 0.875f;
  rocket.fDuration = 1.0f;
  const int sparks = LiveIn(PE_SALUTE_BURST_FIRST, PE_SALUTE_BURST_LAST);
  const SBurstStep steps[] = {
      {0.03125f, 1.0f - 0.00625f * 10.0f, true},         // 0.90625: the burst
      {0.0625f, 1.0f - 0.06875f * 10.0f, true},          // 0.96875: fading
      {0.015625f, 1.0f - 0.014375f * 33.333332f, true},  // 0.984375: the last quick fade
      {0.015625f, -1.0f, false},                         // 1.0: a new flight
  };
  for (const SBurstStep& step : steps) {
    salute.UpdateRocket(&rocket, step.dt);
    EXPECT_EQ(rocket.bBurst != 0, step.burst) << rocket.fTime;
    if (step.alpha >= 0.0f) {
      EXPECT_NEAR(rocket.fAlpha, step.alpha, 1e-4f) << rocket.fTime;
    } else {
      EXPECT_LE(rocket.fTime, 0.0f);
      EXPECT_FALSE(rocket.objRocket.bVisible);
      EXPECT_EQ(rocket.vPos, rocket.vLaunch);
    }
  }
  // One burst: a shower of 60 and one of 30, on the first frame only.
  EXPECT_EQ(LiveIn(PE_SALUTE_BURST_FIRST, PE_SALUTE_BURST_LAST) - sparks, 90);
}

}  // namespace
