#pragma once
// CPetGameSolver: a player for tests who plays a client's-pet game with the mouse only, the way a person
// does. On the map it clicks the game's icon and pages through the comic that opens it; in the game it
// clicks through the client's dialog, then clicks each thing still to find where it is drawn, one after
// another at a person's pace; on the results it skips the count-up and presses OK. It never calls game
// logic: the game's own input code decides what each click means.
#include "support/MapGameSolver.h"

class CClientPetGame;

namespace kyrgame {
class CTriangleObject3D;
}

class CPetGameSolver : public CMapGameSolver {
public:
  explicit CPetGameSolver(CGameFixture& game) : CMapGameSolver(game) {}

  // On the map: clicks minigame icon (1 .. 7, the map's order) and reads the comic; true once a
  // client's-pet game is on screen.
  bool OpenFromMap(int icon);
  // Plays the game on screen until its results window is open (true), or maxSeconds of game time pass.
  bool PlayToResults(float maxSeconds);
  // The first click shows the results at once, OK leaves; true once the map is back.
  bool LeaveResults();
  // The client's-pet game of the current state (or the one under the pause menu or the results), or null.
  static CClientPetGame* CurrentGame();
  // Where thing index (0 .. 16) of the game is drawn: the middle of its click area.
  static kyrmath::Vec3 WhereDrawn(const CClientPetGame& game, int index);
  // The middle of a click area (x and z); an empty corner of the room without one.
  static kyrmath::Vec3 Middle(const kyrgame::CTriangleObject3D* click);

  // Clicks through the opening dialog until play begins; true once it has.
  static bool SkipDialog(CGameFixture& fixture, CClientPetGame& game);

  // An empty corner of the room: a click there only turns a page of the dialog.
  static const kyrmath::Vec3 kEmptyFloor;
  // Frames between two clicks in play: a person's pace.
  int nFramesBetweenClicks = 8;
};
