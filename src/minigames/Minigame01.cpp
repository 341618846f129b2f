/*
 * Runs a game of finding one picture among many, together with the small class that draws a
 * picture on its backing sheet. InitModel and InitClick load the meshes, layouts and click shapes;
 * each Show then deals them at random to the picture slots, with the wished goods in slot 0.
 * SetCustomer must come before Show, because the deal reads the wished goods. Update drives the
 * state: the search ends with a click on the target slot, the other pictures vanish, and the goods
 * count as sold, while bFinished ends the game as given up.
 */
#include "minigames/Minigame01.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "base/SoundIds.h"
#include "base/Trophies.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/MinigameHintManager.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <vector>

CMinigame01* gMinigame01 = nullptr;

namespace {

constexpr const char* kSource = "Source\\Minigame01";
constexpr const char* kModelFile = "Tovary_MCF.KYRM";
constexpr const char* kClickFile = "Tovary_MCF.KYRT";
constexpr const char* kPointFile = "Tovary_MCF.KYRP";
constexpr const char* kGoodsNames[CMinigame01::kGoodsPictures] = {
    "Bantik",      "Myshka",      "Tor",         "Kostochka", "Myachik_1", "Myachik_2",
    "Osheinik_B1", "Osheinik_B2", "Osheinik_A1", "Osheinik_A2", "Svinka",  "Utochka"};
// Parallel to kGoodsNames: the index of the wished goods picks both the mesh and the price, so
// index 2, "Tor", earns 25. Reordering one table means reordering the other.
constexpr int kGoodsPrice[CMinigame01::kGoodsPictures] = {20, 30, 25, 35, 40, 50, 60, 70, 65, 75, 45, 55};
constexpr int kHelpDoneFlag = 5;
constexpr float kHelpAfter = 6.5f;
constexpr float kVanishStep = 0.03f;
constexpr float kLingerAfterVanish = 0.5f;
constexpr float kPictureY = 47.1f;
constexpr float kPictureLayer = 0.05f;
constexpr float kSparkleRise = 1.5f;
constexpr float kMoneyZ = -7.0f;

kyrcore::CRenderSystem* RenderSystemOf(kyrcore::CCore* core) { return core ? core->GetRender() : nullptr; }

// The effect belongs to the global particle manager, not to this form, so its flags and position
// outlast a game and Show has to set them again.
CParticleEffect& Sparkle() { return gParticleManager[PE_TARGET_GLOW]; }

}  // namespace

// --- One picture -----------------------------------------------------------------------------------------

CGoodsPicture::~CGoodsPicture() { CGoodsPicture::Release(); }

void CGoodsPicture::Release() {
  pMesh.reset();
  pBack.reset();
  pClick.reset();
}

// Creates the three objects together, so a non-null pMesh tells Set, Place and Render that pBack
// and pClick exist too.
bool CGoodsPicture::Init(kyrcore::CCore* core) {
  if (!core) {
    kyrcore::Report("Source\\Minigame01", __LINE__, "NULL pointer Core");
    return false;
  }
  pMesh = std::make_unique<kyrgame::CStaticObject3D>(core);
  pBack = std::make_unique<kyrgame::CStaticObject3D>(core);
  pClick = std::make_unique<kyrgame::CTriangleObject3D>(core);
  pMesh->SetRender2D(1);
  pBack->SetRender2D(1);
  return true;
}

bool CGoodsPicture::Set(const kyrcore::CMesh& picture, const kyrcore::CMesh& back,
                        const kyrgame::CTriangleObject3D* click) {
  // Tested before any mesh is assigned. A refused slot is hidden, so it is not drawn, cannot be
  // hit and is skipped by Vanish.
  if (!pMesh || picture.IsEmpty()) {
    // Whatever this slot showed in the game before goes.
    bVisible = 0;
    kyrcore::Report("Source\\Minigame01", __LINE__, "No picture in minigame01");
    return false;
  }
  pMesh->GetMesh() = picture;
  pBack->GetMesh() = back;
  // Without a click shape an empty one is assigned, or the outline from an earlier deal would
  // still answer clicks.
  pClick->GetMesh() = click ? click->GetMesh() : kyrcore::CMeshTri();
  bVisible = 1;
  return true;
}

// The position is stored even when there are no objects, since GetDepth sorts by it and Show puts
// the sparkle there.
void CGoodsPicture::Place(const kyrmath::Vec3& at) {
  mPos = at;
  if (!pMesh) return;
  pBack->SetPosition(at);
  pClick->SetPosition(at);
  // The goods lie 0.016 over their own sheet, less than the 0.05 between layers, so the next
  // picture still lies above them: on layer 0 the goods are at 47.116, the next sheet at 47.15.
  pMesh->SetPosition(at + kyrmath::Vec3(0.0f, 0.016f, 0.0f));
}

void CGoodsPicture::Render() {
  if (!bVisible || !pMesh) return;
  pBack->Render();
  pMesh->Render();
}

bool CGoodsPicture::HitTest(const kyrmath::Vec3& point, float& depth) const {
  return bVisible && pClick && pClick->PickOrthoPointY(point, depth);
}

// --- The game --------------------------------------------------------------------------------------------

CMinigame01::CMinigame01(kyrcore::CCore* core) : CFormMinigame(core) {}

// The qualified call names this class's own Release, which is what a virtual call would reach here
// anyway, as derived parts are already destroyed.
CMinigame01::~CMinigame01() { CMinigame01::Release(0); }

long CMinigame01::InitModel() {
  if (FAILED(CFormModel::InitModel())) {
    kyrcore::Report(kSource, __LINE__, "Base class InitModel failed");
    return E_FAIL;
  }
  kyrcore::CRenderSystem* render = RenderSystemOf(GetCore());
  // Goods come first, so a goods index is also its mesh index. The rest are numbered from one: i =
  // 12 loads "Bred_01" and i = 24 loads "Bred_13".
  for (int i = 0; i < kPictureMeshes; ++i) {
    const MString name = i < kGoodsPictures ? MString(kGoodsNames[i]) : FormatText("Bred_%02d", i - kGoodsPictures + 1);
    // A failed load is logged and the loop goes on. An empty picture is refused later by Set, and
    // a layout with too few points by Show.
    if (!render || FAILED(render->LoadMesh(kModelFile, objPicture[i], name.c_str())))
      kyrcore::Report(kSource, __LINE__, "Init objPicture");
  }
  for (int i = 0; i < kSheets; ++i) {
    if (!render || FAILED(render->LoadMesh(kModelFile, objPodlozhka[i], FormatText("List_%02d", i + 1).c_str())))
      kyrcore::Report(kSource, __LINE__, "Init objPodlozhka");
    if (!render || FAILED(render->LoadMesh(kPointFile, ptPos[i], FormatText("Line_%02d", i + 1).c_str())))
      kyrcore::Report(kSource, __LINE__, "Init ptPos");
  }
  for (CGoodsPicture& picture : mPictures) {
    picture.Init(GetCore());
    mRenderList.Add(&picture);
  }
  return S_OK;
}

long CMinigame01::InitClick() {
  if (FAILED(CFormModel::InitClick())) {
    kyrcore::Report(kSource, __LINE__, "Base class InitClick failed");
    return E_FAIL;
  }
  for (int i = 0; i < kSheets; ++i) {
    auto click = std::make_unique<kyrgame::CTriangleObject3D>(GetCore());
    // The object is stored only once it has loaded, so after a failure SetPicture finds no new
    // shape for this sheet.
    if (FAILED(click->LoadModel(kClickFile, FormatText("List_%02d_T", i + 1).c_str(), 1, 0))) {
      kyrcore::Report(kSource, __LINE__, "Init objClickPodlozhka");
      continue;
    }
    objClickPodlozhka[i] = std::move(click);
  }
  mRenderList.Add(&Sparkle());
  return S_OK;
}

long CMinigame01::Release(int flag) {
  const long result = CFormMinigame::Release(flag);
  for (CGoodsPicture& picture : mPictures) picture.Release();
  for (kyrcore::CMesh& mesh : objPicture) mesh.Release();
  for (kyrcore::CMesh& mesh : objPodlozhka) mesh.Release();
  for (auto& click : objClickPodlozhka) click.reset();
  for (kyrcore::CMeshPoint& points : ptPos) points.Release();
  return result;
}

void CMinigame01::SetCustomer(int buyerType, int param) {
  ID_type = buyerType;
  // Clamped because the value indexes both objPicture and kGoodsPrice: -1 becomes 0 and 12 becomes
  // 11.
  mWishGoods = std::clamp(param, 0, kGoodsPictures - 1);
}

// Gives 1 only once the vanishing is over; during STATE_FOUND it is still 0.
SMinigameOutcome CMinigame01::Outcome() const {
  SMinigameOutcome outcome;
  outcome.nValue = mState == STATE_SOLD ? 1 : 0;
  return outcome;
}

void CMinigame01::SetSparkle(bool on) {
  CParticleEffect& sparkle = Sparkle();
  sparkle.bActive = sparkle.bSpawn = on ? 1 : 0;
  sparkle.Stop();
}

int CMinigame01::Show() {
  CFormMinigame::Show();
  mSearchTime = 0.0f;
  bFirstTry = 1;
  bHelp = 0;
  // The layout is checked before the first-time hint opens: a game that cannot start leaves no hint
  // behind, which would hold the salon's clock with no window to close it.
  const kyrcore::CMeshPoint& layout = ptPos[kyrcore::Rand() % kSheets];
  if (layout.GetCountPoint() < 2) {
    kyrcore::Report(kSource, __LINE__, "Too few points in the layout of minigame01");
    return 0;
  }
  if (gMinigameHintManager && !gCurrentPlayer.bMinigameHintDone[kHelpDoneFlag]) {
    bHelp = gCurrentPlayer.bShowTips ? 1 : 0;
    gMinigameHintManager->ShowHint(kMinigameHintTovarMcf00);
  }
  SetSparkle(bHelp);
  DealPictures(layout);
  // The slot's position is known only after DealPictures, so the sparkle is placed here, 1.5 above
  // the picture.
  Sparkle().vEmitPos = mPictures[mTargetSlot].mPos + kyrmath::Vec3(0.0f, kSparkleRise, 0.0f);
  if (bHelp) Sparkle().Update(1.0f, nullptr);
  // Sorting has to follow the deal, since a picture's depth is the height it has just been given.
  mRenderList.SortByDepth();
  mState = STATE_SEARCH;
  if (gSkipMinigames) {
    mVanishTime = 0.0f;
    // Vanish starts from the last dealt slot, just as after a correct click, but no result is
    // started and no trophy counted.
    mVanishIndex = mPictureCount - 1;
    mState = STATE_FOUND;
  }
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->bVisible = 1;
  return 1;
}

void CMinigame01::SetPicture(int slot, int mesh) {
  // One index serves both sheet and click shape, so the clickable outline belongs to the sheet
  // that is drawn.
  const int sheet = kyrcore::Rand() % kSheets;
  mPictures[slot].Set(objPicture[mesh], objPodlozhka[sheet], objClickPodlozhka[sheet].get());
}

// The wished goods are picture 0; the others show any other goods or distractor, repeats allowed. Every
// picture takes its own point of the layout and its own layer, so the wished one lies anywhere in the stack.
void CMinigame01::DealPictures(const kyrcore::CMeshPoint& layout) {
  const int points = layout.GetCountPoint();
  mPictureCount = std::min(kMaxPictures, points);
  mTargetSlot = 0;
  SetPicture(0, mWishGoods);
  for (int i = 1; i < mPictureCount; ++i) {
    // Draws from one mesh fewer and steps over the wished one, so it cannot appear twice. With
    // mWishGoods = 5, a draw of 4 stays 4, 5 becomes 6 and 23 becomes 24.
    int mesh = kyrcore::Rand() % (kPictureMeshes - 1);
    if (mesh >= mWishGoods) ++mesh;
    SetPicture(i, mesh);
  }
  for (int i = mPictureCount; i < kMaxPictures; ++i) mPictures[i].bVisible = 0;
  // Indices are removed from the pool as they are used, so no two pictures share a point. The pool
  // cannot run dry, because mPictureCount is at most the number of points.
  std::vector<int> pool(points);
  for (int i = 0; i < points; ++i) pool[i] = i;
  int layer = -(kyrcore::Rand() % points);
  for (int i = 0; i < mPictureCount; ++i) {
    const int pick = kyrcore::Rand() % static_cast<int>(pool.size());
    const kyrmath::Vec3 point = layout.GetPoint(pool[pick], 1);
    pool.erase(pool.begin() + pick);
    mPictures[i].Place(kyrmath::Vec3(point.x, kPictureY + kPictureLayer * layer, point.z));
    ++layer;
  }
}

long CMinigame01::Update(float dt, kyrgame::CMouseCursor* cursor) {
  CFormMinigame::Update(dt, cursor);
  if (mState == STATE_SEARCH) Search(dt);
  else if (mState == STATE_FOUND)
    Vanish(dt);
  if (bFinished) {
    mState = STATE_GAVE_UP;
    if (gMinigameHintManager) gMinigameHintManager->ShowHint(kMinigameHintTovarMcfDone);
  }
  return S_OK;
}

void CMinigame01::Search(float dt) {
  // The clock runs only while help is off. A sparkle given from the start therefore stops it, and
  // bFirstTry stays set until a wrong click.
  if (!bHelp) {
    mSearchTime += dt;
    if (mSearchTime >= kHelpAfter) {
      bHelp = 1;
      bFirstTry = 0;
      SetSparkle(true);
    }
  }
  if (IsMouseDown(GetCore(), 0)) PickAtMouse();
}

// The nearest picture under the mouse is the one clicked.
void CMinigame01::PickAtMouse() {
  float best = -10000.0f;
  int hit = -1;
  for (int i = 0; i < mPictureCount; ++i) {
    float depth = 0.0f;
    if (mPictures[i].HitTest(gMouseWorld, depth) && depth > best) {
      best = depth;
      hit = i;
    }
  }
  // A click beside all pictures leaves hit at -1 and counts as a wrong one too, which costs the
  // trophy but does not end the search.
  if (hit != mTargetSlot) {
    bFirstTry = 0;
    PlaySoundOnce(kSoundClickBad);
    return;
  }
  if (gMinigameHintManager) gMinigameHintManager->ShowHint(kMinigameHintTovarMcfDone);
  PlaySoundOnce(kSoundClickGood);
  mState = STATE_FOUND;
  StartResult(kGoodsPrice[mWishGoods], kMoneyZ);
  mVanishTime = 0.0f;
  mVanishIndex = mPictureCount - 1;
  if (bFirstTry) AddTrophyProgress(kTrophyFinder);
  SetSparkle(false);
  bHelp = 0;
}

// One picture goes every 0.03 s, from the last to the second, until only the wished goods are left.
void CMinigame01::Vanish(float dt) {
  // The index can end at -1 when the inner loop below skips hidden slots down to 0, hence the test
  // for zero or less.
  const bool allGone = mVanishIndex <= 0;
  mVanishTime += dt;
  if (allGone) {
    if (mVanishTime > kLingerAfterVanish || IsMouseDown(GetCore(), 0) || IsMouseDown(GetCore(), 1)) {
      mState = STATE_SOLD;
      if (ID_type >= 0 && ID_type < 10) PlaySoundOnce(kSoundTypeYes + ID_type);
    }
    return;
  }
  while (mVanishIndex > 0 && mVanishTime >= kVanishStep) {
    // The remainder is carried over, so the pace does not depend on the frame rate: a frame of 0.1
    // s removes three pictures and leaves about 0.01 s.
    mVanishTime -= kVanishStep;
    while (mVanishIndex > 0 && !mPictures[mVanishIndex].bVisible) --mVanishIndex;
    if (mVanishIndex > 0) mPictures[mVanishIndex].bVisible = 0;
    --mVanishIndex;
  }
}
