#pragma once
// CMinigameDog: the client's-pet game of the student's bones.
#include "minigames/ClientPetGame.h"

class CMinigameDog : public CClientPetGame {
public:
  explicit CMinigameDog(kyrcore::CCore* core);
  ~CMinigameDog() override;
};

extern CMinigameDog* gMinigameDog;
