/*
 * Asks twelve questions about four pets, with CQuizShow's jumping spotlight during the verdicts
 * and its curtain between the groups. mRoundOrder, filled once in the constructor, holds places on
 * the stage, and the place decides the kind of answer: 0 and 1 are cats, 2 and 3 dogs. nRound,
 * advanced by NextQuestion, drives the flow: at 4 and 8 the lamps light up, the curtain passes and
 * OnCurtainOpened asks on, while at 12 the lamps are followed by the closing host.
 */
#include "minigames/MinigameShow03.h"

#include "base/SoundIds.h"
#include "core/Rand.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"

#include <numeric>

CMinigameShow03* gMinigameShow03 = nullptr;

const char* const CMinigameShow03::kCatParts[kCatItems] = {
    "S_predmet_kletka_kot", "S_predmet_klubok_kot", "S_predmet_miska_kot",
    "S_predmet_mjachik_kot", "S_predmet_mysh_kot",  "S_predmet_oshejnikK_kot"};
const char* const CMinigameShow03::kDogParts[kDogItems] = {
    "S_predmet_budka_sobaka",     "S_predmet_miskaS_sobaka",  "S_predmet_mjachikS_sobaka",
    "S_predmet_oshejnikS_sobaka", "S_predmet_povodok_sobaka", "S_predmet_schetka_sobaka"};
const char* const CMinigameShow03::kOtherParts[kOtherItems] = {
    "S_predmet_basket", "S_predmet_budilnik",  "S_predmet_chajnik",  "S_predmet_girja",
    "S_predmet_globus", "S_predmet_malbert",   "S_predmet_nozhnicy", "S_predmet_ochki",
    "S_predmet_podsvechnik", "S_predmet_shahmaty", "S_predmet_telefon", "S_predmet_vaza"};
// ChooseAnswers tells cats from dogs by the place alone, so the cats have to stay at 0 and 1.
const int CMinigameShow03::kStagePets[kGroup] = {PET_GR_W, PET_YA_M, PET_BI_M, PET_YA_W};

namespace {

constexpr const char* kSource = "Source\\MinigameShow03";

std::vector<int> Numbers(int count) {
  std::vector<int> list(static_cast<size_t>(count));
  std::iota(list.begin(), list.end(), 0);
  return list;
}

}  // namespace

CMinigameShow03::CMinigameShow03(kyrcore::CCore* core)
    : CQuizShow(core, {{1, 2, 4, 5}, true, STATE_CURTAIN_IN, true, 100.0f, 150.0f, kSource}),
      mOtherOrder(Numbers(kOtherItems)),
      mCatOrder(Numbers(kCatItems)),
      mDogOrder(Numbers(kDogItems)) {
  // Cat, dog, cat, dog in every group.
  for (int group = 0; group < kQuestions / kGroup; ++group) mRoundOrder.insert(mRoundOrder.end(), {0, 2, 1, 3});
}

CMinigameShow03::~CMinigameShow03() { CMinigameShow03::Release(0); }

void CMinigameShow03::LoadQuizMeshes() {
  for (int i = 0; i < kCatItems; ++i) LoadPart(mCatMeshes[i], kCatParts[i], "Init meshCat");
  for (int i = 0; i < kDogItems; ++i) LoadPart(mDogMeshes[i], kDogParts[i], "Init meshDog");
  for (int i = 0; i < kOtherItems; ++i) LoadPart(mOtherMeshes[i], kOtherParts[i], "Init meshOther");
}

// Each place loads its pet as a model of its own, so the shared pet meshes are not needed and the
// texture methods go through mStage.
void CMinigameShow03::CreateStage() {
  for (int k = 0; k < kGroup; ++k)
    mStage[k].LoadModel(GetCore(), "mini_food.KYRM", FormatText("%sZ", kPetCodes[kStagePets[k]]).c_str(), 0, 2, 1,
                        0, 1);
}

long CMinigameShow03::Release(int flag) {
  CQuizShow::Release(flag);
  // One count serves both lists because kCatItems and kDogItems are both 6.
  for (kyrcore::CMesh* meshes : {mCatMeshes, mDogMeshes})
    for (int i = 0; i < kCatItems; ++i) meshes[i].Release();
  for (kyrcore::CMesh& mesh : mOtherMeshes) mesh.Release();
  return 0;
}

void CMinigameShow03::LoadTextures() {
  CFormModel::LoadTextures();
  for (CSimpleObject& pet : mStage)
    if (pet.pModel) pet.pModel->LoadTextureMesh();
  for (kyrcore::CMesh& mesh : mCatMeshes) mesh.LoadTexture();
  for (kyrcore::CMesh& mesh : mDogMeshes) mesh.LoadTexture();
  for (kyrcore::CMesh& mesh : mOtherMeshes) mesh.LoadTexture();
}

void CMinigameShow03::UnloadTextures() {
  CFormModel::UnloadTextures();
  for (CSimpleObject& pet : mStage)
    if (pet.pModel) pet.pModel->UnLoadTextureMesh();
  for (kyrcore::CMesh& mesh : mCatMeshes) mesh.UnLoadTexture();
  for (kyrcore::CMesh& mesh : mDogMeshes) mesh.UnLoadTexture();
  for (kyrcore::CMesh& mesh : mOtherMeshes) mesh.UnLoadTexture();
}

void CMinigameShow03::ResetQuiz() {
  Shuffle(mCatOrder);
  Shuffle(mDogOrder);
  nCatNext = nDogNext = 0;
  // UpdateSpotlight skips the place in nLastLit, so it has to hold one from 0 to 3 before the
  // first verdict.
  nLastLit = kyrcore::Rand() % kGroup;
}

void CMinigameShow03::PlaySubjectVoice() {
  // nSubject is a place on the stage, not a pet type, so it goes through kStagePets first.
  const int pet = kStagePets[nSubject];
  PlaySoundOnce(kyrcore::Rand() % 2 == 0 ? kSoundTypePet2 + pet : kSoundTypePet1 + pet);
}

CQuizShow::SAnswers CMinigameShow03::ChooseAnswers() {
  Shuffle(mOtherOrder);
  SAnswers answers;
  // Each cat's and each dog's thing is the answer once a show, in a shuffled order.
  if (nSubject < 2) {
    // Six of the twelve questions go to cats and six to dogs, so each counter runs through its six
    // items once.
    const int item = mCatOrder[static_cast<size_t>(nCatNext++ % kCatItems)];
    answers.items[0] = item;
    answers.meshes[0] = &mCatMeshes[item];
  } else {
    const int item = mDogOrder[static_cast<size_t>(nDogNext++ % kDogItems)];
    answers.items[0] = kCatItems + item;
    answers.meshes[0] = &mDogMeshes[item];
  }
  for (int i = 1; i < kAnswerSlots; ++i) {
    // The first three of a shuffled list are always different. Everyday object 5 gets the number 6
    // + 6 + 5 = 17.
    const int item = mOtherOrder[static_cast<size_t>(i - 1)];
    answers.items[i] = kCatItems + kDogItems + item;
    answers.meshes[i] = &mOtherMeshes[item];
  }
  return answers;
}

int CMinigameShow03::AfterVerdict() {
  // NextQuestion has already counted the question just answered, so 4, 8 and 12 mean a finished
  // group.
  if (nRound == kGroup || nRound == 2 * kGroup || nRound >= kQuestions) return STATE_SET_DONE;
  return NextQuestion();
}

int CMinigameShow03::StepOwnState(float dt) {
  if (nState != STATE_SET_DONE) return -1;
  // The lamps light one by one along the stage; then the curtain, or the end of the show.
  fStateTimer += 1.1f * dt;
  if (fStateTimer <= 0.4f) return -1;
  // Keeping the remainder holds the pace at 0.4 / 1.1, about 0.36 s a lamp. A fifth wait follows
  // the fourth lamp before the show moves on.
  fStateTimer -= 0.4f;
  if (nStep < kGroup) {
    fLampTarget[nStep] = fTintTarget[nStep] = 1.0f;
    ++nStep;
    return -1;
  }
  // Here nRound is 4, 8 or 12: the first two bring the curtain, the last one the second host.
  if (nRound < kQuestions - 1) return STATE_CURTAIN_IN;
  if (CSimpleObject* host = Model(HostModel(1))) host->bVisible = 1;
  return STATE_HOST_OUT;
}

int CMinigameShow03::OnCurtainOpened() {
  if (nRound >= kQuestions) return STATE_SET_DONE;
  return NextQuestion();
}
