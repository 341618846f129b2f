// Particles on the null drawing device with the build's particle sprites: the looks of the effects at
// their edge values, ageing, the pool's limit, the spawn clock, the mood rings, and an effect whose
// sprite is missing.
#include "scene/ParticleCatalogue.h"
#include "scene/ParticleManager.h"
#include "scene/ParticleSystem.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Rand.h"
#include "render/RenderSystem.h"
#include "src/scene/LogRecorder.h"
#include "support/TestScreen.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

using kyrmath::Vec3;
namespace fs = std::filesystem;

namespace {

// Gives each test its own core on the null device. gParticleManager is global, however, and
// outlives the fixture, so it is released on both sides of a test.
class ParticleTest : public testing::Test {
protected:
  void SetUp() override {
    // Tests of other suites switch the game's effects on (a station, a customer) with no game to
    // release them: each test here starts from effects that wait switched off.
    gParticleManager.ReleaseAll();
    ASSERT_TRUE(test_screen::StartNullRender(Render()));
    gRenderSys = &Render();
    // The seed is fixed so that effects drawing random numbers behave the same on each run.
    kyrcore::SRand(7);
  }
  void TearDown() override {
    // The effects are released while gRenderSys is still set and mCore still exists; the pointer
    // is cleared only afterwards.
    gParticleManager.ReleaseAll();
    gRenderSys = nullptr;
  }
  kyrcore::CRenderSystem& Render() { return *mCore.GetRender(); }
  // Kept out of SetUp because the missing-sprite test has to point the renderer at a folder of its
  // own.
  void UseSprites(const char* folder = "Data\\Textures\\Particle") { Render().AddTexturePath(folder); }

  // The smallest usable description: one sprite, a pool size and a lifetime. Tests add looks,
  // frames or forces to it as they need them.
  static SInitInfoParticle Info(int maxCount, float lifeTime) {
    SInitInfoParticle info;
    info.TextureName = "dym1.tga";
    info.nMaxCount = maxCount;
    info.fLifeTime = lifeTime;
    return info;
  }

  // Copies one vertex out of the raw buffer bytes; memcpy avoids reading them through a pointer of
  // another type. A particle has six vertices, so corner k of particle p is index 6 * p + k. The
  // index is not checked, so the caller must stay within the buffer.
  static SParticleVertex Vertex(const CParticleSystem& system, int index) {
    SParticleVertex v;
    std::memcpy(&v, system.GetVertexBuffer().GetBytes() + index * sizeof(SParticleVertex), sizeof v);
    return v;
  }

  kyrcore::CCore mCore;
};

// --- Looks ------------------------------------------------------------------------------------------

TEST(ParticleLooks, ColourBytesRoundHalfUpAndClamp) {
  // Half of 255 is 127.5, which rounds up to 128. Values outside 0 to 1 are cut to 0 and 255
  // instead of wrapping round in the byte.
  EXPECT_EQ(particles::ColorByte(0.5f), 128u);
  EXPECT_EQ(particles::ColorByte(1.2f), 255u);
  EXPECT_EQ(particles::ColorByte(1.0f), 255u);
  EXPECT_EQ(particles::ColorByte(-0.1f), 0u);
  EXPECT_EQ(particles::ColorByte(0.0f), 0u);
}

// The expected colour holds alpha, red, green and blue from the top byte down, so 0x80000000 is
// black at half opacity.
struct SColourCase {
  const char* name;
  ParticleColorFunc color;
  float t;
  uint32_t argb;
};

// GoogleTest finds this overload through the type of its argument and names the case in a failure
// message, where it would otherwise print the bytes of the struct.
void PrintTo(const SColourCase& c, std::ostream* os) { *os << c.name << " at " << c.t; }

class ParticleColours : public testing::TestWithParam<SColourCase> {};

TEST_P(ParticleColours, GiveTheirValueAtTheEdges) {
  EXPECT_EQ(GetParam().color(GetParam().t), GetParam().argb) << std::hex << GetParam().color(GetParam().t);
}

// The name generator uses the first field as part of the test name, so the names must be unique
// and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edges, ParticleColours,
                         testing::Values(SColourCase{"C8_rising", particles::C8, 0.05f, 0x80000000u},
                                         SColourCase{"C8_at_the_switch", particles::C8, 0.1f, 0x1A000000u},
                                         SColourCase{"C8_at_the_end", particles::C8, 1.0f, 0xFF000000u},
                                         SColourCase{"C9_at_the_switch", particles::C9, 0.1f, 0xFF000000u},
                                         SColourCase{"C9_at_the_end", particles::C9, 1.0f, 0x00000000u},
                                         SColourCase{"C1_opaque_black", particles::C1, 0.6f, 0xFF000000u},
                                         SColourCase{"C1_gone", particles::C1, 1.0f, 0x00000000u},
                                         SColourCase{"C2_half_way_grey", particles::C2, 0.5f, 0x80808080u},
                                         SColourCase{"C2_born_black", particles::C2, 0.0f, 0xFF000000u},
                                         SColourCase{"C14_half_alpha", particles::C14, 0.0f, 0x80000000u},
                                         SColourCase{"C4_peak", particles::C4, 0.5f, 0xFF000000u},
                                         SColourCase{"C16_before_the_fade", particles::C16, 0.9f, 0xA1000000u},
                                         SColourCase{"C11_last_tenth", particles::C11, 0.96f, 0x66000000u}),
                         [](const testing::TestParamInfo<SColourCase>& c) { return std::string(c.param.name); });

TEST(ParticleLooks, SizesAtTheirBends) {
  EXPECT_FLOAT_EQ(particles::S17(0.5f), 1.5f);
  EXPECT_FLOAT_EQ(particles::S17(0.75f), 2.0f);
  EXPECT_FLOAT_EQ(particles::S5(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(particles::S1(1.0f), 0.6f);
  EXPECT_FLOAT_EQ(particles::S20(1.0f), 0.4f);
}

// A third of full opacity is 255 / 3 = 85, or 0x55. Size one is the distance from the centre to an
// edge, so a particle at x = 2, z = 3 covers 1 to 3 and 2 to 4. The quad lies flat, with y at 10
// throughout.
TEST_F(ParticleTest, WithoutLooksParticlesAreWhiteAtAThirdAndOfSizeOne) {
  UseSprites();
  SInitInfoParticle info = Info(4, 1.0f);
  CParticleSystem system;
  ASSERT_TRUE(system.Init(&info));
  system.Emit(Vec3(2, 10, 3), Vec3(0, 0, 0), 0.0f, 0.0f);
  // An update of zero seconds writes the vertices without ageing or moving the particle.
  system.Update(0.0f);
  // The quad's corners: P + R + A, P + R - A, P - R - A ..., with A = (0, 0, 1) and R = (-1, 0, 0).
  const float expected[6][4] = {{1, 4, 0, 0}, {1, 2, 0, 1}, {3, 2, 1, 1},
                                {3, 2, 1, 1}, {3, 4, 1, 0}, {1, 4, 0, 0}};
  for (int k = 0; k < 6; ++k) {
    SParticleVertex v = Vertex(system, k);
    EXPECT_EQ(v.color, 0x55FFFFFFu) << k;
    EXPECT_FLOAT_EQ(v.x, expected[k][0]) << k;
    EXPECT_FLOAT_EQ(v.y, 10.0f) << k;
    EXPECT_FLOAT_EQ(v.z, expected[k][1]) << k;
    EXPECT_FLOAT_EQ(v.u, expected[k][2]) << k;
    EXPECT_FLOAT_EQ(v.v, expected[k][3]) << k;
  }
}

// Four frames make columns a quarter of the texture wide. The third argument of the second Emit's
// tail starts that particle at age 0.5 of a lifetime of 1, so the function picks frame 2 and u
// runs from 0.5 to 0.75; the other particle shows frame 0, from 0 to 0.25.
TEST_F(ParticleTest, AFrameFunctionPicksItsColumnOfTheStrip) {
  UseSprites();
  SInitInfoParticle info = Info(2, 1.0f);
  info.nFrameCount = 4;
  info.pFrameFunc = [](float t) { return t < 0.5f ? 0 : 2; };
  CParticleSystem system;
  ASSERT_TRUE(system.Init(&info));
  system.Emit(Vec3(0, 0, 0), Vec3(0, 0, 0), 0.0f, 0.0f);
  system.Emit(Vec3(0, 0, 0), Vec3(0, 0, 0), 0.5f, 0.0f);
  system.Update(0.0f);
  const float left[2] = {0.0f, 0.5f}, right[2] = {0.25f, 0.75f};
  for (int p = 0; p < 2; ++p) {
    // The corners checked are two of the left edge, 0 and 5, and two of the right edge, 2 and 4.
    EXPECT_FLOAT_EQ(Vertex(system, 6 * p + 0).u, left[p]);
    EXPECT_FLOAT_EQ(Vertex(system, 6 * p + 2).u, right[p]);
    EXPECT_FLOAT_EQ(Vertex(system, 6 * p + 4).u, right[p]);
    EXPECT_FLOAT_EQ(Vertex(system, 6 * p + 5).u, left[p]);
  }
}

// --- Ageing and the pool ------------------------------------------------------------------------------

TEST_F(ParticleTest, APositiveLifetimeEndsTheParticleOnceItsAgeExceedsIt) {
  UseSprites();
  SInitInfoParticle info = Info(4, 1.0f);
  CParticleSystem system;
  ASSERT_TRUE(system.Init(&info));
  system.Emit(Vec3(0, 0, 0), Vec3(0, 0, 0), 0.0f, 0.0f);
  system.Emit(Vec3(5, 0, 0), Vec3(0, 0, 0), 0.5f, 0.0f);
  // The second particle starts at age 0.5. It reaches exactly 1.0 in the second update and still
  // lives, then goes at 1.25 in the third; the first goes two updates later. Quarters are exact in
  // binary, so the comparison at 1.0 is not blurred by rounding.
  const int live[] = {2, 2, 1, 1, 0};  // after each quarter second
  for (int step = 0; step < 5; ++step) {
    system.Update(0.25f);
    EXPECT_EQ(system.GetLiveCount(), live[step]) << step;
  }
}

TEST_F(ParticleTest, ANegativeLifetimeCyclesTheAgeAndZeroNeverAges) {
  UseSprites();
  // The sign only selects cycling; its size is still the length of the cycle, so an age of 1 is
  // half way through 2 seconds.
  SInitInfoParticle cycling = Info(1, -2.0f);
  cycling.pColorFunc = particles::C4;
  CParticleSystem system;
  ASSERT_TRUE(system.Init(&cycling));
  system.Emit(Vec3(0, 0, 0), Vec3(0, 0, 0), 0.0f, 0.0f);
  system.Update(1.0f);
  EXPECT_FLOAT_EQ(system.AgeFraction(*system.GetParticle(0)), 0.5f);
  EXPECT_EQ(Vertex(system, 0).color, 0xFF000000u);
  system.Update(1.5f);
  ASSERT_EQ(system.GetLiveCount(), 1);
  // The age has run to 2.5, past the cycle of 2. It restarts at 0 and does not carry over the 0.5
  // in excess.
  EXPECT_FLOAT_EQ(system.GetParticle(0)->fAge, 0.0f);

  SInitInfoParticle timeless = Info(1, 0.0f);
  timeless.pColorFunc = particles::C9;
  CParticleSystem still;
  ASSERT_TRUE(still.Init(&timeless));
  // The age given at birth stays as it is: 3 is still 3 after a hundred seconds, and the particle
  // does not die.
  still.Emit(Vec3(0, 0, 0), Vec3(0, 0, 0), 3.0f, 0.0f);
  still.Update(100.0f);
  ASSERT_EQ(still.GetLiveCount(), 1);
  EXPECT_FLOAT_EQ(still.GetParticle(0)->fAge, 3.0f);
  // No ageing means the start of the looks, not a division by zero.
  EXPECT_FLOAT_EQ(still.AgeFraction(*still.GetParticle(0)), 0.0f);
  EXPECT_EQ(Vertex(still, 0).color, particles::C9(0.0f));
}

TEST_F(ParticleTest, MotionFollowsAccelerationAndDragAndSpinTurnsTheAxis) {
  UseSprites();
  SInitInfoParticle info = Info(2, 10.0f);
  info.fAccZ = 2.0f;
  CParticleSystem system;
  ASSERT_TRUE(system.Init(&info));
  system.Emit(Vec3(0, 0, 0), Vec3(1, 0, 0), 0.0f, 3.14159265f);
  system.Update(0.5f);
  const SParticle& p = *system.GetParticle(0);
  EXPECT_FLOAT_EQ(p.vVel.z, 1.0f);
  EXPECT_FLOAT_EQ(p.vPos.x, 0.5f);
  // The velocity is updated before the position, and the move uses the new velocity: 2 x 0.5 = 1,
  // then 1 x 0.5 = 0.5. Moving first would leave z at 0 after this update.
  EXPECT_FLOAT_EQ(p.vPos.z, 0.5f);
  // A half turn a second for half a second: (0, 0, 1) turns to (1, 0, 0).
  EXPECT_NEAR(p.vAxis.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.vAxis.z, 0.0f, 1e-5f);

  // Drag is tested in a system without acceleration, so the change in speed comes from drag alone.
  SInitInfoParticle dragged = Info(1, 10.0f);
  dragged.fDrag = 0.5f;
  CParticleSystem slow;
  ASSERT_TRUE(slow.Init(&dragged));
  slow.Emit(Vec3(0, 0, 0), Vec3(2, 0, 0), 0.0f, 0.0f);
  slow.Update(0.1f);
  // v - drag |v| v dt = 2 - 0.5 x 2 x 2 x 0.1.
  EXPECT_FLOAT_EQ(slow.GetParticle(0)->vVel.x, 1.8f);
}

// The newcomer is dropped and the older particles keep their places; none is replaced to make
// room.
TEST_F(ParticleTest, AFullPoolDropsNewParticles) {
  UseSprites();
  SInitInfoParticle info = Info(2, 1.0f);
  CParticleSystem system;
  ASSERT_TRUE(system.Init(&info));
  system.Emit(Vec3(1, 0, 0), Vec3(0, 0, 0), 0.0f, 0.0f);
  system.Emit(Vec3(2, 0, 0), Vec3(0, 0, 0), 0.0f, 0.0f);
  system.Emit(Vec3(3, 0, 0), Vec3(0, 0, 0), 0.0f, 0.0f);
  ASSERT_EQ(system.GetLiveCount(), 2);
  EXPECT_FLOAT_EQ(system.GetParticle(0)->vPos.x, 1.0f);
  EXPECT_FLOAT_EQ(system.GetParticle(1)->vPos.x, 2.0f);
  // A turned emit on a full pool turns nobody.
  const Vec3 axis(1, 0, 0);
  EmitOriented(&system, &axis, &axis);
  particles::E11(&system, &axis);
  // Both calls turn the newest particle after emitting. On a full pool that would be an older one,
  // so its axis must still be the starting (0, 0, 1).
  EXPECT_EQ(system.GetParticle(1)->vAxis, Vec3(0, 0, 1));
  system.Clear();
  EXPECT_EQ(system.GetLiveCount(), 0);
  // With room in the pool the same call does turn its particle, so it was the full pool that
  // prevented it above.
  EmitOriented(&system, &axis, &axis);
  EXPECT_EQ(system.GetNewest()->vAxis, axis);
}

TEST_F(ParticleTest, MoodRingsKeepTheRemainderForTheNextCall) {
  UseSprites();
  SInitInfoParticle info = Info(50, 0.7f);
  CParticleSystem system;
  ASSERT_TRUE(system.Init(&info));
  const Vec3 center(1, 20, 1);
  // The amount is read and written back. Each particle uses up 0.15, so 0.4 makes two and leaves
  // 0.1.
  float amount = 0.4f;
  EmitRing(&system, &center, nullptr, &amount);
  EXPECT_EQ(system.GetLiveCount(), 2);
  EXPECT_NEAR(amount, 0.1f, 1e-6f);
  for (int i = 0; i < 2; ++i) {
    const Vec3 offset = system.GetParticle(i)->vPos - center;
    EXPECT_NEAR(offset.Length(), 0.6f, 1e-5f);
  }
  // The remainder of 0.1 and the new 0.1 make 0.2, enough for one more particle. Without the
  // remainder, 0.1 alone would make none.
  amount += 0.1f;
  EmitRing(&system, &center, nullptr, &amount);
  EXPECT_EQ(system.GetLiveCount(), 3);
}

// --- The effect's spawn clock ---------------------------------------------------------------------------

int gSpawns = 0;
// Emits nothing, so that only the timing is measured. The count is global, and each test using it
// has to set it to 0 first.
void CountSpawn(CParticleSystem*, const Vec3*) { ++gSpawns; }

TEST_F(ParticleTest, TheSpawnClockRunsOnlyWhileActiveAndSpawningAndKeepsItsRemainder) {
  UseSprites();
  SInitInfoParticle info = Info(4, 1.0f);
  CParticleEffect effect;
  ASSERT_TRUE(effect.Init(&info, CountSpawn, 0.15f, 0, 7, 0));
  EXPECT_FLOAT_EQ(effect.GetDepth(), 7.0f);
  gSpawns = 0;
  effect.Update(0.5f, nullptr);
  effect.bActive = 1;
  effect.Update(0.5f, nullptr);
  EXPECT_EQ(gSpawns, 0);
  effect.bSpawn = 1;
  effect.Update(0.5f, nullptr);
  // Half a second at an interval of 0.15 gives three spawns and leaves 0.05. The two earlier half
  // seconds are not made up for: time does not gather while the effect is inactive or not
  // spawning.
  EXPECT_EQ(gSpawns, 3);
  EXPECT_NEAR(effect.fElapsed, 0.05f, 1e-6f);
  // Stop drops the remainder, so a restarted effect waits a full interval again.
  effect.Stop();
  EXPECT_FLOAT_EQ(effect.fElapsed, 0.0f);
}

// Dividing time into steps of zero would have no end, so an interval of zero means one spawn for
// each update, whatever its length.
TEST_F(ParticleTest, AnIntervalOfZeroSpawnsOncePerUpdate) {
  UseSprites();
  SInitInfoParticle info = Info(4, 1.0f);
  CParticleEffect effect;
  ASSERT_TRUE(effect.Init(&info, CountSpawn, 0.0f, 0, 0, 0));
  effect.bActive = effect.bSpawn = 1;
  gSpawns = 0;
  for (int frame = 0; frame < 3; ++frame) effect.Update(0.01f, nullptr);
  EXPECT_EQ(gSpawns, 3);
}

// While the effect is inactive the particle keeps its velocity but does not move. Once active, it
// covers 1 x 0.5 from where it stood, without catching up on the half second missed.
TEST_F(ParticleTest, AStoppedEffectKeepsItsParticlesFrozen) {
  UseSprites();
  SInitInfoParticle info = Info(4, 1.0f);
  CParticleEffect effect;
  ASSERT_TRUE(effect.Init(&info, nullptr, 0.1f, 0, 0, 0));
  effect.pSystem->Emit(Vec3(0, 0, 0), Vec3(1, 0, 0), 0.0f, 0.0f);
  effect.Update(0.5f, nullptr);
  EXPECT_FLOAT_EQ(effect.pSystem->GetParticle(0)->vPos.x, 0.0f);
  effect.bActive = 1;
  effect.Update(0.5f, nullptr);
  EXPECT_FLOAT_EQ(effect.pSystem->GetParticle(0)->vPos.x, 0.5f);
}

// The heroine, the customers and the level write into their effects whether or not those run.
TEST_F(ParticleTest, AParticleWrittenIntoAStoppedEffectIsDrawnWhereItIs) {
  UseSprites();
  SInitInfoParticle info = Info(4, 1.0f);
  CParticleEffect effect;
  ASSERT_TRUE(effect.Init(&info, nullptr, 0.1f, 0, 0, 0));
  effect.pSystem->Emit(Vec3(3, 0, 0), Vec3(0, 0, 0), 0.0f, 0.0f);
  // The effect is never switched on, yet its vertices must be filled by the time it is drawn. The
  // particle at x = 3, z = 0 has its first corner at 3 - 1 = 2 and 0 + 1 = 1.
  effect.Update(0.5f, nullptr);
  effect.Render();
  // The first corner: the position, a quarter turn of the axis (-1, 0, 0) and the axis (0, 0, 1).
  const SParticleVertex corner = Vertex(*effect.pSystem, 0);
  EXPECT_FLOAT_EQ(corner.x, 2.0f);
  EXPECT_FLOAT_EQ(corner.z, 1.0f);
}

// --- The effects of the game --------------------------------------------------------------------------

TEST_F(ParticleTest, EveryEffectOfTheGameHasItsSystemAndWaitsSwitchedOff) {
  UseSprites();
  LogRecorder log;
  ASSERT_TRUE(gParticleManager.Init());
  // A sprite that fails to load is logged, so an empty log also shows that all the pictures were
  // found.
  EXPECT_TRUE(log.entries.empty());
  for (int i = 0; i < CParticleManager::kEffectCount; ++i) {
    ASSERT_NE(gParticleManager.GetSystem(i), nullptr) << i;
    EXPECT_FALSE(gParticleManager[i].bActive) << i;
    EXPECT_FALSE(gParticleManager[i].bSpawn) << i;
  }
  EXPECT_EQ(gParticleManager.GetSystem(PE_SALUTE_BURST_FIRST)->GetMaxCount(), 1500);
  EXPECT_FLOAT_EQ(gParticleManager[PE_FOOD_1].GetDepth(), 22.4f);
  EXPECT_NEAR(gParticleManager[PE_LEVEL_SPARKLE].vEmitPos.z, 10.3f, 1e-5f);
  // Indices just outside the range at either end give null instead of reading beyond the effects.
  EXPECT_EQ(gParticleManager.GetSystem(-1), nullptr);
  EXPECT_EQ(gParticleManager.GetSystem(CParticleManager::kEffectCount), nullptr);
}

TEST_F(ParticleTest, AnEffectRunningWhenReleasedIsMadeAgainSwitchedOff) {
  UseSprites();
  ASSERT_TRUE(gParticleManager.Init());
  // The reference stays usable through ReleaseAll and the second Init because the manager keeps
  // its effect objects and renews only their contents. That is why flags from an earlier level
  // could survive if they were not reset.
  CParticleEffect& effect = gParticleManager[PE_SALUTE_BURST_FIRST];
  effect.bActive = effect.bSpawn = 1;
  gParticleManager.UpdateAll(0.5f);
  gParticleManager.ReleaseAll();
  ASSERT_TRUE(gParticleManager.Init());
  EXPECT_FALSE(effect.bActive);
  EXPECT_FALSE(effect.bSpawn);
  EXPECT_EQ(effect.fElapsed, 0.0f);
}

TEST_F(ParticleTest, AMissingSpriteLeavesOnlyItsEffectEmptyAndIsLoggedOnce) {
  // The process id in the name keeps test programs running at the same time out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("quorvale_sprites_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator("Data/Textures/Particle"))
    if (entry.path().filename() != "dok_z.tga") fs::copy_file(entry.path(), folder / entry.path().filename());
  UseSprites(folder.c_str());
  LogRecorder log;
  ASSERT_TRUE(gParticleManager.Init());
  for (int i = 0; i < CParticleManager::kEffectCount; ++i)
    EXPECT_EQ(gParticleManager.GetSystem(i) == nullptr, i == PE_VET_SLEEP) << i;
  // The message must appear exactly once: a repeat on each update or draw would flood the log.
  EXPECT_EQ(std::count_if(log.entries.begin(), log.entries.end(),
                          [](const kyrcore::LogEntry& e) { return e.text == "Load texture dok_z.tga"; }),
            1);
  // The empty effect takes every call the owners make.
  CParticleEffect& sleep = gParticleManager[PE_VET_SLEEP];
  // Owners set these flags without asking whether the sprite was loaded, so updating, spawning,
  // drawing and stopping must all cope with an effect that has no system.
  sleep.bActive = sleep.bSpawn = 1;
  gParticleManager.UpdateAll(5.0f);
  sleep.Spawn();
  sleep.Render();
  sleep.Stop();
  fs::remove_all(folder);
}

TEST_F(ParticleTest, TheBusiestEffectsFillTheirPoolsAndDrawThem) {
  UseSprites();
  ASSERT_TRUE(gParticleManager.Init());
  for (CParticleEffect& effect : gParticleManager.mEffects) effect.bActive = effect.bSpawn = 1;
  // Two hundred updates of 0.03 make six seconds, long enough for the pools to fill and for old
  // particles to be replaced by new ones.
  for (int frame = 0; frame < 200; ++frame) gParticleManager.UpdateAll(0.03f);
  // Foam bubbles come every third of a second and live up to three seconds.
  EXPECT_GT(gParticleManager.GetSystem(PE_WASH_FOAM_BIG_1)->GetLiveCount(), 5);
  // The target glow's ring of 16 comes each second into a pool of 32.
  EXPECT_EQ(gParticleManager.GetSystem(PE_TARGET_GLOW)->GetLiveCount() % 16, 0);
  // Recording starts only now, so the empty log speaks for the drawing of the filled pools and not
  // for the updates before it.
  LogRecorder log;
  for (CParticleEffect& effect : gParticleManager.mEffects) effect.Render();
  EXPECT_TRUE(log.entries.empty());
}

}  // namespace
