/*
 * Runs a dress-up game with five outfits, of which the mouse picks one. AfterLoad() loads the
 * meshes once and creates empty drawing objects; Show() then deals new outfits and shuffles their
 * worth for each game. In Update() the slot under the mouse goes through OutfitAt() to
 * SelectOutfit(), which copies that slot's pieces and colours onto the pet, and a click hands over
 * to Choose(). The arrays mOutfitTop, mOutfitBottom, mOutfitAcc and mOutfitScore share one slot
 * index, so they must stay in step. SetCustomer() has to come before Show(), as the pet's meshes
 * are taken from ID_type.
 */
#include "minigames/MinigameFashion.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/SoundIds.h"
#include "base/TalentIds.h"
#include "base/Trophies.h"
#include "base/Useful.h"
#include "characters/GroupType.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/MinigameHintManager.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <numeric>

const float gOutfitColours[CMinigameFashion::kColours][4] = {
    {1, 0, 0, 1},          {0, 1, 0, 1},       {0, 0, 1, 1},        {1, 0.2f, 0.6f, 1},      {1, 1, 0, 1},
    {0, 0.5f, 1, 1},       {0.45f, 0, 0.225f, 1}, {0, 0.4f, 0, 1},   {0.75f, 0.25f, 0, 1},    {0.4f, 1, 0.4f, 1},
    {0.65f, 0.65f, 0.25f, 1}, {1, 1, 1, 1},    {1, 0.4f, 0.5f, 1},  {0.35f, 0, 0, 1},        {0.25f, 0.25f, 1, 1}};
uint8_t gFashionEnd = 0;

CMinigameFashion* gMinigameFashion = nullptr;

namespace {

constexpr const char* kSource = "Source\\MinigameFashion";
constexpr const char* kFile = "g_stil.kyrm";
constexpr const char* kClickFile = "g_stil.kyrt";
constexpr int kDoneFlag = 3;  // the fashion game's entry of the player's minigame-done flags
constexpr int kMaxUses = 3;   // outfits that may share a top kind or a bottom kind
constexpr float kSlotHeight = 48.0f;
constexpr float kPetHeight = 47.0f;
constexpr float kPieceStep = 0.016f;
constexpr float kHintArrowLift = 2.0f;

CParticleEffect& Sparkle() { return gParticleManager.Get(PE_TARGET_GLOW); }

// The glow is one shared effect of the particle manager, so it is switched off both when a game
// opens and when an outfit is chosen.
void SparkleOff() {
  CParticleEffect& sparkle = Sparkle();
  sparkle.bVisible = sparkle.bActive = sparkle.bSpawn = 0;
  sparkle.Stop();
}

bool LoadMesh(kyrcore::CCore* core, kyrcore::CMesh& mesh, const MString& name) {
  kyrcore::CRenderSystem* render = core ? core->GetRender() : nullptr;
  return render && render->LoadMesh(kFile, mesh, name.c_str()) >= 0;
}

// An object of the form's own that shows meshes copied in from the wardrobe, at its layer y from the
// start so that the render list draws it in its place.
void MakeObject(CSimpleObject& object, kyrcore::CCore* core, CRenderList& list, float y) {
  if (!object.pModel) object.MakeModel(core);
  object.pModel->SetRender2D(1);
  object.SetPosition(0.0f, y, 0.0f);
  object.bVisible = 0;
  list.Add(&object);
}

// Shows mesh on the object where the mesh lies in its file, at the layer the object keeps.
void ShowMesh(CSimpleObject& object, const kyrcore::CMesh& mesh) {
  // Without a model there is nothing to put the mesh on, and the object stays as it was.
  if (!object.pModel) return;
  object.pModel->GetMesh() = mesh;
  const kyrmath::Vec3 at = mesh.GetFilePosition();
  // Only x and z come from the mesh. The object's own y is its layer, and taking the file's y
  // would upset the order in which the pieces cover each other.
  object.SetPosition(at.x, object.GetPosition().y, at.z);
  object.bVisible = 1;
}

// The same in the colour.
void Dress(CSimpleObject& object, const kyrcore::CMesh& mesh, const kyrmath::Vec4& colour) {
  ShowMesh(object, mesh);
  SetColor(object.pModel, colour.x, colour.y, colour.z, colour.w);
}

// In the colour at the point (x, z) of a wardrobe slot.
void DressAt(CSimpleObject& object, const kyrcore::CMesh& mesh, const kyrmath::Vec4& colour, const kyrmath::Vec3& at) {
  Dress(object, mesh, colour);
  object.SetPosition(at.x, object.GetPosition().y, at.z);
}

// The index must lie in 0 to kColours - 1; it is not checked here.
kyrmath::Vec4 Colour(int index) {
  const float* c = gOutfitColours[index];
  return kyrmath::Vec4(c[0], c[1], c[2], c[3]);
}

}  // namespace

CMinigameFashion::CMinigameFashion(kyrcore::CCore* core) : CFormMinigame(core), mOutfitScore(kOutfits) {
  // The scores are 1, 2, 3, 4, 5 from here on. Show() only shuffles them, so no two outfits are
  // worth the same and there is exactly one best.
  std::iota(mOutfitScore.begin(), mOutfitScore.end(), 1);
  bOwnLoad = 1;
}

CMinigameFashion::~CMinigameFashion() { CMinigameFashion::Release(0); }

void CMinigameFashion::SetCustomer(int buyerType, int) { ID_type = buyerType; }

bool CMinigameFashion::LoadMeshes() {
  bool ok = true;
  // LoadMesh() stands before "&& ok" on purpose: the other way round, one failed mesh would stop
  // the loading of all that follow.
  for (int i = 0; i < 2; ++i) ok = LoadMesh(mCore, mAccMeshes[i], FormatText("f_aks_%02d", i + 1)) && ok;
  // File numbers run through all kinds of one copy before the next copy begins, so kind k of copy
  // n has index k + kinds * n. DealOutfits() relies on this order.
  for (int i = 0; i < kBottomKinds * kCopies; ++i)
    ok = LoadMesh(mCore, mBottomMeshes[i], FormatText("f_bot_%02d", i + 1)) && ok;
  for (int i = 0; i < kTopKinds * kCopies; ++i)
    ok = LoadMesh(mCore, mTopMeshes[i], FormatText("f_top_%02d", i + 1)) && ok;
  if (!ok) kyrcore::Report(kSource, __LINE__, "MinigameFashion");
  // Each pet type has its own fitted set, named by its group code. A failure here is reported for
  // that type alone and does not change the result, which covers the wardrobe pieces.
  for (int t = 0; t < kPetTypes; ++t) {
    const char* code = GroupTypeCode(t);
    SOutfitSet& set = mOutfitSets[t];
    bool loaded = LoadMesh(mCore, set.base, MString(code) + "Z_pasp");
    for (int i = 0; i < 2; ++i) loaded = LoadMesh(mCore, set.accs[i], FormatText("%sZ_aks_%02d", code, i + 1)) && loaded;
    for (int i = 0; i < kBottomKinds; ++i)
      loaded = LoadMesh(mCore, set.bottoms[i], FormatText("%sZ_bot_%02d", code, i + 1)) && loaded;
    for (int i = 0; i < kTopKinds; ++i)
      loaded = LoadMesh(mCore, set.tops[i], FormatText("%sZ_top_%02d", code, i + 1)) && loaded;
    if (!loaded) kyrcore::Report(kSource, __LINE__, FormatText("Init fashion %s", code).c_str());
  }
  return ok;
}

long CMinigameFashion::AfterLoad(TiXmlElement*) {
  for (int i = 0; i < kOutfits; ++i) {
    mSlotFrames[i].LoadModel2D(mCore, kFile, FormatText("g_stil_%02d", i + 1).c_str());
    SetModelY(&mSlotFrames[i], kSlotHeight);
    mRenderList.Add(&mSlotFrames[i]);
    objClickDress[i] = std::make_unique<kyrgame::CTriangleObject3D>(mCore);
    // A slot whose click mesh fails is left null. OutfitAt() skips it, so its outfit is still
    // drawn but cannot be picked.
    if (objClickDress[i]->LoadModel(kClickFile, FormatText("T_g_stil_%02d", i + 1).c_str(), 1, 0) < 0) {
      objClickDress[i].reset();
      kyrcore::Report(kSource, __LINE__, "Init objClickDress");
    }
  }
  LoadMeshes();
  // Each piece lies 0.016 above the one below it: pet 47.0, bottom 47.016, top 47.032, accessory
  // 47.048. The slots stack the same way from 48.0, so a top covers the edge of its bottom.
  MakeObject(mPet, mCore, mRenderList, kPetHeight);
  MakeObject(mPreviewBottom, mCore, mRenderList, kPetHeight + kPieceStep);
  MakeObject(mPreviewTop, mCore, mRenderList, kPetHeight + 2 * kPieceStep);
  MakeObject(mPreviewAcc, mCore, mRenderList, kPetHeight + 3 * kPieceStep);
  for (int i = 0; i < kOutfits; ++i) {
    MakeObject(mSlotBottom[i], mCore, mRenderList, kSlotHeight + kPieceStep);
    MakeObject(mSlotTop[i], mCore, mRenderList, kSlotHeight + 2 * kPieceStep);
    MakeObject(mSlotAcc[i], mCore, mRenderList, kSlotHeight + 3 * kPieceStep);
  }
  mRenderList.Add(&Sparkle());
  return S_OK;
}

long CMinigameFashion::Release(int) {
  // The destructor calls this too, so it may run a second time after an explicit release.
  for (CSimpleObject* object : {&mPet, &mPreviewBottom, &mPreviewTop, &mPreviewAcc}) object->Release();
  for (int i = 0; i < kOutfits; ++i) {
    for (CSimpleObject* object : {&mSlotFrames[i], &mSlotBottom[i], &mSlotTop[i], &mSlotAcc[i]}) object->Release();
    objClickDress[i].reset();
  }
  return CFormMinigame::Release(0);
}

int CMinigameFashion::Show() {
  mHintOutfit = -1;
  // A missing or unknown pet type is replaced by a random one, because ID_type indexes mOutfitSets
  // below.
  if (ID_type < 0 || ID_type >= kPetTypes) ID_type = kyrcore::Rand() % kPetTypes;
  mBonusCoin = gCurrentPlayer.mTalentOwned[kTalentStyle] ? 1 : 0;
  // The money that counts as the best result in Choose(): 25, or 30 with the style talent.
  mBestMoney = 5 * mBonusCoin + 25;
  CFormMinigame::Show();
  SetCoinSlots(kOutfits);
  SetCoins(0);
  mState = STATE_CHOOSING;
  ShowMesh(mPet, mOutfitSets[ID_type].base);
  DealOutfits();
  // The scores must be shuffled before BestOutfit() is asked for the hint further down.
  Shuffle(mOutfitScore);
  SelectOutfit(-1);
  SparkleOff();
  if (gMinigameHintManager && !gCurrentPlayer.bMinigameHintDone[kDoneFlag]) {
    gMinigameHintManager->ShowHint(kMinigameHintFashion00);
    // The hint manager may not show the hint asked for, so mHintOutfit is set only once the hint
    // is really up; otherwise it stays -1.
    if (gMinigameHintManager->IsHint(kMinigameHintFashion00)) mHintOutfit = BestOutfit();
  }
  Update(0.0f, nullptr);
  return 1;
}

// Five different top and bottom pairs, no kind on more than three of them, each in colours of its own.
void CMinigameFashion::DealOutfits() {
  // Drawing from the front of one shuffled list keeps the colours distinct. Five outfits use ten,
  // and at most three can have an accessory, so 13 of the 15 are the most ever needed.
  std::vector<int> colours(kColours);
  std::iota(colours.begin(), colours.end(), 0);
  Shuffle(colours);
  size_t nextColour = 0;
  std::vector<int> pool;  // top kind x 3 + bottom kind
  // Each number stands for one pair: 7 is top 7 / 3 = 2 with bottom 7 % 3 = 1. Erasing a number
  // once it is drawn keeps two outfits from being the same pair.
  for (int c = 0; c < kTopKinds * kBottomKinds; ++c) pool.push_back(c);
  int topUses[kTopKinds] = {};
  int bottomUses[kBottomKinds] = {};
  for (int i = 0; i < kOutfits && !pool.empty(); ++i) {
    const size_t pick = static_cast<size_t>(kyrcore::Rand()) % pool.size();
    const int top = pool[pick] / kBottomKinds;
    const int bottom = pool[pick] % kBottomKinds;
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    mOutfitTop[i] = top;
    mOutfitBottom[i] = bottom;
    // Only top kind 0 can carry an accessory, and then in about half the cases. The value is an
    // index into the accessory meshes, -1 for none.
    mOutfitAcc[i] = top == 0 && kyrcore::Rand() % 2 == 0 ? 1 : -1;
    // The count before the increment chooses the copy, so outfits that share a kind use different
    // meshes. The second outfit with top 2 takes mTopMeshes[2 + 4 * 1], which is index 6.
    const int topCopy = topUses[top]++;
    const int bottomCopy = bottomUses[bottom]++;
    mTopColour[i] = Colour(colours[nextColour++]);
    mBottomColour[i] = Colour(colours[nextColour++]);
    const kyrmath::Vec3 at = mSlotFrames[i].GetPosition();
    DressAt(mSlotTop[i], mTopMeshes[top + kTopKinds * topCopy], mTopColour[i], at);
    DressAt(mSlotBottom[i], mBottomMeshes[bottom + kBottomKinds * bottomCopy], mBottomColour[i], at);
    mSlotAcc[i].bVisible = 0;
    if (mOutfitAcc[i] >= 0) {
      mAccColour[i] = Colour(colours[nextColour++]);
      DressAt(mSlotAcc[i], mAccMeshes[1], mAccColour[i], at);
    }
    // A kind that has reached three uses leaves the pool with all its remaining pairs. The counts
    // were raised above, so the outfit just dealt is included.
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [&](int c) {
                                return (topUses[top] >= kMaxUses && c / kBottomKinds == top) ||
                                       (bottomUses[bottom] >= kMaxUses && c % kBottomKinds == bottom);
                              }),
               pool.end());
  }
}

int CMinigameFashion::BestOutfit() const {
  return static_cast<int>(std::max_element(mOutfitScore.begin(), mOutfitScore.end()) - mOutfitScore.begin());
}

void CMinigameFashion::SparkleAt(int outfit) {
  CParticleEffect& sparkle = Sparkle();
  const kyrmath::Vec3 at = mSlotFrames[outfit].GetPosition();
  sparkle.vEmitPos = kyrmath::Vec3(at.x, layer::kMinigameSparkle, at.z);
  sparkle.bVisible = sparkle.bActive = sparkle.bSpawn = 1;
  // Setting the elapsed time to the full interval makes the emitter due at once.
  sparkle.fElapsed = sparkle.fInterval;  // its first glow in the next frame, not a second later
  mRenderList.SortByDepth();  // the shared effect may have stood anywhere before
}

void CMinigameFashion::SelectOutfit(int i) {
  // Any index outside the slots means that no outfit is under the mouse: the pet stands undressed
  // and the coins go back to none.
  if (i < 0 || i >= kOutfits) {
    for (CSimpleObject* piece : {&mPreviewBottom, &mPreviewTop, &mPreviewAcc}) piece->bVisible = 0;
    mPreview = -1;
    SetCoins(0);
    return;
  }
  CMinigameHintManager* hints = gMinigameHintManager;
  // While the player has not finished the tutorial and tips are on, the first outfit touched
  // brings up the second hint. It points at the best outfit, whichever one the mouse is over, and
  // the IsHint() test keeps it from being started again on each change.
  if (hints && !gCurrentPlayer.bMinigameHintDone[kDoneFlag] && !hints->IsHint(kMinigameHintFashion01) &&
      gCurrentPlayer.bShowTips == 1) {
    const int best = BestOutfit();
    SparkleAt(best);
    const kyrmath::Vec3 at = mSlotFrames[best].GetPosition();
    hints->ShowHintAt(kMinigameHintFashion01, at.x, layer::kMinigameSparkle, at.z + kHintArrowLift);
  }
  mPreview = i;
  SetCoins(mOutfitScore[static_cast<size_t>(i)]);
  const SOutfitSet& set = mOutfitSets[ID_type];
  Dress(mPreviewTop, set.tops[mOutfitTop[i]], mTopColour[i]);
  Dress(mPreviewBottom, set.bottoms[mOutfitBottom[i]], mBottomColour[i]);
  // Hidden first, as the outfit shown before may have had an accessory and this one may not.
  mPreviewAcc.bVisible = 0;
  if (mOutfitAcc[i] >= 0) Dress(mPreviewAcc, set.accs[mOutfitAcc[i]], mAccColour[i]);
}

int CMinigameFashion::OutfitAt(const kyrmath::Vec3& point) const {
  // Where click meshes overlap, the lowest slot wins; the depth is not compared.
  for (int i = 0; i < kOutfits; ++i) {
    float depth = 0.0f;
    if (objClickDress[i] && objClickDress[i]->PickOrthoPointY(point, depth)) return i;
  }
  return -1;
}

long CMinigameFashion::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Cleared on each update, so the flag is up for just the one update in which the game ends.
  // mState keeps STATE_END for HasEnded().
  gFashionEnd = 0;
  if (CFormMinigame::Update(dt, cursor) < 0) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return S_OK;
  }
  if (mState == STATE_CHOOSING) {
    const int over = OutfitAt(gMouseWorld);
    // The pet is dressed again only when the slot changes, which spares copying meshes on each
    // frame. It also runs before the click test, so a click chooses the outfit under the mouse
    // now.
    if (over != mPreview) SelectOutfit(over);
    if (mPreview >= 0 && LeftClick()) Choose();
  } else if (mState == STATE_CHOSEN) {
    // Either mouse button cuts the result short.
    if (bResultDone || IsMouseDown(mCore, 0) || IsMouseDown(mCore, 1)) {
      gFashionEnd = 1;
      mState = STATE_END;
    }
  }
  return S_OK;
}

void CMinigameFashion::Choose() {
  // Reached only with a valid mPreview. The state changes here, so later mouse movement no longer
  // alters the outfit or its coins.
  if (gMinigameHintManager) gMinigameHintManager->ShowHint(kMinigameHintFashionDone);
  SparkleOff();
  mState = STATE_CHOSEN;
  StartResult(mCoinMoney, CoinRowZ());
  const bool best = mCoinMoney >= mBestMoney;
  if (best) AddTrophyProgress(kTrophyStyle);
  PlaySoundOnce(best ? kSoundClickGood : kSoundClickBad);
  // The sounds of the pet types follow one another in type order, so the type is added to the
  // first one's number.
  if (ID_type >= 0) PlaySoundOnce((best ? kSoundTypeYes : kSoundTypeNo) + ID_type);
}
