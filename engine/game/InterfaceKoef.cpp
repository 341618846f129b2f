/*
 * Holds one pair of interface scale factors shared by all callers, refreshed from the screen size
 * on request.
 */
#include "game/InterfaceKoef.h"

#include "core/Core.h"
#include "render/RenderSystem.h"

namespace kyrgame {

namespace {
float sKoefW = 1.0f;
float sKoefH = 1.0f;
}  // namespace

void CalculateInterfaceKoef(kyrcore::CCore* core) {
  const kyrcore::CRenderSystem* render = core ? core->GetRender() : nullptr;
  if (!render || render->GetScreenWidth() <= 0 || render->GetScreenHeight() <= 0) return;
  // A 1280 x 960 screen gives 1.25 for both factors.
  sKoefW = render->GetScreenWidth() / kInterfaceWidth;
  sKoefH = render->GetScreenHeight() / kInterfaceHeight;
}

float GetKW() { return sKoefW; }
float GetKH() { return sKoefH; }

}  // namespace kyrgame
