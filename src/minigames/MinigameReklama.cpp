/*
 * Runs a round of picking one card. SetCustomer gives the pet and its wish and must come before
 * Show, which draws the offer from the stations the level has and deals it. While the cards turn,
 * a click on one hides the others; the chosen card then turns to its face, and after a second or
 * another press the round is over. Outcome reads the choice through mCardProcedure, and the next
 * Show clears it. Procedures are CStation kinds throughout and double as indexes into the icon
 * meshes.
 */
#include "minigames/MinigameReklama.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/HintIds.h"
#include "base/SoundIds.h"
#include "base/Useful.h"
#include "characters/GroupType.h"
#include "characters/Station.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "level/Level.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"

#include <algorithm>

CMinigameReklama* gMinigameReklama = nullptr;

namespace {

constexpr const char* kSource = "Source\\MinigameReklama";
constexpr const char* kFile = "mini_rekl.KYRM";
constexpr const char* kClickFile = "mini_rekl.KYRT";
// The order must follow the CStation kinds, as DealCards picks an icon by the procedure's number.
constexpr const char* kIconNames[CMinigameReklama::kProcedures] = {
    "mini_rekl_str", "mini_rekl_mas", "mini_rekl_kupi", "mini_rekl_dok", "mini_rekl_stil", "mini_rekl_miska_1"};
// The salon's procedures in the two groups the offer mixes: the bowl, style and vet, and the massage,
// wash and haircut.
constexpr int kGroupA[] = {CStation::kBowl, CStation::kStyle, CStation::kVet};
constexpr int kGroupB[] = {CStation::kMassage, CStation::kWash, CStation::kHaircut};
constexpr float kCardHeight = 47.0f;
constexpr float kCardScale = 1.3f;
constexpr float kFrameWidth = 0.0625f;  // one of the strip's 16 frames
constexpr float kClickDelay = 0.3f;  // the cards cannot be taken at once
constexpr float kEndSeconds = 1.0f;
constexpr float kPetHeight = 46.8f;
// Card places (x, z) by card count.
constexpr float kCardPlaces[CMinigameReklama::kMaxCards][CMinigameReklama::kMaxCards][2] = {
    {{0.0f, 1.885f}},
    {{-4.084f, 1.644f}, {4.084f, 1.644f}},
    {{-5.588f, 0.435f}, {0.0f, 1.885f}, {5.588f, 0.435f}}};

CParticleEffect& Sparkle() { return gParticleManager.Get(PE_TARGET_GLOW); }

void SparkleOff() {
  CParticleEffect& sparkle = Sparkle();
  sparkle.bVisible = sparkle.bActive = sparkle.bSpawn = 0;
  sparkle.Stop();
}

void LoadScenario(CAnimationScenary& scenario, TiXmlElement* form, const char* element, const char* error) {
  if (!scenario.Load(form ? kyrcore::FirstChildElementNoCase(form, element) : nullptr))
    kyrcore::Report(kSource, __LINE__, error);
}

}  // namespace

CMinigameReklama::CMinigameReklama(kyrcore::CCore* core) : CFormMinigame(core) {}

CMinigameReklama::~CMinigameReklama() { CMinigameReklama::Release(0); }

void CMinigameReklama::SetCustomer(int buyerType, int param) {
  ID_type = buyerType;
  mWishedProcedure = param;
}

SMinigameOutcome CMinigameReklama::Outcome() const {
  SMinigameOutcome outcome;
  if (mChosen >= 0 && mChosen < mCardCount) outcome.nValue = mCardProcedure[mChosen];
  return outcome;
}

long CMinigameReklama::AfterLoad(TiXmlElement* form) {
  LoadScenario(scRotate, form, "AnimationRotate", "Init AnimationRotate");
  LoadScenario(scForward, form, "AnimationRotate_Forward", "Init scForward");
  LoadScenario(scBack, form, "AnimationRotate_Back", "Init scBack");
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  if (!render) return E_FAIL;
  for (int k = 0; k < kProcedures; ++k) render->LoadMesh(kFile, mIcons[k], kIconNames[k]);
  for (int t = 0; t < kPetTypes; ++t)
    render->LoadMesh(kFile, mPetMeshes[t], (MString(GroupTypeCode(t)) + "Z_pasp").c_str());
  mPet.MakeModel(mCore).SetRender2D(1);
  mPet.SetPosition(0.0f, kPetHeight, 0.0f);
  mRenderList.Add(&mPet);
  for (int c = 0; c < kMaxCards; ++c) {
    CSimpleObject& card = mCards[c];
    card.MakeModel(mCore).SetRender2D(1);
    card.SetPosition(0.0f, kCardHeight, 0.0f);
    card.pModel->SetScale(kyrmath::Vec3(kCardScale, 1.0f, kCardScale));
    // Each icon is a strip of 16 frames, and the texture matrix slides it to the one ShowFrame
    // wants.
    card.bTexMatrix = 1;
    card.mTexMatrix.SetIdentity();
    mRenderList.Add(&card);
    objClick[c] = std::make_unique<kyrgame::CTriangleObject3D>(mCore);
    if (objClick[c]->LoadModel(kClickFile, "mini_rekl_T", 1, 0) < 0) {
      objClick[c].reset();
      kyrcore::Report(kSource, __LINE__, "Init objClick");
    }
  }
  mRenderList.Add(&Sparkle());
  return S_OK;
}

long CMinigameReklama::Release(int) {
  mPet.Release();
  for (int c = 0; c < kMaxCards; ++c) {
    mCards[c].Release();
    objClick[c].reset();
  }
  scRotate.Clear();
  scForward.Clear();
  scBack.Clear();
  return CFormMinigame::Release(0);
}

void CMinigameReklama::RenderModels() { mRenderList.RenderAll(); }

void CMinigameReklama::TakeSalonProcedures() {
  // Without a level the groups of the last call stay as they are.
  if (!gLevel) return;
  mGroupA.clear();
  mGroupB.clear();
  for (int kind : kGroupA)
    if (gLevel->nStationCount[kind] > 0) mGroupA.push_back(kind);
  for (int kind : kGroupB)
    if (gLevel->nStationCount[kind] > 0) mGroupB.push_back(kind);
}

int CMinigameReklama::Show() {
  mChosen = -1;
  SparkleOff();
  // A type out of range, such as the initial -1, is replaced by a random pet, and the new value
  // stays in ID_type.
  if (ID_type < 0 || ID_type >= kPetTypes) ID_type = kyrcore::Rand() % kPetTypes;
  if (mPet.pModel) {
    mPet.pModel->GetMesh() = mPetMeshes[ID_type];
    const kyrmath::Vec3 at = mPetMeshes[ID_type].GetFilePosition();
    mPet.SetPosition(at.x, kPetHeight, at.z);
  }
  TakeSalonProcedures();
  int n = static_cast<int>(mGroupA.size() + mGroupB.size());
  // With three stations and a wish, two cards are dealt; with two stations both are dealt, even if
  // one of them is the wish.
  if (n > 2 && mWishedProcedure >= 0) --n;  // the customer's own wish is not advertised to it
  mCardCount = std::min(n, kMaxCards);
  // An empty offer leaves before the base Show and the state change, so no round starts; it also
  // keeps the row index mCardCount - 1 below from being -1.
  if (mCardCount < 1) {
    kyrcore::Report(kSource, __LINE__, "nProcedureCur!");
    return 0;
  }
  for (int c = 0; c < kMaxCards; ++c) {
    // Rows for fewer cards are padded with zeros, so the hidden cards land at x 0, z 0; CardAt
    // stops at mCardCount and does not test them.
    const float* place = kCardPlaces[mCardCount - 1][c];
    mCards[c].bVisible = c < mCardCount ? 1 : 0;
    mCards[c].SetPosition(place[0], kCardHeight, place[1]);
    if (objClick[c]) objClick[c]->SetPosition(kyrmath::Vec3(place[0], kCardHeight, place[1]));
  }
  CFormMinigame::Show();
  mState = STATE_TURNING;
  mStateTime = 0.0f;
  OfferProcedures();
  DealCards();
  return 1;
}

// Taken in turn from the two groups, so that three cards mix both.
void CMinigameReklama::OfferProcedures() {
  // The same test as in Show; if the two differed, mCardCount would not match the number of
  // procedures there are to offer.
  const bool leaveWish = static_cast<int>(mGroupA.size() + mGroupB.size()) > 2 && mWishedProcedure >= 0;
  mOffered.clear();
  Shuffle(mGroupA);
  Shuffle(mGroupB);
  size_t a = 0;
  size_t b = 0;
  bool fromA = true;
  while (static_cast<int>(mOffered.size()) < mCardCount && (a < mGroupA.size() || b < mGroupB.size())) {
    std::vector<int>& group = fromA ? mGroupA : mGroupB;
    size_t& next = fromA ? a : b;
    // The turn passes before the check, so a group that has run out hands over to the other. With
    // two procedures in A, one in B and three cards, the order is A, B, A.
    fromA = !fromA;
    if (next >= group.size()) continue;
    // Each procedure is drawn once, so no two cards are alike; a skipped wish still uses up its
    // group's turn.
    const int procedure = group[next++];
    if (!(leaveWish && procedure == mWishedProcedure)) mOffered.push_back(procedure);
  }
}

void CMinigameReklama::DealCards() {
  // Mixed again, since the offer is built in a fixed turn that starts with group A.
  Shuffle(mOffered);
  // Update sets this flag when a card is chosen, so the glow marks the bowl card only until then.
  const bool sparkle = !gCurrentPlayer.bHintShown[kHintReklamaGirl];
  for (int c = 0; c < mCardCount && c < static_cast<int>(mOffered.size()); ++c) {
    mCardProcedure[c] = mOffered[static_cast<size_t>(c)];
    if (mCards[c].pModel) mCards[c].pModel->GetMesh() = mIcons[mCardProcedure[c]];
    scRotate.Start(&mCardAnim[c], 0);
    ShowFrame(c);
    if (!sparkle || mCardProcedure[c] != CStation::kBowl) continue;
    CParticleEffect& glow = Sparkle();
    const kyrmath::Vec3 at = mCards[c].GetPosition();
    glow.vEmitPos = kyrmath::Vec3(at.x, layer::kMinigameSparkle, at.z);
    glow.bVisible = glow.bActive = glow.bSpawn = 1;
    glow.Update(1.0f, nullptr);
    mRenderList.SortByDepth();  // the shared effect may have stood anywhere before
  }
}

void CMinigameReklama::ShowFrame(int card) {
  // Frame 7, the face, gives an offset of 7 * 0.0625 = 0.4375.
  mCards[card].mTexMatrix.m[8] = static_cast<float>(mCardAnim[card].frame) * kFrameWidth;
}

int CMinigameReklama::CardAt(const kyrmath::Vec3& point) const {
  for (int c = 0; c < mCardCount; ++c) {
    float depth = 0.0f;
    if (objClick[c] && objClick[c]->PickOrthoPointY(point, depth)) return c;
  }
  return -1;
}

long CMinigameReklama::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (CFormMinigame::Update(dt, cursor) < 0) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  mStateTime += dt;
  if (mState == STATE_TURNING) {
    // A press during the first 0.3 seconds counts as no card, and so does one beside the cards;
    // both let the turning go on.
    const int card = mStateTime >= kClickDelay && IsMouseDown(mCore, 0) ? CardAt(gMouseWorld) : -1;
    if (card < 0) {
      UpdateTurning(dt);
      return S_OK;
    }
    // The frame of the choice only sets things up; the card begins its turn to the face on the
    // next Update.
    mChosen = card;
    for (int c = 0; c < kMaxCards; ++c) mCards[c].bVisible = c == card ? 1 : 0;
    SparkleOff();
    gCurrentPlayer.bHintShown[kHintReklamaGirl] = 1;
    mState = STATE_CHOSEN;
    mStateTime = 0.0f;
    // The turn to the face goes on from the frame the card shows.
    mCardAnim[card].item = 0;
    mCardAnim[card].timeLeft = 0.0f;
    PlaySoundOnce(kSoundHint);
  } else if (mState == STATE_CHOSEN) {
    TurnToFace(dt);
    if (mStateTime >= kEndSeconds || IsMouseDown(mCore, 0) || IsMouseDown(mCore, 1)) mState = STATE_END;
  }
  return S_OK;
}

// Every card turns; once all have turned they start again, with new pauses.
void CMinigameReklama::UpdateTurning(float dt) {
  bool allDone = true;
  // Update must stand to the left of &&: with allDone first, the cards after an unfinished one
  // would not be moved at all.
  for (int c = 0; c < mCardCount; ++c) allDone = scRotate.Update(dt, &mCardAnim[c]) && allDone;
  if (allDone)
    for (int c = 0; c < mCardCount; ++c) scRotate.Start(&mCardAnim[c], 0);
  for (int c = 0; c < mCardCount; ++c) ShowFrame(c);
}

void CMinigameReklama::TurnToFace(float dt) {
  SAnimState& anim = mCardAnim[mChosen];
  // A card at frame 10 is run back and one at frame 3 forward; on frame 7 neither script runs and
  // the card stays on its face.
  if (anim.frame > kFaceFrame) scBack.Update(dt, &anim);
  else if (anim.frame < kFaceFrame)
    scForward.Update(dt, &anim);
  ShowFrame(mChosen);
}
