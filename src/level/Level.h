#pragma once
// CLevel: the single level object (gLevel). It owns the salon while a level is played: the level's
// settings, goals and timers, the customer types' set-up and the arrival episodes, the customer groups,
// and the play counters. Load reads one level file ("Data\Levels\NN.xml") into it and prepares the
// salon from the upgrades the player bought for that salon; the objects of the salon are made once by
// Init and reused from level to level.
#include "base/Services.h"
#include "characters/Doctor.h"
#include "characters/Lena.h"
#include "characters/ManPlace.h"
#include "characters/MiskaStation.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "characters/StationMoika.h"
#include "characters/StyleStation.h"
#include "characters/VetStation.h"
#include "characters/Worker.h"
#include "math/KyrMath.h"
#include "render/Mesh.h"
#include "scene/CoffeePot.h"
#include "scene/ComboPopup.h"
#include "scene/EffectEndGoal.h"
#include "scene/EffectEndLevel.h"
#include "scene/Kovrik.h"
#include "scene/PawOkBubble.h"
#include "scene/PolochkaEffect.h"
#include "scene/Reklama.h"
#include "scene/RenderList.h"
#include "scene/SimpleObject.h"
#include "scene/TVset.h"

#include <cstdint>
#include <deque>
#include <list>
#include <string>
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
  static constexpr int kMoney = 0;
  static constexpr int kHearts = 1;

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

class CLevel : public ILevelService {
public:
  static constexpr int kLevelCount = 48;
  static constexpr int kKindCount = 6;  // haircut, massage, wash, vet, style, bowl
  static constexpr int kGoodsCount = 15;
  static constexpr int kTalismanCount = 9;
  // The episodes a level file may hold; no level comes near it (three at most), and a damaged file's
  // rest is dropped rather than held in memory.
  static constexpr int kMaxEpisodes = 100;

  CLevel();
  ~CLevel() override;
  CLevel(const CLevel&) = delete;
  CLevel& operator=(const CLevel&) = delete;

  // Creates the level's long-lived objects once at start-up: the effects, the tutorial arrows, the
  // talisman shelf, the props, the ten stations, the heroine and the staff, the goods models, the
  // customer types, the queue places and chairs, the rugs, and the hints of the station minigames.
  bool Init();
  // Prepares the salon for the current player's level and reads the level file at path. A level number
  // outside 1..48, a file that does not open, or one that cannot be played (it names no customer type
  // and no episode, or a money or hearts goal of 0 or less) plays level 1 instead (logged with the
  // file's name). False only when level 1 cannot be read either.
  bool Load(const char* path);
  // The per-level defaults.
  void Reset();
  bool ReInit();
  bool ReleaseObjects();
  // The ten customer types, each from "Data\Info\<code>.xml"; a type that fails stays null.
  bool InitBuyerTypes();
  // Deletes what a level creates: the customer groups and the arrival episodes.
  void ClearDynamic();
  // Entering level play: the salon's particle effects run, the stations' prices, the combo meter and
  // the talisman of the player's combo talent, and the tutorial flags of the combo hints.
  bool OnEnterPlay();
  // Leaving level play (not for the pause menu over it): the salon's effects stop and the mouse cursor
  // is the arrow again.
  bool OnLeavePlay();
  // One frame of play: 2 once the end effect has played through (the results follow), else 0.
  int Update(float dt);
  // Draws the salon: the room, then every registered object in depth order.
  void Render();

  // The salon set-up of a level load, from the bought upgrades.
  void ArrangeStations();
  void BuildPathGraph();
  void RegisterObjects();
  // Back to the values a running talisman changes.
  void ResetViewValues();
  // The heroine dressed as the current profile says, or afresh at random (at start-up and every load).
  void ApplySellerLook() { mSeller.ApplyProfileLook(); }
  bool InitStations();
  bool LoadWaitQueue(const char* file);
  bool LoadChairs(const char* file);

  // ILevelService (CheckGoal is with the goals below)
  float GetTimeGame() const override { return TimeGame; }
  int GetGoalTarget(int goal) const override;
  kyrgame::CStaticObject3D* GoodsIcon(int goods) const override;
  void ReleaseWorker(int worker) override;
  int HelpedStation() const override;
  void AllowForsage() override { bForsageAllowed = 1; }
  int GetGoalValue(int goal) const override;
  int GetGoalKind(int goal) const override;
  int GetGoalType(int goal) const override;
  bool IsGoalReached(int goal) const override;
  int GetLevelNumber() const override { return nLevel; }
  float GetTimeGold() const override { return TimeGold; }
  float GetTimeSilver() const override { return TimeSilver; }
  int GetMoney() const override { return nLevelMoney; }
  void AddMoney(int amount) override;
  bool IsPlayerCarrying() const override { return nHeldGroup >= 0 || CupInHand() || LeafletInHand(); }

  // Play counters and markers.
  int nSeatedByDrag = 0;
  uint8_t bBrokenMarker = 0;
  kyrmath::Vec3 vBrokenMarker{0.0f, 0.0f, 0.0f};

  // Station minigames.
  int nMinigame = -1;
  uint8_t bHelpAllowed = 1;  // the player may help at working stations
  // Set once a station's work has gone far enough for its tutorial to offer help; until then a click on a
  // working station is no help task.
  uint8_t bForsageAllowed = 0;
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

  // The props, the stations and the list the level draws in depth order.
  CReklama objReklama;
  CCoffeePot objCoffeePot;
  CTVset objTV;
  CSimpleObject objShampoo;
  CStation mStationStr[2];
  CStation mStationMas[2];
  CStationMoika mStationMoi[2];
  CVetStation mStationVet;
  CStyleStation mStationSty;
  CMiskaStation mStationMis[2];
  // The stations by kind and slot; the vet and style rows have no second slot.
  CStation* pStations[kKindCount][2] = {};
  // The stations in play, kinds in order, first slot first; the index is the place number.
  std::vector<CStation*> vStations;
  std::deque<int> qWaitWorkers;
  CEffectEndLevel effectEndLevel;
  // The tutorial arrows: the first drag, the bowl and the leaflets.
  CSimpleObject objHintArrow[3];
  CWorker* pWorkers[3] = {};  // owned
  CManPlace mQueue[3];
  CKovrik objKovrik[3];
  CManPlace mChairs[5];
  std::vector<CManPlace*> vChairs;  // in the order they were taken
  CSeller mSeller;
  CLena mLena;
  CDoctor mDoctor;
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
  // What the input and the tasks work on: the level's own queue places, coffee machine and leaflet stand
  // (vStations and vChairs above are the stations and chairs in play). Tests point them at fixtures.
  CManPlace* vQueuePlaces[3] = {&mQueue[0], &mQueue[1], &mQueue[2]};
  CCoffeePot* pCoffeePot = &objCoffeePot;  // its cup is in hand while taken
  CReklama* pLeaflets = &objReklama;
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
  void ShowSeatHints(const CGroupBuyer& g);
  void ClickTV();
  bool CupInHand() const;
  bool LeafletInHand() const;
  // A cup or a leaflet handed to a seated customer; false when the customer cannot take it.
  void GiveCup(CGroupBuyer& c);
  void GiveLeaflet(CGroupBuyer& c);
  // The customer drinks the coffee: her wish waits longer and she gains halfHearts.
  void DrinkCoffee(CGroupBuyer& c, int halfHearts);
  // Opens the station minigame of kind; false sends the task down the skipped-minigame path.
  bool OpenMinigame(int kind, int buyerType, int param);
  // What an ended minigame of kind earns nMinigameGroup / nMinigameStation.
  void PayMinigame(int kind, const SMinigameOutcome& outcome);
  CGroupBuyer* GroupById(int id) const;
  CStation* StationAt(int index) const;

private:
  // The set-up that depends only on the bought upgrades: workers, stations per kind, goods.
  void SetUpSalon();
  void SetUpRugsAndQueue();
  void SetUpStations();
  void SetUpProps();
  void SetUpChairs();
  void SetUpGoods(const int goods[kGoodsCount]);
  // Each free station's price: its kind's, with the bonus of the talent of its kind.
  void SetStationPrices();
  // The room of this level with the textures of its chosen design only, its street or canal restarted.
  void PrepareRoom();
  bool InitEffectsAndArrows();
  bool InitProps();
  bool InitSeller();
  void InitGoodsModels();
  bool InitStaff();
  void InitRugs();
  // The hints of the station minigames; without their file the minigames run without hints.
  void InitMinigameHints();
  void ReleaseStaffAndGoods();
  // A level that cannot be played gives way to level 1; false when it is level 1 itself.
  bool PlayFirstLevelInstead(const std::string& file);
  void ReadSettings(TiXmlElement* root);
  // False (logged) when a money or hearts goal has a target of 0 or less.
  bool ReadGoals(TiXmlElement* root);
  void ReadBuyerTypes(TiXmlElement* root);
  void ReadEpisodes(TiXmlElement* root);
  void EnableBuyerTypes();
  void DeriveGoodsAndFood();
  void ApplyHelpAndHints();
  void InitTalismanShelf(int alphaSetting);
  bool InitTV();
  void SetUpTV();
  void ReleaseTalismanShelf();

  // Goals, results, combos and the talisman (LevelGoals.cpp, LevelCombo.cpp).
public:
  static constexpr int kPawOkCount = 4;

  // Refreshes goal 0 or 1 from the level's money or the hearts earned and marks it reached when its
  // target is met; the first goal reached plays its goal effect and "Goal_Yes".
  void CheckGoal(int goal) override;
  // The goal effect, the talisman's heart flight, the paw-OK thoughts and the level's draw list.
  CEffectEndGoal effectEndGoal;
  CPolochkaEffect objPolochka;
  CPawOkBubble objPawOk[kPawOkCount];
  CRenderList mRenderList;

  bool GoalsReached() const { return mGoal[0].bReached && mGoal[1].bReached; }
  // The level clock: runs only while no hint holds the salon, and sounds "Time_End" once when gold and
  // once when silver is three seconds away. Returns how many warnings sounded this frame.
  int UpdateClock(float dt, bool minigameHintShown);
  // The medal for a finishing time: 2 gold, 1 silver, 0 none.
  int MedalFor(float time) const;
  // The medal and the rewards of a level whose goals are both reached.
  void ComputeRewards();
  // The end of the level as the profile sees it: medal and rewards, the developer record, the result
  // into the current player's profile, and the profile written.
  void StoreResults();
  // Appends this level's record to "LevelRez.txt" while gLevelRezOff is clear; false when none was written.
  bool WriteLevelRez();
  // The developer's finish: the record written, both goals filled and reached, the tutorial hint closed.
  void CompleteGoalsForDeveloper();
  // The medal, the rewards and the departure statistics of a new level.
  void ResetResults();

  // Counts a seller task of this kind: the same kind again continues the run and shows a combo popup.
  void ComboStep(int kind, const kyrmath::Vec3* pos);
  // A combo popup over pos for the current run; false when none was shown.
  bool ComboPopup(const kyrmath::Vec3* pos);
  // The number a run shows: counts 1, 2, 3, 4, 5 give 1, 2, 4, 6, 8.
  static int ComboNumber(int count);
  // The popups' stars fill the meter; a full meter starts the chosen talisman, which then runs its time.
  void UpdatePopups(float dt);
  // The talisman ends: the salon's pace and the talisman's objects go back to normal.
  void StopTalisman();
  // Drops what died this frame from the render list, then the finished popups (the list points into them).
  void RemoveDeadPopups();
  // The hearts talisman sends a heart from the shelf to a seated customer with room for one, once a visit.
  void OfferTalismanHeart(const CGroupBuyer& group);
  // The talisman's heart in flight: dropped when its customer has gone, a heart for it on arrival.
  void UpdateHeartFlight(float dt);
  // A paw-OK thought at pos on the first idle bubble (the first one again when all four are busy).
  void StartPawOk(const kyrmath::Vec3* pos);

  // The next customer group by the arrival episodes, owned by the list of all groups; null when none
  // could be made this frame (the rug stays ready and the next frame tries again).
  CGroupBuyer* CreateBuyerGroup();
  // A group whose visit is over: the statistics count it (until the level has ended), its neighbour
  // forgets it, it gives up its seat, and a station still holding its pet is freed.
  void OnGroupLeft(CGroupBuyer& group, CManPlace* seat, CStation* petStation);
  // A station left with the pet of a customer who has gone: it stops and waits for the next pet.
  static void FreeStation(CStation& station);

  std::list<CComboPopup> lComboPopups;
  std::vector<uint8_t> vTalismanHeartGiven;  // by group id
  uint8_t bTypeIndexReported = 0;            // "Can't find type index" is logged once per level

  // The frame of play (LevelPlay.cpp) and the customers' arrivals and departures (LevelFlow.cpp).
  // A free object runs this frame: no minigame hint, and no tutorial hint or the big-animal hint or its
  // own (ownHint, -1 none) on screen.
  bool IsFree(int ownHint) const;
  // New customers on the ready rugs, every customer's frame, and those whose visit is over taken out.
  void UpdateGroups(float dt);
  // Station minigame kind 1..7 for nMinigameGroup / nMinigameStation; the salon waits meanwhile.
  void StartMinigame(int kind);
  void StopMinigame();
  // Seated customers whose wished procedure has no free station left (or whose pet is away) are greyed
  // out and refuse clicks.
  void UpdateBlocking();
  // The end sequence, once both goals are met.
  void EndLevel();
  std::vector<float> vMoodRing;  // by group id: how much mood ring a pending neighbour mood still sheds

private:
  void UpdatePlay(float dt, bool left, bool right);
  void UpdateProps(float dt);
  void ShowTVHint();
  void UpdateStations(float dt);
  void DispatchStaff();
  void SendWorker(int worker, CStation& s, int slot);
  void StartStationWork(CStation& s);
  void UpdateMoodRings();
  void UpdateEffects(float dt);
  void UpdateDemand();
  void UpdateArrows(float dt);
  void UpdateCursor();
  void UpdateMinigame(float dt);
  void DeveloperKeys();
  // The developer's keys that open a station minigame, between the heart shelf and the running minigame.
  void DeveloperMinigameKeys();
  void SendPetHome(CStation& s, CGroupBuyer& owner);
  void PutBackHeldGroup();
  void ArriveOnRug(int place);
  void ShowArrivalHints(const CGroupBuyer& g);
  bool GroupGone(CGroupBuyer& g);
  void StartTalisman();
  void UpdateTalisman(float dt);
  void UpdateMeterGlow(float dt);
  void UpdateTalismanClock();
  void ClearCombos();
};

extern CLevel* gLevel;
// The goods as shown in think bubbles and as carried by the heroine, and her shampoo bottle; owned by
// the level, null when they did not load.
extern kyrgame::CStaticObject3D* objTovar[CLevel::kGoodsCount];
extern kyrgame::CStaticObject3D* objHand[CLevel::kGoodsCount];
extern kyrgame::CStaticObject3D* objHandShampoo;

// The order of the episodes: later StartTime first, then later StartID.
bool CompareEpisodes(const CGroupComing* a, const CGroupComing* b);

// The level's departure statistics: groups that left, and of them those that left angry or paying.
extern int gGroupsLeft;
extern int gGroupsLeftAngry;
extern int gGroupsLeftPaying;
// "LevelRez.txt" is written only while this is clear; it starts set, and a developer key toggles it.
extern uint8_t gLevelRezOff;
