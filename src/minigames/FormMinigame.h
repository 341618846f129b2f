#pragma once
// CFormMinigame: what the seven station minigames share that open over the salon while the heroine
// serves a customer (find the goods, price tags, coffee, comb, dryer, styling, leaflet). It is the
// window with its "Ok" button, a row of up to six coin slots that shows how well the player did, the
// coin result animation with its flying "+%d$", the finished flag and the money earned. The level opens
// the window of a kind through the station minigames service, runs it every frame until the game says it
// has ended, pays what the game reports and hides it. Each game fills the customer fields it needs
// (SetCustomer) and names its own end (HasEnded) and result (Outcome).
#include "base/Services.h"
#include "interface/FormModel.h"
#include "interface/TextEffect.h"

#include <cstdint>

class CFormMinigame : public CFormModel {
public:
  static constexpr int kCoinSlots = 6;
  enum { LABEL_NAME_PANEL, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_COUNT };
  // The form's models: the window, then per slot the won coin, the empty slot and the glow.
  enum { MODEL_WINDOW, MODEL_COIN, MODEL_COIN_EMPTY = MODEL_COIN + kCoinSlots,
         MODEL_COIN_SHINE = MODEL_COIN_EMPTY + kCoinSlots, MODEL_COUNT = MODEL_COIN_SHINE + kCoinSlots };

  explicit CFormMinigame(kyrcore::CCore* core);
  ~CFormMinigame() override;

  static void OnMinigameOkButton(CButtonModel* button, float x, float z);

  using CFormModel::Load;

  // The base pipeline, or with bOwnLoad the window-only render list of the coin games; then the money
  // text's style from "FlyingMoneyStyle".
  long Load(const TiXmlElement* form) override;
  // The window, the coin row and the money text.
  long Render() override;
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // Clears the flags and clocks; no drop-in (the window opens over the running salon).
  int Show() override;
  int Hide() override;
  void InitLayout() override;

  // The customer's pet type and what the game asks of it (the goods, the hairdos offered, the wished
  // procedure); set by the level before Show.
  virtual void SetCustomer(int buyerType, int param);
  // The game's end value has been reached: the level then pays Outcome and hides the window.
  virtual bool HasEnded() const { return bFinished != 0; }
  virtual SMinigameOutcome Outcome() const;

  // The bonus coin of a talent adds a slot and a won coin.
  void SetCoinSlots(int n);
  void SetCoins(int n);
  // Hides "Ok", starts the coin animation and shows "+money$" at the height z of the result.
  void StartResult(int money, float z);
  // The coin row's height: lower in a window without "Ok".
  float CoinRowZ() const;

  STextStyle mMoneyStyle;
  TextEffect_Money mMoneyText;
  uint8_t bOwnLoad = 0;
  uint8_t bResultShown = 0;
  uint8_t bResultDone = 0;
  float mResultClock = 0.0f;
  kyrmath::Vec3 mCoinStart[kCoinSlots];
  float mResultMark = 0.0f;
  int32_t mCoinSlots = 0;
  int32_t mCoins = 0;
  CSimpleObject* pCoin[kCoinSlots] = {};
  CSimpleObject* pCoinEmpty[kCoinSlots] = {};
  CSimpleObject* pCoinShine[kCoinSlots] = {};
  uint8_t bFinished = 0;
  float mTime = 0.0f;
  int32_t mCoinMoney = 0;
  int32_t mBonusCoin = 0;

protected:
  // The base description; a child appends its own parts after it.
  void FillFormInfo();
  // The left button went down this frame, and not in the frame the window opened in: the click that
  // opened the window is not also a move in it (every update of that frame sees the same press). Nor is
  // a press on the HUD panel over the salon: its Menu pauses the level.
  bool LeftClick() const;

private:
  long LoadOwn(TiXmlElement* form);
  void StepResult(float dt);
  void GatherCoins(float step);
  void FlyCoins(float dt, float step);
  void SparkleCoins();

  // The left press of the frame Show ran in, until an update sees the button without a new press.
  uint8_t bOpeningPress = 0;
};

// Set by the "Ok" button of the running station minigame, cleared at the start of each of its frames.
extern uint8_t gMinigameOkPressed;
