#include "render/gl/GLRenderDevice.h"

#include "core/Letterbox.h"
#include "core/Log.h"
#include "core/Status.h"
#include "render/RenderStates.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include <SDL.h>

namespace kyrcore {

namespace {

using Life = std::weak_ptr<CGLRenderDevice*>;

// Device objects carry a serial number never handed out twice, by which a held frame names them.
class CGLTexture : public CDeviceTexture {
public:
  CGLTexture(GLuint id, Life life, uint64_t serial) : mId(id), mLife(std::move(life)), mSerial(serial) {}
  ~CGLTexture() override {
    if (auto device = mLife.lock()) {
      (*device)->FlushUsing(mSerial);
      glDeleteTextures(1, &mId);
    }
  }
  bool IsAlive() const override { return !mLife.expired(); }
  GLuint Id() const { return mId; }
  uint64_t Serial() const { return mSerial; }

private:
  GLuint mId;
  Life mLife;
  uint64_t mSerial;
};

// Buffers up to this size keep a copy of what they hold, from which a draw's area is found.
constexpr std::size_t kKeptBufferBytes = 64 * 1024;

class CGLBuffer : public CDeviceBuffer {
public:
  CGLBuffer(GLuint id, Life life, uint64_t serial, std::size_t size = 0)
      : mId(id), mLife(std::move(life)), mSerial(serial), mSize(size) {}
  CGLBuffer(GLuint id, Life life, uint64_t serial, const void* data, std::size_t bytes)
      : CGLBuffer(id, std::move(life), serial) {
    Keep(data, bytes);
  }
  ~CGLBuffer() override {
    if (auto device = mLife.lock()) {
      (*device)->FlushUsing(mSerial);
      glDeleteBuffers(1, &mId);
    }
  }
  bool IsAlive() const override { return !mLife.expired(); }
  GLuint Id() const { return mId; }
  uint64_t Serial() const { return mSerial; }
  // The size of a stream buffer's storage (0 for a buffer made with its data).
  std::size_t Size() const { return mSize; }
  // Counts the refills that changed what the buffer holds; a refill with the same bytes keeps it.
  uint64_t Version() const { return mVersion; }
  void Refilled(const void* data, std::size_t bytes) {
    const uint64_t hash = Fnv1a(data, bytes);
    if (hash != mHash) ++mVersion;
    mHash = hash;
    Keep(data, bytes);
  }
  // What the buffer holds, when it is small enough to be kept; empty otherwise.
  const std::vector<unsigned char>& Bytes() const { return mBytes; }

private:
  void Keep(const void* data, std::size_t bytes) {
    const auto* first = static_cast<const unsigned char*>(data);
    if (bytes <= kKeptBufferBytes) mBytes.assign(first, first + bytes);
    else
      mBytes.clear();
  }

  static uint64_t Fnv1a(const void* data, std::size_t bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < bytes; ++i)
      hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    return hash ^ bytes;
  }

  GLuint mId;
  Life mLife;
  uint64_t mSerial;
  std::size_t mSize;
  uint64_t mVersion = 0;
  uint64_t mHash = 0;
  std::vector<unsigned char> mBytes;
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
  static const GLenum funcs[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                 GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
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

namespace {

// Room for many frames of interface quads and text before the streaming buffer starts over.
constexpr std::size_t kStreamBytes = 1 << 20;

// The devices with a context, for FlushAll.
std::vector<CGLRenderDevice*>& LiveDevices() {
  static std::vector<CGLRenderDevice*> devices;
  return devices;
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
  mLife = std::make_shared<CGLRenderDevice*>(this);
  SDL_AddEventWatch(&CGLRenderDevice::OnEvent, this);
  LiveDevices().push_back(this);
  if (FAILED(CreateObjects(params))) {
    Release();
    return E_FAIL;
  }
  SetScreenSize(params, width, height);
  return S_OK;
}

long CGLRenderDevice::CreateObjects(const SDevInitParams& params) {
  mPrograms = std::make_unique<CGLProgramCache>();
  if (!mPrograms->Build()) return Fail(__LINE__, "Can't build the shaders.");
  mGL = SGLState();
  mFrame.Clear();
  mShown.Clear();
  mHolding = true;
  mSameSoFar = true;
  mRedraw = true;
  // A new context has no viewport of ours yet.
  mPictureWidth = mPictureHeight = -1;
  glGenVertexArrays(1, &mVertexArray);
  glBindVertexArray(mVertexArray);
  glGenBuffers(1, &mStream);
  mStreamSize = mStreamUsed = 0;
  glDisable(GL_CULL_FACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glActiveTexture(GL_TEXTURE0);
  // Parts a vertex lacks read as constants: normal up, opaque white, texture corner 0.
  glVertexAttrib3f(CGLProgram::kNormal, 0.0f, 1.0f, 0.0f);
  glVertexAttrib4f(CGLProgram::kDiffuse, 1.0f, 1.0f, 1.0f, 1.0f);
  glVertexAttrib2f(CGLProgram::kTexCoord, 0.0f, 0.0f);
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
  ChoosePresentation();
  return S_OK;
}

void CGLRenderDevice::ChoosePresentation() {
  // A multisampled back buffer is resolved when it is swapped; a part of it copied might not be.
  int samples = 0;
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
  mSubCopy = samples > 0 ? nullptr : CSubBufferCopy::ForCurrentContext();
}

long CGLRenderDevice::ReInit(void* window, const SDevInitParams& params, int& width, int& height) {
  SDL_Window* next = static_cast<SDL_Window*>(window);
  // The context goes on in the new window when the window system made one like the old.
  if (mContext && next && SDL_GL_MakeCurrent(next, mContext) == 0) {
    mWindow = next;
    mRedraw = true;
    ChoosePresentation();
    SetScreenSize(params, width, height);
    return S_OK;
  }
  return Init(window, params, width, height);
}

void CGLRenderDevice::Release() {
  if (!mContext) return;
  mPrograms.reset();
  mSubCopy.reset();
  if (mStream) glDeleteBuffers(1, &mStream);
  if (mVertexArray) glDeleteVertexArrays(1, &mVertexArray);
  mStream = mVertexArray = 0;
  mLife.reset();
  SDL_DelEventWatch(&CGLRenderDevice::OnEvent, this);
  auto& live = LiveDevices();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  mFrame.Clear();
  mShown.Clear();
  SDL_GL_DeleteContext(mContext);
  mContext = nullptr;
  mWindow = nullptr;
}

void CGLRenderDevice::SetScreenSize(const SDevInitParams& params, int& width, int& height) {
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(mWindow, &drawableWidth, &drawableHeight);
  const bool given = params.Width > 0 && params.Height > 0;
  mScreenWidth = width = given ? params.Width : drawableWidth;
  mScreenHeight = height = given ? params.Height : drawableHeight;
  PlacePicture();
}

bool CGLRenderDevice::PlacePicture() {
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(mWindow, &drawableWidth, &drawableHeight);
  const CLetterbox letterbox(mScreenWidth, mScreenHeight, drawableWidth, drawableHeight);
  const CLetterbox::SRect& picture = letterbox.GetPicture();
  // GL counts rows from the bottom.
  const int bottom = drawableHeight - picture.Y - picture.Height;
  mLetterboxed = !letterbox.IsIdentity();
  if (picture.X == mPictureX && bottom == mPictureY && picture.Width == mPictureWidth &&
      picture.Height == mPictureHeight)
    return false;
  mPictureX = picture.X;
  mPictureY = bottom;
  mPictureWidth = picture.Width;
  mPictureHeight = picture.Height;
  glViewport(mPictureX, mPictureY, mPictureWidth, mPictureHeight);
  glScissor(mPictureX, mPictureY, mPictureWidth, mPictureHeight);
  // Its areas were found for the old place.
  mShown.Clear();
  return true;
}

long CGLRenderDevice::TestCooperativeLevel() { return mContext ? S_OK : E_FAIL; }

long CGLRenderDevice::Begin() { return mContext ? S_OK : E_FAIL; }

long CGLRenderDevice::Clear(uint32_t colour) {
  if (!mContext) return E_FAIL;
  CFrameRecord::SCommand command;
  command.Kind = CFrameRecord::EKind::Clear;
  command.Colour = colour;
  Submit(command, nullptr, 0);
  return S_OK;
}

void CGLRenderDevice::ClearNow(uint32_t colour) {
  if (mGL.DepthMask != GL_TRUE) {
    glDepthMask(GL_TRUE);
    mGL.DepthMask = GL_TRUE;
  }
  glClearDepth(1.0);
  const bool bars = mLetterboxed && !mInDamage;
  if (bars) {
    // The bars, then the picture in the clear colour; the scissor keeps every draw off the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
  }
  glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f, (colour & 0xFF) / 255.0f,
               (colour >> 24) / 255.0f);
  glClear(bars ? GL_COLOR_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

long CGLRenderDevice::End() {
  if (!mContext) return E_FAIL;
  // The drawable may have changed size meanwhile (the window was resized or left full screen).
  const bool moved = PlacePicture();
  if (!mLetterboxed) glDisable(GL_SCISSOR_TEST);
  if (mSubCopy) {
    EndByDamage(moved);
    return S_OK;
  }
  const bool unchanged = mSameSoFar && !moved && !mRedraw && mFrame.Size() == mShown.Size();
  mSameSoFar = true;
  if (unchanged) {
    mFrame.Clear();
    // The window keeps its picture; the frames after this one are held back while they repeat it.
    mHolding = true;
    return S_OK;
  }
  Flush();
  SDL_GL_SwapWindow(mWindow);
  mDrawnPixels = PictureRect().Area();
  ++mShownFrames;
  std::swap(mFrame, mShown);
  mFrame.Clear();
  // Part of a frame drawn before the picture moved is in the wrong place: the next one is shown too.
  mRedraw = moved;
  // After a changed picture the next is drawn as it comes, for most such frames change too.
  mHolding = false;
  return S_OK;
}

void CGLRenderDevice::EndByDamage(bool moved) {
  const SPixelRect picture = PictureRect();
  const bool whole = !mHolding || moved || mRedraw;
  if (!whole) mFrame.FindDamage(mShown, mDamage);
  if (!whole && mDamage.IsEmpty()) {
    // The window keeps its picture, and the back buffer the same one.
    mFrame.Clear();
    return;
  }
  const bool cleared = mFrame.Size() > 0 && mFrame[0].Kind == CFrameRecord::EKind::Clear;
  // Past about half the picture, drawing it all costs no more than drawing the parts.
  if (whole || !cleared || mDamage.Area() * 2 > picture.Area()) {
    Flush();
    ShowWhole();
    mDrawnPixels = picture.Area();
  } else {
    DrawDamage();
    for (const SPixelRect& r : mDamage) mSubCopy->Copy(r.Left, r.Bottom, r.Right - r.Left, r.Top - r.Bottom);
    mDrawnPixels = mDamage.Area();
  }
  ++mShownFrames;
  std::swap(mFrame, mShown);
  mFrame.Clear();
  // A frame recorded before the picture moved has its areas in the old place.
  if (moved) mShown.Clear();
  mRedraw = moved;
  mHolding = true;
}

void CGLRenderDevice::DrawDamage() {
  mHolding = false;
  mInDamage = true;
  glEnable(GL_SCISSOR_TEST);
  for (const SPixelRect& r : mDamage) {
    glScissor(r.Left, r.Bottom, r.Right - r.Left, r.Top - r.Bottom);
    // Refills are carried out in every pass: a later draw reads what the buffer held at its turn.
    for (std::size_t i = 0; i < mFrame.Size(); ++i)
      if (mFrame[i].Kind != CFrameRecord::EKind::Draw || mFrame[i].Area.Touches(r)) Execute(mFrame[i]);
  }
  mInDamage = false;
  glScissor(mPictureX, mPictureY, mPictureWidth, mPictureHeight);
  if (!mLetterboxed) glDisable(GL_SCISSOR_TEST);
}

void CGLRenderDevice::ShowWhole() {
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(mWindow, &drawableWidth, &drawableHeight);
  mSubCopy->Copy(0, 0, drawableWidth, drawableHeight);
}

SPixelRect CGLRenderDevice::PictureRect() const {
  return {mPictureX, mPictureY, mPictureX + mPictureWidth, mPictureY + mPictureHeight};
}

CPixelRegion CGLRenderDevice::AreaOf(const CFrameRecord::SCommand& command, const void* vertices,
                                     std::size_t bytes) const {
  CPixelRegion area;
  switch (command.Kind) {
    case CFrameRecord::EKind::Clear: area.Add(PictureRect()); return area;
    case CFrameRecord::EKind::Refill: return area;
    case CFrameRecord::EKind::Draw: break;
  }
  if (const auto* buffer = static_cast<const CGLBuffer*>(command.Source.Buffer))
    return DrawArea(command.State, command.Type, command.Source, buffer->Bytes().data(), buffer->Bytes().size(),
                    PictureRect());
  return DrawArea(command.State, command.Type, command.Source, vertices, bytes, PictureRect());
}

void CGLRenderDevice::Submit(const CFrameRecord::SCommand& command, const void* data, std::size_t bytes) {
  const std::size_t index = mFrame.Size();
  if (mSubCopy) {
    // Held to the frame's end, which draws only what it must. A command like the shown one in its
    // place changes the pixels that one did.
    mFrame.Add(command, data, bytes);
    mFrame.SetArea(index, mFrame.Same(index, mShown, index) ? mShown[index].Area : AreaOf(command, data, bytes));
    if (!mHolding) Execute(mFrame[index]);
    return;
  }
  mFrame.Add(command, data, bytes);
  mSameSoFar = mSameSoFar && mFrame.Same(index, mShown, index);
  if (!mHolding) Execute(mFrame[index]);
  else if (!mSameSoFar)
    Flush();
}

void CGLRenderDevice::FlushAll() {
  for (CGLRenderDevice* device : LiveDevices()) device->Flush();
}

void CGLRenderDevice::Flush() {
  // Nothing held yet: the frame may still be drawn only where it changes.
  if (!mHolding || mFrame.Size() == 0) return;
  mHolding = false;
  for (std::size_t i = 0; i < mFrame.Size(); ++i) Execute(mFrame[i]);
}

void CGLRenderDevice::FlushUsing(uint64_t serial) {
  if (!mHolding) return;
  for (std::size_t i = 0; i < mFrame.Size(); ++i) {
    const CFrameRecord::SCommand& command = mFrame[i];
    if (command.BufferSerial == serial || command.TextureSerial == serial) {
      Flush();
      return;
    }
  }
}

void CGLRenderDevice::Execute(const CFrameRecord::SCommand& command) {
  switch (command.Kind) {
    case CFrameRecord::EKind::Clear: ClearNow(command.Colour); break;
    case CFrameRecord::EKind::Refill: {
      auto& gl = static_cast<CGLBuffer&>(*command.Buffer);
      BindArrayBuffer(gl.Id());
      // Orphaning the old storage lets the driver keep drawing last frame's vertices without a stall.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.Size()), nullptr, GL_STREAM_DRAW);
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(command.ByteCount), mFrame.BytesOf(command));
      break;
    }
    case CFrameRecord::EKind::Draw: DrawNow(command); break;
  }
}

int CGLRenderDevice::OnEvent(void* device, SDL_Event* event) {
  auto* self = static_cast<CGLRenderDevice*>(device);
  if (event->type != SDL_WINDOWEVENT || !self->mWindow ||
      event->window.windowID != SDL_GetWindowID(self->mWindow))
    return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: self->mRedraw = true; break;
    default: break;
  }
  return 0;
}

void CGLRenderDevice::FindModes(const SFindModeParams& query, std::vector<SDisplayModeI>& modes) {
  modes.clear();
  SDL_DisplayMode desktop;
  if (!HoldVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
    Report("Source\\GLRenderDevice", __LINE__, std::string("No video: ") + SDL_GetError());
    return;
  }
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
  // As with buffers: the name of a deleted texture comes back while the cache may still hold it.
  glBindTexture(GL_TEXTURE_2D, id);
  mGL.Texture = id;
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
  return std::make_unique<CGLTexture>(id, mLife, mNextSerial++);
}

std::unique_ptr<CDeviceBuffer> CGLRenderDevice::CreateBuffer(const void* data, std::size_t bytes) {
  if (!mContext || !data || bytes == 0) return nullptr;
  GLuint id = 0;
  glGenBuffers(1, &id);
  BindNewArrayBuffer(id);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
  return std::make_unique<CGLBuffer>(id, mLife, mNextSerial++, data, bytes);
}

std::unique_ptr<CDeviceBuffer> CGLRenderDevice::CreateStreamBuffer(std::size_t bytes) {
  if (!mContext || bytes == 0) return nullptr;
  GLuint id = 0;
  glGenBuffers(1, &id);
  BindNewArrayBuffer(id);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
  return std::make_unique<CGLBuffer>(id, mLife, mNextSerial++, bytes);
}

bool CGLRenderDevice::UpdateBuffer(CDeviceBuffer& buffer, const void* data, std::size_t bytes) {
  auto& gl = static_cast<CGLBuffer&>(buffer);
  if (!mContext || !gl.IsAlive() || !data || bytes > gl.Size()) return false;
  gl.Refilled(data, bytes);
  CFrameRecord::SCommand command;
  command.Kind = CFrameRecord::EKind::Refill;
  command.Buffer = &gl;
  command.BufferSerial = gl.Serial();
  Submit(command, data, bytes);
  return true;
}

void CGLRenderDevice::ApplyRenderState(const SPipelineState& s) {
  const SRenderSeting& r = s.Seting;
  if (r.Blend != mGL.Blend) {
    r.Blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    mGL.Blend = r.Blend;
  }
  const GLenum src = BlendFactor(r.SrcBlend), dest = BlendFactor(r.DestBlend);
  if (r.Blend && (src != mGL.SrcBlend || dest != mGL.DestBlend)) {
    glBlendFunc(src, dest);
    mGL.SrcBlend = src;
    mGL.DestBlend = dest;
  }
  const bool depth = r.DepthTest && (!s.Interface || s.InterfaceDepth);
  if (depth != mGL.DepthTest) {
    depth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    mGL.DepthTest = depth;
  }
  const GLenum func = CompareFunc(r.DepthFunc);
  if (depth && func != mGL.DepthFunc) {
    glDepthFunc(func);
    mGL.DepthFunc = func;
  }
  const GLboolean mask = depth && r.DepthWrite ? GL_TRUE : GL_FALSE;
  if (mask != mGL.DepthMask) {
    glDepthMask(mask);
    mGL.DepthMask = mask;
  }
}

void CGLRenderDevice::BindTexture(GLuint id) {
  if (id == mGL.Texture) return;
  glBindTexture(GL_TEXTURE_2D, id);
  mGL.Texture = id;
}

void CGLRenderDevice::BindArrayBuffer(GLuint id) {
  if (id == mGL.ArrayBuffer) return;
  glBindBuffer(GL_ARRAY_BUFFER, id);
  mGL.ArrayBuffer = id;
}

void CGLRenderDevice::BindNewArrayBuffer(GLuint id) {
  // A deleted buffer leaves the binding at 0 while the cache may still hold its name, which the driver hands
  // out again: a fresh name is always bound.
  glBindBuffer(GL_ARRAY_BUFFER, id);
  mGL.ArrayBuffer = id;
}

std::size_t CGLRenderDevice::Stream(const void* data, std::size_t bytes, std::size_t alignment) {
  BindArrayBuffer(mStream);
  std::size_t at = (mStreamUsed + alignment - 1) / alignment * alignment;
  if (at + bytes > mStreamSize) {
    // A fresh store: draws still reading the old one keep it until they are done.
    mStreamSize = std::max(kStreamBytes, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mStreamSize), nullptr, GL_STREAM_DRAW);
    at = 0;
  }
  // Unsynchronised: this range has not been handed to any draw since the store was made.
  void* target = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes),
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (target) {
    std::memcpy(target, data, bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes), data);
  }
  mStreamUsed = at + bytes;
  return at;
}

void CGLRenderDevice::SetAttribute(GLuint location, int offset, GLint size, GLenum type, GLboolean normalised,
                                   GLuint buffer, std::uintptr_t base, GLsizei stride) {
  SAttribute& a = mGL.Attributes[location];
  if (offset < 0) {
    // Reads the constant set when the context was made.
    if (a.Enabled) glDisableVertexAttribArray(location);
    a.Enabled = false;
    return;
  }
  if (!a.Enabled) glEnableVertexAttribArray(location);
  a.Enabled = true;
  const std::uintptr_t pointer = base + static_cast<std::uintptr_t>(offset);
  if (a.Buffer == buffer && a.Pointer == pointer && a.Stride == stride) return;
  BindArrayBuffer(buffer);
  // With a buffer bound, GL takes byte offsets in the pointer argument; counted as a number, since
  // arithmetic on a null pointer is undefined.
  glVertexAttribPointer(location, size, type, normalised, stride, reinterpret_cast<const void*>(pointer));
  a.Buffer = buffer;
  a.Pointer = pointer;
  a.Stride = stride;
}

GLint CGLRenderDevice::BindVertices(const SVertexDeclaration& d, const SDrawSource& source) {
  const std::size_t bytes = static_cast<std::size_t>(source.Stride) * source.VertexCount;
  GLuint buffer = mStream;
  std::size_t offset = source.Offset;
  if (source.Buffer) buffer = static_cast<const CGLBuffer*>(source.Buffer)->Id();
  else
    offset = Stream(static_cast<const char*>(source.Memory) + source.Offset, bytes, source.Stride);
  // Vertices a whole number of strides into the buffer are reached by the draw's first vertex, so
  // the attributes keep pointing where they did.
  const std::uintptr_t base = offset % source.Stride;
  const GLsizei stride = static_cast<GLsizei>(source.Stride);
  SetAttribute(CGLProgram::kPosition, d.Position, 3, GL_FLOAT, GL_FALSE, buffer, base, stride);
  SetAttribute(CGLProgram::kNormal, d.Normal, 3, GL_FLOAT, GL_FALSE, buffer, base, stride);
  // ARGB words are the bytes B, G, R, A in memory.
  SetAttribute(CGLProgram::kDiffuse, d.Diffuse, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, buffer, base, stride);
  SetAttribute(CGLProgram::kTexCoord, d.TexCoord, 2, GL_FLOAT, GL_FALSE, buffer, base, stride);
  return static_cast<GLint>(offset / source.Stride);
}

long CGLRenderDevice::Draw(const SPipelineState& state, int type, const SDrawSource& source) {
  if (!mContext || source.VertexCount == 0 || source.Stride == 0 || (!source.Buffer && !source.Memory))
    return E_FAIL;
  if (source.Buffer && !source.Buffer->IsAlive()) return E_FAIL;
  CFrameRecord::SCommand command;
  command.Kind = CFrameRecord::EKind::Draw;
  command.State = state;
  command.Type = type;
  command.Source = source;
  const auto* texture = static_cast<const CGLTexture*>(state.Texture);
  // A texture of an ended context draws as none; the record keeps no pointer to it, since its end
  // would not be told to a held frame.
  if (texture && texture->IsAlive()) command.TextureSerial = texture->Serial();
  else
    command.State.Texture = nullptr;
  const void* vertices = nullptr;
  std::size_t bytes = 0;
  if (const auto* buffer = static_cast<const CGLBuffer*>(source.Buffer)) {
    command.BufferSerial = buffer->Serial();
    command.BufferVersion = buffer->Version();
  } else {
    // Caller memory is copied into the record, which the draw then reads from its start.
    vertices = static_cast<const char*>(source.Memory) + source.Offset;
    bytes = static_cast<std::size_t>(source.Stride) * source.VertexCount;
    command.Source.Offset = 0;
  }
  Submit(command, vertices, bytes);
  return S_OK;
}

void CGLRenderDevice::DrawNow(const CFrameRecord::SCommand& command) {
  const SPipelineState& state = command.State;
  SDrawSource source = command.Source;
  if (!source.Buffer) source.Memory = mFrame.BytesOf(command);
  const auto* texture = static_cast<const CGLTexture*>(state.Texture);
  const bool hasTexture = texture && texture->IsAlive();
  if (!mPrograms->Use(state, hasTexture)) return;
  if (hasTexture) BindTexture(texture->Id());
  ApplyRenderState(state);
  const GLint first = BindVertices(state.Declaration, source);
  glDrawArrays(PrimitiveMode(command.Type), first, static_cast<GLsizei>(source.VertexCount));
}

}  // namespace kyrcore
