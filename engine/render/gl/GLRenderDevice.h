#pragma once
// CGLRenderDevice: drawing through OpenGL 3.3 core (libepoxy) in the SDL window the window system made
// with SDL_WINDOW_OPENGL. The context is kept across ReInit when the window allows it; otherwise a new
// one is made and every device object is made again from its owner's copy when next drawn.
// Frames are drawn at the screen's size (the display mode asked for). When the window's drawable has
// another size (full screen on a larger desktop, a high-density display) they are drawn offscreen and
// shown scaled to fit, centred between black bars (see CLetterbox).
#include "render/RenderDevice.h"
#include "render/gl/GLProgram.h"

#include <memory>

struct SDL_Window;

namespace kyrcore {

class CGLRenderDevice : public CRenderDevice {
public:
  CGLRenderDevice();
  ~CGLRenderDevice() override;

  bool IsNull() const override { return false; }
  long Init(void* window, const SDevInitParams& params, int& width, int& height) override;
  long ReInit(void* window, const SDevInitParams& params, int& width, int& height) override;
  void Release() override;
  long TestCooperativeLevel() override;
  long Begin() override;
  long Clear(uint32_t colour) override;
  long End() override;
  void FindModes(const SFindModeParams& query, std::vector<SDisplayModeI>& modes) override;
  bool IsWideMonitor() const override;
  std::unique_ptr<CDeviceTexture> CreateTexture(int width, int height, int channels,
                                                const uint8_t* pixels) override;
  std::unique_ptr<CDeviceBuffer> CreateBuffer(const void* data, std::size_t bytes) override;
  std::unique_ptr<CDeviceBuffer> CreateStreamBuffer(std::size_t bytes) override;
  bool UpdateBuffer(CDeviceBuffer& buffer, const void* data, std::size_t bytes) override;
  long Draw(const SPipelineState& state, int type, const SDrawSource& source) override;

private:
  long CreateObjects(const SDevInitParams& params);
  void ApplyRenderState(const SPipelineState& state) const;
  void BindVertices(const SVertexDeclaration& declaration, const SDrawSource& source);
  // Takes the screen's size from the settings (the drawable's when they give none) and picks the
  // frame's target.
  void SetScreenSize(const SDevInitParams& params, int& width, int& height);
  // The next frame goes straight to the window when its drawable is the screen's size, else offscreen.
  void SelectTarget();
  bool MakeOffscreen();
  void ReleaseOffscreen();
  // Shows the offscreen frame letterboxed in the window's drawable.
  void PresentOffscreen();
  // Starts SDL's video for a mode query made before the window exists and keeps it until the device
  // goes; true when video is running.
  bool HoldVideo() const;

  SDL_Window* mWindow = nullptr;
  void* mContext = nullptr;
  // Lives exactly as long as the context; device objects hold a weak reference to it.
  std::shared_ptr<int> mLife;
  std::unique_ptr<CGLProgram> mProgram;
  GLuint mVertexArray = 0;
  GLuint mStream = 0;
  int mScreenWidth = 0;
  int mScreenHeight = 0;
  // The offscreen frame (colour and depth-stencil), made at the screen's size when first needed.
  GLuint mOffscreen = 0;
  GLuint mOffscreenColour = 0;
  GLuint mOffscreenDepth = 0;
  bool mDrawingOffscreen = false;
  bool mOffscreenFailed = false;
  mutable bool mVideoHeld = false;
};

}  // namespace kyrcore
