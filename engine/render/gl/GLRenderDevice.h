#pragma once
// CGLRenderDevice: drawing through OpenGL 3.3 core (libepoxy) in the SDL window the window system made
// with SDL_WINDOW_OPENGL. The context is kept across ReInit when the window allows it; otherwise a new
// one is made and every device object is made again from its owner's copy when next drawn.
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
  long Draw(const SPipelineState& state, int type, const SDrawSource& source) override;

private:
  long CreateObjects(const SDevInitParams& params);
  void ApplyRenderState(const SPipelineState& state) const;
  void BindVertices(const SVertexDeclaration& declaration, const SDrawSource& source);
  void UpdateSize(int& width, int& height);

  SDL_Window* mWindow = nullptr;
  void* mContext = nullptr;
  // Lives exactly as long as the context; device objects hold a weak reference to it.
  std::shared_ptr<int> mLife;
  std::unique_ptr<CGLProgram> mProgram;
  GLuint mVertexArray = 0;
  GLuint mStream = 0;
};

}  // namespace kyrcore
