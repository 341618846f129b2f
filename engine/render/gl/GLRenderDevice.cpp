#include "render/gl/GLRenderDevice.h"

#include "core/Letterbox.h"
#include "core/Log.h"
#include "core/Status.h"
#include "render/RenderStates.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include <SDL.h>

namespace kyrcore {

namespace {

class CGLTexture : public CDeviceTexture {
public:
  CGLTexture(GLuint id, std::weak_ptr<int> life) : mId(id), mLife(std::move(life)) {}
  ~CGLTexture() override {
    if (IsAlive()) glDeleteTextures(1, &mId);
  }
  bool IsAlive() const override { return !mLife.expired(); }
  GLuint Id() const { return mId; }

private:
  GLuint mId;
  std::weak_ptr<int> mLife;
};

class CGLBuffer : public CDeviceBuffer {
public:
  CGLBuffer(GLuint id, std::weak_ptr<int> life, std::size_t size = 0)
      : mId(id), mLife(std::move(life)), mSize(size) {}
  ~CGLBuffer() override {
    if (IsAlive()) glDeleteBuffers(1, &mId);
  }
  bool IsAlive() const override { return !mLife.expired(); }
  GLuint Id() const { return mId; }
  // The size of a stream buffer's storage (0 for a buffer made with its data).
  std::size_t Size() const { return mSize; }

private:
  GLuint mId;
  std::weak_ptr<int> mLife;
  std::size_t mSize;
};

GLenum BlendFactor(uint32_t blend) {
  switch (blend) {
    case BLEND_ZERO: return GL_ZERO;
    case BLEND_ONE: return GL_ONE;
    case BLEND_SRCCOLOR: return GL_SRC_COLOR;
    case BLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case BLEND_SRCALPHA: return GL_SRC_ALPHA;
    case BLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case BLEND_DESTALPHA: return GL_DST_ALPHA;
    case BLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case BLEND_DESTCOLOR: return GL_DST_COLOR;
    case BLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    default: return GL_ONE;
  }
}

GLenum CompareFunc(uint32_t func) {
  static const GLenum funcs[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return func >= CMP_NEVER && func <= CMP_ALWAYS ? funcs[func - CMP_NEVER] : GL_LEQUAL;
}

GLenum PrimitiveMode(int type) {
  switch (type) {
    case PT_POINTLIST: return GL_POINTS;
    case PT_LINELIST: return GL_LINES;
    case PT_LINESTRIP: return GL_LINE_STRIP;
    case PT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case PT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    default: return GL_TRIANGLES;
  }
}

// Reports the failure and gives the status that says so.
long Fail(int line, const char* text) {
  Report("Source\\GLRenderDevice", line, text);
  return E_FAIL;
}

}  // namespace

CGLRenderDevice::CGLRenderDevice() = default;
CGLRenderDevice::~CGLRenderDevice() {
  Release();
  if (mVideoHeld) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool CGLRenderDevice::HoldVideo() const {
  // Kept open, not closed after the query: an X server whose last client leaves resets itself, and
  // the window system's connection made during that reset fails, so SDL quietly falls back to a video
  // driver that shows nothing.
  if (!mVideoHeld && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) mVideoHeld = true;
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

long CGLRenderDevice::Init(void* window, const SDevInitParams& params, int& width, int& height) {
  Release();
  mWindow = static_cast<SDL_Window*>(window);
  if (!mWindow) return Fail(__LINE__, "No window for the GL device.");
  mContext = SDL_GL_CreateContext(mWindow);
  if (!mContext) {
    InitError("Can't create the GL context: %s", SDL_GetError());
    ErrorAddFileAndLine("Source\\GLRenderDevice", __LINE__);
    AddDebugError();
    return E_FAIL;
  }
  if (epoxy_gl_version() < 33) {
    Release();
    return Fail(__LINE__, "OpenGL 3.3 is needed.");
  }
  mLife = std::make_shared<int>(0);
  if (FAILED(CreateObjects(params))) {
    Release();
    return E_FAIL;
  }
  SetScreenSize(params, width, height);
  return S_OK;
}

long CGLRenderDevice::CreateObjects(const SDevInitParams& params) {
  mProgram = std::make_unique<CGLProgram>();
  if (!mProgram->Build()) return Fail(__LINE__, "Can't build the shaders.");
  glGenVertexArrays(1, &mVertexArray);
  glBindVertexArray(mVertexArray);
  glGenBuffers(1, &mStream);
  glDisable(GL_CULL_FACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  int samples = 0;
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
  if (params.Antialias > 0 && samples > 0) {
    glEnable(GL_MULTISAMPLE);
  } else if (params.Antialias > 0) {
    InitError("Antialiasing %d is not available; drawing without it.", params.Antialias);
    ErrorAddFileAndLine("Source\\GLRenderDevice", __LINE__);
    AddDebugInfo();
  }
  SDL_GL_SetSwapInterval(1);
  return S_OK;
}

long CGLRenderDevice::ReInit(void* window, const SDevInitParams& params, int& width, int& height) {
  SDL_Window* next = static_cast<SDL_Window*>(window);
  // The context goes on in the new window when the window system made one like the old.
  if (mContext && next && SDL_GL_MakeCurrent(next, mContext) == 0) {
    mWindow = next;
    SetScreenSize(params, width, height);
    return S_OK;
  }
  return Init(window, params, width, height);
}

void CGLRenderDevice::Release() {
  if (!mContext) return;
  ReleaseOffscreen();
  mOffscreenFailed = false;
  mProgram.reset();
  if (mStream) glDeleteBuffers(1, &mStream);
  if (mVertexArray) glDeleteVertexArrays(1, &mVertexArray);
  mStream = mVertexArray = 0;
  mLife.reset();
  SDL_GL_DeleteContext(mContext);
  mContext = nullptr;
  mWindow = nullptr;
}

void CGLRenderDevice::SetScreenSize(const SDevInitParams& params, int& width, int& height) {
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(mWindow, &drawableWidth, &drawableHeight);
  const bool given = params.Width > 0 && params.Height > 0;
  if (mOffscreen && (!given || params.Width != mScreenWidth || params.Height != mScreenHeight))
    ReleaseOffscreen();
  mScreenWidth = width = given ? params.Width : drawableWidth;
  mScreenHeight = height = given ? params.Height : drawableHeight;
  SelectTarget();
}

void CGLRenderDevice::SelectTarget() {
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(mWindow, &drawableWidth, &drawableHeight);
  const CLetterbox letterbox(mScreenWidth, mScreenHeight, drawableWidth, drawableHeight);
  mDrawingOffscreen = !letterbox.IsIdentity() && MakeOffscreen();
  glBindFramebuffer(GL_FRAMEBUFFER, mDrawingOffscreen ? mOffscreen : 0);
  if (mDrawingOffscreen || letterbox.IsIdentity()) {
    glViewport(0, 0, mScreenWidth, mScreenHeight);
    return;
  }
  // Without an offscreen frame the picture is drawn straight into its place; the bars keep the
  // clear colour.
  const CLetterbox::SRect& picture = letterbox.GetPicture();
  glViewport(picture.X, drawableHeight - picture.Y - picture.Height, picture.Width, picture.Height);
}

bool CGLRenderDevice::MakeOffscreen() {
  if (mOffscreen) return true;
  if (mOffscreenFailed) return false;
  glGenFramebuffers(1, &mOffscreen);
  glGenRenderbuffers(1, &mOffscreenColour);
  glGenRenderbuffers(1, &mOffscreenDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, mOffscreenColour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, mScreenWidth, mScreenHeight);
  glBindRenderbuffer(GL_RENDERBUFFER, mOffscreenDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, mScreenWidth, mScreenHeight);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, mOffscreen);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mOffscreenColour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mOffscreenDepth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (complete) return true;
  ReleaseOffscreen();
  // Tried once per context: the frame is then drawn into the window's picture area directly.
  mOffscreenFailed = true;
  InitError("No offscreen frame of %d x %d; drawing into the window.", mScreenWidth, mScreenHeight);
  ErrorAddFileAndLine("Source\\GLRenderDevice", __LINE__);
  AddDebugWarning();
  return false;
}

void CGLRenderDevice::ReleaseOffscreen() {
  if (mOffscreen) glDeleteFramebuffers(1, &mOffscreen);
  if (mOffscreenColour) glDeleteRenderbuffers(1, &mOffscreenColour);
  if (mOffscreenDepth) glDeleteRenderbuffers(1, &mOffscreenDepth);
  mOffscreen = mOffscreenColour = mOffscreenDepth = 0;
  mDrawingOffscreen = false;
}

void CGLRenderDevice::PresentOffscreen() {
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(mWindow, &drawableWidth, &drawableHeight);
  const CLetterbox::SRect picture =
      CLetterbox(mScreenWidth, mScreenHeight, drawableWidth, drawableHeight).GetPicture();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, mOffscreen);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // GL counts rows from the bottom.
  const int bottom = drawableHeight - picture.Y - picture.Height;
  glBlitFramebuffer(0, 0, mScreenWidth, mScreenHeight, picture.X, bottom, picture.X + picture.Width,
                    bottom + picture.Height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

long CGLRenderDevice::TestCooperativeLevel() { return mContext ? S_OK : E_FAIL; }

long CGLRenderDevice::Begin() { return mContext ? S_OK : E_FAIL; }

long CGLRenderDevice::Clear(uint32_t colour) {
  if (!mContext) return E_FAIL;
  glDepthMask(GL_TRUE);
  glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f, (colour & 0xFF) / 255.0f,
               (colour >> 24) / 255.0f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return S_OK;
}

long CGLRenderDevice::End() {
  if (!mContext) return E_FAIL;
  if (mDrawingOffscreen) PresentOffscreen();
  SDL_GL_SwapWindow(mWindow);
  // The drawable may have changed size meanwhile (the window was resized or left full screen).
  SelectTarget();
  return S_OK;
}

void CGLRenderDevice::FindModes(const SFindModeParams& query, std::vector<SDisplayModeI>& modes) {
  modes.clear();
  SDL_DisplayMode desktop;
  if (!HoldVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return;
  std::map<std::pair<int, int>, std::vector<int>> sizes;
  auto add = [&](int w, int h, int rate) {
    if (w < query.MinWidth || h < query.MinHeight || w > desktop.w || h > desktop.h) return;
    std::vector<int>& rates = sizes[{w, h}];
    int r = rate > 0 ? rate : 60;
    if (std::find(rates.begin(), rates.end(), r) == rates.end()) rates.push_back(r);
  };
  for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) == 0) add(mode.w, mode.h, mode.refresh_rate);
  }
  // Windowed play works at any size the desktop holds.
  add(1024, 768, desktop.refresh_rate);
  add(800, 600, desktop.refresh_rate);
  for (auto& [size, rates] : sizes) {
    std::sort(rates.begin(), rates.end());
    SDisplayModeI mode;
    mode.Width = size.first;
    mode.Height = size.second;
    mode.BitsPerPixel = query.BitsPerPixel;
    mode.RefreshRates = rates;
    modes.push_back(mode);
  }
}

bool CGLRenderDevice::IsWideMonitor() const {
  SDL_DisplayMode desktop;
  if (!HoldVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.h <= 0) return false;
  return desktop.w * 3 > desktop.h * 4 + desktop.h / 50;
}

std::unique_ptr<CDeviceTexture> CGLRenderDevice::CreateTexture(int width, int height, int channels,
                                                               const uint8_t* pixels) {
  if (!mContext || width <= 0 || height <= 0 || !pixels) return nullptr;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  bool mask = channels == 1;
  glTexImage2D(GL_TEXTURE_2D, 0, mask ? GL_R8 : GL_RGBA8, width, height, 0, mask ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (mask) {
    // An alpha mask reads as white with the mask as alpha.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }
  return std::make_unique<CGLTexture>(id, mLife);
}

std::unique_ptr<CDeviceBuffer> CGLRenderDevice::CreateBuffer(const void* data, std::size_t bytes) {
  if (!mContext || !data || bytes == 0) return nullptr;
  GLuint id = 0;
  glGenBuffers(1, &id);
  glBindBuffer(GL_ARRAY_BUFFER, id);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
  return std::make_unique<CGLBuffer>(id, mLife);
}

std::unique_ptr<CDeviceBuffer> CGLRenderDevice::CreateStreamBuffer(std::size_t bytes) {
  if (!mContext || bytes == 0) return nullptr;
  GLuint id = 0;
  glGenBuffers(1, &id);
  glBindBuffer(GL_ARRAY_BUFFER, id);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
  return std::make_unique<CGLBuffer>(id, mLife, bytes);
}

bool CGLRenderDevice::UpdateBuffer(CDeviceBuffer& buffer, const void* data, std::size_t bytes) {
  auto& gl = static_cast<CGLBuffer&>(buffer);
  if (!mContext || !gl.IsAlive() || !data || bytes > gl.Size()) return false;
  glBindBuffer(GL_ARRAY_BUFFER, gl.Id());
  // Orphaning the old storage lets the driver keep drawing last frame's vertices without a stall.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.Size()), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  return true;
}

void CGLRenderDevice::ApplyRenderState(const SPipelineState& s) const {
  const SRenderSeting& r = s.Seting;
  if (r.Blend) {
    glEnable(GL_BLEND);
    glBlendFunc(BlendFactor(r.SrcBlend), BlendFactor(r.DestBlend));
  } else {
    glDisable(GL_BLEND);
  }
  bool depth = r.DepthTest && (!s.Interface || s.InterfaceDepth);
  if (depth) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(CompareFunc(r.DepthFunc));
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(depth && r.DepthWrite ? GL_TRUE : GL_FALSE);
}

void CGLRenderDevice::BindVertices(const SVertexDeclaration& d, const SDrawSource& source) {
  glBindVertexArray(mVertexArray);
  // With a buffer bound, GL takes byte offsets in the pointer argument; counted as a number, since
  // arithmetic on a null pointer is undefined.
  std::uintptr_t base = 0;
  if (source.Buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<const CGLBuffer*>(source.Buffer)->Id());
    base += source.Offset;
  } else {
    glBindBuffer(GL_ARRAY_BUFFER, mStream);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(source.Stride) * source.VertexCount,
                 static_cast<const char*>(source.Memory) + source.Offset, GL_STREAM_DRAW);
  }
  GLsizei stride = static_cast<GLsizei>(source.Stride);
  auto attribute = [&](GLuint location, int offset, GLint size, GLenum type, GLboolean normalised) {
    if (offset < 0) {
      glDisableVertexAttribArray(location);
      return false;
    }
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalised, stride,
                          reinterpret_cast<const void*>(base + static_cast<std::uintptr_t>(offset)));
    return true;
  };
  attribute(CGLProgram::kPosition, d.Position, 3, GL_FLOAT, GL_FALSE);
  // Parts a vertex lacks read as constants: normal up, opaque white, texture corner 0.
  if (!attribute(CGLProgram::kNormal, d.Normal, 3, GL_FLOAT, GL_FALSE))
    glVertexAttrib3f(CGLProgram::kNormal, 0.0f, 1.0f, 0.0f);
  // ARGB words are the bytes B, G, R, A in memory.
  if (!attribute(CGLProgram::kDiffuse, d.Diffuse, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE))
    glVertexAttrib4f(CGLProgram::kDiffuse, 1.0f, 1.0f, 1.0f, 1.0f);
  if (!attribute(CGLProgram::kTexCoord, d.TexCoord, 2, GL_FLOAT, GL_FALSE))
    glVertexAttrib2f(CGLProgram::kTexCoord, 0.0f, 0.0f);
}

long CGLRenderDevice::Draw(const SPipelineState& state, int type, const SDrawSource& source) {
  if (!mContext || source.VertexCount == 0 || (!source.Buffer && !source.Memory)) return E_FAIL;
  if (source.Buffer && !source.Buffer->IsAlive()) return E_FAIL;
  const CGLTexture* texture = static_cast<const CGLTexture*>(state.Texture);
  bool hasTexture = texture && texture->IsAlive();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, hasTexture ? texture->Id() : 0);
  mProgram->Apply(state, hasTexture);
  ApplyRenderState(state);
  BindVertices(state.Declaration, source);
  glDrawArrays(PrimitiveMode(type), 0, static_cast<GLsizei>(source.VertexCount));
  return glGetError() == GL_NO_ERROR ? S_OK : E_FAIL;
}

}  // namespace kyrcore
