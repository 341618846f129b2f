#pragma once
// CGameInterface: the panel over the salon during level play. It shows the level number, the clock, the
// gold or silver time limit with its coin, the two goal counters with their bars and icons and a Menu
// button, and it owns the feedback of play: money texts, coins flying to the money counter and icons
// flying to a goal counter. The level shows it at each level load, updates it every frame of play and
// draws it through its render list; a click on the panel is the panel's, not the salon's.
#include "base/Services.h"
#include "interface/FlyingIcon.h"
#include "interface/FormModel.h"
#include "interface/TextEffect.h"
#include "render/Mesh.h"

#include <vector>

// Which time limit the panel shows for an elapsed time: up to the gold limit gold, then up to the silver
// limit silver, after that none.
enum class EHudTimePhase { Gold, Silver, None };
EHudTimePhase HudTimePhase(float elapsed, float gold, float silver);
// "%02d:%02d" of whole seconds; with wrapMinutes the minutes run 0..59.
MString HudClockText(float seconds, bool wrapMinutes);

class CGameInterface : public CFormModel, public IHudService {
public:
  enum { LABEL_LEVEL, LABEL_GOAL1, LABEL_GOAL2, LABEL_TIME, LABEL_TIME_GOLD, LABEL_TIME_SILVER, LABEL_COUNT };
  enum {
    MODEL_PANEL,
    MODEL_COIN_GOLD,
    MODEL_COIN_SILVER,
    MODEL_BAR_L,
    MODEL_BAR_R,
    MODEL_COVER_L,
    MODEL_COVER_R,
    MODEL_ICON_1,
    MODEL_ICON_2,
    MODEL_COUNT
  };
  enum { BUTTON_MENU, BUTTON_COUNT };
  // The lower edge of the panel on the 40 x 30 view: what else is drawn in play keeps below it.
  static constexpr float kPanelBottom = 12.1f;
  static constexpr int kFlyMeshCount = 15;
  static constexpr int kGoalMeshCount = 10;
  static const kyrmath::Vec3 kGoalIconPoint[2];

  explicit CGameInterface(kyrcore::CCore* core);
  ~CGameInterface() override;

  static void OnMenu(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  long HandleKeyboard() override;
  // The form's own pick: the panel and its buttons (the level asks it before its salon).
  int PickClick(const kyrmath::Vec3& point) override { return CFormModel::PickClick(point); }
  void RenderModels() override;
  void RenderGUI() override;
  int Show() override;
  long InitInterface(TiXmlElement* form) override;
  long InitModel() override;
  void InitLayout() override;

  bool AddMoneyText(const char* text, float x, float z, float duration, int style) override;
  bool AddGoalMoneyText(const MString& text, float x, float z);
  void AddFlyingCoins(int amount, float x, float z, bool visible, float flightTime) override;
  bool AddGoalProgress(float x, float z, int value, int goalKind, int subKind) override;
  bool AddGoalIcon(int goal, int iconKind, float x, float z, float flightTime, float endAlpha, float startAlpha);
  void UpdateGoalCounter(int goal, int value);
  void ClearEffects();
  // Nothing flies to a goal counter: the level may end.
  bool IsIdle() const { return mGoalIcons[0].empty() && mGoalIcons[1].empty(); }

  CFormLabel* mGoalLabel[2] = {};
  CSimpleObject* mGoalBar[2] = {};
  uint8_t bGoldPhase = 1;
  uint8_t bSilverPhase = 0;
  STextStyle mGoalStyle[2];
  std::vector<CTextEffect*> mTextEffects;   // owned
  std::vector<CFlyingIcon*> mGoalIcons[2];  // owned
  std::vector<CFlyingIcon*> mCoins;         // owned
  kyrcore::CMesh mFlyMesh[kFlyMeshCount];
  kyrcore::CMesh mGoalMesh[kGoalMeshCount];

private:
  void FillFormInfo();
  void UpdateTimePhase(float elapsed, float gold, float silver);
  void UpdateEffects(float dt);
  void LandCoin(int amount);
  bool AddText(const MString& text, STextStyle& style, float duration, float x, float z);
  bool StartGoalIcon(int goal, const kyrcore::CMesh& mesh, float frameTime, int frames, float flightTime,
                     const kyrmath::Vec3& start, const kyrmath::Vec3& end, const kyrmath::Vec3& control,
                     float endAlpha, float startAlpha);
  void SetModelVisible(int model, bool visible);
  void SetLabelVisible(int label, bool visible);
};

extern CGameInterface* gGameInterface;
// The level's HUD entry draws the panel through this.
void RenderGameInterface();
