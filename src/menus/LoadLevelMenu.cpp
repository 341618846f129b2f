/*
 * Fills the level start window from gLevel and gCurrentPlayer and turns clicks and keys into a
 * state request or a new talent choice. Show builds the list of offered talents, finds the
 * player's present choice in it and hides the talent parts when there is nothing to offer. An
 * arrow click travels through gStartLevelButton: the callback stores the button, and Update passes
 * it to Cycle, which writes the new choice to the player and redraws it. Play, Back and the keys
 * skip that step and request a state directly.
 */
#include "menus/LoadLevelMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/HintIds.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "base/Services.h"
#include "game/StaticObject3D.h"
#include "level/Level.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"

CLoadLevelMenu* gLoadLevelMenu = nullptr;
int gStartLevelButton = -1;

namespace {

constexpr const char* kSource = "Source\\Interface\\LoadLevelMenu";
// The shelf pictures by combo talent: three tiers each of the walking, heart and skipping families.
const char* const kShelfMeshes[CLoadLevelMenu::kComboTalentCount] = {
    "polochka_ked_01",  "polochka_ked_02",  "polochka_ked_03",  "polochka_duxi_01", "polochka_duxi_02",
    "polochka_duxi_03", "polochka_okna_01", "polochka_okna_02", "polochka_okna_03"};
// The families in the order the choice offers them, by their first talent.
const int kFamilyOrder[3] = {3, 0, 6};
void AskHint(int id) {
  if (IHintService* hints = HintService()) hints->ShowHint(id);
}

bool HintOpen() {
  const IHintService* hints = HintService();
  return hints && hints->IsActive();
}

void SetShown(CSimpleObject* model, bool shown) {
  if (model) model->bVisible = shown ? 1 : 0;
}

}  // namespace

CLoadLevelMenu::CLoadLevelMenu(kyrcore::CCore* core) : CFormModel(core) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

CLoadLevelMenu::~CLoadLevelMenu() { CLoadLevelMenu::Release(0); }

void CLoadLevelMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Level_Start.KYRM";
  info.ClickMeshFile = "Level_Start.KYRT";
  info.nModels = MODEL_COUNT;
  // The two empty names, MODEL_BACKDROP and MODEL_TALENT, have no mesh named here; AfterLoad sets
  // them up. The order must match the MODEL_ enum, since the index is the only link between a name
  // and its slot.
  const char* models[MODEL_COUNT] = {"", "Window", "1", "2", "P_C", "", "Line"};
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = models[i];
  info.nButtonModels = BUTTON_COUNT;
  const char* buttons[BUTTON_COUNT] = {"Back", "RpgNext_Center", "RpgBack_Center", "Play"};
  const ButtonModelCallback callbacks[BUTTON_COUNT] = {OnButtonMap, OnRpgButton, OnRpgButton, OnPlay};
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    info.ButtonModelNames[i] = buttons[i];
    info.ButtonModelCallbacks[i] = callbacks[i];
  }
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {"Title",       "LevelNumber", "GoalsTitle",     "Goal1Name",  "Goal1",
                                     "Goal2Name",   "Goal2",       "Priz",           "GoldName",   "GoldTime",
                                     "GoldMoney",   "GoldHeart",   "SilverName",     "SilverTime", "SilverMoney",
                                     "SilverHeart", "RpgTitle",    "RpgDescription", "RpgCenter"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
}

void CLoadLevelMenu::OnPlay(CButtonModel*, float, float) { gRequestedState = kStateLevelPlay; }

// The callback is static and has no menu to work on, so it leaves the button's index in a global
// for Update.
void CLoadLevelMenu::OnRpgButton(CButtonModel* button, float, float) {
  if (button) gStartLevelButton = button->nIndex;
}

// Walks each family upward from its first talent and stops at the first gap. With talents 0, 1 and
// 3 owned the result is {3, 1}: family 3 comes first at its lowest tier, then family 0 at its
// second. A family whose first talent is not owned is left out, even if a higher tier is marked.
std::vector<int> CLoadLevelMenu::BuildComboList(const uint8_t* owned) {
  std::vector<int> list;
  for (int first : kFamilyOrder) {
    if (!owned[first]) continue;
    int tier = first;
    while (tier < first + 2 && owned[tier + 1]) ++tier;
    list.push_back(tier);
  }
  return list;
}

long CLoadLevelMenu::AfterLoad(TiXmlElement* form) {
  if (!form) {
    kyrcore::Report(kSource, __LINE__, "Null pointer Element");
    return E_FAIL;
  }
  LoadBackdrop(mModels[MODEL_BACKDROP], GetCore(), layer::kResultsBackdrop);
  CSimpleObject& picture = mModels[MODEL_TALENT];
  picture.MakeModel(GetCore());
  // The talent picture has no place of its own in the form, so it borrows x and z from the place
  // model and takes its own layer as y.
  if (const CSimpleObject* place = GetModel(MODEL_TALENT_PLACE); place && place->pModel) {
    const kyrmath::Vec3& at = place->pModel->GetPosition();
    picture.SetPosition(at.x, layer::kResultsMedal, at.z);
  }
  if (kyrcore::CRenderSystem* render = GetRenderSystem())
    for (int i = 0; i < kComboTalentCount; ++i)
      render->LoadMesh(mFormInfo.MeshFile.c_str(), mShelfMesh[i], kShelfMeshes[i], 0, 2, 0);
  return S_OK;
}

void CLoadLevelMenu::InitLayout() {
  SetModelY(GetModel(MODEL_WINDOW), layer::kResultsWindow);
  SetModelY(GetModel(MODEL_LINE), layer::kLevelPanelLine);
  for (int i : {MODEL_GOLD, MODEL_SILVER, MODEL_TALENT_PLACE}) SetModelY(GetModel(i), layer::kResultsMark);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kLevelPanelButton);
}

void CLoadLevelMenu::ShowChoice() {
  // A choice outside 0 to 8 leaves the picture and its name as they were; the test also guards the
  // array indexes below.
  const int choice = gCurrentPlayer.mComboChoice;
  if (choice < 0 || choice >= kComboTalentCount) return;
  if (CSimpleObject* picture = GetModel(MODEL_TALENT); picture && picture->pModel)
    picture->pModel->GetMesh() = mShelfMesh[choice];
  if (gConfirmBuyHeart) SetLabelText(LABEL_RPG_CENTER, gConfirmBuyHeart->mComboNames[choice]);
}

// The fraction is cut off, not rounded: 125.9 seconds gives "02:05". From 100 minutes on the
// minutes simply take more digits.
MString CLoadLevelMenu::FormatTime(float seconds) {
  const int whole = static_cast<int>(seconds);
  return FormatText("%02d:%02d", whole / 60, whole % 60);
}

void CLoadLevelMenu::ShowLevel() {
  if (!gLevel || mLabels.empty()) return;
  const CLevel& level = *gLevel;
  SetLabelText(LABEL_LEVEL_NUMBER, FormatText("%d", level.nLevel));
  SetLabelText(LABEL_GOAL1, FormatText("%d", level.mGoal[0].nTarget));
  SetLabelText(LABEL_GOAL2, FormatText("%d", level.mGoal[1].nTarget));
  SetLabelText(LABEL_GOLD_TIME, FormatTime(level.TimeGold));
  SetLabelText(LABEL_SILVER_TIME, FormatTime(level.TimeSilver));
  SetLabelText(LABEL_GOLD_MONEY, FormatText("%d", level.BonusGold_Money));
  SetLabelText(LABEL_GOLD_HEART, FormatText("%d", level.BonusGold_Heart));
  SetLabelText(LABEL_SILVER_MONEY, FormatText("%d", level.BonusSilver_Money));
  SetLabelText(LABEL_SILVER_HEART, FormatText("%d", level.BonusSilver_Heart));
}

int CLoadLevelMenu::Show() {
  CFormModel::Show();
  AskHint(kHintLevelGoals);
  mComboList = BuildComboList(gCurrentPlayer.mTalentOwned);
  mComboCount = static_cast<int>(mComboList.size());
  // Stays -1 when the player's choice is not on the list, for instance when it names a lower tier
  // than the highest one owned. Cycle copes with that value.
  mComboIndex = -1;
  for (int i = 0; i < mComboCount; ++i)
    if (mComboList[i] == gCurrentPlayer.mComboChoice) mComboIndex = i;
  if (mComboCount > 1) AskHint(kHintRpgCanChange);
  // One talent is enough to show the picture and its name; the arrows and the description need
  // two, since with one there is nothing to change.
  const bool offered = mComboCount >= 1;
  for (int i : {LABEL_RPG_CENTER, LABEL_RPG_TITLE})
    if (CFormLabel* label = GetLabel(i)) label->SetVisible(offered);
  if (CFormLabel* description = GetLabel(LABEL_RPG_DESCRIPTION)) description->SetVisible(mComboCount >= 2);
  for (int i : {MODEL_LINE, MODEL_TALENT_PLACE, MODEL_TALENT}) SetShown(GetModel(i), offered);
  for (int i : {BUTTON_NEXT, BUTTON_PREV})
    if (CButtonModel* arrow = GetButtonModel(i)) arrow->bVisible = mComboCount >= 2 ? 1 : 0;
  ShowChoice();
  ShowLevel();
  // The backdrop is left out of the drop-in, so it stands still while the window falls. The flag
  // must be cleared before StartShowAnimation.
  if (!mModelAnimated.empty()) mModelAnimated[MODEL_BACKDROP] = false;
  StartShowAnimation();
  return 1;
}

void CLoadLevelMenu::Cycle(int button) {
  AskHint(kHintStartRpgCanChange);
  if (mComboCount <= 0) return;
  // Both directions wrap around, and both also work from index -1: next goes to 0, previous to the
  // last entry. With three talents, next from 2 gives 0 and previous from 0 gives 2.
  if (button == BUTTON_NEXT) mComboIndex = mComboIndex + 1 >= mComboCount ? 0 : mComboIndex + 1;
  if (button == BUTTON_PREV) mComboIndex = mComboIndex - 1 < 0 ? mComboCount - 1 : mComboIndex - 1;
  // The choice goes straight into the player's record, so no confirmation is needed and Back keeps
  // it too.
  gCurrentPlayer.mComboChoice = mComboList[mComboIndex];
  ShowChoice();
}

long CLoadLevelMenu::HandleKeyboard() {
  using namespace kyrcore;
  if (IsKeyDown(GetCore(), DIK_RETURN) || IsKeyDown(GetCore(), DIK_NUMPADENTER) ||
      IsKeyDown(GetCore(), DIK_SPACE))
    gRequestedState = kStateLevelPlay;
  else if (IsKeyDown(GetCore(), DIK_ESCAPE))
    gRequestedState = kStateMap;
  return S_OK;
}

long CLoadLevelMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Until the drop-in has finished, neither the buttons nor the arrows are handled.
  if (!UpdateShowAnimation(dt)) return S_OK;
  // Cleared before the base update, because the arrow callback may set it during that call; a
  // value left from the last frame would cycle the choice again.
  gStartLevelButton = -1;
  // The buttons and keys wait while a hint is read.
  if (!HintOpen() && FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (gStartLevelButton >= 0) Cycle(gStartLevelButton);
  // The prize hint follows once the goals hint has been read and closed.
  const uint8_t* shown = gCurrentPlayer.bHintShown;
  if (shown[kHintLevelGoals] && !shown[kHintLevelPriz] && HintService() && !HintOpen()) AskHint(kHintLevelPriz);
  return S_OK;
}

// The shelf meshes belong to this class and not to the form's own models, so they are released
// here after the base class has let go of its parts.
long CLoadLevelMenu::Release(int flag) {
  CFormModel::Release(flag);
  for (kyrcore::CMesh& mesh : mShelfMesh) mesh.Release();
  return S_OK;
}
