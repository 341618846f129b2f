// Solvers of the comb, the dryer, the styling and the leaflet. Their windows do not exist yet, so the
// level never opens them and these are never reached: each only reports that it could not play.
#include "support/ScriptedMinigames.h"

bool SolveDryerOrComb(CGameFixture&, int) { return false; }
bool SolveFashion(CGameFixture&) { return false; }
bool SolveLeaflet(CGameFixture&) { return false; }
