/*
 * Checks that a scenario, an ordered list of frame runs read from XML, loads correctly and steps
 * through time as expected. The fixture parses Scenarios.xml afresh for each test, and a test
 * picks an element by name and loads it into a CAnimationScenary. Start then puts the chosen run's
 * first frame and pause into an SAnimState, and Update moves that state on. Update works on a
 * const scenario, so the progress lives in the caller's state, which has to go through Start
 * first.
 */
#include "scene/AnimationScenary.h"

#include "core/Rand.h"
#include "core/Xml.h"
#include "scene/AnimItem.h"
#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace {

class AnimationScenary : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(kyrcore::LoadXmlFile(doc, QUORVALE_TEST_DATA "/scene/Scenarios.xml")); }
  // The returned element belongs to doc, so it must not be used after the fixture is gone.
  TiXmlElement* Element(const char* name) { return kyrcore::FirstChildElementNoCase(doc.RootElement(), name); }
  TiXmlDocument doc;
};

// One call of Update with dt, and what it must return and leave in the state.
struct Step {
  float dt;
  bool finished;
  int frame, item;
};

// The state carries over from step to step, so each row depends on those before it; after a
// mismatch the first step number reported is the one to look at.
void Play(const CAnimationScenary& scenario, SAnimState& s, const std::vector<Step>& steps) {
  int n = 0;
  for (const Step& step : steps) {
    EXPECT_EQ(scenario.Update(step.dt, &s), step.finished) << "step " << n;
    EXPECT_EQ(s.frame, step.frame) << "step " << n;
    EXPECT_EQ(s.item, step.item) << "step " << n;
    ++n;
  }
}

}  // namespace

TEST_F(AnimationScenary, LoadsRunsInFileOrderIgnoringCase) {
  struct Case {
    const char* name;
    bool cycle;
    int runs;
  } cases[] = {{"Walk", false, 2}, {"WalkLoop", true, 2}, {"Blink", false, 1}, {"Three", false, 3}};
  for (const Case& c : cases) {
    CAnimationScenary scenario;
    ASSERT_TRUE(scenario.Load(Element(c.name))) << c.name;
    EXPECT_EQ(scenario.cycle, c.cycle) << c.name;
    ASSERT_EQ(static_cast<int>(scenario.items.size()), c.runs) << c.name;
  }
  // The table above has already asserted that WalkLoop loads with two runs, so items[1] exists
  // here.
  CAnimationScenary loop;
  loop.Load(Element("WalkLoop"));
  // The step's sign comes from the order of the ends: 5 down to 3 gives -1.
  const CAnimItem& back = *loop.items[1];
  EXPECT_EQ(back.first, 5);
  EXPECT_EQ(back.last, 3);
  EXPECT_EQ(back.step, -1);
  EXPECT_FLOAT_EQ(back.pauseMax, 0.5f);  // absent: equal to pause_min
  EXPECT_EQ(loop.items[0]->step, 1);
}

TEST_F(AnimationScenary, NonCyclingRunsThroughAndEnds) {
  CAnimationScenary scenario;
  ASSERT_TRUE(scenario.Load(Element("Walk")));
  SAnimState s;
  scenario.Start(&s, 0);
  EXPECT_EQ(s.frame, 0);
  EXPECT_FLOAT_EQ(s.timeLeft, 0.25f);
  // A pause ends when the elapsed time exactly reaches it. Frames of the first run last one step
  // of 0.25 s, while frame 5 of the second needs two before 4 appears.
  Play(scenario, s,
       {{0.25f, false, 1, 0},
        {0.25f, false, 2, 0},
        {0.25f, false, 5, 1},  // one pause after the last frame the next run starts
        {0.25f, false, 5, 1},
        {0.25f, false, 4, 1},
        {10.0f, false, 3, 1},  // a long frame advances one frame only
        {0.5f, true, 3, 2},    // finished: stays on the last frame of the last run
        {0.5f, true, 3, 2}});
  // The end is marked by a run index one past the last, here 2 for two runs, and IsValid rejects
  // that index.
  EXPECT_FALSE(scenario.IsValid(&s));
}

TEST_F(AnimationScenary, CyclingWrapsToTheFirstRun) {
  CAnimationScenary scenario;
  ASSERT_TRUE(scenario.Load(Element("WalkLoop")));
  SAnimState s;
  scenario.Start(&s, 1);
  EXPECT_EQ(s.frame, 5);
  // After frame 3, the last of run 1, the run index returns to 0 and Update still reports false.
  Play(scenario, s, {{0.5f, false, 4, 1}, {0.5f, false, 3, 1}, {0.5f, false, 0, 0}, {0.25f, false, 1, 0}});
  EXPECT_FLOAT_EQ(s.timeLeft, 0.25f);
}

TEST_F(AnimationScenary, SingleFrameRunShowsOnePause) {
  CAnimationScenary scenario;
  ASSERT_TRUE(scenario.Load(Element("Blink")));
  SAnimState s;
  scenario.Start(&s, 0);
  // Frame 3 is already showing after Start; once its pause is used up there is no further frame,
  // so the index goes to 1 and the frame stays.
  Play(scenario, s, {{0.25f, false, 3, 0}, {0.25f, true, 3, 1}});
}

TEST_F(AnimationScenary, StartFallsBackToRunZero) {
  CAnimationScenary three;
  ASSERT_TRUE(three.Load(Element("Three")));
  // Three runs make 0 to 2 valid; 3 is the first index too high and -1 the first too low, and both
  // give run 0 with its frame 1.
  struct Case {
    int item, frame, startedItem;
  } cases[] = {{1, 7, 1}, {2, 4, 2}, {7, 1, 0}, {3, 1, 0}, {-1, 1, 0}};
  for (const Case& c : cases) {
    SAnimState s;
    three.Start(&s, c.item);
    EXPECT_EQ(s.item, c.startedItem) << c.item;
    EXPECT_EQ(s.frame, c.frame) << c.item;
  }
}

TEST_F(AnimationScenary, SeededPausesStayInRangeAndRepeat) {
  CAnimationScenary scenario;
  ASSERT_TRUE(scenario.Load(Element("Random")));
  // Seeding must come before Start, because Start already draws the first pause.
  auto trace = [&](unsigned seed) {
    kyrcore::SRand(seed);
    SAnimState s;
    scenario.Start(&s, 0);
    std::vector<float> pauses{s.timeLeft};
    // Each update of 1 s outlasts the longest pause of 0.3 s and so advances exactly one frame;
    // with the first pause this collects 51 values.
    for (int i = 0; i < 50; ++i) {
      EXPECT_FALSE(scenario.Update(1.0f, &s));
      pauses.push_back(s.timeLeft);
    }
    EXPECT_EQ(s.frame, 50 % 4);  // 0, 1, 2, 3, then run 0 again
    return pauses;
  };
  const std::vector<float> first = trace(1234);
  for (float p : first) {
    EXPECT_GE(p, 0.1f);
    EXPECT_LE(p, 0.3f);
  }
  EXPECT_EQ(trace(1234), first);
  EXPECT_NE(trace(99), first);
}

TEST_F(AnimationScenary, FrameCountAloneOrNothing) {
  LogRecorder log;
  CAnimationScenary still, empty;
  EXPECT_TRUE(still.Load(Element("Still")));
  EXPECT_EQ(still.frames, 12);
  EXPECT_FALSE(empty.Load(Element("Empty")));
  EXPECT_TRUE(log.entries.empty());
  // Without runs Start gives frame 0, run 0, no time, and Update reports the end at once.
  SAnimState s{3, 2, 1.0f};
  // The state holds nonzero values beforehand, so the zeros below show that Start wrote them.
  still.Start(&s, 0);
  EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(s.item, 0);
  EXPECT_EQ(s.timeLeft, 0.0f);
  EXPECT_TRUE(still.Update(0.1f, &s));
}

TEST_F(AnimationScenary, MissingElementOrFileIsReported) {
  LogRecorder log;
  CAnimationScenary scenario;
  TiXmlDocument missing;
  EXPECT_FALSE(kyrcore::LoadXmlFile(missing, QUORVALE_TEST_DATA "/scene/NoSuchScenario.xml"));
  // A document that failed to load has no root element, so this passes null to Load.
  EXPECT_FALSE(scenario.Load(missing.RootElement()));
  EXPECT_TRUE(log.Has("Null pointer RootTeg"));
  CAnimItem item;
  EXPECT_FALSE(item.Load(nullptr));
  EXPECT_TRUE(log.Has("Null pointer Teg"));
}

TEST_F(AnimationScenary, SecondLoadAppendsAndClearEmpties) {
  CAnimationScenary scenario;
  ASSERT_TRUE(scenario.Load(Element("Walk")));
  ASSERT_TRUE(scenario.Load(Element("Blink")));
  // Load does not clear first: two runs from Walk and one from Blink make three.
  EXPECT_EQ(scenario.items.size(), 3u);
  scenario.Clear();
  EXPECT_TRUE(scenario.items.empty());
}

TEST(AnimationScenaryLimits, FrameNumbersAtTheEndsOfIntDoNotOverflow) {
  TiXmlDocument doc;
  doc.Parse(R"(<s><AnimItem first="2147483647" last="2147483647"/>
                  <AnimItem first="-2147483647" last="-2147483648"/></s>)");
  CAnimationScenary scenario;
  ASSERT_TRUE(scenario.Load(doc.RootElement()));
  SAnimState s;
  scenario.Start(&s, 0);
  // Written as a subtraction because the literal 2147483648 does not fit an int.
  const int lowest = -2147483647 - 1;
  // The first run sits on the largest int and the second ends on the smallest, so computing a
  // frame beyond either end would overflow.
  Play(scenario, s, {{1.0f, false, -2147483647, 1}, {1.0f, false, lowest, 1}, {1.0f, true, lowest, 2}});
}
