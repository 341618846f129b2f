/*
 * Tests the sound system from finding and decoding Ogg files to what comes out of the mixer. The
 * usual order is Init, AddPath, LoadSound into a CSound and then calls on that sound; most tests
 * follow it and then disturb one step. Sounds stay tied to the system that loaded them, so volume,
 * freezing and Release reach them from there. Loudness is judged by the peak an OutputMeter reads
 * over a stretch of output, and failures by the entries in the fixture's sound log.
 */
#include "sound/SoundSystem.h"

#include "engine/sound/SoundTestKit.h"
#include "sound/Sound.h"

#include <cstdlib>
#include <memory>

using kyrsound::CSound;
using kyrsound::CSoundSystem;
using kyrsound::kGroupEffects;
using kyrsound::kGroupMusic;
using soundtest::OutputMeter;

namespace {

class SoundLoading : public soundtest::SoundTest {};

TEST_F(SoundLoading, FindsFilesInTheAddedFoldersInOrder) {
  soundtest::fs::create_directories(mRoot / "Data" / "Extra");
  WriteSound("Data/Extra/Both.ogg", soundtest::EncodeTone(0.1f, 0.5f));
  // The second folder's file of the same name cannot be decoded, so searching in the wrong order
  // would fail the load and leave a log entry.
  WriteSound("Data/Sound/Both.ogg", "not a sound at all");
  WriteSound("Data/Sound/Only.ogg", soundtest::EncodeTone(0.1f, 0.5f));
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  // Folder and file names are matched without regard to case, and backslashes separate folders,
  // whatever the host's file system does.
  system.AddPath("data\\EXTRA");
  system.AddPath("Data\\Sound");
  CSound sound(0, 0);
  EXPECT_EQ(system.LoadSound("both.ogg", sound, 0), 1);
  EXPECT_EQ(system.LoadSound("ONLY.ogg", sound, 0), 1);
  EXPECT_EQ(system.LoadSound("Data\\Sound\\Only.ogg", sound, 0), 1);
  EXPECT_TRUE(sound.IsLoaded());
  EXPECT_EQ(SoundErrors(), 0);
}

TEST_F(SoundLoading, BadFilesFailWithASoundLogEntry) {
  const std::string good = soundtest::EncodeTone(0.3f, 0.5f);
  struct Case {
    const char* name;
    // Two thirds of a good file starts well and then breaks off, while 20 bytes are fewer than the
    // 27 that an Ogg page header needs.
    std::string bytes;
  } cases[] = {
      {"Truncated.ogg", good.substr(0, good.size() * 2 / 3)},
      {"CutAtStart.ogg", good.substr(0, 20)},
      {"Garbage.ogg", std::string(3000, '\x5a')},
      {"Text.ogg", "OggS but then nothing of the kind"},
      {"Empty.ogg", ""},
      // Whole pages, but the Vorbis headers inside are noise.
      {"NoVorbis.ogg",
       std::string("OggS\0\x04", 6) + std::string(20, '\0') + "\x01\x10" + std::string(16, '\x33')},
  };
  for (const Case& c : cases) WriteSound(std::string("Data/Sound/") + c.name, c.bytes);
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  system.AddPath("Data\\Sound");
  // Missing.ogg is the one name here that was not written above.
  for (const char* name : {"Missing.ogg", "Truncated.ogg", "CutAtStart.ogg", "Garbage.ogg", "Text.ogg",
                           "Empty.ogg", "NoVorbis.ogg"}) {
    SCOPED_TRACE(name);
    // Cleared for each name, so that the count below is of this load alone: one failure, one
    // entry, naming the file.
    mSoundLog.clear();
    CSound sound(0, 0);
    EXPECT_EQ(system.LoadSound(name, sound, 0), 0);
    EXPECT_EQ(SoundErrors(), 1);
    ASSERT_FALSE(mSoundLog.empty());
    EXPECT_NE(mSoundLog.back().text.find(name), std::string::npos) << mSoundLog.back().text;
    sound.PlayLoop(1, 1.0f);
    // IsState is 0 while a sound plays and something else when it does not. Playing a sound that
    // failed to load is allowed and starts nothing.
    EXPECT_NE(sound.IsState(), 0);
  }
}

TEST_F(SoundLoading, AFailedLoadUnloadsTheSound) {
  WriteSound("Data/Sound/Tone.ogg", soundtest::EncodeTone(0.3f, 0.5f));
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  system.AddPath("Data\\Sound");
  CSound sound(0, 0);
  ASSERT_EQ(system.LoadSound("Tone.ogg", sound, 0), 1);
  // The sound is looping when the failed load arrives. That load must stop and unload it, not
  // leave the old tone playing under the new request.
  sound.PlayLoop(1, 0.0f);
  EXPECT_EQ(system.LoadSound("Missing.ogg", sound, 0), 0);
  EXPECT_FALSE(sound.IsLoaded());
  EXPECT_NE(sound.IsState(), 0);
}

TEST_F(SoundLoading, PreloadDecodesAheadAndLeavesFailuresToTheLoad) {
  for (const char* name : {"A.ogg", "B.ogg", "C.ogg", "D.ogg", "E.ogg"})
    WriteSound(std::string("Data/Sound/") + name, soundtest::EncodeTone(0.1f, 0.5f));
  WriteSound("Data/Sound/Bad.ogg", "OggS but then nothing of the kind");
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  system.AddPath("Data\\Sound");
  // The list holds one file twice, once by name and once with its folder, another in a different
  // case, and two that cannot be loaded. None of this may fail or log anything here.
  system.Preload({"A.ogg", "b.ogg", "C.ogg", "D.ogg", "E.ogg", "Data\\Sound\\A.ogg", "Bad.ogg", "Missing.ogg"});
  EXPECT_EQ(SoundErrors(), 0);
  // Decoded ahead: what the files hold from now on is not read again.
  for (const char* name : {"A.ogg", "B.ogg", "C.ogg", "D.ogg", "E.ogg"})
    WriteSound(std::string("Data/Sound/") + name, "no longer a sound");
  CSound sounds[6] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  const char* names[] = {"A.ogg", "B.ogg", "C.ogg", "D.ogg", "E.ogg", "a.ogg"};
  // Each file now holds text that cannot be decoded, so a return of 1 can only come from what was
  // decoded ahead. The sixth name is the first in another case and shares its result.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(system.LoadSound(names[i], sounds[i], 0), 1) << names[i];
  EXPECT_EQ(SoundErrors(), 0);
  CSound bad(0, 0);
  EXPECT_EQ(system.LoadSound("Bad.ogg", bad, 0), 0);
  EXPECT_EQ(system.LoadSound("Missing.ogg", bad, 0), 0);
  // The two failures held back during the preload are logged now, one for each load.
  EXPECT_EQ(SoundErrors(), 2);
}

TEST_F(SoundLoading, FolderPreloadGivesEveryLoadItsSoundAndLeavesFailuresToTheLoad) {
  for (const char* name : {"A.ogg", "B.ogg", "C.ogg", "D.ogg", "E.ogg"})
    WriteSound(std::string("Data/Sound/") + name, soundtest::EncodeTone(0.1f, 0.5f));
  WriteSound("Data/Sound/Bad.ogg", "OggS but then nothing of the kind");
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  system.AddPath("Data\\Sound");
  system.PreloadFolders();
  EXPECT_EQ(SoundErrors(), 0);
  CSound sounds[6] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  const char* names[] = {"A.ogg", "b.ogg", "C.ogg", "D.ogg", "E.ogg", "a.ogg"};
  // The files are left as they were written, unlike in the test above, because decoding may still
  // be going on after PreloadFolders returns. A load has to give the right sound whether or not
  // its file has been reached.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(system.LoadSound(names[i], sounds[i], 0), 1) << names[i];
  EXPECT_EQ(SoundErrors(), 0);
  CSound bad(0, 0);
  EXPECT_EQ(system.LoadSound("Bad.ogg", bad, 0), 0);
  EXPECT_EQ(SoundErrors(), 1);
}

// What the folders' preload decoded and no load has taken is let go of: a later load reads the file
// as it is then. (The preload decodes the folder's only file before it returns.)
TEST_F(SoundLoading, SoundsDroppedAheadAreReadFromTheFileWhenLoaded) {
  WriteSound("Data/Sound/Tone.ogg", soundtest::EncodeTone(0.1f, 0.5f));
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  system.AddPath("Data\\Sound");
  system.PreloadFolders();
  system.DropFoldersAhead();
  // The file is spoiled after the drop, so the failing load shows that it was read again. Had the
  // decoded tone been kept, the load would succeed.
  WriteSound("Data/Sound/Tone.ogg", "OggS but then nothing of the kind");
  CSound sound(0, 0);
  EXPECT_EQ(system.LoadSound("Tone.ogg", sound, 0), 0);
  EXPECT_EQ(SoundErrors(), 1);
}

TEST_F(SoundLoading, ReleaseWhileDecodingAheadStopsTheWorkers) {
  // Enough files that decoding is likely to be still under way when Release is called.
  for (int i = 0; i < 40; ++i)
    WriteSound("Data/Sound/Tone" + std::to_string(i) + ".ogg", soundtest::EncodeTone(0.3f, 0.5f));
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  system.AddPath("Data\\Sound");
  system.PreloadFolders();
  system.Release();
  ASSERT_TRUE(system.Init(3));
  CSound sound(0, 0);
  // AddPath is not called again after the second Init, so the folders have to survive Release.
  EXPECT_EQ(system.LoadSound("Tone39.ogg", sound, 0), 1);
}

TEST_F(SoundLoading, GroupVolumesApplyNowAndLater) {
  WriteSound("Data/Sound/Tone.ogg", soundtest::EncodeTone(0.4f, 0.5f));
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  system.AddPath("Data\\Sound");
  // The music sound is made and loaded with 1 and follows the music volume; the other two use 0
  // and follow the effects volume.
  CSound effect(0, 0), music(1, 0), later(0, 0);
  ASSERT_EQ(system.LoadSound("Tone.ogg", effect, 0), 1);
  ASSERT_EQ(system.LoadSound("Tone.ogg", music, 1), 1);
  OutputMeter meter;

  effect.PlayLoop(1, 0.0f);
  // The tone's amplitude of 0.5 should peak near 16383 of 32767, so 8000 leaves a wide margin. The
  // measured value is the yardstick for the checks below.
  const int full = meter.PeakOver(100);
  EXPECT_GT(full, 8000);
  system.SetVolume(kGroupEffects, 0.0f);
  EXPECT_LT(meter.PeakOver(100), 50);

  music.PlayLoop(1, 0.0f);
  // The effect is still looping at volume 0. The peak matches a single tone because the effect
  // adds nothing to it.
  EXPECT_NEAR(meter.PeakOver(100), full, full / 10);
  system.SetVolume(kGroupMusic, 0.5f);
  EXPECT_NEAR(meter.PeakOver(100), full / 2, full / 10);
  // The music has to stop first, or its half-volume tone would drown the silence expected from the
  // last sound.
  music.Stop(0.0f);

  // A sound loaded after the change gets the group's volume too.
  ASSERT_EQ(system.LoadSound("Tone.ogg", later, 0), 1);
  later.Play(1, 0.0f);
  EXPECT_LT(meter.PeakOver(100), 50);
}

// The system is never opened here: volumes are held and clamped without a device.
TEST(SoundVolume, GroupVolumesAreClamped) {
  CSoundSystem system;
  struct Case {
    int group;
    float volume;
    float expected;
  } cases[] = {{kGroupEffects, 0.75f, 0.75f},
               {kGroupMusic, 0.5f, 0.5f},
               {kGroupEffects, 7.0f, 1.0f},
               {kGroupMusic, -2.0f, 0.0f},
               {kGroupMusic, NAN, 0.0f}};
  for (const Case& c : cases) {
    system.SetVolume(c.group, c.volume);
    EXPECT_FLOAT_EQ(system.GetVolume(c.group), c.expected);
  }
  // A group that does not exist is ignored. The effects volume stays at the 1.0 that 7.0 was
  // clamped to.
  system.SetVolume(5, 0.3f);
  EXPECT_FLOAT_EQ(system.GetVolume(kGroupEffects), 1.0f);
}

TEST_F(SoundLoading, FrozenPausesEverythingUntilUnFrozen) {
  WriteSound("Data/Sound/Tone.ogg", soundtest::EncodeTone(0.4f, 0.5f));
  CSoundSystem system;
  ASSERT_TRUE(system.Init(3));
  system.AddPath("Data\\Sound");
  CSound first(0, 0), second(1, 0);
  ASSERT_EQ(system.LoadSound("Tone.ogg", first, 0), 1);
  ASSERT_EQ(system.LoadSound("Tone.ogg", second, 1), 1);
  OutputMeter meter;
  first.PlayLoop(1, 0.0f);

  // Freezing twice takes only one UnFrozen to undo, so it acts as a flag and not as a counter.
  system.Frozen();
  system.Frozen();
  second.Play(1, 0.0f);  // started while frozen: waits too
  // With -1 the mixer returns how many channels are paused: the one that was playing and the one
  // started while frozen.
  EXPECT_EQ(Mix_Paused(-1), 2);
  EXPECT_LT(meter.PeakOver(100), 50);
  // A paused sound still counts as playing, so game code does not take a freeze for the end of a
  // sound.
  EXPECT_EQ(first.IsState(), 0);
  EXPECT_EQ(second.IsState(), 0);

  system.UnFrozen();
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_GT(meter.PeakOver(100), 8000);
  // Calling UnFrozen again and again when nothing is frozen must do no harm, as in a loop that
  // calls it every frame. The looping sound plays on.
  for (int frame = 0; frame < 1000; ++frame) system.UnFrozen();
  EXPECT_EQ(first.IsState(), 0);
}

TEST_F(SoundLoading, ReleaseUnloadsLiveSoundsSafely) {
  WriteSound("Data/Sound/Tone.ogg", soundtest::EncodeTone(0.2f, 0.5f));
  // Both objects are held by pointers, so the test can destroy the system before the sound.
  auto system = std::make_unique<CSoundSystem>();
  ASSERT_TRUE(system->Init(3));
  system->AddPath("Data\\Sound");
  auto sound = std::make_unique<CSound>(0, 0);
  ASSERT_EQ(system->LoadSound("Tone.ogg", *sound, 0), 1);
  sound->PlayLoop(1, 0.0f);
  system->Release();
  // A second Release finds nothing left to do and has to be harmless.
  system->Release();
  // Release unloads sounds that callers still own. They remain valid objects, only empty and
  // stopped.
  EXPECT_FALSE(sound->IsLoaded());
  EXPECT_NE(sound->IsState(), 0);
  EXPECT_EQ(system->LoadSound("Tone.ogg", *sound, 0), 0);
  system.reset();
  // The system is gone by now, so neither this call nor the sound's destructor may reach back into
  // it.
  sound->Play(1, 0.0f);
  sound.reset();

  // Opening again after a release works.
  CSoundSystem again;
  EXPECT_TRUE(again.Init(3));
}

// Every call of a system without a device (never opened, or whose driver is missing) is safe.
void ExerciseSilent(CSoundSystem& system) {
  system.AddPath("Data\\Sound");
  CSound sound(0, 0);
  // The calling test has written this file, so the load fails for lack of a device and not of a
  // file.
  EXPECT_EQ(system.LoadSound("Tone.ogg", sound, 1), 0);
  sound.Play(1, 0.0f);
  sound.PlayLoop(1, 1.0f);
  EXPECT_NE(sound.IsState(), 0);
  sound.Stop(0.5f);
  sound.Update();
  system.SetVolume(kGroupMusic, 0.4f);
  system.Frozen();
  system.UnFrozen();
  system.Release();
}

TEST_F(SoundLoading, WithoutADeviceEverythingIsSilentAndSafe) {
  WriteSound("Data/Sound/Tone.ogg", soundtest::EncodeTone(0.2f, 0.5f));
  {
    // The inner scope ends this system before the next one tries to open.
    CSoundSystem neverOpened;
    ExerciseSilent(neverOpened);
  }
  // The value is copied into a string because setenv may invalidate the pointer that getenv
  // returned.
  const std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  // SDL picks its audio driver by this variable when it starts audio, so an unknown name makes
  // Init fail on any machine.
  setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
  CSoundSystem system;
  EXPECT_FALSE(system.Init(3));
  EXPECT_FALSE(system.IsOpen());
  EXPECT_GE(SoundErrors(), 1);
  ExerciseSilent(system);
  // The environment belongs to the whole process, so later tests would also fail to open a device
  // if this stayed.
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

// The mixer is one per process. A second system is refused while the first holds it, and Release
// passes it on without the first having to be destroyed.
TEST(SoundSystemMixer, OnlyOneSystemHoldsTheMixer) {
  CSoundSystem first, second;
  ASSERT_TRUE(first.Init(3));
  EXPECT_FALSE(second.Init(3));
  first.Release();
  EXPECT_TRUE(second.Init(3));
}

}  // namespace
