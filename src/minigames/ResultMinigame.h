#pragma once
// CResultMinigame: the results of a client's-pet game or a TV quiz, dropped in over the dimmed game.
// The game that ends fills mResult and asks for this window. It shows the time against the gold and
// silver times, reveals the medal and counts the prize and the total up (a click or a key skips to the
// end); the money is paid and the game marked as played as soon as the window opens. "OK" leads to a
// comic after two of the quizzes and to the world map otherwise.
#include "interface/FormModel.h"
#include "interface/MedalReveal.h"

#include <cstdint>

// What a map minigame reports to its results window.
struct SMinigameResult {
  int32_t GotMoney = 0;
  // Set by Show: GotMoney plus the prize of the medal won.
  int32_t TotalMoney = 0;
  int32_t GoldPrize = 0;
  int32_t SilverPrize = 0;
  // Whole seconds.
  int32_t Time = 0;
  int32_t GoldTime = 0;
  int32_t SilverTime = 0;
  // 2 gold, 1 silver, 0 none.
  int32_t Medal = 0;
};

class CResultMinigame : public CFormModel {
public:
  enum { MODEL_WINDOW, MODEL_GOLD_MARK, MODEL_SILVER_MARK, MODEL_GOLD_MEDAL, MODEL_SILVER_MEDAL, MODEL_COUNT };
  enum { BUTTON_OK, BUTTON_COUNT };
  enum {
    LABEL_TITLE,
    LABEL_TIME_NAME,
    LABEL_GOLD_TIME_NAME,
    LABEL_SILVER_TIME_NAME,
    LABEL_TIME,
    LABEL_GOLD_TIME,
    LABEL_SILVER_TIME,
    LABEL_FOR_LEVEL,
    LABEL_GOT_NAME,
    LABEL_PRIZE_NAME,
    LABEL_GOT_MONEY,
    LABEL_PRIZE_MONEY,
    LABEL_TOTAL_NAME,
    LABEL_TOTAL_MONEY,
    LABEL_COUNT
  };
  // The reveal's stages: a pause, the medal, the prize, the total; the buttons work from kStageDone on.
  enum {
    STAGE_PAUSE = CMedalReveal::PHASE_PAUSE,
    STAGE_MEDAL = CMedalReveal::PHASE_MEDAL,
    STAGE_PRIZE = CMedalReveal::PHASE_PRIZE,
    STAGE_TOTAL,
    STAGE_DONE
  };

  explicit CResultMinigame(kyrcore::CCore* core);
  ~CResultMinigame() override;

  // Where the game summed up (the previous state) leads on: its comic or the world map (kMapMinigames).
  static void OnOkButton(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // Pays the money, marks the game as played, dims the screen and drops in.
  int Show() override;
  int Hide() override;
  void InitLayout() override;

  void FillLabels();
  void ShowFinal();
  void SetNumberLabel(int i);

  int mStage = STAGE_DONE;
  float mStageTime = 0.0f;
  float mShownValue[LABEL_COUNT] = {};
  float mTargetValue[LABEL_COUNT] = {};
  float mStartValue[LABEL_COUNT] = {};
  SMinigameResult mResult;

private:
  void FillFormInfo();
  void ShowRows();
  void ShowTimes();
  CSimpleObject* BigMedal();

  // Drives the stage and the values above.
  CMedalReveal mReveal;
};

extern CResultMinigame* gResultMinigame;
