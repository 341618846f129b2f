#pragma once
// The combo announcement over a customer who pays as part of a combo: a combo or super-combo title on
// its background, a plus sign with the combo number, and up to nine stars that fly in arcs to the combo
// meter on the talisman shelf, each trailing sparkles. The level keeps running popups by value in a
// list, adds fMeterValue to the meter once bStarsDone is set (marking bCounted) and drops a popup once
// it is no longer alive.
#include "scene/RenderObject.h"

#include "math/KyrMath.h"

#include <cstdint>

class CComboPopup : public CRenderObject {
public:
  static constexpr int kMaxStars = 10;
  static constexpr int kMaxNumber = 9;
  // Where the stars land: the combo meter on the talisman shelf.
  static const kyrmath::Vec3 kMeterPoint;

  void Release() override {}
  float GetDepth() const override { return vText.y; }
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  // Fades the title out within 0.2 s (the level does so when a newer popup starts).
  virtual void FadeOut();

  // Starts the popup over pos; value is what the meter gains once the stars have landed.
  void Start(const kyrmath::Vec3* pos, float value, int number);
  // The delay between two stars leaving, for a combo number.
  static float StarInterval(int number);

  kyrmath::Vec3 vStart{0, 0, 0};
  kyrmath::Vec3 vPopup{0, 0, 0};
  float fTime = 0.0f;
  float fFlightTime = 0.0f;
  float fMeterValue = 0.0f;
  int nNumber = 0;
  kyrmath::Vec3 vStar[kMaxStars];
  float fStarSpin[kMaxStars] = {};
  float fStarSize[kMaxStars] = {};
  float fStarTime[kMaxStars] = {};
  float fTrailTimer[kMaxStars] = {};
  uint8_t bStarsDone = 0;
  uint8_t bCounted = 0;
  kyrmath::Vec3 vText{0, 0, 0};
  uint8_t bSuper = 0;
  float fFadeTime = 0.0f;
  float fLifeTime = 0.0f;
  uint8_t bFadingOut = 0;
  float fAlpha = 0.0f;
  float fPulse = 1.0f;

private:
  // Advances star k; true while it waits or flies.
  bool UpdateStar(int k, float dt);
  void EmitTrail(int k, float dt);
  // Advances the title's fade; true while it keeps the popup alive.
  bool UpdateTitle(float dt);
  void UpdatePulse(float dt);
  void RenderTitle();
  void RenderStars();
};
