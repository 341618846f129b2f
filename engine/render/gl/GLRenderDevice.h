#pragma once
// CGLRenderDevice: drawing through OpenGL 3.3 core (libepoxy) in the SDL window the window system made
// with SDL_WINDOW_OPENGL. The context is kept across ReInit when the window allows it; otherwise a new
// one is made and every device object is made again from its owner's copy when next drawn.
// Frames are laid out at the screen's size (the display mode asked for). When the window's drawable
// has another size (full screen on a larger desktop, a high-density display) they are drawn straight
// into it, scaled to fit by the viewport and centred between black bars (see CLetterbox).
// The device remembers what it last told GL (programs, blending, depth, texture, vertex layout) and
// says only what changes; vertices from caller memory go through one streaming buffer.
// Every frame's commands are recorded and compared, command for command, with the frame last shown;
// a frame that ends as the shown one is not swapped: the window keeps its picture. The frames after
// it are held back while they repeat it, the first command that differs letting them all through,
// so that an unchanged frame is not drawn at all. The window being exposed or resized, or a new
// context, shows the next frame whatever it holds.
// Where the window system can put a part of the back buffer on the window and keep the rest (see
// CSubBufferCopy), each frame is held until it ends and then drawn only where it differs from the
// shown one: every command knows the pixels it may change, the damaged rectangles are drawn again
// with the scissor on them, by the commands that reach into them, in order, and only they are copied
// to the window. The whole frame is drawn and shown when the damage is large, when the frame does not
// begin with a clear, after an exposure, a move or a new context, and when a frame was drawn early.
#include "render/FrameRecord.h"
#include "render/RenderDevice.h"
#include "render/gl/GLProgramCache.h"
#include "render/gl/SubBufferCopy.h"

#include <atomic>
#include <cstdint>
#include <memory>

union SDL_Event;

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
  uint64_t GetShownFrames() const override { return mShownFrames; }
  long long GetDrawnPixels() const override { return mDrawnPixels; }
  // Whether frames are drawn only where they differ from the shown one.
  bool DrawsDamageOnly() const { return mSubCopy != nullptr; }

  // Carries out the held commands of every device, for a caller about to read a picture back.
  static void FlushAll();
  // Carries out what is held.
  void Flush();
  // Carries out what is held when it uses the object with this serial, which is about to go.
  void FlushUsing(uint64_t serial);

private:
  // One vertex attribute as GL was last told it.
  struct SAttribute {
    bool Enabled = false;
    GLuint Buffer = 0;
    std::uintptr_t Pointer = 0;
    GLsizei Stride = 0;
  };
  // What GL was last told; reset with every new context.
  struct SGLState {
    bool Blend = false;
    GLenum SrcBlend = GL_ONE;
    GLenum DestBlend = GL_ZERO;
    bool DepthTest = false;
    GLenum DepthFunc = GL_LESS;
    GLboolean DepthMask = GL_TRUE;
    GLuint Texture = 0;
    GLuint ArrayBuffer = 0;
    SAttribute Attributes[4];
  };

  long CreateObjects(const SDevInitParams& params);
  // The command is recorded, and carried out unless it is held back.
  void Submit(const CFrameRecord::SCommand& command, const void* data, std::size_t bytes);
  void Execute(const CFrameRecord::SCommand& command);
  // Ends a frame drawn only where it differs from the shown one.
  void EndByDamage(bool moved);
  // Draws the damaged rectangles of the held frame.
  void DrawDamage();
  // Puts the whole drawable on the window.
  void ShowWhole();
  SPixelRect PictureRect() const;
  // The pixels a command of this frame may change.
  CPixelRegion AreaOf(const CFrameRecord::SCommand& command, const void* vertices, std::size_t bytes) const;
  void ClearNow(uint32_t colour);
  void DrawNow(const CFrameRecord::SCommand& command);
  static int OnEvent(void* device, SDL_Event* event);
  void ApplyRenderState(const SPipelineState& state);
  void BindTexture(GLuint id);
  void BindArrayBuffer(GLuint id);
  void BindNewArrayBuffer(GLuint id);
  // Points the attributes at the vertices; returns the first vertex to draw.
  GLint BindVertices(const SVertexDeclaration& declaration, const SDrawSource& source);
  void SetAttribute(GLuint location, int offset, GLint size, GLenum type, GLboolean normalised, GLuint buffer,
                    std::uintptr_t base, GLsizei stride);
  // Copies caller vertices into the streaming buffer; returns their byte offset there.
  std::size_t Stream(const void* data, std::size_t bytes, std::size_t alignment);
  // Takes the screen's size from the settings (the drawable's when they give none) and places the
  // picture in the drawable.
  void SetScreenSize(const SDevInitParams& params, int& width, int& height);
  // true when the picture's place changed.
  bool PlacePicture();
  // Draws frames only where they differ when the context allows it.
  void ChoosePresentation();
  // Starts SDL's video for a mode query made before the window exists and keeps it until the device
  // goes; true when video is running.
  bool HoldVideo() const;

  SDL_Window* mWindow = nullptr;
  void* mContext = nullptr;
  // Lives exactly as long as the context; device objects hold a weak reference to it.
  std::shared_ptr<CGLRenderDevice*> mLife;
  std::unique_ptr<CGLProgramCache> mPrograms;
  // Null when every frame is drawn whole and swapped.
  std::unique_ptr<CSubBufferCopy> mSubCopy;
  CPixelRegion mDamage;
  // Drawing a damaged rectangle: clears stay inside the scissor.
  bool mInDamage = false;
  long long mDrawnPixels = 0;
  GLuint mVertexArray = 0;
  GLuint mStream = 0;
  std::size_t mStreamSize = 0;
  std::size_t mStreamUsed = 0;
  SGLState mGL;
  int mScreenWidth = 0;
  int mScreenHeight = 0;
  // The picture's place in the drawable, GL's rows counted from the bottom; bars around it when it
  // does not fill the drawable.
  int mPictureX = 0, mPictureY = 0, mPictureWidth = 0, mPictureHeight = 0;
  bool mLetterboxed = false;
  mutable bool mVideoHeld = false;
  // This frame so far and the frame on the screen.
  CFrameRecord mFrame, mShown;
  // Whether this frame's commands are still held back, and whether they repeat the shown frame so far.
  bool mHolding = true;
  bool mSameSoFar = true;
  // The next frame is shown whatever it holds; set from SDL's event watch too.
  std::atomic<bool> mRedraw{true};
  uint64_t mShownFrames = 0;
  uint64_t mNextSerial = 1;
};

}  // namespace kyrcore
