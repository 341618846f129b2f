#pragma once
// CGameLight: the scene's light. Its settings are kept here and handed to the render system each time
// the light is enabled, so that a re-initialised device gets them back at the next frame.
#include "core/MString.h"
#include "math/KyrMath.h"
#include "render/RenderSystem.h"

namespace kyrgame {

class CGameLight {
public:
  explicit CGameLight(kyrcore::CRenderSystem* render);

  // Names the light; negative without a render system.
  long Init(const char* name);
  const char* GetName() const { return mName.c_str(); }

  void SetType(int type) { mLight.Type = type; }
  void SetDiffuse(const kyrmath::Vec4& colour) { mLight.Diffuse = colour; }
  void SetAmbient(const kyrmath::Vec4& colour) { mLight.Ambient = colour; }
  void SetSpecular(const kyrmath::Vec4& colour) { mLight.Specular = colour; }
  void SetDirection(const kyrmath::Vec3& direction) { mLight.Direction = direction; }
  void SetRange(float range) { mLight.Range = range; }
  void SetAttenuation0(float value) { mLight.Attenuation0 = value; }
  void SetAttenuation1(float value) { mLight.Attenuation1 = value; }
  void SetAttenuation2(float value) { mLight.Attenuation2 = value; }
  const kyrcore::SLight& GetLight() const { return mLight; }

  // On: the settings go to the render system and lighting is switched on; off: switched off.
  long Enable(bool enable);
  bool IsEnabled() const { return mEnabled; }

private:
  kyrcore::CRenderSystem* mRender;
  kyrcore::MString mName;
  kyrcore::SLight mLight;
  bool mEnabled = false;
};

}  // namespace kyrgame
