#include "minigames/PanelMCF.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "gui/LayoutRead.h"
#include "menus/MenuCommon.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <cmath>

uint8_t gPanelHintPressed = 0;

const kyrmath::Vec3 CPanelMCF::kCoinTarget(9.381f, 43.0f, 14.296f);

namespace {

constexpr const char* kSource = "Source\\Interface\\PanelMCF";
constexpr int kSoundClickAlarm = 3;
constexpr int kSoundTimeEnd = 55;
constexpr float kRedSeconds = 1.5f;
constexpr float kMarkerHeight = 43.5f;
constexpr int kCoinFrames = 16;
constexpr float kCoinFramesPerSecond = 50.0f;
constexpr int kBurstSparks = 12;

float Random01() { return static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax); }

MString ClockText(float seconds) {
  const int whole = static_cast<int>(seconds);
  return FormatText("%02d:%02d", whole / 60, whole % 60);
}

void SetShown(CFormLabel* label, bool shown) {
  if (label) label->SetVisible(shown);
}

}  // namespace

CPanelMCF::CPanelMCF(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CPanelMCF::~CPanelMCF() { CPanelMCF::Release(0); }

void CPanelMCF::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Panel_MCF.KYRM";
  info.ClickMeshFile = "Panel_MCF.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_PANEL] = "Panel";
  info.ModelNames[MODEL_GOLD_COIN] = "Moneta_gold";
  info.ModelNames[MODEL_SILVER_COIN] = "Moneta_silver";
  info.ModelNames[MODEL_FLYING_COIN] = "";
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {"Money", "Time", "TimeGold", "TimeSilver", "Time_Red"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_MENU] = "Menu";
  info.ButtonModelCallbacks[BUTTON_MENU] = OnButtonPause;
  info.ButtonModelNames[BUTTON_HINT] = "Hint";
  info.ButtonModelCallbacks[BUTTON_HINT] = OnHintButton;
}

void CPanelMCF::OnButtonPause(CButtonModel*, float, float) { gRequestedState = kStateMinigamePause; }

void CPanelMCF::OnHintButton(CButtonModel*, float, float) { gPanelHintPressed = 1; }

void CPanelMCF::InitLayout() {
  SetModelY(GetModel(MODEL_PANEL), 40.0f);
  SetModelY(GetModel(MODEL_GOLD_COIN), 41.0f);
  SetModelY(GetModel(MODEL_SILVER_COIN), 41.0f);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(42.0f);
}

long CPanelMCF::AfterLoad(TiXmlElement* form) {
  if (CSimpleObject* coin = GetModel(MODEL_FLYING_COIN)) {
    coin->LoadModel(GetCore(), "Game_panel.KYRM", "Moneta_01", 1, 2, 1, 0, 1);
    coin->bVisible = 0;
    coin->bTexMatrix = 1;
    coin->mTexMatrix = kyrmath::Mat4::Identity();
  }
  const TiXmlElement* style = kyrgame::LayoutChild(form, "GoalEffect_Style");
  if (!style || !mTextStyle.Load(style)) {
    kyrcore::Report(kSource, __LINE__, "Cant init text effect");
    return E_FAIL;
  }
  mRenderList.Add(&gParticleManager[PE_PANEL_SPARKLES]);
  mRenderList.Add(&gParticleManager[PE_TARGET_GLOW]);
  return S_OK;
}

long CPanelMCF::Release(int flag) {
  CFormModel::Release(flag);
  mCoins.clear();
  vTextEffects.clear();
  mTextStyle.mFont.Release(0);
  return S_OK;
}

int CPanelMCF::Show() {
  CFormModel::Show();
  bHintRequest = bSilverWarn = bGoldWarn = 0;
  fRedTime = 0.0f;
  fTimeShown = 0.0f;
  bMarker = 0;
  mCoins.clear();
  vTextEffects.clear();
  vTextEffects.shrink_to_fit();
  fCoinClock = 0.0f;
  fTime = 0.0f;
  nMedal = 2;
  fMoneyShown = 0.0f;
  nMoney = 0;
  SetLabelText(LABEL_TIME_GOLD, ClockText(fTimeGold));
  SetLabelText(LABEL_TIME_SILVER, ClockText(fTimeSilver));
  SetShown(GetLabel(LABEL_TIME_RED), false);
  Update(0.0f, nullptr);
  return 1;
}

void CPanelMCF::AddTime(float seconds) {
  fTimeShown = fTime;
  fRedTime = kRedSeconds;
  fTime += seconds;
  PlaySoundOnce(kSoundClickAlarm);
}

void CPanelMCF::SetMarker(const kyrmath::Vec3& position) {
  vMarkerPos = kyrmath::Vec3(position.x, kMarkerHeight, position.z);
  bMarker = 1;
  gParticleManager[PE_TARGET_GLOW].vEmitPos = vMarkerPos;
}

void CPanelMCF::AddCoin(int value, kyrmath::Vec3 from) {
  SCoinFlight coin;
  coin.nValue = value;
  coin.vTarget = kCoinTarget;
  coin.vStart = kyrmath::Vec3(from.x, coin.vTarget.y, from.z);
  coin.vControl = kyrmath::Vec3((from.x + coin.vTarget.x) / 2.0f, coin.vTarget.y + 1.0f,
                                (from.z + coin.vTarget.z) / 2.0f - 15.0f);
  coin.vPos = coin.vStart;
  const float dx = from.x - coin.vTarget.x;
  const float dz = from.z - coin.vTarget.z;
  // Far coins take longer, but never much more than a second.
  coin.fDuration = (std::sqrt(dx * dx + dz * dz) * (1.0f / 60.0f) + 0.8f) * 0.7f;
  mCoins.push_back(coin);
  PlaySoundOnce(kSoundClickPredmet);
}

long CPanelMCF::Update(float dt, kyrgame::CMouseCursor* cursor) {
  gPanelHintPressed = 0;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (bTimeRun) {
    fTime += dt;
    // A press while the clock stands is lost.
    if (gPanelHintPressed) bHintRequest = 1;
  }
  UpdateCoins(dt);
  if (nMoney > fMoneyShown) fMoneyShown = std::min(fMoneyShown + dt * fMoneySpeed, static_cast<float>(nMoney));
  UpdateLabels(dt);
  if (fRedTime > 0.0f) fRedTime -= dt;
  UpdateMedal();
  UpdateTextEffects(dt);
  gParticleManager[PE_TARGET_GLOW].bSpawn = bMarker;
  SoundWarnings();
  return S_OK;
}

void CPanelMCF::UpdateCoins(float dt) {
  if (mCoins.empty()) return;
  fCoinClock += dt;
  for (auto coin = mCoins.begin(); coin != mCoins.end();) {
    coin->fElapsed += dt;
    if (coin->fElapsed < coin->fDuration) {
      FlyCoin(*coin, dt);
      ++coin;
      continue;
    }
    LandCoin(*coin);
    coin = mCoins.erase(coin);
  }
}

void CPanelMCF::FlyCoin(SCoinFlight& coin, float dt) {
  const float t = coin.fElapsed / coin.fDuration;
  const float u = 1.0f - t;
  coin.fTrail += dt;
  const kyrmath::Vec3 at = coin.vStart * (u * u) + coin.vControl * (2.0f * t * u) + coin.vTarget * (t * t);
  kyrmath::Vec3 back = coin.vPos - at;
  const float length = std::sqrt(back.x * back.x + back.y * back.y + back.z * back.z);
  if (length > 0.0f) back = back * (1.0f / length);
  const kyrmath::Vec3 side(-back.z, 0.0f, back.x);
  if (CParticleSystem* trail = gParticleManager.GetSystem(PE_COIN_SPARKLES)) {
    // Sparks come closer together as the coin nears the counter.
    const float interval = (2.0f - t) * 0.01f;
    while (coin.fTrail >= interval) {
      const kyrmath::Vec3 velocity = back * (Random01() * (3.5f + 1.5f * t));
      const float spin = (Random01() - 0.5f) * 6.0f;
      const float across = Random01() * 2.0f - 1.0f;
      trail->Emit(at + side * (across * t), velocity, 0.0f, spin);
      coin.fTrail -= interval;
    }
  }
  coin.fScale = 1.0f + t / 2.0f;
  coin.fAlpha = 1.0f;
  coin.vPos = at;
}

void CPanelMCF::LandCoin(const SCoinFlight& coin) {
  nMoney += coin.nValue;
  if (CParticleSystem* burst = gParticleManager.GetSystem(PE_COIN_SPARKLES)) {
    for (int i = 0; i < kBurstSparks; ++i) {
      const float speed = 4.0f + 3.0f * Random01();
      const float a = Random01() * 2.0f - 1.0f;
      const float b = Random01() * 2.0f - 1.0f;
      const float spin = (Random01() - 0.5f) * 6.0f;
      burst->Emit(coin.vTarget, kyrmath::Vec3(a * speed, 0.0f, b * speed), 0.0f, spin);
    }
  }
  PlaySoundOnce(kSoundPointCoin);
}

void CPanelMCF::UpdateLabels(float dt) {
  if (mLabels.empty()) return;
  SetLabelText(LABEL_MONEY, FormatText("%d", static_cast<int>(fMoneyShown)));
  SetLabelText(LABEL_TIME, ClockText(fTime));
  CFormLabel* red = GetLabel(LABEL_TIME_RED);
  if (!red) return;
  CParticleEffect& sparkles = gParticleManager[PE_PANEL_SPARKLES];
  if (fRedTime > 0.0f) {
    // The red clock races from the time before the penalty past the new one, blinking every 0.1 s.
    if (fTimeShown < fTime) fTimeShown += dt * (100.0f / 7.0f);
    SetLabelText(LABEL_TIME_RED, ClockText(fTimeShown));
    red->SetVisible(static_cast<int>(fRedTime * 10.0f) % 2 == 0);
    SetShown(GetLabel(LABEL_TIME), false);
    sparkles.bSpawn = 1;
  } else {
    red->SetVisible(false);
    SetShown(GetLabel(LABEL_TIME), true);
    sparkles.bSpawn = 0;
  }
}

void CPanelMCF::UpdateMedal() {
  if (!mModels || mLabels.empty()) return;
  CSimpleObject* coin = GetModel(MODEL_FLYING_COIN);
  coin->mTexMatrix[8] =
      static_cast<float>(static_cast<int>(fCoinClock * kCoinFramesPerSecond) % kCoinFrames) / kCoinFrames;
  CSimpleObject* gold = GetModel(MODEL_GOLD_COIN);
  CSimpleObject* silver = GetModel(MODEL_SILVER_COIN);
  if (fTime <= fTimeGold) {
    gold->bVisible = 1;
    silver->bVisible = 0;
    SetShown(GetLabel(LABEL_TIME_GOLD), true);
    SetShown(GetLabel(LABEL_TIME_SILVER), false);
    nMedal = 2;
    return;
  }
  gold->bVisible = 0;
  SetShown(GetLabel(LABEL_TIME_GOLD), false);
  const bool inSilver = fTime <= fTimeSilver;
  silver->bVisible = inSilver ? 1 : 0;
  SetShown(GetLabel(LABEL_TIME_SILVER), inSilver);
  nMedal = inSilver ? 1 : 0;
}

void CPanelMCF::UpdateTextEffects(float dt) {
  for (size_t i = 0; i < vTextEffects.size();) {
    vTextEffects[i]->Update(dt);
    if (!vTextEffects[i]->IsFinished()) {
      ++i;
      continue;
    }
    // The last effect takes the finished one's place and waits for the next frame.
    vTextEffects[i] = std::move(vTextEffects.back());
    vTextEffects.pop_back();
    if (i < vTextEffects.size()) ++i;
  }
}

void CPanelMCF::SoundWarnings() {
  if (!bGoldWarn && fTime >= fTimeGold - 3.0f) {
    bGoldWarn = 1;
    PlaySoundOnce(kSoundTimeEnd);
  }
  if (!bSilverWarn && fTime >= fTimeSilver - 3.0f) {
    bSilverWarn = 1;
    PlaySoundOnce(kSoundTimeEnd);
  }
}

void CPanelMCF::RenderModels() {
  CFormModel::RenderModels();
  gParticleManager[PE_COIN_SPARKLES].Render();
  CSimpleObject* coin = GetModel(MODEL_FLYING_COIN);
  if (!coin || !coin->pModel) return;
  coin->bVisible = 1;
  for (const SCoinFlight& flight : mCoins) {
    coin->SetPosition(flight.vPos.x, flight.vPos.y, flight.vPos.z);
    coin->SetAlpha(flight.fAlpha);
    coin->SetScale(flight.fScale);
    coin->Render();
  }
  coin->bVisible = 0;
}

void CPanelMCF::RenderGUI() {
  CFormModel::RenderGUI();
  for (const std::unique_ptr<CTextEffect>& effect : vTextEffects) effect->Render();
}
