#pragma once
// CMapMenu: the world map between levels. The 48 levels are dots along a winding road over the island
// and its three salon districts; a marker stands on the chosen level and hops to a newly picked one,
// finished levels show their medal, and the unlocked minigames have their icons. The level panel at the
// bottom names the level and starts it. The map also runs the ceremonies between levels: the coin that
// flies from a finished level into the progress bar, the fireworks over a newly opened salon, the
// salute after the last level, the salon offers, the new trophies and the minigames that start by
// themselves once unlocked. Clouds drift, waves run up the beach, the yacht rocks and the palms sway.
#include "base/SoundIds.h"
#include "interface/FormModel.h"
#include "menus/NeedToBuyWindow.h"
#include "render/Mesh.h"
#include "scene/AnimationScenary.h"
#include "scene/EndGameSalut.h"
#include "scene/ObjAnim_Scenary.h"

#include <cstdint>
#include <memory>

struct SPlayerInfo;

class CMapMenu : public CFormModel {
public:
  enum { MODEL_BACK, MODEL_COUNT = 4 };
  enum { BUTTON_HOUSE, BUTTON_SHOP1, BUTTON_SHOP2, BUTTON_SHOP3, BUTTON_COUNT };
  static constexpr int kLevelCount = 48;
  static constexpr int kMinigameCount = 7;
  static constexpr int kTreeCount = 8;
  static constexpr int kCloudPairCount = 4;
  static constexpr int kPalmCount = 2;
  static constexpr int kLeavesPerPalm = 6;
  static constexpr int kShoreWaveCount = 18;
  static constexpr int kYachtWaveCount = 4;
  static constexpr int kLaunchPointCount = 3;
  // Everything the map places sits this much higher on the screen than in its model file.
  static const kyrmath::Vec3 kMapOffset;
  // Where a flying coin ends: the progress counter of the level panel.
  static const kyrmath::Vec3 kMapCoinTarget;

  explicit CMapMenu(kyrcore::CCore* core);
  ~CMapMenu() override;

  static void OnMapVaruvHouse(CButtonModel* button, float x, float z);
  static void OnMapShop1(CButtonModel* button, float x, float z);
  static void OnMapShop2(CButtonModel* button, float x, float z);
  static void OnMapShop3(CButtonModel* button, float x, float z);
  static void OnMapLevelClick(CButtonModel* button, float x, float z);
  // The dot models (1..6) of a level 1..48.
  static int DotKind(int level);
  // Minigame icon 1..7 is unlocked for the player, and the state its click asks for.
  static bool IsMinigameUnlocked(int icon, const SPlayerInfo& player);
  static int MinigameState(int icon);
  static bool LevelCompleted(const SPlayerInfo& player, int level);
  // The medal of a completed level (1 silver, 2 gold), else 0.
  static int LevelMedal(const SPlayerInfo& player, int level);
  // Completed levels plus played minigames, given the played minigames.
  static int Progress(const SPlayerInfo& player, int playedMinigames);

  long Render() override;
  // The ceremonies, the offers, the trophies, the clicks and the scenery, in that order (MapMenuUpdate).
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  // The panel, the level dots, the minigame icons, the marker, the medals and the scenery.
  long AfterLoad(TiXmlElement* form) override;
  void RenderModels() override;
  // Saves the player, starts a minigame that is due, or sets the map up for what the player has come to.
  int Show() override;
  int Hide() override;
  void InitLayout() override;
  // The salon of the current level, its buttons and the panel.
  virtual void RefreshRoom();

  // The model's first sub-mesh is drawn with the alpha setting (the masks over the scenery and the bar).
  static void UseAlphaSetting(CSimpleObject& object);

  void StartMarkerMove();
  // True while the hop runs.
  bool UpdateMarker(float dt);
  void StartCoinFlight(const kyrmath::Vec3* from);
  void UpdateDecorations(float dt);
  void InitDecorationPhases();

  std::unique_ptr<CNeedToBuyWindow> mPanel;
  // Scenery.
  CRenderList mTreeList;
  CSimpleObject mTrees[kTreeCount];
  CSimpleObject mTreeCut;
  CSimpleObject mGrass;
  CRenderList mCloudList;
  CSimpleObject mCloudsA[kCloudPairCount];
  CSimpleObject mCloudsB[kCloudPairCount];
  CSimpleObject mCloudCut;
  CRenderList mPalmList;
  CSimpleObject mPalmTrunks[kPalmCount];
  CSimpleObject mPalmLeaves[kPalmCount * kLeavesPerPalm];
  kyrmath::Vec3 mLeafOffsets[kPalmCount * kLeavesPerPalm];
  CSimpleObject mYacht;
  CSimpleObject mYachtReflection;
  CSimpleObject mFlag;
  CSimpleObject mRipple1;
  CSimpleObject mRipple2;
  CRenderList mWaveList;
  CSimpleObject mShoreWaves[kShoreWaveCount];
  CSimpleObject mYachtWaves[kYachtWaveCount];
  kyrcore::CMeshPoint mShorePath;
  kyrcore::CMeshPoint mYachtPath;
  float mShoreWavePhase[kShoreWaveCount] = {};
  float mYachtWavePhase[kYachtWaveCount] = {};
  float mCloudPhase[kCloudPairCount] = {};
  float mYachtPhase = 0.0f;
  float mFlagTime = 0.0f;
  float mRipplePhase1 = 0.0f;
  float mRipplePhase2 = 0.0f;
  float mRippleAlphaPhase = 0.0f;
  float mPalmPhase[kPalmCount] = {};
  float mLeafPhase[kPalmCount * kLeavesPerPalm] = {};
  // Ceremonies.
  CEndGameSalut mSalut;
  CSimpleObject mCoin;
  float mCoinTime = 0.0f;
  int mPlayedMinigames = 0;
  float mFireworksTime = 0.0f;
  int mFireworksBursts = 0;
  kyrmath::Vec3 mLaunchPoints[kLaunchPointCount];
  uint8_t bFireworks = 0;
  uint8_t bCoinFlying = 0;
  float mCoinElapsed = 0.0f;
  float mCoinDuration = 0.0f;
  kyrmath::Vec3 mCoinStart;
  kyrmath::Vec3 mCoinControl;
  kyrmath::Vec3 mCoinPos;
  float mCoinScale = 1.0f;
  float mCoinAlpha = 1.0f;
  float mCoinTrailTime = 0.0f;
  // The levels.
  kyrcore::CMeshPoint mLevelPath;
  CButtonModel mLevelButtons[kLevelCount];
  CButtonModel mMinigameButtons[kMinigameCount];
  CAnimationScenary mMedalScenario[2];
  SAnimState mMedalState[kLevelCount];
  CObjAnim_Scenary mMedalAnim[2];
  CObjAnim_Scenary* mLevelMedal[kLevelCount] = {};
  CSimpleObject mMarker;
  CSimpleObject mGoldMark;
  CSimpleObject mSilverMark;
  CSimpleObject mPulse;
  float mPulseAlpha = 0.0f;
  float mPulseTime = 0.0f;
  uint8_t bMarkerMoving = 0;
  float mMarkerTime = 0.0f;
  kyrmath::Vec3 mMarkerStart;
  kyrmath::Vec3 mMarkerTarget;
  int mMarkerLevel = -1;
  uint8_t bTalentAffordable = 0;
  uint8_t bUpgradeAffordable = 0;

private:
  // The marker's height, over every dot.
  static constexpr float kMarkerY = 35.0f;
  static void TickLoading();
  void FillFormInfo();
  // AfterLoad's parts.
  void LoadLevelDots(TiXmlElement* form);
  void LoadMinigameIcons(TiXmlElement* form);
  void LoadMarker();
  void LoadMedals(TiXmlElement* form);
  void MoveByMapOffset();
  void LoadScenery();
  void LoadDecoration(CSimpleObject& object, const char* name, float lift, CRenderList* list, bool flat);
  void LoadMask(CSimpleObject& object, const char* name, float lift);
  // Show's parts.
  bool StartDueMinigame();
  void ResetCeremonies();
  void StartOfferFireworks();
  void ShowProgress();
  void PlaceMarkerOnLevel();
  void AskMapHints();
  void ShowLevelDots();
  // Update's parts (MapMenuUpdate).
  void CoinFlightStep(float dt);
  void EmitCoinTrail(const kyrmath::Vec3& at, const kyrmath::Vec3& back, float t, float dt);
  void LandCoin();
  void HandleDeveloperKeys();
  void UpdatePulse(float dt);
  void UpdateLevelDots(float dt);
  void UpdateFireworks(float dt);
  void FireBurst();
  // The scenery's parts (MapMenuScenery).
  void UpdateClouds(float dt);
  void UpdateYacht(float dt);
  void UpdateRipples(float dt);
  void UpdateShoreWaves(float dt);
  void UpdateYachtWaves(float dt);
  void UpdatePalms(float dt);
  void RenderLevelDots();
};

// Set by a level dot's click, cleared at the start of each map update.
extern uint8_t gMapLevelClicked;
// A copy of the coin flight made at the start of each map update; the level panel hides its arrows
// while it is set.
extern uint8_t gMapCoinFlying;

extern CMapMenu* gMapMenu;
