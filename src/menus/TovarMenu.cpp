/*
 * Runs the goods shop screen, turning the state of the player's upgrades into looks, hints and
 * clicks. Two numberings run through it: models and tags go by goods kind, click meshes and the
 * two id arrays by upgrade index, and kGoodsOfUpgrade leads from the second to the first. Update
 * tests the mouse against the id arrays left by the last refresh, refreshes the looks, then opens
 * the confirmation or the hint. Opening the confirmation sets bRefresh, so the first update after
 * it closes shows the shop again with the current money and states.
 */
#include "menus/TovarMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/UpgradeIds.h"
#include "base/Useful.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/BuyHint.h"
#include "menus/ConfirmBuy1.h"
#include "menus/MenuCommon.h"
#include "menus/WorkshopItem.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "scene/UpgradeInfo.h"

#include <algorithm>

CTovarMenu* gTovarMenu = nullptr;
int gTovarButton = -1;

namespace {

constexpr const char* kSource = "Source\\Interface\\TovarMenu";
constexpr const char* kPointFile = "MagazinTovarov.KYRP";
// In the order of the POINTS_ values, as one index picks both the name and the slot in mPoints.
// PlaceGoods also needs each Paket set right behind its Tovar set, because it adds 0 or 1 to the
// Tovar value.
const char* const kPointNames[CTovarMenu::POINTS_COUNT] = {"Tovar", "Paket", "Tovar_C", "Paket_C"};
const char* const kGoodsMeshes[CTovarMenu::kGoodsCount] = {
    "Bantik",      "Myshka",      "Tor",    "Kostochka", "Myachik_1",  "Myachik_2",  "Osheinik_B1", "Osheinik_B2",
    "Osheinik_A1", "Osheinik_A2", "Svinka", "Utochka",   "Meal_myaso", "Meal_zerno", "Meal_trava"};
constexpr int kUpgradeOfGoods[CTovarMenu::kGoodsCount] = {
    kUpgradeTovar1,  kUpgradeTovar1U, kUpgradeTovar2,  kUpgradeTovar2U, kUpgradeTovar4,
    kUpgradeTovar4U, kUpgradeTovar7,  kUpgradeTovar7U, kUpgradeTovar8,  kUpgradeTovar8U,
    kUpgradeTovar5,  kUpgradeTovar5U, kUpgradeTovar6,  kUpgradeTovar3,  kUpgradeTovar9};
// Must stay the inverse of kUpgradeOfGoods: index 4 gives kind 13, whose entry there is
// kUpgradeTovar3. If they disagreed, a tag would show the price of another upgrade than the one
// its goods sell.
constexpr int kGoodsOfUpgrade[CTovarMenu::kGoodsCount] = {0, 1, 2, 3, 13, 4, 5, 10, 11, 12, 6, 7, 8, 9, 14};
// The price text on the tag, beside the tag's position.
const kyrmath::Rect2 kTagText(-2.61f, -0.706f, -0.148f, -0.26f);

bool ConfirmOpen() { return gConfirmBuy1 && gConfirmBuy1->GetVisible(); }

bool IsFood(int kind) { return kind >= CTovarMenu::kFirstFood; }

}  // namespace

CTovarMenu::CTovarMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
  // The arrays hold upgrade ids, so "none" is -1; their zero start values would make PickGoods
  // take every kind as buyable.
  std::fill(std::begin(mBuyable), std::end(mBuyable), -1);
  std::fill(std::begin(mShown), std::end(mShown), -1);
}

CTovarMenu::~CTovarMenu() { CTovarMenu::Release(0); }

void CTovarMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "MagazinTovarov.KYRM";
  info.ClickMeshFile = "MagazinTovarov.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACK] = "MagazinTovarov_fon";
  info.ModelLoadFlag = 0;
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButton;
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "NamePanel";
  info.LabelNames[LABEL_MONEY_NAME] = "MoneyName";
  info.LabelNames[LABEL_MONEY] = "Money";
}

// A static callback has no menu object to work on, so the index travels through the global. Update
// clears it before the base update and reads it afterwards.
void CTovarMenu::OnButton(CButtonModel* button, float, float) {
  if (button) gTovarButton = button->nIndex;
}

int CTovarMenu::UpgradeOfGoods(int kind) { return kUpgradeOfGoods[kind]; }

int CTovarMenu::GoodsOfUpgrade(int index) { return kGoodsOfUpgrade[index]; }

// ---------------------------------------------------------------------------------------------------
// Loading

long CTovarMenu::AfterLoad(TiXmlElement* form) {
  LoadClicks();
  LoadGoods();
  for (int s = 0; s < POINTS_COUNT; ++s) GetCore()->GetRender()->LoadMesh(kPointFile, mPoints[s], kPointNames[s], 0);
  if (form) LoadPriceFont(form);
  mBuyHint = std::make_unique<CBuyHint>();
  if (!mBuyHint->Load("Data\\Interface\\BuyHint.xml")) {
    kyrcore::Report(kSource, __LINE__, "Init BuyHint");
    mBuyHint.reset();
  }
  return S_OK;
}

// Filled by upgrade index, so the kind has to be looked up before the food test: index 4 is kind
// 13 and gets the "Paket_T" mesh. A mesh that fails to load leaves null, and those goods can then
// be neither pointed at nor bought.
void CTovarMenu::LoadClicks() {
  for (int i = 0; i < kGoodsCount; ++i) {
    auto click = std::make_unique<kyrgame::CTriangleObject3D>(GetCore());
    const char* mesh = IsFood(kGoodsOfUpgrade[i]) ? "Paket_T" : "Tovar_T";
    if (click->LoadModel(mFormInfo.ClickMeshFile.c_str(), mesh, 0, 2) < 0) {
      kyrcore::Report(kSource, __LINE__, "Init objClickTovar");
      click.reset();
    }
    mGoodsClick[i] = std::move(click);
  }
}

void CTovarMenu::LoadGoods() {
  const char* file = mFormInfo.MeshFile.c_str();
  for (int k = 0; k < kGoodsCount; ++k) {
    CSimpleObject& goods = mGoods[k];
    if (goods.LoadModel(GetCore(), file, kGoodsMeshes[k], 0, 1, 1, 0, 1))
      goods.SetPosition(0.0f, layer::kGoodsShopGoods, 0.0f);
    // The list is given the address of the array element, so mGoods must stay in place while the
    // list is in use. The tags are left out of the list; RenderModels draws them itself.
    mRenderList.Add(&goods);
    SPriceTag& tag = mTags[k];
    tag.mModel.LoadModel(GetCore(), file, "cennik", 0, 2, 1, 0, 1);
    tag.bShown = 1;
    tag.mModel.bTexMatrix = 1;
    tag.mModel.mTexMatrix.SetIdentity();
    tag.mTextOffset = kTagText;
    // The price is turned into text once, here, so gUpgradeInfo must hold its records before the
    // form loads.
    tag.mText = FormatText("%d $", gUpgradeInfo.records[kUpgradeOfGoods[k]].Price);
  }
}

void CTovarMenu::LoadPriceFont(TiXmlElement* form) {
  TiXmlElement* element = kyrcore::FirstChildElementNoCase(form, "FontPrice");
  // Without this element no font is created, and RenderGUI then leaves the prices out.
  if (!element) return;
  kyrgame::LoadInitInfoFont(element, mFontPriceInfo);
  // The prices grow with the screen as the tags do.
  if (FAILED(kyrgame::CreateInitInfoFont(*GetCore()->GetRender(), mFontPrice, mFontPriceInfo, kyrgame::GetKH())))
    kyrcore::Report(kSource, __LINE__, "Init font.");
}

void CTovarMenu::InitLayout() {
  SetModelY(GetModel(MODEL_BACK), layer::kGoodsShopBack);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kGoodsShopButton);
}

long CTovarMenu::Release(int flag) {
  CFormModel::Release(flag);
  mBuyHint.reset();
  mFontPrice.Release(0);
  for (kyrcore::CMeshPoint& points : mPoints) points.Release();
  for (auto& click : mGoodsClick) click.reset();
  for (SPriceTag& tag : mTags) tag.mModel.Release();
  for (CSimpleObject& goods : mGoods) goods.Release();
  return S_OK;
}

long CTovarMenu::ReInit(const kyrmath::Rect2* rect) {
  CFormModel::ReInit(rect);
  // mFontPriceInfo is kept from loading so that the font can be made again here at the new screen
  // scale. A font that was never created stays that way.
  if (mFontPrice.IsCreated())
    kyrgame::CreateInitInfoFont(*GetCore()->GetRender(), mFontPrice, mFontPriceInfo, kyrgame::GetKH());
  for (SPriceTag& tag : mTags) tag.UpdateTextRect();
  if (mBuyHint) mBuyHint->ReInit();
  return S_OK;
}

void CTovarMenu::LoadTextures() {
  CFormModel::LoadTextures();
  if (CSimpleObject* back = GetModel(MODEL_BACK); back && back->pModel) back->pModel->LoadTextureMesh();
}

void CTovarMenu::UnloadTextures() {
  if (CSimpleObject* back = GetModel(MODEL_BACK); back && back->pModel) back->pModel->LoadTextureMesh();
}

// ---------------------------------------------------------------------------------------------------
// Showing

int CTovarMenu::Show() {
  CFormModel::Show();
  if (gConfirmBuy1) gConfirmBuy1->Hide();
  SetLabelText(LABEL_MONEY, FormatText("%d $", gCurrentPlayer.mMoney));
  PlaceGoods();
  std::fill(std::begin(mBuyable), std::end(mBuyable), -1);
  if (mBuyHint) mBuyHint->Hide(false);
  bRefresh = 0;
  LoadTextures();
  // No goods count as hovered yet. This call also fills the id arrays, which the next PickGoods
  // depends on.
  RefreshGoods(-1);
  return 1;
}

void CTovarMenu::PlaceGoods() {
  // The goods of each point set take its points in the order of their upgrades.
  int next[2] = {0, 0};
  // Walks the upgrades, not the kinds, with one counter for each point set. Food turns up at
  // indices 4, 9 and 14 (kinds 13, 12 and 14) and takes "Paket" points 0, 1 and 2; index 5 (kind
  // 4) therefore takes "Tovar" point 4.
  for (int i = 0; i < kGoodsCount; ++i) {
    const int k = kGoodsOfUpgrade[i];
    const int set = IsFood(k) ? 1 : 0;
    const int n = next[set]++;
    const kyrmath::Vec3 p = mPoints[POINTS_TOVAR + set].GetPoint(n, 1);
    const kyrmath::Vec3 t = mPoints[POINTS_TOVAR_TAG + set].GetPoint(n, 1);
    if (mGoods[k].pModel) mGoods[k].SetPosition(p.x, layer::kGoodsShopGoods, p.z);
    mTags[k].Place(kyrmath::Vec3(t.x, layer::kGoodsShopTag, t.z));
    // The goods and tags get a layer height in place of the point's own, while the click mesh
    // keeps the point's full position. The buy hint is later placed by this position.
    if (mGoodsClick[i]) mGoodsClick[i]->SetPosition(p);
  }
}

void CTovarMenu::RefreshGoods(int hovered) {
  const uint8_t* owned = WorkshopOwnedRow();
  // The workshop's salon and level cap, the tier held to the three salons.
  const int level = WorkshopLevelCap();
  for (int i = 0; i < kGoodsCount; ++i) {
    // Relies on the goods upgrades having consecutive ids in the order of kGoodsOfUpgrade.
    const int id = kUpgradeTovar1 + i;
    const int k = kGoodsOfUpgrade[i];
    // Both start at none and the cases fill them in: offered goods set both, bought goods only
    // mShown. So whatever can be bought can also be described.
    mBuyable[i] = mShown[i] = -1;
    kyrgame::CStaticObject3D* model = mGoods[k].pModel;
    switch (gUpgradeInfo.GetState(id, owned, level)) {
      case UPGRADE_OFFERED:
        mTags[k].bShown = 1;
        if (model) {
          const float light = i == hovered ? 1.0f : 0.2f;
          SetColor(model, light, light, light, i == hovered ? 1.0f : 0.5f);
        }
        mBuyable[i] = mShown[i] = id;
        break;
      case UPGRADE_BOUGHT:
        mTags[k].bShown = 0;
        if (model) SetColor(model, 1.0f, 1.0f, 1.0f, 1.0f);
        mShown[i] = id;
        break;
      default:
        mTags[k].bShown = 0;
        if (model) SetColor(model, 0.0f, 0.0f, 0.0f, 0.1f);
        break;
    }
  }
}

int CTovarMenu::Hide() {
  CFormModel::Hide();
  gRequestedState = kStateWorkshop;
  return 1;
}

// ---------------------------------------------------------------------------------------------------
// Every frame

long CTovarMenu::HandleKeyboard() {
  // While the confirmation is open, Escape must not close the shop underneath it.
  if (!ConfirmOpen() && IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) Hide();
  return S_OK;
}

long CTovarMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (ConfirmOpen()) return S_OK;
  if (bRefresh) Show();
  for (SPriceTag& tag : mTags) tag.Blink(dt);
  // Has to come before the base update, or a button released in an earlier frame would be acted on
  // again.
  gTovarButton = -1;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class update failed");
    return E_FAIL;
  }
  if (mBuyHint) mBuyHint->Update(dt);
  if (gTovarButton == BUTTON_OK) Hide();
  int hovered = -1, described = -1;
  // The pick uses the states of the last refresh, and the refresh needs the pick to light the
  // hovered goods, hence this order.
  PickGoods(hovered, described);
  RefreshGoods(hovered);
  if (hovered >= 0 && IsMouseDown(GetCore(), 0) && gConfirmBuy1) {
    OpenConfirm(hovered);
    return S_OK;
  }
  if (!mBuyHint) return S_OK;
  if (described < 0) {
    mBuyHint->Hide(true);
  } else {
    // PickGoods passes over goods without a click mesh, so the pointer is not null here.
    mBuyHint->ShowUpgrade(mShown[described], mGoodsClick[described]->GetPosition());
  }
  return S_OK;
}

void CTovarMenu::PickGoods(int& hovered, int& described) const {
  hovered = described = -1;
  // The first hit in upgrade order wins; the depth is not compared. Goods not offered do not end
  // the search, so others under the same point can still be found.
  for (int i = 0; i < kGoodsCount; ++i) {
    float depth = 0.0f;
    if (!mGoodsClick[i] || !mGoodsClick[i]->PickOrthoPointY(gMouseWorld, depth)) continue;
    if (mBuyable[i] != -1) {
      hovered = described = i;
      return;
    }
    if (mShown[i] != -1) {
      described = i;
      return;
    }
  }
}

void CTovarMenu::OpenConfirm(int index) {
  PlaySoundOnce(kSoundClickPredmet);
  // The id is set before the confirmation is shown. The index must come from a pick of buyable
  // goods, and the caller has already checked that gConfirmBuy1 exists.
  gConfirmBuy1->nUpgrade = mBuyable[index];
  gConfirmBuy1->Show();
  bRefresh = 1;
  if (mBuyHint) mBuyHint->Hide(true);
}

// ---------------------------------------------------------------------------------------------------
// Drawing

long CTovarMenu::Render() {
  CFormModel::Render();
  if (gConfirmBuy1) gConfirmBuy1->Render();
  return S_OK;
}

void CTovarMenu::RenderModels() {
  CFormModel::RenderModels();
  for (SPriceTag& tag : mTags) tag.RenderModel();
}

void CTovarMenu::RenderGUI() {
  CFormModel::RenderGUI();
  // The prices come after the form's own labels, and the hint comes last so that it covers both.
  if (mFontPrice.IsCreated())
    for (SPriceTag& tag : mTags) tag.RenderText(mFontPrice);
  if (mBuyHint) mBuyHint->Render();
}
