/*
 * Plays a comic as pages that fly in over a backdrop, each with its caption. AfterLoad reads the
 * captions of all comics, and LoadPages must run before Show, which places pages and captions by
 * the poses stored there. Show rewinds to the first page, or requests the next state if the comic
 * is to be skipped. Update then works from mPage and mPageTime: it moves the current page, turns
 * to the next one, and at the end requests mNextState and marks the comic as seen.
 */
#include "menus/ComicsScreen.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/Camera.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <tinyxml.h>

CComicsScreen* gComicsScreens[kComicsScreenCount] = {};
int gComicsExit = -1;

namespace {

constexpr const char* kSource = "Source\\ComicsScreen";
const kyrmath::Vec3 kUp(0.0f, 1.0f, 0.0f);
// The interface world the pages rest in.
constexpr float kWorldWidth = 40.0f;
constexpr float kWorldHeight = 30.0f;

}  // namespace

CComicsScreen::CComicsScreen(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CComicsScreen::~CComicsScreen() { CComicsScreen::Release(0); }

void CComicsScreen::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Komiks.KYRM";
  info.ClickMeshFile = "Komiks.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACKDROP] = "";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_NEXT] = "Next";
  info.ButtonModelCallbacks[BUTTON_NEXT] = OnComicsNext;
  info.nLabels = kMaxPages;
  for (int i = 0; i < kMaxPages; ++i) info.LabelNames[i] = FormatText("Caption%d", i + 1);
}

void CComicsScreen::OnComicsNext(CButtonModel*, float, float) { gComicsExit = 0; }

long CComicsScreen::AfterLoad(TiXmlElement* form) {
  LoadBackdrop(mModels[MODEL_BACKDROP], GetCore(), 1.0f);
  ReadStories(form);
  return S_OK;
}

void CComicsScreen::ReadStories(TiXmlElement* form) {
  // Starting from empty lists keeps a second reading from appending the same lines again, and
  // leaves a comic without a Story with no lines.
  mStories.assign(kComicsScreenCount, {});
  for (TiXmlElement* story = kyrcore::FirstChildElementNoCase(form, "Story"); story;
       story = kyrcore::NextSiblingElementNoCase(story, "Story")) {
    const char* number = kyrcore::AttributeNoCase(story, "Comic");
    // A missing or non-numeric Comic becomes 0 and is turned away by the same range test as a
    // number that is too high.
    const int comic = number ? std::atoi(number) : 0;
    if (comic < 1 || comic > kComicsScreenCount) {
      kyrcore::Report(kSource, __LINE__, "No comic for the " + kyrcore::DescribeElement(story));
      continue;
    }
    std::vector<MString>& lines = mStories[comic - 1];
    for (TiXmlElement* page = kyrcore::FirstChildElementNoCase(story, "Page"); page;
         page = kyrcore::NextSiblingElementNoCase(page, "Page")) {
      const char* text = kyrcore::AttributeNoCase(page, "Text");
      // A page without text still takes an entry, otherwise the lines after it would move to the
      // wrong pages.
      lines.push_back(text ? text : "");
    }
  }
}

void CComicsScreen::InitLayout() {
  if (CButtonModel* next = GetButtonModel(BUTTON_NEXT)) next->SetY(layer::kComicsButton);
}

bool CComicsScreen::LoadPages(MString file, int pageCount) {
  // The old pages have to leave the render list before their array is replaced, and the pose lists
  // are sized anew for the new count.
  ReleasePages();
  mPageCount = pageCount > 0 ? pageCount : 0;
  mPages = std::make_unique<CSimpleObject[]>(mPageCount);
  const kyrmath::Vec3 zero(0.0f, 0.0f, 0.0f);
  mStartPos.assign(mPageCount, zero);
  mStartDir.assign(mPageCount, zero);
  mEndPos.assign(mPageCount, zero);
  mEndDir.assign(mPageCount, zero);
  for (int i = 0; i < mPageCount; ++i) {
    // Each page rests one unit above the one before, the first raised by 2 and the third by 4,
    // which stacks them in page order.
    const float lift = static_cast<float>(i) + 2.0f;
    CSimpleObject& page = mPages[i];
    page.LoadModel2D(GetCore(), file.c_str(), FormatText("Object%02d", i + 1).c_str());
    if (page.pModel) {
      mEndDir[i] = page.pModel->GetDirection();
      mEndPos[i] = page.pModel->GetPosition() + kyrmath::Vec3(0.0f, lift, 0.0f);
      page.pModel->SetPosition(mEndPos[i]);
      // A page without its flight start rests where it is.
      mStartPos[i] = mEndPos[i];
      mStartDir[i] = mEndDir[i];
    }
    mRenderList.Add(&page);
    // Loaded just to read the starting pose: it is never put in the render list and is gone at the
    // end of this pass.
    CSimpleObject start;
    start.LoadModel2D(GetCore(), file.c_str(), FormatText("Object%02d_copy", i + 1).c_str());
    if (start.pModel) {
      mStartDir[i] = start.pModel->GetDirection();
      mStartPos[i] = start.pModel->GetPosition() + kyrmath::Vec3(0.0f, lift, 0.0f);
    }
  }
  mRenderList.SortByDepth();
  return true;
}

int CComicsScreen::Show() {
  // The range test comes first because mIndex is used to read the player's array; an index outside
  // it counts as not seen, so the comic is shown.
  const bool seen = mIndex >= 0 && mIndex < kComicsScreenCount && gCurrentPlayer.mComicsSeen[mIndex];
  if (seen && mIndex != 0 && mIndex != 1) {
    gRequestedState = mNextState;
    return 0;
  }
  CFormModel::Show();
  mPageTime = mIdleTime = 0.0f;
  mPage = 0;
  // All pages go back to their starts, or those left at rest by an earlier showing would be in
  // view before their turn.
  for (int i = 0; i < mPageCount; ++i) PlacePage(i, 0.0f);
  PlaceCaptions();
  ShowCaptions();
  if (CButtonModel* next = GetButtonModel(BUTTON_NEXT)) next->bVisible = 0;
  PlaySoundOnce(kSoundWindowTo);
  return 1;
}

void CComicsScreen::PlaceCaptions() {
  const kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  const bool known = mIndex >= 0 && mIndex < static_cast<int>(mStories.size());
  const std::vector<MString>* lines = known ? &mStories[mIndex] : nullptr;
  for (int i = 0; i < kMaxPages; ++i) {
    CFormLabel* caption = GetLabel(i);
    if (!caption) continue;
    // Captions without a line are emptied, so none keeps the text of an earlier comic.
    caption->SetText(lines && i < static_cast<int>(lines->size()) ? (*lines)[i].c_str() : "");
    // The caption's rectangle is measured from the middle of its page.
    if (i < mPageCount && render) {
      // The resting position is used because the page itself still stands at the start of its
      // flight when this runs.
      const kyrmath::Vec2 middle = gCamera.WorldToOrthoScreen(kWorldWidth, kWorldHeight, mEndPos[i],
                                                              render->GetScreenWidth(), render->GetScreenHeight());
      caption->SetPosition(kyrmath::Vec3(middle.x, middle.y, 0.0f));
      caption->UpdateMatrix();
    }
  }
}

void CComicsScreen::ShowCaptions() {
  for (int i = 0; i < kMaxPages; ++i) {
    CFormLabel* caption = GetLabel(i);
    if (!caption) continue;
    // With mPage at 2 and mPageTime at 0.1, captions 0 and 1 show while caption 2 waits until 0.25
    // seconds have passed.
    const bool landed = i < mPage || (i == mPage && mPageTime >= kFlightSeconds);
    caption->SetVisible(i < mPageCount && mPages[i].pModel && landed);
  }
}

// Blends position and facing in a straight line, from the start pose at k = 0 to the resting pose
// at k = 1.
void CComicsScreen::PlacePage(int page, float k) {
  CSimpleObject& model = mPages[page];
  if (!model.pModel) return;
  model.pModel->SetPosition(mStartPos[page] * (1.0f - k) + mEndPos[page] * k);
  kyrmath::Vec3 facing = mStartDir[page] * (1.0f - k) + mEndDir[page] * k;
  // Opposite directions cancel out: halfway between (0, 0, 1) and (0, 0, -1) the sum is zero and
  // has no direction to normalize, so a fixed facing stands in.
  if (facing.Length() < 0.05f) facing = kyrmath::Vec3(0.0f, 0.0f, 1.0f);
  else
    facing.Normalize();
  model.pModel->SetOrientation(facing, kUp);
}

bool CComicsScreen::AnyInput() const {
  using namespace kyrcore;
  kyrcore::CCore* core = GetCore();
  if (IsMouseDown(core, 0, 4) || IsMouseDown(core, 1, 4)) return true;
  for (int key : {DIK_ESCAPE, DIK_RETURN, DIK_NUMPADENTER, DIK_SPACE})
    if (IsKeyDown(core, key)) return true;
  return false;
}

long CComicsScreen::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // Cleared before the base update, so that a button callback run inside it can set 0 and have it
  // acted on at the end of this call.
  gComicsExit = -1;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  mPageTime += dt;
  mIdleTime += dt;
  // Input is not looked at during a flight, so a click made then does not skip the page.
  if (mPageTime < kFlightSeconds && mPage < mPageCount) {
    PlacePage(mPage, mPageTime / kFlightSeconds);
  } else {
    // A frame seldom ends exactly at the end of the flight, so the page is set to its resting pose
    // here.
    if (mPage < mPageCount) PlacePage(mPage, 1.0f);
    const bool input = AnyInput();
    // With no pages the right side is -1, so the closing branch is taken and the first input
    // leaves the comic.
    if (mPage < mPageCount - 1) {
      if (input || mIdleTime >= kIdleSeconds) {
        ++mPage;
        mPageTime = mIdleTime = 0.0f;
        PlaySoundOnce(kSoundWindowTo);
      }
    } else if (input) {
      gComicsExit = 0;
    }
  }
  ShowCaptions();
  if (CButtonModel* next = GetButtonModel(BUTTON_NEXT)) next->bVisible = mPage >= mPageCount - 1 ? 1 : 0;
  // The button and plain input meet here. The comic is marked as seen on leaving and not in Show,
  // so one broken off halfway plays again.
  if (gComicsExit == 0) {
    gRequestedState = mNextState;
    if (mIndex >= 0 && mIndex < kComicsScreenCount) gCurrentPlayer.mComicsSeen[mIndex] = 1;
  }
  return S_OK;
}

// Can be called repeatedly: the first call sets the count to 0 and later ones find nothing to
// release, as when Release is followed by the destructor.
void CComicsScreen::ReleasePages() {
  // The render list must not keep pointing at the pages.
  auto& drawn = mRenderList.mObjects;
  for (int i = 0; i < mPageCount && mPages; ++i) {
    drawn.erase(std::remove(drawn.begin(), drawn.end(), &mPages[i]), drawn.end());
    mPages[i].Release();
  }
  mPages.reset();
  mPageCount = 0;
  mStartPos.clear();
  mStartDir.clear();
  mEndPos.clear();
  mEndDir.clear();
}

long CComicsScreen::Release(int flag) {
  CFormModel::Release(flag);
  ReleasePages();
  return S_OK;
}
