#pragma once
// The numbers of the hints, one enum per table. The tutorial hints are shown once per player, the
// level hints once per loaded level hint file; the two tables number their hints each from 0, so a
// number means nothing without its table. Each name is its hint's key in the layout file.
// (Musor: litter; remont: repair; tovar: goods; zakaz: an order; reklama: the leaflets; miska: the
// bowl; bantik: the bow; the Masha house: the heroine's house; Lena: the stylist; rpg: the talents;
// forsage: the heroine helping at a station.)

// The tutorial hints (IHintService::ShowHint), with a shown flag each in the player's record.
enum ETutorialHint {
  kHintClick = 0,
  kHintLevelFinished1 = 1,
  kHintMusor = 2,
  kHintMoneyLow = 3,
  kHintClickShop1 = 4,
  kHintStartClean = 5,
  kHintRemont = 6,
  kHintStartRemont = 7,
  kHintShampoo = 8,
  kHintStartShampoo = 9,
  kHintBuyerTovar = 10,
  kHintStartBuyerTovar = 11,
  kHintFirstWorkshop = 12,
  kHintFirstMashaHouse = 13,
  kHintClickMashaHouse = 14,
  kHintLevelFinished3 = 15,
  kHintBoughtWorkshop = 16,
  kHintBoughtMashaHouse = 17,
  kHintTovarMenu = 18,
  kHintStartTovarMenu = 19,
  kHintBigAnimalStation = 20,  // yields to any other hint; the salon runs on under it
  kHintDoneBigAnimalStation = 21,
  kHintNoMoneyForUpgrade = 22,
  kHintLenaTalk = 23,
  kHintClickLenaTalk = 24,
  kHintDoctorSleep = 25,
  kHintDoctorAwake = 26,
  kHintBuyerComeNig = 27,  // customer type 6
  kHintBuyerSitNig = 28,
  kHintBuyerSitRich = 29,  // customer type 9, served first
  kHintBuyerClickRich = 30,
  kHintCoffee = 31,
  kHintStartCoffee = 32,
  kHintReklama = 33,
  kHintTV = 34,
  kHintStartTV = 35,
  kHintRpgComboActive = 36,
  kHintRpgCanChange = 37,
  kHintStartRpgCanChange = 38,
  kHintBuyerComeCombo = 39,
  kHintBuyerSitCombo = 40,
  kHintCombo = 41,
  kHintIdentical = 42,
  kHintIdenticalSit = 43,
  kHintBantik = 44,
  kHintMinigameBubble = 45,
  kHintStartMinigameBubble = 46,
  kHintLevelGoals = 47,
  kHintLevelPriz = 48,  // the level's prizes
  kHintFirstMcf = 49,   // shown by the dog game
  kHintStartFirstMcf = 50,
  kHintSuperCombo = 51,
  kHintProgress = 52,
  kHintFirstShow = 53,  // shown by the footprint quiz
  kHintStartFirstShow = 54,
  kHintMiska = 55,
  kHintReklamaGirl = 56,
};

// The level hints (IHintService::ShowLevelHint), read from the level's own hint file.
enum ELevelHint {
  kLevelHintClick = 0,
  kLevelHintBuyerCome1 = 1,
  kLevelHintBuyerSit = 2,
  kLevelHintBuyerZakaz = 3,
  kLevelHintStartBuyerZakaz = 4,
  kLevelHintBuyerProcedure = 5,
  kLevelHintStartBuyerProcedure = 6,
  kLevelHintNeedForsage = 7,
  kLevelHintStartForsage = 8,
  kLevelHintBuyerMoney = 9,
  kLevelHintStartBuyerMoney = 10,
  kLevelHintBuyerComeFifa = 11,
};
