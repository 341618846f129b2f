#include "minigames/MinigameCat.h"

CMinigameCat* gMinigameCat = nullptr;

CMinigameCat::CMinigameCat(kyrcore::CCore* core) : CClientPetGame(core, "mini_babka.KYRM", "S_back_babka") {}

CMinigameCat::~CMinigameCat() = default;
