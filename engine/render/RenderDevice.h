#pragma once
// CRenderDevice: what a drawing back end does for the render system. The render system keeps all state
// and resources; a device turns one draw with its full pipeline state into work for its API. Devices:
// gl/ (OpenGL 3.3 core) and null/ (draws nothing, for headless runs).
#include "math/KyrMath.h"
#include "render/RenderSetingsManager.h"
#include "render/RenderSystem.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kyrcore {

// A texture or buffer living on the device. It may die with the device's context (ReleaseAndSave,
// ReInit); the owner then makes a new one from its CPU copy.
class CDeviceTexture {
public:
  virtual ~CDeviceTexture() = default;
  virtual bool IsAlive() const = 0;
};

class CDeviceBuffer {
public:
  virtual ~CDeviceBuffer() = default;
  virtual bool IsAlive() const = 0;
};

// Everything the next draw depends on. A field added here is compared in SamePipeline
// (render/FrameRecord.cpp), or a changed picture could pass for the one shown.
struct SPipelineState {
  kyrmath::Mat4 World;
  kyrmath::Mat4 View;
  kyrmath::Mat4 Projection;
  kyrmath::Mat4 Texture0;
  bool TextureTransform = false;
  SRenderSeting Seting;
  SVertexDeclaration Declaration;
  bool LightEnabled = false;
  SLight Light;
  SMaterial Material;
  kyrmath::Vec4 GlobalAmbient{0, 0, 0, 0};
  // Multiplies the final colour: a mesh's sub-mesh colour when it is drawn without lighting.
  kyrmath::Vec4 Tint{1, 1, 1, 1};
  const CDeviceTexture* Texture = nullptr;
  bool Interface = false;
  bool InterfaceDepth = false;
};

// Vertices of one draw: either a device buffer or caller memory, starting at Offset bytes.
struct SDrawSource {
  const CDeviceBuffer* Buffer = nullptr;
  const void* Memory = nullptr;
  std::size_t Offset = 0;
  uint32_t Stride = 0;
  uint32_t VertexCount = 0;
};

class CRenderDevice {
public:
  virtual ~CRenderDevice() = default;
  virtual bool IsNull() const = 0;
  // width and height receive the screen's size in pixels: the settings' Width x Height, whatever the
  // window's drawable (the device fits the frame into it); the drawable's size when they give none.
  virtual long Init(void* window, const SDevInitParams& params, int& width, int& height) = 0;
  virtual long ReInit(void* window, const SDevInitParams& params, int& width, int& height) = 0;
  // Ends the context; every device object dies with it.
  virtual void Release() = 0;
  virtual long TestCooperativeLevel() = 0;
  virtual long Begin() = 0;
  virtual long Clear(uint32_t colour) = 0;
  virtual long End() = 0;
  virtual void FindModes(const SFindModeParams& query, std::vector<SDisplayModeI>& modes) = 0;
  virtual bool IsWideMonitor() const = 0;
  // channels 1 (an alpha mask, drawn as white with that alpha) or 4 (RGBA).
  virtual std::unique_ptr<CDeviceTexture> CreateTexture(int width, int height, int channels,
                                                        const uint8_t* pixels) = 0;
  virtual std::unique_ptr<CDeviceBuffer> CreateBuffer(const void* data, std::size_t bytes) = 0;
  // A buffer of bytes meant to be refilled every frame, and its refill from the start; devices
  // without them give null and false, and the render system then makes a new buffer each time.
  virtual std::unique_ptr<CDeviceBuffer> CreateStreamBuffer(std::size_t /*bytes*/) { return nullptr; }
  virtual bool UpdateBuffer(CDeviceBuffer& /*buffer*/, const void* /*data*/, std::size_t /*bytes*/) {
    return false;
  }
  // type: PT_* (render/RenderStates.h).
  virtual long Draw(const SPipelineState& state, int type, const SDrawSource& source) = 0;
  // Frames put on the screen so far. A device may leave out a frame whose picture is the one already
  // shown; it is not counted.
  virtual uint64_t GetShownFrames() const { return 0; }
  // The pixels drawn for the last frame shown: fewer than the picture's when a device draws only
  // where a frame differs from the one before.
  virtual long long GetDrawnPixels() const { return 0; }
};

}  // namespace kyrcore
