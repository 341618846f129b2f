#pragma once
// The kinds of the station minigames, the number the level starts one by (CLevel::nMinigame holds it
// while one runs, -1 while none does). 0 is no kind.
enum EMinigameKind {
  kMinigameGoods = 1,    // find the wished goods (CMinigame01)
  kMinigameDryer = 2,    // CMinigameFen
  kMinigameComb = 3,     // CMinigameComb
  kMinigameStyle = 4,    // the fashion game (CMinigameFashion)
  kMinigamePrice = 5,    // the price tags of the bag (CMinigame02)
  kMinigameCoffee = 6,   // CMinigameCoffee
  kMinigameLeaflet = 7,  // CMinigameReklama
};
