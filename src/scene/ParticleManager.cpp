#include "scene/ParticleManager.h"

#include "scene/ParticleCatalogue.h"

#include <vector>

CParticleManager gParticleManager;

namespace {

using namespace particles;

// One line of the effect table: the effects that share it and their common description.
struct SEffectRow {
  std::vector<int> indices;
  const char* texture;
  int maxCount;
  float lifeTime;
  kyrmath::Vec3 acceleration;
  float drag;
  ParticleSizeFunc size;
  ParticleColorFunc color;
  ParticleSpawnFunc spawn;
  float interval;
  kyrmath::Vec3 position;
};

const kyrmath::Vec3 kStill(0, 0, 0);
// Where an effect waits until its owner moves it: just under the camera.
const kyrmath::Vec3 kHigh(0, 45, 0);
const kyrmath::Vec3 kBowls(0, 22.4f, 0);
const kyrmath::Vec3 kPaws(0, 6.6f, 0);
const kyrmath::Vec3 kInterface(0, 30, 0);
const kyrmath::Vec3 kPanels(0, 20, 0);
const kyrmath::Vec3 kTop(0, 48, 0);

// The dryer blows along (-5.3, 0, -1.4); its air is held back against that direction.
kyrmath::Vec3 DryerDrift() {
  kyrmath::Vec3 v(-5.3f, 0.0f, -1.4f);
  v.Normalize();
  return v * -0.7f;
}

// A fixed floor point of the salon, lifted a little and moved down the screen.
const kyrmath::Vec3 kLevelSparkle(-13.55f, 16.0f + 1.0f, 10.6f - 0.3f);

std::vector<SEffectRow> EffectTable() {
  const kyrmath::Vec3 dryer = DryerDrift();
  return {
      // Wash stations: big and small foam, steam.
      {{0, 3}, "pena_big.tga", 50, 3.0f, kStill, 0.0f, S9, C8, E4, 0.33f, kHigh},
      {{1, 4}, "pena_small.tga", 50, 8.0f, kStill, 0.0f, S10, C8, E5, 0.16f, kHigh},
      {{2, 5}, "dym4.tga", 50, 5.0f, kStill, 0.0f, S11, C9, E7, 0.15f, kHigh},
      // Massage stations: steam, slow mist, the hands' strokes.
      {{6, 8}, "dym1.tga", 50, 4.5f, kStill, 0.0f, S11, C9, E6, 0.15f, kHigh},
      {{7, 9}, "dym1.tga", 10, 6.0f, {0, 0, 0.1f}, 0.0f, S12, C9, E8, 0.5f, kHigh},
      {{10, 11}, "masag1.tga", 50, 3.0f, kStill, 0.0f, S13, C10, E10, 0.4f, kHigh},
      // Haircut stations: steam, mist, flying fur.
      {{12, 14}, "dym1.tga", 50, 4.5f, kStill, 0.0f, S11, C9, E6, 0.15f, kHigh},
      {{13, 15}, "dym1.tga", 10, 6.0f, {0, 0, 0.1f}, 0.0f, S12, C9, E8, 0.5f, kHigh},
      {{16, 17}, "sherst1.tga", 10, 2.0f, {0, 0, -3.0f}, 1.0f, S22, C11, E20, 0.07f, kHigh},
      // Style station: steam, two ribbons, the finishing flash.
      {{18}, "dym4.tga", 40, 4.5f, kStill, 0.0f, S11, C9, E6, 0.3f, kHigh},
      {{19}, "bant1.tga", 15, 2.5f, kStill, 0.0f, S14, C11, E11, 1.0f, kHigh},
      {{20}, "bant2.tga", 15, 2.5f, kStill, 0.0f, S14, C11, E11, 1.0f, kHigh},
      {{21}, "for_lena.tga", 10, 3.2f, kStill, 0.0f, S15, C12, E12, 0.8f, kHigh},
      // Vet station: sparks, and the sleeping doctor's Zs.
      {{22}, "doc_w_part.tga", 15, 1.5f, {0, 0, -4.0f}, 0.0f, S16, C4, E13, 0.3f, kHigh},
      {{23}, "doc_w_part.tga", 15, 1.5f, {0, 0, -4.0f}, 0.0f, S16, C4, E13, 0.4f, kHigh},
      {{24}, "dok_z.tga", 10, 6.0f, {-0.1f, 0, 0.2f}, 0.3f, S17, C4, E14, 3.0f, kHigh},
      // Feeding bowls: three kinds of kibble.
      {{25}, "korm1.tga", 15, 1.5f, {0, 0, -4.0f}, 0.0f, S18, C9, E17, 0.3f, kBowls},
      {{26}, "korm3.tga", 15, 1.5f, {0, 0, -4.0f}, 0.0f, S18, C9, E17, 0.3f, kBowls},
      {{27}, "korm2.tga", 15, 1.5f, {0, 0, -4.0f}, 0.0f, S18, C9, E17, 0.3f, kBowls},
      // Cleaning a station and the three wait-queue rugs.
      {{28}, "dym_no.tga", 50, 1.5f, kStill, 0.0f, S12, C13, E15, 0.15f, kHigh},
      {{29, 30, 31}, "dym_no.tga", 50, 1.0f, kStill, 0.0f, S12, C14, E16, 0.15f, kHigh},
      // Hearts: the level's mood rings, customers' hearts gained and lost.
      {{32}, "Heart_mini_minus.tga", 50, 0.7f, kStill, 0.0f, S19, C15, nullptr, 0.0f, kHigh},
      {{33}, "Heart_mini_plus.tga", 50, 0.7f, kStill, 0.0f, S19, C15, nullptr, 0.0f, kHigh},
      {{34}, "Heart_mini_plus.tga", 30, 0.5f, kStill, 0.0f, S20, C16, E18, 0.15f, kHigh},
      {{35}, "Heart_mini_minus.tga", 30, 1.0f, kStill, 0.0f, S21, C17, E19, 0.15f, kHigh},
      // Paw prints, in the salon and in a minigame.
      {{36}, "lapa.tga", 40, 0.7f, kStill, 0.0f, S16, C18, nullptr, 0.0f, kPaws},
      {{37}, "lapa_babka.tga", 200, 0.7f, kStill, 0.0f, S22, C18, nullptr, 0.0f, kPaws},
      {{38}, "dym1.tga", 30, 1.0f, dryer, 0.0f, S12, C9, E9, 0.03f, {3.79f, 47.0f, 0.27f}},
      {{39}, "Polochka_patr.tga", 100, 0.5f, kStill, 0.0f, S8, C7, nullptr, 0.0f, kPanels},
      {{40}, "QTX_main_light.tga", 20, 1.15f, kStill, 0.0f, S5, C4, nullptr, 0.0f, kInterface},
      // The heroine: dust, speed-walk trails, combo sparkles.
      {{41}, "dym_s.tga", 30, 0.5f, {0, 0, 0.5f}, 0.0f, S6, C5, nullptr, 0.0f, kInterface},
      {{42}, "speedwalk.tga", 100, 0.4f, {0, 0, 0.4f}, 0.0f, S7, C4, nullptr, 0.0f, kInterface},
      {{43}, "speedwalk.tga", 100, 0.4f, {0, 0, 0.4f}, 0.0f, S7, C6, nullptr, 0.0f, kInterface},
      {{44}, "Polochka_patr.tga", 30, 0.4f, kStill, 0.0f, S4, C4, nullptr, 0.0f, kInterface},
      {{45}, "Polochka_patr.tga", 20, 0.4f, kStill, 0.0f, S4, C4, nullptr, 0.0f, kInterface},
      {{46}, "Polochka_patr.tga", 20, 0.4f, kStill, 0.0f, S4, C4, E3, 0.1f, kLevelSparkle},
      {{47}, "Polochka_patr.tga", 100, 0.4f, kStill, 0.0f, S4, C4, nullptr, 0.0f, kPanels},
      {{48}, "MiniPanel_part_01.tga", 20, 3.0f, kStill, 0.0f, S3, C3, E2, 0.03f, {6.5f, 44.0f, 13.3f}},
      {{49}, "Polochka_patr.tga", 32, 1.2f, kStill, 0.0f, S2, C4, E1, 1.0f, {0, 43.5f, 0}},
      {{50}, "Polochka_patr.tga", 50, 0.4f, {0, 0, 2.0f}, 0.7f, S4, C4, nullptr, 0.0f, kTop},
      // The end-game salute: two trails and six burst colours.
      {{51}, "salut_part_01.tga", 50, 0.4f, kStill, 0.7f, S1, C2, nullptr, 0.0f, kTop},
      {{52}, "salut_part_02.tga", 50, 0.4f, kStill, 0.7f, S1, C2, nullptr, 0.0f, kTop},
      {{53}, "salut_part_03.tga", 1500, 1.4f, {0, 0, -2.0f}, 0.6f, S16, C1, nullptr, 0.0f, kTop},
      {{54}, "salut_part_04.tga", 1500, 1.4f, {0, 0, -2.0f}, 0.6f, S16, C1, nullptr, 0.0f, kTop},
      {{55}, "salut_part_05.tga", 1500, 1.4f, {0, 0, -2.0f}, 0.6f, S16, C1, nullptr, 0.0f, kTop},
      {{56}, "salut_part_06.tga", 1500, 1.4f, {0, 0, -2.0f}, 0.6f, S16, C1, nullptr, 0.0f, kTop},
      {{57}, "salut_part_07.tga", 1500, 1.4f, {0, 0, -2.0f}, 0.6f, S16, C1, nullptr, 0.0f, kTop},
      {{58}, "salut_part_08.tga", 1500, 1.4f, {0, 0, -2.0f}, 0.6f, S16, C1, nullptr, 0.0f, kTop},
  };
}

}  // namespace

CParticleManager::~CParticleManager() { ReleaseAll(); }

bool CParticleManager::Init() {
  // One description, rewritten for every line of the table.
  SInitInfoParticle info;
  for (const SEffectRow& row : EffectTable()) {
    info.TextureName = row.texture;
    info.nMaxCount = row.maxCount;
    info.fLifeTime = row.lifeTime;
    info.fAccX = row.acceleration.x;
    info.fAccY = row.acceleration.y;
    info.fAccZ = row.acceleration.z;
    info.fDrag = row.drag;
    info.nFrameCount = 1;
    info.pSizeFunc = row.size;
    info.pColorFunc = row.color;
    info.pFrameFunc = nullptr;
    for (int index : row.indices)
      mEffects[index].Init(&info, row.spawn, row.interval, row.position.x, row.position.y, row.position.z);
  }
  return true;
}

void CParticleManager::UpdateAll(float dt) {
  for (CParticleEffect& effect : mEffects) effect.Update(dt, nullptr);
}

void CParticleManager::ReleaseAll() {
  for (CParticleEffect& effect : mEffects) effect.Release();
}

CParticleSystem* CParticleManager::GetSystem(int index) {
  return index >= 0 && index < kEffectCount ? mEffects[index].pSystem.get() : nullptr;
}
