#pragma once
// CMinigameShow02: the TV quiz of footprints: which footprint belongs to the one pet on the stage.
#include "minigames/QuizShow.h"

class CMinigameShow02 : public CQuizShow {
public:
  explicit CMinigameShow02(kyrcore::CCore* core);
  ~CMinigameShow02() override;

  // Show sets 0.
  int nMode = 0;
};

extern CMinigameShow02* gMinigameShow02;
