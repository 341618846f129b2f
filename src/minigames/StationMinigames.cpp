/*
 * Builds the station minigame windows from one table and passes the level's calls on to the one
 * that is open. Init stores the loaded windows in mWindows by kind; Show opens one and records its
 * kind in nRunning, which Update, Outcome, Render and Hide use to find it. The globals named in
 * the table only point at windows that mWindows owns, so they are cleared whenever a load fails
 * and when this object goes.
 */
#include "minigames/StationMinigames.h"

#include "base/GameGlobals.h"
#include "core/Log.h"
#include "minigames/FormMinigame.h"
#include "minigames/Minigame01.h"
#include "minigames/Minigame02.h"
#include "minigames/MinigameCoffee.h"
#include "minigames/MinigameComb.h"
#include "minigames/MinigameFashion.h"
#include "minigames/MinigameFen.h"
#include "minigames/MinigameReklama.h"

namespace {

constexpr const char* kSource = "Source\\Level";

// One station minigame: its kind, how to make its window (and set its global) and forget it again, its
// layout file and the message a failed load logs.
struct SMinigameKind {
  // Doubles as the index into mWindows, so it has to stay below kKindCount.
  int kind;
  std::unique_ptr<CFormMinigame> (*make)(kyrcore::CCore* core);
  void (*forget)();
  const char* file;
  const char* failure;
};

// With the global as a template argument, functions for different window classes share one
// signature and fit in the table as plain pointers.
template <typename T, T*& global>
std::unique_ptr<CFormMinigame> MakeWindow(kyrcore::CCore* core) {
  auto window = std::make_unique<T>(core);
  // Taken before the return moves the window into a base class pointer and leaves this one null.
  global = window.get();
  return window;
}

template <typename T, T*& global>
void ForgetWindow() {
  global = nullptr;
}

// In the order the level creates them.
const SMinigameKind kKinds[] = {
    {kMinigameGoods, MakeWindow<CMinigame01, gMinigame01>, ForgetWindow<CMinigame01, gMinigame01>,
     "Data\\Interface\\Minigame01.xml", "Init Minigame01"},
    {kMinigameDryer, MakeWindow<CMinigameFen, gMinigameFen>, ForgetWindow<CMinigameFen, gMinigameFen>,
     "Data\\Interface\\MinigameFen.xml", "Init MinigameFen"},
    {kMinigameComb, MakeWindow<CMinigameComb, gMinigameComb>, ForgetWindow<CMinigameComb, gMinigameComb>,
     "Data\\Interface\\MinigameComb.xml", "Init MinigameComb"},
    {kMinigameStyle, MakeWindow<CMinigameFashion, gMinigameFashion>,
     ForgetWindow<CMinigameFashion, gMinigameFashion>, "Data\\Interface\\MinigameFashion.xml",
     "Init MinigameFashion"},
    {kMinigamePrice, MakeWindow<CMinigame02, gMinigame02>, ForgetWindow<CMinigame02, gMinigame02>,
     "Data\\Interface\\Minigame02.xml", "Init Minigame02"},
    {kMinigameCoffee, MakeWindow<CMinigameCoffee, gMinigameCoffee>,
     ForgetWindow<CMinigameCoffee, gMinigameCoffee>, "Data\\Interface\\MinigameCoffee.xml",
     "Init MinigameCoffee"},
    {kMinigameLeaflet, MakeWindow<CMinigameReklama, gMinigameReklama>,
     ForgetWindow<CMinigameReklama, gMinigameReklama>, "Data\\Interface\\MinigameReklama.xml",
     "Init MinigameReklama"},
};

}  // namespace

CStationMinigames::CStationMinigames(kyrcore::CCore* core) : mCore(core) {}

CStationMinigames::~CStationMinigames() {
  // A different service registered in the meantime is left in place.
  if (MinigameService() == this) SetMinigameService(nullptr);
  // Runs before the members are destroyed, so the globals are null by the time the windows are
  // deleted.
  for (const SMinigameKind& k : kKinds) k.forget();
}

void CStationMinigames::Init() {
  for (const SMinigameKind& k : kKinds) {
    std::unique_ptr<CFormMinigame> window = k.make(mCore);
    // The qualified name calls the CFormModel version directly, without virtual dispatch. A
    // negative result means failure.
    if (window->CFormModel::Load(k.file, nullptr) < 0) {
      kyrcore::Report(kSource, __LINE__, k.failure);
      // The window dies at the end of this pass, so its global must be cleared first or it would
      // dangle.
      k.forget();
      continue;
    }
    mWindows[k.kind] = std::move(window);
  }
}

CFormMinigame* CStationMinigames::Window(int kind) const {
  // Kind 0 and the idle value -1 both give null, which lets the callers below work with no window
  // open.
  return kind > 0 && kind < kKindCount ? mWindows[kind].get() : nullptr;
}

bool CStationMinigames::Show(int kind, int buyerType, int param) {
  CFormMinigame* window = Window(kind);
  if (!window) return false;
  window->SetCustomer(buyerType, param);
  // The customer is set before the window opens, and nRunning changes only once Show has returned
  // a positive value.
  if (window->Show() <= 0) return false;
  nRunning = kind;
  return true;
}

bool CStationMinigames::Update(float dt) {
  CFormMinigame* window = Window(nRunning);
  // True means finished, and a missing window counts as finished too, so the caller does not wait
  // for it. HasEnded is asked again after the update to report the end in the same frame.
  if (!window || window->HasEnded()) return true;
  window->Update(dt, gMouseCursor);
  return window->HasEnded();
}

SMinigameOutcome CStationMinigames::Outcome() const {
  const CFormMinigame* window = Window(nRunning);
  return window ? window->Outcome() : SMinigameOutcome();
}

void CStationMinigames::Hide() {
  if (CFormMinigame* window = Window(nRunning)) window->Hide();
  // From here on Outcome returns a default result, so it has to be read before Hide.
  nRunning = -1;
}

void CStationMinigames::Render() {
  if (CFormMinigame* window = Window(nRunning)) window->Render();
}

void CStationMinigames::ReInit() {
  for (const auto& window : mWindows)
    if (window) window->ReInit(nullptr);
}

void CStationMinigames::SetShopGoods(const int* goods, int count) {
  if (gMinigame02) gMinigame02->SetShopGoods(goods, count);
}
