// Frame models of an animation on the null drawing device: the four "SampleAnim_01_NN" frames of the
// build's sample art, driven by the shipped sample scenario Data\Info\SampleAnim.xml.
#include "scene/ObjAnim_Scenary.h"

#include "core/Core.h"
#include "app/Game.h"
#include "core/Rand.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "render/RenderSystem.h"
#include "scene/AnimationScenary.h"
#include "src/scene/LogRecorder.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

using kyrmath::Vec3;

namespace {

class ObjAnimScenary : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(test_screen::StartNullRender(*mCore.GetRender(), nullptr));
    // The global points into this fixture, so TearDown sets it back to null before mCore is
    // destroyed.
    gCore = &mCore;
    TiXmlDocument doc;
    ASSERT_TRUE(kyrcore::LoadXmlFile(doc, "Data\\Info\\SampleAnim.xml"));
    ASSERT_TRUE(mScenario.Load(doc.RootElement()));
    // The animation keeps this very pointer, as the loading test checks, so the scenario has to
    // outlive the animations loaded from it.
    mInfo.pScenario = &mScenario;
    mInfo.fileName = "Data\\Models\\Samples.KYRM";
    mInfo.nFrames = 4;
    // File numbers start at 1 and indices at 0: with four frames, vFrames[3] is SampleAnim_01_04.
    mInfo.nFirstFrame = 1;
    mInfo.baseName = "SampleAnim_01";
    mInfo.nLoad[0] = 1;
    mInfo.nRender2D = 1;
  }
  void TearDown() override { gCore = nullptr; }

  kyrcore::CCore mCore;
  CAnimationScenary mScenario;
  SInitInfoObjAnimScenary mInfo;
};

}  // namespace

TEST_F(ObjAnimScenary, LoadsTheNumberedFrames) {
  CObjAnim_Scenary anim;
  ASSERT_TRUE(anim.Load(&mInfo));
  EXPECT_EQ(anim.nFrameCount, 4);
  EXPECT_EQ(anim.pScenario, &mScenario);
  EXPECT_STREQ(anim.vFrames[3]->GetMesh().GetName(), "SampleAnim_01_04");
  LogRecorder log;
  // Loading over a filled animation is refused, not treated as a reload; Clear has to come first.
  EXPECT_FALSE(anim.Load(&mInfo));
  EXPECT_TRUE(log.Has("Object vector is not empty"));
  anim.Clear();
  EXPECT_EQ(anim.nFrameCount, 0);
  EXPECT_EQ(anim.pScenario, nullptr);
  EXPECT_TRUE(anim.vFrames.empty());
}

// Four frames are requested in each case, but a gap in the numbering ends the loading without an
// error once one frame is in. Starting at 3 finds 03 and 04 and succeeds with two frames; starting
// at 9 finds none and fails.
TEST_F(ObjAnimScenary, LoadStopsAtTheFirstMissingFrame) {
  struct Case {
    const char* what;
    int firstFrame;
    bool scenario, file;
    bool loads;
    int frames;
    const char* report;
  } cases[] = {
      {"frames 03, 04, then 05 missing", 3, true, true, true, 2, "Init CObjAnim_Scenary obj 2"},
      {"no frame at all", 9, true, true, false, 0, "Wrong frame count"},
      {"no scenario", 1, false, true, false, 0, "Null pointer scenario"},
      {"no file", 1, true, false, false, 0, "Empty file name"},
  };
  for (const Case& c : cases) {
    LogRecorder log;
    // Each case spoils a copy, so the fixture's valid settings stay intact for the next one.
    SInitInfoObjAnimScenary info = mInfo;
    info.nFirstFrame = c.firstFrame;
    if (!c.scenario) info.pScenario = nullptr;
    if (!c.file) info.fileName = "";
    CObjAnim_Scenary anim;
    EXPECT_EQ(anim.Load(&info), c.loads) << c.what;
    EXPECT_EQ(anim.nFrameCount, c.frames) << c.what;
    EXPECT_TRUE(log.Has(c.report)) << c.what;
  }
}

// A frame outside the range falls back to 0, not to the nearest end: with four frames, 4 and 99
// both give 0.
TEST_F(ObjAnimScenary, DrawsAClampedFrameWithTheGivenSettings) {
  CObjAnim_Scenary anim;
  ASSERT_TRUE(anim.Load(&mInfo));
  struct Case {
    int frame, clamped;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {3, 3}, {4, 0}, {99, 0}};
  for (const Case& c : cases) EXPECT_EQ(anim.ClampFrame(c.frame), c.clamped) << c.frame;

  const Vec3 pos(1, 2, 3);
  anim.RenderFrameAtScaledAlpha(1.5f, 7, &pos, 2.0f);  // frame 7 is drawn as frame 0
  kyrgame::CStaticObject3D* frame0 = anim.vFrames[0];
  EXPECT_EQ(frame0->GetPosition(), pos);
  // The scale applies to x and z only and leaves the height at 1. The alpha of 1.5 is cut to 1
  // below.
  EXPECT_EQ(frame0->GetScale(), Vec3(2, 1, 2));
  kyrcore::CSubMesh sub;
  frame0->GetMesh().GetSubMesh(0, sub);
  EXPECT_FLOAT_EQ(sub.Diffuse.w, 1.0f);
  anim.RenderFrameAlpha(0.25f, 0);  // keeps the position and scale given before
  frame0->GetMesh().GetSubMesh(0, sub);
  EXPECT_FLOAT_EQ(sub.Diffuse.w, 0.25f);
  EXPECT_EQ(frame0->GetPosition(), pos);

  const Vec3 all(5, 5, 5);
  anim.SetPosition(&all);
  anim.SetScaleXZ(0.5f);
  // Position and scale are stored in each frame's own model, so the setters must reach all of
  // them, not just the one drawn last.
  for (kyrgame::CStaticObject3D* f : anim.vFrames) {
    EXPECT_EQ(f->GetPosition(), all);
    EXPECT_EQ(f->GetScale(), Vec3(0.5f, 1, 0.5f));
  }
}

TEST_F(ObjAnimScenary, PlaysItsScenarioOrNothing) {
  CObjAnim_Scenary anim, unloaded;
  ASSERT_TRUE(anim.Load(&mInfo));
  // Frame times are drawn at random between 0.1 and 0.2, so a fixed seed keeps the run repeatable.
  kyrcore::SRand(42);
  SAnimState s;
  anim.Start(&s, 0);
  EXPECT_TRUE(anim.IsValid(&s));
  // Forwards 0..3, back 2..1, then over again: 0 1 2 3 2 1 0 1 ...
  const int expected[] = {1, 2, 3, 2, 1, 0, 1, 2};
  for (int frame : expected) {
    // A full second is longer than several frame times, yet one update moves on by a single frame,
    // so a long pause skips no frames.
    EXPECT_FALSE(anim.Update(1.0f, &s));
    EXPECT_EQ(s.frame, frame);
    EXPECT_GE(s.timeLeft, 0.1f);
    EXPECT_LE(s.timeLeft, 0.2f);
    anim.RenderFrame(s.frame);
  }
  SAnimState idle;
  unloaded.Start(&idle, 0);
  // An animation that was never loaded has no scenario to play, and its state stays invalid after
  // Start and Update.
  EXPECT_FALSE(unloaded.Update(1.0f, &idle));
  EXPECT_FALSE(unloaded.IsValid(&idle));
  unloaded.RenderFrame(0);  // nothing loaded: nothing drawn
}
