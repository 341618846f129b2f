#pragma once
// CMinigamePanel: what the strips along the top of the screen in the timed minigames share. It counts
// the money up as the coins land, runs the clock against the gold and silver times (shown beside a gold
// and a silver coin, which go as the time passes them), warns before each of them runs out, and flies
// each coin along a curve to the money counter with a trail of sparks and a burst where it lands. The
// medal is gold within the gold time, silver within the silver time, none after.
#include "interface/FormModel.h"
#include "interface/TextEffect.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

// A coin on its way to the money counter.
struct SCoinFlight {
  int nValue = 0;
  float fElapsed = 0.0f;
  float fDuration = 0.0f;
  kyrmath::Vec3 vStart{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 vTarget{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 vControl{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 vPos{0.0f, 0.0f, 0.0f};
  float fScale = 1.0f;
  float fAlpha = 1.0f;
  float fTrail = 0.0f;
};

class CMinigamePanel : public CFormModel {
public:
  enum { MODEL_PANEL, MODEL_GOLD_COIN, MODEL_SILVER_COIN, MODEL_FLYING_COIN, MODEL_COUNT };
  // The labels every panel has; a panel may add its own after them.
  enum { LABEL_MONEY, LABEL_TIME, LABEL_TIME_GOLD, LABEL_TIME_SILVER };

  ~CMinigamePanel() override;

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // The flying coin and the text style; fails without "GoalEffect_Style".
  long AfterLoad(TiXmlElement* form) override;
  // The panel, then the coins' trails and the coins.
  void RenderModels() override;
  void RenderGUI() override;
  // Starts a game: the clock at 0, no money, no coin. The game sets the limits first.
  int Show() override;
  void InitLayout() override;
  // Every coin has landed and the counter has caught up with them: the game may end.
  bool Settled() const { return mCoins.empty() && nMoney <= fMoneyShown; }
  // Ends the game on the results screen with the panel's money, times and medal; gold says whether
  // the map remembers this game as won in gold.
  void FinishGame(int goldPrize, int silverPrize, bool gold) const;

  int nMoney = 0;
  float fTime = 0.0f;
  float fTimeGold = 60.0f;
  float fTimeSilver = 120.0f;
  int nMedal = 2;
  float fMoneyShown = 0.0f;
  float fMoneySpeed = 25.0f;
  std::list<SCoinFlight> mCoins;
  float fCoinClock = 0.0f;
  std::vector<std::unique_ptr<CTextEffect>> vTextEffects;
  STextStyle mTextStyle;
  uint8_t bTimeRun = 1;
  uint8_t bSilverWarn = 0;
  uint8_t bGoldWarn = 0;

protected:
  // source names the panel in the log.
  CMinigamePanel(kyrcore::CCore* core, const char* source);

  // The panel's meshes, its three models and flying coin, and the labels every panel has.
  void FillPanelInfo(const char* mesh, const char* clickMesh, int labels);
  // What Show puts back to the start, before the first update.
  virtual void ResetPanel();
  virtual void UpdateLabels(float dt);
  // How far apart a coin leaves its sparks, t running from 0 at the start to 1 at the counter.
  virtual float TrailInterval(float t) const = 0;
  // Sends a coin of value from the world point to target along a curve bowed toward the player.
  void LaunchCoin(int value, const kyrmath::Vec3& from, const kyrmath::Vec3& target, float bow);
  const char* Source() const { return pSource; }
  // The clock's text: minutes and seconds, "01:05".
  static MString ClockText(float seconds);
  static void SetShown(CFormLabel* label, bool shown);

private:
  void UpdateCoins(float dt);
  // Moves one coin along its curve, leaving a trail of sparks behind it.
  void FlyCoin(SCoinFlight& coin, float dt);
  void LandCoin(const SCoinFlight& coin);
  void UpdateMedal();
  void UpdateTextEffects(float dt);
  void SoundWarnings();

  const char* pSource;
};
