#include "scene/Shop.h"

CShop* gShops[3] = {};
int gRoomTier = 0;
CShop* gCurrentShop = nullptr;
