#pragma once
// CMinigameHintManager: the hints of the station minigames. They have no shown flags and appear every
// time they are asked for; firing a minigame's "done" event while its hint is up records that the player
// has learnt that minigame. The level owns the manager and runs it while a minigame runs.
#include "interface/HintManager.h"
#include "interface/MinigameHintIds.h"

extern const char* const kMinigameHintKeys[kMinigameHintCount];

class CMinigameHintManager {
public:
  CMinigameHintManager() = default;
  ~CMinigameHintManager();
  CMinigameHintManager(const CMinigameHintManager&) = delete;
  CMinigameHintManager& operator=(const CMinigameHintManager&) = delete;

  bool Load(const char* file);
  bool Init(const TiXmlElement* root);
  void ShowHint(int id);
  void ShowHintAt(int id, float x, float y, float z);
  bool IsActive() const { return pBox && pBox->IsOpen(); }
  bool IsHint(int id) const { return IsActive() && pBox->nHintId == id; }
  void Close();
  void Update(float dt, kyrgame::CMouseCursor* cursor);
  void Render();
  long ReInit();

  SHintEntry mHints[kMinigameHintCount];
  std::unique_ptr<CHintBox> pBox;
  float fOpenTime = 0.0f;
};

extern CMinigameHintManager* gMinigameHintManager;
