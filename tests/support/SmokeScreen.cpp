/*
 * Opens a core with a real GL window for tests that draw the game's screens, and makes it the one
 * the game's globals point to. Open does the least; OpenMenus builds on it with art, input, sound,
 * camera and light, and StartParticles may follow either. Run then advances input and the test's
 * step without drawing, while Draw and Picture render a frame through gCamera. Close releases the
 * particles and the light and lets go of the globals.
 */
#include "support/SmokeScreen.h"

#include "base/GameGlobals.h"
#include "core/FileSystem.h"
#include "core/InputSystem.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "scene/ParticleManager.h"
#include "scene/UpgradeInfo.h"
#include "sound/SoundSystem.h"
#include "support/TestScreen.h"

#include <tinyxml.h>

namespace smoke {

namespace {

// The interface's art and fonts, the interface scale and the input on an opened screen.
::testing::AssertionResult StartInterface(kyrcore::CCore& core, std::initializer_list<const char*> fonts) {
  ::testing::AssertionResult art = test_screen::AddInterfaceArt(*core.GetRender(), fonts);
  if (!art) return art;
  kyrgame::CalculateInterfaceKoef(&core);
  // Input is tied to the window's handle, so the screen has to be open by now.
  if (core.GetInput()->Init(core.GetWindow()->GetHWnd()) != S_OK)
    return ::testing::AssertionFailure() << "the input did not start";
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult OpenInterfaceScreen(kyrcore::CCore& core, kyrcore::SDevInitParams& params, int width,
                                               int height, std::initializer_list<const char*> fonts) {
  // Comes first because the screen's video driver is picked from the environment when it opens.
  UseRealVideo();
  ::testing::AssertionResult opened = test_screen::OpenGlScreen(core, params, width, height);
  if (!opened) return opened;
  return StartInterface(core, fonts);
}

void LightForms(kyrcore::CRenderSystem& render) {
  render.SetTransformIdentity();
  kyrcore::SLight light;
  light.Direction = kyrmath::Vec3(0.0f, -1.0f, 0.0f);
  light.Ambient = kyrmath::Vec4(0.8f, 0.8f, 0.8f, 1.0f);
  render.SetLight(light);
  render.LightEnable(true);
}

::testing::AssertionResult LoadUpgradeCatalogue() {
  TiXmlDocument catalogue;
  if (!kyrcore::LoadXmlFile(catalogue, "Data\\Interface\\Upgrade.xml"))
    return ::testing::AssertionFailure() << "Upgrade.xml did not load";
  // The first child element is the document's root, or null if the document has none.
  if (!gUpgradeInfo.Load(catalogue.FirstChildElement()))
    return ::testing::AssertionFailure() << "Upgrade.xml was not read";
  return ::testing::AssertionSuccess();
}

CSmokeScreen::~CSmokeScreen() { Close(); }

::testing::AssertionResult CSmokeScreen::Open(int width, int height) {
  UseRealVideo();
  ::testing::AssertionResult opened = test_screen::OpenGlScreen(Core, Params, width, height);
  if (!opened) return opened;
  // The globals are set only after the screen has opened, so a failed Open leaves them as they
  // were.
  gCore = &Core;
  gRenderSys = &Render();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CSmokeScreen::OpenMenus(int width, int height, std::initializer_list<const char*> fonts) {
  ::testing::AssertionResult opened = Open(width, height);
  if (!opened) return opened;
  ::testing::AssertionResult started = StartInterface(Core, fonts);
  if (!started) return started;
  Core.GetSound()->Init(3);
  Core.GetSound()->AddPath("Data\\Sound");
  AimOrthoCamera(Render(), 40.0f, 30.0f);
  Light = MakeTopLight(Render(), 0xFFC8C8C8u);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CSmokeScreen::StartParticles() {
  Render().AddTexturePath("Data\\Textures\\Particle");
  // Remembered so that Close releases the particle systems only if they did start.
  bParticles = gParticleManager.Init();
  if (!bParticles) return ::testing::AssertionFailure() << "the particle systems did not load";
  return ::testing::AssertionSuccess();
}

void CSmokeScreen::Close() {
  if (bParticles) gParticleManager.ReleaseAll();
  bParticles = false;
  Light.reset();
  // Each global is cleared only while it still points to this screen, so closing an older one does
  // not cut off a newer one.
  if (gRenderSys == &Render()) gRenderSys = nullptr;
  if (gCore == &Core) gCore = nullptr;
}

void CSmokeScreen::Run(int frames, const std::function<void()>& step) {
  for (int i = 0; i < frames; ++i) {
    // Input is refreshed before the step, so each step works with the current frame's state.
    Core.GetInput()->Update();
    step();
  }
}

SFrame CSmokeScreen::Draw(const std::function<void()>& draw, uint32_t clear) {
  return DrawCameraFrame(Render(), clear, [&] {
    // Enabled inside the callback, after the clear and the camera's matrices. A screen opened
    // without menus may have no light.
    if (Light) Light->Enable(true);
    draw();
  });
}

SFrame CSmokeScreen::Picture(const std::string& file, const std::function<void()>& draw) {
  const SFrame picture = Draw(draw);
  // A picture that cannot be saved fails the test without stopping it, and the caller still gets
  // the frame to examine.
  EXPECT_TRUE(picture.Save(kyrcore::GetStartDir() + "/" + file)) << file;
  return picture;
}

}  // namespace smoke
