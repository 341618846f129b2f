#pragma once
// The small sprites that many scene objects share: the think clouds with their fill gauge, the icons
// inside them, the heart rows over the customers, the combo popup's pieces, the station-need icons and
// the cleaning clock. They are loaded once at start-up and live until shutdown (the "level" in the name
// is only where they are seen); every user places a model, draws it and leaves it, so each draw sets the
// position, scale and alpha it needs first.
#include "scene/SimpleObject.h"

#include "math/KyrMath.h"

namespace kyrgame {
class CStaticObject3D;
}

// The eleven heart-row sprites of "hard.kyrm", in their file order.
enum EHeartSprite {
  kHeartFull,         // "hr1": a whole heart
  kHeartHalfAndGain,  // "hrlr": a half kept, the other half to be gained
  kHeartHalfAndLoss,  // "hrlb": a half kept, the other half to be lost
  kHeartGain,         // "hlr1": a whole heart to be gained
  kHeartLoss,         // "hlb1": a whole heart to be lost
  kHeartHalf,         // "hr05": the last half
  kHeartHalfGain,     // "hlr05": a half to be gained
  kHeartHalfLoss,     // "hlb05": a half to be lost
  kHeartBow,          // "bantik": the bow slot, full
  kHeartBowGain,      // "bantik_roz": the bow slot, to be gained
  kHeartBowHalf,      // "bantik_05": the bow slot, half kept and half to be gained
  kHeartSpriteCount
};

constexpr int kProcedureIconCount = 6;  // by station kind: haircut, massage, wash, vet, style, bowl
constexpr int kComboDigitCount = 8;     // the number words 2 to 9

// Combo popup pieces (drawn in 3D).
extern CSimpleObject gComboStar01;
extern CSimpleObject gBonusComboText;
extern CSimpleObject gSuperComboText;
extern CSimpleObject gComboFon;
extern CSimpleObject gComboFon2;
extern CSimpleObject gComboPlus;
extern CSimpleObject gComboStar;
extern CSimpleObject gComboDigits[kComboDigitCount];
extern CSimpleObject gHeartSprites[kHeartSpriteCount];
// Station needs: litter (a brush) and shampoo, and their cloud.
extern CSimpleObject gThinkSchetka;
extern CSimpleObject gThinkShampun;
extern CSimpleObject gThinkStation;
// The animated question mark (a 16-frame strip scrolled through its texture matrix).
extern CSimpleObject gThinkQuestion;
// The cleaning brush (8-frame strip) and the small clock (32-frame strip) of DrawWorkClock.
extern CSimpleObject gWorkBrush;
extern CSimpleObject gMiniClock;

// Bare models, owned by their pointers; null when they failed to load.
extern kyrgame::CStaticObject3D* objThinkScale;   // the gauge, a 32-frame strip
extern kyrgame::CStaticObject3D* objThinkBuyer;   // a customer's cloud
extern kyrgame::CStaticObject3D* objThinkAnimal;  // the cloud of a station's wish
extern kyrgame::CStaticObject3D* objThinkFirst;   // the first-wish overlay
extern kyrgame::CStaticObject3D* objThinkFlag;    // the check mark of a selected bubble
extern kyrgame::CStaticObject3D* objThinkCoffee_Cloud;
extern kyrgame::CStaticObject3D* objIconZakaz;  // the order (price list)
extern kyrgame::CStaticObject3D* objIconProcedure[kProcedureIconCount];
extern kyrgame::CStaticObject3D* objIconProcedure_Grey[kProcedureIconCount];
extern kyrgame::CStaticObject3D* objStationNeed[2];  // 0 the hair dryer, 1 the comb
extern kyrgame::CStaticObject3D* objThinkCoffee;
extern kyrgame::CStaticObject3D* objIconUndefined;  // the goods bag
extern kyrgame::CStaticObject3D* objIconMoney;
extern kyrgame::CStaticObject3D* objIconRandom;  // any procedure

// Empties every pointer of the set (the holders keep their models; call at construction only).
void ClearLevelGlobals();
// Loads the whole set; a model that fails is reported and stays missing. Always true.
bool LoadLevelGlobals();
// Deletes every model of the set.
void ReleaseLevelGlobals();

// The fill gauge of a cloud at `value` (0..1 of the wait).
void DrawThinkScale(float value, const kyrmath::Vec3* pos, float scale);
// A customer's cloud; the gauge shows once the cloud has popped in (scale at most 1.05).
void DrawThinkBuyer(float value, const kyrmath::Vec3* pos, float scale);
// The customer's cloud with the first-wish overlay.
void DrawThinkBuyerFirst(float value, const kyrmath::Vec3* pos, float scale);
// A station's wish cloud; its gauge shows only below scale 1.05.
void DrawThinkAnimal(float value, const kyrmath::Vec3* pos, float scale);
// The vet station's coffee wish: its cloud and the cup, both at `alpha` (clamped to 0..1).
void DrawThinkCoffee(const kyrmath::Vec3* pos, float alpha, float scale);
// A customer's heart row: `halves` half hearts, the bow on slot bow / 2 - 1. max is not used.
void DrawHearts(const kyrmath::Vec3* pos, int halves, int max, int bow);
// Two heart counts at once, so that the slots where they differ stand out (gain or loss).
void DrawHeartsPair(const kyrmath::Vec3* pos, int a, int b, int max, int bow);
// A station's cleaning clock: the brush scrubbing and fading in and out, the small clock filling.
void DrawWorkClock(const kyrmath::Vec3* pos, float t, float total);

// The frame arithmetic of the draw functions.
// The gauge frame (0..31) for a wait fraction; -1 when nothing is drawn.
int ThinkScaleFrame(float value);
// The brush frame (0..7 and back) at t seconds, and the clock frame (0..31) at t of total.
int WorkBrushFrame(float t);
int WorkClockFrame(float t, float total);
// The brush's opacity: fades in over the first tenth, out over the last; 0..1.
float WorkClockAlpha(float t, float total);
// The identity texture transform shifted by u along the texture's x.
kyrmath::Mat4 TextureShiftU(float u);

// One slot of a heart row: which sprite stands where.
struct SHeartSlot {
  int sprite = kHeartFull;
  kyrmath::Vec3 pos{0, 0, 0};
};

// A planned heart row. Customers hold at most 10 halves; a row is cut at kMaxHeartSlots slots.
struct SHeartRow {
  static constexpr int kMaxHeartSlots = 16;
  int count = 0;
  SHeartSlot slot[kMaxHeartSlots];
};

// The rows that DrawHearts and DrawHeartsPair draw.
SHeartRow PlanHearts(const kyrmath::Vec3& pos, int halves, int bow);
SHeartRow PlanHeartsPair(const kyrmath::Vec3& pos, int a, int b, int bow);
