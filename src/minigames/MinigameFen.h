#pragma once
// CMinigameFen: the hair dryer game at the style station. A thermometer's liquid rises and falls; the
// player clicks anywhere to switch the dryer on, and the zone the liquid stands in is the result: the
// middle zone gives three coins, its neighbours two, the ends one. The coins' money goes onto the
// customer's bill and the pet goes back to its owner.
#include "minigames/FormMinigame.h"
#include "scene/SimpleObject.h"

#include <cstdint>

class CMinigameFen : public CFormMinigame {
public:
  static constexpr int kPetTypes = 10;
  static constexpr int kVariants = 3;
  enum { BUTTON_OK, BUTTON_FEN, BUTTON_COUNT };
  // -1 before the first game, 0 the liquid moves, 1 the dryer blows (the result plays), 2 over.
  enum { STATE_IDLE = -1, STATE_RUNNING = 0, STATE_DRYING = 1, STATE_END = 2 };

  explicit CMinigameFen(kyrcore::CCore* core);
  ~CMinigameFen() override;

  static void OnFenButton(CButtonModel* button, float x, float z);
  // The zone (1..5) of a thermometer level under the zone limits of a variant, and its coins.
  static int Zone(const float limits[6], float level);
  static int ZoneCoins(int zone);

  void SetCustomer(int buyerType, int param) override;
  bool HasEnded() const override { return mState == STATE_END; }
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int) override;
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  long InitButtonModel(TiXmlElement* form) override;
  void InitLayout() override;

  int mState = STATE_IDLE;
  int ID_type = -1;
  int mVariant = 0;
  float mZoneLimits[6] = {};
  CSimpleObject mMarkers[kVariants];
  CSimpleObject mPetBases[kPetTypes];
  CSimpleObject mThermoBack;
  CSimpleObject mLiquid;
  CSimpleObject mMask;
  CSimpleObject mShine;
  float mStateTime = 0.0f;
  float mSpeed = 1.0f;
  int mBestMoney = 0;

private:
  void ShowLevel();
  void UpdateRunning(float dt);
  void UpdateDrying(float dt);
  void SwitchAir(bool on);
};

extern float gFenLevel;
extern uint8_t gFenPressed;

extern CMinigameFen* gMinigameFen;
