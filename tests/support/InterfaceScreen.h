#pragma once
// The screen the visual smoke tests draw the game's interface windows on: a GL window on the real
// display with the interface's art and fonts, the interface scale and the input; and, for the windows
// that play sounds and use the game's globals, the whole set-up a menu finds when the game shows it.
#include "core/Core.h"
#include "game/GameLight.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace smoke {

// A width x height GL window on the display Xvfb gives, with the interface's art and the named fonts,
// the interface scale worked out for it and the input read from it.
::testing::AssertionResult OpenInterfaceScreen(kyrcore::CCore& core, kyrcore::SDevInitParams& params, int width,
                                               int height, std::initializer_list<const char*> fonts);

// The light the form framework's own pictures are drawn under: straight down, with a strong ambient,
// and no world transform.
void LightForms(kyrcore::CRenderSystem& render);

// The upgrade catalogue of "Upgrade.xml" in gUpgradeInfo.
::testing::AssertionResult LoadUpgradeCatalogue();

// A menu's screen as the game shows it: the interface screen above with the sound and its folder,
// gCore and gRenderSys on it, the 40 x 30 interface world through the orthographic camera and the
// scene's top light. Close (or the end of the screen) takes the globals back.
class CInterfaceScreen {
public:
  CInterfaceScreen() = default;
  CInterfaceScreen(const CInterfaceScreen&) = delete;
  CInterfaceScreen& operator=(const CInterfaceScreen&) = delete;
  ~CInterfaceScreen();

  ::testing::AssertionResult Open(int width, int height, std::initializer_list<const char*> fonts);
  // The particle textures and the game's particle systems, released again by Close.
  ::testing::AssertionResult StartParticles();
  void Close();

  // frames of the game's loop: the input read, then step().
  void Run(int frames, const std::function<void()>& step);
  // One frame on black under the top light, drawn by draw() and read back before it is shown.
  SFrame Draw(const std::function<void()>& draw);
  // The same, saved as file in the build folder.
  SFrame Picture(const std::string& file, const std::function<void()>& draw);

  kyrcore::CRenderSystem& Render() { return *Core.GetRender(); }

  kyrcore::CCore Core;
  kyrcore::SDevInitParams Params;
  std::unique_ptr<kyrgame::CGameLight> Light;

private:
  bool bParticles = false;
};

}  // namespace smoke
