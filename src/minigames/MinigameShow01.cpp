/*
 * Fills in the hooks of CQuizShow for a quiz about five pets on a stage, asked about food or about
 * animal silhouettes as nMode says. ResetQuiz lays out a pool of fifteen in three groups, and
 * CastNextGroup puts one group on stage at a time. ChooseAnswers draws its items from the relation
 * tables, which LoadQuizMeshes must have filled. After a group's last question the lamps run on,
 * then off, and the curtain closes for the next cast; once the pool is used up the host is shown
 * instead.
 */
#include "minigames/MinigameShow01.h"

#include "base/SoundIds.h"
#include "core/Rand.h"
#include "menus/MenuCommon.h"

#include <algorithm>
#include <initializer_list>

CMinigameShow01* gMinigameShow01 = nullptr;
// 1 marks a right answer, 0 one that may be shown as wrong, and -1 one left out of the question.
// Both tables start as zeros and are of use only after LoadQuizMeshes.
int gFoodRelation[CQuizShow::kPetTypes][CMinigameShow01::kFoods] = {};
int gSilhouetteRelation[CQuizShow::kPetTypes][CMinigameShow01::kSilhouettes] = {};

// The Food values index this list as well as the relation table, so a new part must go into the
// list and the enum at the same position.
const char* const CMinigameShow01::kFoodParts[kFoods] = {
    "S_food_ananas",  "S_food_banan",   "S_food_becon",    "S_food_bone",   "S_food_brocoli",
    "S_food_fish",    "S_food_grusha",  "S_food_jabloko",  "S_food_kaktus", "S_food_kapusta",
    "S_food_kolbasa", "S_food_konfeta", "S_food_kukuruza", "S_food_moloko", "S_food_morkov",
    "S_food_noga",    "S_food_pomidor", "S_food_rog",      "S_food_syr",    "S_food_zhelud"};

// Kept in the order of Silhouette, for the same reason.
const char* const CMinigameShow01::kSilhouetteParts[kSilhouettes] = {
    "S_siluet_akula",   "S_siluet_begemot", "S_siluet_belka",    "S_siluet_bizon",   "S_siluet_bobr",
    "S_siluet_burunduk", "S_siluet_garila", "S_siluet_giena",    "S_siluet_gus",     "S_siluet_kenguru",
    "S_siluet_krab",    "S_siluet_lev",     "S_siluet_lisa",     "S_siluet_los",     "S_siluet_makaka",
    "S_siluet_nosorog", "S_siluet_pantera", "S_siluet_petuh",    "S_siluet_pingvin", "S_siluet_slon",
    "S_siluet_tushkan", "S_siluet_verbljut", "S_siluet_volk",    "S_siluet_zhuk",    "S_siluet_zhyraf"};

namespace {

constexpr const char* kSource = "Source\\MinigameShow01";

enum Food { ANANAS, BANAN, BECON, BONE, BROCOLI, FISH, GRUSHA, JABLOKO, KAKTUS, KAPUSTA, KOLBASA, KONFETA,
            KUKURUZA, MOLOKO, MORKOV, NOGA, POMIDOR, ROG, SYR, ZHELUD };
enum Silhouette { AKULA, BEGEMOT, BELKA, BIZON, BOBR, BURUNDUK, GARILA, GIENA, GUS, KENGURU, KRAB, LEV, LISA,
                  LOS, MAKAKA, NOSOROG, PANTERA, PETUH, PINGVIN, SLON, TUSHKAN, VERBLJUT, VOLK, ZHUK, ZHYRAF };

struct SRelation {
  int pet;
  std::initializer_list<int> right;
  std::initializer_list<int> never;
};

// What each pet eats, and what it would never be offered.
const SRelation kFoodTable[] = {
    {CQuizShow::PET_SX_W, {BECON, BONE, KOLBASA, NOGA}, {FISH, GRUSHA, MOLOKO}},
    {CQuizShow::PET_TO_M, {BROCOLI, KAPUSTA, KUKURUZA, ROG}, {ANANAS, BANAN, GRUSHA, JABLOKO, POMIDOR}},
    {CQuizShow::PET_YA_M, {FISH, KOLBASA, MOLOKO}, {BECON, NOGA}},
    {CQuizShow::PET_YA_W, {BECON, BONE, KOLBASA, NOGA}, {FISH, GRUSHA, MOLOKO}},
    {CQuizShow::PET_CH_M, {KUKURUZA, ROG, SYR},
     {ANANAS, BANAN, BROCOLI, GRUSHA, JABLOKO, KAPUSTA, KOLBASA, MORKOV, POMIDOR}},
    {CQuizShow::PET_BI_M, {BECON, BONE, KOLBASA, NOGA}, {FISH, GRUSHA, MOLOKO}},
    {CQuizShow::PET_SX_M, {BANAN, JABLOKO},
     {ANANAS, BROCOLI, GRUSHA, KAPUSTA, KOLBASA, KONFETA, KUKURUZA, MOLOKO, MORKOV, NOGA, POMIDOR, SYR}},
    {CQuizShow::PET_CH_W, {BROCOLI, KAPUSTA, MORKOV}, {ANANAS, BANAN, GRUSHA, JABLOKO, KAKTUS, KUKURUZA, POMIDOR, ROG}},
    {CQuizShow::PET_GR_W, {FISH, KOLBASA, MOLOKO}, {BECON, NOGA}},
    {CQuizShow::PET_BI_W, {KUKURUZA, ZHELUD},
     {ANANAS, BANAN, BROCOLI, GRUSHA, JABLOKO, KAKTUS, KAPUSTA, MOLOKO, MORKOV, POMIDOR, ROG, SYR}}};

// Which animal's shape each pet is most like.
const SRelation kSilhouetteTable[] = {
    {CQuizShow::PET_SX_W, {GIENA, VOLK}, {LISA, PANTERA}},
    {CQuizShow::PET_TO_M, {GUS, PETUH}, {PINGVIN}},
    {CQuizShow::PET_YA_M, {LEV, PANTERA}, {GIENA, LISA}},
    {CQuizShow::PET_YA_W, {GIENA, LISA, VOLK}, {BOBR, BURUNDUK, GARILA, LEV, MAKAKA, PANTERA, TUSHKAN}},
    {CQuizShow::PET_CH_M, {BURUNDUK, TUSHKAN}, {BELKA, BOBR, KENGURU}},
    {CQuizShow::PET_BI_M, {GIENA, VOLK}, {LISA, PANTERA}},
    {CQuizShow::PET_SX_M, {GARILA, MAKAKA}, {}},
    {CQuizShow::PET_CH_W, {BELKA, BOBR}, {BURUNDUK, KENGURU, TUSHKAN}},
    {CQuizShow::PET_GR_W, {LEV, PANTERA}, {GIENA, LISA}},
    {CQuizShow::PET_BI_W, {BEGEMOT, BIZON, LOS}, {NOSOROG, SLON, VERBLJUT, ZHYRAF}}};

// Each row is found by its pet, so the rows may stand in any order, but every pet needs one. The
// zeros go in first, so a repeated load gives the same table; an item in both lists would end up
// as -1.
template <int N>
void FillRelation(int (&table)[CQuizShow::kPetTypes][N], const SRelation (&rows)[CQuizShow::kPetTypes]) {
  for (const SRelation& row : rows) {
    std::fill(std::begin(table[row.pet]), std::end(table[row.pet]), 0);
    for (int item : row.right) table[row.pet][item] = 1;
    for (int item : row.never) table[row.pet][item] = -1;
  }
}

}  // namespace

CMinigameShow01::CMinigameShow01(kyrcore::CCore* core)
    : CQuizShow(core, {{1, 2, 3, 4, 5}, true, STATE_CURTAIN_IN, true, 140.0f, 210.0f, kSource}) {
  mCast.reserve(kStagePets);
}

CMinigameShow01::~CMinigameShow01() { CMinigameShow01::Release(0); }

void CMinigameShow01::LoadQuizMeshes() {
  LoadPetMeshes("Init meshAnimal");
  for (int i = 0; i < kFoods; ++i) LoadPart(mFoodMeshes[i], kFoodParts[i], "Init meshKorm");
  for (int i = 0; i < kSilhouettes; ++i) LoadPart(mSilhouetteMeshes[i], kSilhouetteParts[i], "Init meshSiluet");
  FillRelation(gFoodRelation, kFoodTable);
  FillRelation(gSilhouetteRelation, kSilhouetteTable);
}

long CMinigameShow01::Release(int flag) {
  CQuizShow::Release(flag);
  for (kyrcore::CMesh& mesh : mFoodMeshes) mesh.Release();
  for (kyrcore::CMesh& mesh : mSilhouetteMeshes) mesh.Release();
  return 0;
}

void CMinigameShow01::LoadTextures() {
  CFormModel::LoadTextures();
  LoadPetTextures();
  // Only the set for the current mode is loaded, so nMode must be chosen before this runs.
  if (nMode == MODE_FOOD)
    for (kyrcore::CMesh& mesh : mFoodMeshes) mesh.LoadTexture();
  else
    for (kyrcore::CMesh& mesh : mSilhouetteMeshes) mesh.LoadTexture();
}

void CMinigameShow01::UnloadTextures() {
  CFormModel::UnloadTextures();
  UnloadPetTextures();
  // Both sets are let go, so it does not matter whether nMode has changed since the load.
  for (kyrcore::CMesh& mesh : mFoodMeshes) mesh.UnLoadTexture();
  for (kyrcore::CMesh& mesh : mSilhouetteMeshes) mesh.UnLoadTexture();
}

void CMinigameShow01::ResetQuiz() {
  std::vector<int> dogs = {PET_BI_M, PET_SX_W, PET_YA_W};
  std::vector<int> cats = {PET_YA_M, PET_GR_W};
  std::vector<int> others = {PET_CH_M, PET_TO_M, PET_CH_W, PET_SX_M, PET_BI_W};
  const auto shuffleAll = [&] {
    Shuffle(others);
    Shuffle(cats);
    Shuffle(dogs);
  };
  // Groups one and two hold all ten pets, each with a cat and a dog or two; group three brings back
  // one dog or cat with four of the others.
  shuffleAll();
  // The first five hold one cat, one dog and three others; the next five hold the second cat, the
  // two dogs left and the last two others.
  mPool = {cats[0], dogs[0], others[0], others[1], others[2], cats[1], dogs[1], dogs[2], others[3], others[4]};
  shuffleAll();
  mPool.push_back(kyrcore::Rand() % 2 == 0 ? dogs[0] : cats[0]);
  mPool.insert(mPool.end(), others.begin(), others.begin() + 4);
  nPoolIndex = 0;
  nLastLit = kyrcore::Rand() % kStagePets;
}

void CMinigameShow01::CastNextGroup() {
  mCast.clear();
  // nPoolIndex carries over from group to group, and its reaching the end of the pool tells
  // StepOwnState that no group is left.
  for (int k = 0; k < kStagePets && nPoolIndex < static_cast<int>(mPool.size()); ++k)
    mCast.push_back(mPool[static_cast<size_t>(nPoolIndex++)]);
  Shuffle(mCast);
  for (int k = 0; k < static_cast<int>(mCast.size()); ++k) CastPet(k, mCast[static_cast<size_t>(k)]);
}

void CMinigameShow01::CastStage() {
  CastNextGroup();
  mRoundOrder = {0, 1, 2, 3, 4};
  Shuffle(mRoundOrder);
}

const char* CMinigameShow01::StartDialog() const { return nMode == MODE_FOOD ? "show01_start" : "show03_start"; }

const char* CMinigameShow01::EndDialog() const { return nMode == MODE_FOOD ? "show01_end" : "show03_end"; }

// The pet voices must lie in the order of the pet types, as the type is the offset from the first.
void CMinigameShow01::PlaySubjectVoice() { PlaySoundOnce(kSoundTypePet1 + mCast[static_cast<size_t>(nSubject)]); }

CQuizShow::SAnswers CMinigameShow01::ChooseAnswers() {
  const int pet = mCast[static_cast<size_t>(nSubject)];
  const bool food = nMode == MODE_FOOD;
  const int count = food ? kFoods : kSilhouettes;
  std::vector<int> right;
  std::vector<int> wrong;
  // An item at -1 goes into neither list, so it is not shown at all. In the food mode PET_SX_M has
  // 2 right foods and 12 at -1, which leaves 6 of the 20 to serve as wrong ones.
  for (int item = 0; item < count; ++item) {
    const int relation = food ? gFoodRelation[pet][item] : gSilhouetteRelation[pet][item];
    if (relation == 1) right.push_back(item);
    if (relation == 0) wrong.push_back(item);
  }
  Shuffle(wrong);
  Shuffle(right);
  SAnswers answers;
  for (int i = 0; i < kAnswerSlots; ++i) {
    // Slot 0 holds the right answer. This relies on every pet having at least one right item and
    // kAnswerSlots - 1 wrong ones in both tables, so keep to that when editing the rows.
    const int item = i == 0 ? right[0] : wrong[static_cast<size_t>(i - 1)];
    answers.items[i] = item;
    answers.meshes[i] = food ? &mFoodMeshes[item] : &mSilhouetteMeshes[item];
  }
  return answers;
}

// There is one question for each pool entry, so fifteen answers, right or wrong, end the quiz.
bool CMinigameShow01::IsLastQuestion() const { return nRight + nWrong >= static_cast<int>(mPool.size()); }

int CMinigameShow01::AfterVerdict() {
  if (nRound < kStagePets) return NextQuestion();
  return STATE_SET_DONE;
}

void CMinigameShow01::EnterOwnState(int state) {
  if (state == STATE_STAGE_OFF) nStep = 0;
  if (state == STATE_CURTAIN_IN) std::fill(std::begin(fLampTarget), std::end(fLampTarget), 0.0f);
}

int CMinigameShow01::StepOwnState(float dt) {
  const bool done = nState == STATE_SET_DONE;
  if (!done && nState != STATE_STAGE_OFF) return -1;
  // The lamps run along the stage one tick at a time: on when a group is done, off before the curtain.
  const float tick = done ? 0.4f : 0.25f;
  // The timer runs 1.1 times as fast as the clock, so a tick of 0.4 takes about 0.36 seconds and
  // one of 0.25 about 0.23. What is left over after a tick is kept for the next.
  fStateTimer += 1.1f * dt;
  if (fStateTimer <= tick) return -1;
  fStateTimer -= tick;
  // One place is switched a tick, and -1 keeps the state. Leaving takes a further tick after the
  // last place, so a full run over five places is six ticks.
  if (nStep < kStagePets) {
    fLampTarget[nStep] = done ? 1.0f : 0.0f;
    fTintTarget[nStep] = done ? 1.0f : 0.3f;
    ++nStep;
    return -1;
  }
  if (!done) return STATE_CURTAIN_IN;
  // With fifteen in the pool, the show goes on at 5 and 10 and ends at 15.
  if (nPoolIndex < static_cast<int>(mPool.size())) return STATE_STAGE_OFF;
  if (CSimpleObject* host = Model(HostModel(1))) host->bVisible = 1;
  return STATE_HOST_OUT;
}

void CMinigameShow01::OnCurtainFade(float shown) {
  fStageAlpha = shown;
  // A pet whose tint is still moving is passed over. OnCurtainClosed sets the tint to 0 against a
  // target of 0.3, so a new cast is skipped here until its tint has arrived.
  for (int k = 0; k < nPlaces; ++k)
    if (fTint[k] == fTintTarget[k]) SetPetColour(k, fTint[k], fStageAlpha);
}

void CMinigameShow01::OnCurtainClosed() {
  nSubject = -1;
  nRound = 0;
  CastNextGroup();
  for (int k = 0; k < nPlaces; ++k) {
    fTint[k] = 0.0f;
    fTintTarget[k] = 0.3f;
    SetPetColour(k, 0.0f, 0.0f);
  }
  Shuffle(mRoundOrder);
}

int CMinigameShow01::OnCurtainOpened() { return NextQuestion(); }
