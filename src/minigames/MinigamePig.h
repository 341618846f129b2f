#pragma once
// CMinigamePig: the client's-pet game of the business lady's acorns.
#include "minigames/ClientPetGame.h"

class CMinigamePig : public CClientPetGame {
public:
  explicit CMinigamePig(kyrcore::CCore* core);
  ~CMinigamePig() override;
};

extern CMinigamePig* gMinigamePig;
