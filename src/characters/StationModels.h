#pragma once
// The descriptions of the salon's stations as the level hands them over, kind by kind: their looks, the
// layout around them (where the heroine stands, what the walking graph leaves out) and their models.
// The level is made from them, and so are the pictures of the stations.
#include "characters/StationMoika.h"

// The haircut, massage, vet, style or bowl station (a wash station takes its own description).
SInitInfoStation StationInfo(int kind);
// The wash station, with its water.
SInitInfoStationMoika WashStationInfo();
