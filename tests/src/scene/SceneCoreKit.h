#pragma once
// A core on the null drawing device with the game's render settings that finds the build's models and textures,
// as the game's start-up registers them, installed as the game's core for the scene objects under test.
#include "core/Core.h"
#include "base/GameGlobals.h"
#include "render/RenderSystem.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

class SceneCoreTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(test_screen::StartNullRender(*mCore.GetRender()));
    test_screen::AddSalonArt(*mCore.GetRender());
    gCore = &mCore;
  }
  void TearDown() override { gCore = nullptr; }

  kyrcore::CCore mCore;
};
