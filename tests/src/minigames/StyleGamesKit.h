#pragma once
// What the comb, dryer, styling and leaflet tests share: the real game, headless, playing level 6 in a
// salon with the style station, the leaflet stand, the comb and the dryer, with a customer in the salon
// that the window serves; the windows are opened the way the level opens them and played with the mouse.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"
#include "characters/GroupBuyer.h"
#include "game/StaticObject3D.h"
#include "interface/HintBox.h"
#include "interface/MinigameHintManager.h"
#include "level/Level.h"
#include "menus/MainMenu.h"
#include "minigames/FormMinigame.h"
#include "render/MeshGeometry.h"
#include "render/RenderSystem.h"
#include "support/FloorBox.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// A rectangle of the interface plane in world units: x across, z up the screen.
using SArea = SFloorBox;

// What the model's mesh covers where it stands.
inline SArea AreaOf(const CSimpleObject& model) {
  return model.pModel ? FloorBoxOf(*model.pModel, model.pModel->GetPosition()) : SArea();
}

// Where the open minigame tip stands (the view is 40 x 30 units).
inline SArea TipArea() {
  const CHintBox& box = *gMinigameHintManager->pBox;
  const kyrmath::Vec3& at = gMinigameHintManager->mHints[box.nHintId].mParam.PosHint;
  const float hw = box.pBox->GetWidth() / static_cast<float>(gRenderSys->GetScreenWidth()) * 20.0f;
  const float hh = box.pBox->GetHeight() / static_cast<float>(gRenderSys->GetScreenHeight()) * 15.0f;
  return {at.x - hw, at.x + hw, at.y - hh, at.y + hh};
}

using SPieces = std::vector<std::pair<std::string, const CSimpleObject*>>;

// The names of the pieces the open minigame tip lies over, "" for none.
inline std::string TipCovers(const SPieces& pieces) {
  std::string covered;
  if (!gMinigameHintManager->IsActive()) return "no tip";
  const SArea tip = TipArea();
  for (const auto& [name, model] : pieces)
    if (tip.Meets(AreaOf(*model))) covered += name + " ";
  return covered;
}

// The window's coin row as pieces.
inline void AddCoinRow(const CFormMinigame& window, SPieces& pieces) {
  for (int i = 0; i < window.mCoinSlots; ++i) pieces.emplace_back("coin", window.pCoinEmpty[i]);
}

class StyleGames : public ::testing::Test {
protected:
  static constexpr int kDryer = 2, kComb = 3, kStyle = 4, kLeaflet = 7;

  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu(6));
    for (int id : {26, 49, 55, 56}) gCurrentPlayer.mUpgradeOwned[0][id] = 1;  // style, leaflets, comb, dryer
    for (uint8_t& played : gCurrentPlayer.mMinigamePlayed) played = 1;
    gRequestedState = kStateLoadLevel;
    ASSERT_TRUE(Game.StartLevel());
    ASSERT_TRUE(Game.RunUntil([] { return FirstCustomer() != nullptr; }, 2000)) << "no customer came";
    customer = FirstCustomer();
    Learnt(true);
  }

  static CGroupBuyer* FirstCustomer() {
    for (CGroupBuyer* c : gLevel->vGroupsInSalon)
      if (c->ID >= 0) return c;
    return nullptr;
  }

  // With learnt set, every minigame's first-time help is over and no minigame hint comes.
  static void Learnt(bool learnt) {
    for (uint8_t& done : gCurrentPlayer.bMinigameHintDone) done = learnt ? 1 : 0;
    gCurrentPlayer.bShowTips = learnt ? 0 : 1;
  }

  // Opens the window of kind for the customer at the station, as the level's tasks do.
  bool Open(int kind, int param, int station) {
    gLevel->nMinigameGroup = customer->ID;
    gLevel->nMinigameStation = station;
    return gLevel->OpenMinigame(kind, customer->ID_type, param);
  }

  // The developer's key opens the window (for nobody) in a frame in which the left button goes down at
  // mouse: the click of the very frame the window opens in; the next frame lets both go.
  bool OpenWithClick(int key, const kyrmath::Vec3& mouse) {
    gDeveloperMode = 1;
    Game.MoveMouseToWorld(mouse.x, mouse.z);
    Game.SetKey(key, true);
    Game.SetButton(0, true);
    const bool opened = Game.Frame() && gLevel->nMinigame >= 0;
    Game.SetKey(key, false);
    Game.SetButton(0, false);
    gDeveloperMode = 0;
    return opened && Game.Frame();
  }

  bool Click(const kyrmath::Vec3& at) {
    Game.ClickWorld(at.x, at.z);
    return Game.IsRunning();
  }
  bool ClickButton(const CFormModel& form, int button) {
    return Click(form.GetButtonModel(button)->GetPosition());
  }
  // Until the level has closed the window (and paid its result).
  bool UntilClosed(int frames = 400) {
    return Game.RunUntil([] { return gLevel->nMinigame < 0; }, frames);
  }

  CGameFixture Game;
  CGroupBuyer* customer = nullptr;
};
