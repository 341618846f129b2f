// The menu, shop and minigame windows on their shipped layouts: each loads without an error, shows,
// draws, and leaves by Escape the way the game expects; then a few windows in more depth.
#include "base/BasePlayers.h"
#include "app/GameApp.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Services.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "game/StaticObject3D.h"
#include "interface/HintManager.h"
#include "interface/MiniWindow.h"
#include "level/Level.h"
#include "menus/BuyShop.h"
#include "menus/ComicsScreen.h"
#include "menus/ConfirmBuy1.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/CreditsMenu.h"
#include "menus/DesignMenu.h"
#include "menus/EscMenu.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MapMenu.h"
#include "menus/MapWarning.h"
#include "menus/OptionsMenu.h"
#include "menus/OptionsWarning.h"
#include "menus/StatisticsMenu.h"
#include "menus/TovarMenu.h"
#include "menus/TrophyMenu.h"
#include "menus/TrophyNew.h"
#include "menus/UserMenu.h"
#include "menus/UserNameMenu.h"
#include "menus/VaruvHouse.h"
#include "menus/WorkshopMenu.h"
#include "minigames/MinigameCat.h"
#include "minigames/MinigameDog.h"
#include "minigames/MinigamePig.h"
#include "minigames/MinigameShow01.h"
#include "minigames/MinigameShow02.h"
#include "minigames/MinigameShow03.h"
#include "minigames/ResultMinigame.h"
#include "scene/DarkFade.h"
#include "src/interface/InterfaceTestKit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <tinyxml.h>

using interface_test::LayoutWindowTest;
using kyrmath::Vec3;

namespace {

// A state no window asks for: the request keeps it unless the window asks for another.
constexpr int kUnchanged = 6;
// Where a key counts: when it goes down (1) or when it comes up (4).
constexpr int kKeyDown = 1;
constexpr int kKeyUp = 4;

class WindowsTest : public LayoutWindowTest {
protected:
  void SetUp() override {
    LayoutWindowTest::SetUp();
    // The workshop offers the vet's and the stylist's stations in the salon's own models.
    Render().AddModelPath("Data\\Models\\Game");
    Render().AddTexturePath("Data\\Textures\\Game");
    for (const char* font : {"Font_zagolovok", "Font_ico"}) {
      const std::string base = std::string("Data\\Font\\") + font;
      ASSERT_EQ(Render().AddResourceFont((base + ".tga").c_str(), (base + ".xml").c_str()), S_OK) << font;
    }
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) {
      Log.push_back(e.text);
      if (e.level == kyrcore::LogLevel::Error) Errors.push_back(e.text);
    });
    gCurrentPlayer = SPlayerInfo();
    gRequestedState = gCurrentState = gPreviousState = kUnchanged;
    gOptionsReturnState = kStateMainMenu;
    // The level the level start and results windows read.
    mLevel = std::make_unique<CLevel>();
    gLevel = mLevel.get();
  }

  void TearDown() override {
    // Nothing reaches the level while it goes.
    gLevel = nullptr;
    mLevel.reset();
    LayoutWindowTest::TearDown();
  }

  std::vector<std::string> Errors;
  std::unique_ptr<CLevel> mLevel;
};

// One window of the table: how to make it, its layout, how to prepare the game for it, and what Escape
// does there.
struct SWindowCase {
  const char* name;
  std::function<std::unique_ptr<CFormModel>(kyrcore::CCore*)> make;
  const char* layout;
  std::function<void(CFormModel&)> prepare;
  int expectedState;       // the request after Escape
  bool hiddenAfterEscape;  // the window closes itself
};

template <class T>
std::function<std::unique_ptr<CFormModel>(kyrcore::CCore*)> Make() {
  return [](kyrcore::CCore* core) { return std::make_unique<T>(core); };
}

void Nothing(CFormModel&) {}

std::vector<SWindowCase> Cases() {
  return {
      {"Options", Make<COptionsMenu>(), "OptionsMenu.xml", Nothing, kUnchanged, false},
      {"OptionsWarning", Make<COptionsWarning>(), "OptionsWarning.xml", Nothing, kStateReInit, false},
      {"EscMenu", Make<CEscMenu>(), "EscMenu.xml", [](CFormModel&) { gCurrentState = kStateLevelPlay; },
       kStateLevelPlay, false},
      {"UserMenu", Make<CUserMenu>(), "UserMenu.xml", Nothing, kStateFirstUserName, false},
      {"UserNameMenu", Make<CUserNameMenu>(), "UserNameMenu.xml",
       [](CFormModel&) {
         gCurrentState = kStateUserName;
         gPreviousState = kStateUserMenu;
       },
       kStateUserMenu, false},
      {"Credits", Make<CCreditsMenu>(), "CreditsMenu.xml", Nothing, kStateMainMenu, false},
      {"LevelStart", Make<CLoadLevelMenu>(), "StartLevelMenu.xml", Nothing, kStateMap, false},
      // Escape during the results' reveal only skips it.
      {"Statistics", Make<CStatisticsMenu>(), "StatisticsMenu.xml", Nothing, kUnchanged, false},
      {"Map", Make<CMapMenu>(), "MapMenu.xml", Nothing, kStateMainMenu, false},
      {"BuyShop2", Make<CBuyShop>(), "BuyShop2.xml", [](CFormModel& f) { static_cast<CBuyShop&>(f).bRoom2 = 1; },
       kStateMap, false},
      {"BuyShop3", Make<CBuyShop>(), "BuyShop3.xml", Nothing, kStateMap, false},
      {"MapWarning", Make<CMapWarning>(), "MapWarning.xml",
       [](CFormModel& f) { static_cast<CMapWarning&>(f).mUpgradeId = 5; }, kUnchanged, true},
      {"ConfirmBuy1", Make<CConfirmBuy1>(), "ConfirmBuy1.xml",
       [](CFormModel& f) { static_cast<CConfirmBuy1&>(f).nUpgrade = 5; }, kUnchanged, true},
      {"ConfirmBuyHeart", Make<CConfirmBuyHeart>(), "ConfirmBuyHeart.xml",
       [](CFormModel& f) { static_cast<CConfirmBuyHeart&>(f).nCombo = 4; }, kUnchanged, true},
      {"TrophyNew", Make<CTrophyNew>(), "Trophy.xml",
       [](CFormModel& f) {
         static_cast<CTrophyNew&>(f).nTrophy = 3;
         gPreviousState = kStateMap;
       },
       kStateMap, false},
      {"TrophyMenu", Make<CTrophyMenu>(), "Trophy.xml", Nothing, kStateMainMenu, false},
      {"Workshop", Make<CWorkshopMenu>(), "WorkshopMenu.xml", Nothing, kStateMap, false},
      {"Design", Make<CDesignMenu>(), "Design.xml", Nothing, kStateMap, false},
      {"Tovar", Make<CTovarMenu>(), "TovarMenu.xml", Nothing, kStateWorkshop, false},
      {"VaruvHouse", Make<CVaruvHouse>(), "VaruvHouse.xml", Nothing, kStateMap, false},
      // Escape turns the first page; leaving is for the last one (below).
      {"Comics", Make<CComicsScreen>(), "Comics.xml",
       [](CFormModel& f) { static_cast<CComicsScreen&>(f).LoadPages("Komiks_01.kyrm", 5); }, kUnchanged, false},
      {"ResultMinigame", Make<CResultMinigame>(), "ResultMinigame.xml", Nothing, kUnchanged, false},
      {"MinigameCat", Make<CMinigameCat>(), "MinigameCat.xml", Nothing, kStateMinigamePause, false},
      {"MinigamePig", Make<CMinigamePig>(), "MinigamePig.xml", Nothing, kStateMinigamePause, false},
      {"MinigameDog", Make<CMinigameDog>(), "MinigameDog.xml", Nothing, kStateMinigamePause, false},
      {"MinigameShow01", Make<CMinigameShow01>(), "MinigameShow.xml", Nothing, kStateMinigamePause, false},
      {"MinigameShow02", Make<CMinigameShow02>(), "MinigameShow.xml", Nothing, kStateMinigamePause, false},
      {"MinigameShow03", Make<CMinigameShow03>(), "MinigameShow.xml", Nothing, kStateMinigamePause, false},
  };
}

// The keys of the windows that answer when a key comes up.
int EscapeMode(const char* name) {
  for (const char* upWindow : {"BuyShop2", "BuyShop3", "MapWarning", "ConfirmBuy1"})
    if (std::string(name) == upWindow) return kKeyUp;
  return kKeyDown;
}

}  // namespace

TEST_F(WindowsTest, EveryWindowLoadsShowsDrawsAndLeavesByEscape) {
  for (const SWindowCase& window : Cases()) {
    SCOPED_TRACE(window.name);
    Errors.clear();
    gRequestedState = kUnchanged;
    std::unique_ptr<CFormModel> form = window.make(&Core);
    ASSERT_EQ(form->Load(Layout(window.layout).c_str(), nullptr), S_OK);
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    // Every part the description names is in the layout and its model file.
    for (int i = 0; i < form->nLabels; ++i)
      EXPECT_NE(form->GetLabel(i), nullptr) << form->mFormInfo.LabelNames[i].c_str();
    for (int i = 0; i < form->nButtonModels; ++i) {
      EXPECT_NE(form->GetButtonModel(i), nullptr) << form->mFormInfo.ButtonModelNames[i].c_str();
      if (form->GetButtonModel(i)) {
        EXPECT_NE(form->GetButtonModel(i)->mClickMesh, nullptr);
      }
    }
    for (int i = 0; i < form->nModels; ++i) {
      if (!form->mFormInfo.ModelNames[i].IsEmpty()) {
        EXPECT_NE(form->GetModel(i)->pModel, nullptr) << form->mFormInfo.ModelNames[i].c_str();
      }
    }
    for (int i = 0; i < form->nClicks; ++i) EXPECT_NE(form->GetClick(i), nullptr);

    window.prepare(*form);
    EXPECT_EQ(form->Show(), 1);
    EXPECT_TRUE(form->GetVisible());
    Settle(*form);
    EXPECT_EQ(gRequestedState, kUnchanged);
    EXPECT_TRUE(Errors.empty()) << Errors.front();

    const int mode = EscapeMode(window.name);
    Input().InjectKey(kyrcore::DIK_ESCAPE, true);
    Step(*form);
    if (mode == kKeyDown) {
      EXPECT_EQ(gRequestedState, window.expectedState);
    }
    Input().InjectKey(kyrcore::DIK_ESCAPE, false);
    Step(*form);
    EXPECT_EQ(gRequestedState, window.expectedState);
    EXPECT_EQ(form->GetVisible(), !window.hiddenAfterEscape);
    form->Hide();
    gDarkFade.Hide();
  }
}

// --- Windows in more depth -----------------------------------------------------------------------------------

class WindowsDetailTest : public WindowsTest {
public:
  static const char* Text(const CFormModel& form, int label) { return form.GetLabel(label)->GetText(); }
  static bool Shown(const CFormModel& form, int label) { return form.GetLabel(label)->GetVisible(); }
  // Frames until the window has dropped in.
  void DropIn(CFormModel& form) {
    for (int i = 0; i < 200 && form.bAnimating; ++i) Step(form);
    ASSERT_FALSE(form.bAnimating);
  }

  // A results window's reveal run to its end: the stages it went through and the seconds each took.
  struct SReveal {
    std::vector<int> stages;
    std::vector<float> seconds;
  };
  // stage is the window's own stage, done its last; look is called after each frame with the stage and
  // the frames it has run so far.
  SReveal Reveal(CFormModel& form, const int& stage, int done, const std::function<void(int, int)>& look) {
    SReveal reveal{{stage}, {}};
    int frames = 0;
    for (int i = 0; i < 1000 && stage != done; ++i) {
      Step(form);
      ++frames;
      if (stage != reveal.stages.back()) {
        reveal.stages.push_back(stage);
        reveal.seconds.push_back(static_cast<float>(frames) * kFrame);
        frames = 0;
      }
      look(stage, frames);
    }
    return reveal;
  }
  // Each stage passed took its own time: the pause and the medal 0.5 s, each count 1.5 s.
  static void ExpectSeconds(const SReveal& reveal, const std::vector<float>& byStage) {
    for (size_t i = 0; i < reveal.seconds.size(); ++i)
      EXPECT_NEAR(reveal.seconds[i], byStage[reveal.stages[i]], 1.5f * kFrame) << reveal.stages[i];
  }

  // A big medal lands while it fades in: at a quarter of its opacity and 1.5 times its width 5 frames
  // (0.1 s) in, at three quarters and its own width 15 frames in.
  static void ExpectLanding(const CSimpleObject* medal, int frame) {
    if (frame != 5 && frame != 15) return;
    ASSERT_TRUE(medal && medal->pModel);
    kyrcore::CSubMesh look;
    ASSERT_EQ(medal->pModel->GetMesh().GetSubMesh(0, look), S_OK);
    EXPECT_TRUE(medal->bVisible) << frame;
    EXPECT_NEAR(look.Diffuse.w, frame == 5 ? 0.25f : 0.75f, 1e-4f) << frame;
    EXPECT_NEAR(medal->pModel->GetScale().x, frame == 5 ? 1.5f : 1.0f, 1e-4f) << frame;
  }
  // Drawn as the reveal leaves it: fully opaque at its own width.
  static void ExpectLanded(const CSimpleObject* medal) {
    ASSERT_TRUE(medal && medal->pModel);
    kyrcore::CSubMesh look;
    ASSERT_EQ(medal->pModel->GetMesh().GetSubMesh(0, look), S_OK);
    EXPECT_FLOAT_EQ(look.Diffuse.w, 1.0f);
    EXPECT_FLOAT_EQ(medal->pModel->GetScale().x, 1.0f);
  }
  // 0.6 s into a 1.5 s count a counter has run two fifths of its way.
  static constexpr int kCountSample = 30;
};

TEST_F(WindowsDetailTest, ComicPagesFlyInOneAfterAnotherAndTheLastLeaves) {
  auto comic = Open<CComicsScreen>("Comics.xml");
  comic->mIndex = 2;
  comic->mNextState = kStateLoadLevel;
  ASSERT_TRUE(comic->LoadPages("Komiks_03.kyrm", 5));
  for (int i = 0; i < 5; ++i) ASSERT_NE(comic->mPages[i].pModel, nullptr) << i;
  ASSERT_EQ(comic->Show(), 1);
  CSimpleObject& first = comic->mPages[0];
  EXPECT_NEAR(first.pModel->GetPosition().x, comic->mStartPos[0].x, 1e-3f);

  // A key while the page flies does nothing; once it rests, a key brings the next page.
  Tap(*comic, kyrcore::DIK_SPACE);
  EXPECT_EQ(comic->mPage, 0);
  Settle(*comic, 15);
  EXPECT_NEAR(first.pModel->GetPosition().x, comic->mEndPos[0].x, 1e-3f);
  Tap(*comic, kyrcore::DIK_ESCAPE);
  EXPECT_EQ(comic->mPage, 1);
  // Twelve idle seconds bring the next page too.
  for (int i = 0; i < 620; ++i) Step(*comic);
  EXPECT_EQ(comic->mPage, 2);
  EXPECT_FALSE(comic->GetButtonModel(CComicsScreen::BUTTON_NEXT)->bVisible);
  while (comic->mPage < 4) {
    Settle(*comic, 15);
    Tap(*comic, kyrcore::DIK_RETURN);
  }
  EXPECT_TRUE(comic->GetButtonModel(CComicsScreen::BUTTON_NEXT)->bVisible);
  EXPECT_EQ(gRequestedState, kUnchanged);
  Settle(*comic, 15);
  Tap(*comic, kyrcore::DIK_ESCAPE);
  EXPECT_EQ(gRequestedState, kStateLoadLevel);
  EXPECT_EQ(gCurrentPlayer.mComicsSeen[2], 1);

  // Seen, it is skipped the next time; the two intro comics never are.
  gRequestedState = kUnchanged;
  EXPECT_EQ(comic->Show(), 0);
  EXPECT_EQ(gRequestedState, kStateLoadLevel);
  comic->mIndex = 0;
  gCurrentPlayer.mComicsSeen[0] = 1;
  EXPECT_EQ(comic->Show(), 1);
}

// Each page's line of the story is written on it once the page has landed, from the middle of its resting
// place; the lines are the comic's own, and the captions of the pages still to come wait for them.
TEST_F(WindowsDetailTest, ComicCaptionsWriteEachLandedPageItsLine) {
  gCamera.SetProjectionType(kyrgame::CCamera::kOrthographic);
  gCamera.SetFovX(40.0f);
  gCamera.SetFovY(30.0f);
  gCamera.SetPosition(Vec3(0.0f, 50.0f, 0.0f));
  gCamera.SetDirection(Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f));
  auto comic = Open<CComicsScreen>("Comics.xml");
  comic->mIndex = 3;
  ASSERT_TRUE(comic->LoadPages("Komiks_04.kyrm", 4));
  ASSERT_EQ(comic->mStories.size(), static_cast<size_t>(kComicsScreenCount));
  const std::vector<MString> story = comic->mStories[3];
  ASSERT_EQ(story.size(), 4u);
  ASSERT_NE(story[0], comic->mStories[2][0]);
  const auto shown = [&] {
    std::string captions;
    for (int i = 0; i < CComicsScreen::kMaxPages; ++i) captions += Shown(*comic, i) ? '1' : '0';
    return captions;
  };
  ASSERT_EQ(comic->Show(), 1);
  EXPECT_EQ(shown(), "00000");
  Settle(*comic, 15);
  EXPECT_EQ(shown(), "10000");
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(Text(*comic, i), story[i].c_str()) << i;
    const Vec3 at = comic->GetLabel(i)->GetPosition();
    EXPECT_NEAR(at.x, (comic->mEndPos[i].x / 40.0f + 0.5f) * 1024.0f, 0.5f) << i;
    EXPECT_NEAR(at.y, (0.5f - comic->mEndPos[i].z / 30.0f) * 768.0f, 0.5f) << i;
  }
  // The fifth caption of a four-page comic has nothing to say.
  EXPECT_STREQ(Text(*comic, 4), "");
  Tap(*comic, kyrcore::DIK_SPACE);
  EXPECT_EQ(shown(), "10000");
  Settle(*comic, 15);
  EXPECT_EQ(shown(), "11000");
}

// A story for a comic that is not there is reported with its place in the layout and left out.
TEST_F(WindowsDetailTest, ComicStoriesOfNoComicAreReported) {
  TiXmlDocument layout;
  layout.Parse("<Form>\n<Story Comic=\"0\"><Page Text=\"lost\"/></Story>\n"
               "<Story Comic=\"10\"><Page Text=\"lost\"/></Story>\n"
               "<Story Comic=\"9\"><Page Text=\"The end\"/><Page Text=\"Really\"/></Story>\n</Form>");
  CComicsScreen comic(&Core);
  ASSERT_EQ(comic.Load(layout.RootElement()), S_OK);
  ASSERT_EQ(comic.mStories.size(), static_cast<size_t>(kComicsScreenCount));
  EXPECT_EQ(comic.mStories[8], (std::vector<MString>{"The end", "Really"}));
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(comic.mStories[i].empty()) << i;
  EXPECT_EQ(Errors, (std::vector<std::string>{"No comic for the element Story (line 2)",
                                              "No comic for the element Story (line 3)"}));
}

TEST_F(WindowsDetailTest, PauseMenuResumesOpensOptionsAndConfirmsLeaving) {
  auto miniWindow = Open<CMiniWindow>("MiniWindow.xml");
  gMiniWindow = miniWindow.get();
  auto pause = Open<CEscMenu>("EscMenu.xml");

  gCurrentState = kStateQuizFootprint;
  ASSERT_EQ(pause->Show(), 1);
  EXPECT_EQ(pause->nReturnState, kStateQuizFootprint);
  Settle(*pause);
  ClickButton(*pause, CEscMenu::BUTTON_OPTIONS);
  EXPECT_EQ(gRequestedState, kStateOptions);
  EXPECT_EQ(gOptionsReturnState, kStateQuizFootprint);

  // Back from the options the paused state is kept.
  gCurrentState = kStateOptions;
  pause->Show();
  EXPECT_EQ(pause->nReturnState, kStateQuizFootprint);
  Settle(*pause);

  // Leaving is asked first: "no" keeps the menu, "yes" leaves for the comic after that quiz.
  ClickButton(*pause, CEscMenu::BUTTON_EXIT);
  ASSERT_TRUE(gMiniWindow->GetVisible());
  Settle(*pause);
  Tap(*pause, kyrcore::DIK_ESCAPE);
  EXPECT_FALSE(gMiniWindow->GetVisible());
  EXPECT_EQ(gRequestedState, kStateOptions);
  ClickButton(*pause, CEscMenu::BUTTON_EXIT);
  Settle(*pause);
  Tap(*pause, kyrcore::DIK_RETURN);
  EXPECT_EQ(gRequestedState, kStateComicsFirst + 4);
  EXPECT_EQ(gCurrentPlayer.mMinigamePlayed[1], 1);

  // Restarting a paused game asks for it afresh.
  ClickButton(*pause, CEscMenu::BUTTON_RESTART);
  Settle(*pause);
  Input().InjectKey(kyrcore::DIK_SPACE, true);
  Step(*pause);
  EXPECT_EQ(gRequestedState, kStateQuizFootprint);
  EXPECT_EQ(pause->bResume, 0);  // read by the game in this frame
  Input().InjectKey(kyrcore::DIK_SPACE, false);
}

TEST_F(WindowsDetailTest, TheCheckBoxesShowTheSettingsAsSoonAsTheOptionsOpen) {
  gVideo.FullScreen = 1;
  auto options = Open<COptionsMenu>("OptionsMenu.xml");
  for (int tips : {1, 0, 1}) {
    SCOPED_TRACE(tips);
    gCurrentPlayer.bShowTips = tips;  // as a hint's own box may have set it while the options were shut
    ASSERT_EQ(options->Show(), 1);
    EXPECT_EQ(options->GetModel(COptionsMenu::MODEL_TIPS_ON)->bVisible, tips == 1);
    EXPECT_EQ(options->GetModel(COptionsMenu::MODEL_TIPS_OFF)->bVisible, tips == 0);
    EXPECT_TRUE(options->GetModel(COptionsMenu::MODEL_FULL_SCREEN_ON)->bVisible);
    Settle(*options);
    options->Hide();
  }
  gVideo.FullScreen = 0;
}

TEST_F(WindowsDetailTest, OptionsApplyAndTheConfirmationCountdown) {
  const std::vector<kyrcore::SDisplayModeI> modes = gDisplayModes;
  gDisplayModes = {{1024, 768, 32, {85}}, {800, 600, 32, {60}}};
  gVideo.Width = 1024;
  gVideo.Height = 768;
  gVideo.RefreshRate = 85;
  gVideo.modeIndex = 0;
  gVideo.FullScreen = 0;
  gVideoRequest = 0;
  auto options = Open<COptionsMenu>("OptionsMenu.xml");
  ASSERT_NE(options->mMusicSlider, nullptr);
  ASSERT_NE(options->mSoundSlider, nullptr);
  gOptionsReturnState = kStateLevelPause;
  ASSERT_EQ(options->Show(), 1);
  Settle(*options);
  ClickButton(*options, COptionsMenu::BUTTON_CLOSE);
  EXPECT_EQ(gRequestedState, kStateLevelPause);

  // Nothing changed: "Apply" only returns; a new window mode asks the game to set the display up again.
  gRequestedState = kUnchanged;
  ClickButton(*options, COptionsMenu::BUTTON_APPLY);
  EXPECT_EQ(gRequestedState, kStateLevelPause);
  EXPECT_EQ(gVideoRequest, 0);
  ClickButton(*options, COptionsMenu::BUTTON_FULL_SCREEN);
  EXPECT_EQ(options->bFullScreen, 1);
  EXPECT_TRUE(options->GetModel(COptionsMenu::MODEL_FULL_SCREEN_ON)->bVisible);
  ClickButton(*options, COptionsMenu::BUTTON_APPLY);
  EXPECT_EQ(gRequestedState, kStateReInit);
  EXPECT_EQ(gVideoRequest, 1);
  EXPECT_EQ(gVideo.FullScreen, 1);
  EXPECT_EQ(gSavedFullScreen, 0);

  // The mode arrows stop at the ends of the list.
  for (int i = 0; i < 2; ++i) ClickButton(*options, COptionsMenu::BUTTON_MODE_RIGHT);
  EXPECT_EQ(gModeCursor, 1);
  EXPECT_STREQ(options->GetLabel(COptionsMenu::LABEL_MODE)->GetText(), "800 X 600");
  gDisplayModes = modes;

  // The confirmation, under its title, counts down from 15 and, without an answer, brings the old mode back.
  auto warning = Open<COptionsWarning>("OptionsWarning.xml");
  ASSERT_EQ(warning->Show(), 1);
  Step(*warning);
  EXPECT_STREQ(warning->GetLabel(COptionsWarning::LABEL_TITLE)->GetText(), "New display mode");
  EXPECT_NE(std::string(warning->GetLabel(COptionsWarning::LABEL_TEXT)->GetText()).find("15 seconds."),
            std::string::npos);
  gRequestedState = kUnchanged;
  gReInitToOptions = 0;
  for (int i = 0; i < 800 && gRequestedState == kUnchanged; ++i) Step(*warning);
  EXPECT_EQ(gRequestedState, kStateReInit);
  EXPECT_EQ(gReInitToOptions, 1);
  EXPECT_EQ(gVideo.FullScreen, 0);
}

TEST_F(WindowsDetailTest, MinigameResultsPayAtOnceAndOkLeadsOn) {
  auto results = Open<CResultMinigame>("ResultMinigame.xml");
  results->mResult.GotMoney = 40;
  results->mResult.GoldPrize = 100;
  results->mResult.SilverPrize = 50;
  results->mResult.Time = 3725;
  results->mResult.Medal = 2;
  gCurrentPlayer.mMoney = 10;
  gCurrentState = kStateQuizFootprint;
  gPreviousState = kStateQuizFootprint;
  ASSERT_EQ(results->Show(), 1);
  EXPECT_EQ(gCurrentPlayer.mMoney, 150);
  EXPECT_EQ(gCurrentPlayer.mTrophyCount[11], 140);
  EXPECT_EQ(gCurrentPlayer.mMinigamePlayed[1], 1);
  EXPECT_STREQ(results->GetLabel(CResultMinigame::LABEL_TIME)->GetText(), "02:05");
  EXPECT_STREQ(results->GetLabel(CResultMinigame::LABEL_TOTAL_MONEY)->GetText(), "0");

  // A key during the reveal shows the final picture and does not press "OK".
  Settle(*results, 32);
  Tap(*results, kyrcore::DIK_ESCAPE);
  EXPECT_EQ(results->mStage, CResultMinigame::STAGE_DONE);
  EXPECT_STREQ(results->GetLabel(CResultMinigame::LABEL_TOTAL_MONEY)->GetText(), "140");
  EXPECT_TRUE(results->GetModel(CResultMinigame::MODEL_GOLD_MEDAL)->bVisible);
  EXPECT_EQ(gRequestedState, kUnchanged);
  ClickButton(*results, CResultMinigame::BUTTON_OK);
  EXPECT_EQ(gRequestedState, kStateComicsFirst + 4);
}

// A damaged profile may already hold the largest amount: the win keeps it there, no overflow.
TEST_F(WindowsDetailTest, MinigameResultsOnTheLargestMoneyStayThere) {
  auto results = Open<CResultMinigame>("ResultMinigame.xml");
  results->mResult.GotMoney = 40;
  results->mResult.GoldPrize = 100;
  results->mResult.Medal = 2;
  gCurrentPlayer.mMoney = INT32_MAX;
  gCurrentPlayer.mTrophyCount[11] = INT32_MAX - 1;
  gCurrentState = kStateQuizFootprint;
  ASSERT_EQ(results->Show(), 1);
  EXPECT_EQ(gCurrentPlayer.mMoney, INT32_MAX);
  EXPECT_EQ(gCurrentPlayer.mTrophyCount[11], INT32_MAX);
}

// No medal: the silver row, the total counts up straight after the pause, OK after the item quiz opens
// comics page 9. Silver: the gold row, the silver medal lands and its prize counts up before the total,
// OK after a client's-pet game returns to the map. Skipped at once, the final picture is the same.
TEST_F(WindowsDetailTest, MinigameResultsRevealByMedalAndOkLeadsOnByTheGame) {
  using R = CResultMinigame;
  struct SCase {
    int medal;
    int game;
    std::vector<int> stages;
    std::vector<std::string> midway;  // the prize and the total two fifths into their counts
    const char* prize;
    const char* total;
    int bigMedal;  // -1 none
    int next;      // where OK leads
  } cases[] = {
      {0, kStateQuizItem, {R::STAGE_PAUSE, R::STAGE_TOTAL, R::STAGE_DONE}, {"14"}, "0", "35", -1,
       kStateComicsFirst + 8},
      {1, kStateMinigameCat, {R::STAGE_PAUSE, R::STAGE_MEDAL, R::STAGE_PRIZE, R::STAGE_TOTAL, R::STAGE_DONE},
       {"20", "34"}, "50", "85", R::MODEL_SILVER_MEDAL, kStateMap},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.medal);
    for (bool skip : {false, true}) {
      auto results = Open<R>("ResultMinigame.xml");
      // 35 earned in 70 s against 60 and 120 s, for prizes of 100 and 50.
      results->mResult = {35, 0, 100, 50, 70, 60, 120, c.medal};
      gCurrentPlayer.mMoney = 10;
      gCurrentState = gPreviousState = c.game;
      gRequestedState = kUnchanged;
      ASSERT_EQ(results->Show(), 1);
      EXPECT_EQ(gCurrentPlayer.mMoney, 10 + std::atoi(c.total));
      EXPECT_EQ(Shown(*results, R::LABEL_GOLD_TIME), c.medal != 0);
      EXPECT_EQ(Shown(*results, R::LABEL_SILVER_TIME), c.medal == 0);
      EXPECT_EQ(results->GetModel(R::MODEL_SILVER_MARK)->bVisible != 0, c.medal == 0);
      DropIn(*results);
      if (skip) {
        Tap(*results, kyrcore::DIK_SPACE);
      } else {
        std::vector<std::string> midway;
        const SReveal reveal = Reveal(*results, results->mStage, R::STAGE_DONE, [&](int stage, int frame) {
          if (stage == R::STAGE_MEDAL) ExpectLanding(results->GetModel(c.bigMedal), frame);
          if (frame != kCountSample) return;
          if (stage == R::STAGE_PRIZE) midway.push_back(Text(*results, R::LABEL_PRIZE_MONEY));
          if (stage == R::STAGE_TOTAL) midway.push_back(Text(*results, R::LABEL_TOTAL_MONEY));
        });
        EXPECT_EQ(reveal.stages, c.stages);
        ExpectSeconds(reveal, {0.5f, 0.5f, 1.5f, 1.5f});
        EXPECT_EQ(midway, c.midway);
      }
      EXPECT_STREQ(Text(*results, R::LABEL_PRIZE_MONEY), c.prize);
      EXPECT_STREQ(Text(*results, R::LABEL_TOTAL_MONEY), c.total);
      for (int medal : {R::MODEL_GOLD_MEDAL, R::MODEL_SILVER_MEDAL})
        EXPECT_EQ(results->GetModel(medal)->bVisible != 0, medal == c.bigMedal) << skip;
      if (c.bigMedal >= 0) ExpectLanded(results->GetModel(c.bigMedal));
      EXPECT_EQ(gRequestedState, kUnchanged);
      ClickButton(*results, R::BUTTON_OK);
      EXPECT_EQ(gRequestedState, c.next);
    }
  }
}

TEST_F(WindowsDetailTest, TalentPurchaseWaitsAMomentAndPaysInHearts) {
  auto window = Open<CConfirmBuyHeart>("ConfirmBuyHeart.xml");
  EXPECT_EQ(window->mComboNames[4], "Warm hearts 2");
  EXPECT_FALSE(window->GetVisible());
  EXPECT_EQ(window->Show(), 0);  // no talent chosen

  window->nCombo = 4;
  window->nPrice = 450;
  gCurrentPlayer.mHearts = 449;
  ASSERT_EQ(window->Show(), 1);
  EXPECT_EQ(window->GetButtonModel(CConfirmBuyHeart::BUTTON_OK)->GetState(), kButtonDisabled);
  EXPECT_TRUE(window->mLevelMarks[1].bVisible);
  EXPECT_FALSE(window->mLevelMarks[2].bVisible);

  gCurrentPlayer.mHearts = 500;
  ASSERT_EQ(window->Show(), 1);
  ClickButton(*window, CConfirmBuyHeart::BUTTON_OK);  // within the first 0.3 s: ignored
  EXPECT_TRUE(window->GetVisible());
  Settle(*window, 16);
  ClickButton(*window, CConfirmBuyHeart::BUTTON_OK);
  EXPECT_FALSE(window->GetVisible());
  EXPECT_EQ(gCurrentPlayer.mTalentOwned[4], 1);
  EXPECT_EQ(gCurrentPlayer.mComboChoice, 4);
  EXPECT_EQ(gCurrentPlayer.mHearts, 50);
}

TEST_F(WindowsDetailTest, NameEntryMakesTheFirstPlayerAndRefusesTakenNames) {
  CBasePlayers players;
  ASSERT_TRUE(players.Init());
  gPlayers = &players;
  auto miniWindow = Open<CMiniWindow>("MiniWindow.xml");
  gMiniWindow = miniWindow.get();
  auto entry = Open<CUserNameMenu>("UserNameMenu.xml");
  ASSERT_NE(entry->pBox, nullptr);

  gCurrentState = kStateFirstUserName;
  gPreviousState = kStateMainMenu;
  ASSERT_EQ(entry->Show(), 1);
  Settle(*entry);
  Tap(*entry, kyrcore::DIK_ESCAPE);  // no way back from the first name
  EXPECT_EQ(gRequestedState, kUnchanged);
  Tap(*entry, kyrcore::DIK_RETURN);  // nothing typed
  EXPECT_FALSE(gMiniWindow->GetVisible());
  entry->pBox->SetText("Alice");
  Tap(*entry, kyrcore::DIK_RETURN);
  EXPECT_EQ(gRequestedState, kStateComicsFirst);
  EXPECT_EQ(gCurrentPlayer.mName, "Alice");
  EXPECT_TRUE(players.Exists("Alice"));

  // From the player list a name that differs only in case is taken.
  gCurrentState = kStateUserName;
  entry->Show();
  Settle(*entry);
  entry->pBox->SetText("ALICE");
  Tap(*entry, kyrcore::DIK_RETURN);
  EXPECT_TRUE(gMiniWindow->GetVisible());
  EXPECT_EQ(players.GetCount(), 1);
  players.DeletePlayer("Alice");
  gPlayers = nullptr;
}

TEST_F(WindowsDetailTest, CreditsTurnTheirFourPagesInTheBuildsLanguage) {
  // The game's own language is English: English roles, each crediting a team of this game's makers.
  auto credits = Open<CCreditsMenu>("CreditsMenu.xml");
  EXPECT_STREQ(credits->GetLabel(CCreditsMenu::LABEL_PRODUCER_TITLE)->GetText(), "Production");
  EXPECT_STREQ(credits->GetLabel(CCreditsMenu::LABEL_PROGRAMMERS)->GetText(), "The Quorvale programming team");
  const MString language = gLanguage;
  gLanguage = "DE";
  auto german = Open<CCreditsMenu>("CreditsMenu.xml");
  EXPECT_STREQ(german->GetLabel(CCreditsMenu::LABEL_PRODUCER_TITLE)->GetText(), "Produktion");
  gLanguage = language;

  ASSERT_EQ(credits->Show(), 1);
  Settle(*credits);
  EXPECT_EQ(credits->GetButtonModel(CCreditsMenu::BUTTON_PREV)->GetState(), kButtonDisabled);
  EXPECT_TRUE(credits->GetModel(CCreditsMenu::MODEL_LOGOS)->bVisible);
  for (int i = 0; i < 5; ++i) ClickButton(*credits, CCreditsMenu::BUTTON_NEXT);
  EXPECT_EQ(credits->mPage, 3);
  EXPECT_EQ(credits->GetButtonModel(CCreditsMenu::BUTTON_NEXT)->GetState(), kButtonDisabled);
  EXPECT_FALSE(credits->GetModel(CCreditsMenu::MODEL_LOGOS)->bVisible);
  EXPECT_TRUE(credits->GetLabel(CCreditsMenu::LABEL_MUSIC)->GetVisible());
  EXPECT_FALSE(credits->GetLabel(CCreditsMenu::LABEL_PRODUCER)->GetVisible());
  Tap(*credits, kyrcore::DIK_SPACE);
  EXPECT_EQ(gRequestedState, kStateMainMenu);
}

TEST(LoadLevelMenuCombos, OfferTheHighestOwnedTierOfEachFamily) {
  struct SCase {
    std::vector<int> owned;
    std::vector<int> offered;
  };
  const SCase cases[] = {
      {{}, {}},     {{0}, {0}}, {{0, 1, 2, 6}, {2, 6}}, {{3, 4, 0, 6, 7, 8}, {4, 0, 8}},
      {{1, 2}, {}},  // a family whose first tier is missing is not offered
  };
  for (const SCase& c : cases) {
    uint8_t owned[SPlayerInfo::kTalentCount] = {};
    for (int t : c.owned) owned[t] = 1;
    EXPECT_EQ(CLoadLevelMenu::BuildComboList(owned), c.offered);
  }
}

// --- The road into and out of a level -------------------------------------------------------------------

class LevelWindowsTest : public WindowsDetailTest {
protected:
  void SetUp() override {
    WindowsDetailTest::SetUp();
    CLevel& level = *mLevel;
    level.nLevel = 7;
    level.mGoal[0].nTarget = 500;
    level.mGoal[1].nTarget = 20;
    level.TimeGold = 125.9f;
    level.TimeSilver = 200.0f;
    level.BonusGold_Money = 100;
    level.BonusGold_Heart = 5;
    level.BonusSilver_Money = 40;
    level.BonusSilver_Heart = 2;
  }
};

TEST_F(LevelWindowsTest, LevelStartNamesTheGoalsAndPrizesAndCyclesTheOwnedComboTalents) {
  auto talents = Open<CConfirmBuyHeart>("ConfirmBuyHeart.xml");
  gConfirmBuyHeart = talents.get();
  auto start = Open<CLoadLevelMenu>("StartLevelMenu.xml");
  // The whole sneakers line and the first window talent: the top sneakers and the first window.
  for (int t : {0, 1, 2, 6}) gCurrentPlayer.mTalentOwned[t] = 1;
  gCurrentPlayer.mComboChoice = 6;
  ASSERT_EQ(start->Show(), 1);
  const std::pair<int, const char*> labels[] = {
      {CLoadLevelMenu::LABEL_LEVEL_NUMBER, "7"},    {CLoadLevelMenu::LABEL_GOAL1, "500"},
      {CLoadLevelMenu::LABEL_GOAL2, "20"},          {CLoadLevelMenu::LABEL_GOLD_TIME, "02:05"},
      {CLoadLevelMenu::LABEL_SILVER_TIME, "03:20"}, {CLoadLevelMenu::LABEL_GOLD_MONEY, "100"},
      {CLoadLevelMenu::LABEL_GOLD_HEART, "5"},      {CLoadLevelMenu::LABEL_SILVER_MONEY, "40"},
      {CLoadLevelMenu::LABEL_SILVER_HEART, "2"},
  };
  for (const auto& [label, text] : labels) EXPECT_STREQ(Text(*start, label), text) << label;
  EXPECT_EQ(start->mComboList, (std::vector<int>{2, 6}));
  EXPECT_EQ(start->mComboIndex, 1);
  EXPECT_STREQ(Text(*start, CLoadLevelMenu::LABEL_RPG_CENTER), talents->mComboNames[6].c_str());
  EXPECT_TRUE(Shown(*start, CLoadLevelMenu::LABEL_RPG_DESCRIPTION));

  // The arrows go round the list, by the mouse.
  DropIn(*start);
  const int presses[] = {CLoadLevelMenu::BUTTON_NEXT, CLoadLevelMenu::BUTTON_NEXT, CLoadLevelMenu::BUTTON_PREV};
  const int choices[] = {2, 6, 2};
  for (int i = 0; i < 3; ++i) {
    ClickButton(*start, presses[i]);
    EXPECT_EQ(gCurrentPlayer.mComboChoice, choices[i]) << i;
    EXPECT_STREQ(Text(*start, CLoadLevelMenu::LABEL_RPG_CENTER), talents->mComboNames[choices[i]].c_str());
  }
  EXPECT_EQ(gRequestedState, kUnchanged);

  // No choice yet: nothing is picked until an arrow is pressed; back from nowhere takes the last.
  gCurrentPlayer.mComboChoice = -1;
  start->Show();
  EXPECT_EQ(start->mComboIndex, -1);
  DropIn(*start);
  ClickButton(*start, CLoadLevelMenu::BUTTON_PREV);
  EXPECT_EQ(gCurrentPlayer.mComboChoice, 6);

  // One line owned: its talent without arrows; none: no talent part at all.
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned);
    for (uint8_t& talent : gCurrentPlayer.mTalentOwned) talent = 0;
    gCurrentPlayer.mTalentOwned[3] = owned ? 1 : 0;
    gCurrentPlayer.mComboChoice = owned ? 3 : -1;
    start->Show();
    EXPECT_EQ(start->mComboCount, owned ? 1 : 0);
    EXPECT_EQ(Shown(*start, CLoadLevelMenu::LABEL_RPG_TITLE), owned);
    EXPECT_EQ(Shown(*start, CLoadLevelMenu::LABEL_RPG_CENTER), owned);
    EXPECT_FALSE(Shown(*start, CLoadLevelMenu::LABEL_RPG_DESCRIPTION));
    EXPECT_EQ(start->GetModel(CLoadLevelMenu::MODEL_TALENT)->bVisible, owned ? 1 : 0);
    EXPECT_FALSE(start->GetButtonModel(CLoadLevelMenu::BUTTON_NEXT)->bVisible);
    EXPECT_FALSE(start->GetButtonModel(CLoadLevelMenu::BUTTON_PREV)->bVisible);
  }
  // Play by the keyboard.
  DropIn(*start);
  Tap(*start, kyrcore::DIK_SPACE);
  EXPECT_EQ(gRequestedState, kStateLevelPlay);
  gConfirmBuyHeart = nullptr;
}

// A level won in 100 s of play: the goals paid 500 and 20, the medal its prize, and the player had 800
// money and 15 hearts before.
class ResultsTest : public LevelWindowsTest {
protected:
  void Finish(int medal) {
    CLevel& level = *mLevel;
    level.TimeGame = medal == 2 ? 100.0f : medal == 1 ? 150.0f : 250.0f;
    level.ComputeRewards();
    ASSERT_EQ(level.nMedal, medal);
    gCurrentPlayer.mMoney = 800 + level.nRewardMoney;
    gCurrentPlayer.mHearts = 15 + level.nRewardHearts;
    mResults = Open<CStatisticsMenu>("StatisticsMenu.xml");
    ASSERT_EQ(mResults->Show(), 1);
    DropIn(*mResults);
  }
  void ExpectFinal(const char* prizeMoney, const char* prizeHearts, const char* levelMoney) {
    EXPECT_STREQ(Text(*mResults, CStatisticsMenu::LABEL_PRIZE_MONEY), prizeMoney);
    EXPECT_STREQ(Text(*mResults, CStatisticsMenu::LABEL_PRIZE_HEART), prizeHearts);
    EXPECT_STREQ(Text(*mResults, CStatisticsMenu::LABEL_LEVEL_TOTAL_MONEY), levelMoney);
    EXPECT_STREQ(Text(*mResults, CStatisticsMenu::LABEL_TOTAL_MONEY),
                 FormatText("%d", gCurrentPlayer.mMoney).c_str());
    EXPECT_STREQ(Text(*mResults, CStatisticsMenu::LABEL_TOTAL_HEART),
                 FormatText("%d", gCurrentPlayer.mHearts).c_str());
  }
  bool Visible(int model) const { return mResults->GetModel(model)->bVisible != 0; }

  std::unique_ptr<CStatisticsMenu> mResults;
};

TEST_F(ResultsTest, TheRevealCountsUpByMedal) {
  using M = CStatisticsMenu;
  struct SCase {
    int medal;
    std::vector<int> phases;
    const char* prize[2];
    const char* levelMoney;
    std::vector<std::string> midway;  // the money counters two fifths into their counts
    bool goldRow;
    int bigMedal;  // the model shown at the end, -1 none
  } cases[] = {
      {2, {M::PHASE_PAUSE, M::PHASE_MEDAL, M::PHASE_PRIZE, M::PHASE_LEVEL_TOTAL, M::PHASE_TOTAL, M::PHASE_DONE},
       {"100", "5"}, "600", {"40", "240", "1040"}, true, M::MODEL_GOLD_MEDAL},
      {1, {M::PHASE_PAUSE, M::PHASE_MEDAL, M::PHASE_PRIZE, M::PHASE_LEVEL_TOTAL, M::PHASE_TOTAL, M::PHASE_DONE},
       {"40", "2"}, "540", {"16", "216", "1016"}, true, M::MODEL_SILVER_MEDAL},
      {0, {M::PHASE_PAUSE, M::PHASE_LEVEL_TOTAL, M::PHASE_TOTAL, M::PHASE_DONE}, {"0", "0"}, "500",
       {"200", "1000"}, false, -1},
  };
  const std::pair<int, int> counters[] = {{M::PHASE_PRIZE, M::LABEL_PRIZE_MONEY},
                                          {M::PHASE_LEVEL_TOTAL, M::LABEL_LEVEL_TOTAL_MONEY},
                                          {M::PHASE_TOTAL, M::LABEL_TOTAL_MONEY}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.medal);
    gCurrentPlayer.mTrophyCount[10] = gCurrentPlayer.mTrophyCount[11] = 0;
    Finish(c.medal);
    // The medal's prize counts into the earnings trophies as the window opens.
    EXPECT_EQ(gCurrentPlayer.mTrophyCount[11], std::atoi(c.prize[0]));
    EXPECT_EQ(gCurrentPlayer.mTrophyCount[10], std::atoi(c.prize[1]));
    // The counters start from nothing and the player's totals from before the level.
    EXPECT_STREQ(Text(*mResults, M::LABEL_LEVEL_TOTAL_MONEY), "0");
    EXPECT_STREQ(Text(*mResults, M::LABEL_TOTAL_MONEY), "800");
    EXPECT_STREQ(Text(*mResults, M::LABEL_TOTAL_HEART), "15");
    EXPECT_STREQ(Text(*mResults, M::LABEL_TIME), c.medal == 2 ? "01:40" : c.medal == 1 ? "02:30" : "04:10");
    EXPECT_EQ(Shown(*mResults, M::LABEL_GOLD_TIME), c.goldRow);
    EXPECT_EQ(Shown(*mResults, M::LABEL_SILVER_TIME), !c.goldRow);
    EXPECT_EQ(Visible(M::MODEL_GOLD_MARK), c.goldRow);
    EXPECT_EQ(Visible(M::MODEL_SILVER_MARK), !c.goldRow);
    EXPECT_FALSE(Visible(M::MODEL_GOLD_MEDAL));
    EXPECT_FALSE(Visible(M::MODEL_SILVER_MEDAL));

    std::vector<std::string> midway;
    const SReveal reveal = Reveal(*mResults, mResults->nPhase, M::PHASE_DONE, [&](int phase, int frame) {
      if (phase == M::PHASE_MEDAL) ExpectLanding(mResults->GetModel(c.bigMedal), frame);
      for (const auto& [counting, label] : counters)
        if (phase == counting && frame == kCountSample) midway.push_back(Text(*mResults, label));
    });
    EXPECT_EQ(reveal.stages, c.phases);
    ExpectSeconds(reveal, {0.5f, 0.5f, 1.5f, 1.5f, 1.5f});
    EXPECT_EQ(midway, c.midway);
    ExpectFinal(c.prize[0], c.prize[1], c.levelMoney);
    for (int medal : {M::MODEL_GOLD_MEDAL, M::MODEL_SILVER_MEDAL}) EXPECT_EQ(Visible(medal), medal == c.bigMedal);
    // Only now do OK and the keys lead back to the map.
    EXPECT_EQ(gRequestedState, kUnchanged);
    ClickButton(*mResults, M::BUTTON_OK);
    EXPECT_EQ(gRequestedState, kStateMap);
    gRequestedState = kUnchanged;

    // Skipped at once, the window shows the same final picture.
    Finish(c.medal);
    Tap(*mResults, kyrcore::DIK_SPACE);
    ExpectFinal(c.prize[0], c.prize[1], c.levelMoney);
    EXPECT_EQ(Shown(*mResults, M::LABEL_GOLD_TIME), c.goldRow);
    EXPECT_EQ(Visible(M::MODEL_SILVER_MARK), !c.goldRow);
    for (int medal : {M::MODEL_GOLD_MEDAL, M::MODEL_SILVER_MEDAL}) EXPECT_EQ(Visible(medal), medal == c.bigMedal);
    EXPECT_EQ(gRequestedState, kUnchanged);
  }
}

TEST_F(ResultsTest, AnyClickOrKeySkipsToTheEndWithoutLeaving) {
  struct SInput {
    const char* name;
    int button;  // a mouse button, or -1 for the key
    int key;
  } inputs[] = {
      {"left click on OK", 0, 0},        {"right click on OK", 1, 0},
      {"Space", -1, kyrcore::DIK_SPACE}, {"Escape", -1, kyrcore::DIK_ESCAPE},
      {"Enter", -1, kyrcore::DIK_RETURN}, {"keypad Enter", -1, kyrcore::DIK_NUMPADENTER},
  };
  for (const SInput& input : inputs) {
    SCOPED_TRACE(input.name);
    gRequestedState = kUnchanged;
    Finish(2);
    while (mResults->nPhase != CStatisticsMenu::PHASE_MEDAL) Step(*mResults);
    Settle(*mResults, 5);
    const Vec3 ok = mResults->GetButtonModel(CStatisticsMenu::BUTTON_OK)->GetPosition();
    if (input.button >= 0) {
      Input().InjectButton(input.button, true);
      Step(*mResults, ok);
    } else {
      Input().InjectKey(input.key, true);
      Step(*mResults, ok);
    }
    EXPECT_EQ(mResults->nPhase, CStatisticsMenu::PHASE_DONE);
    ExpectFinal("100", "5", "600");
    EXPECT_TRUE(Visible(CStatisticsMenu::MODEL_GOLD_MEDAL));
    ExpectLanded(mResults->GetModel(CStatisticsMenu::MODEL_GOLD_MEDAL));
    if (input.button >= 0)
      Input().InjectButton(input.button, false);
    else
      Input().InjectKey(input.key, false);
    Step(*mResults, ok);
    // The skipping press is not also OK.
    EXPECT_EQ(gRequestedState, kUnchanged);
  }
  // A second key leaves.
  Tap(*mResults, kyrcore::DIK_RETURN);
  EXPECT_EQ(gRequestedState, kStateMap);
}

TEST_F(LevelWindowsTest, PauseOverTheLevelAsksBeforeRestartingOrLeaving) {
  namespace fs = std::filesystem;
  auto miniWindow = Open<CMiniWindow>("MiniWindow.xml");
  gMiniWindow = miniWindow.get();
  auto pause = Open<CEscMenu>("EscMenu.xml");
  const fs::path home = fs::current_path();
  const fs::path folder = fs::temp_directory_path() / ("pause_rez_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  gLevelRezOff = 0;

  gCurrentState = kStateLevelPlay;
  ASSERT_EQ(pause->Show(), 1);
  EXPECT_EQ(pause->nReturnState, kStateLevelPlay);
  DropIn(*pause);
  struct SQuestion {
    int button;
    int message;
    int state;  // after "yes"
  } questions[] = {{CEscMenu::BUTTON_RESTART, MINIWINDOW_RESTART_LEVEL, kStateLoadLevel},
                   {CEscMenu::BUTTON_EXIT, MINIWINDOW_EXIT_LEVEL, kStateMap}};
  for (const SQuestion& q : questions) {
    SCOPED_TRACE(q.button);
    gRequestedState = kUnchanged;
    ClickButton(*pause, q.button);
    ASSERT_TRUE(gMiniWindow->GetVisible());
    EXPECT_STREQ(gMiniWindow->GetLabel(CMiniWindow::LABEL_TEXT)->GetText(),
                 gMiniWindow->mMessages[q.message].Text.c_str());
    // "No" leaves everything as it was.
    Settle(*pause);
    Tap(*pause, kyrcore::DIK_ESCAPE);
    EXPECT_FALSE(gMiniWindow->GetVisible());
    EXPECT_EQ(gRequestedState, kUnchanged);
    // Only a restart that was answered writes the developer's record (the exit comes after it).
    EXPECT_EQ(fs::exists("LevelRez.txt"), q.button == CEscMenu::BUTTON_EXIT);
    ClickButton(*pause, q.button);
    Settle(*pause);
    Tap(*pause, kyrcore::DIK_RETURN);
    EXPECT_EQ(gRequestedState, q.state);
  }
  // The restart given up is kept in the developer's record; leaving writes nothing more.
  std::ifstream rez("LevelRez.txt");
  std::string text((std::istreambuf_iterator<char>(rez)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("Level\t7\n"), text.rfind("Level\t7\n"));
  EXPECT_NE(text.find("Level\t7\n"), std::string::npos);
  gLevelRezOff = 1;
  fs::current_path(home);
  fs::remove_all(folder);
  for (int i = 0; i < SPlayerInfo::kMapMinigameCount; ++i) EXPECT_EQ(gCurrentPlayer.mMinigamePlayed[i], 0);
}

// The hints the level start asks for, and one held open on demand; the game's hints while it lives.
struct SHintRecorder : IHintService {
  SHintRecorder() : previous(HintService()) { SetHintService(this); }
  ~SHintRecorder() override { SetHintService(previous); }
  void ShowHint(int id) override { asked.push_back(id); }
  void ShowHintAt(int id, float, float, float) override { asked.push_back(id); }
  void ShowLevelHint(int) override {}
  void ShowLevelHintAt(int, float, float, float) override {}
  bool IsActive() const override { return open; }
  bool IsHint(int) const override { return open; }
  void Close() override { open = false; }
  IHintService* previous;
  std::vector<int> asked;
  bool open = false;
};

TEST_F(LevelWindowsTest, LevelStartAsksItsHintsAndWaitsWhileOneIsRead) {
  constexpr int kChange = 37, kChangeStart = 38, kGoals = 47, kPrizes = 48;
  EXPECT_STREQ(kTutorialHintKeys[kChange], "rpg_can_change");
  EXPECT_STREQ(kTutorialHintKeys[kChangeStart], "start_rpg_can_change");
  EXPECT_STREQ(kTutorialHintKeys[kGoals], "levelgoals");
  EXPECT_STREQ(kTutorialHintKeys[kPrizes], "levelpriz");
  SHintRecorder hints;
  auto start = Open<CLoadLevelMenu>("StartLevelMenu.xml");
  for (int t : {0, 3}) gCurrentPlayer.mTalentOwned[t] = 1;
  gCurrentPlayer.mComboChoice = 0;
  ASSERT_EQ(start->Show(), 1);
  EXPECT_EQ(hints.asked, (std::vector<int>{kGoals, kChange}));
  DropIn(*start);

  // While a hint is open the arrows and keys wait.
  hints.open = true;
  hints.asked.clear();
  ClickButton(*start, CLoadLevelMenu::BUTTON_NEXT);
  Tap(*start, kyrcore::DIK_SPACE);
  EXPECT_EQ(gCurrentPlayer.mComboChoice, 0);
  EXPECT_EQ(gRequestedState, kUnchanged);
  EXPECT_TRUE(hints.asked.empty());
  // Closed, an arrow tells the hints; once the goals hint has been read the prize hint follows.
  hints.open = false;
  ClickButton(*start, CLoadLevelMenu::BUTTON_NEXT);
  EXPECT_EQ(gCurrentPlayer.mComboChoice, 3);
  EXPECT_EQ(hints.asked, (std::vector<int>{kChangeStart}));
  gCurrentPlayer.bHintShown[kGoals] = 1;
  Step(*start);
  EXPECT_EQ(hints.asked.back(), kPrizes);
  Tap(*start, kyrcore::DIK_RETURN);
  EXPECT_EQ(gRequestedState, kStateLevelPlay);
}
