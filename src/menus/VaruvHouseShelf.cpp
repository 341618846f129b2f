// The talent shelf of the heroine's house: nineteen objects shown by each talent's state, the blinking
// price tags of the talents that can be bought, pointing at a talent and buying it.
#include "menus/VaruvHouse.h"

#include "base/BasePlayers.h"
#include "base/Useful.h"
#include "core/Core.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/UpgradeInfo.h"

int gTalentClicked = -1;
int gTalentHovered = -1;

namespace {

// Each talent's object on the shelf, the point of its tag in the tag point set, and where its buy
// hint opens beside the tag (the hint's alignment flags).
struct SShelfPlace {
  const char* model;
  int point;
  int hintAlign;
};
const SShelfPlace kShelf[kTalentCount] = {
    {"tal_ked_1", 1, 8},  {"tal_ked_2", 1, 8},   {"tal_ked_3", 1, 8},  {"tal_duxi_1", 2, 8},
    {"tal_duxi_2", 2, 8}, {"tal_duxi_3", 2, 8},  {"tal_okna_1", 0, 8}, {"tal_okna_2", 0, 8},
    {"tal_okna_3", 0, 8}, {"tal_remont", 11, 0}, {"tal_fen", 3, 8},    {"tal_strigka", 6, 0},
    {"tal_masag", 4, 8},  {"tal_vanna", 12, 0},  {"tal_dok", 10, 0},   {"tal_stil", 5, 8},
    {"tal_miska", 9, 0},  {"tal_man", 7, 0},     {"tal_wman", 8, 0}};

constexpr const char* kTagPointFile = "TR_01_cennik.KYRP";
// A tag stands this far right of and below its point, above everything on the shelf.
const kyrmath::Vec3 kTagFromPoint(2.0f, 0.0f, -0.4f);
// The buy hint opens from this point beside a talent's tag.
const kyrmath::Vec3 kHintFromTag(2.0f, 0.0f, -1.5f);
constexpr float kTagDepth = 30.0f;
// Depths of the shelf objects: each combo line's first level in front of its second and third.
const float kComboDepths[3] = {6.0f, 5.0f, 4.0f};
constexpr float kSingleDepth = 3.8f;
// An object of a talent that can be bought is a dark shape until it is pointed at.
const kyrmath::Vec4 kDim(0.2f, 0.2f, 0.2f, 0.8f);
const kyrmath::Vec4 kLit(1.0f, 1.0f, 1.0f, 1.0f);

void Colour(CSimpleObject& object, const kyrmath::Vec4& c) { SetColor(object.pModel, c.x, c.y, c.z, c.w); }

bool IsTalentButton(int button) {
  return button >= CVaruvHouse::BUTTON_FIRST_TALENT && button < CVaruvHouse::BUTTON_COUNT;
}

bool Owned(int t) { return gCurrentPlayer.mTalentOwned[t] != 0; }

}  // namespace

void CVaruvHouse::OnTalentClick(CButtonModel* button, float, float) {
  if (button) gTalentClicked = button->nIndex;
}

void CVaruvHouse::OnTalentHover(CButtonModel* button, float, float) {
  if (button) gTalentHovered = button->nIndex;
}

void CVaruvHouse::LoadShelf() {
  kyrcore::CCore* core = GetCore();
  kyrcore::CRenderSystem* render = core ? core->GetRender() : nullptr;
  kyrcore::CMeshPoint points;
  if (render) render->LoadMesh(kTagPointFile, points, nullptr, 0);
  for (int t = 0; t < kTalentCount; ++t) {
    CSimpleObject& object = TalentObject(t);
    object.LoadModel2D(core, mFormInfo.MeshFile.c_str(), kShelf[t].model);
    SetModelY(&object, t < kComboTalentCount ? kComboDepths[t % 3] : kSingleDepth);
    mRenderList.Add(&object);
    SPriceTag& tag = TalentTag(t);
    tag.LoadModel(core);
    tag.mText = FormatText("%d W", TalentPrice(t));
    const kyrmath::Vec3 p = points.GetPoint(kShelf[t].point, 1);
    tag.Place(kyrmath::Vec3(p.x + kTagFromPoint.x, kTagDepth, p.z + kTagFromPoint.z));
  }
}

void CVaruvHouse::RefreshTalents() {
  if (mButtonModels.empty()) return;
  auto refresh = [this](int t) {
    const ETalentState state = TalentState(gCurrentPlayer, gUpgradeInfo, t);
    CSimpleObject& object = TalentObject(t);
    object.bVisible = state != TALENT_LOCKED;
    if (state != TALENT_LOCKED) Colour(object, state == TALENT_OWNED ? kLit : kDim);
    // A disabled button takes no input: a locked talent can be neither pointed at nor bought.
    if (CButtonModel* button = GetButtonModel(BUTTON_FIRST_TALENT + t))
      button->SetStateNow(state == TALENT_LOCKED ? kButtonDisabled : kButtonDefault);
    TalentTag(t).bShown = state == TALENT_AVAILABLE;
  };
  for (int t = kComboTalentCount; t < kTalentCount; ++t) refresh(t);
  for (int t = 0; t < kComboTalentCount; ++t) refresh(t);
}

void CVaruvHouse::BlinkTags(float dt) {
  for (SPriceTag& tag : mSingleTags) tag.Blink(dt);
  for (SPriceTag& tag : mComboTags) tag.Blink(dt);
}

void CVaruvHouse::HandleTalentClick(int button) {
  if (!IsTalentButton(button) || !gConfirmBuyHeart) return;
  const int t = button - BUTTON_FIRST_TALENT;
  if (Owned(t)) return;
  const bool combo = t < kComboTalentCount;
  gConfirmBuyHeart->nCombo = combo ? t : -1;
  gConfirmBuyHeart->nSingle = combo ? -1 : t - kComboTalentCount;
  gConfirmBuyHeart->nPrice = combo ? gTalentPriceCombo[t] : gTalentPriceSingle[t - kComboTalentCount];
  if (mBuyHint) mBuyHint->Hide(false);
  gConfirmBuyHeart->Show();
  bRefreshTalents = 1;
}

void CVaruvHouse::ShowBuyHint(int t) {
  if (!mBuyHint || !gConfirmBuyHeart) return;
  const CConfirmBuyHeart& texts = *gConfirmBuyHeart;
  const bool combo = t < kComboTalentCount;
  const int i = combo ? t : t - kComboTalentCount;
  const MString& text = combo ? texts.mComboTexts[i] : texts.mSingleTexts[i];
  const MString& title = combo ? texts.mComboCaps[i] : texts.mSingleCaps[i];
  mBuyHint->Show(BUTTON_FIRST_TALENT + t, TalentTag(t).mPosition + kHintFromTag, text, title, kShelf[t].hintAlign,
                 kyrmath::Vec2(0.0f, 0.0f), Owned(t), gCurrentPlayer.mHearts < TalentPrice(t), false);
}

void CVaruvHouse::HandleTalentHover(int button, int previous) {
  if (button != previous) {
    if (IsTalentButton(button)) {
      Colour(TalentObject(button - BUTTON_FIRST_TALENT), kLit);
      ShowBuyHint(button - BUTTON_FIRST_TALENT);
    }
    if (IsTalentButton(previous) && !Owned(previous - BUTTON_FIRST_TALENT))
      Colour(TalentObject(previous - BUTTON_FIRST_TALENT), kDim);
  }
  if (mBuyHint && button < 0) mBuyHint->Hide(true);
}

void CVaruvHouse::RenderModels() {
  CFormModel::RenderModels();
  for (int t = 0; t < kTalentCount; ++t) TalentTag(t).RenderModel();
}

void CVaruvHouse::RenderGUI() {
  CFormModel::RenderGUI();
  if (mFontPrice.IsCreated())
    for (int t = 0; t < kTalentCount; ++t) TalentTag(t).RenderText(mFontPrice);
  if (mBuyHint) mBuyHint->Render();
}
