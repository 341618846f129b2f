/*
 * Plays a sequence of textures as a slideshow, fading each one in and out on a centred quad. Init
 * loads the textures and looks up the drawing settings, and has to succeed first. Update then
 * moves the phase and the image index on and writes the current alpha into the vertices, which
 * Render draws, so Update comes before Render in a frame. Both return false once the index has
 * passed the last image.
 */
#include "app/Logo.h"

#include "core/FileSystem.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/MString.h"
#include "core/Status.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

namespace {

constexpr const char* kSource = "Source\\Logo";
constexpr float kHalfSize = 256.0f;
constexpr uint32_t kWhite = 0x00FFFFFFu;

void LogError(const char* text, int line) { kyrcore::Report(kSource, line, text); }

}  // namespace

CLogo::CLogo() { PlaceQuad(0.0f, 0.0f); }

// The vertices start fully opaque; a Render before the first Update would show the image unfaded.
void CLogo::PlaceQuad(float centreX, float centreY) {
  // Corner signs and texture coordinates, in triangle-strip order.
  const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {-1, 1, 0, 1}, {1, 1, 1, 1}};
  for (int i = 0; i < 4; ++i)
    mVertices[i] = {centreX + corners[i][0] * kHalfSize,
                    centreY + corners[i][1] * kHalfSize,
                    0.0f,
                    0xFFFFFFFFu,
                    corners[i][2],
                    corners[i][3]};
}

CLogo::~CLogo() {
  ReleaseImages();
  mRender = nullptr;
  mInput = nullptr;
}

bool CLogo::Init(const char* folder, kyrcore::CRenderSystem* render, kyrcore::CInputSystem* input) {
  if (!ReleaseImages()) {
    LogError("Release Logo.", __LINE__);
    return false;
  }
  mRender = render;
  mInput = input;
  if (!mRender) return false;
  // Finding no image is not an error: Init can still succeed, and the first Update then returns
  // false.
  for (int n = 1; n <= kMaxImages; ++n) {
    MString file;
    file.Format("%s\\Logo00%d.jpg", folder, n);
    // The list ends at the first image that is not there; probing first keeps the log free of it.
    kyrcore::CTexture image;
    if (!kyrcore::FileExists(file.c_str()) || FAILED(mRender->LoadTexture(file.c_str(), image, 1, 0))) break;
    mImages.push_back(image);
  }
  mDeclaration = mRender->GetDeclarationID("XYZDiffuseTex1");
  if (mDeclaration < 0) {
    LogError("No find declaration XYZDiffuseTex1", __LINE__);
    return false;
  }
  mRenderSeting = mRender->GetRenderSetingID("MT_INTERFACE_TALPHA_3");
  if (mRenderSeting < 0) {
    LogError("No find render setings MT_INTERFACE_TALPHA_3", __LINE__);
    return false;
  }
  // At 800 x 600 the centre is (400, 300), so the quad spans x 144 to 656 and y 44 to 556.
  PlaceQuad(mRender->GetScreenWidth() / 2.0f, mRender->GetScreenHeight() / 2.0f);
  mImageIndex = 0;
  mPhase = PHASE_FADE_IN;
  mPhaseTime = 0.0f;
  return true;
}

// Subtracting 1 instead of zeroing keeps the excess: 0.98 plus a step of 0.05 returns true and
// leaves 0.03.
bool CLogo::AdvancePhase(float step) {
  mPhaseTime += step;
  if (mPhaseTime < 1.0f) return false;
  mPhaseTime -= 1.0f;
  return true;
}

bool CLogo::Update(float dt) {
  if (!HasImage()) return false;
  if (mInput && mInput->IsButton(0, kyrcore::INPUT_PRESSED)) {
    ++mImageIndex;
    // A click on the last image ends the show here.
    if (!HasImage()) return false;
    mPhase = PHASE_FADE_IN;
    mPhaseTime = 0.0f;
    mAlpha = 0.0f;
  }
  // The phases run in turn within one call, so a phase that ends here lets the next one begin.
  float step = dt / 2.0f;
  if (mPhase == PHASE_FADE_IN) {
    if (AdvancePhase(step)) {
      mAlpha = 1.0f;
      mPhase = PHASE_HOLD;
    } else {
      // Squaring makes the fade start slowly: one second in, the phase time is 0.5 and the alpha
      // 0.25.
      mAlpha = mPhaseTime * mPhaseTime;
    }
  }
  if (mPhase == PHASE_HOLD && AdvancePhase(step)) {
    mAlpha = 1.0f;
    mPhase = PHASE_FADE_OUT;
  }
  if (mPhase == PHASE_FADE_OUT) {
    if (AdvancePhase(step)) {
      mAlpha = 0.0f;
      mPhase = PHASE_FADE_IN;
      ++mImageIndex;
    } else {
      mAlpha = 1.0f - mPhaseTime * mPhaseTime;
    }
  }
  if (!HasImage()) return false;
  // An alpha of 0.5 gives 127 and the colour 0x7FFFFFFF; full alpha gives 254.
  uint32_t alphaByte = static_cast<uint32_t>(mAlpha * 254.0f);
  for (SVertex& vertex : mVertices) vertex.colour = (alphaByte << 24) | kWhite;
  return true;
}

bool CLogo::Render() {
  if (!HasImage() || !mRender) return false;
  if (FAILED(mRender->Clear())) {
    LogError("Clear back buffer.", __LINE__);
    return false;
  }
  if (FAILED(mRender->Begin())) {
    LogError("Begin render.", __LINE__);
    return false;
  }
  mRender->SetTransformIdentity();
  mRender->BeginInterfaceDraw(false);
  mRender->BindDeclaration(mDeclaration);
  mRender->BindRenderSeting(mRenderSeting);
  mRender->BindTexture(0, mImages[mImageIndex]);
  mRender->DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, 2, mVertices, sizeof(SVertex));
  mRender->EndInterfaceDraw();
  if (FAILED(mRender->End())) {
    LogError("Render end.", __LINE__);
    return false;
  }
  return true;
}

// With the list empty, HasImage is false whatever the index, so Update and Render do nothing until
// Init loads images again.
bool CLogo::ReleaseImages() {
  for (kyrcore::CTexture& image : mImages) image.Release();
  mImages.clear();
  return true;
}
