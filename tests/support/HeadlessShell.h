#pragma once
// The engine systems started the way the application shell starts them, on the headless drivers
// (dummy video and audio, null drawing device), with the build's Data tree as the start folder.
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "render/RenderSystem.h"
#include "sound/SoundSystem.h"

struct SHeadlessShell {
  kyrcore::CCore core;
  kyrcore::SDevInitParams video;

  kyrcore::CRenderSystem& Render() { return *core.GetRender(); }
  kyrcore::CInputSystem& Input() { return *core.GetInput(); }
  kyrsound::CSoundSystem& Sound() { return *core.GetSound(); }

  // Window, render (settings and folders as the shell registers them) and input.
  bool StartVideo() {
    video.FullScreen = 0;
    int fullScreen = 0;
    if (FAILED(core.GetWindow()->Init("test", "test", 101, video.Width, video.Height, fullScreen, nullptr)))
      return false;
    void* window = core.GetWindow()->GetHWnd();
    if (FAILED(Render().Init(window, video)) || FAILED(Render().LoadSetingsFromXml("BaseSetings.xml", 1)))
      return false;
    for (const char* folder : {"Data\\Models", "Data\\Models\\Game", "Data\\Models\\Interface"})
      Render().AddModelPath(folder);
    for (const char* folder : {"Data\\Textures\\Cursors", "Data\\Textures\\Game", "Data\\Textures\\Interface",
                               "Data\\Textures\\Particle"})
      Render().AddTexturePath(folder);
    return SUCCEEDED(Input().Init(window)) && SUCCEEDED(Input().Acquire());
  }
};
