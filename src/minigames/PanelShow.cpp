#include "minigames/PanelShow.h"

#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "gui/LayoutRead.h"
#include "menus/MenuCommon.h"
#include "scene/ParticleManager.h"

#include <algorithm>
#include <cmath>

const kyrmath::Vec3 CPanelShow::kCoinTarget(-13.772f, 43.0f, 14.279f);

namespace {

constexpr const char* kSource = "Source\\Interface\\PanelShow";
constexpr int kSoundTimeEnd = 55;
constexpr int kCoinFrames = 16;
constexpr float kCoinFramesPerSecond = 50.0f;
constexpr int kBurstSparks = 12;
constexpr float kMoneyTextSeconds = 1.5f;

float Random01() { return static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax); }

MString ClockText(float seconds) {
  const int whole = static_cast<int>(seconds);
  return FormatText("%02d:%02d", whole / 60, whole % 60);
}

void SetShown(CFormLabel* label, bool shown) {
  if (label) label->SetVisible(shown);
}

}  // namespace

CPanelShow::CPanelShow(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CPanelShow::~CPanelShow() { CPanelShow::Release(0); }

void CPanelShow::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Panel_Show.KYRM";
  info.ClickMeshFile = "Panel_Show.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_PANEL] = "Panel";
  info.ModelNames[MODEL_GOLD_COIN] = "Moneta_gold";
  info.ModelNames[MODEL_SILVER_COIN] = "Moneta_silver";
  info.ModelNames[MODEL_FLYING_COIN] = "";
  info.nLabels = LABEL_COUNT;
  const char* labels[LABEL_COUNT] = {"Money", "Time", "TimeGold", "TimeSilver"};
  for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_MENU] = "Menu";
  info.ButtonModelCallbacks[BUTTON_MENU] = CPanelMCF::OnButtonPause;
}

void CPanelShow::InitLayout() {
  SetModelY(GetModel(MODEL_PANEL), 40.0f);
  SetModelY(GetModel(MODEL_GOLD_COIN), 41.0f);
  SetModelY(GetModel(MODEL_SILVER_COIN), 41.0f);
  if (CButtonModel* menu = GetButtonModel(BUTTON_MENU)) menu->SetY(42.0f);
}

long CPanelShow::AfterLoad(TiXmlElement* form) {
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
  return S_OK;
}

long CPanelShow::Release(int flag) {
  CFormModel::Release(flag);
  mCoins.clear();
  vTextEffects.clear();
  mTextStyle.mFont.Release(0);
  return S_OK;
}

int CPanelShow::Show() {
  CFormModel::Show();
  bSilverWarn = bGoldWarn = 0;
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
  Update(0.0f, nullptr);
  return 1;
}

void CPanelShow::AddMoney(int value, kyrmath::Vec3 from) {
  SCoinFlight coin;
  coin.nValue = value;
  coin.vTarget = kCoinTarget;
  coin.vStart = kyrmath::Vec3(from.x, coin.vTarget.y, from.z);
  coin.vControl = kyrmath::Vec3((from.x + coin.vTarget.x) / 2.0f, coin.vTarget.y + 1.0f,
                                (from.z + coin.vTarget.z) / 2.0f - 20.0f);
  coin.vPos = coin.vStart;
  const float dx = from.x - coin.vTarget.x;
  const float dz = from.z - coin.vTarget.z;
  coin.fDuration = (std::sqrt(dx * dx + dz * dz) / 60.0f + 0.8f) * 0.7f;
  mCoins.push_back(coin);

  auto text = std::make_unique<TextEffect_Money>();
  if (text->Set(FormatText("+%d$", value), &mTextStyle, kMoneyTextSeconds, from.x, from.z + 3.0f))
    vTextEffects.push_back(std::move(text));
  else
    kyrcore::Report(kSource, __LINE__, "Cant add money text");
}

long CPanelShow::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (bTimeRun) fTime += dt;
  UpdateCoins(dt);
  if (nMoney > fMoneyShown) fMoneyShown = std::min(fMoneyShown + dt * fMoneySpeed, static_cast<float>(nMoney));
  UpdateLabels();
  UpdateMedal();
  UpdateTextEffects(dt);
  SoundWarnings();
  return S_OK;
}

void CPanelShow::UpdateCoins(float dt) {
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

void CPanelShow::FlyCoin(SCoinFlight& coin, float dt) {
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
    const float interval = (1.0f - t) * 0.01f + 0.005f;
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

void CPanelShow::LandCoin(const SCoinFlight& coin) {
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

void CPanelShow::UpdateLabels() {
  if (mLabels.empty()) return;
  SetLabelText(LABEL_MONEY, FormatText("%d", static_cast<int>(fMoneyShown)));
  SetLabelText(LABEL_TIME, ClockText(fTime));
}

void CPanelShow::UpdateMedal() {
  if (!mModels || mLabels.empty()) return;
  CSimpleObject* coin = GetModel(MODEL_FLYING_COIN);
  coin->mTexMatrix[8] =
      static_cast<float>(static_cast<int>(fCoinClock * kCoinFramesPerSecond) % kCoinFrames) / kCoinFrames;
  CSimpleObject* gold = GetModel(MODEL_GOLD_COIN);
  CSimpleObject* silver = GetModel(MODEL_SILVER_COIN);
  const bool inGold = fTime <= fTimeGold;
  const bool inSilver = !inGold && fTime <= fTimeSilver;
  gold->bVisible = inGold ? 1 : 0;
  silver->bVisible = inSilver ? 1 : 0;
  SetShown(GetLabel(LABEL_TIME_GOLD), inGold);
  SetShown(GetLabel(LABEL_TIME_SILVER), inSilver);
  nMedal = inGold ? 2 : inSilver ? 1 : 0;
}

void CPanelShow::UpdateTextEffects(float dt) {
  for (auto effect = vTextEffects.begin(); effect != vTextEffects.end();) {
    (*effect)->Update(dt);
    if ((*effect)->IsFinished())
      effect = vTextEffects.erase(effect);
    else
      ++effect;
  }
}

void CPanelShow::SoundWarnings() {
  if (!bGoldWarn && fTime >= fTimeGold - 3.0f) {
    bGoldWarn = 1;
    PlaySoundOnce(kSoundTimeEnd);
  }
  if (!bSilverWarn && fTime >= fTimeSilver - 3.0f) {
    bSilverWarn = 1;
    PlaySoundOnce(kSoundTimeEnd);
  }
}

void CPanelShow::RenderModels() {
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

void CPanelShow::RenderGUI() {
  CFormModel::RenderGUI();
  for (const std::unique_ptr<CTextEffect>& effect : vTextEffects) effect->Render();
}
