#pragma once
// CScriptedPlayer: a player for tests who plays a level the way a person does, with the mouse only. Each
// decision looks at what is on screen (the customers on the rugs and chairs with their bubbles, the
// stations and their bubbles, a hint box, the coffee cup) and moves the mouse to the pixel that shows it,
// then clicks; the game's own input code decides what the click means. It never calls level logic.
// Between decisions it waits a few frames, as a person would, so the game runs at its own pace.
#include "math/KyrMath.h"

#include <functional>
#include <map>
#include <random>
#include <string>

class CGameFixture;
class CGroupBuyer;
class CManPlace;
class CStation;
class CWorkshopItem;

class CScriptedPlayer {
public:
  explicit CScriptedPlayer(CGameFixture& game) : mGame(game) {}

  // From the level start window: presses its Play button and plays until the results are on screen
  // (true) or maxSeconds of game time have passed or the game ended (false).
  bool PlayFromLevelStart(float maxSeconds);
  // Presses Play on the level start window once its drop-in is over; true once the level is in play.
  bool StartLevel();
  // Plays the level already on screen until its results (see above).
  bool PlayToResults(float maxSeconds);
  // On the world map: clicks the level's dot, reads the map's hints, presses the panel's Play and pages
  // through the comic that opens some levels; true once the level start window is on screen.
  bool StartFromMap(int level);
  // Pages through the comic on screen with its Next button; true once it has given way.
  bool ReadComic();
  // On the results: a click shows them all at once, OK goes back; true once the map is on screen.
  bool LeaveResults();
  // On the map: lets its news come in and reads each new trophy away with its OK; true once none is shown.
  bool ReadNewTrophies();
  // In the workshop: points at the thing the upgrade changes (the station itself for its repair and
  // speed steps), waits for its buy hint, clicks it and presses the confirmation's Ok; true once the
  // upgrade is owned in the current salon.
  bool BuyInWorkshop(int upgrade);
  // In the heroine's house: clicks the talent on her shelf and presses the purchase window's Ok; true
  // once the talent is owned.
  bool BuyTalentInHouse(int talent);
  // In the goods shop: the same for the goods that the goods upgrade puts on sale.
  bool BuyInGoodsShop(int upgrade);
  // In the workshop: moves the mouse onto a spot of the thing (at) where the workshop takes it as
  // pointing at upgrade; false when there is none.
  bool PointAtWorkshopItem(const CWorkshopItem& item, int upgrade, kyrmath::Vec3& at);
  // One decision (a click or none) and the frames that follow it.
  bool Step();

  // What is on screen now, for a test's failure message: the hint, the customers, the stations.
  std::string Describe() const;

  // What the player has done so far.
  int nClicks = 0;
  int nSeated = 0;
  int nHintsClosed = 0;
  int nWrongClicks = 0;
  std::string mLastAction;
  bool bEndEffectSeen = false;  // the end-of-level overlay was on screen
  // How many customers may sit waiting for a station beyond one per station (more mean runs of equal
  // tasks, and hearts lost while they wait).
  int nSeatAhead = 0;
  // Orders are held back, for up to half a minute, until this many seated customers ask at once: their
  // orders taken in a row make a combo.
  int nOrdersTogether = 1;
  // Two customers of one kind side by side cost each other a heart, as their heart rows show while one is
  // carried over the other: a customer then waits on her rug, where hearts do not melt, rather than sit
  // beside one of her own kind who has still to pay.
  bool bSeatKindsApart = true;
  // From now on the player plays at a person's pace, its chances drawn from seed: before each click a
  // reaction time, then the mouse travels to the spot at a hand's speed, frame by frame, so that
  // whatever it passes over lights up on the way; each tip is read before it is closed, now and then
  // a click in play lands beside its mark, and it does only what the screen shows and the tips teach (it
  // helps at a working station only when a tip waits for that).
  void PlayAtPersonsPace(unsigned int seed);
  bool bPersonsPace = false;
  // Called after each frame the player waits through (a smoke test takes its pictures here).
  std::function<void()> mOnFrame;

private:
  // Waits for the confirmation that the click opened and presses its Ok; true once the upgrade is owned.
  bool ConfirmPurchase(int upgrade);

  bool CloseHint();
  bool CloseMapHints();
  bool CloseTrophy();
  bool DropHeldCustomer();
  bool GrabWaitingCustomer();
  bool ClickSeatedBubble();
  bool ClickStation();
  bool CallStaffBack();
  bool HelpAtStation();
  bool FetchCoffee();
  bool UseTV();
  static kyrmath::Vec3 StationPoint(const CStation& s);
  bool Click(const kyrmath::Vec3& at, const char* what);
  // At a person's pace: the reaction before a click, the mouse's way to at, and where the click lands.
  bool React();
  bool MoveMouseAlong(const kyrmath::Vec3& at);
  kyrmath::Vec3 Aim(const kyrmath::Vec3& at);
  float HintReadSeconds() const;
  bool Wait(int frames);
  CManPlace* FreeChair(const CGroupBuyer& g, bool anyWhere) const;
  bool HintWaits() const;

  CGameFixture& mGame;
  double fStaffCalled = -100.0;   // game time the stylist or the vet was last called back to work
  double fOrderHeldSince = -1.0;  // game time the first held-back order appeared, or -1
  bool bOrdersReleased = false;   // enough orders came together: they are taken one after another
  float fHintSeen = 0.0f;  // game seconds the current hint box has been open, or since the last click on it
  float fHintOpen = 0.0f;  // game seconds some hint box has been open without a break
  // When each customer's bubble was last clicked: a click that changed nothing (a hint on screen that
  // wants something else) is not repeated at once.
  std::map<int, double> mBubbleClicked;
  std::mt19937 mPaceRandom;
};
