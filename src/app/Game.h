#pragma once
// CGame: the game the application shell drives, and its screen state machine. The shell calls Init
// once during start-up (after the logo; each long loading step advances the loading screen), Start
// before the main loop (it creates every window once), Update and Render once per frame and Release
// at the end. The game state is the number of the screen shown (core/GameStates.h); any part of the
// game asks for a screen by writing gRequestedState, and Update performs the change: it may cover it
// with the screen fade, closes the old window, opens the new one (going back when the new one
// refuses), and picks the music. Render draws the current screen and then makes the request current.
// Its state lives in the globals of core/GameGlobals.h.
#include "base/GameGlobals.h"

#include <future>
#include <memory>

class CFormModel;
class CStationMinigames;

class CGame {
public:
  CGame();
  ~CGame();
  CGame(const CGame&) = delete;
  CGame& operator=(const CGame&) = delete;

  bool Init(kyrcore::CCore* core);
  // Creates every window of the window table once, in a fixed order, from its layout file.
  bool InitInterface();
  // Creates the interface, picks the player and opens the first screen.
  bool Start();
  // Once the first screen is on show: lets go of what start-up readied ahead for other screens.
  void SettleAfterFirstFrame();
  // One frame; false ends the main loop (the quit state, or a failed refit).
  bool Update(float dt);
  // Draws the current screen; at its end the requested state becomes current. Always true.
  bool Render();
  // Refits the game's objects after the display device was re-initialised.
  bool ReInit();
  // Saves the game and releases everything. Always true.
  bool Release();
  // Completes the save file that the player list opened: the state the game was left in, then the
  // file's size over its first word. False for a null file or a failed write.
  bool WriteSave(FILE* file);
  // Loads the current player's level and asks for the level start.
  bool LoadLevel();

  // Whether the tutorial hints may run (update) or be drawn this frame.
  static bool HintGateOpen(bool forUpdate);
  // Whether a change from current to requested is covered by the screen fade.
  static bool IsCoveredChange(int current, int requested);

private:
  void SetUpCamera();
  void InitLight();
  void LoadScreenModels();
  bool InitCursor();
  void ApplyVolumes();
  void LoadUpgradeCatalogue();
  // The three salon rooms; the first is current until a level says otherwise.
  bool InitShops();
  void ReleaseShops();
  void UpdateLevelPlay(float dt);
  bool InitGameInterface();
  bool InitHintManager();
  bool InitComics();
  void ChoosePlayer();

  void UpdateMusicTimers(float dt);
  void UpdateMouse();
  void UpdateOverlays(float dt);
  bool UpdateCurrentState(float dt);
  void UpdateWindow(int state, float dt);
  void ReInitWide();
  void ReadDeveloperKey();
  bool ChangeState();
  // Loads the level for kStateLoadLevel; when it cannot be loaded, asks for the main menu, which
  // tells the player so, and returns false.
  bool LoadLevelForRequest();
  // True when the change is accepted, false when refused (the old screen is open again).
  bool ChangeWindows();
  void CloseWindow(int state, int request);
  // True when opened (or nothing to open), false when refused or the level failed to load.
  bool OpenWindow(int state);
  void AcceptChange();
  void SwitchMusic();
  void RefuseBadRequest();

  void RenderCurrentState();
  void SaveOptionsOnLeave();
  void SaveGameOnQuit();

  // The level's station minigame windows, made once the level exists.
  std::unique_ptr<CStationMinigames> mStationMinigames;
  // The heap's freed pages being handed back after the first frame.
  std::future<void> mReturningMemory;
};
