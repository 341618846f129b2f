/*
 * Runs the heroine's dressing room and her talent shelf. The clothing buttons write straight into
 * the profile's look and set gOutfitDirty; Update then calls ApplyOutfit, which puts the loaded
 * costume meshes on the figure and tints the coloured parts. Talent clicks and hovers are
 * collected in gTalentClicked and gTalentHovered while the panel and the form run, and answered
 * afterwards in the same update. AfterLoad has to fill the outfit meshes before Show can dress the
 * figure, and Release gives up the meshes, the panel, the font and the shelf.
 */
#include "menus/VaruvHouse.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/TalentIds.h"
#include "base/Trophies.h"
#include "base/Useful.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "game/StaticObject3D.h"
#include "interface/HintManager.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/MenuCommon.h"
#include "menus/VaruvOutfit.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"

#include <memory>

CVaruvHouse* gVaruvHouse = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\VaruvHouse";
// Depths of the models, by model index: the room at the back, the thumbnails in three rows that
// overlap, the figure, the swatches on top.
const float kModelDepths[CVaruvHouse::MODEL_COUNT] = {1.0f,   2.0f, 4.0f,   3.0f,   2.016f, 4.016f, 3.016f,
                                                      4.0f,   2.0f, 3.0f,   4.016f, 2.016f, 3.016f, 6.0f,
                                                      6.016f, 5.0f, 5.016f, 7.032f, 7.016f, 7.032f, 7.016f};
// Depths of the costume buttons, by button index.
const float kCostumeDepths[6] = {2.032f, 4.032f, 3.032f, 4.032f, 2.032f, 3.032f};
// Shared by the colour arrows and the talent buttons: in front of the figure's 5.0 to 6.016, just
// behind the swatches at 7.016 and 7.032.
constexpr float kOtherButtonDepth = 7.0f;
// What the developer's key gives.
constexpr int kDeveloperHearts = 1000;

// A purchase window that does not exist counts as closed, so the house keeps running without it.
bool TalentWindowOpen() { return gConfirmBuyHeart && gConfirmBuyHeart->GetVisible(); }

// Returns a reference, so every change through it goes directly into the current player's profile.
SSellerLook& Look() { return gCurrentPlayer.mSellerLook; }

// Any change made in the house is a look of the player's own: no new outfit at every level.
void LookChanged() {
  // Only marks the look as changed. Update dresses the figure once after all buttons have run,
  // however many changes they made.
  gOutfitDirty = true;
  Look().bRandomSuit = 0;
}

void SetCostume(bool top, int costume) {
  (top ? Look().nBodyCostume : Look().nLegsCostume) = costume;
  LookChanged();
}

void StepColour(bool top, bool up) {
  StepOutfitColour(Look(), top, up);
  LookChanged();
}

void Tint(CSimpleObject* model, uint32_t argb) {
  if (!model) return;
  const kyrmath::Vec4 c = UnpackColour(argb);
  SetColor(model->pModel, c.x, c.y, c.z, c.w);
}

// Replaces only the mesh inside the model, so a costume change loads nothing from the file and the
// model object stays the same.
void Dress(CSimpleObject* model, const kyrcore::CMesh& mesh) {
  if (model && model->pModel) model->pModel->GetMesh() = mesh;
}

}  // namespace

// The panel is created in the initializer list because the body changes one of its callbacks; its
// layout is loaded later, in AfterLoad.
CVaruvHouse::CVaruvHouse(kyrcore::CCore* core) : CFormModel(core), mPanel(std::make_unique<CPanelVaruv>(core)) {
  FillFormInfo();
  ApplyFormInfo();
  // The panel's "Surprise me" dresses the house's figure.
  mPanel->mFormInfo.ButtonModelCallbacks[CPanelVaruv::BUTTON_RAND_SUIT] = OnRandomSuit;
}

// The class is named because a virtual call from a destructor cannot reach an override in a
// derived class. Release may have run before; resetting the empty pointers again does no harm.
CVaruvHouse::~CVaruvHouse() { CVaruvHouse::Release(0); }

void CVaruvHouse::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "TR_01.KYRM";
  info.ClickMeshFile = "T_TR_01.KYRT";
  info.ModelLoadFlag = 0;
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACK] = "TR_back";
  // The names count from 1 and the indices from 0: k = 0 gives "Vup_1_a" for MODEL_TOP_A1. This
  // relies on the three costumes of each group standing next to each other in the enum.
  for (int k = 0; k < kCostumes; ++k) {
    info.ModelNames[MODEL_TOP_A1 + k] = FormatText("Vup_%d_a", k + 1);
    info.ModelNames[MODEL_TOP_K1 + k] = FormatText("Vup_%d_k", k + 1);
    info.ModelNames[MODEL_BOTTOM_A1 + k] = FormatText("Vdw_%d_a", k + 1);
    info.ModelNames[MODEL_BOTTOM_K1 + k] = FormatText("Vdw_%d_k", k + 1);
  }
  // The figure starts with the parts of costume 1; ApplyOutfit replaces their meshes with those of
  // the profile's costumes.
  info.ModelNames[MODEL_FIGURE_TOP_A] = "M_up_1_a";
  info.ModelNames[MODEL_FIGURE_TOP_K] = "M_up_1_k";
  info.ModelNames[MODEL_FIGURE_BOTTOM_A] = "M_dw_1_a";
  info.ModelNames[MODEL_FIGURE_BOTTOM_K] = "M_dw_1_k";
  info.ModelNames[MODEL_BOTTOM_SWATCH_A] = "Vdw_color_a";
  info.ModelNames[MODEL_BOTTOM_SWATCH] = "Vdw_color";
  info.ModelNames[MODEL_TOP_SWATCH_A] = "Vup_color_a";
  info.ModelNames[MODEL_TOP_SWATCH] = "Vup_color";
  info.nButtonModels = BUTTON_COUNT;
  const char* names[BUTTON_FIRST_TALENT] = {"Top_1",         "Top_2",          "Top_3",      "Bottom_1",
                                            "Bottom_2",      "Bottom_3",       "TopColorUp", "TopColorDown",
                                            "BottomColorUp", "BottomColorDown"};
  const ButtonModelCallback callbacks[BUTTON_FIRST_TALENT] = {
      OnTopCostume0,    OnTopCostume1, OnTopCostume2,  OnBottomCostume0, OnBottomCostume1,
      OnBottomCostume2, OnTopColorUp,  OnTopColorDown, OnBottomColorUp,  OnBottomColorDown};
  for (int i = 0; i < BUTTON_FIRST_TALENT; ++i) {
    info.ButtonModelNames[i] = names[i];
    info.ButtonModelCallbacks[i] = callbacks[i];
  }
  // Talent t sits at button 10 + t, so talent 0 is button 10 and talent 18 is button 28, the last
  // one. The enum reserves 19 places, so a larger kTalentCount needs a larger BUTTON_COUNT.
  for (int t = 0; t < kTalentCount; ++t) {
    info.ButtonModelNames[BUTTON_FIRST_TALENT + t] = gTalentNames[t];
    info.ButtonModelCallbacks[BUTTON_FIRST_TALENT + t] = OnTalentClick;
  }
}

// --- The look ---------------------------------------------------------------------------------------------

void CVaruvHouse::OnTopCostume0(CButtonModel*, float, float) { SetCostume(true, 0); }
void CVaruvHouse::OnTopCostume1(CButtonModel*, float, float) { SetCostume(true, 1); }
void CVaruvHouse::OnTopCostume2(CButtonModel*, float, float) { SetCostume(true, 2); }
void CVaruvHouse::OnBottomCostume0(CButtonModel*, float, float) { SetCostume(false, 0); }
void CVaruvHouse::OnBottomCostume1(CButtonModel*, float, float) { SetCostume(false, 1); }
void CVaruvHouse::OnBottomCostume2(CButtonModel*, float, float) { SetCostume(false, 2); }
void CVaruvHouse::OnTopColorUp(CButtonModel*, float, float) { StepColour(true, true); }
void CVaruvHouse::OnTopColorDown(CButtonModel*, float, float) { StepColour(true, false); }
void CVaruvHouse::OnBottomColorUp(CButtonModel*, float, float) { StepColour(false, true); }
void CVaruvHouse::OnBottomColorDown(CButtonModel*, float, float) { StepColour(false, false); }

void CVaruvHouse::OnRandomSuit(CButtonModel*, float, float) {
  ::RandomOutfit(Look());
  // Needed so that Update dresses the figure again, and so that the suit just picked counts as the
  // player's own choice.
  LookChanged();
}

// Unlike OnRandomSuit, this neither sets gOutfitDirty nor clears bRandomSuit. The caller has to
// call ApplyOutfit itself, as Show does.
void CVaruvHouse::RandomOutfit() { ::RandomOutfit(Look()); }

void CVaruvHouse::ApplyOutfit() {
  const SSellerLook& look = Look();
  // The profile's costumes are 0..2: the loader brings a damaged file's into range.
  const int top = look.nBodyCostume;
  const int bottom = look.nLegsCostume;
  Dress(GetModel(MODEL_FIGURE_BOTTOM_A), mBottomMeshA[bottom]);
  Dress(GetModel(MODEL_FIGURE_BOTTOM_K), mBottomMeshK[bottom]);
  Dress(GetModel(MODEL_FIGURE_TOP_A), mTopMeshA[top]);
  Dress(GetModel(MODEL_FIGURE_TOP_K), mTopMeshK[top]);
  Tint(GetModel(MODEL_FIGURE_BOTTOM_A), look.nLegsColor);
  Tint(GetModel(MODEL_FIGURE_TOP_A), look.nBodyColor);
  // All three thumbnails of a row take the current colour, not just the costume worn, so the
  // player sees each one in that colour.
  for (int k = 0; k < kCostumes; ++k) {
    Tint(GetModel(MODEL_TOP_A1 + k), look.nBodyColor);
    Tint(GetModel(MODEL_BOTTOM_A1 + k), look.nLegsColor);
  }
  Tint(GetModel(MODEL_BOTTOM_SWATCH_A), look.nLegsColor);
  Tint(GetModel(MODEL_TOP_SWATCH_A), look.nBodyColor);
  // Cleared at the end, so the figure is not dressed again until the next change.
  gOutfitDirty = false;
}

// --- Loading ----------------------------------------------------------------------------------------------

void CVaruvHouse::LoadOutfitMeshes() {
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  if (!render) return;
  // Reads from the same mesh file as the form's own models. A part that fails is logged and the
  // loops go on with the others.
  auto load = [&](kyrcore::CMesh& mesh, const MString& name) {
    if (render->LoadMesh(mFormInfo.MeshFile.c_str(), mesh, name.c_str(), 0, mFormInfo.ModelLoadFlag, 0) < 0)
      kyrcore::Report(kSource, __LINE__, "Init VaruvHouse mesh");
  };
  for (int k = 0; k < kCostumes; ++k) {
    load(mTopMeshA[k], FormatText("M_up_%d_a", k + 1));
    load(mTopMeshK[k], FormatText("M_up_%d_k", k + 1));
  }
  for (int k = 0; k < kCostumes; ++k) {
    load(mBottomMeshA[k], FormatText("M_dw_%d_a", k + 1));
    load(mBottomMeshK[k], FormatText("M_dw_%d_k", k + 1));
  }
}

void CVaruvHouse::LoadPriceFont(TiXmlElement* form) {
  TiXmlElement* element = kyrcore::FirstChildElementNoCase(form, "FontPrice");
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  // A layout without "FontPrice" leaves the font uncreated, which ReInit checks before building it
  // again.
  if (!element || !render) return;
  // Kept in a member because ReInit needs the same description to rebuild the font at a new screen
  // size.
  kyrgame::LoadInitInfoFont(element, mFontPriceInfo);
  // The prices grow with the screen as the tags do.
  if (FAILED(kyrgame::CreateInitInfoFont(*render, mFontPrice, mFontPriceInfo, kyrgame::GetKH())))
    kyrcore::Report(kSource, __LINE__, "Init font.");
}

long CVaruvHouse::AfterLoad(TiXmlElement* form) {
  LoadOutfitMeshes();
  LoadVaruvPalette(form);
  LoadShelf();
  // The panel reads the same layout element as the house. It enters the render list through a
  // proxy, which gives it the panel layer among the house's own models.
  if (mPanel) {
    mPanel->Load(form);
    mPanelProxy.Set(mPanel.get(), layer::kPanel);
    mRenderList.Add(&mPanelProxy);
  }
  LoadPriceFont(form);
  LoadBuyHint();
  return S_OK;
}

void CVaruvHouse::LoadBuyHint() {
  mBuyHint = std::make_unique<CBuyHint>();
  if (mBuyHint->Load("Data\\Interface\\BuyHint_Heart.xml")) return;
  kyrcore::Report(kSource, __LINE__, "Init BuyHint");
  // A null pointer stands for "no hint available"; the other methods test for it before using the
  // hint.
  mBuyHint.reset();
}

void CVaruvHouse::InitLayout() {
  for (int i = 0; i < MODEL_COUNT; ++i) SetModelY(GetModel(i), kModelDepths[i]);
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    CButtonModel* button = GetButtonModel(i);
    if (!button) continue;
    // Each costume button lies 0.016 in front of its thumbnail's two parts. Top 1 has its coloured
    // part at 2.0, the other at 2.016 and its button at 2.032.
    button->SetY(i < BUTTON_TOP_COLOR_UP ? kCostumeDepths[i] : kOtherButtonDepth);
    // The click callbacks come from the form info; the hover callback is set here, and only for
    // the talents.
    if (i >= BUTTON_FIRST_TALENT) button->mCallbacks[kCallbackHover] = OnTalentHover;
  }
}

// --- Showing ----------------------------------------------------------------------------------------------

int CVaruvHouse::Show() {
  // Drops a refresh left over from an earlier visit; the talents are refreshed below anyway.
  bRefreshTalents = 0;
  if (mBuyHint) mBuyHint->Hide(false);
  // The models are tested first, so the base class is not shown without them.
  if (!mModels || !CFormModel::Show()) {
    kyrcore::Report(kSource, __LINE__, "Show failed");
    return 0;
  }
  // The introductory hint is requested as long as this talent is not owned.
  if (!gCurrentPlayer.mTalentOwned[kTalentComboSpeedwalk1] && gHintManager)
    gHintManager->ShowHint(kHintFirstMashaHouse);
  if (gConfirmBuyHeart) gConfirmBuyHeart->Hide();
  LoadTextures();
  // Must come before ApplyOutfit, which reads the look from the profile and would otherwise dress
  // the figure in the old one.
  if (!Look().bCustomLook) RandomOutfit();
  ApplyOutfit();
  RefreshTalents();
  return 1;
}

int CVaruvHouse::Hide() {
  CFormModel::Hide();
  UnloadTextures();
  // Closes a hint that is still open, so it does not stay over the next screen.
  if (gHintManager && gHintManager->IsActive()) gHintManager->Close();
  return 1;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. It visits 4
// arrays of 3 costumes, 12 meshes in all.
void CVaruvHouse::ForEachOutfitMesh(void (*action)(kyrcore::CMesh&)) {
  for (kyrcore::CMesh* meshes : {mTopMeshA, mTopMeshK, mBottomMeshA, mBottomMeshK})
    for (int k = 0; k < kCostumes; ++k) action(meshes[k]);
}

void CVaruvHouse::LoadTextures() {
  CFormModel::LoadTextures();
  // These meshes do not belong to the form's models, so the base class call does not cover them.
  ForEachOutfitMesh([](kyrcore::CMesh& mesh) { mesh.LoadTexture(); });
}

void CVaruvHouse::UnloadTextures() {
  CFormModel::UnloadTextures();
  ForEachOutfitMesh([](kyrcore::CMesh& mesh) { mesh.UnLoadTexture(); });
}

long CVaruvHouse::Render() {
  CFormModel::Render();
  if (gConfirmBuyHeart) gConfirmBuyHeart->Render();
  return S_OK;
}

long CVaruvHouse::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gRequestedState = kStateMap;
  return S_OK;
}

// --- Every frame ------------------------------------------------------------------------------------------

long CVaruvHouse::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Returning here also leaves bRefreshTalents set, so the refresh waits until the window has
  // closed.
  if (TalentWindowOpen()) return S_OK;
  // Back from the purchase window, bought or not.
  if (bRefreshTalents) {
    RefreshTalents();
    bRefreshTalents = 0;
    // A true answer ends this update before any button runs. The flag is already cleared, so the
    // next update goes on as usual.
    if (CheckTalentTrophy()) return S_OK;
  }
  BlinkTags(dt);
  if (gDeveloperMode && IsKeyDown(GetCore(), kyrcore::DIK_H))
    gCurrentPlayer.mHearts = AddSaturated(gCurrentPlayer.mHearts, kDeveloperHearts, "hearts");
  // Saved before the reset, since the callbacks fill gTalentHovered anew while the form runs.
  // Moving from button 12 to 13 ends in HandleTalentHover(13, 12), and leaving the shelf after
  // that in HandleTalentHover(-1, 13).
  const int previousHover = gTalentHovered;
  gTalentClicked = -1;
  gTalentHovered = -1;
  // The panel runs before the look is checked, so a random suit chosen there is worn in the same
  // update.
  if (mPanel && FAILED(mPanel->Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Panel Update failed");
    return E_FAIL;
  }
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  // After the panel and the form, because both can change the look.
  if (gOutfitDirty) ApplyOutfit();
  HandleTalentClick(gTalentClicked);
  HandleTalentHover(gTalentHovered, previousHover);
  if (mBuyHint) mBuyHint->Update(dt);
  return S_OK;
}

long CVaruvHouse::ReInit(const kyrmath::Rect2* rect) {
  CFormModel::ReInit(rect);
  if (mPanel) mPanel->ReInit(rect);
  // The font depends on the screen height factor, so it is created again, but only if loading had
  // succeeded.
  if (kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr)
    if (mFontPrice.IsCreated())
      kyrgame::CreateInitInfoFont(*render, mFontPrice, mFontPriceInfo, kyrgame::GetKH());
  for (int t = 0; t < kTalentCount; ++t) TalentTag(t).UpdateTextRect();
  if (mBuyHint) mBuyHint->ReInit();
  return S_OK;
}

// Leaves mPanel and mBuyHint null, which is why the other methods test them. Only the constructor
// creates the panel, so loading again after this gives a house without one.
long CVaruvHouse::Release(int flag) {
  CFormModel::Release(flag);
  mBuyHint.reset();
  mFontPrice.Release(0);
  // The proxy was set with a plain pointer to the panel, so it is released before the panel is
  // destroyed.
  mPanelProxy.Release();
  mPanel.reset();
  ForEachOutfitMesh([](kyrcore::CMesh& mesh) { mesh.Release(); });
  for (int t = 0; t < kTalentCount; ++t) {
    TalentObject(t).Release();
    TalentTag(t).mModel.Release();
  }
  return S_OK;
}
