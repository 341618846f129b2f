#pragma once
// How the scripted player plays the station minigames that open during a level: one solver per kind,
// each looking at what the open window shows and clicking it through the real mouse path (the fixture's
// ClickWorld), frame by frame, until the game has ended and the level has closed the window. A solver
// returns true once the window is closed, false when it stays open too long or the game ends.
// The comb, the dryer, the styling and the leaflet are played in ScriptedMinigames2.cpp.

class CGameFixture;

// The open minigame of kind (1..7), by its solver; true at once when none is open.
bool SolveStationMinigame(CGameFixture& game, int kind);

// Kind 1: clicks the wished goods' picture.
bool SolveFindGoods(CGameFixture& game);
// Kind 5: stops the arrow over the dearest tag.
bool SolvePriceTags(CGameFixture& game);
// Kind 6: presses the three items of the order.
bool SolveCoffee(CGameFixture& game);

// Kinds 2 and 3: dries or combs the pet.
bool SolveDryerOrComb(CGameFixture& game, int kind);
// Kind 4: dresses the pet as wished.
bool SolveFashion(CGameFixture& game);
// Kind 7: chooses a procedure for the leaflet.
bool SolveLeaflet(CGameFixture& game);

// The station minigame the level is running, -1 none.
int RunningStationMinigame();
