#pragma once
// The three salon rooms and the room being played.
class CShop;

// The rooms of tiers 0, 1 and 2; created by the game at start-up.
extern CShop* gShops[3];
// The salon tier: 0 for levels 1-16, 1 for 17-32, 2 for 33-48.
extern int gRoomTier;
// Always gShops[gRoomTier].
extern CShop* gCurrentShop;
