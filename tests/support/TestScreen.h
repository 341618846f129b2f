#pragma once
// The engine's screen as the tests start it: the game window (on SDL's dummy driver headless, on the
// display under Xvfb), the drawing device with the shipped render settings, the interface's model,
// texture and font files, and a change of display size as the game applies it.
#include "core/Core.h"
#include "render/RenderSystem.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace test_screen {

// The drawing device a test expects from its environment.
enum class EDevice { Null, Gl };

// The game's window at width x height; fullScreen says what it got.
::testing::AssertionResult OpenWindow(kyrcore::CCore& core, const char* title, int width, int height,
                                      int& fullScreen);

// The drawing device on the opened window, of the expected kind, with BaseSetings.xml.
::testing::AssertionResult StartRender(kyrcore::CCore& core, kyrcore::SDevInitParams& params, int fullScreen,
                                       EDevice device);

// A width x height window with the GL device on it, as the visual smoke tests draw into it.
::testing::AssertionResult OpenGlScreen(kyrcore::CCore& core, kyrcore::SDevInitParams& params, int width,
                                        int height);

// The null drawing device with no window, as the headless scene tests draw on it, with the render
// settings of the file (none when settings is null).
::testing::AssertionResult StartNullRender(kyrcore::CRenderSystem& render,
                                           const char* settings = "BaseSetings.xml");

// The interface's model and texture folders and the named fonts of Data\Font.
::testing::AssertionResult AddInterfaceArt(kyrcore::CRenderSystem& render,
                                           std::initializer_list<const char*> fonts);

// The salon's model folders and the game's texture folders (its scene, interface and particles).
void AddSalonArt(kyrcore::CRenderSystem& render);

// A new display size, as the game applies it after a change of video mode.
::testing::AssertionResult ChangeScreen(kyrcore::CCore& core, kyrcore::SDevInitParams& params, int width,
                                        int height);

}  // namespace test_screen
