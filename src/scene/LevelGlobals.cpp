/*
 * Loads, places and draws the small sprites and icons that scene objects share through global
 * variables. Storage comes in two kinds: CSimpleObject holders, and bare CStaticObject3D pointers
 * that this code creates and deletes itself. One model may be drawn many times for different
 * owners, so the draw functions set what they need just before rendering. Heart rows are planned
 * as plain data and then drawn, while animated strips turn a time or fraction into a frame number
 * and that into a texture shift. LoadLevelGlobals has to run before the bare models can appear.
 */
#include "scene/LevelGlobals.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/LoadProgress.h"

#include <algorithm>

using kyrgame::CStaticObject3D;
using kyrmath::Vec3;

CSimpleObject gComboStar01;
CSimpleObject gBonusComboText;
CSimpleObject gSuperComboText;
CSimpleObject gComboFon;
CSimpleObject gComboFon2;
CSimpleObject gComboPlus;
CSimpleObject gComboStar;
CSimpleObject gComboDigits[kComboDigitCount];
CSimpleObject gHeartSprites[kHeartSpriteCount];
CSimpleObject gThinkSchetka;
CSimpleObject gThinkShampun;
CSimpleObject gThinkStation;
CSimpleObject gThinkQuestion;
CSimpleObject gWorkBrush;
CSimpleObject gMiniClock;

// Null until loaded and null again after release; the draw functions test these pointers and skip
// a model that is absent.
CStaticObject3D* objThinkScale = nullptr;
CStaticObject3D* objThinkBuyer = nullptr;
CStaticObject3D* objThinkAnimal = nullptr;
CStaticObject3D* objThinkFirst = nullptr;
CStaticObject3D* objThinkFlag = nullptr;
CStaticObject3D* objThinkCoffee_Cloud = nullptr;
CStaticObject3D* objIconZakaz = nullptr;
CStaticObject3D* objIconProcedure[kProcedureIconCount] = {};
CStaticObject3D* objIconProcedure_Grey[kProcedureIconCount] = {};
CStaticObject3D* objStationNeed[2] = {};
CStaticObject3D* objThinkCoffee = nullptr;
CStaticObject3D* objIconUndefined = nullptr;
CStaticObject3D* objIconMoney = nullptr;
CStaticObject3D* objIconRandom = nullptr;

namespace {

constexpr float kGaugeFactor = 33.5f;
constexpr int kGaugeFrames = 32;
// One frame's share of the strip's width, 1/32. It has to change together with kGaugeFrames, as
// the brush and clock widths do with their own frame counts.
constexpr float kGaugeFrameWidth = 0.03125f;
constexpr float kCloudScaleLimit = 1.05f;
constexpr float kOverlayLift = 0.016f;
constexpr float kHeartStepX = 0.585f;
constexpr float kHeartStepY = 0.016f;
// Added both before and after a bow, so the step from a bow to the next slot is 0.585 + 2 *
// 0.09765625, about 0.78.
constexpr float kBowGap = 0.09765625f;
constexpr int kBrushFrames = 8;
constexpr float kBrushFrameWidth = 0.125f;
constexpr float kBrushFps = 25.0f;
constexpr int kClockFrames = 32;
constexpr float kClockFrameWidth = 0.03125f;
constexpr float kClockOffsetX = -1.0f;

// Index 0 holds the word for 2, so the sprite for a number n is at n - 2.
const char* const kComboDigitNames[kComboDigitCount] = {"Dwa",   "Tri", "Chetire", "Pyat",
                                                        "Shest", "Sem", "Vosem",   "Devet"};
// Must stay in the order of EHeartSprite, whose values index the loaded sprites directly.
const char* const kHeartNames[kHeartSpriteCount] = {"hr1",   "hrlr",  "hrlb",   "hlr1",       "hlb1",     "hr05",
                                                    "hlr05", "hlb05", "bantik", "bantik_roz", "bantik_05"};
const char* const kProcedureNames[kProcedureIconCount] = {"H_str", "H_mas",  "H_kupi",
                                                          "H_doc", "H_stil", "Miska_1_Think"};
// Same kind order as kProcedureNames, so one index finds both the coloured and the grey icon.
const char* const kProcedureGreyNames[kProcedureIconCount] = {"H_str_S", "H_mas_S",  "H_kupi_S",
                                                              "H_doc_S", "H_stil_S", "Miska_3_Think"};
// The massage icons load first; the rest follow in kind order.
const int kProcedureLoadOrder[kProcedureIconCount] = {1, 0, 2, 3, 4, 5};

constexpr const char* kSource = "Source\\LevelGlobals";

void LoadSprite(CSimpleObject& holder, const char* file, const char* model) {
  holder.LoadModel2D(gCore, file, model);
}

// A sprite strip whose frame is picked through the texture matrix.
void LoadStrip(CSimpleObject& holder, const char* file, const char* model) {
  // The texture matrix is switched on here once and starts as identity, which shows frame 0 until
  // a draw function shifts it.
  holder.LoadModel(gCore, file, model, 0, 0, 1, 0, 1);
  holder.bTexMatrix = 1;
  holder.mTexMatrix.SetIdentity();
}

// A bare model; a failure is reported with `error` and leaves the pointer null. Drawn flat when
// flatNow is set (the procedure icons are flattened together once all are loaded).
CStaticObject3D* LoadBare(const char* file, const char* model, const char* error, bool flatNow = true) {
  auto* object = new CStaticObject3D(gCore);
  // The object is deleted before reporting, so a failed load leaves nothing allocated and the
  // caller stores null.
  if (FAILED(object->LoadModel(file, model, 0, 0, 1, 0))) {
    delete object;
    kyrcore::Report(kSource, __LINE__, error);
    return nullptr;
  }
  if (flatNow) object->SetRender2D(1);
  return object;
}

void LoadComboSprites() {
  LoadSprite(gComboStar01, "Combo.kyrm", "Star_01");
  LoadSprite(gBonusComboText, "Combo.kyrm", "BonusCombo_text");
  LoadSprite(gSuperComboText, "Combo.kyrm", "SuperCombo_text");
  LoadSprite(gComboFon, "Combo.kyrm", "Combo_fon");
  // Loads the same model as gComboFon into a second holder, so the two backgrounds can be placed
  // independently.
  LoadSprite(gComboFon2, "Combo.kyrm", "Combo_fon");
  LoadSprite(gComboPlus, "Combo.kyrm", "Plus");
  LoadSprite(gComboStar, "Combo.kyrm", "Star");
  for (int i = 0; i < kComboDigitCount; ++i) LoadSprite(gComboDigits[i], "Combo.kyrm", kComboDigitNames[i]);
  // The popup stands in the salon, under the camera's projection.
  for (CSimpleObject* sprite :
       {&gComboStar01, &gBonusComboText, &gSuperComboText, &gComboFon, &gComboFon2, &gComboPlus, &gComboStar})
    if (sprite->pModel) sprite->pModel->SetRender2D(0);
  for (CSimpleObject& digit : gComboDigits)
    if (digit.pModel) digit.pModel->SetRender2D(0);
}

void LoadClouds() {
  objThinkScale = LoadBare("Think.kyrm", "Think_01", "Init objThinkScale");
  objThinkBuyer = LoadBare("Think.kyrm", "Think_02", "Init objThinkBuyer");
  objThinkAnimal = LoadBare("Think.kyrm", "Think_03", "Init objThinkAnimal");
  objThinkFirst = LoadBare("Think.kyrm", "Think_04", "Init objThinkFirst");
  if (objThinkFirst) objThinkFirst->SetScale(Vec3(1, 1, 1));
  objThinkFlag = LoadBare("think.kyrm", "H_chek", "Init objThinkFlag");
  objThinkCoffee_Cloud = LoadBare("think.kyrm", "Think_05", "Init objThinkCoffee_Cloud");
  objIconZakaz = LoadBare("Think_Icons.KYRM", "Preskurant_Think", "Init objIconZakaz");
}

void LoadProcedureIcons() {
  for (int kind : kProcedureLoadOrder) {
    objIconProcedure[kind] = LoadBare("Think_Icons.KYRM", kProcedureNames[kind], "Init objIconProcedure", false);
    objIconProcedure_Grey[kind] =
        LoadBare("Think_Icons.KYRM", kProcedureGreyNames[kind], "Init objIconProcedure_Grey", false);
  }
  for (int kind = 0; kind < kProcedureIconCount; ++kind) {
    if (objIconProcedure[kind]) objIconProcedure[kind]->SetRender2D(1);
    if (objIconProcedure_Grey[kind]) objIconProcedure_Grey[kind]->SetRender2D(1);
  }
}

void LoadIcons() {
  objStationNeed[0] = LoadBare("Think_Icons.KYRM", "kn_fen", "Init objStationNeed");
  objStationNeed[1] = LoadBare("Think_Icons.KYRM", "kn_chesalka", "Init objStationNeed");
  objThinkCoffee = LoadBare("Think_Icons.KYRM", "H_kofe", "Init objThinkCoffee");
  objIconUndefined = LoadBare("Think_Icons.KYRM", "Paketik_Think", "Init objIconUndefined");
  objIconMoney = LoadBare("test.KYRM", "dengy", "Init objIconMoney");
  objIconRandom = LoadBare("test.KYRM", "vopros", "Init objIconRandom");
}

// Every bare model of the set, for release and clearing.
template <typename Visit>
void ForEachBare(Visit visit) {
  // Goes over the addresses of the pointers, so a visitor can null the globals themselves. A new
  // bare model has to be listed here, or it is neither cleared nor released.
  for (CStaticObject3D** slot : {&objThinkScale, &objThinkBuyer, &objThinkAnimal, &objThinkFirst, &objThinkFlag,
                                 &objThinkCoffee_Cloud, &objIconZakaz, &objThinkCoffee, &objIconUndefined,
                                 &objIconMoney, &objIconRandom, &objStationNeed[0], &objStationNeed[1]})
    visit(*slot);
  for (int kind = 0; kind < kProcedureIconCount; ++kind) {
    visit(objIconProcedure[kind]);
    visit(objIconProcedure_Grey[kind]);
  }
}

template <typename Visit>
void ForEachHolder(Visit visit) {
  // A new holder has to be added here too, or ReleaseLevelGlobals passes it by.
  for (CSimpleObject* holder :
       {&gComboStar01, &gBonusComboText, &gSuperComboText, &gComboFon, &gComboFon2, &gComboPlus, &gComboStar,
        &gThinkSchetka, &gThinkShampun, &gThinkStation, &gThinkQuestion, &gWorkBrush, &gMiniClock})
    visit(*holder);
  for (CSimpleObject& digit : gComboDigits) visit(digit);
  for (CSimpleObject& heart : gHeartSprites) visit(heart);
}

// Expects a model that is not null. Only x and z are scaled: the sprites lie flat on those axes,
// and y serves as their height in the stack.
void Place(CStaticObject3D* model, const Vec3& pos, float scale) {
  model->SetScale(Vec3(scale, 1, scale));
  model->SetPosition(pos);
  model->Render();
}

void DrawCloud(CStaticObject3D* cloud, float value, const Vec3* pos, float scale, bool showGauge) {
  if (cloud) Place(cloud, *pos, scale);
  // The gauge comes after the cloud and at scale 1 whatever the cloud's scale is. It is drawn even
  // if the cloud model is missing.
  if (showGauge) DrawThinkScale(value, pos, 1.0f);
}

void DrawHeartRow(const SHeartRow& row) {
  for (int i = 0; i < row.count; ++i) {
    // Slots with the same sprite number share one model, so each slot must be positioned and
    // rendered before the next one moves it.
    CSimpleObject& sprite = gHeartSprites[row.slot[i].sprite];
    const Vec3& p = row.slot[i].pos;
    sprite.SetPosition(p.x, p.y, p.z);
    sprite.Render();
  }
}

// Walks the slots of a heart row: `pick` names each slot's sprite from the slot index and whether it
// is the bow slot; bow sprites get a gap on either side.
template <typename Pick>
SHeartRow WalkHearts(const Vec3& pos, int halves, int bow, Pick pick) {
  SHeartRow row;
  Vec3 p = pos;
  // Bow is counted in half hearts: 10 gives slot 4, the fifth heart. A value of 0 or 1 gives -1,
  // which matches no slot, so the row has no bow.
  const int bowSlot = bow / 2 - 1;
  // Two halves are used up per slot, an odd one taking a slot of its own: 5 halves give 3 slots.
  // Zero or negative counts give an empty row, and the limit on row.count keeps writes inside the
  // slot array.
  for (int i = 0, r = halves; r > 0 && row.count < SHeartRow::kMaxHeartSlots; ++i, r -= 2) {
    // Called exactly once per slot and from left to right; the callers' pick functions count down
    // their own halves on each call and depend on that.
    const int sprite = pick(i, i == bowSlot);
    // Decided by the chosen sprite, not by the slot: a bow slot that gets an ordinary heart, such
    // as a last half, has no gap around it.
    const bool isBow = sprite == kHeartBow || sprite == kHeartBowGain || sprite == kHeartBowHalf;
    if (isBow) p.x += kBowGap;
    row.slot[row.count++] = {sprite, p};
    if (isBow) p.x += kBowGap;
    p.x += kHeartStepX;
    // Each heart lies a little higher than the one before it, so neighbours do not share a height.
    p.y += kHeartStepY;
  }
  return row;
}

// Chooses the sprite of one slot from what is left of both counts at that slot. The counts may
// have dropped to zero or below, and smaller is tested first because it says how much of the heart
// both counts have. When a is above b, the bow slot matters only while both fill it; otherwise it
// gets the ordinary loss sprites.
int PairSprite(int larger, int smaller, bool aAbove, bool bowSlot) {
  if (smaller >= 2) return bowSlot ? kHeartBow : kHeartFull;
  if (smaller == 1) {
    if (!aAbove && bowSlot) return kHeartBowHalf;
    if (larger >= 2) return aAbove ? kHeartHalfAndLoss : kHeartHalfAndGain;
    return kHeartHalf;
  }
  if (aAbove) return larger >= 2 ? kHeartLoss : kHeartHalfLoss;
  if (larger >= 2) return bowSlot ? kHeartBowGain : kHeartGain;
  return kHeartHalfGain;
}

}  // namespace

void ClearLevelGlobals() {
  // Forgets the pointers without deleting anything, so on a loaded set the models would be lost.
  ForEachBare([](CStaticObject3D*& model) { model = nullptr; });
}

// The bare pointers are simply overwritten, so a set that is already loaded must go through
// ReleaseLevelGlobals before this is called again.
bool LoadLevelGlobals() {
  LoadComboSprites();
  for (int i = 0; i < kHeartSpriteCount; ++i) LoadSprite(gHeartSprites[i], "hard.kyrm", kHeartNames[i]);
  LoadSprite(gThinkSchetka, "Think_Icons.kyrm", "Schetka_Think");
  LoadSprite(gThinkShampun, "Think_Icons.kyrm", "Shampun_Think");
  LoadSprite(gThinkStation, "Think.kyrm", "Think_station");
  LoadClouds();
  LoadSprite(gThinkQuestion, "Think_Icons.KYRM", "Question_Think");
  // Done by hand because LoadSprite, unlike LoadStrip, does not switch the texture matrix on.
  gThinkQuestion.bTexMatrix = 1;
  gThinkQuestion.mTexMatrix.SetIdentity();
  LoadProcedureIcons();
  LoadIcons();
  LoadStrip(gWorkBrush, "Schetka.KYRM", "Schetka_01");
  LoadStrip(gMiniClock, "Polochka_01.KYRM", "Miniclock_01");
  // The whole set counts as a single step of the loading screen.
  if (gLoadProgress) gLoadProgress->Step(0, 0);
  return true;
}

void ReleaseLevelGlobals() {
  ForEachHolder([](CSimpleObject& holder) { holder.Release(); });
  ForEachBare([](CStaticObject3D*& model) {
    delete model;
    model = nullptr;
  });
}

// The factor lies above the frame count so that the last frame is reached before the wait ends:
// 0.5 gives 16.75, cut to 16, so frame 15; 1.0 gives 33, limited to 32, so frame 31. Below about
// 0.03 the product is cut to 0 and no gauge is drawn.
int ThinkScaleFrame(float value) {
  const int n = static_cast<int>(value * kGaugeFactor);
  if (n <= 0) return -1;
  return std::min(n, kGaugeFrames) - 1;
}

kyrmath::Mat4 TextureShiftU(float u) {
  kyrmath::Mat4 shift;
  // For a two-coordinate texture transform Direct3D takes the shift from the third row, which
  // begins at element 8, and not from the fourth row as for positions.
  shift[8] = u;
  return shift;
}

void DrawThinkScale(float value, const Vec3* pos, float scale) {
  const int frame = ThinkScaleFrame(value);
  kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  // Leaves before any render state is touched, so there is nothing to restore on this path.
  if (frame < 0 || !objThinkScale || !render) return;
  render->SetTextureStageState(0, kyrcore::TSS_TEXCOORDINDEX, 0);
  render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_COUNT2);
  // A bare model has no texture matrix of its own here, so the shift goes straight to the device.
  render->SetTransform(kyrcore::TS_TEXTURE0, TextureShiftU(static_cast<float>(frame) * kGaugeFrameWidth));
  Place(objThinkScale, *pos, scale);
  // Texture transforms stay set on the device; without this reset, models drawn later would have
  // their textures shifted as well.
  render->SetTransform(kyrcore::TS_TEXTURE0, kyrmath::Mat4::Identity());
  render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_DISABLE);
}

void DrawThinkBuyer(float value, const Vec3* pos, float scale) {
  // The limit is inclusive here: at exactly 1.05 this cloud shows its gauge, while the one in
  // DrawThinkAnimal does not.
  DrawCloud(objThinkBuyer, value, pos, scale, scale <= kCloudScaleLimit);
}

void DrawThinkBuyerFirst(float value, const Vec3* pos, float scale) {
  DrawThinkBuyer(value, pos, scale);
  // Lifted slightly so that the overlay does not share the cloud's height.
  if (objThinkFirst) Place(objThinkFirst, Vec3(pos->x, pos->y + kOverlayLift, pos->z), scale);
}

void DrawThinkAnimal(float value, const Vec3* pos, float scale) {
  DrawCloud(objThinkAnimal, value, pos, scale, scale < kCloudScaleLimit);
}

void DrawThinkCoffee(const Vec3* pos, float alpha, float scale) {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  if (objThinkCoffee_Cloud) {
    // The alpha is written into the shared mesh and outlasts this call, so it is set for every
    // draw, even at full opacity.
    objThinkCoffee_Cloud->GetMesh().SetAlphaAll(a);
    Place(objThinkCoffee_Cloud, *pos, scale);
  }
  if (objThinkCoffee) {
    objThinkCoffee->GetMesh().SetAlphaAll(a);
    // The cup keeps scale 1 while its cloud grows or shrinks.
    Place(objThinkCoffee, *pos + Vec3(0, kOverlayLift, 0), 1.0f);
  }
}

SHeartRow PlanHearts(const Vec3& pos, int halves, int bow) {
  // The lambda's own countdown, in step with the loop in WalkHearts. With 5 halves it sees 5, 3
  // and 1: two full hearts, then a half.
  int left = halves;
  return WalkHearts(pos, halves, bow, [&left](int, bool bowSlot) {
    const int sprite = left < 2 ? kHeartHalf : (bowSlot ? kHeartBow : kHeartFull);
    left -= 2;
    return sprite;
  });
}

// Plans as many slots as the larger count needs. For a = 5 and b = 2 the slots see 5/2, 3/0 and
// 1/-2, giving a full heart, a whole loss and a half loss. For a = 3 and b = 6 they see 6/3, 4/1
// and 2/-1, giving a full heart, a half with a half gain, and a whole gain.
SHeartRow PlanHeartsPair(const Vec3& pos, int a, int b, int bow) {
  int larger = std::max(a, b), smaller = std::min(a, b);
  const bool aAbove = a > b;
  return WalkHearts(pos, larger, bow, [&](int, bool bowSlot) {
    const int sprite = PairSprite(larger, smaller, aAbove, bowSlot);
    larger -= 2;
    smaller -= 2;
    return sprite;
  });
}

void DrawHearts(const Vec3* pos, int halves, int, int bow) { DrawHeartRow(PlanHearts(*pos, halves, bow)); }

void DrawHeartsPair(const Vec3* pos, int a, int b, int, int bow) {
  DrawHeartRow(PlanHeartsPair(*pos, a, b, bow));
}

int WorkBrushFrame(float t) {
  // A full sweep there and back takes 14 ticks, 0.56 s at 25 per second. Ticks 0 to 7 are the
  // frames themselves and 8 to 13 are mirrored to 6 down to 1, so neither end frame is shown twice
  // running: 0.4 s is tick 10, frame 4.
  int k = static_cast<int>(t * kBrushFps) % (2 * (kBrushFrames - 1));
  return k > kBrushFrames - 1 ? 2 * (kBrushFrames - 1) - k : k;
}

int WorkClockFrame(float t, float total) {
  // Multiplying by 31 saves the last frame for the moment t reaches total: 3 s of 6 s gives 15.5,
  // so frame 15. Total must be above zero.
  return static_cast<int>(t / total * static_cast<float>(kClockFrames - 1));
}

float WorkClockAlpha(float t, float total) {
  const float r = t / total;
  float alpha = 1.0f;
  if (r < 0.1f) {
    // Rises from 0 to 1 over the first tenth, and the other branch mirrors it: ratios 0.05 and
    // 0.95 both give about one half.
    alpha = r * 10.0f;
  } else if (r > 0.9f) {
    alpha = 1.0f - (r - 0.9f) * 10.0f;
  }
  // Past the total the fade would go negative; a station that overruns keeps the brush invisible.
  return std::clamp(alpha, 0.0f, 1.0f);
}

void DrawWorkClock(const Vec3* pos, float t, float total) {
  // Frame, alpha and position are all set anew, since every station draws with this one brush and
  // clock.
  gWorkBrush.mTexMatrix = TextureShiftU(static_cast<float>(WorkBrushFrame(t)) * kBrushFrameWidth);
  gWorkBrush.SetAlpha(WorkClockAlpha(t, total));
  gWorkBrush.SetPosition(pos->x, pos->y, pos->z);
  gWorkBrush.Render();
  gMiniClock.SetPosition(pos->x + kClockOffsetX, pos->y + kOverlayLift, pos->z);
  gMiniClock.mTexMatrix = TextureShiftU(static_cast<float>(WorkClockFrame(t, total)) * kClockFrameWidth);
  gMiniClock.Render();
}
