#pragma once
// The calls that the lower floors (the salon scene, the characters, the sound loaders) make upward into the
// in-level HUD, the hint system, the level and the loading screen. Each is a small interface that the higher floor implements and installs when it
// creates its object; while nothing is installed the accessor gives null, and every caller tests it, as the
// callers of the HUD and the hint manager always have (both may be absent).

#include "math/KyrMath.h"

namespace kyrgame {
class CStaticObject3D;
}

// The in-level HUD as the stations and the customers use it.
class IHudService {
public:
  virtual ~IHudService() = default;
  // A money text ("+%d$" filled in) at the world point (x, z) for `duration` seconds; false when it could
  // not be created.
  virtual bool AddMoneyText(const char* text, float x, float z, float duration, int style) = 0;
  // A coin flies from the world point to the money counter; the amount is added to the level's money when
  // it lands.
  virtual void AddFlyingCoins(int amount, float x, float z, bool visible, float flightTime) = 0;
  // Carries `value` to the counter of the level goal of this kind and sub-kind, if it is one of the level's
  // two goals and not yet reached.
  virtual bool AddGoalProgress(float x, float z, int value, int goalKind, int subKind) = 0;
  // The HUD element under the mouse (world point), below 0 for none: the salon takes the click only then.
  virtual int PickClick(const kyrmath::Vec3& /*mouse*/) { return -1; }
};

// The tutorial and level hints as the scene and the characters ask for them (by their fixed ids).
class IHintService {
public:
  virtual ~IHintService() = default;
  virtual void ShowHint(int id) = 0;
  virtual void ShowHintAt(int id, float x, float y, float z) = 0;
  virtual void ShowLevelHint(int id) = 0;
  virtual void ShowLevelHintAt(int id, float x, float y, float z) = 0;
  virtual bool IsActive() const = 0;
  virtual bool IsHint(int id) const = 0;
  virtual void Close() = 0;
};

// What the scene and the characters read of, or report to, the level object.
class ILevelService {
public:
  virtual ~ILevelService() = default;
  // Refreshes goal 0 or 1 and marks it reached when its target is met.
  virtual void CheckGoal(int goal) = 0;
  // Seconds of play in this level (the level clock).
  virtual float GetTimeGame() const { return 0.0f; }
  // The target value of goal 0 or 1.
  virtual int GetGoalTarget(int /*goal*/) const { return 0; }
  // The think-bubble icon of goods id 0..14 (the level loads them with its goods); null when missing.
  virtual kyrgame::CStaticObject3D* GoodsIcon(int /*goods*/) const { return nullptr; }
  // A station's work has passed the share at which a click on it may become a help task.
  virtual void AllowForsage() {}
  // Worker girl `worker` of the level's table goes back to standing.
  virtual void ReleaseWorker(int /*worker*/) {}
  // The index (in the level's station list) of the station the heroine is helping at; -1 none.
  virtual int HelpedStation() const { return -1; }
  // The heroine stops helping and walks to waypoint `pathPoint`.
  virtual void StopHelping(int /*pathPoint*/) {}
  // What the heroine holds in a hand: kind 1 the goods id 0..14, kind 11 the shampoo bottle (the level
  // loads them with its goods); null when missing.
  virtual kyrgame::CStaticObject3D* HandItem(int /*kind*/, int /*id*/) const { return nullptr; }
  // What the HUD shows of goal 0 or 1: its current value, its kind (0 money, 1 hearts, 2 goods,
  // 3 procedure), its type (the procedure type 0..6, else -1) and whether it is reached.
  virtual int GetGoalValue(int /*goal*/) const { return 0; }
  virtual int GetGoalKind(int /*goal*/) const { return -1; }
  virtual int GetGoalType(int /*goal*/) const { return -1; }
  virtual bool IsGoalReached(int /*goal*/) const { return false; }
  // The level number and the gold and silver time limits in seconds.
  virtual int GetLevelNumber() const { return 0; }
  virtual float GetTimeGold() const { return 0.0f; }
  virtual float GetTimeSilver() const { return 0.0f; }
  // The level's money (the value of the money goal) and a payment that has reached the counter.
  virtual int GetMoney() const { return 0; }
  virtual void AddMoney(int /*amount*/) {}
  // The player holds a customer group, the coffee cup or a leaflet (the HUD's Menu button then waits).
  virtual bool IsPlayerCarrying() const { return false; }
};

// What a station minigame reports to the level when it has ended. nValue by kind: 1 find the goods: 1
// found, 0 given up; 5 price tags: the goods of the chosen tag, -1 none; 6 coffee: the right picks;
// 7 leaflet: the chosen procedure, -1 none. nMoney: the coins' money (dryer, comb, styling).
struct SMinigameOutcome {
  int nValue = -1;
  int nMoney = 0;
};

// The level's station minigame windows, by EMinigameKind, as the level opens, runs and closes them. One
// runs at a time.
class IMinigameService {
public:
  virtual ~IMinigameService() = default;
  // Opens the window of kind for a customer of buyerType; param is the goods, the haircut count or the
  // wished procedure the window asks for. False when the window is missing or refuses to open.
  virtual bool Show(int kind, int buyerType, int param) = 0;
  // One frame of the open window; true once its game has ended (it is then no longer updated).
  virtual bool Update(float dt) = 0;
  // What the ended game reports.
  virtual SMinigameOutcome Outcome() const = 0;
  // Closes the open window.
  virtual void Hide() = 0;
  // Draws the open window over the salon.
  virtual void Render() = 0;
  // After a change of video mode.
  virtual void ReInit() = 0;
  // At each level load: the goods on the shelves (ids 0..11 in shelf order) for the price tags.
  virtual void SetShopGoods(const int* goods, int count) = 0;
};

// The loading screen as the loaders below it advance it, one step per long loading step.
class ILoadingService {
public:
  virtual ~ILoadingService() = default;
  // The two values are not used (callers pass 0 and 0).
  virtual bool Step(int, int) = 0;
};

IHudService* HudService();
IHintService* HintService();
ILevelService* LevelService();
IMinigameService* MinigameService();
ILoadingService* LoadingService();
// Installed by the HUD, the hint manager, the level and the loading screen when they are created; null when
// they go.
void SetHudService(IHudService* service);
void SetHintService(IHintService* service);
void SetLevelService(ILevelService* service);
void SetMinigameService(IMinigameService* service);
void SetLoadingService(ILoadingService* service);
