#pragma once
// CPanelMCF: the strip along the top of the screen in the client's-pet games. It counts the money up
// as the coins land, runs the clock against the gold and silver times (shown beside a gold and a
// silver coin, which go as the time passes them), flashes the clock red after a penalty, flies a coin
// from each thing found to the money counter, and carries the "Menu" and "Hint" buttons and the glow
// that a hint puts on one thing still to find. The medal is gold within the gold time, silver within
// the silver time, none after. Each game owns its panel, drives its clock and updates it itself.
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

// A press of the panel's "Hint" button, from its callback to the panel's update.
extern uint8_t gPanelHintPressed;

class CPanelMCF : public CFormModel {
public:
  enum { MODEL_PANEL, MODEL_GOLD_COIN, MODEL_SILVER_COIN, MODEL_FLYING_COIN, MODEL_COUNT };
  enum { LABEL_MONEY, LABEL_TIME, LABEL_TIME_GOLD, LABEL_TIME_SILVER, LABEL_TIME_RED, LABEL_COUNT };
  enum { BUTTON_MENU, BUTTON_HINT, BUTTON_COUNT };
  // Where the coins fly to: the money counter.
  static const kyrmath::Vec3 kCoinTarget;

  explicit CPanelMCF(kyrcore::CCore* core);
  ~CPanelMCF() override;

  // "Menu" and Escape in the map minigames: the pause menu over the game.
  static void OnButtonPause(CButtonModel* button, float x, float z);
  static void OnHintButton(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // The flying coin and the text style; fails without "GoalEffect_Style".
  long AfterLoad(TiXmlElement* form) override;
  // The panel, then the coins' trails and the coins.
  void RenderModels() override;
  void RenderGUI() override;
  // Starts a game: the clock at 0, no money, no coin, no marker. The game sets the limits first.
  int Show() override;
  void InitLayout() override;
  // A coin of value flies from the world point; its value counts once it lands.
  virtual void AddCoin(int value, kyrmath::Vec3 from);

  // A time penalty: the clock jumps ahead and shows red for 1.5 s while it counts up.
  void AddTime(float seconds);
  void SetMarker(const kyrmath::Vec3& position);
  void HideMarker() { bMarker = 0; }

  int nMoney = 0;
  float fTime = 0.0f;
  float fTimeGold = 60.0f;
  float fTimeSilver = 120.0f;
  int nMedal = 2;
  float fMoneyShown = 0.0f;
  float fMoneySpeed = 25.0f;
  float fTimeShown = 0.0f;
  std::list<SCoinFlight> mCoins;
  float fCoinClock = 0.0f;
  std::vector<std::unique_ptr<CTextEffect>> vTextEffects;
  STextStyle mTextStyle;
  uint8_t bTimeRun = 1;
  float fRedTime = 0.0f;
  kyrmath::Vec3 vMarkerPos{0.0f, 0.0f, 0.0f};
  uint8_t bMarker = 0;
  uint8_t bSilverWarn = 0;
  uint8_t bGoldWarn = 0;
  uint8_t bHintRequest = 0;

private:
  void FillFormInfo();
  void UpdateCoins(float dt);
  // Moves one coin along its curve, leaving a trail of sparks behind it.
  void FlyCoin(SCoinFlight& coin, float dt);
  void LandCoin(const SCoinFlight& coin);
  void UpdateLabels(float dt);
  void UpdateMedal();
  void UpdateTextEffects(float dt);
  void SoundWarnings();
};
