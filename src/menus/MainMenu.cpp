/*
 * Plays the title screen's intro and then runs the menu. InitLayout reads where each part rests,
 * builds a track for it and moves it to its start; while bIntroDone is clear, Update does nothing
 * but advance these tracks. Afterwards it serves the buttons, the typed key sequence and the
 * sparkles. An open message, held in nMessage, comes before both and stops the intro as well as
 * the menu. Show picks between the full set of parts and the reduced one for a game without
 * profiles, and the button callbacks request the next state through gRequestedState.
 */
#include "menus/MainMenu.h"

#include "base/BasePlayers.h"
#include "core/Core.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "base/Music.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "interface/MiniWindow.h"
#include "menus/UserMenu.h"
#include "render/RenderSystem.h"
#include "scene/ParticleManager.h"
#include "sound/Sound.h"

CMainMenu* gMainMenu = nullptr;
int gDevKeyIndex = 0;
float gDevKeyTimer = 0.0f;

// "QUORVAL" typed on the title screen.
const int CMainMenu::kDevKeys[kDevKeyCount] = {kyrcore::DIK_Q, kyrcore::DIK_U, kyrcore::DIK_O, kyrcore::DIK_R,
                                               kyrcore::DIK_V, kyrcore::DIK_A, kyrcore::DIK_L};

namespace {

constexpr const char* kSource = "Source\\Interface\\MainMenu";
constexpr const char* kLightFile = "QTX_Main_light.kyrp";
const char* const kLightNames[CMainMenu::kLightCount] = {"Main_light_1", "Main_light_2", "Main_light_3"};
// The jingle of the animals, started with the burst of light.
constexpr int kJingleTrack = 4;
// A part is drawn only while its intro alpha is above this.
constexpr float kVisibleAlpha = 0.05f;
// The developer sequence starts again after this pause between two keys.
constexpr float kDevKeyPause = 5.0f;
// Each light spot sheds one sparkle this often.
constexpr float kLightPeriod = 1.2f;
// The burst of light grows to this scale as it fades.
constexpr float kLightGrowth = 3.0f;

void LogError(const char* text, int line) { kyrcore::Report(kSource, line, text); }

// A model's way in, as offsets (x, z) from where it rests: start, curve control (ignored on a straight
// line) and end; then delay, duration and the two alphas.
struct STrackSpec {
  int model;
  float startX, startZ;
  float controlX, controlZ;
  float endX, endZ;
  float delay, duration;
  float alphaStart, alphaEnd;
};

// The delays of the animals and the sign are placeholders: ChainDelays replaces them with times
// that follow the buttons. Only the loaders, the light, the two heroines, the logo and the floor
// keep the delay given here. The durations do count for all rows, and ChainDelays adds some of
// them up. The backdrop has no row and keeps the still track that InitLayout gives it.
const STrackSpec kTrackSpecs[] = {
    {CMainMenu::MODEL_LOADER_1, 0, 0, 0, 0, 0, -5.5f, 0.0f, 0.2f, 1, 1},
    {CMainMenu::MODEL_LOADER_2, 0, 0, 0, 0, 0, -5.5f, 0.0f, 0.2f, 1, 1},
    {CMainMenu::MODEL_LOADER_3, 0, 0, 0, 0, 0, -5.5f, 0.0f, 0.2f, 1, 1},
    {CMainMenu::MODEL_LIGHT, 0, 0, 0, 0, 0, 0, 0.0f, 0.35f, 1, 0},
    {CMainMenu::MODEL_LOADING_HEROINE, 0, 0, 0, 0, 0, 0, 0.0f, 0.3f, 1, 0},
    {CMainMenu::MODEL_LOGO, 0, 0, 0, 22, 0, 7, 1.0f, 0.5f, 1, 1},
    {CMainMenu::MODEL_FLOOR, 0, -6, 0, 0, 0, 0, 0.25f, 0.15f, 1, 1},
    {CMainMenu::MODEL_GREY_CAT, 0, 10, 0, 0, 0, 0, 1.6f, 0.3f, 0, 1},
    {CMainMenu::MODEL_DALMATIAN, -15, 2, -6, 8, 0, 0, 0.7f, 0.3f, 1, 1},
    {CMainMenu::MODEL_HARE, 15, 0, 0, 0, 0, 0, 1.9f, 0.3f, 1, 1},
    {CMainMenu::MODEL_PIGGY, -18, 2, 0, 0, 0, 0, 1.3f, 0.3f, 1, 1},
    {CMainMenu::MODEL_MONKEY, -15, 2, -1, 15, 0, 0, 1.9f, 0.3f, 0, 1},
    {CMainMenu::MODEL_BEAR, 6, 0, 2, 0, 0, 0, 2.55f, 0.9f, 1, 1},
    {CMainMenu::MODEL_DUCK, 20, 30, 0, 0, 0, 0, 2.2f, 0.3f, 1, 1},
    {CMainMenu::MODEL_SIGN, 6, 0, 0, 0, 0, 0, 1.6f, 0.3f, 1, 1},
    {CMainMenu::MODEL_GINGER_CAT, -15, 10, -1, 7, 0, 0, 1.0f, 0.3f, 1, 1},
    {CMainMenu::MODEL_DOG, 15, 8, 0, 0, 0, 0, 2.2f, 0.3f, 1, 1},
    {CMainMenu::MODEL_HEROINE, -15, 0, 0, 0, 0, 0, 0.4f, 0.3f, 1, 1},
};
// The bear jumps from below the screen over a point high above it: these heights are absolute.
constexpr float kBearStartZ = -20.0f;
constexpr float kBearControlZ = 27.0f;

// The buttons slide in from the right, after the chain of delays built by ChainDelays.
constexpr float kButtonStartX = 10.0f;
constexpr float kFirstDelay = 0.4f;

// Only these models use their control point. A control offset entered in the table for another
// model has no effect until the model is added here.
bool IsCurved(int model) {
  return model == CMainMenu::MODEL_LOGO || model == CMainMenu::MODEL_DALMATIAN ||
         model == CMainMenu::MODEL_MONKEY || model == CMainMenu::MODEL_BEAR ||
         model == CMainMenu::MODEL_GINGER_CAT;
}

// y is the drawing layer and is left alone, so a part keeps its depth while it moves.
kyrmath::Vec3 Offset(const kyrmath::Vec3& rest, float x, float z) { return rest + kyrmath::Vec3(x, 0.0f, z); }

// Counts the delay down, then the time along the track; false while the track still waits. t runs
// from 0 to 1, and the track is done once it reaches 1.
bool StepTrack(SIntroTrack& track, float dt, float& t) {
  // The step that uses up the delay does not move the part yet, and what is left of that step is
  // dropped: with 0.01 s to wait and a step of 0.016 s, the motion begins on the next call. t is
  // not written when the result is false.
  if (track.delay > 0.0f) {
    track.delay -= dt;
    return false;
  }
  track.elapsed += dt;
  // A track without a duration jumps to its end on its first step, which also avoids a division by
  // zero.
  if (track.duration > 0.0f && track.elapsed < track.duration) {
    t = track.elapsed / track.duration;
  } else {
    t = 1.0f;
    track.done = 1;
  }
  return true;
}

kyrmath::Vec3 OnLine(const SIntroTrack& track, float t) { return track.start * (1.0f - t) + track.end * t; }

// A quadratic Bezier curve: it starts and ends on the outer points but is only drawn towards the
// control point. Halfway, the logo's z offset is 0.25 * 0 + 0.5 * 22 + 0.25 * 7 = 12.75, well
// below the control's 22 but above its resting offset of 7, so it overshoots and settles back.
kyrmath::Vec3 OnCurve(const SIntroTrack& track, float t) {
  const float u = 1.0f - t;
  return track.start * (u * u) + track.control * (2.0f * u * t) + track.end * (t * t);
}

float Alpha(const SIntroTrack& track, float t) { return (1.0f - t) * track.alphaStart + t * track.alphaEnd; }

void PlaceModel(CSimpleObject& model, const kyrmath::Vec3& position, float alpha) {
  model.SetPosition(position.x, position.y, position.z);
  model.SetAlpha(alpha);
  // Visibility follows alpha on each step, so a part that fades out, such as the light, is
  // switched off near its end without a separate call.
  model.bVisible = alpha > kVisibleAlpha;
}

void StartJingle() {
  kyrsound::CSound* jingle = gMusic[kJingleTrack];
  if (jingle && jingle->IsState() != 0) jingle->Play(0, 0.0f);
}

// A missing player list counts as no profile.
bool HasProfile() { return gPlayers && gPlayers->GetCount() > 0; }

}  // namespace

CMainMenu::CMainMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CMainMenu::~CMainMenu() = default;

void CMainMenu::FillFormInfo() {
  static const char* const kModelNames[MODEL_COUNT] = {
      "back",        "Start_loder_1",  "Start_loder_2",  "Start_loder_3",  "Start_svet",
      "Start_varuv", "Logo",           "Main_pol",       "Main_seriy_kod", "Main_dolm",
      "Main_zayac",  "Main_xryusha",   "Main_martishka", "Main_mishka",    "Main_utka",
      "Main_decl",   "Main_rigiy_kod", "Main_dog",       "Main_Varuv"};
  static const char* const kButtonNames[BUTTON_COUNT] = {"Play", "Credits", "User", "Exit", "Options", "Trophy"};
  static const ButtonModelCallback kCallbacks[BUTTON_COUNT] = {OnPlay, OnCredits, OnUser,
                                                               OnExit, OnOptions, OnTrophy};
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "QTX_Start_Main_screen.KYRM";
  info.ClickMeshFile = "T_QTX_Start_Main_screen.KYRT";
  info.nModels = MODEL_COUNT;
  for (int i = 0; i < MODEL_COUNT; ++i) info.ModelNames[i] = kModelNames[i];
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_USER_NAME] = "UserName";
  info.LabelNames[LABEL_WELCOME] = "Welcome";
  info.nButtonModels = BUTTON_COUNT;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    info.ButtonModelNames[i] = kButtonNames[i];
    info.ButtonModelCallbacks[i] = kCallbacks[i];
  }
}

// --- The intro, built at load time --------------------------------------------------------------------

void CMainMenu::InitLayout() {
  // The resting place is read from the part itself, so this has to run while the parts still stand
  // where the form put them, before PutPartsAtStart moves them. A missing model still gets a
  // track, at the origin, which keeps the indexes in step.
  for (int i = 0; i < MODEL_COUNT; ++i) {
    const CSimpleObject* model = GetModel(i);
    const kyrmath::Vec3 rest = model ? model->GetPosition() : kyrmath::Vec3(0.0f, 0.0f, 0.0f);
    mModelTracks[i] = SIntroTrack();
    mModelTracks[i].start = mModelTracks[i].end = mModelTracks[i].control = rest;
  }
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    const CButtonModel* button = GetButtonModel(i);
    const kyrmath::Vec3 rest = button ? button->GetPosition() : kyrmath::Vec3(0.0f, 0.0f, 0.0f);
    SIntroTrack& track = mButtonTracks[i];
    track = SIntroTrack();
    track.start = track.end = track.control = rest;
    if (i == BUTTON_USER) {
      // The user button does not slide: its start and end are the same point and only its alpha
      // changes.
      track.alphaStart = 0.0f;
    } else {
      track.start = Offset(rest, kButtonStartX, 0.0f);
    }
  }
  // The order matters: ChainDelays overwrites delays and reads durations set by BuildModelTracks,
  // and PutPartsAtStart needs the finished start points.
  BuildModelTracks();
  ChainDelays();
  PutPartsAtStart();
}

void CMainMenu::BuildModelTracks() {
  for (const STrackSpec& spec : kTrackSpecs) {
    SIntroTrack& track = mModelTracks[spec.model];
    // track.end still holds the resting place from InitLayout. It is copied first because the end
    // is overwritten below; a second run without InitLayout would shift the loaders down by
    // another 5.5.
    const kyrmath::Vec3 rest = track.end;
    track.start = Offset(rest, spec.startX, spec.startZ);
    track.control = Offset(rest, spec.controlX, spec.controlZ);
    track.end = Offset(rest, spec.endX, spec.endZ);
    track.delay = spec.delay;
    track.duration = spec.duration;
    track.alphaStart = spec.alphaStart;
    track.alphaEnd = spec.alphaEnd;
  }
  mModelTracks[MODEL_BEAR].start.z = kBearStartZ;
  mModelTracks[MODEL_BEAR].control.z = kBearControlZ;
}

// The buttons come in one after another and the animals follow them; a missing button leaves its time
// out of the chain.
void CMainMenu::ChainDelays() {
  // With all four chained buttons present and d as the duration of each, Play starts at 0.4,
  // Options at 0.4 + d, Credits at 0.4 + 2d and Trophy at 0.4 + 3d. The grey cat follows at 0.4 +
  // 4d, the hare at 0.7 + 4d, the duck at 1.0 + 4d and the bear at 1.35 + 4d. The labels take 1.6
  // + 4d to fade in.
  float time = kFirstDelay;
  auto chain = [this, &time](int button) {
    if (!GetButtonModel(button)) return;
    mButtonTracks[button].delay = time;
    time += mButtonTracks[button].duration;
  };
  chain(BUTTON_PLAY);
  mModelTracks[MODEL_DALMATIAN].delay = time;
  chain(BUTTON_OPTIONS);
  mModelTracks[MODEL_GINGER_CAT].delay = time;
  chain(BUTTON_CREDITS);
  mModelTracks[MODEL_PIGGY].delay = time;
  chain(BUTTON_TROPHY);
  mModelTracks[MODEL_GREY_CAT].delay = mModelTracks[MODEL_SIGN].delay = time;
  // Exit comes in together with the grey cat and the sign and adds nothing to the chain. The user
  // button has no delay here, because IntroStep holds it back until the rest is in place.
  mButtonTracks[BUTTON_EXIT].delay = time;
  time += mModelTracks[MODEL_GREY_CAT].duration;
  mModelTracks[MODEL_HARE].delay = mModelTracks[MODEL_MONKEY].delay = time;
  time += mModelTracks[MODEL_HARE].duration;
  mModelTracks[MODEL_DUCK].delay = mModelTracks[MODEL_DOG].delay = time;
  time += mModelTracks[MODEL_DUCK].duration;
  mModelTracks[MODEL_BEAR].delay = time + 0.05f;
  fLabelDuration = time + 0.3f;
}

void CMainMenu::PutPartsAtStart() {
  for (int i = 0; i < MODEL_COUNT; ++i)
    if (CSimpleObject* model = GetModel(i)) PlaceModel(*model, mModelTracks[i].start, mModelTracks[i].alphaStart);
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    CButtonModel* button = GetButtonModel(i);
    if (!button) continue;
    button->SetStateNow(kButtonDefault);
    button->SetPosition(mButtonTracks[i].start);
    button->SetAlpha(mButtonTracks[i].alphaStart);
  }
  // The user button and the labels stay hidden until StepUser and StepLabels turn them on, so a
  // game without profiles never shows them during its intro.
  if (CButtonModel* user = GetButtonModel(BUTTON_USER)) user->bVisible = 0;
  for (int i = 0; i < LABEL_COUNT; ++i)
    if (CFormLabel* label = GetLabel(i)) label->SetVisible(false);
}

// --- The intro, step by step --------------------------------------------------------------------------

void CMainMenu::IntroStep(float dt) {
  // Each result is stored before it is tested. Joined in one condition, the later calls would be
  // skipped while an earlier group was still moving, and the groups would run one after another.
  const bool modelsDone = StepModels(dt);
  const bool buttonsDone = StepButtons(dt);
  const bool labelsDone = bNoProfile ? false : StepLabels(dt);
  if (!modelsDone || !buttonsDone) return;
  // Without a profile there is no name to show, so the intro ends here and leaves the labels and
  // the user button hidden.
  if (bNoProfile) {
    bIntroDone = 1;
    return;
  }
  const bool userDone = StepUser(dt);
  if (userDone && labelsDone) bIntroDone = 1;
}

bool CMainMenu::StepModels(float dt) {
  bool allDone = true;
  for (int i = 0; i < MODEL_COUNT; ++i) {
    SIntroTrack& track = mModelTracks[i];
    if (track.done) continue;
    // This is reached on each step of the light's track, not just the first; the state test in
    // StartJingle decides whether Play is called.
    if (track.delay <= 0.0f && i == MODEL_LIGHT) StartJingle();
    float t = 0.0f;
    // The track advances even if its model is missing, so the intro's timing stays the same and
    // the track still reaches its end.
    if (StepTrack(track, dt, t)) {
      if (CSimpleObject* model = GetModel(i)) {
        PlaceModel(*model, IsCurved(i) ? OnCurve(track, t) : OnLine(track, t), Alpha(track, t));
        // The light grows while it fades: halfway, its scale is 1.5 and its alpha 0.5.
        if (i == MODEL_LIGHT) model->SetScale(kLightGrowth * t);
      }
    }
    allDone = allDone && track.done;
  }
  return allDone;
}

bool CMainMenu::StepButtons(float dt) {
  bool allDone = true;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    CButtonModel* button = GetButtonModel(i);
    SIntroTrack& track = mButtonTracks[i];
    // A missing button is skipped and so cannot hold up the end of the intro; the user button is
    // handled by StepUser.
    if (i == BUTTON_USER || !button || track.done) continue;
    float t = 0.0f;
    if (StepTrack(track, dt, t)) {
      button->SetPosition(OnLine(track, t));
      button->SetAlpha(Alpha(track, t));
    }
    allDone = allDone && track.done;
  }
  return allDone;
}

bool CMainMenu::StepLabels(float dt) {
  fLabelTimer += dt;
  // The first test keeps a duration of zero from reaching the division below.
  const bool done = fLabelDuration <= 0.0f || fLabelTimer >= fLabelDuration;
  const float t = done ? 1.0f : fLabelTimer / fLabelDuration;
  for (int i = 0; i < LABEL_COUNT; ++i) {
    if (CFormLabel* label = GetLabel(i)) {
      label->SetVisible(true);
      label->SetAlpha(t);
    }
  }
  return done;
}

bool CMainMenu::StepUser(float dt) {
  CButtonModel* user = GetButtonModel(BUTTON_USER);
  SIntroTrack& track = mButtonTracks[BUTTON_USER];
  if (!user || track.done) return true;
  user->bVisible = 1;
  float t = 0.0f;
  if (StepTrack(track, dt, t)) {
    user->SetPosition(OnLine(track, t));
    user->SetAlpha(Alpha(track, t));
  }
  return track.done;
}

// --- Frame by frame -----------------------------------------------------------------------------------

long CMainMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // While the message window is open it gets the whole frame: the intro, the buttons and the
  // sparkles all stand still. If the window was closed elsewhere, nMessage is cleared and the menu
  // goes on within the same frame.
  if (nMessage != kNoMessage) {
    if (gMiniWindow && gMiniWindow->GetVisible()) {
      const long answer = gMiniWindow->Update(dt, cursor);
      if (nMessage == MINIWINDOW_EXIT && (answer & kMiniWindowYes)) gRequestedState = kStateQuit;
      // Asked again after the window's own Update, since an answer may have closed it during that
      // call.
      if (!gMiniWindow->GetVisible()) nMessage = kNoMessage;
      return S_OK;
    }
    nMessage = kNoMessage;
  }
  if (!mModels || mButtonModels.empty()) {
    LogError("What do u want from empty main menu?", __LINE__);
    return E_FAIL;
  }
  // The base update is not reached during the intro, so the buttons do not react until all parts
  // are in place.
  if (!bIntroDone) {
    IntroStep(dt);
    return S_OK;
  }
  if (FAILED(CFormModel::Update(dt, cursor))) LogError("Base class Update failed", __LINE__);
  UpdateDevKeyTimer(dt);
  UpdateLights(dt);
  return S_OK;
}

void CMainMenu::UpdateDevKeyTimer(float dt) {
  // The pause is measured only while a sequence has been started.
  if (gDeveloperMode || gDevKeyIndex <= 0) return;
  gDevKeyTimer += dt;
  if (gDevKeyTimer > kDevKeyPause) {
    gDevKeyIndex = 0;
    gDevKeyTimer = 0.0f;
  }
}

// Each spot sheds a sparkle every kLightPeriod seconds at one of its points, picked at random.
void CMainMenu::UpdateLights(float dt) {
  for (int k = 0; k < kLightCount; ++k) {
    fLightTimer[k] += dt;
    // A loop and a subtraction, so that a long frame loses no sparkles and the rhythm keeps its
    // remainder: a timer at 0.5 with a step of 3.0 reaches 3.5, sheds two and keeps 1.1.
    while (fLightTimer[k] >= kLightPeriod) {
      fLightTimer[k] -= kLightPeriod;
      EmitSparkle(mLightPoints[k]);
    }
  }
}

void CMainMenu::EmitSparkle(const kyrcore::CMeshPoint& spot) {
  CParticleSystem* system = gParticleManager.GetSystem(PE_MENU_SPARKLES);
  const int count = spot.GetCountPoint();
  // The count must be above zero before it is used as a divisor below; a spot whose mesh has no
  // points sheds nothing.
  if (!system || count <= 0) return;
  const int index = kyrcore::Rand() % count;
  const float spin = (static_cast<float>(kyrcore::Rand()) * (1.0f / 32767.0f) - 0.5f) * 4.0f;
  system->Emit(spot.GetPoint(index, 1), kyrmath::Vec3(0, 0, 0), 0.0f, spin);
}

long CMainMenu::Render() {
  CFormModel::Render();
  if (nMessage != kNoMessage && gMiniWindow) gMiniWindow->Render();
  return S_OK;
}

long CMainMenu::HandleKeyboard() {
  const kyrcore::CInputSystem* input = mCore ? mCore->GetInput() : nullptr;
  if (!input) return S_OK;
  // Escape is tested before the developer mode check, so it works in that mode too. It also works
  // during the intro, which then waits for the answer.
  if (input->IsKey(kyrcore::DIK_ESCAPE, kyrcore::INPUT_PRESSED)) {
    AskQuit();
    return S_OK;
  }
  if (gDeveloperMode) return S_OK;
  char key[2] = {0, 0};
  if (!input->GetKey(key, 2, kyrcore::INPUT_PRESSED)) return S_OK;
  // The sequence goes on only if the expected key was the single one pressed in this frame. Any
  // other press starts it over, and that press is not itself tried as the first key. The cast
  // keeps scan codes above 127 from turning negative in a signed char.
  if (static_cast<unsigned char>(key[0]) != kDevKeys[gDevKeyIndex] || key[1] != 0) {
    gDevKeyIndex = 0;
    return S_OK;
  }
  gDevKeyTimer = 0.0f;
  if (++gDevKeyIndex == kDevKeyCount) {
    gDeveloperMode = 1;
    gDevKeyIndex = 0;
  }
  return S_OK;
}

void CMainMenu::AskQuit() {
  // With no window to ask in, the request to quit is made at once.
  if (!gMiniWindow) {
    gRequestedState = kStateQuit;
    return;
  }
  ShowMessage(MINIWINDOW_EXIT);
}

void CMainMenu::ShowMessage(int message) {
  // nMessage is set only if the window accepted the message, so the menu is not held up by a
  // question that never opened.
  if (gMiniWindow && gMiniWindow->ShowMessage(message) >= 0) nMessage = message;
}

// --- Showing and hiding -------------------------------------------------------------------------------

int CMainMenu::Show() {
  CFormModel::Show();
  SetLabelText(LABEL_USER_NAME, gCurrentPlayer.mName);
  // bNoProfile still describes the previous showing here, so this must stay above its update. If
  // there was no profile then, the intro is opened again: tracks that are already done are
  // skipped, and the labels and the user button can now come in, with a short label fade of 0.3 s.
  if (bNoProfile) {
    fLabelDuration = 0.3f;
    bIntroDone = 0;
  }
  bNoProfile = HasProfile() ? 0 : 1;
  CParticleEffect& sparkles = gParticleManager[PE_MENU_SPARKLES];
  sparkles.Stop();
  sparkles.bActive = 1;
  // Random starting points within one period keep the three spots from sparkling in step.
  for (float& timer : fLightTimer) timer = static_cast<float>(kyrcore::Rand()) * kLightPeriod / 32767.0f;
  return 1;
}

int CMainMenu::Hide() {
  CFormModel::Hide();
  gParticleManager[PE_MENU_SPARKLES].bActive = 0;
  return 1;
}

long CMainMenu::AfterLoad(TiXmlElement*) {
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  for (int k = 0; k < kLightCount && render; ++k)
    render->LoadMesh(kLightFile, mLightPoints[k], kLightNames[k], 0);
  // The effect is added to the form's render list, so it is drawn with the menu's own parts.
  mRenderList.Add(&gParticleManager[PE_MENU_SPARKLES]);
  return S_OK;
}

long CMainMenu::Release(int flag) {
  CFormModel::Release(flag);
  for (kyrcore::CMeshPoint& points : mLightPoints) points.Release(0);
  return S_OK;
}

// --- The buttons --------------------------------------------------------------------------------------

void CMainMenu::OnPlay(CButtonModel*, float, float) {
  gDevKeyIndex = 0;
  if (!HasProfile()) {
    gRequestedState = kStateFirstUserName;
    return;
  }
  // A player who has not got past the first level sees the opening comic; others go straight to
  // the map.
  gRequestedState = gCurrentPlayer.mMaxLevel < 2 ? kStateComicsFirst : kStateMap;
}

void CMainMenu::OnCredits(CButtonModel*, float, float) {
  gDevKeyIndex = 0;
  gRequestedState = kStateCredits;
}

void CMainMenu::OnUser(CButtonModel*, float, float) {
  gDevKeyIndex = 0;
  // The current player is saved before the list is filled, so that the profiles are up to date by
  // then.
  if (gPlayers) gPlayers->SavePlayer(gCurrentPlayer);
  if (gUserMenu) gUserMenu->FillUserList();
  gRequestedState = kStateUserMenu;
}

void CMainMenu::OnExit(CButtonModel*, float, float) {
  // Takes the same path as Escape, so both ask first.
  if (gMainMenu) gMainMenu->AskQuit();
}

void CMainMenu::OnOptions(CButtonModel*, float, float) {
  gDevKeyIndex = 0;
  gOptionsReturnState = kStateMainMenu;
  gRequestedState = kStateOptions;
}

void CMainMenu::OnTrophy(CButtonModel*, float, float) { gRequestedState = kStateTrophyMenu; }
