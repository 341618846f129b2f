/*
 * Holds the upgrade catalogue and answers what a salon may be shown or sold. Load fills one record
 * per id from the XML root, then collects each level's required upgrade from the numbered level
 * files. The tag table, the prerequisite table and the records share the id as index, so their
 * order must stay the same. Ownership comes in as the caller's row of flags: GetState combines it
 * with the level and the prerequisites, while Buy goes through CanBuy and then writes to the row.
 */
#include "scene/UpgradeInfo.h"

#include "base/UpgradeIds.h"
#include "base/Useful.h"
#include "core/Log.h"
#include "core/Xml.h"
#include "scene/DrawLayers.h"

#include <array>
#include <tinyxml.h>

CUpgradeInfo gUpgradeInfo;

// clang-format off
const char* const gUpgradeTags[UPGRADE_COUNT] = {
    "upgrade_worker_2",       "upgrade_worker_3",       "upgrade_strijka_1",     "upgrade_strijka_1_remont",
    "upgrade_strijka_1_speed", "upgrade_strijka_2",     "upgrade_strijka_2_remont", "upgrade_strijka_2_speed",
    "upgrade_moika_1",        "upgrade_moika_1_remont", "upgrade_moika_1_speed", "upgrade_moika_2",
    "upgrade_moika_2_remont", "upgrade_moika_2_speed",  "upgrade_masaj_1",       "upgrade_masaj_1_remont",
    "upgrade_masaj_1_speed",  "upgrade_masaj_2",        "upgrade_masaj_2_remont", "upgrade_masaj_2_speed",
    "upgrade_miska_1",        "upgrade_miska_1_speed",  "upgrade_miska_2",       "upgrade_miska_2_speed",
    "upgrade_vet",            "upgrade_vet_speed",      "upgrade_style",         "upgrade_style_remont",
    "upgrade_style_speed",    "upgrade_shkaf",          "upgrade_tovar_1",       "upgrade_tovar_1_u",
    "upgrade_tovar_2",        "upgrade_tovar_2_u",      "upgrade_tovar_3",       "upgrade_tovar_4",
    "upgrade_tovar_4_u",      "upgrade_tovar_5",        "upgrade_tovar_5_u",     "upgrade_tovar_6",
    "upgrade_tovar_7",        "upgrade_tovar_7_u",      "upgrade_tovar_8",       "upgrade_tovar_8_u",
    "upgrade_tovar_9",        "upgrade_shop_2",         "upgrade_shop_3",        "upgrade_coffee",
    "upgrade_coffee_2",       "upgrade_reklama",        "upgrade_reklama_2",     "upgrade_reklama_3",
    "upgrade_tv",             "upgrade_tv_2",           "upgrade_tv_3",          "upgrade_comb",
    "upgrade_fen",            "upgrade_chair_3",        "upgrade_chair_4",       "upgrade_chair_5",
    "upgrade_chair_6",        "upgrade_kovrik_1",       "upgrade_kovrik_1_speed", "upgrade_kovrik_2",
    "upgrade_kovrik_2_speed", "upgrade_kovrik_3",       "upgrade_kovrik_3_speed",
};
// clang-format on
static_assert(kUpgradeKovrik3Speed + 1 == UPGRADE_COUNT, "a tag per upgrade");

namespace {

constexpr const char* kSource = "Source\\UpgradeInfo";

// Has to be tested before an id indexes a table or a row; both -1 and UPGRADE_COUNT are rejected.
bool IsNone(int id) { return id < 0 || id >= UPGRADE_COUNT; }

// What must be owned before an id can be bought, -1 for an empty place.
// clang-format off
const std::array<int, 3> kPrerequisites[UPGRADE_COUNT] = {
    {-1, -1, -1}, {0, -1, -1}, {-1, -1, -1}, {2, -1, -1}, {2, 3, -1}, {2, -1, -1},
    {5, -1, -1}, {5, 6, -1}, {-1, -1, -1}, {8, -1, -1}, {8, 9, -1}, {8, -1, -1},
    {11, -1, -1}, {11, 12, -1}, {-1, -1, -1}, {14, -1, -1}, {14, 15, -1}, {14, -1, -1},
    {17, -1, -1}, {17, 18, -1}, {-1, -1, -1}, {20, -1, -1}, {20, -1, -1}, {22, -1, -1},
    {-1, -1, -1}, {24, -1, -1}, {-1, -1, -1}, {26, -1, -1}, {26, 27, -1}, {-1, -1, -1},
    {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {20, -1, -1}, {-1, -1, -1},
    {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {20, -1, -1}, {29, -1, -1}, {29, -1, -1},
    {29, -1, -1}, {29, -1, -1}, {20, 29, -1}, {-1, -1, -1}, {45, -1, -1}, {-1, -1, -1},
    {47, -1, -1}, {-1, -1, -1}, {49, -1, -1}, {49, 50, -1}, {-1, -1, -1}, {52, -1, -1},
    {52, 53, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {57, -1, -1}, {57, 58, -1},
    {57, 58, 59}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {63, -1, -1}, {63, -1, -1},
    {65, -1, -1},
};
// clang-format on

// Repair and speed steps: once owned they no longer show as bought, there is nothing more to them.
bool IsStep(int id) {
  // These numbers are positions in gUpgradeTags, as are those in NextStage and kPrerequisites, so
  // inserting a tag in the middle means renumbering all three.
  for (int step : {3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19, 21, 23, 25, 27, 28})
    if (id == step) return true;
  return false;
}

// Upgrades followed by a next stage: they show as bought until that stage is owned too.
int NextStage(int id) {
  // With 49 and 50 owned but not 51, id 49 is no longer offered and 50 shows as bought. Once 51 is
  // owned it stays bought, since it has no next stage.
  switch (id) {
    case 47: return 48;
    case 49: return 50;
    case 50: return 51;
    case 57: return 58;
    case 59: return 60;
    default: return -1;
  }
}

}  // namespace

// Assigning a default-built record takes the initial values from the header, so a newly added
// field is reset without a change here.
void SUpgradeInfo::Clear() { *this = SUpgradeInfo(); }

// Clearing first keeps values of an earlier load out of the record. A null element leaves it at
// its defaults and returns false.
bool SUpgradeInfo::Load(const TiXmlElement* element) {
  Clear();
  if (!element) return false;
  ReadAttrString(element, &Name, "Name");
  // Name has to be read before this line, because it is the fallback caption.
  if (!ReadAttrString(element, &Button, "Button")) Button = Name;
  ReadAttrInt(element, &LevelShow, "LevelShow");
  ReadAttrInt(element, &Price, "Price");
  ReadAttrString(element, &Description, "Description");
  const kyrmath::Vec2 position = CUpgradeInfo::ReadPosition(element);
  x = position.x;
  y = position.y;
  Orientation = ReadTextOrientation(element);
  auto* arrow = kyrcore::FirstChildElementNoCase(const_cast<TiXmlElement*>(element), "Strelka");
  if (arrow) {
    kyrmath::Vec3 pixel{0.0f, 0.0f, 0.0f};
    ReadAttrXYZ(arrow, &pixel);
    // Pixels of the 1024 x 768 screen to the workshop scene: 25.6 pixels a unit, centred.
    Strelka.x = pixel.x * 0.0390625f - 20.0f;
    // The z axis is flipped because pixel rows grow downwards: row 0 gives 15, row 384 gives 0 and
    // row 768 gives -15. Likewise column 0 gives x = -20 and column 1024 gives 20.
    Strelka.z = 15.0f - pixel.z * 0.0390625f;
    ReadAttrBool(arrow, &LeftStrelka, "LeftStrelka");
  }
  // Set outside the branch, so the arrow has its layer even when the element is absent and x and z
  // stay 0.
  Strelka.y = layer::kWorkshopArrow;
  return true;
}

CUpgradeInfo::CUpgradeInfo() { Clear(); }

// A missing record is only a warning and the load goes on; its id keeps the default values.
bool CUpgradeInfo::Load(const TiXmlElement* root) {
  Clear();
  if (!root) {
    kyrcore::Report(kSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  auto* parent = const_cast<TiXmlElement*>(root);
  for (int id = 0; id < UPGRADE_COUNT; ++id)
    if (!records[id].Load(kyrcore::FirstChildElementNoCase(parent, gUpgradeTags[id])))
      kyrcore::Report(kSource, __LINE__, gUpgradeTags[id], kyrcore::LogLevel::Warning);
  // The loop has no fixed end: the first number that cannot be loaded stops it. With files 01, 02
  // and 04 present, nLevels becomes 2 and 04 is not read.
  for (int n = 1;; ++n) {
    MString path;
    path.Format("Data\\Levels\\%02d.xml", n);
    TiXmlDocument doc;
    if (!kyrcore::LoadXmlFile(doc, path.c_str()) || !doc.FirstChildElement()) break;
    // Declared inside the loop, so one level's requirement cannot carry over to the next.
    int need = -1;
    ReadAttrInt(kyrcore::FirstChildElementNoCase(doc.FirstChildElement(), "UpgradeNeed"), &need, "Value");
    // An entry is added for every level, even one that needs nothing, so that the vector's size
    // equals nLevels and GetUpgradeNeed can index by level.
    vUpgradeNeed.push_back(need);
    nLevels = n;
  }
  return true;
}

void CUpgradeInfo::Clear() {
  ClearLevels();
  for (SUpgradeInfo& record : records) record.Clear();
}

// Empties the level list alone and keeps the records.
void CUpgradeInfo::ClearLevels() {
  vUpgradeNeed.clear();
  nLevels = 0;
}

bool CUpgradeInfo::IsShownAtLevel(int id, int level) const {
  return !IsNone(id) && level >= records[id].LevelShow;
}

bool CUpgradeInfo::IsBought(int id, const uint8_t* row) { return row && !IsNone(id) && row[id] != 0; }

// All listed ids must be owned: id 10 lists 8 and 9, so owning 8 alone gives false. An id with
// only -1 entries passes with any non-null row.
bool CUpgradeInfo::HasPrerequisites(int id, const uint8_t* row) {
  if (!row || IsNone(id)) return false;
  for (int need : kPrerequisites[id])
    if (need >= 0 && row[need] == 0) return false;
  return true;
}

int CUpgradeInfo::GetState(int id, const uint8_t* row, int level) const {
  // The level is tested before ownership, so even an owned upgrade is not offered below its
  // LevelShow.
  if (IsNone(id) || level < records[id].LevelShow) return UPGRADE_NOT_OFFERED;
  if (IsBought(id, row)) {
    if (IsStep(id)) return UPGRADE_NOT_OFFERED;
    const int next = NextStage(id);
    // Reading row[next] needs no null test here, because IsBought has already returned true for
    // this row.
    return next >= 0 && row[next] != 0 ? UPGRADE_NOT_OFFERED : UPGRADE_BOUGHT;
  }
  return HasPrerequisites(id, row) ? UPGRADE_OFFERED : UPGRADE_NOT_OFFERED;
}

bool CUpgradeInfo::CanBuy(int id, const uint8_t* row, int money) const {
  // HasPrerequisites goes first because it also rejects a bad id or a null row before records is
  // indexed. Level and present ownership are not tested here; GetState covers those.
  return HasPrerequisites(id, row) && money >= records[id].Price;
}

bool CUpgradeInfo::Buy(int id, uint8_t* row, int* money) const {
  // A refusal leaves both row and money untouched. Money equal to the price is enough: 100 for a
  // price of 100 leaves 0.
  if (!money || !CanBuy(id, row, *money)) return false;
  row[id] = 1;
  *money -= records[id].Price;
  // The first bowl comes with its grain food, the big cabinet with its first collar.
  if (id == kUpgradeMiska1) row[kUpgradeTovar3] = 1;
  if (id == kUpgradeShkaf) row[kUpgradeTovar7] = 1;
  return true;
}

int CUpgradeInfo::GetUpgradeNeed(int level) const {
  // Levels count from 1: with nLevels at 48, level 48 reads entry 47, while 0 and 49 give -1, the
  // same answer as a level without a requirement.
  if (level < 1 || level > nLevels) return -1;
  return vUpgradeNeed[static_cast<size_t>(level - 1)];
}

// Static, so that a record can use it while loading without reaching for a catalogue.
kyrmath::Vec2 CUpgradeInfo::ReadPosition(const TiXmlElement* element) {
  kyrmath::Vec2 position{0.0f, 0.0f};
  ReadAttrFloat(element, &position.x, "x");
  ReadAttrFloat(element, &position.y, "y");
  return position;
}
