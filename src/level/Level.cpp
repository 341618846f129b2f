#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "base/TalentIds.h"
#include "base/UpgradeIds.h"
#include "base/Useful.h"
#include "characters/BuyerType.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupComing.h"
#include "characters/GroupType.h"
#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Xml.h"
#include "game/MouseCursor.h"
#include "game/StaticObject3D.h"
#include "interface/GameInterface.h"
#include "interface/HintManager.h"
#include "interface/MinigameHintManager.h"
#include "render/RenderSystem.h"
#include "scene/ParticleManager.h"
#include "scene/SalonModels.h"
#include "scene/Shop.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tinyxml.h>

CLevel* gLevel = nullptr;
float FenRascheskaProb1 = 0.3f;
float FenRascheskaProb2 = 0.6f;
float PaketSpeed = 1.0f;

namespace {

constexpr const char* kSource = "Source\\Level";
constexpr const char* kFirstLevelFile = "Data\\Levels\\01.xml";

// The goods item each goods upgrade 30 + k puts on sale; items 12 to 14 are the bowl foods.
constexpr int kGoodsOfUpgrade[CLevel::kGoodsCount] = {0, 1, 2, 3, 13, 4, 5, 10, 11, 12, 6, 7, 8, 9, 14};
constexpr int kCabinetGoods = 12;  // items 0..11 stand in the cabinet
constexpr int kFoodMeat = 12, kFoodGrain = 13, kFoodGreens = 14;

// The first and second station upgrade of each kind (haircut, massage, wash, vet, style, bowl); -1 none.
constexpr int kStationUpgrades[CLevel::kKindCount][2] = {{kUpgradeStrijka1, kUpgradeStrijka2},
                                                         {kUpgradeMasaj1, kUpgradeMasaj2},
                                                         {kUpgradeMoika1, kUpgradeMoika2},
                                                         {kUpgradeVet, -1},
                                                         {kUpgradeStyle, -1},
                                                         {kUpgradeMiska1, kUpgradeMiska2}};

constexpr const char* kShelfFile = "Polochka_01.KYRM";
// What a procedure earns, the bowl's food more; the talents 11 "RPG_Strijka" to 16 "RPG_Miska", one a
// station kind in kind order, add their bonus to it.
constexpr int kStationPrice = 10, kBowlPrice = 15, kStationTalentBonus = 5;

// The talisman of a combo talent: 0-2 speed walk (sneakers), 3-5 hearts (perfume), 6-8 skipped minigames.
const char* const kTalismanMeshes[CLevel::kTalismanCount] = {
    "polochka_ked_01",  "polochka_ked_02",  "polochka_ked_03",  "polochka_duxi_01", "polochka_duxi_02",
    "polochka_duxi_03", "polochka_okna_01", "polochka_okna_02", "polochka_okna_03"};
const char* const kTalismanRunning[3] = {"polochka_ked_work", "polochka_duxi_work", "polochka_okna_work"};

bool Has(int upgrade) { return gCurrentPlayer.HasUpgrade(upgrade); }

// Kills the effect's particles and switches it on, its spawn clock restarted.
void Restart(int effect) {
  CParticleEffect& e = gParticleManager[effect];
  e.Stop();
  e.bActive = 1;
}

// Switches the effect off and kills its particles.
void Shut(int effect) {
  CParticleEffect& e = gParticleManager[effect];
  e.bActive = e.bSpawn = 0;
  e.Stop();
}

// An effect stands still while it is off, and what is written into it then never ages: every effect
// that the heroine, the customers, the rugs and the combos feed in play is switched on, and what the
// heroine and the talisman left from the last stretch of play is wiped.
void StartPlayEffects() {
  for (int e = PE_HEROINE_DUST; e <= PE_LEVEL_SPARKLE; ++e) Restart(e);
  for (int e = PE_RING_HEARTS_MINUS; e <= PE_PAW_PRINTS; ++e) gParticleManager[e].bActive = 1;
  Restart(PE_PAW_PRINTS);
  Restart(PE_COMBO_STARS);
  for (int e = PE_RUG_CLEANING_1; e <= PE_RUG_CLEANING_3; ++e) gParticleManager[e].bActive = 1;
}

// The goods table: per goods upgrade 30 + k, its goods item when bought, else -1.
void MakeGoodsTable(int table[CLevel::kGoodsCount]) {
  for (int k = 0; k < CLevel::kGoodsCount; ++k) table[k] = Has(kUpgradeTovar1 + k) ? kGoodsOfUpgrade[k] : -1;
}

MString BuyerTypeElement(int type) {
  MString name;
  name.Format("BuyerType%02d", type);
  return name;
}

// Whether anyone could ever come: the file names a customer type or an arrival episode.
bool NamesArrivals(TiXmlElement* root) {
  if (kyrcore::FirstChildElementNoCase(root, "Episode")) return true;
  for (int i = 0; i < kGroupTypeCount; ++i)
    if (kyrcore::FirstChildElementNoCase(root, BuyerTypeElement(i).c_str())) return true;
  return false;
}

// Logs the episodes from first on, which are past what a level holds.
void DropEpisodesFrom(TiXmlElement* first) {
  int dropped = 0;
  for (TiXmlElement* e = first; e; e = kyrcore::NextSiblingElementNoCase(e, "Episode")) ++dropped;
  kyrcore::Report(kSource, __LINE__,
                  std::to_string(dropped) + " episodes from " + kyrcore::DescribeElement(first) +
                      " on are past the " + std::to_string(CLevel::kMaxEpisodes) + " a level holds: dropped");
}

bool NeedsTooManyWorkers(int type, int workers) {
  return gGroupTypes[type] && gGroupTypes[type]->nWorkersNeeded > workers;
}

// Whether the pets of this type eat only the special food, which the salon does not sell.
bool LacksSpecialFood(int type) {
  return gGroupTypes[type] && gGroupTypes[type]->bSpecialFood && !Has(kUpgradeTovar6);
}

// The level owns the group types' table: whatever it holds when a level is made or released is freed.
void ReleaseGroupTypes() {
  for (CGroupType*& type : gGroupTypes) {
    if (type) type->Release();
    delete type;
    type = nullptr;
  }
}

}  // namespace

bool CompareEpisodes(const CGroupComing* a, const CGroupComing* b) {
  if (!a || !b) return false;
  if (a->StartTime != b->StartTime) return a->StartTime > b->StartTime;
  return a->StartID > b->StartID;
}

CLevel::CLevel() {
  vEpisodes.reserve(10);
  vStations.reserve(10);
  vGroups.reserve(50);
  ReleaseGroupTypes();
  CStation* const stations[kKindCount][2] = {{&mStationStr[0], &mStationStr[1]},
                                             {&mStationMas[0], &mStationMas[1]},
                                             {&mStationMoi[0], &mStationMoi[1]},
                                             {&mStationVet, nullptr},
                                             {&mStationSty, nullptr},
                                             {&mStationMis[0], &mStationMis[1]}};
  std::copy(&stations[0][0], &stations[0][0] + kKindCount * 2, &pStations[0][0]);
  Reset();
  SetLevelService(this);
}

CLevel::~CLevel() {
  if (LevelService() == this) SetLevelService(nullptr);
  ReleaseObjects();
  if (gSeller == &mSeller) gSeller = nullptr;
}

bool CLevel::Init() {
  const int alphaSetting = gCore->GetRender()->GetRenderSetingID("MT_ALPHA");
  if (alphaSetting < 0) kyrcore::Report(kSource, __LINE__, "No find render seting MT_ALPHA.");
  InitEffectsAndArrows();
  InitTalismanShelf(alphaSetting);
  if (!InitProps() || !InitStations() || !InitSeller()) return false;
  InitGoodsModels();
  if (!InitBuyerTypes()) {
    kyrcore::Report(kSource, __LINE__, "InitBuyerTypes");
    return false;
  }
  if (!LoadWaitQueue("Data\\Info\\GameObjects.xml") || !LoadChairs("Data\\Info\\Chairs.xml")) {
    kyrcore::Report(kSource, __LINE__, "InitGameObjects");
    return false;
  }
  if (!InitStaff()) return false;
  InitRugs();
  InitMinigameHints();
  Reset();
  ClearDynamic();
  mSeller.Reset();
  effectEndLevel.Stop();
  effectEndGoal.Stop();
  return true;
}

void CLevel::InitTalismanShelf(int alphaSetting) {
  struct SPart {
    CSimpleObject* object;
    const char* model;
    float y;
  } parts[] = {{&objTalismanClock, "Miniclock_01", 16.1f},
               {&objMeterAlpha, "Alfa", 15.6f},
               {&objMeterScale, "Shkala", 15.4f},
               {&objMeterScaleSel, "Shkala_sel", 15.5f}};
  for (const SPart& part : parts) {
    part.object->LoadModel2D(gCore, kShelfFile, part.model);
    const kyrmath::Vec3 p = part.object->GetPosition();
    part.object->SetPosition(p.x, part.y, p.z);
  }
  objTalismanClock.bTexMatrix = 1;
  objTalismanClock.mTexMatrix = kyrmath::Mat4::Identity();
  // The meter's fill is drawn see-through; without the setting it keeps the one it has.
  kyrcore::CSubMesh fill;
  if (alphaSetting >= 0 && objMeterAlpha.pModel && objMeterAlpha.pModel->GetMesh().GetSubMesh(0, fill) >= 0) {
    fill.RenderSetingID = alphaSetting;
    objMeterAlpha.pModel->GetMesh().SetSubMesh(0, fill);
  }
  for (CSimpleObject* talisman : {&objTalisman, &objTalismanOn}) {
    talisman->Release();
    talisman->MakeModel(gCore).SetRender2D(1);
  }
  objTalisman.SetPosition(-13.551f, 16.0f, 10.6f);
  objTalismanOn.SetPosition(-13.551f, 16.016f, 10.6f);
  for (int i = 0; i < kTalismanCount; ++i) {
    gCore->GetRender()->LoadMesh(kShelfFile, mTalismanMesh[i], kTalismanMeshes[i], 0, 2, 0);
    gCore->GetRender()->LoadMesh(kShelfFile, mTalismanMeshOn[i], kTalismanRunning[i / 3], 0, 2, 0);
  }
}

bool CLevel::InitTV() {
  const SInitInfoClick info = TVInfo();
  if (!objTV.Init(&info)) {
    kyrcore::Report(kSource, __LINE__, "Init TVset");
    return false;
  }
  objTV.SetPositionXYZ(0.0f, 9.0f, 0.0f);
  return true;
}

bool CLevel::InitBuyerTypes() {
  SGroupTypeInfo info[kGroupTypeCount];
  for (int i = 0; i < kGroupTypeCount; ++i) {
    info[i].Clear();
    info[i].SetTypeNumbers(i);
  }
  TiXmlDocument doc;
  for (int i = 0; i < kGroupTypeCount; ++i) {
    const std::string file = std::string("Data\\Info\\") + GroupTypeCode(i) + ".xml";
    TiXmlElement* root = kyrcore::LoadXmlFile(doc, file.c_str()) ? doc.FirstChildElement() : nullptr;
    info[i].MakeNames(root, i);
    delete gGroupTypes[i];
    gGroupTypes[i] = new CGroupType();
    if (!gGroupTypes[i]->Init(&info[i], root)) {
      gGroupTypes[i]->Release();
      delete gGroupTypes[i];
      gGroupTypes[i] = nullptr;
      kyrcore::Report(kSource, __LINE__, "Init GroupType");
    }
  }
  return true;
}

void CLevel::Reset() {
  nSeatedByDrag = 0;
  bBrokenMarker = 0;
  bForsageAllowed = 0;
  nMinigame = nMinigameGroup = nMinigameStation = -1;
  TimeGame = TimeGold = TimeSilver = 0.0f;
  nLevelMoney = 0;
  for (SLevelGoal& goal : mGoal) goal = SLevelGoal();
  BonusGold_Money = BonusGold_Heart = BonusSilver_Money = BonusSilver_Heart = 0;
  std::fill(std::begin(nGoodsSold), std::end(nGoodsSold), 0);
  nGoodsSoldTotal = 0;
  std::fill(std::begin(nStationCount), std::end(nStationCount), 0);
  std::fill(std::begin(nKindCounter), std::end(nKindCounter), 0);
  nWorkerCount = nPrevState = nState = 0;
  bGoldWarned = bSilverWarned = 0;
  fArrowTime = 0.0f;
  nQueueFirst = nChairCount = nGroupsInSalon = 0;
  nHeldGroup = -1;
  ComboKoef_Money = 1.0f;
  fComboMeter = 0.0f;
  fComboMeterMax = 1.0f;
  fTalismanTime = fTalismanDuration = 0.0f;
  nTopGoods = nLastProcedure = -1;
  nComboCount = 0;
  bListDirty = 0;
  objTV.nCount = 3;
  for (CManPlace& chair : mChairs) chair.ClearOccupants();
  for (CManPlace& place : mQueue) place.ClearOccupants();

  LevelSpeed = SpeedMelt = FenSpeed = PaketSpeed = 1.0f;
  FenRascheskaProb1 = 0.3f;
  FenRascheskaProb2 = gFenRascheskaProb = 0.6f;
  PricheskaCount = 4;
  PaketEnable = Paket2 = Paket3 = true;
  Paket4 = false;
  gLevelEnded = 0;
  gShowThinkBubbles = gSellerFree = 1;
  gComboBonusOn = 0;

  for (int p = 0; p < kProcedureCount; ++p) gProcedureDefaults[p] = gProcedureGiven[p] = gProcMax[p] = 0;
  gBuyerTypeCount = 0;
  for (SBuyerType& type : gBuyerTypes) type.Reset();
  gHeartsEarned = 0;
  gHeartsBySex[0] = gHeartsBySex[1] = gPaidBySex[0] = gPaidBySex[1] = 0;
  ResetResults();
}

void CLevel::ClearDynamic() {
  ClearCombos();
  qWaitWorkers.clear();
  if (gGameInterface) gGameInterface->ClearEffects();
  gRichSeated.clear();
  for (CStation* s : vStations) s->Reset();
  for (CKovrik& rug : objKovrik) rug.Reset();
  objCoffeePot.Reset();
  objReklama.Reset();
  for (CGroupComing* episode : vEpisodes) delete episode;
  vEpisodes.clear();
  for (CGroupBuyer* group : vGroups) delete group;
  vGroups.clear();
  vGroupsInSalon.clear();
  nGroupsInSalon = 0;
}

bool CLevel::ReInit() {
  // Only the box's layout follows the new display; a failure there loses no hint.
  if (IMinigameService* windows = MinigameService()) windows->ReInit();
  if (gMinigameHintManager) gMinigameHintManager->ReInit();
  return true;
}

void CLevel::ReleaseTalismanShelf() {
  for (CSimpleObject* o :
       {&objTalismanClock, &objTalisman, &objTalismanOn, &objMeterAlpha, &objMeterScale, &objMeterScaleSel})
    o->Release();
  for (int i = 0; i < kTalismanCount; ++i) {
    mTalismanMesh[i].Release();
    mTalismanMeshOn[i].Release();
  }
}

bool CLevel::ReleaseObjects() {
  ClearDynamic();
  for (CSimpleObject& arrow : objHintArrow) arrow.Release();
  effectEndGoal.Release();
  effectEndLevel.Release();
  objPolochka.Release();
  for (CPawOkBubble& bubble : objPawOk) bubble.Release();
  ReleaseTalismanShelf();
  for (CKovrik& rug : objKovrik) rug.Release();
  objTV.Release();
  ReleaseStaffAndGoods();
  vGroups.shrink_to_fit();
  ReleaseGroupTypes();
  delete gMinigameHintManager;
  gMinigameHintManager = nullptr;
  return true;
}

void CLevel::SetUpSalon() {
  nWorkerCount = 1 + (Has(kUpgradeWorker2) ? 1 : 0) + (Has(kUpgradeWorker2) && Has(kUpgradeWorker3) ? 1 : 0);
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (!Has(kStationUpgrades[kind][0])) continue;
    gProcedureDefaults[kind] = 1;
    const int second = kStationUpgrades[kind][1];
    nStationCount[kind] = second >= 0 && Has(second) ? 2 : 1;
  }
  SetUpRugsAndQueue();
  SetUpStations();
  SetUpProps();
  SetUpChairs();
  int goods[kGoodsCount];
  MakeGoodsTable(goods);
  SetUpGoods(goods);
  // The first of equally dear goods stays the dearest; the price tags offer what is on the shelves.
  int onSale[kGoodsCount];
  int saleCount = 0;
  for (int g : goods) {
    if (g < 0 || g >= kCabinetGoods) continue;
    onSale[saleCount++] = g;
    if (nTopGoods < 0 || kGoodsPrice[g] > kGoodsPrice[nTopGoods]) nTopGoods = g;
  }
  if (IMinigameService* windows = MinigameService()) windows->SetShopGoods(onSale, saleCount);
}

// One disk per TV upgrade bought; without the first the salon has no TV.
void CLevel::SetUpTV() {
  int disks = 0;
  if (Has(kUpgradeTV)) disks = Has(kUpgradeTV2) ? (Has(kUpgradeTV3) ? 3 : 2) : 1;
  objTV.bShow = disks > 0;
  objTV.nCount = objTV.nMaxCount = disks;
  objTV.Reset();
}

void CLevel::SetStationPrices() {
  for (CStation* s : vStations) {
    // A station at work keeps the price its work began with (the styling's is the minigame's).
    if (s->pGroup) continue;
    const int kind = s->ID_procedure;
    const bool talent = gCurrentPlayer.mTalentOwned[kTalentStrijka + kind] != 0;
    s->nPrice = (kind == CStation::kBowl ? kBowlPrice : kStationPrice) + (talent ? kStationTalentBonus : 0);
  }
}

bool CLevel::OnEnterPlay() {
  StartPlayEffects();
  SetStationPrices();
  // The combo meter's size and the talisman's run grow with the talent's step and the salon.
  const int choice = gCurrentPlayer.mComboChoice;
  const bool chosen = choice >= 0 && choice < kTalismanCount;
  if (chosen) {
    const int step = choice % 3;
    const int salon = SPlayerInfo::RoomTierOf(nLevel);
    const float bySalon[SPlayerInfo::kRoomTierCount] = {20.0f, 30.0f, 40.0f};
    const float bySalonStep1[SPlayerInfo::kRoomTierCount] = {20.0f, 20.0f, 30.0f};
    fComboMeterMax = step == 0 ? bySalon[salon] : step == 1 ? bySalonStep1[salon] : 20.0f;
    const float durations[3] = {35.0f, 45.0f, 40.0f};
    fTalismanDuration = durations[choice / 3];
  }
  objTalismanOn.bVisible = 0;
  objMeterScaleSel.bVisible = 0;
  // Only a choice of talent 0 to 8 has a talisman; anything else on a damaged profile means none.
  objTalisman.bVisible = chosen ? 1 : 0;
  if (chosen) {
    if (objTalisman.pModel) objTalisman.pModel->GetMesh() = mTalismanMesh[choice];
    if (objTalismanOn.pModel) objTalismanOn.pModel->GetMesh() = mTalismanMeshOn[choice];
  }
  if (gCurrentShop) gCurrentShop->objPolochka.bVisible = objTalisman.bVisible;
  objMeterScale.bVisible = objMeterAlpha.bVisible = objMeterScaleSel.bVisible = objTalisman.bVisible;
  if (!gCurrentPlayer.bHintShown[kHintBuyerComeCombo] || !gCurrentPlayer.bHintShown[kHintBuyerSitCombo])
    gCurrentPlayer.bHintShown[kHintBuyerComeCombo] = gCurrentPlayer.bHintShown[kHintBuyerSitCombo] = 0;
  return true;
}

bool CLevel::Load(const char* path) {
  std::string file = path ? path : "";
  int level = gCurrentPlayer.mCurLevel;
  if (level < 1 || level > kLevelCount) {
    kyrcore::Report(
        kSource, __LINE__,
        "Wrong level number " + std::to_string(level) + ": playing " + kFirstLevelFile + " instead of " + file);
    gCurrentPlayer.mCurLevel = level = 1;
    file = kFirstLevelFile;
  }
  gRoomTier = SPlayerInfo::RoomTierOf(level);
  gCurrentShop = gShops[gRoomTier];
  Reset();
  ClearDynamic();
  // The last level's end effect would end this one on its first frame.
  effectEndLevel.Stop();
  effectEndGoal.Stop();
  if (gMinigameHintManager) gMinigameHintManager->Close();
  if (gHintManager) gHintManager->Close();
  gCurrentPlayer.SelectRoomUpgrades();
  SetUpSalon();

  TiXmlDocument doc;
  if (!kyrcore::LoadXmlFile(doc, file.c_str())) {
    kyrcore::Report(kSource, __LINE__, "No load xml file " + file);
    return PlayFirstLevelInstead(file);
  }
  TiXmlElement* root = doc.FirstChildElement();
  if (!root) {
    kyrcore::Report(kSource, __LINE__, "Level. Null pointer RootTeg");
    return false;
  }
  if (!NamesArrivals(root)) {
    kyrcore::Report(kSource, __LINE__,
                    "Level file " + file + " has no BuyerType00..09 and no Episode: nobody would ever come");
    return PlayFirstLevelInstead(file);
  }
  ReadSettings(root);
  if (!ReadGoals(root)) return PlayFirstLevelInstead(file);
  ReadBuyerTypes(root);
  ReadEpisodes(root);
  EnableBuyerTypes();
  DeriveGoodsAndFood();
  for (int i = 0; i < kGroupTypeCount; ++i)
    if (gGroupTypes[i] && !gBuyerTypes[i].enabled) gGroupTypes[i]->UnloadTextures();
  for (int i = 0; i < kGroupTypeCount; ++i)
    if (gGroupTypes[i] && gBuyerTypes[i].enabled) gGroupTypes[i]->LoadTextures();
  nLevel = gCurrentPlayer.mCurLevel;
  ApplyHelpAndHints();
  mSeller.Reset();
  ResetViewValues();
  // The arrows wait for the tutorials that point with them.
  for (CSimpleObject& arrow : objHintArrow) arrow.bVisible = 0;
  ApplySellerLook();
  BuildPathGraph();
  if (mSeller.mPath.GetPointCount() > 0) {
    const kyrmath::Vec2 start = mSeller.mPath.GetPoint(0);
    mSeller.SetPosition(start.x, start.y);
  } else {
    mSeller.SetPosition(0.0f, 0.0f);
  }
  PrepareRoom();
  RegisterObjects();
  if (gGameInterface) gGameInterface->Show();
  return true;
}

bool CLevel::PlayFirstLevelInstead(const std::string& file) {
  if (file == kFirstLevelFile) return false;
  kyrcore::Report(kSource, __LINE__, std::string("Playing ") + kFirstLevelFile + " instead",
                  kyrcore::LogLevel::Warning);
  gCurrentPlayer.mCurLevel = 1;
  return Load(kFirstLevelFile);
}

void CLevel::ReadSettings(TiXmlElement* root) {
  auto readFloat = [root](const char* name, float* out) {
    ReadAttrFloat(kyrcore::FirstChildElementNoCase(root, name), out, "Value");
  };
  auto readInt = [root](const char* name, int* out) {
    ReadAttrInt(kyrcore::FirstChildElementNoCase(root, name), out, "Value");
  };
  auto readBool = [root](const char* name, bool* out) {
    ReadAttrBool(kyrcore::FirstChildElementNoCase(root, name), out, "Value");
  };
  LevelSpeed = 1.0f;
  readFloat("LevelSpeed", &LevelSpeed);
  readFloat("SpeedMelt", &SpeedMelt);
  readFloat("TimeGold", &TimeGold);
  readFloat("TimeSilver", &TimeSilver);
  readInt("BonusGold_Money", &BonusGold_Money);
  readInt("BonusGold_Heart", &BonusGold_Heart);
  readInt("BonusSilver_Money", &BonusSilver_Money);
  readInt("BonusSilver_Heart", &BonusSilver_Heart);
  readFloat("FenRascheskaProb1", &FenRascheskaProb1);
  readFloat("FenRascheskaProb2", &FenRascheskaProb2);
  readFloat("FenSpeed", &FenSpeed);
  readInt("PricheskaCount", &PricheskaCount);
  readBool("PaketEnable", &PaketEnable);
  readBool("Paket2", &Paket2);
  readBool("Paket3", &Paket3);
  readBool("Paket4", &Paket4);
  readFloat("PaketSpeed", &PaketSpeed);
  readFloat("ComboKoef_Money", &ComboKoef_Money);
  // With both finishing tools the better chance of a finishing touch, else the smaller one.
  const bool bothTools = Has(kUpgradeComb) && Has(kUpgradeFen);
  gFenRascheskaProb =
      bothTools ? std::max(FenRascheskaProb1, FenRascheskaProb2) : std::min(FenRascheskaProb1, FenRascheskaProb2);
  ReadProcedureWeights(kyrcore::FirstChildElementNoCase(root, "ProcMax"), gProcMax, 10, false);
}

bool CLevel::ReadGoals(TiXmlElement* root) {
  bool playable = true;
  for (int i = 0; i < 2; ++i) {
    TiXmlElement* e = kyrcore::FirstChildElementNoCase(root, i == 0 ? "Goal1" : "Goal2");
    if (!e) continue;
    SLevelGoal& goal = mGoal[i];
    ReadAttrInt(e, &goal.nTarget, "ValueGoal");
    ReadAttrInt(e, &goal.nKind, "Goal");
    ReadAttrInt(e, &goal.nType, "Type");
    // Such a goal is reached before anyone comes, and as the reward it pays nothing or takes away.
    if ((goal.nKind == SLevelGoal::kMoney || goal.nKind == SLevelGoal::kHearts) && goal.nTarget <= 0) {
      kyrcore::Report(kSource, __LINE__,
                      "ValueGoal " + std::to_string(goal.nTarget) + " of " + kyrcore::DescribeElement(e) +
                          " is not above 0: the level is refused");
      playable = false;
    }
  }
  return playable;
}

void CLevel::ReadBuyerTypes(TiXmlElement* root) {
  for (int i = 0; i < kGroupTypeCount; ++i) {
    TiXmlElement* e = kyrcore::FirstChildElementNoCase(root, BuyerTypeElement(i).c_str());
    if (!gGroupTypes[i] || !e || NeedsTooManyWorkers(i, nWorkerCount)) continue;
    gBuyerTypes[i].Load(e, LacksSpecialFood(i));
  }
}

void CLevel::ReadEpisodes(TiXmlElement* root) {
  int count = 0;
  for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(root, "Episode"); e;
       e = kyrcore::NextSiblingElementNoCase(e, "Episode")) {
    if (++count > kMaxEpisodes) {
      DropEpisodesFrom(e);
      break;
    }
    auto* episode = new CGroupComing();
    if (episode->Load(e)) {
      vEpisodes.push_back(episode);
    } else {
      delete episode;
      kyrcore::Report(kSource, __LINE__, "Init episode failed");
    }
  }
  // A strict order (time, then group number) kept stable, so that equal episodes keep the file's order.
  std::stable_sort(vEpisodes.begin(), vEpisodes.end(), CompareEpisodes);
  vEpisodes.push_back(new CGroupComing());
}

void CLevel::EnableBuyerTypes() {
  gBuyerTypeCount = 0;
  for (int i = 0; i < kGroupTypeCount; ++i) {
    if (!gGroupTypes[i] || NeedsTooManyWorkers(i, nWorkerCount)) gBuyerTypes[i].enabled = 0;
    if (gBuyerTypes[i].enabled) ++gBuyerTypeCount;
  }
  if (gBuyerTypeCount == 0) kyrcore::Report(kSource, __LINE__, "Nobody will come in your salon!");
}

void CLevel::DeriveGoodsAndFood() {
  int goods[kGoodsCount];
  MakeGoodsTable(goods);
  for (int i = 0; i < kGroupTypeCount; ++i) {
    const CGroupType* group = gGroupTypes[i];
    if (!group) continue;
    SBuyerType& type = gBuyerTypes[i];
    // Every customer arrives with one heart and holds at most five, whatever the file says.
    type.HeartStart = 2;
    type.HeartMax = 10;
    type.foodServings = 1;
    for (int g : goods) {
      if (g < 0) continue;
      type.goodsWeights[g] = group->nGoodsWeights[g];
      if (g == kFoodGreens) {
        type.foodServings += 1;
        type.foodWish[g - kFoodMeat] = 1;
      } else if (g == kFoodMeat && group->bSpecialFood) {
        type.foodWish[g - kFoodMeat] = 1;
      } else if (g == kFoodGrain && (!group->bSpecialFood || !Has(kUpgradeTovar6))) {
        type.foodWish[g - kFoodMeat] = 1;
      }
    }
  }
  for (SBuyerType& type : gBuyerTypes) {
    if (!type.enabled) continue;
    type.Normalize();
    if (type.goodsTotal != 0) continue;
    // A type that likes none of the goods on sale takes any cabinet goods alike.
    for (int g : goods)
      if (g >= 0 && g < kCabinetGoods) {
        type.goodsWeights[g] = 1;
        ++type.goodsTotal;
      }
  }
}

void CLevel::ApplyHelpAndHints() {
  bHelpAllowed = 1;
  // The first time a level is played its hints are shown; on level 1 the player is not helped at the
  // stations before the tutorial has shown how.
  const bool firstTime = gCurrentPlayer.mMaxLevel <= nLevel;
  if (gHintManager) {
    gHintManager->Close();
    gHintManager->Reset();
    if (firstTime) {
      MString file;
      file.Format("Data\\Levels\\Hint%02d.xml", nLevel);
      gHintManager->LoadLevelHintsFile(file.c_str());
    }
  }
  if (firstTime && nLevel == 1 && gCurrentPlayer.bShowTips) bHelpAllowed = 0;
}

bool CLevel::OnLeavePlay() {
  gParticleManager[PE_LEVEL_SPARKLE].bActive = 0;
  for (CKovrik& rug : objKovrik)
    if (rug.pEffect) rug.pEffect->bActive = 0;
  for (CStation* const(&slots)[2] : pStations)
    for (CStation* s : slots)
      if (s) s->StopAllEffects();
  for (int e : {PE_RING_HEARTS_MINUS, PE_RING_HEARTS_PLUS, PE_STATION_CLEANING, PE_HEARTS_GAINED, PE_HEARTS_LOST,
                PE_PAW_PRINTS, PE_WASH_FOAM_BIG_1, PE_COMBO_STARS})
    Shut(e);
  if (gMouseCursor) gMouseCursor->SetTexture(0);
  for (int e = PE_HEROINE_DUST; e <= PE_COMBO_SPARKLE_2; ++e) gParticleManager[e].bActive = 0;
  return true;
}

void CLevel::ResetViewValues() {
  fTalismanTime = 0.0f;
  gComboBonusOn = 0;
  gSellerSpeedX = gSellerSpeedZ = 17.0f;
  gForsageFactor = 1.45f;
  gCleanTime = 3.0f;
  gWearFactor = 1.0f;
  gMeltFrozen = 0;
  gSkipMinigames = 0;
  gSpeedWalkOn = 0;
  if (objMeterAlpha.pModel) objMeterAlpha.pModel->SetScale(kyrmath::Vec3(1.0f, 1.0f, 1.0f));
  gParticleManager.Get(PE_LEVEL_SPARKLE).bSpawn = 0;
  objTalismanOn.bVisible = 0;
  objTalismanClock.bVisible = 0;
}

int CLevel::GetGoalTarget(int goal) const { return goal >= 0 && goal < 2 ? mGoal[goal].nTarget : 0; }

kyrgame::CStaticObject3D* CLevel::GoodsIcon(int goods) const {
  return goods >= 0 && goods < kGoodsCount ? objTovar[goods] : nullptr;
}

void CLevel::ReleaseWorker(int worker) {
  // She hops back to her place by the wall.
  if (worker >= 0 && worker < nWorkerCount && pWorkers[worker]) pWorkers[worker]->StartStay(true);
}

int CLevel::HelpedStation() const { return mSeller.nHelpStation; }

namespace {
const SLevelGoal* GoalAt(const SLevelGoal (&goals)[2], int goal) {
  return goal >= 0 && goal < 2 ? &goals[goal] : nullptr;
}
}  // namespace

int CLevel::GetGoalValue(int goal) const {
  const SLevelGoal* g = GoalAt(mGoal, goal);
  return g ? g->nValue : 0;
}

int CLevel::GetGoalKind(int goal) const {
  const SLevelGoal* g = GoalAt(mGoal, goal);
  return g ? g->nKind : -1;
}

int CLevel::GetGoalType(int goal) const {
  const SLevelGoal* g = GoalAt(mGoal, goal);
  return g ? g->nType : -1;
}

bool CLevel::IsGoalReached(int goal) const {
  const SLevelGoal* g = GoalAt(mGoal, goal);
  return g && g->bReached;
}

// Coins that reach the counter; the sum stops at the largest int rather than wrapping round.
void CLevel::AddMoney(int amount) {
  const long long sum = static_cast<long long>(nLevelMoney) + amount;
  nLevelMoney = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}
