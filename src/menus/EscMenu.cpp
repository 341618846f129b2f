/*
 * Runs the pause menu and remembers in nReturnState which state it interrupted. A pressed button
 * or Escape leaves an index in gEscMenuButton, which Update hands to Ask. Resume and options
 * request a new state at once, while restart and exit first open a question in the shared
 * gMiniWindow. While that question is visible Update feeds its result to Answer, which carries out
 * the action kept in nPendingAction.
 */
#include "menus/EscMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/MapMinigames.h"
#include "core/ScanCodes.h"
#include "base/Sounds.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/MouseCursor.h"
#include "interface/MiniWindow.h"
#include "level/Level.h"
#include "menus/MenuCommon.h"
#include "scene/DarkFade.h"
#include "scene/DrawLayers.h"

CEscMenu* gEscMenu = nullptr;
int gEscMenuButton = -1;

namespace {

constexpr const char* kSource = "Source\\Interface\\EscMenu";
constexpr float kSoundFade = 0.4f;

}  // namespace

CEscMenu::CEscMenu(kyrcore::CCore* core) : CFormModel(core) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

CEscMenu::~CEscMenu() = default;

void CEscMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Pause.KYRM";
  info.ClickMeshFile = "Pause.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_WINDOW] = "Miniwindow";
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "NamePanel";
  info.nButtonModels = BUTTON_COUNT;
  // The order must match the BUTTON_ constants, since Ask switches on the button's index.
  const char* buttons[BUTTON_COUNT] = {"Restart", "Exit", "Resume", "Options"};
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    info.ButtonModelNames[i] = buttons[i];
    info.ButtonModelCallbacks[i] = OnEscMenuButton;
  }
}

void CEscMenu::OnEscMenuButton(CButtonModel* button, float, float) {
  if (button) gEscMenuButton = button->nIndex;
}

void CEscMenu::InitLayout() {
  SetModelY(GetModel(MODEL_WINDOW), layer::kMenuWindow);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kMenuButton);
}

int CEscMenu::Show() {
  const int state = gCurrentState;
  // Coming back from the options or a re-initialisation must not overwrite nReturnState. A pause
  // from kStateLevelPlay still resumes the level after a visit to the options.
  if (state != kStateOptions && state != kStateOptionsWarning && state != kStateReInit &&
      state != kStateReInitWide) {
    nReturnState = state;
    StopAllSounds(kSoundFade);
  }
  nPendingAction = -1;
  gDarkFade.Show(layer::kMenuDimmer);
  CFormModel::Show();
  StartShowAnimation();
  return 1;
}

int CEscMenu::Hide() {
  CFormModel::Hide();
  gDarkFade.Hide();
  return 0;
}

long CEscMenu::Render() {
  // The paused screen stays dimmed under the menu and under its questions.
  gDarkFade.Render();
  // The question takes the menu's place; the two are not drawn together.
  if (gMiniWindow && gMiniWindow->GetVisible()) return gMiniWindow->Render();
  return CFormModel::Render();
}

long CEscMenu::HandleKeyboard() {
  // Escape takes the same path as the "Resume" button. An index set while a question is open is
  // not acted on, because Update clears it before reading it again.
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gEscMenuButton = BUTTON_RESUME;
  return S_OK;
}

long CEscMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Restored on each update, so the 0 that Answer sets for a minigame restart lasts only until the
  // next one.
  bResume = 1;
  if (cursor) cursor->SetTexture(0);
  if (gMiniWindow && gMiniWindow->GetVisible()) {
    // Returning from this branch skips the reset of nPendingAction below, so Answer still knows
    // which question was asked.
    Answer(static_cast<int>(gMiniWindow->Update(dt, cursor)));
    return S_OK;
  }
  gEscMenuButton = -1;
  nPendingAction = -1;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  Ask(gEscMenuButton);
  return S_OK;
}

void CEscMenu::Ask(int button) {
  if (button < 0) return;
  nPendingAction = button;
  switch (button) {
    case BUTTON_RESTART:
      if (gMiniWindow) gMiniWindow->ShowMessage(MINIWINDOW_RESTART_LEVEL);
      break;
    case BUTTON_EXIT:
      if (gMiniWindow)
        gMiniWindow->ShowMessage(nReturnState == kStateLevelPlay ? MINIWINDOW_EXIT_LEVEL
                                                                 : MINIWINDOW_EXIT_MINIGAME);
      break;
    case BUTTON_RESUME: gRequestedState = nReturnState; break;
    case BUTTON_OPTIONS:
      // The options return to this menu, so the current state is stored here and nReturnState
      // stays untouched.
      gOptionsReturnState = gCurrentState;
      gRequestedState = kStateOptions;
      break;
    default: break;
  }
}

void CEscMenu::Answer(int answer) {
  // Any other result, including no answer yet, changes nothing.
  if (answer != kMiniWindowYes) return;
  if (nPendingAction == BUTTON_RESTART) {
    if (nReturnState == kStateLevelPlay) {
      // The developer's record keeps the attempt that was given up.
      if (gLevel) gLevel->WriteLevelRez();
      gRequestedState = kStateLoadLevel;
    } else {
      // A minigame restarts by entering its own state again, with bResume at 0 to tell this from a
      // plain resume. A level goes through kStateLoadLevel instead.
      gRequestedState = nReturnState;
      bResume = 0;
    }
  } else if (nPendingAction == BUTTON_EXIT) {
    // Leaving a map minigame counts as having played it.
    gRequestedState = MapMinigameNextState(nReturnState);
    // A negative flag stands for a state without a played entry and must not be used as an index.
    if (const int flag = MapMinigamePlayedFlag(nReturnState); flag >= 0) gCurrentPlayer.mMinigamePlayed[flag] = 1;
  }
}
