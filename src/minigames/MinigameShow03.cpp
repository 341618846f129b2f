#include "minigames/MinigameShow03.h"

CMinigameShow03* gMinigameShow03 = nullptr;

CMinigameShow03::CMinigameShow03(kyrcore::CCore* core) : CQuizShow(core, StudioModels({1, 2, 4, 5}, true)) {}

CMinigameShow03::~CMinigameShow03() = default;
