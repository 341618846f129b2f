/*
 * Sets up the quiz panel and, for each right answer, sends a coin to the money counter while a
 * text with the sum appears near the same spot.
 */
#include "minigames/PanelShow.h"

#include "core/Log.h"
#include "menus/MenuCommon.h"
#include "minigames/PanelMCF.h"
#include "scene/DrawLayers.h"

#include <memory>

const kyrmath::Vec3 CPanelShow::kCoinTarget(-13.772f, layer::kPanelCoinTarget, 14.279f);

namespace {

constexpr const char* kSource = "Source\\Interface\\PanelShow";
constexpr float kMoneyTextSeconds = 1.5f;
constexpr float kCoinBow = 20.0f;

}  // namespace

CPanelShow::CPanelShow(kyrcore::CCore* core) : CMinigamePanel(core, kSource) {
  // Starting values: CQuizShow::Show overwrites both with the quiz's own times.
  fTimeGold = 140.0f;
  fTimeSilver = 210.0f;
  FillFormInfo();
  ApplyFormInfo();
}

void CPanelShow::FillFormInfo() {
  FillPanelInfo("Panel_Show.KYRM", "Panel_Show.KYRT", LABEL_COUNT);
  SFormInfo& info = mFormInfo;
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_MENU] = "Menu";
  info.ButtonModelCallbacks[BUTTON_MENU] = CPanelMCF::OnButtonPause;
}

void CPanelShow::AddMoney(int value, kyrmath::Vec3 from) {
  LaunchCoin(value, from, kCoinTarget, kCoinBow);
  // The coin is launched already, so a text that cannot be set is only reported and dropped.
  auto text = std::make_unique<TextEffect_Money>();
  if (text->Set(FormatText("+%d$", value), &mTextStyle, kMoneyTextSeconds, from.x, from.z + 3.0f))
    vTextEffects.push_back(std::move(text));
  else
    kyrcore::Report(kSource, __LINE__, "Cant add money text");
}

// Gives 0.015 at t = 0 and 0.005 at t = 1.
float CPanelShow::TrailInterval(float t) const {
  // Sparks come closer together as the coin nears the counter.
  return (1.0f - t) * 0.01f + 0.005f;
}
