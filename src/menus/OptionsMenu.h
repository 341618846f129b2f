#pragma once
// COptionsMenu: the options screen. Two sliders set the music and sound volumes and a check box the
// tutorial hints, at once; the full-screen and wide-screen check boxes and the display-mode arrows take
// effect through "Apply", which asks the game to set the display up again (kStateReInit, then the
// confirmation of the new mode) or to switch the aspect (kStateReInitWide). "Close" returns to the
// screen that opened the options (gOptionsReturnState). The screen reads no keys.
#include "gui/GUIBaseMoveObject.h"
#include "gui/GUISlayder.h"
#include "interface/FormModel.h"

#include <memory>
#include <vector>

using COptionsSlider = kyrgame::CGUIBaseMoveObject<kyrgame::CGUISlayder>;

class COptionsMenu : public CFormModel {
public:
  enum {
    MODEL_BACKDROP,
    MODEL_WINDOW,
    MODEL_TIPS_ON,
    MODEL_WIDE_ON,
    MODEL_FULL_SCREEN_ON,
    MODEL_TIPS_OFF,
    MODEL_WIDE_OFF,
    MODEL_FULL_SCREEN_OFF,
    MODEL_COUNT
  };
  enum {
    LABEL_TITLE,
    LABEL_SOUND,
    LABEL_MUSIC,
    LABEL_MODE_NAME,
    LABEL_MODE,
    LABEL_TIPS,
    LABEL_WIDE,
    LABEL_FULL_SCREEN,
    LABEL_COUNT
  };
  enum {
    BUTTON_CLOSE,
    BUTTON_APPLY,
    BUTTON_TIPS,
    BUTTON_WIDE,
    BUTTON_FULL_SCREEN,
    BUTTON_MODE_LEFT,
    BUTTON_MODE_RIGHT,
    BUTTON_COUNT
  };

  explicit COptionsMenu(kyrcore::CCore* core);
  ~COptionsMenu() override;

  static void OnOptionsClose(CButtonModel* button, float x, float z);
  // Remembers which button was pressed; Update acts on it.
  static void OnOptionsButton(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  // The form's drop-in; the sliders slide in with the labels.
  bool UpdateShowAnimation(float dt) override;
  void PrepareShowAnimation() override;
  void RenderShowAnimation() override;
  void RenderGUI() override;
  // The backdrop, the two sliders and the names of the display modes; E_FAIL without a "Form".
  long AfterLoad(TiXmlElement* form) override;
  // The sliders and check boxes take the current volumes and settings.
  int Show() override;
  void InitLayout() override;

  // Where the sliders rest, on the 1024 x 768 virtual screen.
  kyrmath::Vec3 mMusicSliderRest;
  kyrmath::Vec3 mSoundSliderRest;
  std::unique_ptr<COptionsSlider> mMusicSlider;
  std::unique_ptr<COptionsSlider> mSoundSlider;
  uint8_t bTips = 0;
  uint8_t bFullScreen = 0;
  // Read by the game when the options are left.
  uint8_t bWide = 0;

private:
  void FillFormInfo();
  long LoadSlider(TiXmlElement* element, std::unique_ptr<COptionsSlider>& slider, int line, const char* error);
  void UpdateVolumes(float dt, kyrgame::CMouseCursor* cursor);
  void ActOnButton(int button);
  void Apply();
  void ShowCheckMarks(int button, int onModel, int offModel, bool checked);
  void UpdateCheckBoxes();
};

// The button pressed this frame (a BUTTON_* index), -1 none.
extern int gOptionsButton;
// The display mode shown: an index of gModeNames and of the game's display-mode list.
extern int gModeCursor;
// "width X height" of every display mode, in the list's order.
extern std::vector<MString> gModeNames;
// The display settings as they were before the last "Apply"; the confirmation window restores them.
extern int gSavedFullScreen;
extern int gSavedModeIndex;
extern int gSavedWide;

extern COptionsMenu* gOptionsMenu;
