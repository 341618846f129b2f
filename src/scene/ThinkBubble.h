#pragma once
// The thought bubble over a customer or a station that shows what is wanted: a procedure, goods,
// payment, the order, the dryer or comb, litter, shampoo, coffee. It keeps an optional wait timer that
// fills the cloud, an optional delay before that timer starts, a short pop-in for a new wish, the
// flight of a new procedure icon when a customer changes its mind, a hover flag, a selected flag with
// its check mark, and an expiry the owner reacts to. The owner updates and draws it; it is not in a
// render list on its own.
#include "scene/PositionObject.h"

#include "math/KyrMath.h"

#include <cstdint>

// Think bubbles are shown and their timers run while set; the level clears it while a minigame runs.
extern uint8_t gShowThinkBubbles;

// Bubble kinds share the numbers of the heroine's task kinds.
constexpr int kThinkNone = -1;
constexpr int kThinkGoods = 1;
constexpr int kThinkProcedure = 6;
constexpr int kThinkStationNeed = 7;
constexpr int kThinkStationSupply = 11;  // the station's litter and shampoo bubbles
constexpr int kThinkPayment = 12;
constexpr int kThinkOrder = 17;
constexpr int kThinkCoffee = 19;
// Icons of a procedure wish: 0..5 by station kind, 6 any procedure.
constexpr int kThinkAnyProcedure = 6;
// Icons of a goods wish: 0..14 the goods, 15 the bag.
constexpr int kThinkGoodsBag = 15;

namespace kyrgame {
class CStaticObject3D;
}

class CThinkBubble : public CPositionObject {
public:
  CThinkBubble();

  void Release() override {}
  float GetDepth() const override { return mPos.y; }
  // The icon of the wish (or the swap flight) and the check mark when selected.
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  virtual void Reset();

  // Shows a new wish: kindIcon = {kind, icon}; timeout 0 means no timer; delay adds to one pending.
  void Set(const int kindIcon[2], float timeout, float delay);
  void AddTime(float seconds);
  void AddDelay(float seconds) { fDelay += seconds; }
  void Select(bool pauseTimer);
  void Deselect() { bSelected = 0; }
  // Not visible, nothing shown or expired.
  bool IsInactive() const;

  void StartSwap(int newIcon, const kyrmath::Vec3* from, bool keepZ);
  void UpdateSwap(float dt);
  void EndSwap();
  // Draws the swap flight when one runs; false (nothing drawn) otherwise.
  bool RenderSwap();

  void RenderBuyerCloud(bool useValue, float value);
  void RenderFirstCloud(bool useValue, float value);
  void RenderAnimalCloud();
  void RenderQuestion(float time);
  void RenderLitterNeed();
  void RenderShampooNeed();

  void InitDefaults();
  // The cloud's size: 1.5 shrinking to 1.0 during the pop-in, else 1.
  float PopScale() const;

  int nKind = kThinkNone;
  int nIcon = -1;
  int nNextIcon = -1;
  uint8_t bSelected = 0;
  uint8_t bAlt = 0;  // grey icon, not hoverable: the wished procedure has no usable station
  uint8_t bExpired = 0;
  uint8_t bHover = 0;
  uint8_t bPaused = 0;
  float fTimer = 0.0f;
  float fTimeout = 0.0f;
  float fRatio = 0.0f;
  float fDelayElapsed = 0.0f;
  float fDelay = 0.0f;
  kyrmath::Vec3 vSwapFrom{0, 0, 0};
  kyrmath::Vec3 vSwapOld{0, 0, 0};
  kyrmath::Vec3 vSwapNew{0, 0, 0};
  float fSwapTime = 0.0f;
  float fSwapAlphaOld = 0.0f;
  float fSwapAlphaNew = 0.0f;
  uint8_t bSwapping = 0;
  uint8_t bSwapKeepZ = 0;
  uint8_t bPopIn = 0;
  float fPopTime = 0.0f;

private:
  // The icon model of the wish shown; null for none.
  kyrgame::CStaticObject3D* IconModel() const;
  kyrgame::CStaticObject3D* ProcedureIcon(int icon, bool grey) const;
  kyrmath::Vec3 CloudPosition() const;
  bool CanShowCloud() const;
  void RenderFlag();
};

// Lengthens a running wait by the share of t that the bubble has already used (delay included).
void ExtendThinkBubble(CThinkBubble* bubble, float t);
