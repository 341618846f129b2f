/*
 * Runs a click-to-find round from the opening dialog to the results window. Update drives it: the
 * form and the dialogs advance, the phase turns from dialog to play, a press may go to
 * HandleClick, then the panel gets its clock flag, its hint and its own step before the end is
 * tested. Virtual hooks decide what a thing is and does, while the count, the miss score and the
 * calls to the panel stay here. Numbers in file names and piece lists run from 1 to 17, array
 * indexes from 0 to 16.
 */
#include "minigames/ClientPetGame.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/Dialogs.h"
#include "menus/MenuCommon.h"
#include "scene/DarkFade.h"
#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "Source\\Minigames\\ClientPetGame";
constexpr float kMissLimit = 10.0f;
constexpr float kMissForgiven = 7.0f;
constexpr int kGoldPrize = 100;
constexpr int kSilverPrize = 50;

void ResetEffect(int index) {
  CParticleEffect& effect = gParticleManager[index];
  effect.Stop();
  effect.bActive = 1;
}

}  // namespace

CClientPetGame::CClientPetGame(kyrcore::CCore* core, SGameFiles files) : CFormModel(core), mFiles(std::move(files)) {
  FillFormInfo();
  ApplyFormInfo();
}

CClientPetGame::~CClientPetGame() { CClientPetGame::Release(0); }

// Both values become floats first, since an integer division would give 0 for nearly every draw.
float CClientPetGame::Random01() {
  return static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax);
}

void CClientPetGame::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_COUNT_LEFT] = "Count";
}

bool CClientPetGame::IsPieceMade(int number) const {
  const std::vector<int>& skipped = mFiles.piecesNotMade;
  return std::find(skipped.begin(), skipped.end(), number) == skipped.end();
}

bool CClientPetGame::HasPieceClick(int number) const {
  const std::vector<int>& without = mFiles.piecesWithoutClick;
  return IsPieceMade(number) && std::find(without.begin(), without.end(), number) == without.end();
}

// Loads just the background. LoadTargetClicks, LoadPieces and LoadPanel are not called from here,
// so a game's override has to call those it needs.
long CClientPetGame::AfterLoad(TiXmlElement*) {
  objBack.LoadModel(GetCore(), mFiles.models, mFiles.background, 1, 0, 0, 0, 1);
  objBack.SetPosition(0.0f, 0.1f, 0.0f);
  return S_OK;
}

// A mesh that fails to load leaves its slot null; PickTarget passes over it and the rest of the
// game goes on.
void CClientPetGame::LoadTargetClicks() {
  for (int k = 1; k <= kTargetCount; ++k) {
    auto click = std::make_unique<kyrgame::CTriangleObject3D>(GetCore());
    if (click->LoadModel(mFiles.clicks, FormatText(mFiles.targetClick, k), 1, 0) < 0)
      kyrcore::Report(kSource, __LINE__, "init objClickCat");
    else
      objClickCat[k - 1] = std::move(click);
  }
}

void CClientPetGame::LoadPieces(float y, bool place) {
  for (int k = 1; k <= kTargetCount; ++k) {
    if (!IsPieceMade(k)) continue;
    CSimpleObject& piece = objKusok[k - 1];
    piece.LoadModel(GetCore(), mFiles.models, FormatText("S_kusok_%02d", k), 1, 0, 0, 0, 1);
    if (place) piece.SetPosition(0.0f, y, 0.0f);
    if (!HasPieceClick(k)) continue;
    auto click = std::make_unique<kyrgame::CTriangleObject3D>(GetCore());
    if (click->LoadModel(mFiles.clicks, FormatText("T_kusok_%02d", k), 1, 0) < 0)
      kyrcore::Report(kSource, __LINE__, "init objClickKusok");
    else
      objClickKusok[k - 1] = std::move(click);
  }
}

void CClientPetGame::LoadPanel() {
  pPanelMCF = std::make_unique<CPanelMCF>(GetCore());
  if (FAILED(pPanelMCF->Load("Data\\Interface\\PanelMCF.xml", nullptr))) {
    kyrcore::Report(kSource, __LINE__, "Init PanelMCF");
    // A panel that failed to load is dropped, so a null pointer is the sign of it.
    // ServeHintRequest and EndWhenDone use the panel untested and must be called behind Update's
    // check.
    pPanelMCF.reset();
  }
  mPanelProxy.Set(pPanelMCF.get(), layer::kPanel);
  mRenderList.Add(&mPanelProxy);
}

int CClientPetGame::Show() {
  CFormModel::Show();
  fMissCount = 0.0f;
  fMissPenalty = 10.0f;
  for (int effect : {PE_COIN_SPARKLES, PE_PANEL_SPARKLES, PE_TARGET_GLOW}) ResetEffect(effect);
  nPhase = PHASE_DIALOG;
  bSkipClick = false;
  gDialogs.Start(mFiles.firstDialog);
  ResetTargets();
  nCount = 0;
  SetLabelText(LABEL_COUNT_LEFT, FormatText("%d", kTargetCount - nCount));
  if (CFormLabel* count = GetLabel(LABEL_COUNT_LEFT)) count->SetVisible(false);
  LoadTextures();
  if (pPanelMCF) {
    pPanelMCF->fTimeGold = kGoldTime;
    pPanelMCF->fTimeSilver = kSilverTime;
    pPanelMCF->nMoney = 0;
    pPanelMCF->Show();
  }
  return 1;
}

int CClientPetGame::Hide() {
  UnloadTextures();
  for (int effect : {PE_COIN_SPARKLES, PE_PANEL_SPARKLES, PE_TARGET_GLOW}) gParticleManager[effect].bActive = 0;
  CFormModel::Hide();
  return 1;
}

long CClientPetGame::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class update failed");
    return E_FAIL;
  }
  const bool press = IsMouseDown(GetCore(), 0);
  gDialogs.Update(dt, cursor);
  if (nPhase == PHASE_DIALOG && !gDialogs.IsActive()) {
    nPhase = PHASE_PLAY;
    // This same frame goes on into the play branch below, so a press that closed the dialog would
    // otherwise be tried on the things at once. The flag is cleared there, and the next press
    // counts.
    bSkipClick = press;
    gDialogs.Start(mFiles.secondDialog);
    if (CFormLabel* count = GetLabel(LABEL_COUNT_LEFT)) count->SetVisible(true);
    OnPlayStart();
  }
  if (nPhase == PHASE_PLAY) {
    UpdateMotion(dt);
    // A press on the panel's "Menu" or "Hint" is the button's, not a try at the things.
    const bool onPanel = pPanelMCF && pPanelMCF->IsOnButton(gMouseWorld);
    if (press && !bSkipClick && !onPanel) HandleClick();
    bSkipClick = false;
  }
  UpdateAnimations(dt);
  // One miss is forgotten every 3 s, with dt in seconds. Eleven misses pass the limit when less
  // than 3 s lie between the first and the last: over 2 s the score reaches 11 - 0.67 = 10.33.
  if (fMissCount > 0.0f) fMissCount -= dt / 3.0f;
  // A hit can take the score below zero, such as 4 - 7 = -3; cutting it to 0 keeps hits from
  // saving up credit for later misses.
  fMissCount = std::max(0.0f, fMissCount);
  if (pPanelMCF) {
    // Set before ServeHintRequest, which reads it: no hint is given during the dialog or after the
    // last thing. The clock stops with the 17th find, while its coin may still be flying.
    pPanelMCF->bTimeRun = nCount < kTargetCount && nPhase == PHASE_PLAY ? 1 : 0;
    ServeHintRequest();
    pPanelMCF->Update(dt, cursor);
    EndWhenDone();
  }
  AfterUpdate();
  return S_OK;
}

// Works in two passes: the first finds the takeable thing with the greatest depth under the mouse,
// the second lets a piece name another. The second runs only after a hit in the first, so a piece
// with no takeable thing under the mouse is a miss.
int CClientPetGame::PickTarget() const {
  const kyrmath::Vec3& mouse = gMouseWorld;
  int chosen = -1;
  float best = -10000.0f;
  for (int k = 0; k < kTargetCount; ++k) {
    float depth = 0.0f;
    if (!IsTakeable(k) || !objClickCat[k] || !objClickCat[k]->PickOrthoPointY(mouse, depth)) continue;
    // The first of two at one depth wins.
    if (depth > best) {
      best = depth;
      chosen = k;
    }
  }
  if (chosen < 0) return -1;
  // A piece lying over the things names the one it hides (the last piece hit wins), as long as that
  // one is still to be found: a thing found once never counts twice.
  for (int j = 0; j < kTargetCount; ++j) {
    float depth = 0.0f;
    if (objClickKusok[j] && IsTakeable(j) && objClickKusok[j]->PickOrthoPointY(mouse, depth)) chosen = j;
  }
  return chosen;
}

// A hit counts toward the 17 whether or not TakeTarget says it pays a coin.
void CClientPetGame::HandleClick() {
  const int chosen = PickTarget();
  if (chosen < 0) {
    fMissCount += 1.0f;
    if (fMissCount > kMissLimit) {
      fMissCount = 0.0f;
      if (pPanelMCF) pPanelMCF->AddTime(fMissPenalty);
    }
    return;
  }
  kyrmath::Vec3 coinFrom(0.0f, 0.0f, 0.0f);
  const bool pays = TakeTarget(chosen, coinFrom);
  ++nCount;
  SetLabelText(LABEL_COUNT_LEFT, FormatText("%d", kTargetCount - nCount));
  if (pPanelMCF) {
    if (pays) pPanelMCF->AddCoin(kTargetValue, coinFrom);
    // The glow goes with any find, even when it was on another thing; a hint request that waited
    // for it can then be served.
    pPanelMCF->HideMarker();
  }
  fMissCount -= kMissForgiven;
}

// Leaving early keeps bHintRequest set, so the request is tried again next frame instead of being
// lost.
void CClientPetGame::ServeHintRequest() {
  CPanelMCF& panel = *pPanelMCF;
  // A request made while a glow is on waits until the glow goes.
  if (!panel.bTimeRun || !panel.bHintRequest || panel.bMarker) return;
  std::vector<kyrmath::Vec3> candidates;
  for (int k = 0; k < kTargetCount; ++k) {
    kyrmath::Vec3 at(0.0f, 0.0f, 0.0f);
    if (HintPosition(k, at)) candidates.push_back(at);
  }
  // With no place for a glow the request is dropped below and costs no time.
  if (!candidates.empty()) {
    panel.SetMarker(candidates[static_cast<size_t>(kyrcore::Rand()) % candidates.size()]);
    panel.AddTime(kHintPenalty);
  }
  panel.bHintRequest = 0;
}

void CClientPetGame::EndWhenDone() {
  const CPanelMCF& panel = *pPanelMCF;
  if (nCount < kTargetCount || !panel.Settled()) return;
  // A time of exactly 60 s still earns gold.
  panel.FinishGame(kGoldPrize, kSilverPrize, panel.fTime <= panel.fTimeGold);
}

long CClientPetGame::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) CPanelMCF::OnButtonPause(nullptr, 0.0f, 0.0f);
  return S_OK;
}

long CClientPetGame::ReInit(const kyrmath::Rect2* rect) {
  CFormModel::ReInit(rect);
  gDialogs.Restart();
  if (pPanelMCF && FAILED(pPanelMCF->ReInit(rect))) kyrcore::Report(kSource, __LINE__, "PanelMCF ReInit failed");
  return S_OK;
}

long CClientPetGame::Render() {
  CFormModel::Render();
  gDarkFade.Render();
  return S_OK;
}

void CClientPetGame::RenderGUI() {
  gDialogs.Render();
  CFormModel::RenderGUI();
}

void CClientPetGame::LoadTextures() {
  if (objBack.pModel) objBack.pModel->LoadTextureMesh();
  for (int k = 0; k < kTargetCount; ++k)
    for (CSimpleObject* model : {&objTarget[k], &objKusok[k]})
      if (model->pModel) model->pModel->LoadTextureMesh();
}

void CClientPetGame::UnloadTextures() {
  if (objBack.pModel) objBack.pModel->UnLoadTextureMesh();
  for (int k = 0; k < kTargetCount; ++k)
    for (CSimpleObject* model : {&objTarget[k], &objKusok[k]})
      if (model->pModel) model->pModel->UnLoadTextureMesh();
}

long CClientPetGame::Release(int flag) {
  CFormModel::Release(flag);
  objBack.Release();
  for (int k = 0; k < kTargetCount; ++k) {
    objTarget[k].Release();
    objKusok[k].Release();
    objClickCat[k].reset();
    objClickKusok[k].reset();
  }
  // The proxy points at the panel, so it lets go before the panel is destroyed.
  mPanelProxy.Release();
  pPanelMCF.reset();
  return S_OK;
}
