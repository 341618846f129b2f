#include "minigames/MinigameShow01.h"

CMinigameShow01* gMinigameShow01 = nullptr;

CMinigameShow01::CMinigameShow01(kyrcore::CCore* core) : CQuizShow(core, StudioModels({1, 2, 3, 4, 5}, true)) {}

CMinigameShow01::~CMinigameShow01() = default;
