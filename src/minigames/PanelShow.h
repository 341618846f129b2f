#pragma once
// CPanelShow: the strip along the top of the screen in the TV quizzes. It counts the money up as the
// coins land, runs the clock against the gold and silver times (shown beside a gold and a silver coin,
// which go as the time passes them), flies a coin from each right answer to the money counter with a
// rising "+20$" beside it, and carries the "Menu" button. The clock never stops by itself: the quiz
// writes its own elapsed time into it every frame. Each quiz owns its panel and updates it itself.
#include "interface/FormModel.h"
#include "interface/TextEffect.h"
#include "minigames/PanelMCF.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class CPanelShow : public CFormModel {
public:
  enum { MODEL_PANEL, MODEL_GOLD_COIN, MODEL_SILVER_COIN, MODEL_FLYING_COIN, MODEL_COUNT };
  enum { LABEL_MONEY, LABEL_TIME, LABEL_TIME_GOLD, LABEL_TIME_SILVER, LABEL_COUNT };
  enum { BUTTON_MENU, BUTTON_COUNT };
  // Where the coins fly to: the money counter.
  static const kyrmath::Vec3 kCoinTarget;

  explicit CPanelShow(kyrcore::CCore* core);
  ~CPanelShow() override;

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // The flying coin and the text style; fails without "GoalEffect_Style".
  long AfterLoad(TiXmlElement* form) override;
  // The panel, then the coins' trails and the coins.
  void RenderModels() override;
  void RenderGUI() override;
  // Starts a quiz: the clock at 0, no money, no coin. The quiz sets the limits first.
  int Show() override;
  void InitLayout() override;
  // A coin of value flies from the world point and a money text rises there; the value counts once
  // the coin lands.
  virtual void AddMoney(int value, kyrmath::Vec3 from);

  int nMoney = 0;
  float fTime = 0.0f;
  float fTimeGold = 140.0f;
  float fTimeSilver = 210.0f;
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

private:
  void FillFormInfo();
  void UpdateCoins(float dt);
  // Moves one coin along its curve, leaving a trail of sparks behind it.
  void FlyCoin(SCoinFlight& coin, float dt);
  void LandCoin(const SCoinFlight& coin);
  void UpdateLabels();
  void UpdateMedal();
  void UpdateTextEffects(float dt);
  void SoundWarnings();
};
