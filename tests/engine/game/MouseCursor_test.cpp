/*
 * Checks picture switching, mouse following, drawing and failed set-up of the mouse cursor on a
 * null drawing device. The fixture writes its own cursor pictures into a temporary start
 * directory, then starts window, input and renderer in that order, since the later two need the
 * window's handle. Mouse movement reaches a cursor in two steps: the input system takes it in, and
 * the cursor reads it at its own Update. The last test does without the fixture and loads the same
 * description from the data tree.
 */
#include "game/MouseCursor.h"

#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/InputSystem.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "game/InterfaceKoef.h"
#include "render/RenderSystem.h"
#include "support/TestScreen.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using kyrgame::CMouseCursor;
using kyrgame::CMouseCursorParam;

namespace {

// A small uncompressed 32-bit picture.
void WriteTga(const fs::path& path, int width, int height) {
  std::ofstream out(path, std::ios::binary);
  // Width and height are stored low byte first, so 128 becomes 128, 0 and a size above 255 spills
  // into the second byte.
  const uint8_t header[18] = {0,
                              0,
                              2,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              uint8_t(width),
                              uint8_t(width >> 8),
                              uint8_t(height),
                              uint8_t(height >> 8),
                              32,
                              8};
  out.write(reinterpret_cast<const char*>(header), sizeof(header));
  // Four bytes a pixel, to match the 32 bits announced in the header: 128 x 128 pixels take 65536
  // bytes.
  const std::string pixels(std::size_t(width) * height * 4, '\x7f');
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
}

// The game's cursor description.
CMouseCursorParam GameCursor() {
  CMouseCursorParam param;
  param.RenderSeting = "MT_MOUSE_CURSOR";
  for (int i = 0; i < kyrgame::kCursorImageCount; ++i) {
    // Images count from 0 but the files from 1, so index 9 is Cursor_10.tga. SetUp builds the same
    // names by hand, and the two must stay in step.
    param.Images[i].File.Format("Cursor_%02d.tga", i + 1);
    param.Images[i].LoadOption = 5;
  }
  return param;
}

// A start directory holding the ten cursor pictures, and a core with a window, input and the null
// drawing device.
class MouseCursorTest : public testing::Test {
protected:
  void SetUp() override {
    // The start directory is shared by the whole process, so the old one is kept for TearDown.
    mSavedStart = kyrcore::GetStartDir();
    // The process id keeps test programs running at the same time out of each other's directories.
    mRoot = fs::temp_directory_path() / ("kyrcursor-" + std::to_string(::getpid()));
    fs::create_directories(mRoot / "Data" / "Textures" / "Cursors");
    for (int i = 1; i <= kyrgame::kCursorImageCount; ++i)
      WriteTga(mRoot / "Data" / "Textures" / "Cursors" /
                   ("Cursor_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".tga"),
               128, 128);
    kyrcore::SetStartDir(mRoot.string());

    int fullScreen = 0;
    ASSERT_EQ(mCore.GetWindow()->Init("Quorvale", "Quorvale", 101, 1024, 768, fullScreen, nullptr), S_OK);
    ASSERT_EQ(mCore.GetInput()->Init(mCore.GetWindow()->GetHWnd()), S_OK);
    ASSERT_EQ(mCore.GetInput()->Acquire(), S_OK);
    mParams.FullScreen = 0;
    ASSERT_GE(mCore.GetRender()->Init(mCore.GetWindow()->GetHWnd(), mParams), 0);
    // Init looks up the cursor's render setting by name, so the settings have to be loaded before
    // a test creates its cursor.
    const std::string setings = std::string(QUORVALE_TEST_DATA) + "/game/CursorSetings.xml";
    ASSERT_GE(mCore.GetRender()->LoadSetingsFromXml(setings.c_str()), 0);
  }

  void TearDown() override {
    kyrcore::SetStartDir(mSavedStart);
    std::error_code ec;
    // The error_code overload does not throw, so a leftover file cannot turn the clean-up into a
    // failure.
    fs::remove_all(mRoot, ec);
  }

  void MoveMouse(float x, float y) {
    mCore.GetInput()->InjectMouseMove(x, y);
    mCore.GetInput()->Update();
  }

  std::string mSavedStart;
  fs::path mRoot;
  kyrcore::CCore mCore;
  kyrcore::SDevInitParams mParams;
};

}  // namespace

TEST_F(MouseCursorTest, StartsWithItsFirstPictureAndSwitchesOnRequest) {
  CMouseCursor cursor(&mCore);
  ASSERT_EQ(cursor.Init(GameCursor()), S_OK);
  EXPECT_EQ(cursor.GetTexture(), 0);
  cursor.SetTexture(9);
  EXPECT_EQ(cursor.GetTexture(), 9);
  // Valid indices run from 0 to 9. The first value past either end is ignored and picture 9 stays.
  for (int wrong : {10, -1}) {
    cursor.SetTexture(wrong);
    EXPECT_EQ(cursor.GetTexture(), 9);
  }
  cursor.SetTexture(0);
  EXPECT_EQ(cursor.GetTexture(), 0);
}

TEST_F(MouseCursorTest, FollowsTheMouseEachUpdate) {
  CMouseCursor cursor(&mCore);
  ASSERT_EQ(cursor.Init(GameCursor()), S_OK);
  const kyrmath::Vec2 points[] = {{300, 200}, {0, 0}, {1023, 767}};
  for (const kyrmath::Vec2& p : points) {
    MoveMouse(p.x, p.y);
    cursor.Update();
    EXPECT_FLOAT_EQ(cursor.GetPosition().x, p.x);
    EXPECT_FLOAT_EQ(cursor.GetPosition().y, p.y);
  }
  MoveMouse(10, 20);
  EXPECT_FLOAT_EQ(cursor.GetPosition().x, 1023.0f);  // until its next Update
}

TEST_F(MouseCursorTest, DrawsWhenVisible) {
  CMouseCursor cursor(&mCore);
  ASSERT_EQ(cursor.Init(GameCursor()), S_OK);
  // The interface factors are process-wide, so they are worked out for this screen before anything
  // is drawn.
  kyrgame::CalculateInterfaceKoef(&mCore);
  ASSERT_GE(mCore.GetRender()->Begin(), 0);
  EXPECT_GE(cursor.Render(), 0);
  cursor.SetVisible(false);
  EXPECT_FALSE(cursor.GetVisible());
  // Drawing a hidden cursor counts as success, not as an error.
  EXPECT_GE(cursor.Render(), 0);
  mCore.GetRender()->End();
}

TEST_F(MouseCursorTest, InitFailsWithoutItsPicturesOrSettings) {
  CMouseCursorParam noSeting = GameCursor();
  noSeting.RenderSeting = "MT_NO_SUCH_SETING";
  CMouseCursorParam noPicture = GameCursor();
  // One missing picture out of ten is enough to make Init fail.
  noPicture.Images[4].File = "Cursor_Missing.tga";
  for (const CMouseCursorParam& param : {noSeting, noPicture}) {
    CMouseCursor cursor(&mCore);
    EXPECT_LT(cursor.Init(param), 0);
  }
  CMouseCursor orphan(nullptr);
  EXPECT_LT(orphan.Init(GameCursor()), 0);
}

TEST(MouseCursorShipped, TheGameCursorLoadsFromTheDataTree) {
  kyrcore::CCore core;
  ASSERT_TRUE(test_screen::StartNullRender(*core.GetRender()));
  CMouseCursor cursor(&core);
  EXPECT_EQ(cursor.Init(GameCursor()), S_OK);
}
