/*
 * Stands in for a real device by keeping one flag: Init and ReInit set it, Release clears it, and
 * the frame calls report S_OK or E_FAIL by it. Resource creation returns null whatever the flag
 * says.
 */
#include "render/null/NullRenderDevice.h"

#include "core/Status.h"

namespace kyrcore {

namespace {

// Sizes offered without a display, each with a few common rates.
const int kNullModes[][2] = {{800, 600}, {1024, 768}, {1280, 720}, {1280, 1024}, {1920, 1080}};

}  // namespace

long CNullRenderDevice::Init(void*, const SDevInitParams& params, int& width, int& height) {
  width = params.Width;
  height = params.Height;
  mReady = true;
  return S_OK;
}

long CNullRenderDevice::ReInit(void* window, const SDevInitParams& params, int& width, int& height) {
  return Init(window, params, width, height);
}

long CNullRenderDevice::TestCooperativeLevel() { return mReady ? S_OK : E_FAIL; }
long CNullRenderDevice::Begin() { return mReady ? S_OK : E_FAIL; }
long CNullRenderDevice::Clear(uint32_t) { return mReady ? S_OK : E_FAIL; }
long CNullRenderDevice::End() { return mReady ? S_OK : E_FAIL; }

// Sizes below either minimum are left out: with a minimum of 1024 by 768, 800x600 and 1280x720 go
// (720 is under 768) and three sizes remain.
void CNullRenderDevice::FindModes(const SFindModeParams& query, std::vector<SDisplayModeI>& modes) {
  modes.clear();
  for (const auto& size : kNullModes) {
    if (size[0] < query.MinWidth || size[1] < query.MinHeight) continue;
    SDisplayModeI mode;
    mode.Width = size[0];
    mode.Height = size[1];
    // The depth asked for is echoed back, so no size is refused over its depth.
    mode.BitsPerPixel = query.BitsPerPixel;
    mode.RefreshRates = {60, 75, 85};
    modes.push_back(mode);
  }
}

std::unique_ptr<CDeviceTexture> CNullRenderDevice::CreateTexture(int, int, int, const uint8_t*) {
  return nullptr;
}

std::unique_ptr<CDeviceBuffer> CNullRenderDevice::CreateBuffer(const void*, std::size_t) { return nullptr; }

// Succeeds even before Init, unlike the frame calls.
long CNullRenderDevice::Draw(const SPipelineState&, int, const SDrawSource&) { return S_OK; }

}  // namespace kyrcore
