#pragma once
// CMinigameCat: the client's-pet game of the grandma's cats.
#include "minigames/ClientPetGame.h"

class CMinigameCat : public CClientPetGame {
public:
  explicit CMinigameCat(kyrcore::CCore* core);
  ~CMinigameCat() override;
};

extern CMinigameCat* gMinigameCat;
