/*
 * Lists the players and turns a click, a key or a confirmed deletion into a change of
 * gCurrentPlayer, the stored "PlayerName" or the next screen. The static button callbacks receive
 * no menu object, so they reach the matching method through gUserMenu. Deleting takes two steps:
 * AskDelete fills the message window, and Update deletes once that window answers yes. Screens are
 * not switched here; the methods store a wish in gRequestedState.
 */
#include "menus/UserMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/IniFile.h"
#include "core/Log.h"
#include "core/ScanCodes.h"

#include <vector>

CUserMenu* gUserMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\UserMenu";

}  // namespace

CUserMenu::CUserMenu(kyrcore::CCore* core) : CProfileForm(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CUserMenu::~CUserMenu() = default;

void CUserMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Select_player.KYRM";
  info.ClickMeshFile = "Select_player.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACKDROP] = "";
  info.ModelNames[MODEL_WINDOW] = "Window";
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "NamePanel";
  info.nButtonModels = BUTTON_COUNT;
  const char* buttons[BUTTON_COUNT] = {"Ok", "Cancel", "New", "Delete"};
  const ButtonModelCallback callbacks[BUTTON_COUNT] = {OnOk, OnCancel, OnNew, OnDelete};
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    info.ButtonModelNames[i] = buttons[i];
    info.ButtonModelCallbacks[i] = callbacks[i];
  }
}

long CUserMenu::AfterLoad(TiXmlElement* form) {
  if (FAILED(LoadBox(form, "ListBox", "Users", kSource, __LINE__, "Init list box users."))) return E_FAIL;
  if (pBox) pBox->SetCallback(AskDelete, kyrgame::GUI_CALLBACK_DELETE);
  return S_OK;
}

int CUserMenu::Show() {
  CFormModel::Show();
  // Refilled at each showing, so the list follows players added or removed since the last one.
  FillUserList();
  return 1;
}

void CUserMenu::FillUserList() {
  if (!pBox) return;
  std::vector<MString> names;
  if (gPlayers) gPlayers->GetNames(names);
  pBox->ResetContent();
  // Stays -1 when no listed name equals the current player's; with the names A, B, C and B current
  // it becomes 1.
  int current = -1;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    pBox->AddString(names[i].c_str(), -1);
    if (names[i] == gCurrentPlayer.mName) current = i;
  }
  pBox->SetCurSel(current, 1);
}

// A missing box counts as empty, so Choose and Cancel can use pBox unchecked after this test.
bool CUserMenu::IsEmpty() const { return !pBox || pBox->GetCount() == 0; }

// Needs an existing box with at least one row, which the callers establish through IsEmpty.
// Without a selection the first row is taken. The setting and the requested screen change only
// after FindByName has found the profile, so a failure leaves the menu open.
bool CUserMenu::TakeSelected() {
  if (pBox->GetCurSel() < 0) pBox->SetCurSel(0, 1);
  const char* name = pBox->GetString(pBox->GetCurSel());
  if (!gPlayers || !name || gPlayers->FindByName(name, &gCurrentPlayer) < 0) return false;
  CIniFile().WriteString("Game", "PlayerName", gCurrentPlayer.mName.c_str());
  gRequestedState = kStateMainMenu;
  return true;
}

void CUserMenu::Choose() {
  if (IsEmpty()) {
    gRequestedState = kStateFirstUserName;
    return;
  }
  TakeSelected();
}

// Leaving is allowed at once only while the current player is still listed. If B was current and
// deleted from A, B, C, the loop finds no match and A becomes the current player.
void CUserMenu::Cancel() {
  if (IsEmpty()) {
    gRequestedState = kStateFirstUserName;
    return;
  }
  for (int i = 0; i < pBox->GetCount(); ++i) {
    if (gCurrentPlayer.mName == pBox->GetString(i)) {
      gRequestedState = kStateMainMenu;
      return;
    }
  }
  // The current player was deleted: the first one listed takes its place.
  pBox->SetCurSel(0, 1);
  TakeSelected();
}

void CUserMenu::StartNew() {
  // The state chosen matters later: the name entry treats kStateFirstUserName as a first player
  // and then skips its check for names already in use.
  gRequestedState = pBox && pBox->GetCount() == 0 ? kStateFirstUserName : kStateUserName;
}

void CUserMenu::OnOk(CButtonModel*, float, float) {
  if (gUserMenu) gUserMenu->Choose();
}

void CUserMenu::OnCancel(CButtonModel*, float, float) {
  if (gUserMenu) gUserMenu->Cancel();
}

void CUserMenu::OnNew(CButtonModel*, float, float) {
  if (gUserMenu) gUserMenu->StartNew();
}

void CUserMenu::OnDelete(CButtonModel*, float, float) {
  if (gUserMenu && gUserMenu->pBox && gUserMenu->pBox->GetCurSel() >= 0)
    AskDelete(gUserMenu->pBox.get(), gUserMenu->pBox->GetCurSel());
}

// Works on a copy of the stored message, so the name put into the title does not stay in
// mMessages. An index of -1 means no row and asks nothing.
void CUserMenu::AskDelete(kyrgame::CGUIBaseObject*, int index) {
  if (index == -1 || !gMiniWindow) return;
  // The question window covers the list: its title names the profile that would go.
  SMiniWindowMessage question = gMiniWindow->mMessages[MINIWINDOW_DELETE_PLAYER];
  const char* name = gUserMenu && gUserMenu->pBox ? gUserMenu->pBox->GetString(index) : nullptr;
  if (name && *name) question.Title = name;
  gMiniWindow->FillMessage(question);
}

long CUserMenu::HandleKeyboard() {
  using namespace kyrcore;
  if (IsKeyDown(GetCore(), DIK_RETURN) || IsKeyDown(GetCore(), DIK_NUMPADENTER)) Choose();
  if (IsKeyDown(GetCore(), DIK_ESCAPE)) Cancel();
  return S_OK;
}

// Deletes the row selected when the answer comes. The row goes last, because its text names the
// profile to delete. gCurrentPlayer is left as it is; Cancel deals with a current player who is no
// longer listed.
void CUserMenu::DeleteSelected() {
  if (!pBox || pBox->GetCurSel() < 0) return;
  const int selected = pBox->GetCurSel();
  if (gPlayers) gPlayers->DeletePlayer(pBox->GetString(selected));
  pBox->DeleteString(selected);
}

long CUserMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (gMiniWindow && gMiniWindow->GetVisible()) {
    // The answer is tested as a bit. Returning afterwards keeps the form and the list from running
    // under the question.
    if (gMiniWindow->Update(dt, cursor) & kMiniWindowYes) DeleteSelected();
    return S_OK;
  }
  return UpdateFormAndBox(dt, cursor, kSource, __LINE__);
}

long CUserMenu::ReInit(const kyrmath::Rect2* rect) {
  return ReInitFormAndBox(rect, kSource, __LINE__, "ReInit list box users");
}
