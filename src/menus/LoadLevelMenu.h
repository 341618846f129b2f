#pragma once
// CLoadLevelMenu: the window between loading a level and playing it. It names the level, its two goals
// and the gold and silver prizes, and lets the player choose which owned combo talent the level uses.
// "Play" (Enter, Space) starts play, "Back" (Escape) returns to the world map.
#include "interface/FormModel.h"
#include "render/Mesh.h"

#include <vector>

class CLoadLevelMenu : public CFormModel {
public:
  enum {
    MODEL_BACKDROP,
    MODEL_WINDOW,
    MODEL_GOLD,
    MODEL_SILVER,
    MODEL_TALENT_PLACE,
    MODEL_TALENT,
    MODEL_LINE,
    MODEL_COUNT
  };
  enum { BUTTON_BACK, BUTTON_NEXT, BUTTON_PREV, BUTTON_PLAY, BUTTON_COUNT };
  enum {
    LABEL_TITLE,
    LABEL_LEVEL_NUMBER,
    LABEL_GOALS_TITLE,
    LABEL_GOAL1_NAME,
    LABEL_GOAL1,
    LABEL_GOAL2_NAME,
    LABEL_GOAL2,
    LABEL_PRIZE,
    LABEL_GOLD_NAME,
    LABEL_GOLD_TIME,
    LABEL_GOLD_MONEY,
    LABEL_GOLD_HEART,
    LABEL_SILVER_NAME,
    LABEL_SILVER_TIME,
    LABEL_SILVER_MONEY,
    LABEL_SILVER_HEART,
    LABEL_RPG_TITLE,
    LABEL_RPG_DESCRIPTION,
    LABEL_RPG_CENTER,
    LABEL_COUNT
  };
  static constexpr int kComboTalentCount = 9;

  explicit CLoadLevelMenu(kyrcore::CCore* core);
  ~CLoadLevelMenu() override;

  static void OnPlay(CButtonModel* button, float x, float z);
  // The talent arrows: remembers the arrow; Update cycles the choice.
  static void OnRpgButton(CButtonModel* button, float x, float z);
  // The combo talents on offer: of each owned family its highest owned tier; family 2 first.
  static std::vector<int> BuildComboList(const uint8_t* owned);
  // "mm:ss" of whole seconds.
  static MString FormatTime(float seconds);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // Enter, keypad Enter and Space play; Escape returns to the map.
  long HandleKeyboard() override;
  // The backdrop, the empty talent picture and the pictures of the nine combo talents.
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  void InitLayout() override;

  kyrcore::CMesh mShelfMesh[kComboTalentCount];
  std::vector<int> mComboList;
  int mComboIndex = -1;
  int mComboCount = 0;

private:
  void FillFormInfo();
  void ShowChoice();
  // The level's number, goals and prizes.
  void ShowLevel();
  void Cycle(int button);
};

// The talent arrow pressed this frame (BUTTON_NEXT or BUTTON_PREV), -1 none.
extern int gStartLevelButton;

extern CLoadLevelMenu* gLoadLevelMenu;
