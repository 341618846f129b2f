#pragma once
// The upgrade catalogue: the fixed list of the 67 things a salon can buy between levels (stations and
// their repair and speed steps, workers, goods, seats, rugs, coffee, leaflets, TV disks, comb, dryer).
// The program knows each id's XML tag, prerequisites and state rule; "Data\Interface\Upgrade.xml" adds
// the texts, prices and the first level at which an upgrade is offered. Ownership is not kept here:
// every operation that needs it takes a salon's row of 67 owned flags from the profile.
#include "core/MString.h"
#include "math/KyrMath.h"

#include <cstdint>
#include <vector>

class TiXmlElement;

// Ids -1 and UPGRADE_COUNT both mean "no upgrade".
constexpr int UPGRADE_COUNT = 67;

// What a shop screen makes of an upgrade.
enum EUpgradeState { UPGRADE_OFFERED = 0, UPGRADE_NOT_OFFERED = 1, UPGRADE_BOUGHT = 2 };

// The presentation of one upgrade, as the data file gives it.
struct SUpgradeInfo {
  void Clear();
  bool Load(const TiXmlElement* element);

  int LevelShow = -1;  // first level at which it is offered; -1 at every level
  MString Name;
  MString Description;
  MString Button;  // second caption; the name when the file gives none
  int Price = 0;
  int Orientation = 0;  // alignment of the description hint's text
  float x = 0.0f;       // where the purchase screens show the description hint
  float y = 0.0f;
  kyrmath::Vec3 Strelka{0.0f, 0.0f, 0.0f};  // the workshop's hint arrow, in world units
  bool LeftStrelka = false;
};

class CUpgradeInfo {
public:
  CUpgradeInfo();

  // Reads the records from the root of "Upgrade.xml", then every level file's "UpgradeNeed" up to the
  // first number without a readable file. False only for a null root.
  bool Load(const TiXmlElement* root);
  void Clear();
  void ClearLevels();

  bool IsShownAtLevel(int id, int level) const;
  static bool IsBought(int id, const uint8_t* row);
  static bool HasPrerequisites(int id, const uint8_t* row);
  int GetState(int id, const uint8_t* row, int level) const;
  bool CanBuy(int id, const uint8_t* row, int money) const;
  // Marks the id owned and takes its price; two purchases bring a second id for free.
  bool Buy(int id, uint8_t* row, int* money) const;
  // The upgrade that must be owned before the level can be played, -1 for none.
  int GetUpgradeNeed(int level) const;
  static kyrmath::Vec2 ReadPosition(const TiXmlElement* element);

  SUpgradeInfo records[UPGRADE_COUNT];
  std::vector<int> vUpgradeNeed;  // entry k: the upgrade level k + 1 needs
  int nLevels = 0;
};

extern CUpgradeInfo gUpgradeInfo;
extern const char* const gUpgradeTags[UPGRADE_COUNT];
