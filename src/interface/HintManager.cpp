/*
 * Decides which hint the single box shows, when it closes and where it is remembered as seen. Two
 * tables, tutorial and level, are filled from XML by key, and an entry's index is both the hint's
 * id and the number of the event of that name. The Show methods first pass that event to the box
 * and then try to open the hint; Update turns a click into such an event too. A hint that counts
 * as seen comes back through MarkSeen, where bLevelHint chooses the table to mark.
 */
#include "interface/HintManager.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Xml.h"
#include "gui/GUIBaseMessageBox.h"
#include "gui/LayoutRead.h"

CHintManager* gHintManager = nullptr;

// A key's position is its id, and closing events are looked up in the same list, so moving a key
// renumbers both. Update fires kHintClick at both tables, so "click" must keep the same place in
// each.
const char* const kLevelHintKeys[kLevelHintCount] = {"click",
                                                     "buyer_come_1",
                                                     "buyer_sit",
                                                     "buyer_zakaz",
                                                     "start_buyer_zakaz",
                                                     "buyer_procedure",
                                                     "start_buyer_procedure",
                                                     "need_forsage",
                                                     "start_forsage",
                                                     "buyer_money",
                                                     "start_buyer_money",
                                                     "buyer_come_fifa"};

const char* const kTutorialHintKeys[kTutorialHints] = {"click",
                                                       "levelfinished_1",
                                                       "musor",
                                                       "money_low",
                                                       "click_shop1",
                                                       "start_clean",
                                                       "remont",
                                                       "start_remont",
                                                       "shampoo",
                                                       "start_shampoo",
                                                       "buyer_tovar",
                                                       "start_buyer_tovar",
                                                       "first_workshop",
                                                       "first_mashahouse",
                                                       "click_mashahouse",
                                                       "levelfinished_3",
                                                       "bought_workshop",
                                                       "bought_mashahouse",
                                                       "tovarmenu",
                                                       "start_tovarmenu",
                                                       "biganimal_station",
                                                       "done_biganimal_station",
                                                       "nomoney_for_upgrade",
                                                       "lena_talk",
                                                       "click_lena_talk",
                                                       "doctor_sleep",
                                                       "doctor_awake",
                                                       "buyer_come_nig",
                                                       "buyer_sit_nig",
                                                       "buyer_sit_rich",
                                                       "buyer_click_rich",
                                                       "coffee",
                                                       "start_coffee",
                                                       "reklama",
                                                       "tv",
                                                       "start_tv",
                                                       "rpg_combo_active",
                                                       "rpg_can_change",
                                                       "start_rpg_can_change",
                                                       "buyercome_combo",
                                                       "buyer_sit_combo",
                                                       "combo",
                                                       "identical",
                                                       "identical_sit",
                                                       "bantik",
                                                       "minigame_bubble",
                                                       "start_minigame_bubble",
                                                       "levelgoals",
                                                       "levelpriz",
                                                       "firstmcf",
                                                       "start_firstmcf",
                                                       "supercombo",
                                                       "progress",
                                                       "firstshow",
                                                       "start_firstshow",
                                                       "miska",
                                                       "reklama_girl"};
static_assert(kLevelHintBuyerComeFifa + 1 == kLevelHintCount, "a level hint per key");
static_assert(kHintReklamaGirl + 1 == kTutorialHints, "a tutorial hint per key");

namespace {

constexpr const char* kSource = "Source\\Interface\\HintManager";

bool TipsOn() { return gCurrentPlayer.bShowTips == 1; }

}  // namespace

// A key whose element is present but has no "Hint" child just switches the entry off; the null
// test keeps GetHintParamFromXml from logging that as a failure.
void LoadHintTable(const TiXmlElement* root, SHintEntry* entries, int count, const char* const* keys) {
  for (int i = 0; i < count; ++i) {
    const TiXmlElement* element = kyrgame::LayoutChild(root, keys[i]);
    if (!element) continue;
    entries[i].bShown = 0;
    entries[i].bLoaded = 0;
    const TiXmlElement* hint = kyrgame::LayoutChild(element, "Hint");
    entries[i].bLoaded = hint && GetHintParamFromXml(hint, entries[i].mParam, count, keys) ? 1 : 0;
  }
}

CHintManager::CHintManager() = default;

// Reset may reach MarkSeen through the box, so it runs while the members still exist. The service
// is withdrawn only if it is still this object, which leaves a manager registered later in place.
CHintManager::~CHintManager() {
  Reset();
  if (HintService() == this) SetHintService(nullptr);
}

bool CHintManager::Load(const char* file) {
  TiXmlDocument doc;
  if (!kyrcore::LoadXmlFile(doc, file)) return false;
  return Init(doc.FirstChildElement());
}

std::unique_ptr<CHintBox> MakeHintBox(const TiXmlElement* root, const char* source) {
  if (!root) {
    kyrcore::Report(source, __LINE__, "Null pointer RootTeg");
    return nullptr;
  }
  auto box = std::make_unique<CHintBox>();
  if (!box->Init(root)) {
    // A half-made box would draw null arrow frames: without it there are simply no hints.
    kyrcore::Report(source, __LINE__, "Init HintBox");
    return nullptr;
  }
  return box;
}

// A failure leaves pBox null, even if there was a box before, and registers no service. The
// callback's bare this stays valid because the manager owns the box and cannot be copied.
bool CHintManager::Init(const TiXmlElement* root) {
  pBox = MakeHintBox(root, kSource);
  if (!pBox) return false;
  pBox->mOnSeen = [this] { MarkSeen(); };
  LoadHintTable(root, mTutorialHints, kTutorialHints, kTutorialHintKeys);
  SetHintService(this);
  return true;
}

bool CHintManager::LoadLevelHintsFile(const char* file) {
  TiXmlDocument doc;
  if (!kyrcore::LoadXmlFile(doc, file)) return false;
  return LoadLevelHints(doc.FirstChildElement());
}

bool CHintManager::LoadLevelHints(const TiXmlElement* root) {
  Reset();
  if (!root) {
    kyrcore::Report(kSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  // Reset has to come first: keys without an element are left alone, so a hint of the previous
  // level would otherwise stay loaded in this one.
  LoadHintTable(root, mLevelHints, kLevelHintCount, kLevelHintKeys);
  if (pBox) pBox->ResetArrows();
  return true;
}

void CHintManager::Reset() {
  for (SHintEntry& entry : mLevelHints) {
    entry.bShown = 0;
    entry.bLoaded = 0;
  }
  // The forced close can call MarkSeen, which reads bLevelHint, so the flag is cleared only
  // afterwards. Cleared earlier, closing level hint 2 would mark tutorial hint 2 as seen for the
  // player. A level mark set here has no effect, since the entry is already unloaded and loading
  // clears it.
  if (pBox) pBox->Close(-1);
  bLevelHint = 0;
  fOpenTime = 0.0f;
}

void CHintManager::MarkSeen() {
  // The table is the hint's own: a level hint closing on the map or the results is still a level hint.
  const int id = pBox ? pBox->nHintId : -1;
  if (bLevelHint) {
    if (id >= 0 && id < kLevelHintCount) mLevelHints[id].bShown = 1;
  } else if (id >= 0 && id < kTutorialHints) {
    gCurrentPlayer.bHintShown[id] = 1;
  }
}

bool CHintManager::MayReplace(bool closed) const {
  return !pBox->IsOpen() || pBox->nHintId == kHintBigAnimalStation || closed;
}

// A forced close counts as seen only for a hint without a closing event, so the mark is set by
// hand. The key has index 20, beyond the 12 level ids, so the number alone rules out a level hint.
// Call this before nHintId is overwritten.
void CHintManager::CloseBigAnimalHint() {
  if (!pBox->IsOpen() || pBox->nHintId != kHintBigAnimalStation) return;
  pBox->Close(-1);
  gCurrentPlayer.bHintShown[kHintBigAnimalStation] = 1;
}

// The event is fired before the other checks, so it can close a hint even when tips are off or id
// has no hint of its own. ShowHint(9), "start_shampoo", closes an open hint whose EventHide is
// that key, then shows hint 9 if it is loaded and not yet seen.
void CHintManager::ShowHint(int id) {
  if (!pBox) return;
  const bool closed = pBox->Close(id);
  if (!TipsOn() || !MayReplace(closed)) return;
  if (id < 0 || id >= kTutorialHints || gCurrentPlayer.bHintShown[id] || !mTutorialHints[id].bLoaded) return;
  CloseBigAnimalHint();
  pBox->nHintId = id;
  if (!pBox->Show(&mTutorialHints[id].mParam)) return;
  fOpenTime = 0.0f;
  bLevelHint = 0;
}

void CHintManager::ShowLevelHint(int id) {
  if (!pBox) return;
  const bool closed = pBox->Close(id);
  if (!MayReplace(closed)) return;
  if (id < 0 || id >= kLevelHintCount || mLevelHints[id].bShown || !mLevelHints[id].bLoaded) return;
  CloseBigAnimalHint();
  pBox->nHintId = id;
  // With tips off a level hint is used up without being displayed, so turning tips on later in the
  // level does not bring it back. ShowHint instead leaves a tutorial hint unmarked, to be shown
  // another time.
  if (!TipsOn()) {
    mLevelHints[id].bShown = 1;
    return;
  }
  if (!pBox->Show(&mLevelHints[id].mParam)) return;
  fOpenTime = 0.0f;
  bLevelHint = 1;
}

// Only an automatically placed hint takes the spot; others keep the arrow place from the file. It
// is written into the table entry, where ReInit finds it again; y is ignored and the arrow keeps
// its stored height.
void CHintManager::ShowHintAt(int id, float x, float, float z) {
  if (id >= 0 && id < kTutorialHints && mTutorialHints[id].mParam.bAutoPos) {
    mTutorialHints[id].mParam.PosArrow.x = x;
    mTutorialHints[id].mParam.PosArrow.z = z;
  }
  ShowHint(id);
}

void CHintManager::ShowLevelHintAt(int id, float x, float, float z) {
  if (id >= 0 && id < kLevelHintCount && mLevelHints[id].mParam.bAutoPos) {
    mLevelHints[id].mParam.PosArrow.x = x;
    mLevelHints[id].mParam.PosArrow.z = z;
  }
  ShowLevelHint(id);
}

bool CHintManager::IsActive() const { return pBox && pBox->IsOpen(); }

bool CHintManager::IsHint(int id) const { return IsActive() && pBox->nHintId == id; }

void CHintManager::Close() {
  if (pBox) pBox->Close(-1);
}

void CHintManager::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!pBox) return;
  const bool pressed = HintClickPressed();
  const bool wasOpen = pBox->IsOpen();
  if (wasOpen) {
    fOpenTime += dt;
    pBox->Update(dt, cursor);
    // A press on the box is the box's own, whatever it does there.
    if (pressed && pBox->IsUnderMouse()) TakeHintClick();
    const int tips = pBox->GetCheck() == kyrgame::GUI_STATE_CHECKED ? 0 : 1;
    // Ticking the check box is not also a click that closes the hint.
    if (tips != gCurrentPlayer.bShowTips) {
      gCurrentPlayer.bShowTips = tips;
      return;
    }
  }
  // A box update clears gHintCloseRequest, but a closed box gets none, so an old request may still
  // be set; the IsOpen test ignores it.
  const bool closeClicked = pBox->IsOpen() && gHintCloseRequest;
  // fOpenTime grows only while the box is open: a press 0.6 s after opening is ignored, one at 1.2
  // s counts. The close button needs no wait.
  if (!(pressed && fOpenTime > 1.0f) && !closeClicked) return;
  fOpenTime = 0.0f;
  ShowHint(kHintClick);
  if (gCurrentState == kStateLevelPlay) ShowLevelHint(kHintClick);
  // A hint that waits for another event survives the click event, so the close button forces it
  // shut; it then does not count as seen and may come again.
  if (pBox->IsOpen() && closeClicked) pBox->Close(-1);
  // The click that closed the hint is not also a click on what lies under it.
  if (pressed && wasOpen && !pBox->IsOpen()) TakeHintClick();
}

void CHintManager::Render() {
  if (IsActive()) pBox->Render();
}

// Calls the box's Show directly, since ShowHint and ShowLevelHint would fire the hint's event and
// check tips and marks again. fOpenTime and bLevelHint are kept, so the wait before a click counts
// does not restart.
long CHintManager::ReInit() {
  if (!pBox) return 0;
  const long result = pBox->ReInit();
  if (!pBox->IsOpen()) return result;
  const int id = pBox->nHintId;
  SHintEntry* table = bLevelHint ? mLevelHints : mTutorialHints;
  const int count = bLevelHint ? kLevelHintCount : kTutorialHints;
  // Shown again at the new size without counting as seen.
  auto onSeen = std::move(pBox->mOnSeen);
  pBox->Close(-1);
  pBox->mOnSeen = std::move(onSeen);
  if (id >= 0 && id < count) pBox->Show(&table[id].mParam);
  return result;
}
