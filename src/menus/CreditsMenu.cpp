/*
 * Shows the credits on one form whose labels are switched on and off per page, instead of a form
 * for each page. The page buttons leave their index in gCreditsButton, and Update turns it into a
 * ShowPage call after the base class has run. ShowPage asks IsOnPage about the labels and keeps
 * the buttons and logos in line with mPage. The texts are replaced once, after loading, when the
 * language is one the credits know.
 */
#include "menus/CreditsMenu.h"

#include "base/GameGlobals.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "menus/MenuCommon.h"

#include <algorithm>

#include <tinyxml.h>

CCreditsMenu* gCreditsMenu = nullptr;
// None is -1 because 0 is a real button, BUTTON_OK.
int gCreditsButton = -1;

namespace {

constexpr const char* kSource = "Source\\Interface\\CreditsMenu";

}  // namespace

CCreditsMenu::CCreditsMenu(kyrcore::CCore* core) : CFormModel(core) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

CCreditsMenu::~CCreditsMenu() = default;

void CCreditsMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Credits.KYRM";
  info.ClickMeshFile = "Credits.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACKDROP] = "";
  info.ModelNames[MODEL_WINDOW] = "Window";
  info.ModelNames[MODEL_LOGOS] = "Logos";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelNames[BUTTON_PREV] = "Prev";
  info.ButtonModelNames[BUTTON_NEXT] = "Next";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMainMenu;
  // "Prev" and "Next" share one callback, and Update tells them apart by the stored index.
  info.ButtonModelCallbacks[BUTTON_PREV] = OnCreditsPage;
  info.ButtonModelCallbacks[BUTTON_NEXT] = OnCreditsPage;
  info.nLabels = LABEL_COUNT;
  // The order must follow the LABEL_ enum. These names are also the attribute names
  // LoadLanguageTexts looks up, so a swapped pair would put translated texts on the wrong labels.
  // From "KYRTitle" on, the title comes before the name, the reverse of the roles above it.
  const char* labels[LABEL_COUNT] = {"NamePanel",
                                     "Producer",
                                     "ProducerTitle",
                                     "Artproducer",
                                     "ArtproducerTitle",
                                     "Ceo",
                                     "CeoTitle",
                                     "Programmers",
                                     "ProgrammersTitle",
                                     "Designers",
                                     "DesignersTitle",
                                     "Sound",
                                     "SoundTitle",
                                     "Music",
                                     "MusicTitle",
                                     "KYRTitle",
                                     "KYR",
                                     "MorvaneTitle",
                                     "Morvane",
                                     "ScenarioTitle",
                                     "Scenario"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
}

void CCreditsMenu::OnCreditsPage(CButtonModel* button, float, float) {
  if (button) gCreditsButton = button->nIndex;
}

// Labels 1 to 20 each belong to exactly one page: 15 to 18 on page 0, 1 to 6 on page 1, 9, 10, 19
// and 20 on page 2, and 7, 8 and 11 to 14 on page 3. The range tests rely on the enum order, so a
// label inserted within a range joins that page. LABEL_TITLE is on none.
bool CCreditsMenu::IsOnPage(int label, int page) {
  switch (page) {
    case 0: return label >= LABEL_KYR_TITLE && label <= LABEL_MORVANE;
    case 1: return label >= LABEL_PRODUCER && label <= LABEL_CEO_TITLE;
    case 2:
      return label == LABEL_DESIGNERS || label == LABEL_DESIGNERS_TITLE || label == LABEL_SCENARIO_TITLE ||
             label == LABEL_SCENARIO;
    case 3:
      return label == LABEL_PROGRAMMERS || label == LABEL_PROGRAMMERS_TITLE ||
             (label >= LABEL_SOUND && label <= LABEL_MUSIC_TITLE);
    default: return false;
  }
}

long CCreditsMenu::AfterLoad(TiXmlElement* form) {
  LoadBackdrop(mModels[MODEL_BACKDROP], GetCore(), 5.0f);
  LoadLanguageTexts(form, gLanguage);
  return S_OK;
}

void CCreditsMenu::LoadLanguageTexts(TiXmlElement* form, const MString& language) {
  bool known = false;
  for (const char* code : {"RUS", "ENG", "DE", "FR", "ES"}) known = known || language == code;
  // For another language the labels keep their texts, and so they do when no element carries the
  // code.
  if (!known) return;
  for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(form, "Language"); e;
       e = kyrcore::NextSiblingElementNoCase(e, "Language")) {
    if (language != kyrcore::AttributeNoCase(e, "Code")) continue;
    // Each label's text is the attribute named after the label.
    for (int i = LABEL_PRODUCER; i < LABEL_COUNT; ++i)
      if (const char* text = kyrcore::AttributeNoCase(e, mFormInfo.LabelNames[i].c_str())) SetLabelText(i, text);
    // The first element with the right code is used; later ones with the same code are not read.
    return;
  }
}

void CCreditsMenu::InitLayout() {
  // The Y values rise from window to logos to buttons, which stacks them in that order.
  SetModelY(GetModel(MODEL_WINDOW), 6.0f);
  SetModelY(GetModel(MODEL_LOGOS), 7.0f);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(8.0f);
}

void CCreditsMenu::ShowPage(int page) {
  // The clamp lets Update ask for mPage + 1 or mPage - 1 without checking: page 4 becomes 3 and -1
  // becomes 0.
  mPage = std::clamp(page, 0, kPageCount - 1);
  if (CButtonModel* prev = GetButtonModel(BUTTON_PREV))
    prev->SetStateNow(mPage == 0 ? kButtonDisabled : kButtonDefault);
  if (CButtonModel* next = GetButtonModel(BUTTON_NEXT))
    next->SetStateNow(mPage == kPageCount - 1 ? kButtonDisabled : kButtonDefault);
  if (CSimpleObject* logos = GetModel(MODEL_LOGOS)) logos->bVisible = mPage == 0 ? 1 : 0;
  // Starts after LABEL_TITLE. IsOnPage is false for the title on every page, so including it would
  // hide the heading.
  for (int i = LABEL_PRODUCER; i < LABEL_COUNT; ++i)
    if (CFormLabel* label = GetLabel(i)) label->SetVisible(IsOnPage(i, mPage));
}

int CCreditsMenu::Show() {
  CFormModel::Show();
  ShowPage(0);
  // Must come before StartShowAnimation, so that the backdrop is already out of the drop-in when
  // it starts. The check covers a form without animated models, where the index would be out of
  // range.
  if (!mModelAnimated.empty()) mModelAnimated[MODEL_BACKDROP] = false;
  StartShowAnimation();
  return 1;
}

long CCreditsMenu::HandleKeyboard() {
  using namespace kyrcore;
  // The main Enter key and the one on the number pad have separate scan codes, so both are listed.
  for (int key : {DIK_ESCAPE, DIK_SPACE, DIK_NUMPADENTER, DIK_RETURN})
    if (IsKeyDown(GetCore(), key)) gRequestedState = kStateMainMenu;
  return S_OK;
}

long CCreditsMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Cleared before the base class runs its buttons; otherwise one click would turn a page on every
  // later frame.
  gCreditsButton = -1;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Updatre failed");
    return E_FAIL;
  }
  // From page 1, "Next" gives ShowPage(2). Only one index is stored, so a frame turns at most one
  // page.
  if (gCreditsButton == BUTTON_NEXT) ShowPage(mPage + 1);
  if (gCreditsButton == BUTTON_PREV) ShowPage(mPage - 1);
  return S_OK;
}
