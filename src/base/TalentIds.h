#pragma once
// The heroine's talents, bought in her house, by index; each is named after its model. The first nine
// are the combo talents, three kinds (what a combo gives: a faster walk, hearts, minigames skipped) of
// three tiers each, one of which the player picks before a level; the rest are single talents.
// (Rascheska Fen: the comb and the dryer; Strijka: the haircut station; Masaj: the massage table;
// Moika: the wash; Miska: the bowl.)
enum ETalent {
  kTalentComboSpeedwalk1 = 0,  // the gate: owning it opens the combos and the other talents
  kTalentComboSpeedwalk2 = 1,
  kTalentComboSpeedwalk3 = 2,
  kTalentComboHeart1 = 3,
  kTalentComboHeart2 = 4,
  kTalentComboHeart3 = 5,
  kTalentComboMinigameSkip1 = 6,
  kTalentComboMinigameSkip2 = 7,
  kTalentComboMinigameSkip3 = 8,
  kTalentSpeedRemont = 9,
  kTalentRascheskaFen = 10,
  kTalentStrijka = 11,  // 11 to 16: one per station kind, in kind order
  kTalentMasaj = 12,
  kTalentMoika = 13,
  kTalentVet = 14,
  kTalentStyle = 15,
  kTalentMiska = 16,
  kTalentMan = 17,    // a heart more for men
  kTalentWoman = 18,  // and for women
};
