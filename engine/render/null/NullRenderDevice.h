#pragma once
// CNullRenderDevice: the device of headless runs. It has no context and draws nothing; the render
// system still loads meshes, texture sizes and fonts, so game logic and picking run as usual.
#include "render/RenderDevice.h"

namespace kyrcore {

class CNullRenderDevice : public CRenderDevice {
public:
  bool IsNull() const override { return true; }
  long Init(void* window, const SDevInitParams& params, int& width, int& height) override;
  long ReInit(void* window, const SDevInitParams& params, int& width, int& height) override;
  void Release() override { mReady = false; }
  long TestCooperativeLevel() override;
  long Begin() override;
  long Clear(uint32_t colour) override;
  long End() override;
  void FindModes(const SFindModeParams& query, std::vector<SDisplayModeI>& modes) override;
  bool IsWideMonitor() const override { return false; }
  std::unique_ptr<CDeviceTexture> CreateTexture(int width, int height, int channels,
                                                const uint8_t* pixels) override;
  std::unique_ptr<CDeviceBuffer> CreateBuffer(const void* data, std::size_t bytes) override;
  long Draw(const SPipelineState& state, int type, const SDrawSource& source) override;

private:
  bool mReady = false;
};

}  // namespace kyrcore
