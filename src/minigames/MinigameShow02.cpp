/*
 * Runs a quiz about one pet at a time on CQuizShow's state machine: the base handles the hosts,
 * the click, the run-around and the verdict, while the overrides here supply the pets, the four
 * answers and the change of pets. ResetQuiz shuffles mPool; nPoolIndex points at the next pet to
 * come on, and mCast[0] is the one asked about. After a verdict the show goes to STATE_SWAP, where
 * mOutgoing carries the old pet off, or to STATE_SET_DONE once the pool is used up.
 * gFootprintRelation, filled on loading, decides which footprints may be offered.
 */
#include "minigames/MinigameShow02.h"

#include "base/SoundIds.h"
#include "base/Useful.h"
#include "game/StaticObject3D.h"
#include "interface/HintManager.h"
#include "menus/MenuCommon.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <initializer_list>

CMinigameShow02* gMinigameShow02 = nullptr;
int gFootprintRelation[CQuizShow::kPetTypes][CMinigameShow02::kFootprints] = {};

const char* const CMinigameShow02::kFootprintParts[kFootprints] = {
    "S_sled_chelovek", "S_sled_gus",     "S_sled_kot",   "S_sled_krolik", "S_sled_krysa", "S_sled_kurica",
    "S_sled_obezana",  "S_sled_robot",   "S_sled_shpilki", "S_sled_sobaka", "S_sled_svin", "S_sled_tufel"};

namespace {

constexpr const char* kSource = "Source\\MinigameShow02";
constexpr float kSwapSeconds = 0.65f;
constexpr float kSwapDistance = 4.0f;

enum Footprint { CHELOVEK, GUS, KOT, KROLIK, KRYSA, KURICA, OBEZANA, ROBOT, SHPILKI, SOBAKA, SVIN, TUFEL };

struct SFootprints {
  int pet;
  int right;
  std::initializer_list<int> never;
};

// Each pet has one right footprint, and those under never stay out of its questions. At least
// three others must remain as wrong answers: PET_CH_W, with one right and four never, still has 12
// - 5 = 7.
const SFootprints kFootprintTable[] = {
    {CQuizShow::PET_SX_W, SOBAKA, {KOT}},   {CQuizShow::PET_TO_M, GUS, {}},
    {CQuizShow::PET_YA_M, KOT, {SOBAKA}},   {CQuizShow::PET_YA_W, SOBAKA, {KOT}},
    {CQuizShow::PET_CH_M, KRYSA, {KROLIK, OBEZANA, SOBAKA}},
    {CQuizShow::PET_BI_M, SOBAKA, {KOT}},   {CQuizShow::PET_SX_M, OBEZANA, {CHELOVEK, KRYSA}},
    {CQuizShow::PET_CH_W, KROLIK, {KOT, KRYSA, OBEZANA, SOBAKA}},
    {CQuizShow::PET_GR_W, KOT, {SOBAKA}},   {CQuizShow::PET_BI_W, SVIN, {}}};

bool HintOnScreen() { return gHintManager && gHintManager->IsActive(); }

void StopMarker() {
  CParticleEffect& marker = gParticleManager[PE_TARGET_GLOW];
  marker.Stop();
  marker.bActive = 0;
  marker.bSpawn = 0;
}

}  // namespace

// One place, at lamp 3, and no curtain: with -1 as the curtain's state StepState never hands a
// frame to StepCurtain.
CMinigameShow02::CMinigameShow02(kyrcore::CCore* core)
    : CQuizShow(core, {{3}, false, -1, false, 60.0f, 120.0f, kSource}) {
  mCast.reserve(1);
}

// The qualified call runs this class's Release; ~CQuizShow then runs the base part once more, so
// releasing twice has to stay harmless.
CMinigameShow02::~CMinigameShow02() { CMinigameShow02::Release(0); }

void CMinigameShow02::LoadQuizMeshes() {
  LoadPetMeshes("Init meshAnimal");
  for (int i = 0; i < kFootprints; ++i) LoadPart(mFootprintMeshes[i], kFootprintParts[i], "Init meshAnimal");
  for (const SFootprints& row : kFootprintTable) {
    std::fill(std::begin(gFootprintRelation[row.pet]), std::end(gFootprintRelation[row.pet]), 0);
    gFootprintRelation[row.pet][row.right] = 1;
    for (int item : row.never) gFootprintRelation[row.pet][item] = -1;
  }
}

long CMinigameShow02::AfterLoad(TiXmlElement* form) {
  CQuizShow::AfterLoad(form);
  // The base has just put the place at its lamp. This is the home that each swap starts from and
  // returns to, so it can be read only after CQuizShow::AfterLoad.
  vHome = mStage[0].GetPosition();
  mOutgoing.MakeModel(GetCore()).SetRender2D(1);
  mOutgoing.SetPosition(vHome.x, vHome.y, vHome.z);
  mOutgoing.bVisible = 0;
  mRenderList.Add(&mOutgoing);
  return 0;
}

long CMinigameShow02::Release(int flag) {
  CQuizShow::Release(flag);
  mOutgoing.Release();
  for (kyrcore::CMesh& mesh : mFootprintMeshes) mesh.Release();
  return 0;
}

int CMinigameShow02::Show() {
  if (gHintManager) gHintManager->Close();
  nMode = 0;
  CParticleEffect& marker = gParticleManager[PE_TARGET_GLOW];
  marker.Stop();
  marker.bActive = 0;
  marker.bSpawn = 0;
  mOutgoing.bVisible = 0;
  return CQuizShow::Show();
}

int CMinigameShow02::Hide() {
  StopMarker();
  return CQuizShow::Hide();
}

void CMinigameShow02::LoadTextures() {
  CFormModel::LoadTextures();
  LoadPetTextures();
  for (kyrcore::CMesh& mesh : mFootprintMeshes) mesh.LoadTexture();
}

void CMinigameShow02::UnloadTextures() {
  CFormModel::UnloadTextures();
  UnloadPetTextures();
  for (kyrcore::CMesh& mesh : mFootprintMeshes) mesh.UnLoadTexture();
}

void CMinigameShow02::ResetQuiz() {
  // The size of this pool also sets the number of questions, through IsLastQuestion and
  // AfterVerdict.
  mPool = {PET_BI_M, PET_YA_M, PET_CH_M, PET_TO_M, PET_CH_W, PET_SX_M, PET_BI_W};
  Shuffle(mPool);
  nPoolIndex = 0;
}

void CMinigameShow02::CastStage() {
  mCast = {mPool[0]};
  // Pet 0 of the pool is on stage already, so the next to fetch is 1. mRoundOrder needs a single
  // entry, for the question NextQuestion asks after the intro; StepSwap asks the later ones
  // itself.
  nPoolIndex = 1;
  CastPet(0, mCast[0]);
  mStage[0].SetPosition(vHome.x, vHome.y, vHome.z);
  mRoundOrder = {0};
}

void CMinigameShow02::PlaySubjectVoice() { PlaySoundOnce(kSoundTypePet1 + mCast[0]); }

CQuizShow::SAnswers CMinigameShow02::ChooseAnswers() {
  const int pet = mCast[0];
  std::vector<int> right;
  std::vector<int> wrong;
  for (int item = 0; item < kFootprints; ++item) {
    if (gFootprintRelation[pet][item] == 1) right.push_back(item);
    if (gFootprintRelation[pet][item] == 0) wrong.push_back(item);
  }
  Shuffle(wrong);
  Shuffle(right);
  SAnswers answers;
  for (int i = 0; i < kAnswerSlots; ++i) {
    // Item 0 has to be the right answer, since BuildQuestion takes the slot of the first entry as
    // nRightSlot. The shuffled wrong list gives three different others.
    const int item = i == 0 ? right[0] : wrong[static_cast<size_t>(i - 1)];
    answers.items[i] = item;
    answers.meshes[i] = &mFootprintMeshes[item];
  }
  return answers;
}

// StepAsk counts the answer before it asks this, so the seventh one makes 7 >= 7 and stops the
// clock.
bool CMinigameShow02::IsLastQuestion() const { return nRight + nWrong >= static_cast<int>(mPool.size()); }

bool CMinigameShow02::ClockAdvances() const { return !HintOnScreen(); }

void CMinigameShow02::OnIntroEnd() {
  if (!gHintManager) return;
  gHintManager->ShowHint(kHintFirstShow);
  // NextQuestion has run just before this call, so nRightSlot already names the right TV set.
  if (!gHintManager->IsHint(kHintFirstShow) || nRightSlot < 0) return;
  // The sparkle over the right TV set goes with the first hint only.
  CParticleEffect& marker = gParticleManager[PE_TARGET_GLOW];
  marker.bActive = 1;
  marker.bSpawn = 1;
  marker.vEmitPos = mAnswers[nRightSlot].GetPosition();
}

void CMinigameShow02::OnValidClick() {
  if (gHintManager) gHintManager->ShowHint(kHintStartFirstShow);
  StopMarker();
}

int CMinigameShow02::AfterVerdict() {
  if (nPoolIndex >= static_cast<int>(mPool.size())) {
    bClockRunning = 0;
    return STATE_SET_DONE;
  }
  fLampTarget[0] = 0.0f;
  fTintTarget[0] = 0.3f;
  return STATE_SWAP;
}

void CMinigameShow02::EnterOwnState(int state) {
  if (state != STATE_SWAP) return;
  nStep = 0;
  const kyrmath::Vec3 at = mStage[0].GetPosition();
  mOutgoing.bVisible = 1;
  // The old pet's mesh has to go to mOutgoing before CastPet overwrites it on the stage place.
  if (mOutgoing.pModel && mStage[0].pModel) mOutgoing.pModel->GetMesh() = mStage[0].pModel->GetMesh();
  mOutgoing.SetPosition(at.x, at.y, at.z);
  mStage[0].SetPosition(vHome.x + kSwapDistance, vHome.y, vHome.z);
  CastPet(0, mPool[static_cast<size_t>(nPoolIndex)]);
  SetColor(mStage[0].pModel, 0.0f, 0.0f, 0.0f, 0.0f);
  SetColor(mOutgoing.pModel, 1.0f, 1.0f, 1.0f, 1.0f);
  fLampTarget[0] = 0.0f;
}

int CMinigameShow02::StepOwnState(float dt) {
  if (nState == STATE_SWAP) return StepSwap(dt);
  if (nState != STATE_SET_DONE) return -1;
  if (nPoolIndex < static_cast<int>(mPool.size())) return STATE_SWAP;
  // STATE_HOST_OUT only moves the second host, so he has to be made visible first.
  if (CSimpleObject* host = Model(HostModel(1))) host->bVisible = 1;
  return STATE_HOST_OUT;
}

int CMinigameShow02::StepSwap(float dt) {
  fStateTimer += 1.1f * dt;
  if (fStateTimer <= kSwapSeconds) {
    // The new pet slides in from the right as the last one slides out to the left.
    const float p = fStateTimer / kSwapSeconds;
    // At p = 0.5 the new pet is 2 units right of home at level 0.15, the old one 2 units left at
    // 0.5, both with alpha 0.5. The timer runs at 1.1, so the slide takes 0.65 / 1.1, about 0.59
    // s.
    const float q = 1.0f - p;
    SetColor(mStage[0].pModel, 0.3f * p, 0.3f * p, 0.3f * p, p);
    mStage[0].SetPosition(vHome.x + q * kSwapDistance, vHome.y, vHome.z);
    SetColor(mOutgoing.pModel, q, q, q, q);
    mOutgoing.SetPosition(vHome.x - p * kSwapDistance, vHome.y, vHome.z);
    return -1;
  }
  SetColor(mStage[0].pModel, 0.3f, 0.3f, 0.3f, 1.0f);
  mStage[0].SetPosition(vHome.x, vHome.y, vHome.z);
  // mCast has to change before SetRoundSubject, because the voice and the answers are chosen by
  // mCast[0].
  mCast[0] = mPool[static_cast<size_t>(nPoolIndex)];
  ++nPoolIndex;
  // Matches the colour just set, so UpdateLamps brightens the pet from 0.3 and not from an old
  // level.
  fTint[0] = 0.3f;
  mOutgoing.bVisible = 0;
  nSubject = -1;
  nRound = 0;
  SetRoundSubject(0);
  nRound = 1;
  return STATE_ASK;
}

void CMinigameShow02::RenderEffects() { gParticleManager[PE_TARGET_GLOW].Render(); }
