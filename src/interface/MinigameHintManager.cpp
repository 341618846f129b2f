/*
 * Shows the minigame hints one at a time in a single hint box, with the texts coming from a table
 * that Init fills. ShowHint treats an id both as an event that may close the open hint and as a
 * hint to open. Each method that uses the box copes with a missing one, so after a failed first
 * load the manager simply stays silent.
 */
#include "interface/MinigameHintManager.h"

#include "base/BasePlayers.h"
#include "core/Log.h"
#include "core/Xml.h"
#include "gui/GUIBaseMessageBox.h"

CMinigameHintManager* gMinigameHintManager = nullptr;

const char* const kMinigameHintKeys[kMinigameHintCount] = {
    "fen_00",       "fen_done",       "comb_00",     "comb_01",      "comb_done",  "coffee_00",
    "coffee_01",    "coffee_02",      "coffee_done", "fashion_00",   "fashion_01", "fashion_done",
    "tovarcena_00", "tovarcena_done", "tovarmcf_00", "tovarmcf_done"};

namespace {

constexpr const char* kSource = "Source\\Interface\\MinigameHintManager";

// The "done" events and the minigame-done flag each sets.
int DoneFlag(int id) {
  switch (id) {
    case kMinigameHintFenDone: return 0;
    case kMinigameHintCombDone: return 1;
    case kMinigameHintCoffeeDone: return 2;
    case kMinigameHintFashionDone: return 3;
    case kMinigameHintTovarCenaDone: return 4;
    case kMinigameHintTovarMcfDone: return 5;
    default: return -1;
  }
}

}  // namespace

CMinigameHintManager::~CMinigameHintManager() {
  Close();
  fOpenTime = 0.0f;
}

bool CMinigameHintManager::Load(const char* file) {
  TiXmlDocument doc;
  if (!kyrcore::LoadXmlFile(doc, file)) return false;
  return Init(doc.FirstChildElement());
}

bool CMinigameHintManager::Init(const TiXmlElement* root) {
  pBox = MakeHintBox(root, kSource);
  if (!pBox) return false;
  LoadHintTable(root, mHints, kMinigameHintCount, kMinigameHintKeys);
  return true;
}

void CMinigameHintManager::ShowHint(int id) {
  if (!pBox) return;
  const bool closed = pBox->Close(id);
  const int done = DoneFlag(id);
  // Recorded before the tips setting is looked at, so it also counts with tips off. Id 4
  // (comb_done) sets flag 1.
  if (closed && done >= 0) gCurrentPlayer.bMinigameHintDone[done] = 1;
  // Another hint still open blocks the new one, unless this very call closed it.
  if (gCurrentPlayer.bShowTips != 1 || (pBox->IsOpen() && !closed)) return;
  if (id < 0 || id >= kMinigameHintCount || !mHints[id].bLoaded) return;
  pBox->nHintId = id;
  // The clock restarts only when the box accepts the hint.
  if (pBox->Show(&mHints[id].mParam)) fOpenTime = 0.0f;
}

// The y argument is ignored. The new arrow position stays in the table, and the range is tested
// here because the table is indexed before ShowHint makes its own test.
void CMinigameHintManager::ShowHintAt(int id, float x, float, float z) {
  if (id >= 0 && id < kMinigameHintCount && mHints[id].mParam.bAutoPos) {
    mHints[id].mParam.PosArrow.x = x;
    mHints[id].mParam.PosArrow.z = z;
  }
  ShowHint(id);
}

void CMinigameHintManager::Close() {
  if (pBox) pBox->Close(-1);
}

void CMinigameHintManager::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!IsActive()) return;
  fOpenTime += dt;
  pBox->Update(dt, cursor);
  // A press on the box is the box's own: the minigame under it does not take it.
  if (HintClickPressed() && pBox->IsUnderMouse()) TakeHintClick();
  // The box's check mark is copied on each update while the hint is open; ticking it makes
  // ShowHint refuse later hints.
  gCurrentPlayer.bShowTips = pBox->GetCheck() == kyrgame::GUI_STATE_CHECKED ? 0 : 1;
  if (pBox->IsOpen() && gHintCloseRequest) pBox->Close(-1);
}

void CMinigameHintManager::Render() {
  if (IsActive()) pBox->Render();
}

long CMinigameHintManager::ReInit() {
  if (!pBox) return 0;
  const long result = pBox->ReInit();
  if (!pBox->IsOpen()) return result;
  // The id is read before closing, so that the same hint can be shown again.
  const int id = pBox->nHintId;
  pBox->Close(-1);
  if (id >= 0 && id < kMinigameHintCount) pBox->Show(&mHints[id].mParam);
  return result;
}
