#pragma once
// CMinigameShow01: the TV quiz of two game states: which food a pet eats (kStateQuizFood, mode 0) and
// which silhouette belongs to a pet (kStateQuizSilhouette, mode 1). Five pets stand on the stage.
#include "minigames/QuizShow.h"

class CMinigameShow01 : public CQuizShow {
public:
  enum { MODE_FOOD = 0, MODE_SILHOUETTE = 1 };

  explicit CMinigameShow01(kyrcore::CCore* core);
  ~CMinigameShow01() override;

  // Set by the game right before Show.
  int nMode = MODE_FOOD;
};

extern CMinigameShow01* gMinigameShow01;
