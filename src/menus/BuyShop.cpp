/*
 * Announces a newly opened salon in a window with one of two pictures and a shower of confetti.
 * The constructor describes the form, AfterLoad puts the confetti into the window's render list,
 * and Show starts the pieces afresh, dims what lies behind and begins the window's entrance. From
 * then on Update moves the pieces and sorts the list again, until the button or a key requests the
 * map state and hides the dimmer.
 */
#include "menus/BuyShop.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "scene/DarkFade.h"
#include "scene/DrawLayers.h"
#include "scene/LoadProgress.h"

CBuyShop* gBuyShop2 = nullptr;
CBuyShop* gBuyShop3 = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\BuyShop";
constexpr const char* kConfettiFile = "end_game.KYRM";
const char* const kConfettiModels[CBuyShop::kConfettiKinds] = {"salut_konfeti_01", "salut_konfeti_02",
                                                               "salut_konfeti_03", "salut_konfeti_04"};
// The keys answer when they come up.
constexpr int kKeyReleased = 4;

// The button and the keys both leave through here, so the dimmer raised by Show is taken down
// whichever of them is used.
void BackToMap() {
  gRequestedState = kStateMap;
  gDarkFade.Hide();
}

}  // namespace

CBuyShop::CBuyShop(kyrcore::CCore* core) : CFormModel(core) {
  bDropIn = 1;
  FillFormInfo();
  ApplyFormInfo();
}

// A virtual call in a destructor reaches no further than this class, and the qualified name says
// so.
CBuyShop::~CBuyShop() { CBuyShop::ReleaseAll(); }

void CBuyShop::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "New_magazin.KYRM";
  info.ClickMeshFile = "New_magazin.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_WINDOW] = "Miniwindow";
  info.ModelNames[MODEL_SALON2] = "Magazin_2";
  info.ModelNames[MODEL_SALON3] = "Magazin_3";
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "Title";
  info.LabelNames[LABEL_DESCRIPTION] = "Description";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelCallbacks[BUTTON_OK] = OnBuyShopOk;
}

void CBuyShop::OnBuyShopOk(CButtonModel*, float, float) { BackToMap(); }

long CBuyShop::AfterLoad(TiXmlElement*) {
  // 140 pieces in 4 kinds make 35 each, so kind 1 fills entries 35 to 69. The division drops any
  // remainder: a piece count that is not a multiple of the kinds would leave the last pieces
  // without a model.
  constexpr int kPerKind = kConfettiCount / kConfettiKinds;
  for (int kind = 0; kind < kConfettiKinds; ++kind) {
    for (int i = kind * kPerKind; i < (kind + 1) * kPerKind; ++i)
      mConfetti[i].LoadModel(GetCore(), kConfettiFile, kConfettiModels[kind], 0, 2, 1, 0, 1);
    if (gLoadProgress) gLoadProgress->Step(0, 0);
  }
  // A piece whose model did not load still falls, unseen.
  for (CKonfeti& piece : mConfetti) {
    if (piece.pModel) piece.pModel->SetRender2D(0);
    piece.bTexMatrix = 1;
    piece.mTexMatrix = kyrmath::Mat4::Identity();
    mRenderList.Add(&piece);
  }
  return S_OK;
}

void CBuyShop::InitLayout() {
  SetModelY(GetModel(MODEL_WINDOW), layer::kOfferWindow);
  SetModelY(GetModel(MODEL_SALON2), layer::kOfferPicture);
  SetModelY(GetModel(MODEL_SALON3), layer::kOfferPicture);
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->SetY(layer::kOfferButton);
}

int CBuyShop::Show() {
  CFormModel::Show();
  // Both pictures lie on the same layer, so one has to be hidden: bRoom2 at 1 leaves Magazin_2 in
  // view, at 0 Magazin_3.
  if (CSimpleObject* salon2 = GetModel(MODEL_SALON2)) salon2->bVisible = bRoom2;
  if (CSimpleObject* salon3 = GetModel(MODEL_SALON3)) salon3->bVisible = bRoom2 ? 0 : 1;
  for (CKonfeti& piece : mConfetti) piece.Respawn();
  gDarkFade.Show(layer::kMenuDimmer);
  mRenderList.SortByDepth();
  StartShowAnimation();
  return 1;
}

long CBuyShop::HandleKeyboard() {
  using namespace kyrcore;
  for (int key : {DIK_ESCAPE, DIK_RETURN, DIK_NUMPADENTER, DIK_SPACE}) {
    if (IsKeyDown(GetCore(), key, kKeyReleased)) {
      BackToMap();
      break;
    }
  }
  return S_OK;
}

long CBuyShop::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  for (CKonfeti& piece : mConfetti) piece.Update(dt, nullptr);
  // The pieces change layers as they respawn.
  mRenderList.SortByDepth();
  return S_OK;
}

long CBuyShop::ReleaseAll() {
  CFormModel::Release(0);
  for (CKonfeti& piece : mConfetti) piece.Release();
  return S_OK;
}
