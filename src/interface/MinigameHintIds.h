#pragma once
// The numbers of the station minigames' hints (CMinigameHintManager), each named after its key in the
// layout file: per minigame its first hint ("_00"), the coffee game's two extras and the comb and
// fashion games' best-result hint ("_01", "_02"), and the "done" hint whose closing event records that
// the player has learnt the game. (Fen: the dryer; tovarcena: the goods-price game; tovarmcf: the
// goods-finding game.)
enum EMinigameHint {
  kMinigameHintFen00 = 0,
  kMinigameHintFenDone = 1,
  kMinigameHintComb00 = 2,
  kMinigameHintComb01 = 3,
  kMinigameHintCombDone = 4,
  kMinigameHintCoffee00 = 5,
  kMinigameHintCoffee01 = 6,
  kMinigameHintCoffee02 = 7,
  kMinigameHintCoffeeDone = 8,
  kMinigameHintFashion00 = 9,
  kMinigameHintFashion01 = 10,
  kMinigameHintFashionDone = 11,
  kMinigameHintTovarCena00 = 12,
  kMinigameHintTovarCenaDone = 13,
  kMinigameHintTovarMcf00 = 14,
  kMinigameHintTovarMcfDone = 15,
  kMinigameHintCount = 16
};
