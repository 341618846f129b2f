// Antialiasing under Xvfb: the settings' sample count is asked of the display when the window is made;
// a count the display refuses still gives a window and a drawing device, without multisampling.
#include "core/Core.h"
#include "core/Log.h"
#include "core/WindowSystem.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"
#include "support/TestScreen.h"

#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace {

struct SAntialiasCase {
  int Samples;
  // Xvfb's software renderer offers it; no display offers the other.
  bool Offered;
};
void PrintTo(const SAntialiasCase& c, std::ostream* os) {
  *os << c.Samples << " samples, " << (c.Offered ? "offered" : "refused");
}

class AntialiasSmoke : public ::testing::TestWithParam<SAntialiasCase> {};

TEST_P(AntialiasSmoke, TheSampleCountIsAskedForAndARefusalFallsBackToNone) {
  smoke::UseRealVideo();
  std::vector<std::string> warnings;
  kyrcore::SetLogCapture([&warnings](const kyrcore::LogEntry& entry) {
    if (entry.level == kyrcore::LogLevel::Warning) warnings.push_back(entry.text);
  });
  kyrcore::CCore core;
  core.GetWindow()->SetMultisample(GetParam().Samples);
  int fullScreen = 0;
  ASSERT_TRUE(test_screen::OpenWindow(core, "Quorvale", 1024, 768, fullScreen));
  kyrcore::SDevInitParams params;
  params.Antialias = GetParam().Samples;
  ASSERT_TRUE(test_screen::StartRender(core, params, 0, test_screen::EDevice::Gl));
  GLint buffers = -1, samples = -1;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
  glGetIntegerv(GL_SAMPLES, &samples);
  if (GetParam().Offered) {
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(buffers, 1);
    EXPECT_GE(samples, GetParam().Samples);
  } else {
    EXPECT_EQ(buffers, 0);
    EXPECT_EQ(samples, 0);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("Antialiased window"), std::string::npos) << warnings.front();
  }
  kyrcore::SetLogCapture({});
}

INSTANTIATE_TEST_SUITE_P(Counts, AntialiasSmoke,
                         ::testing::Values(SAntialiasCase{4, true}, SAntialiasCase{64, false}),
                         [](const ::testing::TestParamInfo<SAntialiasCase>& param) {
                           return std::to_string(param.param.Samples) + "Samples";
                         });

}  // namespace
