/*
 * Draws the in-play panel from the running level's data and turns gains into flying icons whose
 * landing moves the counters. Show builds the render list and sets the starting texts, then each
 * Update reads the level's clock, picks the medal phase and advances the effects. A goal icon
 * carries the goal value read at launch and writes it to the counter when it lands, while a coin
 * carries money that the level receives only on landing. The effect lists own their pointers, so
 * an effect enters a list only after it has started and is deleted when it leaves. Most work needs
 * LevelService: without it Show changes nothing and Update fails.
 */
#include "interface/GameInterface.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Sounds.h"
#include "base/Trophies.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "gui/LayoutRead.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "sound/Sound.h"

#include <algorithm>

// While this is null, RenderGameInterface draws nothing.
CGameInterface* gGameInterface = nullptr;

// Where the left and right goal icons rest and where flights to those goals end. InitLayout and
// the flight code both read it, so icon and landing point move together.
const kyrmath::Vec3 CGameInterface::kGoalIconPoint[2] = {{-9.185f, layer::kHudGoalIcon, 14.254f},
                                                         {3.405f, layer::kHudGoalIcon, 14.254f}};

namespace {

constexpr const char* kSource = "Source\\Interface\\GameInterface";
// Flights run just above the goal icons.
constexpr float kFlightLift = 0.032f;

// Indexed by icon kind. The empty names at 3 to 6 load no mesh: AddGoalIcon answers those kinds
// with several copies of mesh 2. AddGoalProgress relies on this order too, using 7 for goal kind 2
// and 8 + subKind for goal kind 3.
const char* const kFlyMeshNames[CGameInterface::kFlyMeshCount] = {
    "Moneta_01", "Heart_0", "Heart_1",  "",        "",         "",         "",        "i_paket",
    "i_H_str",   "i_H_mas", "i_H_kupi", "i_H_doc", "i_H_stil", "i_miska1", "i_miska2"};
// Indexed by goal kind in Show, which takes only entries 0 and 1.
const char* const kGoalMeshNames[CGameInterface::kGoalMeshCount] = {"i_moneta", "i_hearts", "i_paket", "i_H_str",
                                                                    "i_H_mas",  "i_H_kupi", "i_H_doc", "i_H_stil",
                                                                    "i_miska1", "i_miska2"};

kyrcore::CRenderSystem* RenderSystem() { return gCore ? gCore->GetRender() : nullptr; }

// The submesh is edited as a local value, so it has to be written back with SetSubMesh to take
// effect. A mesh whose first submesh can't be read is left as it is.
void SetFirstRenderSeting(kyrcore::CMesh& mesh, int id) {
  kyrcore::CSubMesh sub;
  if (mesh.GetSubMesh(0, sub) < 0) return;
  sub.RenderSetingID = id;
  mesh.SetSubMesh(0, sub);
}

// Advances every effect once (step says whether it is done) and hands each one that is done to done,
// moving the list's last effect into its place; the moved one is advanced in the same pass.
template <typename T, typename Step, typename Done>
void SweepEffects(std::vector<T*>& list, Step step, Done done) {
  // The index moves on only when the effect stays, because a removal puts another effect at the
  // same index.
  for (size_t i = 0; i < list.size();) {
    if (!step(*list[i])) {
      ++i;
      continue;
    }
    // The pointer leaves the list before done runs, so done may delete the effect without the list
    // still holding it.
    T* finished = list[i];
    list[i] = list.back();
    list.pop_back();
    done(finished);
  }
}

template <typename T>
void DeleteAll(std::vector<T*>& list) {
  // Swapping with an empty vector leaves no deleted pointers behind and gives up the storage too,
  // so a second call finds nothing to delete.
  for (T* item : list) delete item;
  std::vector<T*>().swap(list);
}

}  // namespace

// Both limits are inclusive: with gold 60 and silver 90, 60.0 is still Gold, 60.1 is Silver and
// 90.1 is None. If silver is below gold, the first test wins and Silver never appears.
EHudTimePhase HudTimePhase(float elapsed, float gold, float silver) {
  if (elapsed <= gold) return EHudTimePhase::Gold;
  if (elapsed <= silver) return EHudTimePhase::Silver;
  return EHudTimePhase::None;
}

// Fractions are cut off, not rounded. 3725.9 seconds become 3725, which gives "62:05" without
// wrapping and "02:05" with it.
MString HudClockText(float seconds, bool wrapMinutes) {
  const int t = static_cast<int>(seconds);
  const int minutes = wrapMinutes ? (t / 60) % 60 : t / 60;
  MString text;
  text.Format("%02d:%02d", minutes, t % 60);
  return text;
}

// The description must be filled first, since ApplyFormInfo takes its counts from it.
CGameInterface::CGameInterface(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

// The service is withdrawn only if it is still this panel, so destroying an old panel does not
// remove a newer one that has registered since.
CGameInterface::~CGameInterface() {
  ClearEffects();
  if (HudService() == this) SetHudService(nullptr);
}

// The name arrays are matched to the LABEL_ and MODEL_ enums by position alone, so a new enum
// entry needs its name at the same place. Both icon models start with the coin mesh, and Show puts
// in the mesh of the level's goal.
void CGameInterface::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Game_panel.KYRM";
  info.ClickMeshFile = "Game_panel.KYRT";
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {"Level", "Goal1", "Goal2", "Time", "TimeGold", "TimeSilver"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
  info.nModels = MODEL_COUNT;
  const char* models[MODEL_COUNT] = {"Game_panel",    "Moneta_gold",   "Moneta_silver", "Shkala_L", "Shkala_R",
                                     "Shkala_L_alfa", "Shkala_R_alfa", "i_moneta",      "i_moneta"};
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = models[i];
  // The panel's click area keeps clicks on it away from the salon underneath.
  info.nClicks = 1;
  info.ClickNames[0] = "Game_panel_T";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_MENU] = "Menu";
  info.ButtonModelCallbacks[BUTTON_MENU] = OnMenu;
}

// Only asks for the pause state; the panel itself stays as it is.
void CGameInterface::OnMenu(CButtonModel*, float, float) { gRequestedState = kStateLevelPause; }

// mGoalStyle[0] serves the goal money texts and mGoalStyle[1] the plain money texts. Registering
// as the HUD service comes last, so a load that fails on a style never offers the panel to
// callers.
long CGameInterface::InitInterface(TiXmlElement* form) {
  if (FAILED(CFormModel::InitInterface(form))) {
    kyrcore::Report(kSource, __LINE__, "Base class InitInterface failed");
    return E_FAIL;
  }
  const char* styles[2] = {"GoalEffect_Style", "GoalEffect_Style2"};
  for (int i = 0; i < 2; ++i) {
    const TiXmlElement* element = kyrgame::LayoutChild(form, styles[i]);
    if (!element || !mGoalStyle[i].Load(element)) {
      kyrcore::Report(kSource, __LINE__, "Cant init text effect");
      return E_FAIL;
    }
  }
  SetHudService(this);
  return S_OK;
}

// Without a render system this still succeeds and the icon meshes stay empty. The flying meshes
// get the particle setting after loading, because it is written into their first submesh.
long CGameInterface::InitModel() {
  if (FAILED(CFormModel::InitModel())) {
    kyrcore::Report(kSource, __LINE__, "Base class InitModel failed");
    return E_FAIL;
  }
  kyrcore::CRenderSystem* render = RenderSystem();
  if (!render) return S_OK;
  const char* file = mFormInfo.MeshFile.c_str();
  // A missing icon mesh only leaves its entry empty.
  for (int i = 0; i < kFlyMeshCount; ++i)
    if (*kFlyMeshNames[i]) render->LoadMesh(file, mFlyMesh[i], kFlyMeshNames[i], 1, 1, 0);
  for (int i = 0; i < kGoalMeshCount; ++i) render->LoadMesh(file, mGoalMesh[i], kGoalMeshNames[i], 0, 1, 0);
  const int particle = render->GetRenderSetingID("MT_PARTICLE_NOCOLOR");
  for (kyrcore::CMesh& mesh : mFlyMesh) SetFirstRenderSeting(mesh, particle);
  return S_OK;
}

// Gives each part its drawing height while keeping the x and z it already had; SortByDepth in Show
// depends on these heights. It also keeps plain pointers to the covers and goal labels, which the
// form owns and Release must clear.
void CGameInterface::InitLayout() {
  if (CButtonModel* menu = GetButtonModel(BUTTON_MENU)) menu->SetY(layer::kHudMenuButton);
  const std::pair<int, float> heights[] = {
      {MODEL_PANEL, layer::kPanel},         {MODEL_COIN_GOLD, layer::kHudCoin},
      {MODEL_COIN_SILVER, layer::kHudCoin}, {MODEL_COVER_L, layer::kHudBarCover},
      {MODEL_COVER_R, layer::kHudBarCover}, {MODEL_BAR_L, layer::kHudBar},
      {MODEL_BAR_R, layer::kHudBar}};
  for (const auto& [model, y] : heights)
    if (CSimpleObject* m = GetModel(model)) {
      const kyrmath::Vec3 p = m->GetPosition();
      m->SetPosition(p.x, y, p.z);
    }
  // Despite the name, mGoalBar holds the covers, not the bars. Progress is shown by shrinking a
  // cover so that the bar beneath it comes into view.
  mGoalBar[0] = GetModel(MODEL_COVER_L);
  mGoalBar[1] = GetModel(MODEL_COVER_R);
  kyrcore::CRenderSystem* render = RenderSystem();
  const int alpha = render ? render->GetRenderSetingID("MT_ALPHA") : -1;
  for (CSimpleObject* cover : mGoalBar) {
    if (!cover || !cover->pModel) continue;
    if (alpha < 0) kyrcore::Report(kSource, __LINE__, "Cant find MT_ALPHA");
    else
      SetFirstRenderSeting(cover->pModel->GetMesh(), alpha);
  }
  for (int g = 0; g < 2; ++g)
    if (CSimpleObject* icon = GetModel(MODEL_ICON_1 + g))
      icon->SetPosition(kGoalIconPoint[g].x, kGoalIconPoint[g].y, kGoalIconPoint[g].z);
  mGoalLabel[0] = GetLabel(LABEL_GOAL1);
  mGoalLabel[1] = GetLabel(LABEL_GOAL2);
}

void CGameInterface::SetModelVisible(int model, bool visible) {
  if (CSimpleObject* m = GetModel(model)) m->bVisible = visible ? 1 : 0;
}

void CGameInterface::SetLabelVisible(int label, bool visible) {
  if (CFormLabel* l = GetLabel(label)) l->SetVisible(visible);
}

// Safe to call for each new level: the render list is emptied and rebuilt, so no part is listed
// twice. Without a level it returns 1 before touching anything.
int CGameInterface::Show() {
  ILevelService* level = LevelService();
  if (!level) return 1;
  CFormModel::Show();
  SetVisible(true);
  mRenderList.Clear();
  if (CButtonModel* menu = GetButtonModel(BUTTON_MENU)) mRenderList.Add(menu);
  for (int model : {MODEL_PANEL, MODEL_COIN_GOLD, MODEL_COIN_SILVER, MODEL_COVER_L, MODEL_COVER_R})
    if (CSimpleObject* m = GetModel(model)) mRenderList.Add(m);
  // A cover at full width hides its bar, which stands for no progress.
  for (CSimpleObject* cover : mGoalBar)
    if (cover && cover->pModel) cover->pModel->SetScale(kyrmath::Vec3(1.0f, 1.0f, 1.0f));
  SetModelVisible(MODEL_COIN_GOLD, true);
  SetModelVisible(MODEL_COIN_SILVER, false);
  MString text;
  text.Format("%d", level->GetLevelNumber());
  SetLabelText(LABEL_LEVEL, text);
  SetLabelText(LABEL_TIME, "00:00");
  SetLabelText(LABEL_TIME_GOLD, HudClockText(level->GetTimeGold(), false));
  SetLabelText(LABEL_TIME_SILVER, HudClockText(level->GetTimeSilver(), false));
  SetLabelVisible(LABEL_TIME_GOLD, true);
  SetLabelVisible(LABEL_TIME_SILVER, false);
  for (int g = 0; g < 2; ++g) {
    const int kind = level->GetGoalKind(g);
    CSimpleObject* holder = GetModel(MODEL_ICON_1 + g);
    // Only goal kinds 0 and 1 have an icon here. For another kind the holder is not added to the
    // list, so it is not drawn.
    if (!holder || !holder->pModel || (kind != 0 && kind != 1)) continue;
    holder->pModel->GetMesh() = mGoalMesh[kind];
    mRenderList.Add(holder);
  }
  // The sort must come before the bars are added, or they would be ordered by depth with the rest.
  mRenderList.SortByDepth();
  // The bars go last, over the rest of the panel.
  for (int model : {MODEL_BAR_L, MODEL_BAR_R})
    if (CSimpleObject* m = GetModel(model)) mRenderList.Add(m);
  bGoldPhase = 1;
  bSilverPhase = 0;
  // Runs after the covers are reset, so goals that already have progress start with the right text
  // and width.
  for (int g = 0; g < 2; ++g) UpdateGoalCounter(g, level->GetGoalValue(g));
  return 1;
}

// The value is passed in instead of read from the level, because a landing icon shows the value of
// its own launch. A bad goal index or a missing label skips the bar as well as the text. The
// target and the reached state are read from the level at the time of the call.
void CGameInterface::UpdateGoalCounter(int goal, int value) {
  ILevelService* level = LevelService();
  if (goal < 0 || goal > 1 || !mGoalLabel[goal]) return;
  const int target = level ? level->GetGoalTarget(goal) : 0;
  MString text;
  if (level && level->IsGoalReached(goal)) text.Format("%d ", target);
  else
    text.Format("%d/%d ", value, target);
  mGoalLabel[goal]->kyrgame::CGUIBaseLabel::SetText(text.c_str());
  // The cover's width is 1 - ratio. For a target of 100, a value of 50 leaves a width of 0.5, 95
  // is held at 0.1, and 130 gives 0. A target of 0 counts as no progress and avoids the division.
  float ratio = target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.0f;
  // The bar stays at 90 % until the goal is complete; the last coin usually overshoots the target.
  if (ratio < 0.0f) ratio = 0.0f;
  if (ratio > 0.9f && ratio < 1.0f) ratio = 0.9f;
  if (ratio >= 1.0f) ratio = 1.0f;
  if (mGoalBar[goal] && mGoalBar[goal]->pModel)
    mGoalBar[goal]->pModel->SetScale(kyrmath::Vec3(1.0f - ratio, 1.0f, 1.0f));
}

long CGameInterface::Update(float dt, kyrgame::CMouseCursor* cursor) {
  ILevelService* level = LevelService();
  if (!level) return E_FAIL;
  // While the player carries something the Menu button waits.
  if (level->IsPlayerCarrying()) {
    // The base Update, which normally runs the keyboard, is skipped in this branch. This call
    // keeps Escape working while the player carries something.
    HandleKeyboard();
  } else if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class update failed");
    return E_FAIL;
  }
  const float elapsed = level->GetTimeGame();
  UpdateTimePhase(elapsed, level->GetTimeGold(), level->GetTimeSilver());
  // The running clock starts again at 00:00 after an hour, unlike the two limits, which Show
  // writes without wrapping.
  SetLabelText(LABEL_TIME, HudClockText(elapsed, true));
  UpdateEffects(dt);
  return S_OK;
}

// In the None phase both flags are 0, so both limits and both coins are hidden.
void CGameInterface::UpdateTimePhase(float elapsed, float gold, float silver) {
  // Taken from the clock itself, so that a jump past both limits or limits in the wrong order still
  // shows what the medal is now.
  const EHudTimePhase phase = HudTimePhase(elapsed, gold, silver);
  bGoldPhase = phase == EHudTimePhase::Gold ? 1 : 0;
  bSilverPhase = phase == EHudTimePhase::Silver ? 1 : 0;
  SetLabelVisible(LABEL_TIME_GOLD, bGoldPhase);
  SetModelVisible(MODEL_COIN_GOLD, bGoldPhase);
  SetLabelVisible(LABEL_TIME_SILVER, bSilverPhase);
  SetModelVisible(MODEL_COIN_SILVER, bSilverPhase);
}

// Moves all three kinds of effect and settles those that are done. A goal icon only updates its
// counter, since its gain was already in the level when it took off; a coin still has to pay its
// amount; a text just goes away.
void CGameInterface::UpdateEffects(float dt) {
  auto flies = [dt](CFlyingIcon& icon) {
    icon.Update(dt);
    return icon.fElapsed >= icon.fDuration;
  };
  for (int g = 1; g >= 0; --g)
    SweepEffects(mGoalIcons[g], flies, [this, g](CFlyingIcon* icon) {
      UpdateGoalCounter(g, icon->nValue);
      delete icon;
    });
  SweepEffects(mCoins, flies, [this](CFlyingIcon* coin) {
    // The amount is read before the coin is deleted, because the calls below still need it.
    const int amount = coin->nValue;
    delete coin;
    AddTrophyProgress(kTrophyMoney, amount);
    LandCoin(amount);
    ReplaySound(kSoundPointCoin);
  });
  SweepEffects(
      mTextEffects,
      [dt](CTextEffect& text) {
        text.Update(dt);
        return text.IsFinished();
      },
      [](CTextEffect* text) { delete text; });
}

// The one way coin money reaches the level, used on landing and also when a flight can't start.
// CheckGoal comes before the redraw because UpdateGoalCounter asks whether the goal is reached and
// then shows only the target. Goal 0 is taken as the money goal.
void CGameInterface::LandCoin(int amount) {
  ILevelService* level = LevelService();
  if (!level) return;
  level->AddMoney(amount);
  level->CheckGoal(0);
  UpdateGoalCounter(0, level->GetMoney());
}

// Flights are drawn after the form's models so that they pass over the panel, with coins over goal
// icons.
void CGameInterface::RenderModels() {
  CFormModel::RenderModels();
  for (const auto& list : mGoalIcons)
    for (CFlyingIcon* icon : list) icon->RenderIfActive();
  for (CFlyingIcon* coin : mCoins) coin->RenderIfActive();
}

void CGameInterface::RenderGUI() {
  CFormModel::RenderGUI();
  for (CTextEffect* text : mTextEffects) text->Render();
}

// Escape asks for the same state as the Menu button.
long CGameInterface::HandleKeyboard() {
  kyrcore::CInputSystem* input = gCore ? gCore->GetInput() : nullptr;
  if (input && input->IsKey(kyrcore::DIK_ESCAPE, kyrcore::INPUT_PRESSED)) gRequestedState = kStateLevelPause;
  return S_OK;
}

// The effect is given the address of the style, so the style has to be one of the panel's members
// and not a temporary. A failed effect is deleted here and never reaches the list.
bool CGameInterface::AddText(const MString& text, STextStyle& style, float duration, float x, float z) {
  auto* effect = new TextEffect_Money();
  if (!effect->Set(text, &style, duration, x, z)) {
    delete effect;
    kyrcore::Report(kSource, __LINE__, "Cant add money text");
    return false;
  }
  mTextEffects.push_back(effect);
  return true;
}

// A null text counts as an empty one, and the last argument has no effect: the style is fixed.
bool CGameInterface::AddMoneyText(const char* text, float x, float z, float duration, int) {
  return AddText(text ? text : "", mGoalStyle[1], duration, x, z);
}

bool CGameInterface::AddGoalMoneyText(const MString& text, float x, float z) {
  return AddText(text, mGoalStyle[0], 2.5f, x, z);
}

// Once goal 0 is reached the call does nothing at all, so the amount is not added either. If the
// flight can't start, the money is paid at once through LandCoin, without the trophy progress and
// sound of a landing.
void CGameInterface::AddFlyingCoins(int amount, float x, float z, bool visible, float flightTime) {
  ILevelService* level = LevelService();
  if (level && level->IsGoalReached(0)) return;
  const kyrmath::Vec3& t = kGoalIconPoint[0];
  const float y = t.y + kFlightLift;
  // The control point lies halfway in x and 2 units below the lower end in z, so the path dips
  // before it climbs. From x 5, z 2 to the left icon it is at x -2.0925, z 0.
  const kyrmath::Vec3 start(x, y, z), end(t.x, y, t.z), control((t.x + x) / 2.0f, y, std::min(t.z, z) - 2.0f);
  auto* coin = new CFlyingIcon(mCore);
  coin->fScaleEnd = 1.5f;
  if (!coin->Start(&mFlyMesh[0], 0.03f, 16, flightTime, &start, &end, &control, 1.0f, 1.0f)) {
    delete coin;
    LandCoin(amount);
    kyrcore::Report(kSource, __LINE__, "Cant add model effect");
    return;
  }
  // visible changes only bActive; the amount is attached either way.
  coin->bActive = visible ? 1 : 0;
  coin->nValue = amount;
  mCoins.push_back(coin);
}

// Call it after the level has counted the gain, because the flying icon takes its counter value
// from the level. It returns false when no goal matches, the goal is already reached, a heart
// change is zero or the icon can't start.
bool CGameInterface::AddGoalProgress(float x, float z, int value, int goalKind, int subKind) {
  ILevelService* level = LevelService();
  if (!level) return false;
  int g = -1;
  // Counting down lets goal 0 win when both goals match.
  for (int i = 1; i >= 0; --i)
    if (level->GetGoalKind(i) == goalKind && level->GetGoalType(i) == subKind) g = i;
  if (g < 0 || level->IsGoalReached(g)) return false;
  float flight = 0.8f;
  int icon = 0;
  switch (goalKind) {
    case 0: {
      MString text;
      text.Format("%d$", value);
      AddGoalMoneyText(text, x, z);
      break;
    }
    case 1:
      if (value == 0) return false;
      // Gains of 1 to 5 give icons 2 to 6: a gain of 1 flies as the single mesh 2, and a gain of 3
      // gives icon 4, which AddGoalIcon turns into three hearts. Any loss uses mesh 1, whatever
      // its size.
      icon = value > 0 ? value + 1 : 1;
      ReplaySound(value > 0 ? kSoundPointHeart : kSoundPointPopulyarnost);
      break;
    case 2: icon = 7; break;
    case 3:
      icon = 8 + subKind;
      flight = 1.5f;
      break;
    default: break;
  }
  // Only the icons the table holds can fly.
  if (icon < 0 || icon >= kFlyMeshCount) return false;
  return AddGoalIcon(g, icon, x, z, flight, 0.5f, 1.0f);
}

// The goal index must already be 0 or 1, as it is used on the list unchecked. If the flight can't
// start, the counter takes the value at once, since no landing will bring it.
bool CGameInterface::StartGoalIcon(int goal, const kyrcore::CMesh& mesh, float frameTime, int frames,
                                   float flightTime, const kyrmath::Vec3& start, const kyrmath::Vec3& end,
                                   const kyrmath::Vec3& control, float endAlpha, float startAlpha) {
  ILevelService* level = LevelService();
  const int value = level ? level->GetGoalValue(goal) : 0;
  auto* icon = new CFlyingIcon(mCore);
  if (!icon->Start(&mesh, frameTime, frames, flightTime, &start, &end, &control, endAlpha, startAlpha)) {
    delete icon;
    UpdateGoalCounter(goal, value);
    kyrcore::Report(kSource, __LINE__, "Cant add model effect");
    return false;
  }
  icon->nValue = value;
  mGoalIcons[goal].push_back(icon);
  return true;
}

bool CGameInterface::AddGoalIcon(int goal, int iconKind, float x, float z, float flightTime, float endAlpha,
                                 float startAlpha) {
  if (goal < 0 || goal > 1 || iconKind < 0 || iconKind >= kFlyMeshCount) return false;
  ILevelService* level = LevelService();
  const kyrmath::Vec3& t = kGoalIconPoint[goal];
  const float y = t.y + kFlightLift;
  // Kind n sends n - 1 hearts. Kind 4 sends three, 0.585 apart in x, whose landing heights rise by
  // 0, 0.23 and 0.52. CheckGoal runs once before the loop, so it is not repeated for each heart.
  // If one heart can't start, those already launched keep flying.
  if (iconKind >= 3 && iconKind <= 6) {
    // A gain of several hearts: that many hearts side by side, landing on a small fan.
    if (level) level->CheckGoal(goal);
    for (int i = 0; i < iconKind - 1; ++i) {
      const float fi = static_cast<float>(i);
      const kyrmath::Vec3 start(x + 0.585f * fi, y, z);
      const kyrmath::Vec3 end(t.x + 0.585f * fi, y, t.z + 0.2f * fi + 0.03f * fi * fi);
      const kyrmath::Vec3 control((t.x + x) / 2.0f + 0.585f * fi, y, end.z);
      if (!StartGoalIcon(goal, mFlyMesh[2], 0.07f, 0, flightTime, start, end, control, endAlpha, startAlpha))
        return false;
    }
    return true;
  }
  const kyrmath::Vec3 start(x, y, z), end(t.x, y, t.z), control((t.x + x) / 2.0f, y, t.z);
  auto* icon = new CFlyingIcon(mCore);
  // Only kind 0, the coin, is played as 16 frames; the other kinds pass 0.
  if (!icon->Start(&mFlyMesh[iconKind], 0.03f, iconKind == 0 ? 16 : 0, flightTime, &start, &end, &control,
                   endAlpha, startAlpha)) {
    delete icon;
    UpdateGoalCounter(goal, level ? level->GetGoalValue(goal) : 0);
    kyrcore::Report(kSource, __LINE__, "Cant add model effect");
    return false;
  }
  // A single icon checks the goal only after its flight has started, and reads the value after the
  // check.
  if (level) level->CheckGoal(goal);
  icon->nValue = level ? level->GetGoalValue(goal) : 0;
  mGoalIcons[goal].push_back(icon);
  return true;
}

// Coins still in flight are dropped without paying their amount. Afterwards IsIdle is true.
void CGameInterface::ClearEffects() {
  for (auto& list : mGoalIcons) DeleteAll(list);
  DeleteAll(mCoins);
  DeleteAll(mTextEffects);
}

// Effects go before the fonts of the styles they were set up with. The label and cover pointers
// are cleared before the base frees what they point to, so a later UpdateGoalCounter returns
// early.
long CGameInterface::Release(int flag) {
  ClearEffects();
  for (STextStyle& style : mGoalStyle) style.mFont.Release(0);
  for (kyrcore::CMesh& mesh : mFlyMesh) mesh = kyrcore::CMesh();
  for (kyrcore::CMesh& mesh : mGoalMesh) mesh = kyrcore::CMesh();
  mGoalLabel[0] = mGoalLabel[1] = nullptr;
  mGoalBar[0] = mGoalBar[1] = nullptr;
  return CFormModel::Release(flag);
}

void RenderGameInterface() {
  if (gGameInterface) gGameInterface->Render();
}
