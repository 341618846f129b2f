#include "core/WindowSystem.h"

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Platform.h"
#include "core/RasterThreads.h"
#include "core/Status.h"
#include "core/Xlib.h"

#include <memory>
#include <string>

#include <SDL.h>
#include <stb_image.h>

namespace kyrcore {

namespace {

constexpr const char* kSource = "Source\\WindowSystem";
constexpr int kEventBatch = 64;
// The window's data entry that leads from the SDL window back to its window system.
constexpr const char* kOwnerKey = "kyrcore.WindowSystem";

// The report of a failed SDL call carries SDL's own reason.
void ReportSdl(const char* what, int line, LogLevel level) {
  Report(kSource, line, std::string(what) + ": " + SDL_GetError(), level);
}

void ReportError(const char* what, int line) { ReportSdl(what, line, LogLevel::Error); }
void ReportWarning(const char* what, int line) { ReportSdl(what, line, LogLevel::Warning); }

bool IsInputEvent(const SDL_Event& event) { return event.type >= SDL_KEYDOWN && event.type <= SDL_MOUSEWHEEL; }

// The drawing device makes its context on this window, so the context's kind is fixed here.
void RequestGlContext(int samples) {
  LimitSoftwareRasterThreads();
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

long DefWindowProc(void*, unsigned int, unsigned long, long) { return 0; }

CWindowSystem::~CWindowSystem() {
  DestroyWnd();
  if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

long CWindowSystem::Init(const char*, const char* caption, int, int width, int height, int& fullScreen,
                         WindowProc windowProc) {
  if (!StartVideo()) return E_FAIL;
  DestroyWnd();
  mNullDevice = UseNullRenderDevice();
  if (mNullDevice) {
    mWindow = CreateWindow(caption, width, height, false);
  } else {
    RequestGlContext(mSamples);
    mWindow = CreateWindow(caption, width, height, fullScreen != 0);
    if (!mWindow && mSamples > 0) {
      ReportWarning("Antialiased window", __LINE__);
      RequestGlContext(0);
      mWindow = CreateWindow(caption, width, height, fullScreen != 0);
    }
    if (!mWindow && fullScreen) {
      ReportWarning("Full screen window", __LINE__);
      fullScreen = 0;
      mWindow = CreateWindow(caption, width, height, false);
    } else if (mWindow && fullScreen && !EnterFullScreen()) {
      ReportWarning("Full screen window", __LINE__);
      fullScreen = 0;
      LeaveFullScreen(width, height);
    }
  }
  if (!mWindow) {
    ReportError("Create window", __LINE__);
    return E_FAIL;
  }
  SDL_SetWindowData(mWindow, kOwnerKey, this);
  if (!mNullDevice) mLoss.Watch(mWindow);
  mScreenWidth = width;
  mScreenHeight = height;
  mWindowProc = windowProc;
  mDeleted = false;
  mFocusLost = false;
  mMinimised = false;
  return S_OK;
}

long CWindowSystem::ReInit(int width, int height, int& fullScreen) {
  if (!mWindow || mDeleted) return E_FAIL;
  mScreenWidth = width;
  mScreenHeight = height;
  // The hidden window of the null device only keeps the size.
  if (mNullDevice) {
    SDL_SetWindowSize(mWindow, width, height);
    return S_OK;
  }
  if (fullScreen) {
    if (EnterFullScreen()) return S_OK;
    ReportWarning("Full screen window", __LINE__);
    fullScreen = 0;
  }
  return LeaveFullScreen(width, height) ? S_OK : E_FAIL;
}

bool CWindowSystem::SetIcon(const char* gamePath) {
  std::string bytes;
  if (!mWindow || !ReadWholeFile(gamePath, bytes)) return false;
  int width = 0, height = 0, channels = 0;
  constexpr int kRgba = 4;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, &channels, kRgba),
      stbi_image_free);
  if (!pixels) return false;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * kRgba, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!icon) return false;
  // SDL keeps its own copy of the picture.
  SDL_SetWindowIcon(mWindow, icon.get());
  return true;
}

int CWindowSystem::PeekMessageWindow() {
  if (mDeleted || !mWindow) return kWindowQuit;
  if (mLoss.IsLost()) {
    OnDestroyed();
    return kWindowQuit;
  }
  // Pump once and take the queue in batches: unlike SDL_PollEvent this never stops early at the poll
  // marker that WaitMessage leaves behind.
  SDL_PumpEvents();
  SDL_Event events[kEventBatch];
  int count = 0;
  do {
    count = SDL_PeepEvents(events, kEventBatch, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < count; ++i) {
      if (IsDestroyEvent(events[i])) {
        OnDestroyed();
        return kWindowQuit;
      }
      TrackActivity(events[i]);
      if (mSink && IsInputEvent(events[i])) mSink(events[i]);
    }
  } while (count == kEventBatch);
  return (mFocusLost || mMinimised) ? kWindowInactive : kWindowRunFrame;
}

bool CWindowSystem::IsQuitPending() const {
  if (mDeleted || !mWindow || mLoss.IsLost()) return true;
  SDL_PumpEvents();
  if (SDL_HasEvent(SDL_QUIT)) return true;
  SDL_Event notices[kEventBatch];
  const int noticeCount = SDL_PeepEvents(notices, kEventBatch, SDL_PEEKEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT);
  for (int i = 0; i < noticeCount; ++i)
    if (mLoss.IsLostEvent(notices[i])) return true;
  SDL_Event events[kEventBatch];
  const int count = SDL_PeepEvents(events, kEventBatch, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < count; ++i)
    if (IsDestroyEvent(events[i])) return true;
  return false;
}

bool CWindowSystem::WaitMessage(int timeoutMs) {
  // A null event pointer leaves the event in the queue for the next poll.
  return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

CLetterbox CWindowSystem::GetLetterbox(void* window) {
  SDL_Window* sdlWindow = static_cast<SDL_Window*>(window);
  int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
  if (sdlWindow) {
    SDL_GetWindowSize(sdlWindow, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(sdlWindow, &drawableWidth, &drawableHeight);
  }
  const CWindowSystem* owner =
      sdlWindow ? static_cast<const CWindowSystem*>(SDL_GetWindowData(sdlWindow, kOwnerKey)) : nullptr;
  if (!owner) return CLetterbox(windowWidth, windowHeight, windowWidth, windowHeight);
  return CLetterbox(owner->mScreenWidth, owner->mScreenHeight, drawableWidth, drawableHeight);
}

void CWindowSystem::DestroyWnd() {
  if (mWindow) SDL_DestroyWindow(mWindow);
  mLoss.Stop();
  mWindow = nullptr;
  mDeleted = true;
}

bool CWindowSystem::StartVideo() {
  if (mVideoStarted) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ReportError("Start SDL video", __LINE__);
    return false;
  }
  mVideoStarted = true;
  return true;
}

SDL_Window* CWindowSystem::CreateWindow(const char* caption, int width, int height, bool fullScreen) const {
  Uint32 flags = mNullDevice ? SDL_WINDOW_HIDDEN : SDL_WINDOW_OPENGL;
  SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), width,
                 height};
  // A full-screen window starts as a borderless one over the whole desktop; EnterFullScreen then
  // asks a window manager, if one runs, to make it full screen.
  if (fullScreen) {
    flags |= SDL_WINDOW_BORDERLESS;
    DesktopBounds(0, place);
  }
  return SDL_CreateWindow(caption ? caption : "", place.x, place.y, place.w, place.h, flags);
}

bool CWindowSystem::EnterFullScreen() {
  SDL_Rect desktop;
  if (DesktopBounds(SDL_GetWindowDisplayIndex(mWindow), desktop)) {
    SDL_SetWindowBordered(mWindow, SDL_FALSE);
    PlaceWindow(desktop);
  }
  // With no window manager to grant a full-screen request SDL waits out its time for an answer, and
  // the borderless window over the desktop already is the full-screen picture. Laid over the desktop
  // first in any case: SDL would otherwise report the desktop's size for a window that kept its own,
  // and the picture would be drawn off its place.
  if (!HasWindowManager(mWindow)) return true;
  return SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

bool CWindowSystem::LeaveFullScreen(int width, int height) {
  if ((SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN) != 0 && SDL_SetWindowFullscreen(mWindow, 0) != 0) {
    ReportError("Leave full screen", __LINE__);
    return false;
  }
  SDL_SetWindowBordered(mWindow, SDL_TRUE);
  SDL_SetWindowSize(mWindow, width, height);
  SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  return true;
}

// Only what differs is asked for: the window made over the desktop needs no move or resize.
void CWindowSystem::PlaceWindow(const SDL_Rect& place) {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(mWindow, &x, &y);
  SDL_GetWindowSize(mWindow, &w, &h);
  if (w != place.w || h != place.h) SDL_SetWindowSize(mWindow, place.w, place.h);
  if (x != place.x || y != place.y) SDL_SetWindowPosition(mWindow, place.x, place.y);
}

bool CWindowSystem::DesktopBounds(int display, SDL_Rect& bounds) {
  SDL_Rect desktop;
  if (SDL_GetDisplayBounds(display >= 0 ? display : 0, &desktop) != 0) return false;
  bounds = desktop;
  return true;
}

bool CWindowSystem::IsOwnWindowEvent(const SDL_Event& event) const {
  return event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(mWindow);
}

bool CWindowSystem::IsDestroyEvent(const SDL_Event& event) const {
  // SIGTERM and SIGINT arrive as SDL_QUIT.
  if (event.type == SDL_QUIT || mLoss.IsLostEvent(event)) return true;
  return IsOwnWindowEvent(event) && event.window.event == SDL_WINDOWEVENT_CLOSE;
}

void CWindowSystem::TrackActivity(const SDL_Event& event) {
  if (!IsOwnWindowEvent(event)) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: mFocusLost = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: mFocusLost = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: mMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: mMinimised = false; break;
    default: break;
  }
}

void CWindowSystem::OnDestroyed() {
  // Marked first: the procedure asks IsDelete before it releases the game, and it may call DestroyWnd.
  mDeleted = true;
  if (mWindowProc) mWindowProc(mWindow, WM_DESTROY, 0, 0);
}

}  // namespace kyrcore
