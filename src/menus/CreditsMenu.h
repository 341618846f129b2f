#pragma once
// CCreditsMenu: the credits, four pages of roles and the names credited for them, paged with "Prev" and
// "Next". "Ok", Escape, Space or Enter return to the main menu.
#include "interface/FormModel.h"

class CCreditsMenu : public CFormModel {
public:
  enum { MODEL_BACKDROP, MODEL_WINDOW, MODEL_LOGOS, MODEL_COUNT };
  // The caption of a role and its names: 1 / 2 producer ... 13 / 14 music, then 16 / 15 developer,
  // 18 / 17 publisher and 20 / 19 story.
  enum {
    LABEL_TITLE,
    LABEL_PRODUCER,
    LABEL_PRODUCER_TITLE,
    LABEL_ARTPRODUCER,
    LABEL_ARTPRODUCER_TITLE,
    LABEL_CEO,
    LABEL_CEO_TITLE,
    LABEL_PROGRAMMERS,
    LABEL_PROGRAMMERS_TITLE,
    LABEL_DESIGNERS,
    LABEL_DESIGNERS_TITLE,
    LABEL_SOUND,
    LABEL_SOUND_TITLE,
    LABEL_MUSIC,
    LABEL_MUSIC_TITLE,
    LABEL_KYR_TITLE,
    LABEL_KYR,
    LABEL_MORVANE_TITLE,
    LABEL_MORVANE,
    LABEL_SCENARIO_TITLE,
    LABEL_SCENARIO,
    LABEL_COUNT
  };
  enum { BUTTON_OK, BUTTON_PREV, BUTTON_NEXT, BUTTON_COUNT };
  static constexpr int kPageCount = 4;

  explicit CCreditsMenu(kyrcore::CCore* core);
  ~CCreditsMenu() override;

  // "Prev" and "Next": remembers the button; Update turns the page.
  static void OnCreditsPage(CButtonModel* button, float x, float z);
  // Whether label (1 .. 20) is on page (0 .. 3).
  static bool IsOnPage(int label, int page);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  // The backdrop; for the languages the credits know, the "Language" element of that code gives the
  // texts (an attribute per label name), else the labels keep the layout's texts.
  long AfterLoad(TiXmlElement* form) override;
  // Page 0; the window drops in over the still backdrop.
  int Show() override;
  void InitLayout() override;
  virtual void ShowPage(int page);
  void LoadLanguageTexts(TiXmlElement* form, const MString& language);

  int mPage = 0;

private:
  void FillFormInfo();
};

// The page button pressed this frame, -1 none.
extern int gCreditsButton;

extern CCreditsMenu* gCreditsMenu;
