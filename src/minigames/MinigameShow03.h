#pragma once
// CMinigameShow03: the TV quiz of cat and dog items: two cats and two dogs stand on the stage, and the
// player picks the item that belongs to the one asked about.
#include "minigames/QuizShow.h"

class CMinigameShow03 : public CQuizShow {
public:
  explicit CMinigameShow03(kyrcore::CCore* core);
  ~CMinigameShow03() override;
};

extern CMinigameShow03* gMinigameShow03;
