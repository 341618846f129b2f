/*
 * Keeps one light's settings and on/off state; setters only store, and Enable passes them on.
 */
#include "game/GameLight.h"

#include "core/Status.h"

namespace kyrgame {

CGameLight::CGameLight(kyrcore::CRenderSystem* render) : mRender(render) {}

long CGameLight::Init(const char* name) {
  if (!mRender) return E_FAIL;
  mName = name;
  return S_OK;
}

long CGameLight::Enable(bool enable) {
  if (!mRender) return E_FAIL;
  if (enable) {
    // A failure here returns before the switch, leaving mEnabled as it was.
    const long result = mRender->SetLight(mLight);
    if (FAILED(result)) return result;
  }
  const long result = mRender->LightEnable(enable);
  if (SUCCEEDED(result)) mEnabled = enable;
  return result;
}

}  // namespace kyrgame
