// Visual smoke test of the figures at work under Xvfb, in the real game: at every station kind of a salon
// that has them all, a pet of a customer who needs two worker girls is put on the station, the level
// sends the girls (Lena and the doctor work their own stations, the pet eats at the bowl), and the heroine
// walks to where she serves the station and then helps at it. The window is pictured each time, and the
// pieces around the stations are put together in build/station-staff.png: one row per kind, the heroine
// serving on the left and helping on the right (at the bowl, where nobody helps, she only serves).
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "base/SellerAction.h"
#include "base/UpgradeIds.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "core/Core.h"
#include "core/WindowSystem.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The stations of every kind, two worker girls and the first salon.
constexpr int kUpgrades[] = {kUpgradeWorker2, kUpgradeStrijka1, kUpgradeMoika1, kUpgradeMasaj1,
                             kUpgradeMiska1,  kUpgradeVet,      kUpgradeStyle};
// The piece of the window around a station: the girls off its ends and the heroine behind it.
constexpr int kTileWidth = 300;
constexpr int kTileHeight = 330;
constexpr int kTileBelow = 60;  // rows under the station's point

class StationStaffSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n", 1234));
    for (int id : kUpgrades) gCurrentPlayer.mUpgradeOwned[0][id] = 1;
    ASSERT_TRUE(Game.StartLevelWithoutTips());
  }
  void TearDown() override { Game.Stop(); }

  smoke::SFrame Shown() { return smoke::ReadShown(gCore->GetWindow()->GetSDLWindow()); }

  // A customer of the salon's own making, away from its seat while its pet is on the station.
  CGroupBuyer* Customer() {
    SGroupBuyerInfo info;
    info.ID_type = kBuyerTypeBiM;
    info.ptrType = gGroupTypes[kBuyerTypeBiM];
    info.ID = static_cast<int>(gLevel->vGroups.size());
    auto group = std::make_unique<CGroupBuyer>();
    if (!info.ptrType || !group->Init(&info)) return nullptr;
    gLevel->vGroups.push_back(group.release());
    return gLevel->vGroups.back();
  }

  // The heroine walks to where she serves the station, or to where she helps at it and helps; true once
  // she is there.
  bool WalkTo(CStation& s, bool help) {
    SSellerAction walk;
    walk.task = help ? TASK_HELP_STATION : -1;
    walk.target = help ? s.nIndex : -1;
    walk.pickPoint = -1;
    walk.destPoint = help ? s.nHelpPoint : s.nPathPoint;
    if ((help && !s.StartForsage()) || !gSeller->AddAction(walk)) return false;
    return Game.RunUntil(
        [&] {
          if (help) return gSeller->nHelpStation == s.nIndex;
          return gSeller->mActions.empty() && std::abs(gSeller->mPos.x - s.mPosSeller.x) < 0.01f &&
                 std::abs(gSeller->mPos.z - s.mPosSeller.y) < 0.01f;
        },
        3000);
  }

  // Copies the piece of `from` around the station's point into the picture at tile (column, row).
  void Paste(const smoke::SFrame& from, const CStation& s, int column, int row) {
    const smoke::SPixel at = smoke::FloorPixel(from, s.mPos.x, s.mPos.z);
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x) {
        const int sx = std::clamp(at.X - kTileWidth / 2 + x, 0, from.Width - 1);
        const int sy = std::clamp(at.Y + kTileBelow - kTileHeight + y, 0, from.Height - 1);
        const size_t toX = static_cast<size_t>(column * kTileWidth + x);
        const size_t toY = static_cast<size_t>(row * kTileHeight + y);
        std::memcpy(&Picture.Rgba[(toY * static_cast<size_t>(Picture.Width) + toX) * 4], from.At(sx, sy), 4);
      }
  }

  CGameFixture Game;
  smoke::SFrame Picture;
};

TEST_F(StationStaffSmoke, TheGirlsStaffAndHeroineStandApartAtEveryStationKind) {
  ASSERT_EQ(gLevel->vStations.size(), 6u);
  Picture.Width = 2 * kTileWidth;
  Picture.Height = static_cast<int>(gLevel->vStations.size()) * kTileHeight;
  Picture.Rgba.assign(static_cast<size_t>(Picture.Width) * Picture.Height * 4, 0xFF);
  int row = 0;
  for (CStation* s : gLevel->vStations) {
    SCOPED_TRACE(s->ID_procedure);
    CGroupBuyer* owner = Customer();
    ASSERT_NE(owner, nullptr);
    owner->mAnimal.LeaveOwner();
    int task = -1;
    ASSERT_TRUE(s->PlaceAnimal(&task, owner));
    // The bowl feeds the pet at once; every other station waits in the line for its workers.
    if (s->ID_procedure != CStation::kBowl) gLevel->qWaitWorkers.push_back(s->nIndex);
    ASSERT_TRUE(Game.RunUntil([s] { return s->state != CStation::kPlaced; }, 50));
    s->fWorkTime = 1000.0f;  // at work while she comes and goes
    ASSERT_TRUE(WalkTo(*s, false));
    Paste(Shown(), *s, 0, row);
    if (s->ID_procedure != CStation::kBowl) {
      ASSERT_TRUE(WalkTo(*s, true));
      ASSERT_TRUE(Game.Frames(8));
      Paste(Shown(), *s, 1, row);
    }
    s->ReleaseWorkers();
    s->Reset();
    ASSERT_TRUE(Game.Frames(16));
    ++row;
  }
  EXPECT_TRUE(Picture.Save("station-staff.png"));
}

}  // namespace
