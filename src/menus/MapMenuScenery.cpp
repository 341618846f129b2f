// The world map's scenery: trees, grass, clouds, palms, the yacht with its flag, reflection and waves,
// the ripples on the sea and the waves on the beach. Everything comes from the map's model file and
// keeps moving while the map is shown.
#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MapMenu.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"

#include <algorithm>
#include <cmath>

using kyrmath::Vec3;

namespace {

constexpr const char* kSceneFile = "map_01.KYRM";
constexpr const char* kPathFile = "Map_put_01.kyrp";
constexpr float kTwoPi = 6.2831853f;
constexpr float kSway = 0.031415927f;  // a hundredth of a half turn
constexpr float kYachtRock = 0.037699115f;
const float kCloudPeriods[CMapMenu::kCloudPairCount] = {30.0f, 25.0f, 20.0f, 15.0f};

// Both ends are possible, so a phase may start at exactly 1. Advance leaves that value alone until
// its next step.
float Random01() { return static_cast<float>(kyrcore::Rand()) / 32767.0f; }

// Phases run from 0 to 1 and wrap by whole steps.
void Advance(float& phase, float step) {
  // The loop, rather than a single subtraction, matters for start phases above 1 and for long
  // frames: 8.5 comes down to 0.5 in eight rounds. A phase of exactly 1 stays 1, and a negative
  // step would not be wrapped.
  phase += step;
  while (phase > 1.0f) phase -= 1.0f;
}

void AdvanceToBelowOne(float& phase, float step) {
  // Unlike Advance, this turns exactly 1 into 0, so the ripple phases stay in [0, 1) as long as
  // the step is not negative.
  phase += step;
  while (phase >= 1.0f) phase -= 1.0f;
}

void Turn(CSimpleObject& object, float a) {
  // The angle is in radians about the vertical axis, and 0 faces along +z. The orientation is set
  // outright, not added to the last one, so the sway cannot build up over time.
  if (object.pModel) object.pModel->SetOrientation(Vec3(std::sin(a), 0.0f, std::cos(a)), Vec3(0.0f, 1.0f, 0.0f));
}

void SetX(CSimpleObject& object, float x) {
  const Vec3 at = object.GetPosition();
  object.SetPosition(x, at.y, at.z);
}

void SetXZ(CSimpleObject& object, const Vec3& xz) {
  // The height given at loading is kept, because it places the object among the map's layers; the
  // y of a path point is ignored.
  object.SetPosition(xz.x, object.GetPosition().y, xz.z);
}

void ShiftTexture(CSimpleObject& object, int element, float offset) {
  // Only one element changes and the rest of the matrix stays identity. LoadScenery has to set
  // bTexMatrix and the identity first. Element 8 picks the flag's frame and element 9 scrolls the
  // ripples.
  object.mTexMatrix[element] = offset;
}

// A wave that runs from the first point of its pair to the second; a wave without its points only fades.
void PlaceWave(CSimpleObject& wave, const kyrcore::CMeshPoint& path, int k, float s) {
  // Wave k owns points 2k and 2k+1, so wave 17 needs points 34 and 35, a path of at least 36
  // points.
  if (2 * k + 1 >= path.GetCountPoint()) return;
  const Vec3 from = path.GetPoint(2 * k, 1);
  const Vec3 to = path.GetPoint(2 * k + 1, 1);
  // An s above 1 is allowed and carries the wave beyond the second point. The path points come
  // straight from their file, so the map offset is added here, as LoadDecoration does for the
  // models.
  SetXZ(wave, (1.0f - s) * from + s * to + CMapMenu::kMapOffset);
}

}  // namespace

void CMapMenu::InitDecorationPhases() {
  for (float& phase : mCloudPhase) phase = Random01();
  mYachtPhase = mFlagTime = mRipplePhase1 = mRipplePhase2 = mRippleAlphaPhase = 0.0f;
  mPalmPhase[0] = 0.0f;
  // A quarter of a cycle apart, the two palms do not sway in step.
  mPalmPhase[1] = 0.25f;
  for (float& phase : mLeafPhase) phase = Random01();
  // These run up to 8.5 and are wrapped by the first Advance. Even waves then start near 0 and odd
  // ones near 0.5, so neighbours alternate.
  for (int k = 0; k < kShoreWaveCount; ++k) mShoreWavePhase[k] = 0.5f * static_cast<float>(k);
  for (int k = 0; k < kYachtWaveCount; ++k) mYachtWavePhase[k] = 0.5f * static_cast<float>(k);
}

// --- Loading -------------------------------------------------------------------------------------------------

void CMapMenu::LoadDecoration(CSimpleObject& object, const char* name, float lift, CRenderList* list, bool flat) {
  // An object that fails to load is left out of its list, and the rest of the scenery still loads.
  if (!object.LoadModel2D(GetCore(), kSceneFile, name) || !object.pModel) return;
  const Vec3 at = object.GetPosition() + kMapOffset;
  object.SetPosition(at.x, at.y + lift, at.z);
  if (!flat) object.pModel->SetRender2D(0);
  if (list) list->Add(&object);
}

void CMapMenu::LoadMask(CSimpleObject& object, const char* name, float lift) {
  LoadDecoration(object, name, lift, nullptr, true);
  UseAlphaSetting(object);
}

void CMapMenu::LoadScenery() {
  for (int i = 0; i < kTreeCount; ++i)
    LoadDecoration(mTrees[i], FormatText("M_derevo_%02d", i + 1).c_str(), 17.0f, &mTreeList, false);
  LoadMask(mTreeCut, "obrez_dereva", 19.0f);
  // The masks must lie over what they cut, so the top cloud is found first. With the highest cloud
  // at 12.5 the mask goes to 12.6, which is why it is loaded with no lift of its own.
  float highestCloud = 0.0f;
  for (int k = 0; k < kCloudPairCount; ++k) {
    LoadDecoration(mCloudsA[k], FormatText("M_tuchka_%d", k + 1).c_str(), 11.5f, &mCloudList, false);
    LoadDecoration(mCloudsB[k], FormatText("M_tuchka_%d-1", k + 1).c_str(), 11.5f, &mCloudList, false);
    for (CSimpleObject* cloud : {&mCloudsA[k], &mCloudsB[k]})
      if (cloud->pModel) highestCloud = std::max(highestCloud, cloud->GetPosition().y);
  }
  LoadMask(mCloudCut, "obrez_oblaka", 0.0f);
  const Vec3 cut = mCloudCut.GetPosition();
  mCloudCut.SetPosition(cut.x, highestCloud + 0.1f, cut.z);
  LoadDecoration(mGrass, "M_trava", 23.0f, nullptr, true);
  TickLoading();
  for (int p = 0; p < kPalmCount; ++p) {
    CSimpleObject& trunk = mPalmTrunks[p];
    LoadDecoration(trunk, FormatText("M_palma_stvol_%02d", p + 1).c_str(), 20.0f, &mPalmList, false);
    for (int j = 0; j < kLeavesPerPalm; ++j) {
      const int index = kLeavesPerPalm * p + j;
      CSimpleObject& leaf = mPalmLeaves[index];
      LoadDecoration(leaf, FormatText("M_Palm_%02d_list_%02d", p + 1, j + 1).c_str(), 20.0f, &mPalmList, false);
      // Taken once, while the palm is at rest. Both positions hold the same map offset and lift,
      // so these cancel and leave the leaf's place relative to its trunk. The trunk must therefore
      // be loaded before its leaves.
      mLeafOffsets[index] = leaf.GetPosition() - trunk.GetPosition();
    }
  }
  TickLoading();
  LoadDecoration(mRipple1, "M_rjab_01", 14.0f, nullptr, false);
  LoadDecoration(mRipple2, "M_rjab_02", 14.5f, nullptr, false);
  LoadDecoration(mYacht, "M_yahta", 26.0f, nullptr, false);
  LoadDecoration(mFlag, "map_flag", 26.2f, nullptr, false);
  LoadDecoration(mYachtReflection, "M_yahta_otr", 13.0f, nullptr, false);
  for (CSimpleObject* scrolled : {&mRipple1, &mRipple2, &mFlag}) {
    scrolled->bTexMatrix = 1;
    scrolled->mTexMatrix.SetIdentity();
  }
  TickLoading();
  for (int k = 0; k < kShoreWaveCount; ++k)
    LoadDecoration(mShoreWaves[k], FormatText("map_wave_%02d", k + 1).c_str(), 16.0f, &mWaveList, false);
  for (int k = 0; k < kYachtWaveCount; ++k)
    LoadDecoration(mYachtWaves[k], FormatText("map_wave_yahta_%02d", k + 1).c_str(), 31.0f, &mWaveList, false);
  TickLoading();
  // One sort after the last addition is enough: clouds and palm leaves later move only in x and z
  // and keep their heights.
  for (CRenderList* list : {&mPalmList, &mTreeList, &mCloudList}) list->SortByDepth();
  mCoin.LoadModel2D(GetCore(), "Game_panel.KYRM", "Moneta_01");
  mCoin.bTexMatrix = 1;
  mCoin.mTexMatrix.SetIdentity();
  // Hidden until CoinFlightStep shows it. Its texture matrix is set up here because the flight
  // writes the spin frame into it.
  mCoin.bVisible = 0;
  mSalut.Load();
  if (kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr) {
    render->LoadMesh(kPathFile, mShorePath, "wave_bereg", 0);
    render->LoadMesh(kPathFile, mYachtPath, "wave_yahta", 0);
  }
}

// --- Motion --------------------------------------------------------------------------------------------------

void CMapMenu::UpdateDecorations(float dt) {
  // Update calls this before it returns early for a coin flight, the salute or a window, so the
  // scenery does not freeze during them.
  UpdateClouds(dt);
  UpdateYacht(dt);
  UpdateRipples(dt);
  UpdateShoreWaves(dt);
  UpdateYachtWaves(dt);
  UpdatePalms(dt);
}

void CMapMenu::UpdateClouds(float dt) {
  for (int k = 0; k < kCloudPairCount; ++k) {
    // The first pair crosses in 30 / 0.04 = 750 seconds, the last in 375.
    Advance(mCloudPhase[k], 0.04f * dt / kCloudPeriods[k]);
    // Phase 0 is x = 40 and phase 1 is x = -40, so 0.25 gives 20. Both clouds of a pair share this
    // x and keep their own z.
    const float x = 40.0f - 80.0f * mCloudPhase[k];
    SetX(mCloudsA[k], x);
    SetX(mCloudsB[k], x);
  }
}

void CMapMenu::UpdateYacht(float dt) {
  // One full rock takes 20 seconds. The flag turns with the hull and the reflection against it.
  Advance(mYachtPhase, 0.05f * dt);
  const float a = kYachtRock * std::sin(kTwoPi * mYachtPhase);
  Turn(mYacht, a);
  Turn(mFlag, a);
  Turn(mYachtReflection, -a);
  // The flag waves through eight frames, twelve and a half a second.
  mFlagTime += dt;
  // After half a second 12.5 * 0.5 = 6.25 is cut to frame 6, an offset of 0.75. Whole frames are
  // needed, since a fraction would show parts of two.
  ShiftTexture(mFlag, 8, static_cast<float>(static_cast<int>(12.5f * mFlagTime) % 8) / 8.0f);
}

void CMapMenu::UpdateRipples(float dt) {
  AdvanceToBelowOne(mRipplePhase1, 0.0125f * dt);
  AdvanceToBelowOne(mRipplePhase2, 0.01f * dt);
  AdvanceToBelowOne(mRippleAlphaPhase, 0.25f * dt);
  mRipple1.bVisible = mRipple2.bVisible = 1;
  ShiftTexture(mRipple1, 9, 1.0f - mRipplePhase1);
  ShiftTexture(mRipple2, 9, 1.0f - mRipplePhase2);
  // The two ripple layers fade in turn.
  const float p = kTwoPi * mRippleAlphaPhase;
  // The sines are half a turn apart, so the two alphas always add up to 0.8: at a phase of 0.25
  // the first layer has 0.8 and the second 0.
  mRipple1.SetAlpha(0.4f * (std::sin(p) + 1.0f));
  mRipple2.SetAlpha(0.4f * (std::sin(p + 0.5f * kTwoPi) + 1.0f));
}

void CMapMenu::UpdateShoreWaves(float dt) {
  for (int k = 0; k < kShoreWaveCount; ++k) {
    float& phase = mShoreWavePhase[k];
    Advance(phase, 0.2f * dt);
    // At 0.2 a second a run lasts 5 seconds, 3.5 fading in and 1.5 fading out. The alpha is 0 at
    // both ends, which hides the jump back to the start.
    mShoreWaves[k].SetAlpha(phase <= 0.7f ? phase / 0.7f : 1.0f - (phase - 0.7f) / 0.3f);
    // The wave runs up the beach past its mark and slides back a little.
    const float s = (11.0f / 12.0f) * phase * ((phase - 0.3f) / 0.7f + (80.0f / 21.0f) * (1.0f - phase));
    // Here s is 0 at phase 0, about 1.1 at 0.7 and 11/12 at 1, so the wave turns back just as it
    // begins to fade.
    PlaceWave(mShoreWaves[k], mShorePath, k, s);
  }
}

void CMapMenu::UpdateYachtWaves(float dt) {
  for (int k = 0; k < kYachtWaveCount; ++k) {
    float& phase = mYachtWavePhase[k];
    Advance(phase, 0.2f * dt);
    // The fade out takes only the last half second of the 5: a phase of 0.95 gives 0.5.
    mYachtWaves[k].SetAlpha(phase <= 0.9f ? phase / 0.9f : 1.0f - 10.0f * (phase - 0.9f));
    PlaceWave(mYachtWaves[k], mYachtPath, k, phase);
  }
}

void CMapMenu::UpdatePalms(float dt) {
  for (int p = 0; p < kPalmCount; ++p) {
    Advance(mPalmPhase[p], dt / 7.0f);
    const float a = kSway * std::sin(kTwoPi * mPalmPhase[p]);
    CSimpleObject& trunk = mPalmTrunks[p];
    Turn(trunk, a);
    const Vec3 base = trunk.GetPosition();
    for (int j = 0; j < kLeavesPerPalm; ++j) {
      const Vec3& o = mLeafOffsets[kLeavesPerPalm * p + j];
      // The offset is turned by the trunk's own angle, in the same sense as Turn, so the leaves
      // stay attached to the crown. Starting from the stored offset each time avoids drift.
      const Vec3 at = base + Vec3(std::cos(a) * o.x + std::sin(a) * o.z, o.y, std::cos(a) * o.z - std::sin(a) * o.x);
      mPalmLeaves[kLeavesPerPalm * p + j].SetPosition(at.x, at.y, at.z);
    }
  }
  // The leaves also flutter on their own phases, twice as fast as the trunk. This sets only their
  // orientation; the positions from the loop above remain.
  for (int j = 0; j < kPalmCount * kLeavesPerPalm; ++j) {
    Advance(mLeafPhase[j], dt / 3.5f);
    Turn(mPalmLeaves[j], kSway * std::sin(kTwoPi * mLeafPhase[j]));
  }
}
