#pragma once
// The screens the visual smoke tests draw on: a GL window on the real display with the game's globals
// on it; for the interface windows, with the interface's art and fonts, the interface scale and the
// input; and for the menus, the whole set-up a menu finds when the game shows it.
#include "core/Core.h"
#include "game/GameLight.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"

#include <cstdint>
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

// A smoke test's screen, with gCore and gRenderSys on it; Close (or the end of the screen) takes them
// back, with the light and the particle systems it was given.
class CSmokeScreen {
public:
  CSmokeScreen() = default;
  CSmokeScreen(const CSmokeScreen&) = delete;
  CSmokeScreen& operator=(const CSmokeScreen&) = delete;
  ~CSmokeScreen();

  // A width x height GL window on the display Xvfb gives.
  ::testing::AssertionResult Open(int width, int height);
  // A menu's screen as the game shows it: the interface screen with the named fonts, the sound and its
  // folder, the 40 x 30 interface world through the orthographic camera and the scene's top light.
  ::testing::AssertionResult OpenMenus(int width, int height, std::initializer_list<const char*> fonts);
  // The particle textures and the game's particle systems.
  ::testing::AssertionResult StartParticles();
  void Close();

  // frames of the game's loop: the input read, then step().
  void Run(int frames, const std::function<void()>& step);
  // One frame cleared to clear, under the light when there is one, drawn by draw() and read back before
  // it is shown.
  SFrame Draw(const std::function<void()>& draw, uint32_t clear = 0xFF000000u);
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
