#include "minigames/MinigameDog.h"

CMinigameDog* gMinigameDog = nullptr;

CMinigameDog::CMinigameDog(kyrcore::CCore* core)
    : CClientPetGame(core, "mini_studentka.KYRM", "S_back_studentka") {}

CMinigameDog::~CMinigameDog() = default;
