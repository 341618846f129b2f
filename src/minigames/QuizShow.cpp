/*
 * Runs a TV quiz as a state machine shared by the shows built on it. Each frame Update lets
 * StepState do the current state's work and name the next one, calls EnterState when it differs,
 * and then eases lamps, pet colours and answers toward the targets these have set. A question goes
 * from STATE_ASK through the run-around to a verdict, after which the derived class's AfterVerdict
 * picks the way on. Show has to come before the frames, since it resets the quiz, casts the stage
 * and starts at STATE_HOST_IN; STATE_FINISH ends in EndWhenDone.
 */
#include "minigames/QuizShow.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Sounds.h"
#include "base/Useful.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/Dialogs.h"
#include "menus/MenuCommon.h"
#include "minigames/PanelMCF.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "sound/Sound.h"
#include "scene/DarkFade.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Indexed by pet type. The code followed by Z names the pet's part in the mesh file, such as
// "SX_WZ" for type 0.
const char* const CQuizShow::kPetCodes[kPetTypes] = {"SX_W", "TO_M", "YA_M", "YA_W", "CH_M",
                                                     "BI_M", "SX_M", "CH_W", "GR_W", "BI_W"};

namespace {

constexpr const char* kStudioFile = "mini_food.KYRM";
constexpr float kHostWalk = 9.0f;
constexpr float kDim = 0.3f;
constexpr float kSpotlightStep = 0.27f;
constexpr float kRunStep = 0.15f;
// Six spotlight steps: 6 * 0.27 = 1.62.
constexpr float kVerdictSeconds = 1.62f;
constexpr float kCurtainScale = 20.0f;
constexpr float kPi = 3.14159265f;

// v moves toward target by at most step, never past it.
float Approach(float v, float target, float step) {
  return v < target ? std::min(v + step, target) : std::max(v - step, target);
}

void StopSound(int index) {
  if (index >= 0 && index < kSoundCount && gSounds[index]) gSounds[index]->Stop(0.0f);
}

}  // namespace

// Members are initialised in the order of their declaration, so nPlaces has to come before mSetup:
// it counts the lamps before the move empties setup.
CQuizShow::CQuizShow(kyrcore::CCore* core, SSetup setup)
    : CFormModel(core), nPlaces(static_cast<int>(setup.lamps.size())), mSetup(std::move(setup)) {
  FillFormInfo();
  ApplyFormInfo();
}

CQuizShow::~CQuizShow() { CQuizShow::Release(0); }

void CQuizShow::FillFormInfo() {
  const std::vector<MString> models = StudioModels(mSetup.lamps, mSetup.curtain);
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = kStudioFile;
  info.ClickMeshFile = "mini_food.KYRT";
  info.ModelLoadFlag = 0;
  info.nModels = std::min(static_cast<int>(models.size()), kMaxFormModels);
  for (int i = 0; i < info.nModels; ++i) {
    info.ModelNames[i] = models[i];
    info.ModelLoadType[i] = 2;
  }
  info.nClicks = kAnswerSlots;
  for (int k = 0; k < kAnswerSlots; ++k) info.ClickNames[k] = FormatText("T_telek_%02d", k + 1);
}

// The position of a name in this list is its model number, so helpers such as LampModel and
// HostModel have to count in the same order. With one place the background is 0, its two lamps 1
// and 2, the hosts 3 and 4.
std::vector<MString> CQuizShow::StudioModels(const std::vector<int>& places, bool banner) {
  std::vector<MString> models = {"TVshow_beck_02"};
  for (int place : places) models.push_back(FormatText("TVshow_svet_%02d", place));
  for (int place : places) models.push_back(FormatText("TVshow_prog_%02d", place));
  models.push_back("S_Veduchiy1");
  models.push_back("S_Veduchiy2");
  for (const char* name : {"blik_%02d", "S_zel_cvet_%02d", "S_kr_cvet_%02d"})
    for (int k = 1; k <= kAnswerSlots; ++k) models.push_back(FormatText(name, k));
  // An entry is added either way, so the numbers of the models after it do not depend on whether
  // the show has a curtain.
  models.push_back(banner ? "S_tervolin" : "");
  for (int k = 1; k <= kCeilingLights; ++k) models.push_back(FormatText("S_svet_%02d", k));
  for (int k = 1; k <= kAnswerSlots; ++k) models.push_back(FormatText("S_seryj_cvet_%02d-s", k));
  for (const char* name : {"S_vntr_svet_%02d", "S_vnesh_svet_%02d"})
    for (int k = 1; k <= kWaveLights; ++k) models.push_back(FormatText(name, k));
  return models;
}

void CQuizShow::Shuffle(std::vector<int>& list) {
  // Each entry changes places with a random one from 0 to i, itself included, which gives all
  // orders an equal chance. Lists of none or one stay as they are.
  for (size_t i = 1; i < list.size(); ++i) std::swap(list[i], list[static_cast<size_t>(kyrcore::Rand()) % (i + 1)]);
}

// --- Loading -------------------------------------------------------------------------------------------

void CQuizShow::LoadPart(kyrcore::CMesh& mesh, const char* part, const char* message) {
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  // A missing renderer or part is only reported, and loading goes on with the rest.
  if (!render || render->LoadMesh(kStudioFile, mesh, part, 2, 0, 0) < 0) kyrcore::Report(mSetup.source, __LINE__, message);
}

void CQuizShow::LoadPetMeshes(const char* message) {
  for (int type = 0; type < kPetTypes; ++type)
    LoadPart(mPetMeshes[type], FormatText("%sZ", kPetCodes[type]).c_str(), message);
}

void CQuizShow::LoadPetTextures() {
  for (kyrcore::CMesh& mesh : mPetMeshes) mesh.LoadTexture();
}

void CQuizShow::UnloadPetTextures() {
  for (kyrcore::CMesh& mesh : mPetMeshes) mesh.UnLoadTexture();
}

// Makes the places without a pet; the mesh comes later through CastPet. CMinigameShow03 overrides
// this to load its four pets directly.
void CQuizShow::CreateStage() {
  for (int k = 0; k < nPlaces; ++k) {
    mStage[k].MakeModel(GetCore()).SetRender2D(1);
  }
}

long CQuizShow::AfterLoad(TiXmlElement*) {
  LoadQuizMeshes();
  CreateStage();
  for (int k = 0; k < nPlaces; ++k) {
    if (!mStage[k].pModel) continue;
    const kyrmath::Vec3 lamp = Model(LampModel(k)) ? Model(LampModel(k))->GetPosition() : kyrmath::Vec3(0, 0, 0);
    mStage[k].SetPosition(lamp.x, lamp.y + 3.0f, lamp.z);
    mRenderList.Add(&mStage[k]);
  }
  for (int k = 0; k < kAnswerSlots; ++k) {
    mAnswers[k].MakeModel(GetCore()).SetRender2D(1);
    if (const kyrgame::CTriangleObject3D* set = GetClick(k)) {
      const kyrmath::Vec3 at = set->GetPosition();
      mAnswers[k].SetPosition(at.x, at.y, at.z);
    }
    mAnswers[k].bVisible = 0;
    mRenderList.Add(&mAnswers[k]);
  }
  SetModelY(Model(HostModel(0)), 30.0f);
  SetModelY(Model(HostModel(1)), 30.0f);
  SetModelY(Model(CurtainModel()), layer::kPanel);
  pPanel = std::make_unique<CPanelShow>(GetCore());
  // Without its panel the quiz still loads: pPanel stays null, and Show, Update, EnterState and
  // ReInit test it before use.
  if (FAILED(pPanel->Load("Data\\Interface\\PanelShow.xml", nullptr))) {
    kyrcore::Report(mSetup.source, __LINE__, "Init PanelShow");
    pPanel.reset();
  }
  mPanelProxy.Set(pPanel.get(), layer::kPanel);
  mRenderList.Add(&mPanelProxy);
  return S_OK;
}

// ~CQuizShow calls this again after a derived class's destructor has done so, so it has to bear
// being run twice.
long CQuizShow::Release(int flag) {
  CFormModel::Release(flag);
  // The proxy was given the panel's bare pointer, so it is released before the panel is destroyed.
  mPanelProxy.Release();
  pPanel.reset();
  for (kyrcore::CMesh& mesh : mPetMeshes) mesh.Release();
  for (CSimpleObject& pet : mStage) pet.Release();
  for (CSimpleObject& answer : mAnswers) answer.Release();
  return S_OK;
}

long CQuizShow::ReInit(const kyrmath::Rect2* rect) {
  CFormModel::ReInit(rect);
  gDialogs.Restart();
  if (pPanel && FAILED(pPanel->ReInit(rect))) kyrcore::Report(mSetup.source, __LINE__, "PanelShow ReInit failed");
  return S_OK;
}

// --- Show and hide -------------------------------------------------------------------------------------

void CQuizShow::ResetCeiling() {
  std::fill(std::begin(fCeiling), std::end(fCeiling), 0.0f);
  for (int j = 0; j < kCeilingLights; ++j) {
    CSimpleObject* light = Model(CeilingModel(j));
    if (!light) continue;
    light->SetAlpha(0.0f);
    light->bVisible = 0;
  }
}

void CQuizShow::ResetSlots() {
  nHoverSlot = -1;
  for (int k = 0; k < kAnswerSlots; ++k) {
    // UpdateSlots leaves the answer of a slot with -1 alone until BuildQuestion fills it.
    nSlotItem[k] = -1;
    mAnswers[k].bVisible = 0;
    fItemAlphaTarget[k] = 1.0f;
    fItemAlpha[k] = 0.0f;
    fHighlight[k] = 0.0f;
    for (int lamp : {RedLampModel(k), GreenLampModel(k)}) {
      if (CSimpleObject* model = Model(lamp)) {
        model->bVisible = 0;
        model->SetAlpha(0.0f);
      }
    }
  }
}

int CQuizShow::Show() {
  // Without models there is nothing to play on: the main menu is requested and 0 returned instead
  // of 1.
  if (!mModels) {
    gRequestedState = kStateMainMenu;
    kyrcore::Report(mSetup.source, __LINE__, "!vModel");
    return 0;
  }
  CParticleEffect& studio = gParticleManager[PE_COIN_SPARKLES];
  studio.Stop();
  studio.bActive = 1;
  // Has to come before CastStage, which may take its first pets from the pool that is shuffled
  // here.
  ResetQuiz();
  gDialogs.Stop();
  bCycling = 0;
  fCycleTimer = 0.0f;
  nStep = 0;
  fLightsTimer = 0.0f;
  // Mode 2 blinks the ceiling lights; with 3 they fade out and stay dark.
  nLightsMode = 3;
  ResetCeiling();
  fElapsed = 0.0f;
  CFormModel::Show();
  LoadTextures();
  ResetSlots();
  if (CSimpleObject* curtain = Model(CurtainModel())) {
    curtain->SetAlpha(0.0f);
    curtain->SetScale(kCurtainScale);
    curtain->bVisible = 0;
  }
  fStageAlpha = 1.0f;
  nSubject = -1;
  CastStage();
  for (int k = 0; k < nPlaces; ++k) {
    fLampTarget[k] = fLamp[k] = 0.0f;
    fTint[k] = fTintTarget[k] = kDim;
    SetPetColour(k, kDim, 1.0f);
  }
  nState = STATE_HOST_IN;
  for (int host = 0; host < 2; ++host) {
    SetHostX(host, 0.0f);
    if (CSimpleObject* model = Model(HostModel(host))) model->bVisible = host == 0 ? 1 : 0;
  }
  fStateTimer = 0.0f;
  nRight = nWrong = nRound = 0;
  bClockRunning = 0;
  bWave = 1;
  fWaveTimer = 0.0f;
  std::fill(std::begin(fInner), std::end(fInner), 0.0f);
  std::fill(std::begin(fOuter), std::end(fOuter), 0.0f);
  // A show left in the middle of a run-around starts the next one with a clean queue.
  mRunAround.clear();
  if (pPanel) {
    pPanel->nMoney = 0;
    pPanel->fTimeGold = mSetup.goldTime;
    pPanel->fTimeSilver = mSetup.silverTime;
    pPanel->Show();
  }
  // A frame of no length puts the reset lights, answers and panel clock in place before the first
  // real one.
  Update(0.0f, nullptr);
  return 1;
}

int CQuizShow::Hide() {
  gParticleManager[PE_COIN_SPARKLES].bActive = 0;
  UnloadTextures();
  CFormModel::Hide();
  return 1;
}

// --- Questions -----------------------------------------------------------------------------------------

void CQuizShow::SetRoundSubject(int position) {
  if (!mModels) return;
  // This is a place on the stage, not a pet type. The spotlight is stopped along with it, so that
  // it cannot move the lamp and colour targets set below.
  nSubject = position;
  bCycling = 0;
  fCycleTimer = 0.0f;
  for (int k = 0; k < nPlaces; ++k) {
    fTintTarget[k] = k == position ? 1.0f : kDim;
    fLampTarget[k] = k == position ? 1.0f : 0.0f;
  }
  BuildQuestion();
}

void CQuizShow::BuildQuestion() {
  nRightSlot = -1;
  nChosenSlot = -1;
  if (nSubject < 0) return;
  PlaySubjectVoice();
  std::vector<int> slots = {0, 1, 2, 3};
  // With slots shuffled to 2, 0, 3, 1 the right answer, which ChooseAnswers puts first, goes to
  // slot 2 and the three wrong ones to 0, 3 and 1.
  Shuffle(slots);
  const SAnswers answers = ChooseAnswers();
  nRightSlot = slots[0];
  for (int i = 0; i < kAnswerSlots; ++i) {
    const int slot = slots[static_cast<size_t>(i)];
    fItemAlpha[slot] = 0.0f;
    fItemAlphaTarget[slot] = 1.0f;
    if (mAnswers[slot].pModel && answers.meshes[i]) mAnswers[slot].pModel->GetMesh() = *answers.meshes[i];
    mAnswers[slot].bVisible = 1;
    nSlotItem[slot] = answers.items[i];
  }
}

// Asks the next entry of mRoundOrder, after which nRound counts the questions asked. The -1 at the
// end of the list is no state, and StepState turns it into "stay" only when it comes from
// StepOwnState, so AfterVerdict has to check that a question is left before calling this.
int CQuizShow::NextQuestion() {
  if (nRound >= static_cast<int>(mRoundOrder.size())) return -1;
  SetRoundSubject(mRoundOrder[static_cast<size_t>(nRound)]);
  ++nRound;
  return STATE_ASK;
}

void CQuizShow::CastPet(int position, int type) {
  // A bad place or type is ignored, and the pet standing there stays.
  if (position < 0 || position >= nPlaces || !mStage[position].pModel || type < 0 || type >= kPetTypes) return;
  mStage[position].pModel->GetMesh() = mPetMeshes[type];
}

void CQuizShow::SetPetColour(int position, float level, float alpha) {
  SetColor(mStage[position].pModel, level, level, level, alpha);
}

void CQuizShow::SetHostX(int host, float x) {
  CSimpleObject* model = Model(HostModel(host));
  if (!model) return;
  const kyrmath::Vec3 at = model->GetPosition();
  model->SetPosition(x, at.y, at.z);
}

// --- The frame -----------------------------------------------------------------------------------------

long CQuizShow::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!mModels) {
    kyrcore::Report(mSetup.source, __LINE__, "Model!");
    return E_FAIL;
  }
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(mSetup.source, __LINE__, "Base class update failed");
    return E_FAIL;
  }
  gDialogs.Update(dt, nullptr);
  nHoverSlot = -1;
  // ClockAdvances lets a show hold the time while the clock is on, as CMinigameShow02 does during
  // a hint.
  if (bClockRunning && ClockAdvances()) fElapsed += dt;
  const int next = StepState(dt);
  if (next != nState) {
    // Each state counts its time from 0. A step that returns its own state is no change, so
    // EnterState does not run again for it.
    fStateTimer = 0.0f;
    EnterState(next);
    const bool running = next == STATE_RUN_TO_WRONG || next == STATE_RUN_TO_RIGHT;
    nLightsMode = running ? 2 : 3;
    if (running) fLightsTimer = 0.0f;
  }
  UpdateSpotlight(dt);
  // nState changes only now: EnterState and the hooks it calls still see the state being left,
  // while the updates below already see the new one.
  nState = next;
  UpdateWave(dt);
  UpdateLamps(dt);
  UpdateSlots(dt);
  UpdateCeiling(dt);
  if (pPanel) {
    pPanel->fTime = fElapsed;
    pPanel->Update(dt, nullptr);
    if (nState == STATE_FINISH) EndWhenDone();
  }
  return S_OK;
}

int CQuizShow::StepState(float dt) {
  switch (nState) {
    case STATE_HOST_IN: {
      fStateTimer += dt;
      // Doubling the time makes the walk of 9 units last half a second; after 0.25 s the host
      // stands at 4.5.
      const float u = 2.0f * fStateTimer;
      if (u < 1.0f) {
        SetHostX(0, kHostWalk * u);
        return nState;
      }
      SetHostX(0, kHostWalk);
      gDialogs.Start(StartDialog());
      PlaySoundOnce(kSoundVedushiyL);
      return STATE_INTRO;
    }
    case STATE_INTRO: {
      // The timer stands until the host's lines are over, so the walk back gets its full half
      // second.
      if (gDialogs.IsActive()) return nState;
      fStateTimer += dt;
      const float u = 2.0f * fStateTimer;
      if (u < 1.0f) {
        SetHostX(0, kHostWalk * (1.0f - u));
        return nState;
      }
      StopSound(kSoundVedushiyL);
      SetHostX(0, 0.0f);
      if (CSimpleObject* host = Model(HostModel(0))) host->bVisible = 0;
      bClockRunning = 1;
      const int next = NextQuestion();
      // Comes after NextQuestion so that the show can already read nRightSlot.
      OnIntroEnd();
      return next;
    }
    case STATE_ASK: return StepAsk();
    case STATE_RUN_TO_WRONG:
    case STATE_RUN_TO_RIGHT: return StepRunAround(dt);
    case STATE_WRONG:
    case STATE_RIGHT: return StepVerdict(dt);
    case STATE_HOST_OUT: {
      fStateTimer += dt;
      const float u = 2.0f * fStateTimer;
      if (u < 1.0f) {
        SetHostX(1, -kHostWalk * u);
        return nState;
      }
      SetHostX(1, -kHostWalk);
      gDialogs.Start(EndDialog());
      PlaySoundOnce(kSoundVedushiyR);
      return STATE_FINISH;
    }
    case STATE_FINISH: return nState;
    default: break;
  }
  // The curtain has three states in a row from curtainState on: in, hold and out. A negative value
  // means the show has none.
  if (mSetup.curtainState >= 0 && nState >= mSetup.curtainState && nState <= mSetup.curtainState + 2)
    return StepCurtain(dt);
  const int next = StepOwnState(dt);
  // A show's own step answers -1 to stay where it is.
  return next < 0 ? nState : next;
}

int CQuizShow::StepAsk() {
  const int slot = PickClick(gMouseWorld);
  nHoverSlot = slot;
  if (!IsMouseDown(GetCore(), 0) || slot < 0 || slot >= kAnswerSlots) return nState;
  nChosenSlot = slot;
  // For slot 1 the queue is 2, 3, 0, 1, 2, 3, 0: nearly two rounds that stop just before the
  // chosen set, which then blinks.
  for (int step : {1, 2, 3, 0, 1, 2, 3}) mRunAround.push_back((slot + step) % kAnswerSlots);
  const bool right = slot == nRightSlot;
  // Counted before IsLastQuestion is asked, since a show may judge by the number of answers given.
  if (right)
    ++nRight;
  else
    ++nWrong;
  // The lamp is switched on fully transparent; StepVerdict brightens it after the run-around.
  if (CSimpleObject* lamp = Model(right ? GreenLampModel(slot) : RedLampModel(slot))) {
    lamp->bVisible = 1;
    lamp->SetAlpha(0.0f);
  }
  PlaySoundOnce(right ? kSoundClickYes : kSoundClickNo);
  // The last answer stops the clock: the closing of the show does not count.
  if (IsLastQuestion()) bClockRunning = 0;
  OnValidClick();
  return right ? STATE_RUN_TO_RIGHT : STATE_RUN_TO_WRONG;
}

int CQuizShow::StepRunAround(float dt) {
  fStateTimer += 1.1f * dt;
  int next = nState;
  if (!mRunAround.empty()) {
    if (fStateTimer > kRunStep) {
      // Taking off one step instead of clearing the timer keeps the pace even: seven steps of 0.15
      // at a speed of 1.1 take about 0.95 s.
      fStateTimer -= kRunStep;
      mRunAround.pop_front();
    }
    if (!mRunAround.empty()) {
      nHoverSlot = mRunAround.front();
      for (int k = 0; k < kAnswerSlots; ++k) {
        if (k != nHoverSlot)
          fHighlight[k] -= 2.0f * dt;
        else if (fHighlight[k] < 1.0f)
          fHighlight[k] += (20.0f / 3.0f) * dt;
      }
    }
  } else {
    fBlinkTimer += dt;
    // Phase 0 lasts 0.3 s, while the chosen set brightens, phase 1 until 0.6 s, while it dims, and
    // phase 2 ends the run-around.
    const int phase = static_cast<int>((10.0f / 3.0f) * fBlinkTimer);
    for (int k = 0; k < kAnswerSlots; ++k) {
      if (k != nChosenSlot)
        fHighlight[k] -= dt;
      else if (phase == 0)
        fHighlight[k] += (20.0f / 3.0f) * dt;
      else if (phase == 1)
        fHighlight[k] -= 10.0f * dt;
    }
    if (phase >= 2) next = nState == STATE_RUN_TO_WRONG ? STATE_WRONG : STATE_RIGHT;
  }
  for (float& level : fHighlight) level = std::clamp(level, 0.0f, 1.0f);
  return next;
}

int CQuizShow::StepVerdict(float dt) {
  fStateTimer += dt;
  // Stops the jumping a step before the end, so the place lit last keeps its light until the
  // verdict is over.
  if (kVerdictSeconds - fStateTimer <= kSpotlightStep) bCycling = 0;
  CSimpleObject* lamp = nChosenSlot >= 0 ? Model(nState == STATE_RIGHT ? GreenLampModel(nChosenSlot)
                                                                       : RedLampModel(nChosenSlot))
                                         : nullptr;
  // At 0.27 s the sine is 0.5 and the alpha 0.9; at 0.81 s it peaks at 1.8.
  if (fStateTimer < kVerdictSeconds) {
    // One half sine over the verdict, brighter than full in its middle.
    if (lamp) lamp->SetAlpha(std::fabs(std::sin(fStateTimer / kVerdictSeconds * kPi)) * 1.8f);
    return nState;
  }
  if (lamp) {
    lamp->SetAlpha(0.0f);
    lamp->bVisible = 0;
  }
  return AfterVerdict();
}

int CQuizShow::StepCurtain(float dt) {
  CSimpleObject* curtain = Model(CurtainModel());
  // Phase 0 brings the picture in, 1 holds it for a quarter of a second and 2 takes it away; in
  // and out last half a second each.
  const int phase = nState - mSetup.curtainState;
  fStateTimer += dt;
  const float u = std::min(2.0f * fStateTimer, 1.0f);
  if (phase == 1) {
    if (fStateTimer <= 0.25f) return nState;
    PlaySoundOnce(kSoundWindowFrom);
    return nState + 1;
  }
  const bool closing = phase == 0;
  if (u < 1.0f) {
    // A quadratic curve from far too big down to its size, and back.
    const float a = closing ? kCurtainScale : 1.0f;
    const float c = closing ? 1.0f : kCurtainScale;
    if (curtain) {
      // Opaque from u = 0.2 on the way in, and until u = 0.8 on the way out.
      curtain->SetAlpha(closing ? 5.0f * u : 5.0f * (1.0f - u));
      // At u = 0.5 the scale is 0.25 * 20 + 0.5 + 0.25 * 1 = 5.75, so on the way in most of the
      // shrinking comes early.
      curtain->SetScale((1.0f - u) * (1.0f - u) * a + 2.0f * u * (1.0f - u) + u * u * c);
    }
    // The stage fades twice as fast as the picture moves: gone by u = 0.5 on the way in, back by u
    // = 0.5 on the way out.
    OnCurtainFade(closing ? 1.0f - std::min(2.0f * u, 1.0f) : std::min(2.0f * u, 1.0f));
    return nState;
  }
  if (closing) {
    if (curtain) {
      curtain->SetAlpha(1.0f);
      curtain->SetScale(1.0f);
    }
    OnCurtainFade(0.0f);
    // The stage has been faded to 0 by now, so a show can change its pets unseen.
    OnCurtainClosed();
    return nState + 1;
  }
  if (curtain) {
    curtain->SetAlpha(0.0f);
    curtain->SetScale(kCurtainScale);
    curtain->bVisible = 0;
  }
  OnCurtainFade(1.0f);
  return OnCurtainOpened();
}

void CQuizShow::EnterState(int state) {
  switch (state) {
    case STATE_WRONG:
    case STATE_RIGHT:
      if (state == STATE_RIGHT && pPanel && nChosenSlot >= 0)
        pPanel->AddMoney(kRightPay, mAnswers[nChosenSlot].GetPosition());
      if (mSetup.spotlight) {
        fCycleTimer = 0.0f;
        bCycling = 1;
      }
      // All but the chosen answer fade out, even when the choice was wrong.
      for (int k = 0; k < kAnswerSlots; ++k)
        if (k != nChosenSlot) fItemAlphaTarget[k] = 0.0f;
      break;
    case STATE_RUN_TO_WRONG:
    case STATE_RUN_TO_RIGHT: fBlinkTimer = 0.0f; break;
    case STATE_SET_DONE:
      nStep = 0;
      std::fill(std::begin(fItemAlphaTarget), std::end(fItemAlphaTarget), 0.0f);
      for (int k = 0; k < nPlaces; ++k) {
        fLampTarget[k] = 0.0f;
        fTintTarget[k] = kDim;
      }
      break;
    default:
      if (mSetup.curtainState >= 0 && state == mSetup.curtainState) {
        if (CSimpleObject* curtain = Model(CurtainModel())) {
          curtain->bVisible = 1;
          curtain->SetAlpha(0.0f);
          curtain->SetScale(kCurtainScale);
        }
        PlaySoundOnce(kSoundWindowStop);
      }
      break;
  }
  // The show's own hook comes last, so it can replace the targets set above.
  EnterOwnState(state);
}

void CQuizShow::UpdateSpotlight(float dt) {
  // With a single place there is no other to jump to, and the modulo below would divide by zero.
  if (!bCycling || nPlaces < 2) return;
  fCycleTimer += dt;
  if (fCycleTimer < kSpotlightStep) return;
  fCycleTimer -= kSpotlightStep;
  for (int k = 0; k < nPlaces; ++k) {
    fLampTarget[k] = 0.0f;
    fTintTarget[k] = kDim;
  }
  // Never the place lit last: the spotlight always jumps.
  int r = kyrcore::Rand() % (nPlaces - 1);
  // The draw covers one place fewer, and results from the last lit place on move up by one. With
  // four places and 1 lit last, draws of 0, 1 and 2 become 0, 2 and 3.
  if (r >= nLastLit) ++r;
  fLampTarget[r] = fTintTarget[r] = 1.0f;
  nLastLit = r;
}

void CQuizShow::SetLevel(int model, float level) {
  CSimpleObject* light = Model(model);
  if (!light) return;
  // A level of 0 or below hides the light, so the negative part of UpdateWave's sine shows as
  // dark.
  light->bVisible = level > 0.0f ? 1 : 0;
  if (light->bVisible) light->SetAlpha(level);
}

void CQuizShow::UpdateWave(float dt) {
  if (bWave) {
    fWaveTimer += dt;
    float u = 2.0f * fWaveTimer;
    if (u >= 1.0f) {
      fWaveTimer = 0.0f;
      u = 1.0f;
    }
    for (int i = 0; i < kWaveLights; ++i) {
      // Neighbours are a third of a turn apart, so the pattern repeats every three lights. A turn
      // takes half a second, and the level swings between -0.63 and 0.77.
      const float v = (std::sin(static_cast<float>(i) * 2.0943952f + u * 6.2831855f) + 0.1f) * 0.7f;
      fInner[i] = fOuter[i] = v;
    }
  }
  for (int i = 0; i < kWaveLights; ++i) {
    SetLevel(InnerLightModel(i), fInner[i]);
    SetLevel(OuterLightModel(i), fOuter[i]);
  }
}

void CQuizShow::UpdateLamps(float dt) {
  for (int k = 0; k < nPlaces; ++k) {
    // A lamp going out is hidden once it falls below 0.05; one with a higher target is shown from
    // the start.
    const bool lit = fLampTarget[k] >= 0.05f || fLamp[k] >= 0.05f;
    for (int lamp : {LampModel(k), SecondLampModel(k)})
      if (CSimpleObject* model = Model(lamp)) model->bVisible = lit ? 1 : 0;
    if (lit) {
      fLamp[k] = Approach(fLamp[k], fLampTarget[k], 3.0f * dt);
      for (int lamp : {LampModel(k), SecondLampModel(k)})
        if (CSimpleObject* model = Model(lamp)) model->SetAlpha(fLamp[k]);
    }
    // A show can keep the colours to itself, as CMinigameShow02 does while its pets slide.
    if (TintsPets() && fTint[k] != fTintTarget[k]) {
      fTint[k] = Approach(fTint[k], fTintTarget[k], 4.0f * dt);
      SetPetColour(k, fTint[k], fStageAlpha);
    }
  }
}

void CQuizShow::UpdateSlots(float dt) {
  const bool running = nState == STATE_RUN_TO_WRONG || nState == STATE_RUN_TO_RIGHT;
  for (int k = 0; k < kAnswerSlots; ++k) {
    // During the run-around StepRunAround sets the highlights. Otherwise they follow the pointer,
    // rising in 0.25 s and falling in 0.1 s.
    if (!running)
      fHighlight[k] = k == nHoverSlot ? std::min(fHighlight[k] + 4.0f * dt, 1.0f)
                                      : std::max(fHighlight[k] - 10.0f * dt, 0.0f);
    if (CSimpleObject* grey = Model(GreyLampModel(k))) {
      grey->bVisible = fHighlight[k] > 0.01f ? 1 : 0;
      if (grey->bVisible) grey->SetAlpha(fHighlight[k]);
    }
    if (nSlotItem[k] < 0) continue;
    const float target = fItemAlphaTarget[k];
    // Pictures fade in over a second but out in a third of one.
    fItemAlpha[k] = fItemAlpha[k] < target ? std::min(fItemAlpha[k] + dt, target)
                                           : std::max(fItemAlpha[k] - 3.0f * dt, target);
    mAnswers[k].SetAlpha(fItemAlpha[k]);
  }
}

void CQuizShow::UpdateCeiling(float dt) {
  if (nLightsMode == 2) {
    fLightsTimer += dt;
    // One turn takes 0.8 s; the negative half of the sine is clamped to dark, so each group of
    // lights is lit for 0.4 s of it.
    float p = 1.25f * fLightsTimer;
    if (p >= 1.0f) {
      fLightsTimer = 0.0f;
      p = 1.0f;
    }
    // The odd and even lights blink against each other.
    for (int j = 0; j < kCeilingLights; ++j) {
      const float phase = static_cast<float>(j % 2) * kPi + 2.0f * kPi * p;
      fCeiling[j] = std::clamp(1.3f * std::sin(phase), 0.0f, 1.0f);
      SetLevel(CeilingModel(j), fCeiling[j]);
    }
    return;
  }
  // Lights left on by the blinking fade by 1 a second; SetLevel hides each one at 0, and the loop
  // then passes over it.
  for (int j = 0; j < kCeilingLights; ++j) {
    CSimpleObject* light = Model(CeilingModel(j));
    if (!light || !light->bVisible || fCeiling[j] <= 0.0f) continue;
    fCeiling[j] = std::max(fCeiling[j] - dt, 0.0f);
    SetLevel(CeilingModel(j), fCeiling[j]);
  }
}

void CQuizShow::EndWhenDone() {
  const CPanelShow& panel = *pPanel;
  // The result waits until the closing dialog is over and the panel has settled.
  if (gDialogs.IsActive() || !panel.Settled()) return;
  // With 7 right answers the first two numbers are 70 and 35. The last is true only without a
  // mistake and within the gold time.
  panel.FinishGame(10 * nRight, 5 * nRight, panel.fTime <= panel.fTimeGold && nWrong == 0);
}

// --- Keys and drawing ----------------------------------------------------------------------------------

long CQuizShow::HandleKeyboard() {
  // OnButtonPause uses none of its arguments, so Escape can call it without a button.
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE)) CPanelMCF::OnButtonPause(nullptr, 0.0f, 0.0f);
  return S_OK;
}

long CQuizShow::Render() {
  CFormModel::Render();
  gDarkFade.Render();
  return S_OK;
}

void CQuizShow::RenderModels() {
  CFormModel::RenderModels();
  // The order of drawing puts the effects over the models and the dialogs over both.
  RenderEffects();
  gDialogs.Render();
}
