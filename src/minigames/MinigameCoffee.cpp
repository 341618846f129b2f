/*
 * Plays one round of filling a customer's order: Show draws a random order of three items and sets
 * up the tray, and each press of a tray button goes through Pick into the cup and the score. The
 * static button callback can only leave the press in gCoffeeClicked, which Update reads right
 * after the base Update. Component numbers index the buttons, bubble icons, cup items and layer
 * table alike, so these must keep one order. The third pick turns the state from serving to
 * served, and a later frame turns it to ended, which HasEnded reports.
 */
#include "minigames/MinigameCoffee.h"

#include "base/BasePlayers.h"
#include "base/SoundIds.h"
#include "base/Trophies.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "interface/MinigameHintManager.h"
#include "menus/MenuCommon.h"
#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <utility>

int gCoffeeClicked = -1;
CMinigameCoffee* gMinigameCoffee = nullptr;

namespace {

constexpr const char* kSource = "Source\\MinigameCoffee";
constexpr const char* kModelFile = "Mini_G_coffee_01.KYRM";
constexpr const char* kHeartFile = "MiniGameWindow.KYRM";
// Indexed by the SINGLE_ values, as is kSingleY below, so the three must stay in step.
constexpr const char* kSingleNames[CMinigameCoffee::SINGLE_COUNT] = {
    "MG_Buble", "Big_cup_1", "Big_cup_2", "Buble_smal_cup_1", "Buble_smal_cup_2", "G_chai_1", "Buble_chai_2"};
constexpr float kSingleY[CMinigameCoffee::SINGLE_COUNT] = {47.0f, 47.5f, 48.0f, 47.5f, 48.0f, 47.7f, 47.7f};
constexpr const char* kIconNames[CMinigameCoffee::kComponents] = {
    "Buble_coffee",    "Buble_chai_1",    "Buble_zefir_1",    "Buble_zefir_2",    "Buble_zefir_3",   "Buble_konfeta_1",
    "Buble_konfeta_2", "Buble_pechenko_1", "Buble_pechenko_2", "Buble_pechenko_3", "Buble_lemon",     "Buble_sahar"};
constexpr const char* kItemNames[CMinigameCoffee::kComponents] = {
    "G_coffee",    "G_chai_2",     "G_zefir_1",    "G_zefir_2",    "G_zefir_3", "G_konfeta_1",
    "G_konfeta_2", "G_pechenko_1", "G_pechenko_2", "G_pechenko_3", "G_lemon",   "G_sahar"};
// The layer of each component's icon and cup item: drinks, lemon, sugar, then what lies on the saucer.
constexpr float kComponentY[CMinigameCoffee::kComponents] = {47.6f, 47.6f, 48.2f, 48.2f, 48.2f, 48.3f,
                                                              48.3f, 48.1f, 48.1f, 48.1f, 47.8f, 47.9f};
constexpr int kGroupFirst[CMinigameCoffee::kExtraGroups] = {CMinigameCoffee::ZEFIR_1, CMinigameCoffee::KONFETA_1,
                                                            CMinigameCoffee::PECHENKO_1, CMinigameCoffee::LEMON,
                                                            CMinigameCoffee::SUGAR};
// Pairs with kGroupFirst by position. The kinds of a group have consecutive component numbers, so
// a first number and a count describe it: candy starts at 5 and has 2 kinds, components 5 and 6.
constexpr int kGroupKinds[CMinigameCoffee::kExtraGroups] = {3, 2, 3, 1, 1};
constexpr float kHeartFullY = 48.5f;
constexpr float kHeartEmptyY = 48.4f;
constexpr float kHeartPitch = 1.45f;
constexpr float kHeartZ = -8.5f;
constexpr float kServedSeconds = 1.0f;
constexpr int kHelpDoneFlag = 2;
constexpr int kLoadType = 2;

CParticleEffect& Sparkle() { return gParticleManager[PE_TARGET_GLOW]; }

// Looks a group up by its first component: 7 gives the 3 cookies, while a number that starts no
// group, such as 8, gives 1.
int KindsOf(int first) {
  for (int g = 0; g < CMinigameCoffee::kExtraGroups; ++g)
    if (kGroupFirst[g] == first) return kGroupKinds[g];
  return 1;
}

void SetShown(CSimpleObject& model, bool on) { model.bVisible = on ? 1 : 0; }

}  // namespace

CMinigameCoffee::CMinigameCoffee(kyrcore::CCore* core) : CFormMinigame(core) {
  FillCoffeeFormInfo();
  ApplyFormInfo();
  // TakeOrder shuffles this copy; kGroupFirst itself must keep its order, because KindsOf pairs it
  // with kGroupKinds.
  std::copy(std::begin(kGroupFirst), std::end(kGroupFirst), std::begin(mExtraGroups));
}

CMinigameCoffee::~CMinigameCoffee() { CMinigameCoffee::Release(0); }

void CMinigameCoffee::FillCoffeeFormInfo() {
  SFormInfo& info = mFormInfo;
  // The tray buttons are added behind those the form already has, so component c is form button
  // mFirstComponent + c. Update subtracts the same offset to get back from a button to its
  // component.
  mFirstComponent = info.nButtonModels;
  for (int c = 0; c < kComponents; ++c) info.ButtonModelNames[mFirstComponent + c] = FormatText("Component%02d", c);
  info.nButtonModels = mFirstComponent + kComponents;
}

void CMinigameCoffee::OnCoffeeComponent(CButtonModel* button, float, float) {
  if (button) gCoffeeClicked = button->nIndex;
}

long CMinigameCoffee::AfterLoad(TiXmlElement*) {
  for (int c = 0; c < kComponents; ++c) {
    CButtonModel* button = GetButtonModel(mFirstComponent + c);
    pComponentButtons[c] = button;
    // A button that isn't found stays null in pComponentButtons, so every use of the array has to
    // test the pointer.
    if (!button) continue;
    button->mCallbacks[kCallbackPress] = OnCoffeeComponent;
    button->SetY(layer::kMinigameButton);
  }
  LoadModels();
  mRenderList.Add(&Sparkle());
  return S_OK;
}

void CMinigameCoffee::LoadModels() {
  kyrcore::CCore* core = GetCore();
  auto load = [this, core](CSimpleObject& model, const char* file, const char* name, float y) {
    model.LoadModel(core, file, name, 1, kLoadType, 1, 0, 1);
    SetModelY(&model, y);
    mRenderList.Add(&model);
  };
  for (int i = 0; i < SINGLE_COUNT; ++i) load(mSingles[i], kModelFile, kSingleNames[i], kSingleY[i]);
  for (int c = 0; c < kComponents; ++c) {
    load(mOrderIcons[c], kModelFile, kIconNames[c], kComponentY[c]);
    load(mCupItems[c], kModelFile, kItemNames[c], kComponentY[c]);
  }
  // Each slot stacks three models in one place; ShowHearts makes at most one of them visible.
  for (int i = 0; i < kHeartSlots; ++i) {
    load(mHeartFull[i], kHeartFile, "i_heart", kHeartFullY);
    load(mHeartHalf[i], kHeartFile, "i_heart_P", kHeartFullY);
    load(mHeartEmpty[i], kHeartFile, "i_heart_D", kHeartEmptyY);
  }
}

long CMinigameCoffee::Release(int flag) {
  const long result = CFormMinigame::Release(flag);
  // When the base class fails, the button pointers and models below are left as they are.
  if (FAILED(result)) {
    kyrcore::Report(kSource, __LINE__, "Base class Release failed");
    return E_FAIL;
  }
  std::fill(std::begin(pComponentButtons), std::end(pComponentButtons), nullptr);
  for (CSimpleObject* row : {mSingles, mOrderIcons, mCupItems}) {
    // The arrays are plain pointers here, so the address tells which length applies: 7 for the
    // singles, 12 for the other two.
    const int n = row == mSingles ? SINGLE_COUNT : kComponents;
    for (int i = 0; i < n; ++i) row[i].Release();
  }
  for (CSimpleObject* row : {mHeartFull, mHeartHalf, mHeartEmpty})
    for (int i = 0; i < kHeartSlots; ++i) row[i].Release();
  return result;
}

void CMinigameCoffee::SetCustomer(int buyerType, int) { ID_type = buyerType; }

SMinigameOutcome CMinigameCoffee::Outcome() const {
  SMinigameOutcome outcome;
  outcome.nValue = mGoodPicks;
  return outcome;
}

bool CMinigameCoffee::InOrder(int component) const {
  return std::find(std::begin(mOrder), std::end(mOrder), component) != std::end(mOrder);
}

// --- Showing ---------------------------------------------------------------------------------------------

int CMinigameCoffee::Show() {
  Sparkle().bActive = Sparkle().bSpawn = 0;
  Sparkle().Stop();
  CFormMinigame::Show();
  mState = STATE_SERVING;
  mStateTime = 0.0f;
  mOrderSize = 3;
  mPicks = 0;
  // PutInCup hid the buttons pressed in the last round.
  for (CButtonModel* button : pComponentButtons)
    if (button) button->bVisible = 1;
  for (int c = 0; c < kComponents; ++c) {
    SetShown(mOrderIcons[c], false);
    SetShown(mCupItems[c], false);
  }
  SetShown(mSingles[SINGLE_TEA_BAG], false);
  SetShown(mSingles[SINGLE_TEA_ICON], false);
  // OfferTray must come before TakeOrder, which overrides its choice for the groups ordered. The
  // other way round, the random offer could hide an item the customer wants.
  OfferTray();
  TakeOrder();
  // ShowHearts counts from mGoodPicks, so it has to be reset first.
  mGoodPicks = 0;
  ShowHearts();
  if (gMinigameHintManager && !gCurrentPlayer.bMinigameHintDone[kHelpDoneFlag])
    PointAt(mOrder[0], kMinigameHintCoffee00);
  return 1;
}

// The tray offers one kind of each marshmallow, candy and cookie.
void CMinigameCoffee::OfferTray() {
  for (int first : kGroupFirst) {
    const int kinds = KindsOf(first);
    // Lemon and sugar have a single kind, which stays visible.
    if (kinds < 2) continue;
    // For the cookies, first is 7 and kinds is 3: a remainder of 2 offers component 9 and hides 7
    // and 8.
    const int offered = first + kyrcore::Rand() % kinds;
    for (int k = first; k < first + kinds; ++k)
      if (pComponentButtons[k]) pComponentButtons[k]->bVisible = k == offered ? 1 : 0;
  }
}

// Coffee or tea, and two extras of different groups; the tray then offers the kinds ordered.
void CMinigameCoffee::TakeOrder() {
  mOrder[0] = kyrcore::Rand() % 2 == 0 ? TEA : COFFEE;
  // Shuffles the groups by swapping each entry with one at or before its own place. The order
  // takes the first two entries, so its extras can't come from the same group.
  for (int i = 1; i < kExtraGroups; ++i) std::swap(mExtraGroups[i], mExtraGroups[kyrcore::Rand() % (i + 1)]);
  for (int i = 1; i < 3; ++i) {
    const int first = mExtraGroups[i - 1];
    const int kinds = KindsOf(first);
    // The kind is drawn afresh, without regard to OfferTray's choice, so the loop below has to
    // switch the group's buttons to match it.
    mOrder[i] = first + (kinds > 1 ? kyrcore::Rand() % kinds : 0);
    for (int k = first; k < first + kinds; ++k)
      if (pComponentButtons[k]) pComponentButtons[k]->bVisible = k == mOrder[i] ? 1 : 0;
  }
  for (int item : mOrder) SetShown(mOrderIcons[item], true);
  SetShown(mSingles[SINGLE_TEA_ICON], mOrder[0] == TEA);
}

// Half a heart to begin with, and half a heart more for every right pick.
void CMinigameCoffee::ShowHearts() {
  // For an order of 3 this is 2.5 cut down to 2 slots, just enough for the 4 halves of a perfect
  // round.
  const int slots = static_cast<int>((mOrderSize + 2) * 0.5f);
  const int halves = mGoodPicks + 1;
  for (int i = 0; i < kHeartSlots; ++i) {
    const bool shown = i < slots;
    // The halves that fall to this slot, from 0 to 2. With 2 right picks there are 3 halves: slot
    // 0 gets 2 and is full, slot 1 gets 1 and is half full.
    const int inSlot = std::clamp(halves - 2 * i, 0, 2);
    SetShown(mHeartFull[i], shown && inSlot == 2);
    SetShown(mHeartHalf[i], shown && inSlot == 1);
    SetShown(mHeartEmpty[i], shown && inSlot == 0);
    // Centres the row on x = 0: two slots land at -0.725 and 0.725.
    const float x = (0.5f - slots * 0.5f) * kHeartPitch + kHeartPitch * i;
    for (CSimpleObject* heart : {&mHeartFull[i], &mHeartHalf[i], &mHeartEmpty[i]})
      heart->SetPosition(x, heart->GetPosition().y, kHeartZ);
  }
}

// A first-time player is shown the tray item to press next.
void CMinigameCoffee::PointAt(int component, int hint) {
  const CButtonModel* button = pComponentButtons[component];
  const kyrmath::Vec3 at = button ? button->GetPosition() : kyrmath::Vec3(0.0f, 0.0f, 0.0f);
  // The player's tips setting governs only the glow; the hint text is shown either way.
  if (gCurrentPlayer.bShowTips) {
    CParticleEffect& sparkle = Sparkle();
    sparkle.Stop();
    sparkle.vEmitPos = kyrmath::Vec3(at.x, layer::kMinigameSparkle, at.z);
    sparkle.bActive = sparkle.bSpawn = 1;
    // Runs the glow one second ahead, so that it doesn't start from nothing.
    sparkle.Update(1.0f, nullptr);
  }
  if (gMinigameHintManager) gMinigameHintManager->ShowHintAt(hint, at.x - 1.0f, at.y, at.z + 1.0f);
}

// --- Frames ----------------------------------------------------------------------------------------------

long CMinigameCoffee::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Cleared before the base Update, so that an earlier press isn't picked again. With -1 the
  // component below comes out negative and fails the range test, as do the form's own buttons that
  // precede the tray.
  gCoffeeClicked = -1;
  CFormMinigame::Update(dt, cursor);
  mStateTime += dt;
  const int c = gCoffeeClicked - mFirstComponent;
  if (mState == STATE_SERVING && c >= 0 && c < kComponents) {
    Pick(c);
  } else if (mState == STATE_SERVED) {
    // The served cup stays on show for a second, or until either of the two mouse buttons is down.
    if (mStateTime >= kServedSeconds || IsMouseDown(GetCore(), 0) || IsMouseDown(GetCore(), 1)) mState = STATE_ENDED;
  }
  return S_OK;
}

void CMinigameCoffee::Pick(int c) {
  // While a first-time hint shows the next item, only that item can be taken.
  int hintShown = -1;
  for (int step = 0; step < 3 && gMinigameHintManager; ++step)
    if (gMinigameHintManager->IsHint(kMinigameHintCoffee00 + step)) hintShown = step;
  // A wrong item is ignored without a sound and doesn't use up a pick.
  if (hintShown >= 0 && c != mOrder[hintShown]) return;
  // InOrder keeps no record of earlier picks; it is PutInCup that takes the pressed item off the
  // tray.
  if (InOrder(c)) {
    ++mGoodPicks;
    PlaySoundOnce(kSoundClickGood);
    ShowHearts();
  } else {
    PlaySoundOnce(kSoundClickBad);
  }
  PutInCup(c);
  ++mPicks;
  PlaySoundOnce(kSoundTakeFrom);
  // Leads on to the next ordered item after the first and second guided picks. hintShown + 1 is at
  // most 2, the last index of mOrder.
  if (!gCurrentPlayer.bMinigameHintDone[kHelpDoneFlag] && (hintShown == 0 || hintShown == 1))
    PointAt(mOrder[hintShown + 1], kMinigameHintCoffee00 + hintShown + 1);
  if (mPicks < mOrderSize) return;
  if (gMinigameHintManager) gMinigameHintManager->ShowHint(kMinigameHintCoffeeDone);
  Sparkle().bActive = Sparkle().bSpawn = 0;
  Sparkle().Stop();
  mState = STATE_SERVED;
  // The served second counts from the last pick, not from the start of the round.
  mStateTime = 0.0f;
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->bVisible = 0;
  // The voices lie in a row, one for each of ten customer types. Any other type ends the round
  // here, with neither voice nor trophy progress.
  if (ID_type < 0 || ID_type >= 10) return;
  if (mGoodPicks < 3) {
    PlaySoundOnce(kSoundTypeNo + ID_type);
    return;
  }
  AddTrophyProgress(kTrophyCoffee);
  PlaySoundOnce(kSoundTypeYes + ID_type);
}

// Coffee poured on tea takes the tea's place; tea on coffee only adds its bag.
void CMinigameCoffee::PutInCup(int c) {
  if (pComponentButtons[c]) pComponentButtons[c]->bVisible = 0;
  SetShown(mCupItems[c], true);
  if (c == COFFEE) SetShown(mCupItems[TEA], false);
  if (c == TEA) {
    // Visibility doubles as the record of what is in the cup, since Show hides all cup items.
    // Coffee first and then tea leaves the coffee in view; tea first and then coffee hides the tea
    // but keeps its bag.
    SetShown(mCupItems[TEA], !mCupItems[COFFEE].bVisible);
    SetShown(mSingles[SINGLE_TEA_BAG], true);
  }
}
