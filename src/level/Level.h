#pragma once
// CLevel: the single level object (gLevel). It owns the salon while a level is played: the level's
// settings, goals and timers, the customer types' set-up and the arrival episodes, the customer groups,
// and the play counters. Load reads one level file ("Data\Levels\NN.xml") into it and prepares the
// salon from the upgrades the player bought for that salon; the objects of the salon are made once by
// Init and reused from level to level.
#include "math/KyrMath.h"
#include "render/Mesh.h"
#include "scene/SimpleObject.h"
#include "scene/TVset.h"

#include <cstdint>
#include <vector>

class CGroupBuyer;
class CGroupComing;
class CCoffeePot;
class CManPlace;
class CReklama;
class CStation;
class TiXmlElement;

// One of the two goals of a level.
struct SLevelGoal {
  int nValue = 0;   // reached so far
  int nTarget = 0;  // "ValueGoal"
  int nKind = -1;   // 0 money earned, 1 hearts earned, -1 no goal
  int nType = -1;   // the HUD's sub-kind; hearts report -1
  uint8_t bReached = 0;
};

// Level file settings only the level reads (the others are the play globals).
extern float FenRascheskaProb1;
extern float FenRascheskaProb2;
extern float PaketSpeed;

class CLevel {
public:
  static constexpr int kLevelCount = 48;
  static constexpr int kKindCount = 6;  // haircut, massage, wash, vet, style, bowl
  static constexpr int kGoodsCount = 15;
  static constexpr int kTalismanCount = 9;

  CLevel();
  ~CLevel();
  CLevel(const CLevel&) = delete;
  CLevel& operator=(const CLevel&) = delete;

  // Creates the level's long-lived objects once at start-up: the talisman shelf, the TV set and the ten
  // customer types so far.
  bool Init();
  // Prepares the salon for the current player's level and reads the level file at path. A level number
  // outside 1..48, or a file that does not open, plays level 1 instead (logged with the file's name).
  // False only when level 1 cannot be read either.
  bool Load(const char* path);
  // The per-level defaults.
  void Reset();
  bool ReInit();
  bool ReleaseObjects();
  // The ten customer types, each from "Data\Info\<code>.xml"; a type that fails stays null.
  bool InitBuyerTypes();
  // Deletes what a level creates: the customer groups and the arrival episodes.
  void ClearDynamic();
  // Entering level play: the combo meter and the talisman of the player's combo talent, and the
  // tutorial flags of the combo hints.
  bool OnEnterPlay();

  // Play counters and markers.
  int nSeatedByDrag = 0;
  uint8_t bBrokenMarker = 0;
  kyrmath::Vec3 vBrokenMarker{0.0f, 0.0f, 0.0f};

  // Station minigames.
  int nMinigame = -1;
  uint8_t bHelpAllowed = 1;  // the player may help at working stations
  int nMinigameGroup = -1;
  int nMinigameStation = -1;

  // Time, goals and rewards.
  float TimeGame = 0.0f;
  float TimeGold = 0.0f;
  float TimeSilver = 0.0f;
  int nLevelMoney = 0;
  SLevelGoal mGoal[2];
  int BonusGold_Money = 0;
  int BonusGold_Heart = 0;
  int BonusSilver_Money = 0;
  int BonusSilver_Heart = 0;
  int nRewardMoney = 0;
  int nRewardHearts = 0;
  int nMedal = 0;  // 2 gold, 1 silver, 0 none
  // The arrival episodes, latest first, then one empty episode that is never started by time. Owned.
  std::vector<CGroupComing*> vEpisodes;
  int nGoodsSold[kGoodsCount] = {};
  int nGoodsSoldTotal = 0;

  // The salon of this level.
  int nStationCount[kKindCount] = {};
  int nKindCounter[kKindCount] = {};
  uint8_t bGoldWarned = 0;
  uint8_t bSilverWarned = 0;
  float fArrowTime = 0.0f;
  int nWorkerCount = 0;
  int nLevel = 1;
  int nPrevState = 0;
  int nState = 0;  // 0 playing, 1 finished
  int nQueueFirst = 0;
  int nChairCount = 0;
  int nHeldGroup = -1;
  kyrmath::Vec3 vGrabOffset{0.0f, 0.0f, 0.0f};
  int nGroupsInSalon = 0;
  // Every customer group of the level by group id (owned), and those now in the salon.
  std::vector<CGroupBuyer*> vGroups;
  std::vector<CGroupBuyer*> vGroupsInSalon;
  float ComboKoef_Money = 1.0f;
  float fComboMeter = 0.0f;
  float fComboMeterMax = 1.0f;
  float fTalismanTime = 0.0f;
  float fTalismanDuration = 0.0f;
  int nTopGoods = -1;  // the dearest goods item on sale
  int nLastProcedure = -1;
  int nComboCount = 0;
  uint8_t bListDirty = 0;

  CTVset objTV;
  // The talisman shelf: the talisman's clock, the combo meter (scale, fill and glow), the talisman of
  // the chosen combo talent and its running form, and the nine talismans' meshes.
  CSimpleObject objTalismanClock;
  CSimpleObject objMeterScale;
  CSimpleObject objMeterAlpha;
  CSimpleObject objMeterScaleSel;
  float fAlphaTime = 0.0f;
  float fAlphaPulse = 0.0f;
  CSimpleObject objTalisman;
  CSimpleObject objTalismanOn;
  kyrcore::CMesh mTalismanMesh[kTalismanCount];
  kyrcore::CMesh mTalismanMeshOn[kTalismanCount];

  // The heroine's tasks and the player's mouse in the salon.
  // What lies under the mouse this frame; category is also the cursor shape (0 nothing, 1 action,
  // 2 repair, 3 cleaning, 4 shampoo, 5 grab).
  struct SPick {
    float depth = -10000.0f;
    int kind = -1;  // 0 a seated customer, 2 a waiting group, 4 a station, 8 the TV, 16 help at a station
    int target = -1;
    int category = 0;
    uint8_t refused = 0;  // a customer under the mouse whose wish is taken, blocked or over
  };
  static const int kGoodsPrice[kGoodsCount];
  std::vector<CStation*> vStations;  // the stations in play, in list order; not owned
  CManPlace* vQueuePlaces[3] = {};   // the three wait-queue places; not owned
  std::vector<CManPlace*> vChairs;   // the chairs in list order; not owned
  CCoffeePot* pCoffeePot = nullptr;  // not owned; its cup is in hand while taken
  CReklama* pLeaflets = nullptr;     // the leaflet stand; not owned
  SPick mPick;
  // The task the heroine has reached, carried out once per frame.
  void ExecuteSellerTask(float dt);
  // The mouse during play (the HUD's pick area first): what lies under it, and a left click on it.
  void ProcessInput(bool leftClick, bool rightClick);
  void PickAt(const kyrmath::Vec3& mouse);
  void ClickPick();
  // The held group follows the mouse over the chairs, showing the mood a neighbour would give it, and
  // is seated or sent back to its queue place on a click.
  void DragHeldGroup(bool leftClick, bool rightClick);
  void ClickTV();
  bool CupInHand() const;
  bool LeafletInHand() const;
  // A cup or a leaflet handed to a seated customer; false when the customer cannot take it.
  void GiveCup(CGroupBuyer& c);
  void GiveLeaflet(CGroupBuyer& c);
  // Opens the station minigame of kind; false sends the task down the skipped-minigame path.
  bool OpenMinigame(int kind, int buyerType, int param);
  CGroupBuyer* GroupById(int id) const;
  CStation* StationAt(int index) const;

private:
  // The set-up that depends only on the bought upgrades: workers, stations per kind, goods.
  void SetUpSalon();
  void ReadSettings(TiXmlElement* root);
  void ReadGoals(TiXmlElement* root);
  void ReadBuyerTypes(TiXmlElement* root);
  void ReadEpisodes(TiXmlElement* root);
  void EnableBuyerTypes();
  void DeriveGoodsAndFood();
  void ApplyHelpAndHints();
  void InitTalismanShelf(int alphaSetting);
  bool InitTV();
  void SetUpTV();
  void ReleaseTalismanShelf();
};

extern CLevel* gLevel;

// The order of the episodes: later StartTime first, then later StartID.
bool CompareEpisodes(const CGroupComing* a, const CGroupComing* b);
