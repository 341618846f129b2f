#pragma once
// CGame: the game the application shell drives. The shell calls Init once during start-up (after the
// logo; each long loading step advances the loading screen), Start before the main loop, Update and
// Render once per frame and Release at the end. So far it sets up the camera, reads the volumes,
// makes the mouse cursor and loads the sound table and the music; the screens come next. The engine
// systems, the camera, the cursor and the volumes it sets up are the globals of core/GameGlobals.h.
#include "core/GameGlobals.h"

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
