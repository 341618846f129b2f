/*
 * Fills and empties gSounds, the table through which effects are played by index. An index is
 * turned into a file name, either from the fixed list or from a family format and a customer type
 * code; LoadSounds decodes all files ahead, then creates one object per entry. Entries that could
 * not be loaded stay null, and the functions that play or stop sounds pass over them.
 * ReleaseSounds has to run before a second LoadSounds, which overwrites the pointers without
 * deleting what they held.
 */
#include "base/Sounds.h"

#include "base/BuyerTypeIds.h"
#include "base/GameGlobals.h"
#include "base/Music.h"
#include "base/Services.h"
#include "core/Log.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"

#include <memory>
#include <string>
#include <vector>

// The table owns its sounds. Being a global it starts out all null, which stands for "not loaded".
kyrsound::CSound* gSounds[kSoundCount];

namespace {

// Entries 0 to 62 by name; the TV-quiz host speaks from the left and from the right.
const char* const kFixedNames[] = {"Vedushiy_L",
                                   "Vedushiy_R",
                                   "Bonus_Combo",
                                   "Click_Alarm",
                                   "Click_Bad",
                                   "Click_Fen",
                                   "Click_Good",
                                   "Click_No",
                                   "Click_Predmet",
                                   "Click_Yes",
                                   "Goal_Yes",
                                   "Hint",
                                   "Hint_Mini",
                                   "Kofe",
                                   "Level_End",
                                   "Point_Coin",
                                   "Point_Heart",
                                   "Point_Star",
                                   "Point_Time",
                                   "S_Clear",
                                   "S_Doktor",
                                   "S_Doktor_M",
                                   "S_Doktor_Off",
                                   "S_Doktor_On",
                                   "S_Massazh",
                                   "S_Massazh_M",
                                   "S_Massazh",
                                   "S_Massazh_M",
                                   "S_Miska",
                                   "S_Moika",
                                   "S_Moika",
                                   "S_Moika_Empty",
                                   "S_Moika_Inundate",
                                   "S_Moika_M",
                                   "S_Moika_M",
                                   "S_Repair",
                                   "S_Stil",
                                   "S_Stil_M",
                                   "S_Stil_Off_01",
                                   "S_Stil_Off_02",
                                   "S_Stil_On",
                                   "S_Strizhka",
                                   "S_Strizhka_M",
                                   "S_Strizhka",
                                   "S_Strizhka_M",
                                   "S_Wear",
                                   "Super_Combo",
                                   "Take_From",
                                   "Take_To",
                                   "Talisman_On",
                                   "Televizor",
                                   "Think_Click_No",
                                   "Think_Click_Yes",
                                   "Think_Create",
                                   "Think_Delete",
                                   "Time_End",
                                   "Trofei",
                                   "Window_From",
                                   "Window_Stop",
                                   "Window_To",
                                   "Point_Populyarnost",
                                   "Varuv_help",
                                   "Feierverk"};
// Counted from the list, whose positions are the ESound values. Names that occur twice, such as
// S_Massazh at 24 and 26, must stay twice: each entry gets its own sound object, so the two can be
// played and stopped separately.
constexpr int kFixedCount = sizeof(kFixedNames) / sizeof(kFixedNames[0]);
// This catches a missing or an extra name, but not two swapped ones; the order has to be compared
// with ESound by hand.
static_assert(kFixedCount == kSoundTypePet1, "the entries before the families have fixed names");

// Entries 63 to 112: five families of ten, one member per customer type code.
const char* const kTypeCodes[] = {"SX_W", "TO_M", "YA_M", "YA_W", "CH_M", "BI_M", "SX_M", "CH_W", "GR_W", "BI_W"};
const char* const kFamilyFormats[] = {"%sZ_01", "%sZ_02", "%s_Hello", "%s_Yes", "%s_No"};
// 63 fixed entries and 5 families of 10 give 113. Only the constants are checked here: kTypeCodes
// must keep one code per customer type and kFamilyFormats one format per family, as GetSoundName
// indexes both directly.
static_assert(kFixedCount + 5 * kBuyerTypeCount == kSoundCount, "the families fill the table");
static_assert(kSoundTypePet2 == kSoundTypePet1 + kBuyerTypeCount &&
                  kSoundTypeHello == kSoundTypePet2 + kBuyerTypeCount &&
                  kSoundTypeYes == kSoundTypeHello + kBuyerTypeCount &&
                  kSoundTypeNo == kSoundTypeYes + kBuyerTypeCount,
              "one family after the other, in the order of their name formats");

// Loaded with flag 1, as the music is; every other entry with 0.
constexpr int kFlagOneEntries[] = {kSoundVedushiyL, kSoundVedushiyR, kSoundClickNo,   kSoundClickYes,
                                   kSoundLevelEnd,  kSoundDoktorOff, kSoundTelevizor, kSoundTrofei};
// Left playing by StopAllSounds: the pick-up, the put-down and the three window sounds.
constexpr int kKeepPlayingEntries[] = {kSoundClickPredmet, kSoundTakeFrom,   kSoundTakeTo,
                                       kSoundWindowFrom,   kSoundWindowStop, kSoundWindowTo};

// The array length N is deduced from the argument, so an entry can be added to either list without
// a count to update.
template <std::size_t N>
bool Contains(const int (&list)[N], int index) {
  for (int entry : list)
    if (entry == index) return true;
  return false;
}

}  // namespace

MString GetSoundName(int index) {
  MString name;
  // An index outside the table gives an empty name, which LoadSounds takes as nothing to load.
  if (index < 0 || index >= kSoundCount) return name;
  if (index < kFixedCount) return kFixedNames[index];
  // Index 85, for example, is 22 past the fixed names: 22 / 10 picks family 2, "%s_Hello", and 22
  // % 10 picks type 2, "YA_M", giving "YA_M_Hello".
  int family = (index - kFixedCount) / kBuyerTypeCount;
  int type = (index - kFixedCount) % kBuyerTypeCount;
  name.Format(kFamilyFormats[family], kTypeCodes[type]);
  return name;
}

int GetSoundLoadFlag(int index) { return Contains(kFlagOneEntries, index) ? 1 : 0; }

// Forgets the pointers without deleting the sounds, so it suits a table that holds none yet; a
// filled one needs ReleaseSounds.
void ClearSounds() {
  for (kyrsound::CSound*& sound : gSounds) sound = nullptr;
}

bool LoadSounds() {
  // Without an audio device the game runs silent: the shell said so once, the loads are skipped.
  const bool silent = !gSoundSys || !gSoundSys->IsOpen();
  // Every effect and music track is decoded at once on all cores; the loads below then take them.
  if (!silent) {
    std::vector<std::string> files;
    // The names must be built exactly as in the loading loop below, or a file decoded here would
    // not be the one asked for there. Music file names are passed on as they come.
    for (int i = 0; i < kSoundCount; ++i) files.push_back(std::string(GetSoundName(i).c_str()) + ".ogg");
    for (int track = 0; track < kMusicCount; ++track) files.emplace_back(GetMusicFile(track));
    gSoundSys->Preload(files);
  }
  for (int i = 0; i < kSoundCount; ++i) {
    MString name = GetSoundName(i);
    if (!name.IsEmpty() && !silent) {
      // The unique_ptr holds the sound until its load has succeeded. After a failure it deletes
      // the object at the end of the block, and the table entry is left untouched.
      auto sound = std::make_unique<kyrsound::CSound>(0, 0);
      // LoadSound reports success with a non-zero value. A failure is logged and the loop goes on,
      // so one bad file costs only its own sound.
      if (gSoundSys->LoadSound((name + ".ogg").c_str(), *sound, GetSoundLoadFlag(i)) != 0) {
        gSounds[i] = sound.release();
      } else {
        kyrcore::InitError("Load sound %s.", name.c_str());
        kyrcore::ErrorAddFileAndLine("Source\\Sounds", __LINE__);
        kyrcore::AddDebugError();
      }
    }
    // Outside the test above, so the loading screen gets its 113 steps even when the game is
    // silent or a file fails.
    if (ILoadingService* loading = LoadingService()) loading->Step(0, 0);
  }
  // The result is true even after failed loads; a caller learns of those from the log or from null
  // entries.
  return true;
}

void StopAllSounds(float fadeSeconds) {
  for (int i = 0; i < kSoundCount; ++i) {
    if (Contains(kKeepPlayingEntries, i)) continue;
    // The null test comes first, because an entry that was never loaded has no state to ask for.
    if (gSounds[i] && gSounds[i]->IsState() == 0) gSounds[i]->Stop(fadeSeconds);
  }
}

void ReplaySound(int index) {
  // The range is tested before the table is read, so a bad index or an unloaded sound does
  // nothing.
  if (index < 0 || index >= kSoundCount || !gSounds[index]) return;
  // Stopped without a fade first, so the new playback does not have to wait for the old one to die
  // away.
  gSounds[index]->Stop(0.0f);
  gSounds[index]->Play(1, 0.0f);
}

void ReleaseSounds() {
  // Taken by reference so that the null reaches the table itself. Deleting a null pointer is
  // harmless, so unloaded entries need no test and a second call does nothing.
  for (kyrsound::CSound*& sound : gSounds) {
    delete sound;
    sound = nullptr;
  }
}
