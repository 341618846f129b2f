/*
 * Runs a purchase dialog for one talent, which the opener selects by index together with a price
 * before it calls Show. That index picks the texts read from the form, the picture and the owned
 * flag that Buy sets, so these tables share one order. Button callbacks and Escape only store an
 * answer in gConfirmBuyHeartAnswer. Update clears it, lets the base class run, and then buys or
 * closes according to what was stored in between.
 */
#include "menus/ConfirmBuyHeart.h"

#include "base/BasePlayers.h"
#include "base/HintIds.h"
#include "base/Services.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "interface/WindowModels.h"
#include "menus/MenuCommon.h"
#include "scene/DrawLayers.h"

#include <tinyxml.h>

CConfirmBuyHeart* gConfirmBuyHeart = nullptr;
int gConfirmBuyHeartAnswer = 0;

namespace {

constexpr const char* kSource = "Source\\Interface\\ConfirmBuyHeart";
constexpr const char* kPictureFile = "W_tal.KYRM";
// Zero is left out because Update uses it for "no answer yet". The header's comment on
// gConfirmBuyHeartAnswer spells out these two values, so keep both in step.
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
// One picture for each family of three combo talents.
const char* const kComboPictures[3] = {"W_tal_ked", "W_tal_duxi", "W_tal_okna"};
// Indexed by nSingle, so the order must match the "Value01" to "Value10" texts of the single
// talents.
const char* const kSinglePictures[CConfirmBuyHeart::kSingleCount] = {
    "W_tal_remont", "W_tal_fen",  "W_tal_strigka", "W_tal_masag", "W_tal_vanna",
    "W_tal_dok",    "W_tal_stil", "W_tal_miska",   "W_tal_man",   "W_tal_wman"};
const kyrmath::Vec3 kPicturePlace(-6.5f, layer::kTalentPicture, -1.5f);

// "Value01", "Value02" ... of the element into texts.
void ReadValues(TiXmlElement* form, const char* element, MString* texts, int count) {
  // When the element is missing the loop does not run, and a missing attribute skips just its own
  // entry, so those texts keep what they held. Attributes count from one: texts[9] comes from
  // "Value10".
  TiXmlElement* e = kyrcore::FirstChildElementNoCase(form, element);
  for (int i = 0; e && i < count; ++i)
    if (const char* value = kyrcore::AttributeNoCase(e, FormatText("Value%02d", i + 1).c_str())) texts[i] = value;
}

void LoadPicture(CSimpleObject& picture, kyrcore::CCore* core, const char* name, int a, const kyrmath::Vec3& at) {
  picture.LoadModel(core, kPictureFile, name, a, 2, 1, 0, 1);
  picture.SetPosition(at.x, at.y, at.z);
}

}  // namespace

CConfirmBuyHeart::CConfirmBuyHeart(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
  SetVisible(false);
}

// Virtual calls in a destructor stop at this class, and the qualified name makes that plain. The
// base destructor could no longer reach this override, so the pictures are released here.
CConfirmBuyHeart::~CConfirmBuyHeart() { CConfirmBuyHeart::Release(0); }

void CConfirmBuyHeart::FillFormInfo() {
  // Both confirmations share one panel; the slot enums of the class follow its order.
  FillPurchaseFormInfo(mFormInfo, OnConfirmHeartOk, OnConfirmHeartCancel);
}

// The callback is static and has no window to act on, so it leaves the answer in a global for
// Update.
void CConfirmBuyHeart::OnConfirmHeartOk(CButtonModel*, float, float) { gConfirmBuyHeartAnswer = kAnswerOk; }

void CConfirmBuyHeart::OnConfirmHeartCancel(CButtonModel*, float, float) {
  gConfirmBuyHeartAnswer = kAnswerCancel;
}

// A null form costs only the texts: it is reported, the pictures still load and the result is
// S_OK.
long CConfirmBuyHeart::AfterLoad(TiXmlElement* form) {
  if (form) LoadTexts(form);
  else
    kyrcore::Report(kSource, __LINE__, "Null pointer Element");
  LoadPictures();
  return S_OK;
}

void CConfirmBuyHeart::LoadTexts(TiXmlElement* form) {
  ReadValues(form, "NameRpg_Caps", mSingleCaps, kSingleCount);
  ReadValues(form, "NameRpgCombo_Caps", mComboCaps, kComboCount);
  ReadValues(form, "NameRpg", mSingleNames, kSingleCount);
  ReadValues(form, "NameRpgCombo", mComboNames, kComboCount);
  ReadValues(form, "TextRpg", mSingleTexts, kSingleCount);
  ReadValues(form, "TextRpgCombo", mComboTexts, kComboCount);
}

void CConfirmBuyHeart::LoadPictures() {
  // Each further mark lies 0.1 lower in Y than the one before, which is why RenderModels draws
  // them from the last to the first.
  for (int i = 0; i < kMarkCount; ++i)
    LoadPicture(mLevelMarks[i], GetCore(), FormatText("W_up_%02d", i + 1).c_str(), 1,
                kyrmath::Vec3(-6.5f, layer::kTalentFirstMark - 0.1f * static_cast<float>(i), -1.5f));
  // Combos 0 to 2 share the first picture, 3 to 5 the second and 6 to 8 the third.
  for (int i = 0; i < kComboCount; ++i)
    LoadPicture(mComboTalismans[i], GetCore(), kComboPictures[i / 3], 0, kPicturePlace);
  for (int i = 0; i < kSingleCount; ++i)
    LoadPicture(mSingleTalismans[i], GetCore(), kSinglePictures[i], 0, kPicturePlace);
}

void CConfirmBuyHeart::InitLayout() {
  // The shared window frame is this window's body.
  SetModelY(&gModelMiniwindow02, layer::kTalentWindow);
  mRenderList.Add(&gModelMiniwindow02);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kTalentButton);
}

int CConfirmBuyHeart::Show() {
  // If both indices are valid the single talent wins, here as in Buy and RenderModels.
  const bool single = nSingle >= 0 && nSingle < kSingleCount;
  const bool combo = nCombo >= 0 && nCombo < kComboCount;
  if (!single && !combo) {
    kyrcore::Report(kSource, __LINE__, "Wrong upgrade");
    return 0;
  }
  // CConfirmBuy1 uses the same frame at layer::kPopupWindow, so the height has to be set again at
  // each opening.
  SetModelY(&gModelMiniwindow02, layer::kTalentWindow);
  fElapsed = 0.0f;
  if (single) {
    SetLabelText(LABEL_NAME, mSingleCaps[nSingle]);
    SetLabelText(LABEL_DESCRIPTION, mSingleTexts[nSingle]);
    for (CSimpleObject& mark : mLevelMarks) mark.bVisible = 0;
  } else {
    // One, two or three marks for the first, second and third tier of a family.
    const int tier = nCombo % 3;
    SetLabelText(LABEL_NAME, mComboCaps[nCombo]);
    SetLabelText(LABEL_DESCRIPTION, mComboTexts[nCombo]);
    // For nCombo 7 the tier is 7 % 3 = 1, so marks 0 and 1 show and mark 2 is hidden.
    for (int i = 0; i < kMarkCount; ++i) mLevelMarks[i].bVisible = i <= tier ? 1 : 0;
  }
  SetLabelText(LABEL_PRICE, FormatText("%d @", nPrice));
  // Hearts equal to the price are enough. Buy checks the balance again before it takes anything.
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK))
    ok->SetStateNow(nPrice <= gCurrentPlayer.mHearts ? kButtonDefault : kButtonDisabled);
  SetVisible(true);
  return 1;
}

int CConfirmBuyHeart::Hide() {
  CFormModel::Hide();
  SetVisible(false);
  return 1;
}

long CConfirmBuyHeart::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gConfirmBuyHeartAnswer = kAnswerCancel;
  return S_OK;
}

long CConfirmBuyHeart::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!GetVisible()) return S_OK;
  // Cleared before the base class runs, so an answer left from an earlier frame cannot buy or
  // close anything.
  gConfirmBuyHeartAnswer = 0;
  fElapsed += dt;
  // Returning before the base Update also keeps the buttons from being updated. With dt at 0.125
  // the first two frames stop here and the third, at 0.375, goes on.
  if (fElapsed <= kInputDelay) return S_OK;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (gConfirmBuyHeartAnswer == kAnswerOk) Buy();
  if (gConfirmBuyHeartAnswer == kAnswerCancel) Hide();
  return S_OK;
}

// Closes the window whether or not the purchase goes through, unlike CConfirmBuy1, which stays
// open on failure.
void CConfirmBuyHeart::Buy() {
  SPlayerInfo& player = gCurrentPlayer;
  const bool single = nSingle >= 0 && nSingle < kSingleCount;
  const bool combo = nCombo >= 0 && nCombo < kComboCount;
  if (player.mHearts >= nPrice && (single || combo)) {
    if (single) {
      // Combo talents fill the front of mTalentOwned and single ones follow, hence the offset.
      player.mTalentOwned[SPlayerInfo::kComboTalentCount + nSingle] = 1;
    } else {
      player.mTalentOwned[nCombo] = 1;
      // A combo also becomes the player's current choice. The flags of combos bought earlier stay
      // set.
      player.mComboChoice = nCombo;
    }
    player.mHearts -= nPrice;
    if (IHintService* hints = HintService()) hints->ShowHint(kHintBoughtMashaHouse);
  }
  Hide();
}

// The talisman is drawn after the form so that it lies over the window. Show has already decided
// which marks are visible.
void CConfirmBuyHeart::RenderModels() {
  CFormModel::RenderModels();
  if (nSingle >= 0 && nSingle < kSingleCount) {
    mSingleTalismans[nSingle].Render();
  } else if (nCombo >= 0 && nCombo < kComboCount) {
    mComboTalismans[nCombo].Render();
    for (int i = kMarkCount - 1; i >= 0; --i) mLevelMarks[i].Render();
  }
}

long CConfirmBuyHeart::Release(int flag) {
  CFormModel::Release(flag);
  for (CSimpleObject& picture : mSingleTalismans) picture.Release();
  for (CSimpleObject& picture : mComboTalismans) picture.Release();
  for (CSimpleObject& mark : mLevelMarks) mark.Release();
  return S_OK;
}
