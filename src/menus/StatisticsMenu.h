#pragma once
// CStatisticsMenu: the window at the end of a level. It shows the play time against the gold and silver
// times, drops the medal in and counts the medal prize, the level's total and the player's totals up;
// a click or a key skips to the final picture, after which "OK" (Enter, Space, Escape) returns to the
// world map. The reveal reads the level that was played.
#include "interface/FormModel.h"
#include "interface/MedalReveal.h"

class CStatisticsMenu : public CFormModel {
public:
  enum {
    MODEL_BACKDROP,
    MODEL_WINDOW,
    MODEL_GOLD_MARK,
    MODEL_SILVER_MARK,
    MODEL_GOLD_MEDAL,
    MODEL_SILVER_MEDAL,
    MODEL_COUNT
  };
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
    LABEL_GOT_HEART,
    LABEL_PRIZE_MONEY,
    LABEL_PRIZE_HEART,
    LABEL_LEVEL_TOTAL_NAME,
    LABEL_LEVEL_TOTAL_MONEY,
    LABEL_LEVEL_TOTAL_HEART,
    LABEL_TOTAL_TITLE,
    LABEL_TOTAL_NAME,
    LABEL_TOTAL_MONEY,
    LABEL_TOTAL_HEART,
    LABEL_COUNT
  };
  // The reveal: a pause, the medal dropping in (with a medal), then the counters of the medal prize
  // (with a medal), the level's total and the player's totals running up; then done.
  enum {
    PHASE_PAUSE = CMedalReveal::PHASE_PAUSE,
    PHASE_MEDAL = CMedalReveal::PHASE_MEDAL,
    PHASE_PRIZE = CMedalReveal::PHASE_PRIZE,
    PHASE_LEVEL_TOTAL,
    PHASE_TOTAL,
    PHASE_DONE
  };

  explicit CStatisticsMenu(kyrcore::CCore* core);
  ~CStatisticsMenu() override;

  // Once the window has dropped in: the reveal, which any click or key skips to its end; then the
  // buttons and keys.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // Enter, keypad Enter, Space and Escape return to the world map.
  long HandleKeyboard() override;
  long AfterLoad(TiXmlElement* form) override;
  // Without a played level nothing opens; else a new reveal of that level drops in.
  int Show() override;
  int Hide() override;
  void InitLayout() override;

  // Counter label i shows mValue[i].
  void SetNumberLabel(int label);
  // The start of the reveal: the times, the row of the medal, the counters at their start values; the
  // medal's prize is counted into the player's earnings trophies.
  void PrepareReveal();
  // Everything at its final value, the medal in place.
  void ShowFinal();

  float fPhaseTime = 0.0f;
  int nPhase = PHASE_DONE;
  float mValue[LABEL_COUNT] = {};
  float mTarget[LABEL_COUNT] = {};
  float mStartValue[LABEL_COUNT] = {};

private:
  void FillFormInfo();
  void ShowTimes();
  void ShowMedalRow(bool medal);
  // The big medal of the level's medal, null for none.
  CSimpleObject* BigMedal();

  // Drives the phase and the counters above.
  CMedalReveal mReveal;
};

extern CStatisticsMenu* gStatisticsMenu;
