/*
 * Runs the trophy cabinet, where one trophy index ties together a picture, its glow, its click
 * mesh, its text and its sparkle points. Show takes the earned flags into the visibility of the
 * pictures and resets the glows and timers. Update first tries to grant the last trophy, then
 * makes a single mouse pick that drives both the glow and the hint, and finally runs the sparkles
 * of the visible trophies.
 */
#include "menus/TrophyMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/ParticleManager.h"
#include "scene/ParticleSystem.h"

#include <algorithm>

CTrophyMenu* gTrophyMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\TrophyMenu";
// Glow per second while under the mouse, and while fading.
constexpr float kGlowIn = 3.3333f;
// A full glow builds up in about 0.3 seconds (1 / 3.3333) and fades in about 0.6 (1 / 1.6666).
constexpr float kGlowOut = 1.6666f;
constexpr const char* kSparkleFile = "P_QTX_Trof.KYRP";

}  // namespace

CTrophyMenu::CTrophyMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CTrophyMenu::~CTrophyMenu() { CTrophyMenu::ReleaseAll(); }

void CTrophyMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "QTX_Trof.KYRM";
  info.ClickMeshFile = "T_TQX_Trof.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACK] = "Trof_back";
  info.nClicks = kTrophyCount;
  // One base name gives all three meshes of a trophy: the picture, the glow with "_S" and the
  // click mesh with "_T". The click index equals the trophy index, so a pick can be used directly
  // for the glow and the text.
  for (int i = 0; i < kTrophyCount; ++i) {
    const MString name = TrophyModelName(i);
    info.ModelNames[MODEL_FIRST_TROPHY + i] = name;
    info.ModelNames[MODEL_FIRST_GLOW + i] = name + "_S";
    info.ClickNames[i] = name + "_T";
  }
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_TITLE] = "Title";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMainMenu;
}

long CTrophyMenu::AfterLoad(TiXmlElement* form) {
  mBuyHint = std::make_unique<CBuyHint>();
  if (!mBuyHint->Load("Data\\Interface\\BuyHint.xml")) {
    kyrcore::Report(kSource, __LINE__, "Init BuyHint");
    mBuyHint.reset();
  }
  // A trophy without its point set never sparkles.
  if (kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr)
    for (int i = 0; i < kTrophyCount; ++i)
      render->LoadMesh(kSparkleFile, mSparklePoints[i], (MString(TrophyModelName(i)) + "_blesk").c_str(), 0);
  CTrophyNew::ReadTrophyTexts(form, mTrophyText);
  // The effect belongs to the particle manager; the list only gets its address. Show and Hide
  // switch it on and off with the cabinet.
  mRenderList.Add(&gParticleManager[PE_MENU_SPARKLES]);
  return S_OK;
}

long CTrophyMenu::ReInit(const kyrmath::Rect2* rect) {
  CFormModel::ReInit(rect);
  if (mBuyHint) mBuyHint->ReInit();
  return S_OK;
}

void CTrophyMenu::InitLayout() {
  // The heights rise from the backdrop (5) over the button (7) and the trophies (10) to the glows
  // (15), so that no two layers share a depth.
  SetModelY(GetModel(MODEL_BACK), 5.0f);
  for (int i = 0; i < kTrophyCount; ++i) {
    SetModelY(GetModel(MODEL_FIRST_TROPHY + i), 10.0f);
    SetModelY(GetModel(MODEL_FIRST_GLOW + i), 15.0f);
  }
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) ok->SetY(7.0f);
}

int CTrophyMenu::Show() {
  CFormModel::Show();
  std::fill(std::begin(mHighlight), std::end(mHighlight), 0.0f);
  if (mBuyHint) mBuyHint->Hide(false);
  for (int i = 0; i < kTrophyCount; ++i) {
    if (CSimpleObject* glow = GetModel(MODEL_FIRST_GLOW + i)) {
      glow->bVisible = 0;
      if (glow->pModel) glow->pModel->GetMesh().SetAlphaAll(0.0f);
    }
    if (CSimpleObject* trophy = GetModel(MODEL_FIRST_TROPHY + i)) trophy->bVisible = gCurrentPlayer.mTrophyGot[i];
    // A random start within the period keeps the trophies from sparkling all at once: half of
    // kRandMax gives 0.6, so that trophy first sparkles 0.6 seconds later.
    mSparkleTimer[i] = static_cast<float>(kyrcore::Rand()) * kSparklePeriod / static_cast<float>(kyrcore::kRandMax);
  }
  CParticleEffect& sparkles = gParticleManager[PE_MENU_SPARKLES];
  sparkles.Stop();
  sparkles.bActive = 1;
  return 1;
}

int CTrophyMenu::Hide() {
  CFormModel::Hide();
  gParticleManager[PE_MENU_SPARKLES].bActive = 0;
  return 1;
}

// The last trophy is known to be unearned after the first test, so a count of kTrophyCount - 1
// means every other one is there. GrantTrophy is called only once that count is reached.
bool CTrophyMenu::GrantAllTrophies() {
  if (gCurrentPlayer.mTrophyGot[kTrophyAllTrophies]) return false;
  const int earned =
      static_cast<int>(std::count_if(std::begin(gCurrentPlayer.mTrophyGot), std::end(gCurrentPlayer.mTrophyGot),
                                     [](uint8_t got) { return got != 0; }));
  if (earned < kTrophyCount - 1 || !GrantTrophy(kTrophyAllTrophies)) return false;
  // Show has already set the visibility from the earned flags, so the new trophy is made visible
  // by hand.
  if (CSimpleObject* trophy = GetModel(MODEL_FIRST_TROPHY + kTrophyAllTrophies)) trophy->bVisible = 1;
  return true;
}

void CTrophyMenu::UpdateHighlights(float dt, int picked) {
  for (int i = 0; i < kTrophyCount; ++i) {
    // Each glow moves on its own, so an old one fades while a new one rises. With dt = 0.1 the
    // picked trophy gains 0.33 and the others lose 0.17, held to 0 .. 1; a pick of -1 fades them
    // all.
    mHighlight[i] = std::clamp(mHighlight[i] + (i == picked ? kGlowIn : -kGlowOut) * dt, 0.0f, 1.0f);
    CSimpleObject* glow = GetModel(MODEL_FIRST_GLOW + i);
    if (!glow) continue;
    glow->bVisible = mHighlight[i] > 0.0f ? 1 : 0;
    if (glow->pModel) glow->pModel->GetMesh().SetAlphaAll(mHighlight[i]);
  }
}

long CTrophyMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // When the trophy is granted, the rest of this frame is skipped.
  if (GrantAllTrophies()) return S_OK;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  // A look at the whole cabinet for this visit, without earning anything.
  if (gDeveloperMode && IsKeyDown(GetCore(), kyrcore::DIK_A))
    for (int i = 0; i < kTrophyCount; ++i)
      if (CSimpleObject* trophy = GetModel(MODEL_FIRST_TROPHY + i)) trophy->bVisible = 1;
  const int picked = PickClick(gMouseWorld);
  UpdateHighlights(dt, picked);
  UpdateHint(dt, picked);
  UpdateSparkles(dt);
  return S_OK;
}

void CTrophyMenu::UpdateHint(float dt, int picked) {
  if (!mBuyHint) return;
  if (picked >= 0 && picked < kTrophyCount) {
    // The glow model serves as the anchor even while it is hidden; without one the hint falls back
    // to the origin.
    const CSimpleObject* glow = GetModel(MODEL_FIRST_GLOW + picked);
    const kyrmath::Vec3 p = glow ? glow->GetPosition() : kyrmath::Vec3(0.0f, 0.0f, 0.0f);
    // Trophies on the right and on the bottom shelf get their hint on the side facing the room.
    const bool right = p.x > 7.0f, bottom = p.z < -7.0f;
    // The two sides add up: a trophy at x = 8, z = -9 gets alignment 2 + 8 = 10 and offset (-2.5,
    // -2.5), one at the centre gets 0 and (2.5, 2.5).
    const int alignment = (right ? 2 : 0) + (bottom ? 8 : 0);
    const kyrmath::Vec2 offset(right ? -2.5f : 2.5f, bottom ? -2.5f : 2.5f);
    mBuyHint->Show(picked, p, mTrophyText[picked], MString(), alignment, offset, false, false, false);
  } else {
    mBuyHint->Hide(true);
  }
  mBuyHint->Update(dt);
}

void CTrophyMenu::RenderGUI() {
  CFormModel::RenderGUI();
  if (mBuyHint) mBuyHint->Render();
}

void CTrophyMenu::UpdateSparkles(float dt) {
  CParticleSystem* system = gParticleManager.GetSystem(PE_MENU_SPARKLES);
  for (int i = 0; i < kTrophyCount; ++i) {
    const CSimpleObject* trophy = GetModel(MODEL_FIRST_TROPHY + i);
    // Goes by visibility, not by the earned flag, so trophies shown by the developer key sparkle
    // too. The timer of a hidden trophy stands still.
    if (!trophy || !trophy->bVisible) continue;
    // Adds dt once, then emits one sparkle for each full period and keeps the rest: a timer at 1.1
    // with dt = 0.2 reaches 1.3, sparkles once and goes on from 0.1. The continue below still
    // subtracts the period, so a trophy without points cannot hang the loop.
    for (mSparkleTimer[i] += dt; mSparkleTimer[i] >= kSparklePeriod; mSparkleTimer[i] -= kSparklePeriod) {
      const int count = mSparklePoints[i].GetCountPoint();
      if (!system || count <= 0) continue;
      const int point = kyrcore::Rand() % count;
      // The random part lies in 0 .. 1, which makes the spin -2 .. 2.
      const float spin = (static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax) - 0.5f) * 4.0f;
      system->Emit(mSparklePoints[i].GetPoint(point, 1), kyrmath::Vec3(0, 0, 0), 0.0f, spin);
    }
  }
}

long CTrophyMenu::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) gRequestedState = kStateMainMenu;
  return S_OK;
}

long CTrophyMenu::ReleaseAll() {
  CFormModel::Release(0);
  for (kyrcore::CMeshPoint& points : mSparklePoints) points.Release(0);
  mBuyHint.reset();
  return S_OK;
}
