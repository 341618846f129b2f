#pragma once
// The fireworks over the world map once the last level is won: the heroine in a beam of light while
// eight rockets rise behind her, trail sparks, burst into showers and start again, to a fanfare and a
// looped crackle, until the player presses a mouse button. The map owns it, starts it, updates it every
// frame and draws it over itself while bActive is set.
#include "scene/SimpleObject.h"

#include <cstdint>

// One rocket of the salute: it waits (negative time), rises for its flight time and bursts at the end.
struct SSalutRocket {
  kyrmath::Vec3 vPos{0, 0, 0};
  kyrmath::Vec3 vVel{0, 0, 0};  // units per second
  kyrmath::Vec3 vAcc{0, 0, 0};
  float fSpin = 0.0f;   // turning speed of the sprite about Y, radians per second
  float fAngle = 0.0f;  // turn of the sprite
  float fAlpha = 1.0f;
  float fScale = 1.0f;  // X and Z
  float fTime = 0.0f;   // seconds since launch; negative while waiting
  float fDuration = 1.0f;
  float fBaseAngle = 0.0f;  // launch direction in the X/Z plane
  float fSpeedFactor = 2.0f;
  kyrmath::Vec3 vLaunch{0, 0, 0};
  float fTrailTime = 0.0f;
  uint8_t bBurst = 0;
  CSimpleObject objRocket;
};

class CEndGameSalut {
public:
  static constexpr int kRocketCount = 8;

  CEndGameSalut() = default;
  ~CEndGameSalut();
  CEndGameSalut(const CEndGameSalut&) = delete;
  CEndGameSalut& operator=(const CEndGameSalut&) = delete;

  // Loads the heroine, the beam and the rocket sprites and sets the rockets' launch table. Always true.
  bool Load();
  // Starts the scene: the music gives way to the fanfare and the crackle, every rocket is set up anew
  // and the trail and burst effects are cleared and switched on.
  void Start();
  // Runs the scene while active; a mouse press ends it (the sounds fade and the music comes back),
  // though the rockets still move in that frame.
  void Update(float dt);
  // The beam, the sparks, the rockets, then the heroine over them.
  void Render();
  void Release();

  void RespawnRocket(SSalutRocket* rocket);
  void UpdateRocket(SSalutRocket* rocket, float dt);

  uint8_t bActive = 0;
  CSimpleObject objVaruv;
  CSimpleObject objLight;
  SSalutRocket rockets[kRocketCount];

private:
  void EmitTrail(SSalutRocket* rocket);
  void EmitBurst(const SSalutRocket* rocket);
  void Finish();
};
