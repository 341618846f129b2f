/*
 * Keeps a slider's value between 0 and 1; Step goes through the virtual SetPoint, so a step that
 * is clamped away at an end returns false.
 */
#include "gui/GUIBaseSlayder.h"

#include <algorithm>
#include <cmath>

namespace kyrgame {

void CGUIBaseSlayder::SetPoint(float point) {
  if (std::isnan(point)) return;
  fPoint = std::clamp(point, 0.0f, 1.0f);
}

void CGUIBaseSlayder::SetButtonStep(float step) {
  if (step > 0.0f) fButtonStep = step;
}

bool CGUIBaseSlayder::Step(int steps) {
  const float before = fPoint;
  SetPoint(fPoint + static_cast<float>(steps) * fButtonStep);
  return fPoint != before;
}

}  // namespace kyrgame
