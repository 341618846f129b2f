// The salon's long-lived objects (made once at start-up) and their arrangement for each level: which
// stations, girls, rugs, seats and props are in play, where they stand, the heroine's walking graph and
// the order in which everything is drawn.
#include "level/Level.h"

#include "base/HintIds.h"
#include "base/SoundIds.h"
#include "base/UpgradeIds.h"
#include "level/InterfaceLayer.h"
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "characters/BuyerType.h"
#include "characters/StaffModels.h"
#include "characters/StationModels.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "interface/MinigameHintManager.h"
#include "scene/DrawLayers.h"
#include "scene/LoadProgress.h"
#include "scene/ParticleManager.h"
#include "scene/PositionObject.h"
#include "scene/SalonModels.h"
#include "scene/Shop.h"
#include "scene/ThinkBubble.h"

#include <cmath>
#include <string>

// These models are shared beyond the level object. InitGoodsModels fills the two arrays,
// InitSeller fills objHandShampoo, and ReleaseStaffAndGoods deletes all of them and sets them back
// to null. An entry is also null when its model failed to load, because loading carries on past a
// failure, so a reader must check the pointer before using it.
kyrgame::CStaticObject3D* objTovar[CLevel::kGoodsCount] = {};
kyrgame::CStaticObject3D* objHand[CLevel::kGoodsCount] = {};
kyrgame::CStaticObject3D* objHandShampoo = nullptr;

namespace {

constexpr const char* kSource = "Source\\Level";
constexpr float kPi = 3.14159265f;

bool Has(int upgrade) { return gCurrentPlayer.HasUpgrade(upgrade); }

// Moves the loading bar on by one notch. It does nothing when no bar exists, so the init methods
// can call it freely between slow loads.
void Step() {
  if (gLoadProgress) gLoadProgress->Step(0, 0);
}

// Only records the error; it does not stop anything. The caller must still return false, and it
// passes its own __LINE__ so that the log points at the failing init and not at this helper.
void Fatal(const char* text, int line) {
  kyrcore::InitError("%s", text);
  kyrcore::ErrorAddFileAndLine(kSource, line);
  kyrcore::AddDebugError();
}

// The effect stays owned by the particle manager. Callers keep the bare pointer and must not
// delete it.
CParticleEffect* Effect(int index) { return &gParticleManager.Get(index); }

// A new engine model of one object, 2D rendering on; null (logged) when the object does not load.
kyrgame::CStaticObject3D* LoadModel(const char* file, const std::string& name, const char* error) {
  auto* model = new kyrgame::CStaticObject3D(gCore);
  if (FAILED(model->LoadModel(file, name.c_str(), 0, 0, 1, 0))) {
    delete model;
    kyrcore::Report(kSource, __LINE__, error);
    return nullptr;
  }
  model->SetRender2D(1);
  return model;
}

// The position in this table is the goods index used by objTovar and objHand, so reordering the
// names changes which model each index shows. The thought-bubble model of an item has the same
// name plus "_Think".
const char* const kGoodsNames[CLevel::kGoodsCount] = {
    "Bantik",      "Myshka",      "Tor",    "Kostochka", "Myachik_1",  "Myachik_2",  "Osheinik_B1", "Osheinik_B2",
    "Osheinik_A1", "Osheinik_A2", "Svinka", "Utochka",   "Meal_myaso", "Meal_zerno", "Meal_trava"};

// Initialises a station and then fills its five effect slots. A negative entry means that the slot
// has no effect and becomes null, so {steam, -1, mist, fur, -1} leaves slots 1 and 4 empty.
void InitWithEffects(CStation& station, const SInitInfoStation& d, const int effects[5]) {
  station.InitStation(&d);
  for (int i = 0; i < 5; ++i) station.pEffects[i] = effects[i] >= 0 ? Effect(effects[i]) : nullptr;
}

void LoadClickOf(CStation& station, const char* file, const char* mesh) {
  const MString names[2] = {MString(file), MString(mesh)};
  station.LoadClick(names);
}

// Here y is drawing depth, not height. It is derived from z through FloorDepth, so callers give
// only the place on the floor and objects are layered to match it.
kyrmath::Vec3 FloorPoint(float x, float z) { return kyrmath::Vec3(x, FloorDepth(z), z); }

void PlaceAt(CStation& station, float x, float z) {
  const kyrmath::Vec3 p = FloorPoint(x, z);
  station.SetPosition(&p);
}

// Lena and the doctor stand at their stations, drawn just in front of them.
void PlaceStaffAt(CStaffMember& staff, const CStation& station) {
  kyrmath::Vec3 p = station.mPos;
  // A smaller y is nearer to the viewer. At an equal depth the figure and its station would have
  // no defined order.
  p.y -= 0.05f;
  staff.SetPosition(&p);
}

}  // namespace

bool CLevel::InitEffectsAndArrows() {
  // A failed effect is logged but does not stop start-up, and the method returns true in every
  // case.
  if (!effectEndLevel.Init()) kyrcore::Report(kSource, __LINE__, "Init effectEndLevel");
  if (!effectEndGoal.Init()) kyrcore::Report(kSource, __LINE__, "Init effectEndGoal");
  for (CPawOkBubble& bubble : objPawOk) bubble.Init();
  objPolochka.Init();
  Step();
  for (int i = 0; i < 3; ++i) {
    CSimpleObject& arrow = objHintArrow[i];
    arrow.LoadModel2D(gCore, "Hint_strelka.KYRM", "Hint_strelka_01");
    arrow.bTexMatrix = 1;
    arrow.mTexMatrix = kyrmath::Mat4::Identity();
    // The angle becomes a direction (sin a, 0, cos a) in the floor plane. Arrow 0 gets pi, which
    // points along (0, 0, -1); the other two get -0.75 pi, which gives the diagonal (-0.71, 0,
    // -0.71).
    const float a = i == 0 ? kPi : -0.75f * kPi;
    if (arrow.pModel) {
      arrow.pModel->SetOrientation(kyrmath::Vec3(std::sin(a), 0.0f, std::cos(a)),
                                   kyrmath::Vec3(0.0f, 1.0f, 0.0f));
    }
  }
  objHintArrow[0].SetPosition(1.0f, layer::kSalonHintArrow, 8.0f);
  return true;
}

bool CLevel::InitProps() {
  if (!InitTV()) return false;
  Step();
  const SInitInfoCoffeePot pot = CoffeePotInfo();
  if (!objCoffeePot.Init(&pot)) {
    Fatal("Init coffee", __LINE__);
    return false;
  }
  // A starting value only. SetUpProps replaces it, and the stack count set below, with what the
  // player owns in the level.
  objCoffeePot.SetUpgradeLevel(1);
  Step();
  SInitInfoClick stacks[3];
  LeafletStandInfo(stacks);
  if (!objReklama.Init(stacks)) {
    Fatal("Init reklama", __LINE__);
    return false;
  }
  objReklama.nStacks = 3;
  Step();
  return true;
}

bool CLevel::InitStations() {
  // Both stations of a kind are initialised from one shared description. Only their effects
  // differ, so that two stations working at once do not drive the same particle system.
  const SInitInfoStation haircut = StationInfo(CStation::kHaircut);
  const int haircut1[5] = {PE_HAIRCUT_STEAM_1, -1, PE_HAIRCUT_MIST_1, PE_HAIRCUT_FUR_1, -1},
            haircut2[5] = {PE_HAIRCUT_STEAM_2, -1, PE_HAIRCUT_MIST_2, PE_HAIRCUT_FUR_2, -1};
  InitWithEffects(mStationStr[0], haircut, haircut1);
  InitWithEffects(mStationStr[1], haircut, haircut2);
  Step();
  const SInitInfoStation massage = StationInfo(CStation::kMassage);
  const int massage1[5] = {PE_MASSAGE_STEAM_1, PE_MASSAGE_HANDS_1, PE_MASSAGE_MIST_1, -1, -1},
            massage2[5] = {PE_MASSAGE_STEAM_2, PE_MASSAGE_HANDS_2, PE_MASSAGE_MIST_2, -1, -1};
  InitWithEffects(mStationMas[0], massage, massage1);
  InitWithEffects(mStationMas[1], massage, massage2);
  Step();
  const int style[5] = {PE_STYLE_STEAM, -1, PE_STYLE_RIBBON_1, PE_STYLE_RIBBON_2, PE_STYLE_FLASH};
  InitWithEffects(mStationSty, StationInfo(CStation::kStyle), style);
  Step();
  const int vet[5] = {PE_VET_SPARKS_1, -1, PE_VET_SPARKS_2, -1, PE_VET_SLEEP};
  InitWithEffects(mStationVet, StationInfo(CStation::kVet), vet);
  Step();
  const SInitInfoStationMoika wash = WashStationInfo();
  const int wash1[5] = {PE_WASH_STEAM_1, -1, PE_WASH_FOAM_BIG_1, PE_WASH_FOAM_SMALL_1, -1},
            wash2[5] = {PE_WASH_STEAM_2, -1, PE_WASH_FOAM_BIG_2, PE_WASH_FOAM_SMALL_2, -1};
  InitWithEffects(mStationMoi[0], wash, wash1);
  InitWithEffects(mStationMoi[1], wash, wash2);
  Step();
  // The wash stations have a derived type. The casts give every element the type CStation*,
  // without which the braced list would not compile in a range loop.
  for (CStation* s : {static_cast<CStation*>(&mStationMoi[0]), static_cast<CStation*>(&mStationMoi[1]),
                      &mStationStr[0], &mStationStr[1], &mStationMas[0], &mStationMas[1]})
    LoadClickOf(*s, "t_stanky.kyrt", "t_stanok");
  LoadClickOf(mStationSty, "t_stanky.kyrt", "t_stil");
  LoadClickOf(mStationVet, "t_stanky.kyrt", "t_doc");
  Step();
  const SInitInfoStation bowlInfo = StationInfo(CStation::kBowl);
  for (CMiskaStation& bowl : mStationMis) bowl.InitStation(&bowlInfo);
  Step();
  // Builds the names eda01 to eda03 for the food models, which are shared by both bowls and freed
  // in ReleaseStaffAndGoods.
  for (int i = 0; i < 3; ++i)
    gFoodModels[i] = LoadModel("miska.KYRM", "eda0" + std::to_string(i + 1), "Init objEda");
  for (CMiskaStation& bowl : mStationMis) LoadClickOf(bowl, "t_miska.KYRT", "t_miska2");
  struct SSounds {
    CStation* station;
    int work, helped;
  } sounds[] = {{&mStationStr[0], kSoundStrizhka1, kSoundStrizhkaM1},
                {&mStationStr[1], kSoundStrizhka2, kSoundStrizhkaM2},
                {&mStationMas[0], kSoundMassazh1, kSoundMassazhM1},
                {&mStationMas[1], kSoundMassazh2, kSoundMassazhM2},
                {&mStationMoi[0], kSoundMoika1, kSoundMoikaM1},
                {&mStationMoi[1], kSoundMoika2, kSoundMoikaM2},
                {&mStationSty, kSoundStilM, kSoundStil},
                {&mStationVet, kSoundDoktorM, kSoundDoktor}};
  for (const SSounds& s : sounds) {
    s.station->nSoundWork = s.work;
    s.station->nSoundHelped = s.helped;
  }
  Step();
  return true;
}

bool CLevel::InitSeller() {
  objShampoo.LoadModel2D(gCore, "Shampun.KYRM", "Shampun");
  // The x shift is relative to the position the object has after loading, so the model has to be
  // loaded first.
  objShampoo.SetPosition(objShampoo.GetPosition().x + 0.35f, 33.664326f, -13.55f);
  objHandShampoo = LoadModel("Shampun.KYRM", "Shampun_in_hand", "Init objHandShampoo");
  Step();
  if (!mSeller.Init()) {
    Fatal("Init seller", __LINE__);
    return false;
  }
  // The seller's particle slots map to consecutive effects starting at kFirstEffect. Each slot
  // borrows the raw system pointer, and the manager keeps ownership.
  for (int i = 0; i < CSeller::kEffects; ++i)
    mSeller.mParticles[i].sys = gParticleManager.Get(CSeller::kFirstEffect + i).pSystem.get();
  // The global points into this level object, so it is valid only as long as the level exists.
  gSeller = &mSeller;
  return true;
}

void CLevel::InitGoodsModels() {
  for (int g = 0; g < kGoodsCount; ++g)
    objTovar[g] = LoadModel("Tovary.KYRM", std::string(kGoodsNames[g]) + "_Think", "Init objTovar");
  Step();
  for (int g = 0; g < kGoodsCount; ++g) objHand[g] = LoadModel("Tovary.KYRM", kGoodsNames[g], "Init objHand");
  Step();
}

// Needs InitStations to have run, because Lena and the doctor are placed from their stations'
// positions. After a failure, the workers created so far stay in pWorkers until
// ReleaseStaffAndGoods deletes them. The places given here are provisional, as ArrangeStations
// moves everyone for each level.
bool CLevel::InitStaff() {
  const float xs[3] = {7.5f, 10.15f, 12.4f};
  for (int i = 0; i < 3; ++i) {
    const SWorkerInfo info = WorkerInfo(i, FloorPoint(xs[i], -13.0f));
    pWorkers[i] = new CWorker();
    if (!pWorkers[i]->Init(&info)) {
      Fatal("Init Worker", __LINE__);
      return false;
    }
    Step();
  }
  const SStaffInfo lena = LenaInfo();
  if (!mLena.Init(&lena)) {
    Fatal("Init Lena", __LINE__);
    return false;
  }
  // The style and vet stations hold pointers to their staff, who are members of the level and are
  // not owned by the station.
  mStationSty.pLena = &mLena;
  PlaceStaffAt(mLena, mStationSty);
  const SStaffInfo doctor = DoctorInfo();
  if (!mDoctor.Init(&doctor)) {
    Fatal("Init Doctor", __LINE__);
    return false;
  }
  mStationVet.pDoctor = &mDoctor;
  PlaceStaffAt(mDoctor, mStationVet);
  Step();
  return true;
}

// Reads the first seat of each queue place, so LoadWaitQueue must come first.
void CLevel::InitRugs() {
  for (int i = 0; i < 3; ++i) {
    objKovrik[i].Load();
    objKovrik[i].pEffect = Effect(29 + i);
    // Each rug gets its own depth, 10.936, 10.952 and 10.968, so that rugs which overlap keep a
    // fixed drawing order. SetUpRugsAndQueue uses the same formula, and the two must stay in step.
    const kyrmath::Vec3 p(mQueue[i].vSeat[0].x, 10.936f + 0.016f * static_cast<float>(i), mQueue[i].vSeat[0].z);
    objKovrik[i].SetPosition(&p);
  }
}

void CLevel::InitMinigameHints() {
  // Drops any earlier manager, so calling this again does not leak. If the file does not load, the
  // global is left null and the game goes on without these hints.
  delete gMinigameHintManager;
  gMinigameHintManager = new CMinigameHintManager();
  if (gMinigameHintManager->Load("Data\\Interface\\MsBoxHint_Minigame.xml")) return;
  delete gMinigameHintManager;
  gMinigameHintManager = nullptr;
  kyrcore::Report(kSource, __LINE__, "Init HintMinigame");
}

bool CLevel::LoadWaitQueue(const char* file) { return LoadWaitQueueFile(file, mQueue); }

bool CLevel::LoadChairs(const char* file) { return LoadChairsFile(file, mChairs); }

// Every pointer is set to null after its delete, so a second call has no effect. Lena, the doctor
// and the seller are members of the level and are not released here.
void CLevel::ReleaseStaffAndGoods() {
  for (CWorker*& worker : pWorkers) {
    delete worker;
    worker = nullptr;
  }
  for (int g = 0; g < kGoodsCount; ++g) {
    delete objTovar[g];
    objTovar[g] = nullptr;
    delete objHand[g];
    objHand[g] = nullptr;
  }
  delete objHandShampoo;
  objHandShampoo = nullptr;
  for (kyrgame::CStaticObject3D*& food : gFoodModels) {
    delete food;
    food = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------------
// The arrangement for one level

void CLevel::SetUpRugsAndQueue() {
  // The first rug is part of every level, while the other two must be bought. Speed is a separate
  // upgrade and is applied to all three, visible or not.
  objKovrik[0].bVisible = 1;
  objKovrik[1].bVisible = Has(kUpgradeKovrik2) ? 1 : 0;
  objKovrik[2].bVisible = Has(kUpgradeKovrik3) ? 1 : 0;
  const int speeds[3] = {kUpgradeKovrik1Speed, kUpgradeKovrik2Speed, kUpgradeKovrik3Speed};
  for (int i = 0; i < 3; ++i) {
    objKovrik[i].SetSpeed(Has(speeds[i]) ? 1 : 0);
    // The position is copied first so that SetPosition does not read through a pointer into the
    // object it is changing. The queue place is set before its seat is read, so the rug below
    // lands under the seat's current place.
    const kyrmath::Vec3 at = mQueue[i].vPos;
    mQueue[i].SetPosition(&at);
    const kyrmath::Vec3 p(mQueue[i].vSeat[0].x, 10.936f + 0.016f * static_cast<float>(i), mQueue[i].vSeat[0].z);
    objKovrik[i].SetPosition(&p);
  }
}

// Turns purchases into the list of working stations. It only raises nStationCount and
// gProcedureDefaults, so both must be cleared before a new level is set up. nWorkerCount must also
// be set by then, since it decides which girls are active.
void CLevel::SetUpStations() {
  // One row for each kind of station, with -1 where an upgrade or a second station does not exist.
  // The bowls use times of 6 and 9, and all other kinds use 10 and 15.
  struct SKindUpgrades {
    int kind, first, firstRemont, firstSpeed, second, secondRemont, secondSpeed;
    float timeSpeed, timeNormal;
  } kinds[] = {
      {CStation::kBowl, kUpgradeMiska1, -1, kUpgradeMiska1Speed, kUpgradeMiska2, -1, kUpgradeMiska2Speed, 6, 9},
      {CStation::kWash, kUpgradeMoika1, kUpgradeMoika1Remont, kUpgradeMoika1Speed, kUpgradeMoika2,
       kUpgradeMoika2Remont, kUpgradeMoika2Speed, 10, 15},
      {CStation::kHaircut, kUpgradeStrijka1, kUpgradeStrijka1Remont, kUpgradeStrijka1Speed, kUpgradeStrijka2,
       kUpgradeStrijka2Remont, kUpgradeStrijka2Speed, 10, 15},
      {CStation::kMassage, kUpgradeMasaj1, kUpgradeMasaj1Remont, kUpgradeMasaj1Speed, kUpgradeMasaj2,
       kUpgradeMasaj2Remont, kUpgradeMasaj2Speed, 10, 15},
      {CStation::kVet, kUpgradeVet, -1, kUpgradeVetSpeed, -1, -1, -1, 10, 15},
      {CStation::kStyle, kUpgradeStyle, kUpgradeStyleRemont, kUpgradeStyleSpeed, -1, -1, -1, 10, 15}};
  // Filters out the -1 entries, so HasUpgrade is never asked about an upgrade that does not exist.
  auto bought = [](int id) { return id >= 0 && Has(id); };
  for (const SKindUpgrades& k : kinds) {
    // Without the first station the whole kind is skipped, even if the second one is owned. This
    // keeps slot 0 filled whenever a count is above zero, which the loop that builds vStations
    // relies on.
    if (!Has(k.first)) continue;
    gProcedureDefaults[k.kind] = 1;
    pStations[k.kind][0]->SetUpgrades(bought(k.firstRemont), bought(k.firstSpeed), k.timeSpeed, k.timeNormal, 50,
                                      65);
    nStationCount[k.kind] = 1;
    if (k.second >= 0 && Has(k.second)) {
      pStations[k.kind][1]->SetUpgrades(bought(k.secondRemont), bought(k.secondSpeed), k.timeSpeed, k.timeNormal,
                                        50, 65);
      nStationCount[k.kind] = 2;
    }
  }
  ArrangeStations();
  mDoctor.SetActive(nStationCount[CStation::kVet] > 0);
  mLena.SetActive(nStationCount[CStation::kStyle] > 0);
  // The list is rebuilt from the counts, by kind and then by slot, and nIndex is a station's
  // position in it. If the first two kinds have 2 and 1 stations, those three get indices 0, 1 and
  // 2. Adding or removing entries later would make the stored indices wrong.
  vStations.clear();
  for (int kind = 0; kind < kKindCount; ++kind)
    for (int slot = 0; slot < nStationCount[kind]; ++slot) vStations.push_back(pStations[kind][slot]);
  for (size_t i = 0; i < vStations.size(); ++i) {
    vStations[i]->nPlaceKind = 4;
    vStations[i]->nIndex = static_cast<int>(i);
    vStations[i]->Reset();
  }
  for (int i = 0; i < 3; ++i)
    if (pWorkers[i]) pWorkers[i]->SetActive(i < nWorkerCount);
}

// Chooses floor places by what has been bought. First stations stand in the front row at z = -7
// and second ones in the back row at z = -12.8. A station that is not in play may be given a spot
// that another one uses, which does not matter because it never enters vStations.
void CLevel::ArrangeStations() {
  const bool m = Has(kUpgradeMasaj1), w = Has(kUpgradeMoika2), h = Has(kUpgradeStrijka2);
  if (m) {
    PlaceAt(mStationStr[0], 0.0f, -7.0f);
    // Without the second wash station, the haircut station takes the free back spot at x = -5.
    // With it, the haircut station moves to x = 3 to leave room.
    PlaceAt(mStationStr[1], w ? 3.0f : -5.0f, -12.8f);
    PlaceAt(mStationMoi[1], -5.0f, -12.8f);
    PlaceAt(mStationMoi[0], -8.0f, -7.0f);
    PlaceAt(mStationMas[1], -13.0f, -12.8f);
    PlaceAt(mStationMas[0], -16.0f, -7.0f);
  } else if (w && h) {
    PlaceAt(mStationStr[0], -3.0f, -7.0f);
    PlaceAt(mStationStr[1], 1.0f, -12.8f);
    PlaceAt(mStationMoi[1], -8.0f, -12.8f);
    PlaceAt(mStationMoi[0], -12.0f, -7.0f);
  } else if (w || h) {
    // Exactly one of the two second stations is owned in this branch, so both can be given the
    // same back spot at x = -5.3.
    PlaceAt(mStationStr[0], 0.0f, -7.0f);
    PlaceAt(mStationStr[1], -5.3f, -12.8f);
    PlaceAt(mStationMoi[1], -5.3f, -12.8f);
    PlaceAt(mStationMoi[0], -10.0f, -7.0f);
  } else {
    PlaceAt(mStationStr[0], 0.0f, -7.0f);
    PlaceAt(mStationMoi[0], -9.0f, -7.0f);
  }
  if (Has(kUpgradeMiska2)) {
    PlaceAt(mStationMis[0], 4.0f, -1.15f);
    PlaceAt(mStationMis[1], 10.0f, -1.15f);
  } else {
    PlaceAt(mStationMis[0], 8.0f, -1.15f);
  }
  PlaceAt(mStationVet, 17.4f, -4.5f);
  // The style station uses the front right corner while it is free, and moves to the back one once
  // the vet is there.
  PlaceAt(mStationSty, 17.4f, Has(kUpgradeVet) ? -12.8f : -4.5f);
  // Effect offsets are indexed by station kind. They are applied after all the placing above, as
  // the effects have to follow the final positions. Kinds with a single station have a null second
  // slot, hence the check.
  const float offsets[kKindCount][2] = {{0, 2.1f}, {0, 2.1f}, {0, 1.2f}, {0, 2.1f}, {0, 2.1f}, {0, 0.5f}};
  for (int kind = 0; kind < kKindCount; ++kind)
    for (CStation* s : pStations[kind])
      if (s) s->PlaceEffects(offsets[kind]);
  float girls[3][2];
  // With both the vet and the style station in play, the style station fills the back right corner
  // at x = 17.4, so the girls stand further left, between 7.3 and 13.1. Without the third girl,
  // two wider places are used and the third entry merely repeats the second.
  if (Has(kUpgradeStyle) && Has(kUpgradeVet)) {
    const float g[3][2] = {{7.3f, -13.6f}, {10.4f, -13.2f}, {13.1f, -13.6f}};
    std::copy(&g[0][0], &g[0][0] + 6, &girls[0][0]);
  } else if (!Has(kUpgradeWorker3)) {
    const float g[3][2] = {{12.0f, -12.8f}, {15.3f, -12.8f}, {15.3f, -12.8f}};
    std::copy(&g[0][0], &g[0][0] + 6, &girls[0][0]);
  } else {
    const float g[3][2] = {{9.0f, -12.7f}, {12.3f, -12.3f}, {15.0f, -12.7f}};
    std::copy(&g[0][0], &g[0][0] + 6, &girls[0][0]);
  }
  for (int i = 0; i < 3; ++i) {
    const kyrmath::Vec3 p = FloorPoint(girls[i][0], girls[i][1]);
    if (pWorkers[i]) pWorkers[i]->SetPosition(&p);
  }
  // Staff do not follow their stations by themselves, so they are placed again now that the
  // stations have moved.
  PlaceStaffAt(mLena, mStationSty);
  PlaceStaffAt(mDoctor, mStationVet);
}

void CLevel::SetUpProps() {
  int stand = 0;
  // The upgrades count only in sequence: the third without the second still gives 1 stack. The
  // result runs from 0 to 3, and 0 means there is no stand.
  if (Has(kUpgradeReklama)) stand = Has(kUpgradeReklama2) ? (Has(kUpgradeReklama3) ? 3 : 2) : 1;
  objReklama.nAvailable = objReklama.nStacks = objReklama.nShown = stand;
  // Level -1 means no coffee pot, 0 the basic one and 1 the improved one. BuildPathGraph and
  // RegisterObjects test for a level of at least 0 to decide whether the table is needed.
  objCoffeePot.SetUpgradeLevel(Has(kUpgradeCoffee) ? (Has(kUpgradeCoffee2) ? 1 : 0) : -1);
  SetUpTV();
}

void CLevel::SetUpChairs() {
  // The chairs are read from the file again for each level, because the shift below changes their
  // coordinates in place.
  LoadChairs("Data\\Info\\Chairs.xml");
  vChairs.clear();
  nChairCount = 0;
  // Puts a chair into play and returns its position. Ids are handed out in the order of the calls,
  // so nId equals the chair's index in vChairs.
  auto take = [this](int chair) {
    mChairs[chair].nId = nChairCount++;
    vChairs.push_back(&mChairs[chair]);
    return mChairs[chair].vPosObject;
  };
  CShop* room = gCurrentShop;
  int seats = 2;
  const kyrmath::Vec3 sofa = take(1);
  kyrmath::Vec3 seatPos[3] = {kyrmath::Vec3(0, 0, 0), sofa, kyrmath::Vec3(0, 0, 0)};
  if (room) seatPos[0] = room->vSeatPos[0], seatPos[2] = room->vSeatPos[2];
  // Each side has a small chair that its second upgrade replaces with a larger one. Chair 3 alone
  // adds one seat to the sofa's two, and together with chair 4 it adds two. The other side works
  // the same way, so the total runs from 2 to 6.
  if (Has(kUpgradeChair3)) {
    seatPos[0] = take(Has(kUpgradeChair4) ? 0 : 3);
    seats = Has(kUpgradeChair4) ? 4 : 3;
  }
  if (Has(kUpgradeChair5)) {
    seatPos[2] = take(Has(kUpgradeChair6) ? 2 : 4);
    seats += Has(kUpgradeChair6) ? 2 : 1;
  }
  // With 3 or 4 seats the furniture is on one side of the sofa only, so everything moves by 4.25.
  // Owning chairs 3 and 4 gives 4 seats and the shift, while owning all the chairs gives 6 seats
  // and none.
  const float shift = seats == 3 || seats == 4 ? 4.25f : 0.0f;
  for (kyrmath::Vec3& p : seatPos) p.x += shift;
  // Rectangle, seats, group and child points must move together with the chair. BuildPathGraph
  // derives its walking points from vSeat, so it has to run after this.
  for (CManPlace* chair : vChairs) {
    chair->vPosObject.x += shift;
    chair->mRect.left += shift;
    chair->mRect.right += shift;
    for (kyrmath::Vec3& seat : chair->vSeat) seat.x += shift;
    chair->vGroup.x += shift;
    chair->vChild.x += shift;
  }
  if (!room) return;
  room->bFurniture = 1;
  for (int i = 0; i < 3; ++i) room->vSeatPos[i] = seatPos[i];
  if (room->pRoomState) {
    room->pRoomState->mSeatCount = seats;
    room->pRoomState->mCabinetKind = Has(kUpgradeShkaf) ? 1 : 0;
  }
}

void CLevel::SetUpGoods(const int goods[kGoodsCount]) {
  CShop* room = gCurrentShop;
  if (!room) return;
  room->SetGoods(goods);
  const kyrmath::Vec3 table = room->objStol.pModel ? room->objStol.GetPosition() : kyrmath::Vec3(0, 0, 0);
  // The pot and the stand both take their depth from the table's z and not from their own, which
  // keeps them layered with the table although they stand at different z values.
  const float y = FloorDepth(table.z);
  const kyrmath::Vec3 pot(table.x - 0.9f, y + 0.016f, table.z + 1.3f);
  const kyrmath::Vec3 stand(table.x + 1.6f, y + 0.016f, table.z + 1.8f);
  objCoffeePot.SetPosition(&pot);
  objReklama.SetPosition(&stand);
}

void CLevel::PrepareRoom() {
  CShop* room = gCurrentShop;
  if (!room) return;
  room->LoadDesignTextures();
  room->UnloadUnusedDesigns();
  room->ResetExtras();
  room->Update(0.0f, nullptr);
}

// Rebuilds the seller's walking graph from the finished arrangement. It reads vStations, vChairs
// and the workers' positions, so SetUpStations and SetUpChairs must have run before it, and
// SetUpProps too for the table.
void CLevel::BuildPathGraph() {
  CPathGraph& path = mSeller.mPath;
  path.Release();
  const kyrmath::Rect2 bounds(-20.0f, -15.0f, 20.0f, 11.0f);
  path.SetBounds(&bounds);
  // In these 2D points the second coordinate is the floor's z. The index is stored only when the
  // point was accepted; otherwise the target keeps its earlier value.
  auto add = [&path](float x, float z, int* index) {
    const kyrmath::Vec2 p(x, z);
    if (path.AddPoint(&p) && index) *index = path.GetPointCount() - 1;
  };
  add(-2.5f, 2.0f, nullptr);
  add(16.7f, 3.1f, nullptr);
  add(-18.65f, -12.15f, nullptr);
  // The seller stops beside a seat, not on it: a seat at (2, 6) gives the walking point (3.5,
  // 2.2). The second limit protects the fixed-size seat arrays.
  for (CManPlace* chair : vChairs)
    for (int s = 0; s < chair->nPlaceCount && s < CManPlace::kMaxSeats; ++s)
      add(chair->vSeat[s].x + 1.5f, chair->vSeat[s].z - 3.8f, &chair->nSeatPathPoint[s]);
  for (CStation* s : vStations) {
    add(s->mPosSeller.x, s->mPosSeller.y, &s->nPathPoint);
    // The help point is stored as an offset from the seller's place, so it moves with the station.
    add(s->mPosSeller.x + s->dHelpPoint.x, s->mPosSeller.y + s->dHelpPoint.y, &s->nHelpPoint);
  }
  auto exclude = [&path](float l, float t, float r, float b) {
    const kyrmath::Rect2 rect(l, t, r, b);
    path.AddExclude(&rect);
  };
  // Keeps the seller out of a 2 by 1 rectangle around each girl at work.
  for (int i = 0; i < nWorkerCount && i < 3; ++i) {
    if (!pWorkers[i]) continue;
    const kyrmath::Vec3 p = pWorkers[i]->mPos;
    exclude(p.x - 1.0f, p.z - 0.5f, p.x + 1.0f, p.z + 0.5f);
  }
  exclude(-20.0f, -3.0f, -11.0f, 15.0f);
  // The table blocks the way only when something uses it. RegisterObjects draws it under the same
  // condition, and the two must agree, or the seller would walk through a visible table or around
  // an invisible one.
  if (gCurrentShop && (objCoffeePot.nLevel >= 0 || objReklama.nStacks > 0)) {
    const kyrmath::Vec3 p = gCurrentShop->objStol.GetPosition();
    exclude(p.x - 3.0f, p.z - 1.0f, p.x + 3.3f, p.z + 0.5f);
  }
  const struct {
    int upgrade;
    CStation* station;
  } blockers[] = {{kUpgradeVet, &mStationVet},         {kUpgradeStyle, &mStationSty},
                  {kUpgradeMasaj1, &mStationMas[0]},   {kUpgradeMoika1, &mStationMoi[0]},
                  {kUpgradeStrijka1, &mStationStr[0]}, {kUpgradeMiska1, &mStationMis[0]}};
  for (const auto& b : blockers)
    if (Has(b.upgrade)) path.AddExclude(&b.station->mRectExclude);
  // The second bowl is the only second station that adds a blocked rectangle, and it requires both
  // bowl upgrades, as in SetUpStations.
  if (Has(kUpgradeMiska1) && Has(kUpgradeMiska2)) path.AddExclude(&mStationMis[1].mRectExclude);
  // Comes last, so that the graph is built from the complete set of points and blocked rectangles.
  path.Build();
}

// Rebuilds the list from nothing for each level, so objects from the last arrangement do not
// linger. The list receives pointers to objects that live elsewhere, and it depends on vStations
// and the counts made by SetUpStations.
void CLevel::RegisterObjects() {
  CRenderList& list = mRenderList;
  list.Clear();
  if (nLevel == 1) list.Add(&objHintArrow[0]);
  // Unlike the other two arrows, which belong to levels 1 and 6, this one depends on the player's
  // progress and is listed in any level until the bowl hint has been shown.
  if (!gCurrentPlayer.bHintShown[kHintMiska]) list.Add(&objHintArrow[1]);
  if (nLevel == 6) list.Add(&objHintArrow[2]);
  list.Add(&objTalismanClock);
  list.Add(&effectEndLevel);
  list.Add(&effectEndGoal);
  for (int e : {46, 39, 36, 28}) list.Add(Effect(e));
  if (nStationCount[CStation::kBowl] > 0)
    for (int e : {25, 26, 27}) {
      list.Add(Effect(e));
      // These three effects are switched on here as well as listed, and only when there is a bowl
      // in play.
      Effect(e)->bActive = 1;
    }
  for (int e : {32, 33, 34, 35}) list.Add(Effect(e));
  list.Add(&gInterfaceLayer);
  list.Add(&mSeller);
  list.Add(&mLena);
  list.Add(&mDoctor);
  for (int i = 0; i < nWorkerCount && i < 3; ++i) list.Add(pWorkers[i]);
  for (CStation* s : vStations) list.Add(s);
  if (Has(kUpgradeMoika1)) list.Add(&objShampoo);
  if (gCurrentShop && (objCoffeePot.nLevel >= 0 || objReklama.nStacks > 0)) list.Add(&gCurrentShop->objStol);
  list.Add(&objReklama);
  list.Add(&objCoffeePot);
  list.Add(&objTV);
  for (CPawOkBubble& bubble : objPawOk) list.Add(&bubble);
  list.Add(&objPolochka);
}
