/*
 * Checks the orthographic game camera, which looks straight down, in two ways: through its
 * conversions between screen pixels and world points, and through its view and projection
 * matrices. Screen x follows world x, while screen y runs down as world z falls. The conversions
 * are given the size of the visible world on each call, whereas the matrices rely on the fields of
 * view set on the camera. Most tests start from one shared set-up, and round trips show that the
 * two conversions undo each other.
 */
#include "game/Camera.h"

#include <gtest/gtest.h>
#include <vector>

using kyrgame::CCamera;
using kyrmath::Vec2;
using kyrmath::Vec3;

namespace {

// The game's camera: 40 x 30 world units seen from 50 above, screen up along +z.
CCamera MakeGameCamera(float wideKoef = 1.0f) {
  CCamera camera;
  camera.SetProjectionType(0);
  camera.SetFovX(40.0f * wideKoef);
  camera.SetFovY(30.0f);
  camera.SetNearDist(0.1f);
  camera.SetFarDist(100.0f);
  camera.SetPosition(Vec3(0.0f, 50.0f, 0.0f));
  // The view runs along -y, so the up vector cannot be y as well. With +z, larger z lies higher on
  // the screen.
  camera.SetDirection(Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f));
  // The set-up ends with an update so that the matrices read by the tests reflect the values
  // above.
  camera.Update(0.0f, nullptr);
  return camera;
}

struct ScreenCase {
  int width, height;
  Vec2 pixel;
  float worldX, worldZ;
};

}  // namespace

TEST(Camera, ScreenPointsMapOntoTheInterfaceWorld) {
  const std::vector<ScreenCase> cases = {
      {1024, 768, {0, 0}, -20, 15},     {1024, 768, {1024, 768}, 20, -15}, {1024, 768, {512, 384}, 0, 0},
      {1024, 768, {1024, 0}, 20, 15},   {1024, 768, {0, 768}, -20, -15},   {1024, 768, {256, 576}, -10, -7.5f},
      {800, 600, {0, 0}, -20, 15},      {800, 600, {800, 600}, 20, -15},   {800, 600, {400, 300}, 0, 0},
      {800, 600, {600, 150}, 10, 7.5f},
  };
  const CCamera camera = MakeGameCamera();
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.pixel.x << "," << c.pixel.y);
    // Pixel (256, 576) of 1024 x 768 is a quarter across and three quarters down: x is -20 + 10 =
    // -10 and z is 15 - 22.5 = -7.5. The result lies on the plane y = 0.
    const Vec3 world = camera.OrthoScreenToWorld(40, 30, c.width, c.height, c.pixel);
    EXPECT_NEAR(world.x, c.worldX, 1e-4f);
    EXPECT_NEAR(world.y, 0.0f, 1e-4f);
    EXPECT_NEAR(world.z, c.worldZ, 1e-4f);
    const Vec2 back = camera.WorldToOrthoScreen(40, 30, world, c.width, c.height);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(back.y, c.pixel.y, 1e-3f);
  }
}

TEST(Camera, WorldPointsRoundTripWhateverTheirDepth) {
  const CCamera camera = MakeGameCamera();
  const std::vector<Vec3> points = {
      {0, 0, 0}, {-20, 49, 15}, {20, 1.5f, -15}, {3.25f, 22.1f, -11.0f}, {-7.5f, 40, 2.5f}};
  for (int width : {1024, 800}) {
    const int height = width * 3 / 4;
    for (const Vec3& p : points) {
      const Vec2 pixel = camera.WorldToOrthoScreen(40, 30, p, width, height);
      const Vec3 back = camera.OrthoScreenToWorld(40, 30, width, height, pixel);
      // Height is not compared: looking straight down, the pixel does not hold it.
      EXPECT_NEAR(back.x, p.x, 1e-4f);
      EXPECT_NEAR(back.z, p.z, 1e-4f);
    }
  }
}

TEST(Camera, FollowsItsPosition) {
  CCamera camera = MakeGameCamera();
  camera.SetPosition(Vec3(5.0f, 50.0f, -2.0f));
  const Vec3 centre = camera.OrthoScreenToWorld(40, 30, 1024, 768, Vec2(512, 384));
  EXPECT_NEAR(centre.x, 5.0f, 1e-4f);
  EXPECT_NEAR(centre.z, -2.0f, 1e-4f);
  // The point is the camera's position moved by -20 in x and +15 in z, which is the top left
  // corner of the view, hence pixel (0, 0).
  const Vec2 pixel = camera.WorldToOrthoScreen(40, 30, Vec3(-15.0f, 0.0f, 13.0f), 1024, 768);
  EXPECT_NEAR(pixel.x, 0.0f, 1e-3f);
  EXPECT_NEAR(pixel.y, 0.0f, 1e-3f);
}

TEST(Camera, MatricesProjectTheViewOntoTheDeviceSquare) {
  const CCamera camera = MakeGameCamera();
  // Points are multiplied as row vectors, so the view matrix comes first.
  const kyrmath::Mat4 viewProj = camera.GetViewMatrix() * camera.GetProjMatrix();
  struct Case {
    Vec3 world;
    Vec3 device;
  };
  // Depth runs from 0 at the near plane to 1 at the far one. Ground level is 50 below the camera,
  // which gives (50 - 0.1) / (100 - 0.1) = 0.4995.
  const std::vector<Case> cases = {
      {{-20, 0, 15}, {-1, 1, 0.4995f}},
      {{20, 0, -15}, {1, -1, 0.4995f}},
      {{0, 49.9f, 0}, {0, 0, 0}},   // the near plane
      {{0, -50.0f, 0}, {0, 0, 1}},  // the far plane
  };
  for (const Case& c : cases) {
    Vec3 device;
    kyrmath::Vec3TransformCoord(device, c.world, viewProj);
    EXPECT_NEAR(device.x, c.device.x, 1e-4f);
    EXPECT_NEAR(device.y, c.device.y, 1e-4f);
    EXPECT_NEAR(device.z, c.device.z, 1e-4f);
  }
}

TEST(Camera, WideScreenWidensTheProjectionOnly) {
  const CCamera camera = MakeGameCamera(1.25f);
  const kyrmath::Mat4 viewProj = camera.GetViewMatrix() * camera.GetProjMatrix();
  Vec3 device;
  // A factor of 1.25 widens the view from 40 to 50 units, so x = 25 falls on the right edge. At
  // the normal width it would land at 1.25, outside the picture.
  kyrmath::Vec3TransformCoord(device, Vec3(25.0f, 0.0f, 0.0f), viewProj);
  EXPECT_NEAR(device.x, 1.0f, 1e-5f);
}

TEST(Camera, RefusesProjectionsItDoesNotHave) {
  CCamera camera = MakeGameCamera();
  // An unsupported type is ignored and the earlier one stays in force.
  camera.SetProjectionType(1);
  EXPECT_EQ(camera.GetProjectionType(), 0);
}
