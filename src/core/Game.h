#pragma once
// CGame: the game the application shell drives. The shell calls Init once during start-up (after the
// logo; each long loading step advances the loading screen), Start before the main loop, Update and
// Render once per frame and Release at the end. So far it sets up the camera, reads the volumes,
// makes the mouse cursor and loads the sound table and the music; the screens come next.
namespace kyrcore {
class CCore;
class CWindowSystem;
class CInputSystem;
class CRenderSystem;
}  // namespace kyrcore

namespace kyrsound {
class CSoundSystem;
}

namespace kyrgame {
class CCamera;
class CMouseCursor;
}  // namespace kyrgame

class CGame {
public:
  CGame();
  ~CGame();
  CGame(const CGame&) = delete;
  CGame& operator=(const CGame&) = delete;

  bool Init(kyrcore::CCore* core);
  bool Start();
  // false ends the main loop.
  bool Update(float dt);
  bool Render();
  bool Release();

private:
  void SetUpCamera();
  bool InitCursor();
  void ApplyVolumes();
};

// The engine core and its systems, owned by the core.
extern kyrcore::CCore* gCore;
extern kyrcore::CWindowSystem* gWindowSys;
extern kyrcore::CInputSystem* gInputSys;
extern kyrcore::CRenderSystem* gRenderSys;
extern kyrsound::CSoundSystem* gSoundSys;

extern kyrgame::CCamera gCamera;
extern kyrgame::CMouseCursor* gMouseCursor;
// Sound and music volume, 0 to 1.
extern float gSoundVolume;
extern float gMusicVolume;
