#pragma once
// The model descriptions of the salon's props as the level hands them over: the coffee machine, the
// leaflet stand and the TV set. The level is made from them, and so are the pictures of the props.
#include "scene/InitInfo.h"

// The coffee machine in its two looks, with its cup.
SInitInfoCoffeePot CoffeePotInfo();
// The three leaflet stacks of the stand, fullest first.
void LeafletStandInfo(SInitInfoClick (&stacks)[3]);
// The TV set, its selection drawn after it.
SInitInfoClick TVInfo();
