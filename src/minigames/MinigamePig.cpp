#include "minigames/MinigamePig.h"

CMinigamePig* gMinigamePig = nullptr;

CMinigamePig::CMinigamePig(kyrcore::CCore* core)
    : CClientPetGame(core, "mini_delovaja.KYRM", "S_back_delovaja") {}

CMinigamePig::~CMinigamePig() = default;
