#pragma once
// CMainMenu: the title screen (kStateMainMenu). A scene of the backdrop, the logo, the floor, the heroine
// and a crowd of animals, six 3D buttons, the current player's name, and three light spots that shed
// sparkles. The first time it is shown in a run the scene assembles itself: the loading screen's parts
// leave, the logo rises, the animals and the buttons fly in one after another, the animals' jingle
// plays. Its buttons request the other screens; Exit and Escape ask before quitting through the
// message window, which also tells the player when a level could not be loaded; typing the developer
// key sequence switches on the developer mode.
#include "interface/FormModel.h"
#include "render/Mesh.h"

#include <cstdint>

// One part's way into the intro: from start to end (through control on a curve), after a delay, in a
// time, fading from one alpha to another.
struct SIntroTrack {
  kyrmath::Vec3 start{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 end{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 control{0.0f, 0.0f, 0.0f};
  float elapsed = 0.0f;
  float duration = 0.3f;
  float delay = 0.0f;
  uint8_t done = 0;
  float alphaStart = 1.0f;
  float alphaEnd = 1.0f;
};

class CMainMenu : public CFormModel {
public:
  enum {
    MODEL_BACK = 0,
    MODEL_LOADER_1 = 1,
    MODEL_LOADER_2 = 2,
    MODEL_LOADER_3 = 3,
    MODEL_LIGHT = 4,
    MODEL_LOADING_HEROINE = 5,
    MODEL_LOGO = 6,
    MODEL_FLOOR = 7,
    MODEL_GREY_CAT = 8,
    MODEL_DALMATIAN = 9,
    MODEL_HARE = 10,
    MODEL_PIGGY = 11,
    MODEL_MONKEY = 12,
    MODEL_BEAR = 13,
    MODEL_DUCK = 14,
    MODEL_SIGN = 15,
    MODEL_GINGER_CAT = 16,
    MODEL_DOG = 17,
    MODEL_HEROINE = 18,
    MODEL_COUNT = 19
  };
  enum { LABEL_USER_NAME = 0, LABEL_WELCOME = 1, LABEL_COUNT };
  enum {
    BUTTON_PLAY = 0,
    BUTTON_CREDITS = 1,
    BUTTON_USER = 2,
    BUTTON_EXIT = 3,
    BUTTON_OPTIONS = 4,
    BUTTON_TROPHY = 5,
    BUTTON_COUNT
  };
  static constexpr int kLightCount = 3;
  static constexpr int kDevKeyCount = 7;
  // The developer key sequence, as scan codes.
  static const int kDevKeys[kDevKeyCount];

  explicit CMainMenu(kyrcore::CCore* core);
  ~CMainMenu() override;

  // The menu, then the message window over it while it is open.
  long Render() override;
  // Only the message window while it is open; the intro until it is done; then the buttons, the
  // keys, the developer sequence's pause and the sparkles.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // Escape asks before quitting; other keys are matched against the developer sequence.
  long HandleKeyboard() override;
  // The light spots and the sparkle effect.
  long AfterLoad(TiXmlElement* form) override;
  // The player's name; the intro reopens for the name labels and "User" once the first profile exists.
  int Show() override;
  int Hide() override;
  // Builds the intro's tracks and puts every part at its start.
  void InitLayout() override;

  static void OnPlay(CButtonModel* button, float x, float z);
  static void OnCredits(CButtonModel* button, float x, float z);
  static void OnUser(CButtonModel* button, float x, float z);
  static void OnExit(CButtonModel* button, float x, float z);
  static void OnOptions(CButtonModel* button, float x, float z);
  static void OnTrophy(CButtonModel* button, float x, float z);

  // The quit question (kStateQuit at once without a message window).
  void AskQuit();
  // Opens the message window over the menu with the message (EMiniWindowMessage) and waits for it.
  void ShowMessage(int message);

  int bIntroDone = 0;
  SIntroTrack mModelTracks[MODEL_COUNT];
  SIntroTrack mButtonTracks[BUTTON_COUNT];
  float fLabelTimer = 0.0f;
  float fLabelDuration = 0.0f;
  // There was no player profile when the menu was last shown.
  uint8_t bNoProfile = 0;
  // The message this menu shows in the message window and waits on; kNoMessage when none.
  static constexpr int kNoMessage = -1;
  int nMessage = kNoMessage;
  kyrcore::CMeshPoint mLightPoints[kLightCount];
  float fLightTimer[kLightCount] = {};

private:
  void FillFormInfo();
  void BuildModelTracks();
  void ChainDelays();
  void PutPartsAtStart();
  void IntroStep(float dt);
  // The steps of the intro; each returns whether its parts are through.
  bool StepModels(float dt);
  bool StepButtons(float dt);
  bool StepLabels(float dt);
  bool StepUser(float dt);
  void UpdateDevKeyTimer(float dt);
  void UpdateLights(float dt);
  void EmitSparkle(const kyrcore::CMeshPoint& spot);
};

extern CMainMenu* gMainMenu;
// How many keys of the developer sequence have been typed, and the seconds since the last right one.
extern int gDevKeyIndex;
extern float gDevKeyTimer;
