/*
 * Draws the start-up loading screen and moves its bar as loading code calls Step. The bar follows
 * a table of expected elapsed seconds, not the bare step count, so a slow step moves it further
 * than a quick one. Init must come first, as it loads the pictures and fills the table; Step then
 * works out the percentage and calls Draw, with redraws spaced by kRedrawInterval.
 */
#include "scene/LoadProgress.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

#include <algorithm>

CLoadProgress* gLoadProgress = nullptr;

namespace {

constexpr const char* kSource = "Source\\LoadProgress";
constexpr const char* kModelFile = "QTX_Start_Main_screen.KYRM";

// The pictures in drawing-table order, with the height (depth) each is placed at.
struct SPicture {
  const char* name;
  float height;
};
// Entry i is loaded into mPictures[i], so the order must match the EPicture values that Init and
// Draw use as indexes.
const SPicture kPictures[CLoadProgress::kPictureCount] = {
    {"back", 0.5f},          {"Start_loder_1", 1.0f}, {"Start_loder_2", 2.0f}, {"Start_loder_Alfa", 3.0f},
    {"Start_loder_3", 4.0f}, {"Start_svet", 5.0f},    {"Start_varuv", 6.0f},   {"Logo", 7.0f}};

// Expected elapsed seconds: the first steps and the last steps as measured; between them the time
// grows evenly.
const float kTableHead[] = {0.313f, 0.438f, 0.547f, 0.610f, 0.688f, 0.766f,
                            0.781f, 0.813f, 0.813f, 0.828f, 0.844f, 0.860f};
const float kTableTail[] = {15.625f, 15.672f, 15.672f, 15.688f, 15.719f, 15.719f};
constexpr int kHeadCount = sizeof(kTableHead) / sizeof(kTableHead[0]);
constexpr int kTailCount = sizeof(kTableTail) / sizeof(kTableTail[0]);

void LogError(const char* text, int line) { kyrcore::Report(kSource, line, text); }

}  // namespace

CLoadProgress::CLoadProgress() { SetLoadingService(this); }

CLoadProgress::~CLoadProgress() {
  // Unregisters only itself; a service registered later by someone else stays in place.
  if (LoadingService() == this) SetLoadingService(nullptr);
  Release();
}

bool CLoadProgress::Init(kyrcore::CCore* core) {
  // Drops the pictures of an earlier Init first, so they are gone even when the core turns out to
  // be null.
  Release();
  mCore = core;
  if (!mCore) {
    LogError("Null memory\n", __LINE__);
    return false;
  }
  mRender = mCore->GetRender();
  LoadPictures();
  if (kyrgame::CStaticObject3D* cover = mPictures[LODER_ALFA].pModel) {
    int alpha = mRender ? mRender->GetRenderSetingID("MT_ALPHA") : -1;
    kyrcore::CSubMesh subMesh;
    if (alpha < 0) {
      LogError("Can't find MT_ALPHA", __LINE__);
    } else if (SUCCEEDED(cover->GetMesh().GetSubMesh(0, subMesh))) {
      // The submesh is read into a local, changed and written back, so its other settings are
      // kept.
      subMesh.RenderSetingID = alpha;
      cover->GetMesh().SetSubMesh(0, subMesh);
    }
  }
  mStep = 0;
  FillTable();
  return true;
}

void CLoadProgress::LoadPictures() {
  // A picture that does not load is left out of the screen.
  for (int i = 0; i < kPictureCount; ++i) {
    CSimpleObject& picture = mPictures[i];
    if (!picture.LoadModel2D(mCore, kModelFile, kPictures[i].name)) continue;
    kyrmath::Vec3 position = picture.GetPosition();
    // Only the height is replaced; x and z stay as the model was loaded.
    picture.SetPosition(position.x, kPictures[i].height, position.z);
  }
}

void CLoadProgress::FillTable() {
  std::fill(std::begin(mTable), std::end(mTable), 0.0f);
  std::copy(std::begin(kTableHead), std::end(kTableHead), mTable);
  std::copy(std::begin(kTableTail), std::end(kTableTail), mTable + kFilledSteps - kTailCount);
  const int first = kHeadCount - 1, last = kFilledSteps - kTailCount;
  for (int i = first + 1; i < last; ++i) {
    // The share lies strictly between 0 and 1, so both measured ends stay untouched. Halfway
    // between 0.860 and 15.625 an entry gets about 8.24 s.
    float share = static_cast<float>(i - first) / static_cast<float>(last - first);
    mTable[i] = mTable[first] + (mTable[last] - mTable[first]) * share;
  }
  mTotal = mTable[kFilledSteps - 1];
}

float CLoadProgress::GetTableValue(int step) const { return mTable[std::clamp(step, 0, kFilledSteps - 1)]; }

bool CLoadProgress::HasPicture(int index) const {
  return index >= 0 && index < kPictureCount && mPictures[index].pModel != nullptr;
}

bool CLoadProgress::Step(int, int) {
  // Steps past the end of the table stay at its last value.
  if (mTotal > 0.0f) mPercent = GetTableValue(mStep) / mTotal * 100.0f;
  ++mStep;
  bool lastStep = mStep == kFilledSteps;
  // The first redraw and the step that completes the table are not held back. A skipped redraw
  // loses nothing, since mPercent has already advanced.
  if (!lastStep && mRedrawCount > 0 && mClock.Now() - mLastRedraw < kRedrawInterval) return true;
  ++mRedrawCount;
  Draw();
  // Counted from the end of the drawing, so that a slow picture still leaves the loading its time.
  mLastRedraw = mClock.Now();
  return true;
}

void CLoadProgress::Draw() {
  if (!mRender) return;
  float fill = std::min(mPercent * 0.01f, 1.0f);
  // Direct3D refuses to draw while the device is lost, so the picture is skipped and loading goes
  // on.
  if (FAILED(mRender->TestCooperativeLevel()) || FAILED(mRender->Clear()) || FAILED(mRender->Begin())) return;
  mRender->SetRenderState(kyrcore::RS_ZWRITEENABLE, 1);
  mRender->SetRenderState(kyrcore::RS_ZENABLE, 1);
  mRender->SetRenderState(kyrcore::RS_ZFUNC, kyrcore::CMP_LESSEQUAL);
  mPictures[BACK].Render();
  mPictures[LODER_1].Render();
  mRender->SetRenderState(kyrcore::RS_ZFUNC, kyrcore::CMP_LESSEQUAL);
  // The cover shrinks in x as the bar fills: at 25 percent its scale is 0.75.
  if (kyrgame::CStaticObject3D* cover = mPictures[LODER_ALFA].pModel)
    cover->SetScale(kyrmath::Vec3(1.0f - fill, 1.0f, 1.0f));
  // The cover at height 3 goes before LODER_2 at height 2, so its depth is already written when
  // the lower picture is tested against it.
  for (EPicture picture : {LODER_ALFA, LODER_2, LODER_3, SVET, VARUV, LOGO}) mPictures[picture].Render();
  gFrame.Render();
  mRender->End();
}

bool CLoadProgress::Release() {
  for (CSimpleObject& picture : mPictures) picture.Release();
  return true;
}
