/*
 * Runs a game in which an arrow swings over a dial with one sector per price tag, and a click
 * settles which tag is bought. AfterLoad loads the models and builds one render list for each size
 * of dial. SetShopGoods must come before Show, which picks the number of tags, then derives the
 * sector angle, the swing limit, the colours and the goods from it. Update moves the arrow until
 * Choose fixes the tag and starts the payout, then waits briefly before the game ends.
 * RenderModels draws the dial, tags and goods; RenderGUI adds the prices and the arrow.
 */
#include "minigames/Minigame02.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "base/SoundIds.h"
#include "base/Trophies.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/Camera.h"
#include "game/StaticObject3D.h"
#include "gui/InitInfo.h"
#include "interface/MinigameHintManager.h"
#include "interface/TextEffect.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <tinyxml.h>

CMinigame02* gMinigame02 = nullptr;

namespace {

constexpr const char* kSource = "Source\\Minigame02";
constexpr const char* kModelFile = "Tovary_Tsena2.KYRM";
constexpr const char* kGoodsNames[CMinigame02::kGoodsModels] = {
    "Bantik",      "Myshka",      "Tor",         "Kostochka", "Myachik_1", "Myachik_2",
    "Osheinik_B1", "Osheinik_B2", "Osheinik_A1", "Osheinik_A2", "Svinka",  "Utochka"};
constexpr int kGoodsPrice[CMinigame02::kShopGoods] = {20, 30, 25, 35, 40, 50, 60, 70, 65, 75, 45, 55, 15, 15, 15};
// The dial spans 120 degrees; a price's box reaches 2.15 to each side of its tag.
constexpr float kDialArc = 2.0943952f;
constexpr float kPriceHalfWidth = 2.15f;
constexpr float kPriceHeight = 1.6f;
constexpr float kTagY = 47.0f;
constexpr float kLayerStep = 0.016f;
constexpr float kArrowY = 48.0f;
constexpr float kSectorY = 46.8f;
constexpr float kSectorAlpha = 0.5f;
constexpr float kCornerY = 46.9f;
constexpr float kStartSpeed = 2.5f;
constexpr float kClickAfter = 0.2f;
constexpr float kChosenSeconds = 1.0f;
constexpr float kMoneyZ = -8.0f;
constexpr float kTagsLowered = 2.147f;
constexpr int kHelpDoneFlag = 4;
constexpr int kLoadType = 2;

// Where the tags stand, by their count, before they are lowered.
constexpr float kPlaces[3][CMinigame02::kMaxTags][2] = {
    {{-3.543f, 2.313f}, {3.543f, 2.313f}},
    {{-4.365f, 1.486f}, {0.0f, 3.552f}, {4.365f, 1.486f}},
    {{-5.616f, 1.88f}, {-1.837f, 3.707f}, {1.837f, 3.707f}, {5.616f, 1.88f}}};

CParticleEffect& Sparkle() { return gParticleManager[PE_TARGET_GLOW]; }

void SwitchSparkle(bool on) {
  CParticleEffect& sparkle = Sparkle();
  sparkle.bActive = sparkle.bSpawn = on ? 1 : 0;
  sparkle.Stop();
}

// Swaps each value with one at a random place up to and including its own, so the order changes
// but no value is lost or doubled. With n of 0 or 1 nothing happens.
template <typename T>
void Shuffle(T* values, int n) {
  for (int i = 1; i < n; ++i) std::swap(values[i], values[kyrcore::Rand() % (i + 1)]);
}

// The voices of the types follow one another from base, so type 3 plays base + 3. The default type
// of -1 stays silent.
void PlayVoice(int base, int type) {
  if (type >= 0 && type < 10) PlaySoundOnce(base + type);
}

}  // namespace

CMinigame02::CMinigame02(kyrcore::CCore* core) : CFormMinigame(core) {
  std::fill(std::begin(mShopGoods), std::end(mShopGoods), -1);
}

CMinigame02::~CMinigame02() { CMinigame02::Release(0); }

// A null form or a missing "FontPrice" element does not fail the call; only the base class can do
// that.
long CMinigame02::InitInterface(TiXmlElement* form) {
  if (FAILED(CFormModel::InitInterface(form))) {
    kyrcore::Report(kSource, __LINE__, "Base class InitInterface failed");
    return E_FAIL;
  }
  if (!form) {
    kyrcore::Report(kSource, __LINE__, "Null root teg");
    return S_OK;
  }
  kyrgame::SInitInfoFont info;
  if (const TiXmlElement* font = kyrcore::FirstChildElementNoCase(form, "FontPrice")) {
    kyrgame::LoadInitInfoFont(font, info);
    if (!CreateStyleFont(FontPrice, info)) kyrcore::Report(kSource, __LINE__, "Init FontPrice.");
  }
  return S_OK;
}

long CMinigame02::AfterLoad(TiXmlElement*) {
  kyrcore::CCore* core = GetCore();
  auto load = [core](CSimpleObject& model, const MString& name) {
    model.LoadModel(core, kModelFile, name.c_str(), 1, kLoadType, 1, 0, 1);
  };
  for (STsennik& tag : mTags) load(tag.model, "Tsennik");
  for (int g = 0; g < kGoodsModels; ++g) load(mGoodsModels[g], kGoodsNames[g]);
  load(mArrow, "Strelka");
  SetModelY(&mArrow, kArrowY);
  // Dial d has d + 2 sectors, with four colour variants each: d = 0 loads "Sektor_2_1A" to
  // "Sektor_2_2D". Sector slots beyond that count stay unloaded and out of the list.
  for (int d = 0; d < kDials; ++d) {
    const int sectors = d + 2;
    for (int i = 0; i < sectors; ++i)
      for (int v = 0; v < kVariants; ++v) {
        CSimpleObject& sector = mSectors[d][i][v];
        load(sector, FormatText("Sektor_%d_%d%c", sectors, i + 1, 'A' + v));
        SetModelY(&sector, kSectorY);
        sector.SetAlpha(kSectorAlpha);
        mDialLists[d].Add(&sector);
      }
    load(mCorners[d], FormatText("Ugol_%d", sectors));
    SetModelY(&mCorners[d], kCornerY);
    mDialLists[d].Add(&mCorners[d]);
    // Sorted once, here, after the heights are set: the corners at 46.9 lie above the sectors at
    // 46.8.
    mDialLists[d].SortByDepth();
  }
  mRenderList.Add(&Sparkle());
  return S_OK;
}

long CMinigame02::Release(int flag) {
  const long result = CFormMinigame::Release(flag);
  if (FAILED(result)) {
    kyrcore::Report(kSource, __LINE__, "Base class Release failed");
    return E_FAIL;
  }
  mArrow.Release();
  for (STsennik& tag : mTags) tag.model.Release();
  for (CSimpleObject& model : mGoodsModels) model.Release();
  for (int d = 0; d < kDials; ++d) {
    mCorners[d].Release();
    for (auto& sector : mSectors[d])
      for (CSimpleObject& variant : sector) variant.Release();
    mDialLists[d].Clear();
  }
  // pSorter points into mDialLists, which have just been cleared. It stays null until the next
  // Show picks a dial.
  pSorter = nullptr;
  FontPrice.Release(0);
  return result;
}

long CMinigame02::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CFormModel::ReInit(rect))) {
    kyrcore::Report(kSource, __LINE__, "Base class ReInit failed");
    return E_FAIL;
  }
  // The price boxes are kept in screen pixels, so they have to be worked out again for the new
  // screen; the tags' world positions do not change.
  for (int i = 0; i < mTagCount; ++i) LayoutTag(mTags[i]);
  return S_OK;
}

void CMinigame02::SetCustomer(int buyerType, int) { ID_type = buyerType; }

// Packs the usable ids to the front and counts them in nTovarCurrent: {3, -1, 12, 7} becomes 3, 7
// with a count of 2. Ids from 12 up are dropped, as they have no model. Duplicates are kept, so
// two tags may carry the same goods.
void CMinigame02::SetShopGoods(const int* goods, int count) {
  std::fill(std::begin(mShopGoods), std::end(mShopGoods), -1);
  nTovarCurrent = 0;
  for (int i = 0; i < count && nTovarCurrent < kShopGoods; ++i)
    if (goods[i] >= 0 && goods[i] < kGoodsModels) mShopGoods[nTovarCurrent++] = goods[i];
}

SMinigameOutcome CMinigame02::Outcome() const {
  SMinigameOutcome outcome;
  if (mChosen >= 0 && mChosen < mTagCount) outcome.nValue = mTags[mChosen].goods;
  return outcome;
}

// --- Showing ---------------------------------------------------------------------------------------------

int CMinigame02::ChooseTagCount() const {
  // Three and four tags need as many goods on the shelves, and Show has already turned away fewer
  // than two. The result thus never exceeds nTovarCurrent, which DealGoods relies on when it reads
  // one goods entry per tag.
  int allowed[3];
  int n = 0;
  if (Paket2) allowed[n++] = 2;
  if (Paket3 && nTovarCurrent >= 3) allowed[n++] = 3;
  if (Paket4 && nTovarCurrent >= 4) allowed[n++] = 4;
  return n > 0 ? allowed[kyrcore::Rand() % n] : 2;
}

// Each sector of the dial in play shows its own colour.
void CMinigame02::ColourSectors() {
  int variants[kVariants] = {0, 1, 2, 3};
  // The four colours are shuffled and the first mTagCount used, so no two sectors share one.
  // Exactly one variant per sector is left visible.
  Shuffle(variants, kVariants);
  const int d = mTagCount - 2;
  for (int i = 0; i < mTagCount; ++i)
    for (int v = 0; v < kVariants; ++v) mSectors[d][i][v].bVisible = v == variants[i] ? 1 : 0;
  pSorter = &mDialLists[d];
}

void CMinigame02::DealGoods() {
  int goods[kShopGoods];
  int n = 0;
  for (int g : mShopGoods)
    if (g >= 0) goods[n++] = g;
  // Shuffling the whole shelf and taking the first mTagCount entries gives each shelf place the
  // same chance and uses none twice.
  Shuffle(goods, n);
  mMaxPrice = 0;
  const auto& places = kPlaces[mTagCount - 2];
  for (int i = 0; i < mTagCount; ++i) {
    STsennik& tag = mTags[i];
    tag.goods = goods[i];
    tag.price = kGoodsPrice[tag.goods];
    tag.text = FormatText("%d$", tag.price);
    tag.textInfo.Color = 0xFFFFFFFFu;
    tag.textInfo.Effect = 1;
    tag.textInfo.ColorEffect = 0xC0202020u;
    tag.textInfo.Orientation = 1 | 4;
    // Row mTagCount - 2 of kPlaces holds x and z. With two tags, z is 2.313 - 2.147 = 0.166.
    tag.pos = kyrmath::Vec3(places[i][0], kTagY, places[i][1] - kTagsLowered);
    LayoutTag(tag);
    mMaxPrice = std::max(mMaxPrice, tag.price);
  }
}

// Projects two opposite corners of the price's box, 4.3 wide and 1.6 deep, to the screen. Show and
// ReInit both depend on it: the first after new positions, the second after a new screen.
void CMinigame02::LayoutTag(STsennik& tag) {
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  if (render) {
    const int w = render->GetScreenWidth();
    const int h = render->GetScreenHeight();
    const kyrmath::Vec2 a = gCamera.WorldToOrthoScreen(
        40.0f, 30.0f, kyrmath::Vec3(tag.pos.x - kPriceHalfWidth, 0.0f, tag.pos.z - kPriceHeight), w, h);
    const kyrmath::Vec2 b =
        gCamera.WorldToOrthoScreen(40.0f, 30.0f, kyrmath::Vec3(tag.pos.x + kPriceHalfWidth, 0.0f, tag.pos.z), w, h);
    // Minimum and maximum put the corners in order whichever way the screen axes run against the
    // world's.
    tag.textRect = kyrmath::Rect2(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  }
  // The tag model lies 0.016 below the tag's position, where RenderModels puts the goods, so the
  // goods rest on top of it.
  tag.model.SetPosition(tag.pos.x, tag.pos.y - kLayerStep, tag.pos.z);
}

// The first of the dearest tags.
int CMinigame02::DearestTag() const {
  int best = 0;
  for (int i = 1; i < mTagCount; ++i)
    if (mTags[i].price > mTags[best].price) best = i;
  return best;
}

// Needs the prices and positions set by DealGoods, as it places the glow over the dearest tag.
void CMinigame02::StartSparkle() {
  CParticleEffect& sparkle = Sparkle();
  const kyrmath::Vec3& at = mTags[DearestTag()].pos;
  sparkle.vEmitPos = kyrmath::Vec3(at.x, layer::kMinigameSparkle, at.z);
  sparkle.bActive = sparkle.bSpawn = 1;
  sparkle.Update(1.0f, nullptr);
}

int CMinigame02::Show() {
  CFormMinigame::Show();
  if (nTovarCurrent < 2) {
    kyrcore::Report(kSource, __LINE__, "Wrong nTovarCurrent");
    return 0;
  }
  mTagCount = ChooseTagCount();
  mArrowSpeed = kStartSpeed;
  ColourSectors();
  mSectorAngle = kDialArc / mTagCount;
  // Keeps the arrow inside the dial and short of its ends. Two tags have sectors of 60 degrees and
  // a limit of 0.65 * 60 = 39; four have 30 and 1.65 * 30 = 49.5, both under the dial's half of
  // 60.
  mSwingLimit = ((mTagCount - 1) * 0.5f + 0.15f) * mSectorAngle;
  // Maps a random number from 0 to 32767 onto the whole swing, from -mSwingLimit to mSwingLimit.
  mArrowAngle = (kyrcore::Rand() / 32767.0f - 0.5f) * 2.0f * mSwingLimit;
  if (kyrcore::Rand() % 2 == 0) mArrowSpeed = -mArrowSpeed;
  DealGoods();
  // The glow is shared through the particle manager, so it is switched off before the hint decides
  // whether this game needs it.
  SwitchSparkle(false);
  if (gMinigameHintManager && !gCurrentPlayer.bMinigameHintDone[kHelpDoneFlag]) {
    gMinigameHintManager->ShowHint(kMinigameHintTovarCena00);
    if (gCurrentPlayer.bShowTips) StartSparkle();
  }
  mStateTime = 0.0f;
  mChosen = -1;
  mState = STATE_SWINGING;
  if (gSkipMinigames) {
    mChosen = DearestTag();
    mState = STATE_CHOSEN;
  }
  mRenderList.SortByDepth();
  return 1;
}

// --- Frames ----------------------------------------------------------------------------------------------

long CMinigame02::Update(float dt, kyrgame::CMouseCursor* cursor) {
  CFormMinigame::Update(dt, cursor);
  mStateTime += dt;
  if (mState == STATE_SWINGING) {
    Swing(dt);
  } else if (mState == STATE_CHOSEN) {
    // Whichever comes first ends the game: the money text finishing, one second since the choice,
    // or the right button.
    if (mMoneyText.IsFinished() || mStateTime >= kChosenSeconds || IsMouseDown(GetCore(), 1)) mState = STATE_ENDED;
  }
  // Angle 0 points along +z and a positive angle leans towards +x, the same direction in which the
  // tags are numbered.
  if (mArrow.pModel)
    mArrow.pModel->SetOrientation(kyrmath::Vec3(std::sin(mArrowAngle), 0.0f, std::cos(mArrowAngle)),
                                  kyrmath::Vec3(0.0f, 1.0f, 0.0f));
  return S_OK;
}

// The arrow bounces off the ends of its swing; a click from the fifth of a second on stops it.
void CMinigame02::Swing(float dt) {
  mArrowAngle += dt * mArrowSpeed;
  if (std::fabs(mArrowAngle) >= mSwingLimit) {
    // Set 0.01 inside the limit, so the test above does not fire again on the next frame and turn
    // the arrow back outwards.
    mArrowAngle = std::copysign(mSwingLimit - 0.01f, mArrowAngle);
    mArrowSpeed = -mArrowSpeed;
  }
  if (mStateTime < kClickAfter || !IsMouseDown(GetCore(), 0)) return;
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->bVisible = 0;
  // Measures from the left end of the dial and truncates to a sector. With three tags of 40
  // degrees, an arrow at 25 gives (60 + 25) / 40 = 2.125, so tag 2.
  const int tag = static_cast<int>((kDialArc * 0.5f + mArrowAngle) / mSectorAngle);
  if (tag >= 0 && tag < mTagCount) Choose(tag);
}

// Any choice is a sale at the tag's own price; only the sounds and the trophy depend on whether it
// was the dearest.
void CMinigame02::Choose(int tag) {
  if (gMinigameHintManager) gMinigameHintManager->ShowHint(kMinigameHintTovarCenaDone);
  SwitchSparkle(false);
  mChosen = tag;
  mState = STATE_CHOSEN;
  StartResult(mTags[tag].price, kMoneyZ);
  // Restarted so that kChosenSeconds counts from the choice and not from the opening of the game.
  mStateTime = 0.0f;
  // Prices are compared, not indices, so with two equally dear tags either one is right.
  if (mTags[tag].price < mMaxPrice) {
    PlaySoundOnce(kSoundClickBad);
    PlayVoice(kSoundTypeNo, ID_type);
    return;
  }
  AddTrophyProgress(kTrophyPriceTag);
  PlaySoundOnce(kSoundClickGood);
  PlayVoice(kSoundTypeYes, ID_type);
}

// --- Drawing ---------------------------------------------------------------------------------------------

void CMinigame02::RenderModels() {
  mRenderList.RenderAll();
  if (pSorter) pSorter->RenderAll();
  else
    kyrcore::Report(kSource, __LINE__, "Not rendering pSorter");
  for (int i = 0; i < mTagCount; ++i) {
    // Once a tag is chosen, the others disappear together with their goods.
    if (mChosen >= 0 && i != mChosen) continue;
    STsennik& tag = mTags[i];
    tag.model.Render();
    if (tag.goods < 0 || tag.goods >= kGoodsModels) continue;
    // One model serves every tag with the same goods, so it is moved into place right before each
    // draw.
    CSimpleObject& goods = mGoodsModels[tag.goods];
    goods.SetPosition(tag.pos.x, tag.pos.y, tag.pos.z);
    goods.Render();
  }
}

void CMinigame02::DrawPrice(const STsennik& tag) {
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  if (!render) return;
  const kyrgame::SInitInfoText& info = tag.textInfo;
  render->DrawTextA(FontPrice, tag.textRect, tag.text.c_str(), info.fEraseRect, info.Color, info.Effect,
                    info.ColorEffect, info.Orientation);
}

void CMinigame02::RenderGUI() {
  CFormModel::RenderGUI();
  if (kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr)
    render->SetTransformIdentity();
  for (int i = 0; i < mTagCount; ++i)
    if ((mState == STATE_SWINGING && mChosen < 0) || i == mChosen) DrawPrice(mTags[i]);
  mArrow.Render();
}
