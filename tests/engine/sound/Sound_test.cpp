/*
 * Plays generated tones through the sound system and checks the state a sound reports and, in most
 * cases, the loudness of the mixed output. The fixture writes the tone files and starts the
 * system; a test then loads a sound by name, starts it and reads an OutputMeter. IsState is 0
 * while a sound plays and non-zero once it is stopped or fading out.
 */
#include "sound/Sound.h"

#include "engine/sound/SoundTestKit.h"
#include "sound/SoundSystem.h"

#include <memory>

using kyrsound::CSound;
using kyrsound::CSoundSystem;
using soundtest::OutputMeter;
using soundtest::WaitFor;

namespace {

// A started system with "Data\Sound" registered and two tones in it.
class Playback : public soundtest::SoundTest {
protected:
  void SetUp() override {
    // The base step must come first: it creates the scratch folder and sets the root that
    // WriteSound writes under.
    SoundTest::SetUp();
    WriteSound("Data/Sound/Short.ogg", soundtest::EncodeTone(0.2f, 0.5f));
    WriteSound("Data/Sound/Tone.ogg", soundtest::EncodeTone(0.4f, 0.5f));
    ASSERT_TRUE(mSystem.Init(3));
    mSystem.AddPath("Data\\Sound");
  }

  // Sounds local to a test body are destroyed before this member, which itself outlives TearDown.
  CSoundSystem mSystem;
};

TEST_F(Playback, PlaysOnceFromTheStartThenStops) {
  CSound sound(0, 0);
  ASSERT_EQ(mSystem.LoadSound("Short.ogg", sound, 0), 1);
  EXPECT_NE(sound.IsState(), 0);
  OutputMeter meter;
  sound.Play(1, 0.0f);
  EXPECT_EQ(sound.IsState(), 0);
  // A tone of amplitude 0.5 peaks near 16384 in 16-bit samples, so 8000 is about half of that and
  // leaves room for lossy encoding.
  EXPECT_GT(meter.PeakOver(100), 8000);
  EXPECT_TRUE(WaitFor([&] { return sound.IsState() != 0; }));
  // The buffer the mixer was filling when the sound ended may still carry its tail: let it pass.
  meter.Skip(50);
  EXPECT_LT(meter.PeakOver(100), 50);
}

TEST_F(Playback, StopWithoutFadeSilencesAtOnce) {
  CSound sound(0, 0);
  ASSERT_EQ(mSystem.LoadSound("Tone.ogg", sound, 0), 1);
  OutputMeter meter;
  sound.PlayLoop(1, 0.0f);
  EXPECT_GT(meter.PeakOver(100), 8000);
  sound.Stop(0.0f);
  EXPECT_NE(sound.IsState(), 0);
  // No Skip comes first here, unlike after a natural end: an immediate stop must leave no audible
  // tail.
  EXPECT_LT(meter.PeakOver(100), 50);
}

TEST_F(Playback, LoopFadesInKeepsLoopingAndFadesOut) {
  CSound sound(1, 0);
  ASSERT_EQ(mSystem.LoadSound("Tone.ogg", sound, 1), 1);
  OutputMeter meter;
  sound.PlayLoop(0, 1.0f);
  const int start = meter.PeakOver(150);
  // With the 150 ms already measured, 1150 ms have been mixed, which is past the one-second
  // fade-in.
  meter.Skip(1000);
  // Well past the 0.4 s tone: it is looping, at full volume.
  EXPECT_EQ(sound.IsState(), 0);
  const int full = meter.PeakOver(150);
  EXPECT_GT(full, 8000);
  EXPECT_LT(start, full / 2);

  sound.Stop(0.5f);
  sound.Update();
  // A sound that is fading out already counts as stopped.
  EXPECT_NE(sound.IsState(), 0);
  const int fading = meter.PeakOver(150);
  EXPECT_GT(fading, 200);
  EXPECT_LT(fading, full);
  // 150 + 450 = 600 ms, beyond the 500 ms fade-out.
  meter.Skip(450);
  EXPECT_LT(meter.PeakOver(100), 50);
}

TEST_F(Playback, PlayingAgainRestartsAFadingSound) {
  CSound sound(1, 0);
  ASSERT_EQ(mSystem.LoadSound("Tone.ogg", sound, 1), 1);
  OutputMeter meter;
  sound.PlayLoop(0, 0.0f);
  sound.Stop(2.0f);
  sound.PlayLoop(0, 0.0f);
  // A fading sound reports non-zero, so 0 shows that the second PlayLoop replaced the fade.
  EXPECT_EQ(sound.IsState(), 0);
  meter.Skip(100);
  EXPECT_GT(meter.PeakOver(100), 8000);
}

TEST_F(Playback, TwoSoundsFromOneFileAreIndependent) {
  CSound first(0, 0), second(0, 0);
  ASSERT_EQ(mSystem.LoadSound("Tone.ogg", first, 0), 1);
  // The different letter case must still find the same file.
  ASSERT_EQ(mSystem.LoadSound("tone.OGG", second, 0), 1);
  first.PlayLoop(1, 0.0f);
  second.PlayLoop(1, 0.0f);
  first.Stop(0.0f);
  EXPECT_NE(first.IsState(), 0);
  EXPECT_EQ(second.IsState(), 0);
  first.Release();
  OutputMeter meter;
  EXPECT_GT(meter.PeakOver(100), 8000);
  EXPECT_EQ(second.IsState(), 0);
}

TEST_F(Playback, ManySoundsPlayAtOnce) {
  std::vector<std::unique_ptr<CSound>> sounds;
  for (int i = 0; i < 120; ++i) {
    sounds.push_back(std::make_unique<CSound>(i % 2, 0));
    ASSERT_EQ(mSystem.LoadSound("Tone.ogg", *sounds.back(), 0), 1);
  }
  for (auto& sound : sounds) sound->PlayLoop(1, 0.5f);
  for (auto& sound : sounds) EXPECT_EQ(sound->IsState(), 0);
  // Destroys 110 sounds while they play; the ten left must be unaffected.
  sounds.resize(10);
  for (auto& sound : sounds) EXPECT_EQ(sound->IsState(), 0);
}

TEST_F(Playback, OwnVolumeMultipliesTheGroupVolume) {
  CSound sound(0, 0);
  ASSERT_EQ(mSystem.LoadSound("Tone.ogg", sound, 0), 1);
  OutputMeter meter;
  sound.PlayLoop(1, 0.0f);
  const int full = meter.PeakOver(100);
  sound.SetVolume(0.5f);
  mSystem.SetVolume(kyrsound::kGroupEffects, 0.5f);
  const int quarter = meter.PeakOver(100);
  // 0.5 * 0.5 = 0.25: a full peak of 16000 gives 4000, give or take 1600, so one factor alone
  // (8000) would fail.
  EXPECT_NEAR(quarter, full / 4, full / 10);
  // Volumes above 1 are clamped to 1.
  sound.SetVolume(3.0f);
  EXPECT_FLOAT_EQ(sound.GetVolume(), 1.0f);
}

// Uses no fixture, so no system exists and the sound is never loaded; the calls must do nothing
// harmful and leave it stopped.
TEST(SoundWithoutSystem, AcceptsEveryCall) {
  CSound sound(1, 0);
  sound.Play(1, 0.0f);
  sound.PlayLoop(1, 2.0f);
  sound.SetVolume(0.3f);
  sound.Update();
  sound.Stop(1.0f);
  sound.Release();
  EXPECT_FALSE(sound.IsLoaded());
  EXPECT_NE(sound.IsState(), 0);
}

}  // namespace
