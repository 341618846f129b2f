#pragma once
// The indices of the effect-sound table gSounds. Entries 0 to 62 are named after their files; the rest
// are five families of ten, one member per customer type, addressed as family + type.
// (Fen: the dryer; Predmet: a carried object; Kofe: the coffee machine; Doktor: the vet; Massazh: the
// massage table; Miska: the bowl; Moika: the wash; Stil: the style station; Strizhka: the haircut
// station; Varuv: the heroine.) The loops of the stations come in a work and a helped variant ("_M" is
// one of the two), and the stations that come in pairs have a copy of each for the second station.
enum ESound {
  kSoundVedushiyL = 0,  // the TV-quiz host, from the left
  kSoundVedushiyR = 1,  // and from the right
  kSoundBonusCombo = 2,
  kSoundClickAlarm = 3,
  kSoundClickBad = 4,
  kSoundClickFen = 5,
  kSoundClickGood = 6,
  kSoundClickNo = 7,
  kSoundClickPredmet = 8,
  kSoundClickYes = 9,
  kSoundGoalYes = 10,
  kSoundHint = 11,
  kSoundHintMini = 12,
  kSoundKofe = 13,
  kSoundLevelEnd = 14,
  kSoundPointCoin = 15,
  kSoundPointHeart = 16,
  kSoundPointStar = 17,
  kSoundPointTime = 18,
  kSoundClear = 19,  // a station cleaned
  kSoundDoktor = 20,
  kSoundDoktorM = 21,
  kSoundDoktorOff = 22,  // the vet falls asleep
  kSoundDoktorOn = 23,   // and wakes
  kSoundMassazh1 = 24,
  kSoundMassazhM1 = 25,
  kSoundMassazh2 = 26,
  kSoundMassazhM2 = 27,
  kSoundMiska = 28,
  kSoundMoika1 = 29,
  kSoundMoika2 = 30,
  kSoundMoikaEmpty = 31,     // the shampoo taken out of the wash
  kSoundMoikaInundate = 32,  // and poured in
  kSoundMoikaM1 = 33,
  kSoundMoikaM2 = 34,
  kSoundRepair = 35,
  kSoundStil = 36,
  kSoundStilM = 37,
  kSoundStilOff01 = 38,  // the style station's telephone rings
  kSoundStilOff02 = 39,  // the stylist talks on it
  kSoundStilOn = 40,     // and hangs up
  kSoundStrizhka1 = 41,
  kSoundStrizhkaM1 = 42,
  kSoundStrizhka2 = 43,
  kSoundStrizhkaM2 = 44,
  kSoundWear = 45,  // a station worn out
  kSoundSuperCombo = 46,
  kSoundTakeFrom = 47,
  kSoundTakeTo = 48,
  kSoundTalismanOn = 49,
  kSoundTelevizor = 50,
  kSoundThinkClickNo = 51,
  kSoundThinkClickYes = 52,
  kSoundThinkCreate = 53,
  kSoundThinkDelete = 54,
  kSoundTimeEnd = 55,
  kSoundTrofei = 56,  // a trophy earned
  kSoundWindowFrom = 57,
  kSoundWindowStop = 58,
  kSoundWindowTo = 59,
  kSoundPointPopulyarnost = 60,  // popularity gained
  kSoundVaruvHelp = 61,          // played by the station the heroine helps
  kSoundFeierverk = 62,          // the fireworks' crackle
  kSoundTypePet1 = 63,           // "%sZ_01": the pet's first sound (a customer arrives)
  kSoundTypePet2 = 73,           // "%sZ_02": the pet's second sound (a pet comes back from a station)
  kSoundTypeHello = 83,          // "%s_Hello"
  kSoundTypeYes = 93,            // "%s_Yes"
  kSoundTypeNo = 103,            // "%s_No"
  kSoundCount = 113
};
