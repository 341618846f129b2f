/*
 * Turns the typed text into a new current player. AcceptName does the work for both the "Ok"
 * button and Enter: it checks the name, saves a fresh profile, stores the name in the settings and
 * requests the next screen. gCurrentState tells a first player from one added through the list,
 * and gPreviousState helps decide where to go next. Update lets the form and the edit box run only
 * after the drop-in has finished and while no message is open.
 */
#include "menus/UserNameMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/IniFile.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "menus/UserMenu.h"

CUserNameMenu* gUserNameMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\UserNameMenu";

void AskAgain(int message) {
  if (gMiniWindow) gMiniWindow->ShowMessage(message);
}

}  // namespace

CUserNameMenu::CUserNameMenu(kyrcore::CCore* core) : CProfileForm(core) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

CUserNameMenu::~CUserNameMenu() = default;

void CUserNameMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Insert_name.KYRM";
  info.ClickMeshFile = "Insert_name.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACKDROP] = "";
  info.ModelNames[MODEL_WINDOW] = "Miniwindow";
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TEXT] = "Text";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelNames[BUTTON_CANCEL] = "Cancel";
  info.ButtonModelCallbacks[BUTTON_OK] = OnNameOk;
  info.ButtonModelCallbacks[BUTTON_CANCEL] = OnNameCancel;
}

long CUserNameMenu::AfterLoad(TiXmlElement* form) {
  return LoadBox(form, "EditBox", "Edit", kSource, __LINE__, "Init edit box.");
}

int CUserNameMenu::Show() {
  CFormModel::Show();
  if (pBox) {
    pBox->SetFocus(true);
    pBox->SetText("");
  }
  // Keeps the backdrop out of the drop-in started below; the test guards the index when no models
  // are there.
  if (!mModelAnimated.empty()) mModelAnimated[MODEL_BACKDROP] = false;
  StartShowAnimation();
  return 1;
}

void CUserNameMenu::OnNameOk(CButtonModel*, float, float) {
  if (gUserNameMenu) gUserNameMenu->AcceptName();
}

void CUserNameMenu::OnNameCancel(CButtonModel*, float, float) { gRequestedState = gPreviousState; }

void CUserNameMenu::AcceptName() {
  // A missing edit box gives an empty name, which is refused like an empty entry.
  const MString name = pBox ? MString(pBox->GetText()) : MString();
  if (name.IsEmpty()) {
    AskAgain(MINIWINDOW_EMPTY_NAME);
    return;
  }
  // Only the entry from the player list looks for a name already in use.
  const bool first = gCurrentState == kStateFirstUserName;
  if (!first && gPlayers && gPlayers->Exists(name.c_str())) {
    AskAgain(MINIWINDOW_PLAYER_EXIST);
    return;
  }
  // Starts from a default SPlayerInfo, so nothing of the previous current player carries over into
  // the new profile.
  SPlayerInfo player;
  player.mName = name;
  gCurrentPlayer = player;
  if (gPlayers) gPlayers->SavePlayer(gCurrentPlayer);
  CIniFile().WriteString("Game", "PlayerName", name.c_str());
  if (first) {
    // A first player entered from an emptied player list goes to the main menu; coming from
    // elsewhere, the opening comics follow.
    gRequestedState = gPreviousState == kStateUserMenu ? kStateMainMenu : kStateComicsFirst;
    return;
  }
  // Comes after gCurrentPlayer is set and saved, so the refilled list can contain the new name and
  // select it.
  if (gUserMenu) gUserMenu->FillUserList();
  gRequestedState = kStateUserMenu;
}

long CUserNameMenu::HandleKeyboard() {
  using namespace kyrcore;
  const bool enter = IsKeyDown(GetCore(), DIK_RETURN) || IsKeyDown(GetCore(), DIK_NUMPADENTER);
  // Enter on an empty box does nothing, while the "Ok" button brings up the empty-name message.
  if (enter && pBox && pBox->GetText()[0]) AcceptName();
  // Escape is ignored for a first player, who has no list to return to.
  if (IsKeyDown(GetCore(), DIK_ESCAPE) && gCurrentState == kStateUserName) gRequestedState = gPreviousState;
  return S_OK;
}

long CUserNameMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!UpdateShowAnimation(dt)) return S_OK;
  if (gMiniWindow && gMiniWindow->GetVisible()) {
    // Gives the focus back once the message is confirmed, so typing can go on.
    if (gMiniWindow->Update(dt, cursor) == kMiniWindowYes && pBox) pBox->SetFocus(true);
    return S_OK;
  }
  return UpdateFormAndBox(dt, cursor, kSource, __LINE__);
}

long CUserNameMenu::ReInit(const kyrmath::Rect2* rect) {
  return ReInitFormAndBox(rect, kSource, __LINE__, "ReInit edit box");
}
