/*
 * Adds time penalties, a marker and a hint button to CMinigamePanel's clock and money. AddTime
 * moves the real clock at once, while UpdateLabels lets a red copy catch up with it; SetMarker
 * stores the glow's place, and Update switches its particles on or off. A press on "Hint" becomes
 * bHintRequest by way of the global flag that the static callback sets.
 */
#include "minigames/PanelMCF.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/SoundIds.h"
#include "core/Status.h"
#include "menus/MenuCommon.h"
#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"

uint8_t gPanelHintPressed = 0;

const kyrmath::Vec3 CPanelMCF::kCoinTarget(9.381f, layer::kPanelCoinTarget, 14.296f);

namespace {

constexpr const char* kSource = "Source\\Interface\\PanelMCF";
constexpr float kRedSeconds = 1.5f;
constexpr float kCoinBow = 15.0f;

}  // namespace

CPanelMCF::CPanelMCF(kyrcore::CCore* core) : CMinigamePanel(core, kSource) {
  FillFormInfo();
  ApplyFormInfo();
}

void CPanelMCF::FillFormInfo() {
  FillPanelInfo("Panel_MCF.KYRM", "Panel_MCF.KYRT", LABEL_COUNT);
  SFormInfo& info = mFormInfo;
  info.LabelNames[LABEL_TIME_RED] = "Time_Red";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_MENU] = "Menu";
  info.ButtonModelCallbacks[BUTTON_MENU] = OnButtonPause;
  info.ButtonModelNames[BUTTON_HINT] = "Hint";
  info.ButtonModelCallbacks[BUTTON_HINT] = OnHintButton;
}

void CPanelMCF::OnButtonPause(CButtonModel*, float, float) { gRequestedState = kStateMinigamePause; }

void CPanelMCF::OnHintButton(CButtonModel*, float, float) { gPanelHintPressed = 1; }

bool CPanelMCF::IsOnButton(const kyrmath::Vec3& point) const {
  // A hidden button does not count, so a point over it is free for the game.
  for (int b = 0; b < BUTTON_COUNT; ++b)
    if (const CButtonModel* button = GetButtonModel(b); button && button->bVisible && button->HitTestPoint(point))
      return true;
  return false;
}

long CPanelMCF::AfterLoad(TiXmlElement* form) {
  if (FAILED(CMinigamePanel::AfterLoad(form))) return E_FAIL;
  mRenderList.Add(&gParticleManager[PE_PANEL_SPARKLES]);
  mRenderList.Add(&gParticleManager[PE_TARGET_GLOW]);
  return S_OK;
}

void CPanelMCF::ResetPanel() {
  bHintRequest = 0;
  fRedTime = 0.0f;
  fTimeShown = 0.0f;
  bMarker = 0;
  CMinigamePanel::ResetPanel();
  SetShown(GetLabel(LABEL_TIME_RED), false);
}

void CPanelMCF::AddTime(float seconds) {
  // The red clock starts counting here, so the old time has to be saved before fTime grows.
  fTimeShown = fTime;
  fRedTime = kRedSeconds;
  fTime += seconds;
  PlaySoundOnce(kSoundClickAlarm);
}

void CPanelMCF::SetMarker(const kyrmath::Vec3& position) {
  // Only x and z follow the thing; y comes from the panel's marker layer.
  vMarkerPos = kyrmath::Vec3(position.x, layer::kPanelMarker, position.z);
  bMarker = 1;
  gParticleManager[PE_TARGET_GLOW].vEmitPos = vMarkerPos;
}

void CPanelMCF::AddCoin(int value, kyrmath::Vec3 from) {
  LaunchCoin(value, from, kCoinTarget, kCoinBow);
  PlaySoundOnce(kSoundClickPredmet);
}

long CPanelMCF::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Cleared before the base Update and read after it, so only a press from this very frame can ask
  // for a hint.
  gPanelHintPressed = 0;
  if (FAILED(CMinigamePanel::Update(dt, cursor))) return E_FAIL;
  // A press while the clock stands is lost.
  if (bTimeRun && gPanelHintPressed) bHintRequest = 1;
  if (fRedTime > 0.0f) fRedTime -= dt;
  gParticleManager[PE_TARGET_GLOW].bSpawn = bMarker;
  return S_OK;
}

// Gives 0.02 at t = 0 and 0.01 at t = 1.
float CPanelMCF::TrailInterval(float t) const {
  // Sparks come closer together as the coin nears the counter.
  return (2.0f - t) * 0.01f;
}

void CPanelMCF::UpdateLabels(float dt) {
  CMinigamePanel::UpdateLabels(dt);
  CFormLabel* red = GetLabel(LABEL_TIME_RED);
  if (!red) return;
  CParticleEffect& sparkles = gParticleManager[PE_PANEL_SPARKLES];
  // The red count gains about 14.3 clock seconds a second, so it runs through a 10 s penalty in
  // about 0.7 s, well within the 1.5 s it is shown.
  if (fRedTime > 0.0f) {
    // The red clock races from the time before the penalty past the new one, blinking every 0.1 s.
    if (fTimeShown < fTime) fTimeShown += dt * (100.0f / 7.0f);
    SetLabelText(LABEL_TIME_RED, ClockText(fTimeShown));
    // With 1.45 s left the number is 14, even, and the red clock shows; with 1.35 s left it is 13
    // and hides.
    red->SetVisible(static_cast<int>(fRedTime * 10.0f) % 2 == 0);
    SetShown(GetLabel(LABEL_TIME), false);
    sparkles.bSpawn = 1;
  } else {
    red->SetVisible(false);
    SetShown(GetLabel(LABEL_TIME), true);
    sparkles.bSpawn = 0;
  }
}
