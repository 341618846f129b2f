/*
 * Keeps one shared 3D model per upgrade id, plus one armchair and one sofa for each of three room
 * tiers, and draws them on request. LoadUpgradeIcons fills three global arrays, GetUpgradeIcon
 * turns an id into a pointer from one of them, and RenderUpgradeIcon moves that object and draws
 * it. The arrays own their objects, and loading overwrites the slots without deleting, so
 * ReleaseUpgradeIcons has to come before a second load.
 */
#include "scene/UpgradeIcons.h"

#include "base/GameGlobals.h"
#include "core/Log.h"
#include "game/StaticObject3D.h"
#include "scene/Shop.h"

#include <algorithm>

kyrgame::CStaticObject3D* gUpgradeIcons[UPGRADE_COUNT];
kyrgame::CStaticObject3D* gUpgradeChairIcons[3];
kyrgame::CStaticObject3D* gUpgradeSofaIcons[3];

namespace {

constexpr const char* kSource = "Source\\UpgradeIco";
constexpr const char* kIconFile = "MagazinWindow_objects.KYRM";

// The icon model of each id; null where the id has none (the salon's second and third room, the first
// rug every salon owns, and the seats, drawn with the salon's own furniture).
// clang-format off
const char* const kIconModels[UPGRADE_COUNT] = {
    "Girl_2", "Girl_3",
    "S_strijka_1", "S_strijka_2", "S_strijka_3", "S_strijka_D", "S_strijka_2", "S_strijka_3",
    "S_moika_1", "S_moika_2", "S_moika_3", "S_moika_D", "S_moika_2", "S_moika_3",
    "S_masag_1", "S_masag_2", "S_masag_3", "S_masag_D", "S_masag_2", "S_masag_3",
    "S_miska_1+Meal_trava", "S_miska_2", "S_miska_1", "S_miska_2",
    "S_doc_1", "S_doc_2",
    "S_stil_1", "S_stil_2", "S_stil_3",
    "shkaf02B",
    "Bantik", "Myshka", "Tor", "Kostochka", "Meal_zerno", "Myachik_1", "Myachik_2", "Svinka", "Utochka",
    "Meal_myaso", "Osheinik_B1", "Osheinik_B2", "Osheinik_A1", "Osheinik_A2", "Meal_trava",
    nullptr, nullptr,
    "kofe1", "kofe2",
    "listovky1", "listovky2", "listovky3",
    "tv1", "tv2", "tv3",
    "Rascheska", "Fen",
    nullptr, nullptr, nullptr, nullptr,
    nullptr,
    "Kovrik_02", "Kovrik_01", "Kovrik_02", "Kovrik_01", "Kovrik_02",
};
// clang-format on

// A failed load keeps the object without a model: it draws nothing.
kyrgame::CStaticObject3D* LoadIcon(const char* model, const char* error) {
  auto* icon = new kyrgame::CStaticObject3D(gCore);
  // A negative result is only reported. The caller still gets a non-null object that it owns, so a
  // null slot means the id has no model, not that its load failed.
  if (icon->LoadModel(kIconFile, model, 0, 2, 1, 0) < 0) kyrcore::Report(kSource, __LINE__, error);
  return icon;
}

bool IsChair(int id) { return id == 57 || id == 59; }
bool IsSofa(int id) { return id == 58 || id == 60; }

}  // namespace

void ClearUpgradeIcons() {
  // Nulls the slots without deleting anything, so it suits only arrays that own no objects yet;
  // ReleaseUpgradeIcons is the one that frees them.
  std::fill(std::begin(gUpgradeIcons), std::end(gUpgradeIcons), nullptr);
  std::fill(std::begin(gUpgradeChairIcons), std::end(gUpgradeChairIcons), nullptr);
  std::fill(std::begin(gUpgradeSofaIcons), std::end(gUpgradeSofaIcons), nullptr);
}

void LoadUpgradeIcons() {
  for (int id = 0; id < UPGRADE_COUNT; ++id)
    if (kIconModels[id]) gUpgradeIcons[id] = LoadIcon(kIconModels[id], "Init objUpgradeIco");
  for (int i = 0; i < 3; ++i) {
    MString name;
    // Names count from 1 and slots from 0: i = 0 loads "Kreslo_01" and "Divan_01" for tier 0.
    name.Format("Kreslo_%02d", i + 1);
    gUpgradeChairIcons[i] = LoadIcon(name.c_str(), "Init objUpgradeChair");
    name.Format("Divan_%02d", i + 1);
    gUpgradeSofaIcons[i] = LoadIcon(name.c_str(), "Init objUpgradeDivan");
  }
}

kyrgame::CStaticObject3D* GetUpgradeIcon(int id) {
  if (id < 0 || id >= UPGRADE_COUNT) return nullptr;
  // The clamp keeps the index inside the three-element arrays: a gRoomTier of 5 picks slot 2, a
  // negative one slot 0.
  const int tier = std::clamp(gRoomTier, 0, 2);
  // Seats are resolved before the general table, whose entries for ids 57 to 60 stay null. Ids 57
  // and 59 therefore share one armchair object.
  if (IsChair(id)) return gUpgradeChairIcons[tier];
  if (IsSofa(id)) return gUpgradeSofaIcons[tier];
  return gUpgradeIcons[id];
}

void RenderUpgradeIcon(int id, const kyrmath::Vec3* pos) {
  kyrgame::CStaticObject3D* icon = GetUpgradeIcon(id);
  if (!icon || !pos) return;
  // The position is set before every draw because ids can share an object, which keeps the place
  // of its last use.
  icon->SetPosition(*pos);
  icon->Render();
}

void ReleaseUpgradeIcons() {
  // The loop variable is a reference to the pointer, so the null lands in the array itself and a
  // repeated release deletes nothing twice.
  for (auto*& icon : gUpgradeIcons) {
    delete icon;
    icon = nullptr;
  }
  for (int i = 0; i < 3; ++i) {
    delete gUpgradeChairIcons[i];
    delete gUpgradeSofaIcons[i];
    gUpgradeChairIcons[i] = gUpgradeSofaIcons[i] = nullptr;
  }
}
