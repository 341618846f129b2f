#include "minigames/MinigameShow02.h"

CMinigameShow02* gMinigameShow02 = nullptr;

// The one stage place is the middle one; the banner's slot stays empty.
CMinigameShow02::CMinigameShow02(kyrcore::CCore* core) : CQuizShow(core, StudioModels({3}, false)) {}

CMinigameShow02::~CMinigameShow02() = default;
