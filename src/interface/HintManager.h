#pragma once
// CHintManager: the tutorial hints, shown once per player, and the hints of the level being played,
// shown once per loaded level hint file. Asking for a hint by its number also fires the event of that
// number, which first closes the hint on screen that it ends. The texts, places, arrows and closing
// events are data: one "Hint" element per key of the layout file (and of the level's hint file).
#include "base/HintIds.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "interface/HintBox.h"

#include <memory>

class TiXmlElement;

// One hint of a table.
struct SHintEntry {
  uint8_t bShown = 0;  // level hints: shown since the level hints were loaded
  int nReserved = -1;
  uint8_t bLoaded = 0;
  SHintParam mParam;
};

// Reads the "Hint" of each key's element into its entry; keys without an element are left alone.
void LoadHintTable(const TiXmlElement* root, SHintEntry* entries, int count, const char* const* keys);
// The hint box that a hint file's root lays out; null, with the failure logged under `source`, when it
// cannot be made.
std::unique_ptr<CHintBox> MakeHintBox(const TiXmlElement* root, const char* source);

constexpr int kLevelHintCount = 12;
constexpr int kTutorialHints = SPlayerInfo::kTutorialHintCount;
extern const char* const kLevelHintKeys[kLevelHintCount];
extern const char* const kTutorialHintKeys[kTutorialHints];

class CHintManager : public IHintService {
public:
  CHintManager();
  ~CHintManager() override;
  CHintManager(const CHintManager&) = delete;
  CHintManager& operator=(const CHintManager&) = delete;

  // False when the file cannot be read or its box cannot be made (the box is then dropped).
  bool Load(const char* file);
  bool Init(const TiXmlElement* root);
  // The level's hint file; false (nothing logged) when it cannot be read.
  bool LoadLevelHintsFile(const char* file);
  bool LoadLevelHints(const TiXmlElement* root);

  void ShowHint(int id) override;
  void ShowHintAt(int id, float x, float y, float z) override;
  void ShowLevelHint(int id) override;
  void ShowLevelHintAt(int id, float x, float y, float z) override;
  bool IsActive() const override;
  bool IsHint(int id) const override;
  void Close() override;
  // Forgets the level hints and force-closes the hint on screen.
  void Reset();
  void Update(float dt, kyrgame::CMouseCursor* cursor);
  void Render();
  long ReInit();

  SHintEntry mLevelHints[kLevelHintCount];
  SHintEntry mTutorialHints[kTutorialHints];
  std::unique_ptr<CHintBox> pBox;
  uint8_t bLevelHint = 0;  // the hint on screen came from the level table
  float fOpenTime = 0.0f;

private:
  // The hint on screen counts as seen: marked in the table it came from.
  void MarkSeen();
  // The box is free to take hint id once event id has been fired (result closed).
  bool MayReplace(bool closed) const;
  void CloseBigAnimalHint();
};

extern CHintManager* gHintManager;
