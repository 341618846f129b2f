#pragma once
// CGUIBaseSlayder: the value part of a slider: a point from 0 to 1 and the step a click beside the
// thumb or a turn of the mouse wheel moves it by.
namespace kyrgame {

class CGUIBaseSlayder {
public:
  virtual ~CGUIBaseSlayder() = default;

  // Clamped to 0..1; NaN is ignored.
  virtual void SetPoint(float point);
  virtual float GetPoint() const { return fPoint; }
  // Only a step above 0 is taken.
  virtual void SetButtonStep(float step);
  float GetButtonStep() const { return fButtonStep; }

protected:
  // Moves the point by steps steps (negative towards 0); true when it changed.
  bool Step(int steps);

  float fPoint = 0.0f;
  float fButtonStep = 0.1f;
};

}  // namespace kyrgame
