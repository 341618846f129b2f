// The results windows' reveal on the test form, laid out once as the level's results count (three
// steps of two counters) and once as a minigame's (two steps of one): the phases it passes, the seconds
// each takes, the sound each one starts with, the counters midway and at the end, and the skip.
#include "interface/MedalReveal.h"

#include "base/Sounds.h"
#include "core/ScanCodes.h"
#include "sound/Sound.h"
#include "src/interface/TestForm.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace interface_test;

namespace {

constexpr float kFrame = 0.02f;
constexpr int kCoin = 15;
constexpr int kWindowTo = 59;
constexpr int kSilent = -1;
// 0.6 s into a 1.5 s count a counter has run two fifths of its way.
constexpr int kCountSample = 30;
const kyrmath::Vec3 kNowhere(0.0f, 0.0f, 14.5f);

// What a results window keeps for its reveal.
struct SRevealWindow {
  SRevealWindow(CFormModel& form, std::vector<std::vector<int>> steps)
      : reveal(form, {phase, phaseTime, value, start, target}, std::move(steps)) {}
  int phase = -1;
  float phaseTime = -1.0f;
  float value[LABEL_COUNT] = {};
  float start[LABEL_COUNT] = {};
  float target[LABEL_COUNT] = {};
  CMedalReveal reveal;
};

// A phase entered, the seconds the phase before it took, and the sound that started with it.
struct SEntry {
  int phase;
  float seconds;
  int sound;
};

class MedalRevealTest : public InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    for (int id : {kCoin, kWindowTo}) {
      auto sound = std::make_unique<kyrsound::CSound>(0, 0);
      ASSERT_EQ(Core.GetSound()->LoadSound((GetSoundName(id) + ".ogg").c_str(), *sound, 0), 1) << id;
      gSounds[id] = sound.get();
      mSounds.emplace_back(id, std::move(sound));
    }
    mForm = std::make_unique<CTestForm>(&Core, false);
    ASSERT_EQ(mForm->Load(TestLayout().c_str(), nullptr), S_OK);
  }
  void TearDown() override {
    for (const auto& [id, sound] : mSounds) gSounds[id] = nullptr;
    InterfaceTest::TearDown();
  }

  // The sound started in the frame just run: every sound is stopped before each frame.
  int Started() const {
    int started = kSilent;
    for (const auto& [id, sound] : mSounds)
      if (sound->IsState() == 0) started = id;
    return started;
  }
  bool Step(SRevealWindow& window, CSimpleObject* medal) {
    for (const auto& [id, sound] : mSounds) sound->Stop(0.0f);
    bool skipped = false;
    Frame(kNowhere, [&] { skipped = window.reveal.Update(kFrame, medal); });
    return skipped;
  }
  std::string Text(int label) const { return mForm->GetLabel(label)->GetText(); }

  std::unique_ptr<CTestForm> mForm;
  std::vector<std::pair<int, std::unique_ptr<kyrsound::CSound>>> mSounds;
};

TEST_F(MedalRevealTest, PausesLandsTheMedalAndCountsStepByStepWithACoinEach) {
  using R = CMedalReveal;
  struct SCase {
    const char* name;
    std::vector<std::vector<int>> steps;
    bool medal;
    std::vector<SEntry> entries;
    std::vector<std::string> midway;  // the first counter of each step run, two fifths in
  } cases[] = {
      {"level results with a medal",
       {{LABEL_NOTE_1, LABEL_NOTE_2}, {LABEL_SIDE, LABEL_LEVEL}, {LABEL_TITLE}},
       true,
       {{R::PHASE_MEDAL, 0.5f, kWindowTo}, {R::PHASE_PRIZE, 0.5f, kCoin}, {3, 1.5f, kCoin}, {4, 1.5f, kCoin},
        {5, 1.5f, kSilent}},
       {"40", "1040", "0"}},
      {"level results without",
       {{LABEL_NOTE_1, LABEL_NOTE_2}, {LABEL_SIDE, LABEL_LEVEL}, {LABEL_TITLE}},
       false,
       {{3, 0.5f, kCoin}, {4, 1.5f, kCoin}, {5, 1.5f, kSilent}},
       {"1040", "0"}},
      {"minigame results with a medal",
       {{LABEL_NOTE_1}, {LABEL_SIDE}},
       true,
       {{R::PHASE_MEDAL, 0.5f, kWindowTo}, {R::PHASE_PRIZE, 0.5f, kCoin}, {3, 1.5f, kCoin}, {4, 1.5f, kSilent}},
       {"40", "1040"}},
      {"minigame results without", {{LABEL_NOTE_1}, {LABEL_SIDE}}, false, {{3, 0.5f, kCoin}, {4, 1.5f, kSilent}},
       {"1040"}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    SRevealWindow window(*mForm, c.steps);
    window.reveal.Restart();
    EXPECT_EQ(window.phase, R::PHASE_PAUSE);
    // A prize of 100, a total running on from 800 to 1400, and a target below zero that shows as 0.
    window.target[LABEL_NOTE_1] = 100.0f;
    window.value[LABEL_SIDE] = 800.0f;
    window.target[LABEL_SIDE] = 1400.0f;
    window.target[LABEL_TITLE] = -5.0f;
    window.reveal.ShowStart();
    EXPECT_EQ(Text(LABEL_NOTE_1), "0");
    EXPECT_EQ(Text(LABEL_SIDE), "800");
    CSimpleObject* medal = c.medal ? mForm->GetModel(MODEL_PANEL) : nullptr;

    std::vector<SEntry> entries;
    std::vector<std::string> midway;
    int frames = 0;
    for (int i = 0; i < 1000 && !window.reveal.IsDone(); ++i) {
      const int before = window.phase;
      EXPECT_FALSE(Step(window, medal));
      ++frames;
      if (window.phase != before) {
        entries.push_back({window.phase, static_cast<float>(frames) * kFrame, Started()});
        frames = 0;
      } else {
        EXPECT_EQ(Started(), kSilent) << "phase " << window.phase << ", frame " << frames;
      }
      if (window.phase >= R::PHASE_PRIZE && frames == kCountSample && !window.reveal.IsDone())
        midway.push_back(Text(c.steps[window.phase - R::PHASE_PRIZE][0]));
    }
    ASSERT_EQ(entries.size(), c.entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].phase, c.entries[i].phase) << i;
      EXPECT_NEAR(entries[i].seconds, c.entries[i].seconds, 1.5f * kFrame) << i;
      EXPECT_EQ(entries[i].sound, c.entries[i].sound) << i;
    }
    EXPECT_EQ(midway, c.midway);
    EXPECT_EQ(Text(LABEL_NOTE_1), c.medal ? "100" : "0");
    EXPECT_EQ(Text(LABEL_SIDE), "1400");
    if (medal) {
      EXPECT_TRUE(medal->bVisible);
    }
  }
}

// A key in any phase ends the reveal in that frame and reports it once; the counters stay where they were
// for the window to show its final picture.
TEST_F(MedalRevealTest, AKeyEndsItInTheFrameItGoesDown) {
  for (int phase : {CMedalReveal::PHASE_PAUSE, CMedalReveal::PHASE_MEDAL, CMedalReveal::PHASE_PRIZE}) {
    SCOPED_TRACE(phase);
    SRevealWindow window(*mForm, {{LABEL_NOTE_1}, {LABEL_SIDE}});
    window.reveal.Restart();
    window.reveal.ShowStart();
    CSimpleObject* medal = mForm->GetModel(MODEL_PANEL);
    while (window.phase != phase) Step(window, medal);
    Input().InjectKey(kyrcore::DIK_SPACE, true);
    EXPECT_TRUE(Step(window, medal));
    EXPECT_TRUE(window.reveal.IsDone());
    EXPECT_EQ(window.phase, window.reveal.DonePhase());
    EXPECT_EQ(Started(), kSilent);
    Input().InjectKey(kyrcore::DIK_SPACE, false);
    EXPECT_FALSE(Step(window, medal));
    EXPECT_TRUE(window.reveal.IsDone());
  }
}

}  // namespace
