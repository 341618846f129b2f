#pragma once
// The customer types, by the index the level files, the group types, the type sounds and the minigames
// share; each is named after its code, the stem of its files ("Data\Info\SX_W.xml", "SX_W.kyrm"), whose
// last letter says a man or a woman.
enum EBuyerType {
  kBuyerTypeSxW = 0,
  kBuyerTypeToM = 1,
  kBuyerTypeYaM = 2,
  kBuyerTypeYaW = 3,
  kBuyerTypeChM = 4,
  kBuyerTypeBiM = 5,
  kBuyerTypeSxM = 6,  // has tutorial hints of its own at arrival and seating
  kBuyerTypeChW = 7,
  kBuyerTypeGrW = 8,
  kBuyerTypeBiW = 9,  // the rich customer, who is served before the others
  kBuyerTypeCount = 10
};
