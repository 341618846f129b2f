#pragma once
// The game's fixed set of particle effects, addressed by index from everywhere: stations, the level,
// customers, the heroine, menus, minigames and the end-game salute switch them on, move them and feed
// them. Init registers them once at start-up (after the render system exists), the game loop updates
// all of them once per frame and the owners draw them from their render lists.
#include "scene/ParticleEffect.h"

// The effects by index. Station effects come in pairs: the first for the first station of its kind.
enum EParticleEffect {
  PE_WASH_FOAM_BIG_1 = 0,
  PE_WASH_FOAM_SMALL_1 = 1,
  PE_WASH_STEAM_1 = 2,
  PE_WASH_FOAM_BIG_2 = 3,
  PE_WASH_FOAM_SMALL_2 = 4,
  PE_WASH_STEAM_2 = 5,
  PE_MASSAGE_STEAM_1 = 6,
  PE_MASSAGE_MIST_1 = 7,
  PE_MASSAGE_STEAM_2 = 8,
  PE_MASSAGE_MIST_2 = 9,
  PE_MASSAGE_HANDS_1 = 10,
  PE_MASSAGE_HANDS_2 = 11,
  PE_HAIRCUT_STEAM_1 = 12,
  PE_HAIRCUT_MIST_1 = 13,
  PE_HAIRCUT_STEAM_2 = 14,
  PE_HAIRCUT_MIST_2 = 15,
  PE_HAIRCUT_FUR_1 = 16,
  PE_HAIRCUT_FUR_2 = 17,
  PE_STYLE_STEAM = 18,
  PE_STYLE_RIBBON_1 = 19,
  PE_STYLE_RIBBON_2 = 20,
  PE_STYLE_FLASH = 21,
  PE_VET_SPARKS_1 = 22,
  PE_VET_SPARKS_2 = 23,
  PE_VET_SLEEP = 24,
  PE_FOOD_1 = 25,
  PE_FOOD_3 = 26,
  PE_FOOD_2 = 27,
  PE_STATION_CLEANING = 28,
  PE_RUG_CLEANING_1 = 29,
  PE_RUG_CLEANING_2 = 30,
  PE_RUG_CLEANING_3 = 31,
  PE_RING_HEARTS_MINUS = 32,
  PE_RING_HEARTS_PLUS = 33,
  PE_HEARTS_GAINED = 34,
  PE_HEARTS_LOST = 35,
  PE_PAW_PRINTS = 36,
  PE_PAW_PRINTS_MINIGAME = 37,
  PE_DRYER_AIR = 38,
  PE_COMBO_STARS = 39,
  PE_MENU_SPARKLES = 40,
  PE_HEROINE_DUST = 41,
  PE_SPEED_WALK_1 = 42,
  PE_SPEED_WALK_2 = 43,
  PE_COMBO_SPARKLE_1 = 44,
  PE_COMBO_SPARKLE_2 = 45,
  PE_LEVEL_SPARKLE = 46,
  PE_COIN_SPARKLES = 47,
  PE_PANEL_SPARKLES = 48,
  PE_TARGET_GLOW = 49,
  PE_LEVEL_PANEL_SPARKLES = 50,
  PE_SALUTE_TRAIL_1 = 51,
  PE_SALUTE_TRAIL_2 = 52,
  PE_SALUTE_BURST_FIRST = 53,  // 53 to 58, one burst colour each
  PE_SALUTE_BURST_LAST = 58,
  PE_COUNT = 59
};

class CParticleManager {
public:
  static constexpr int kEffectCount = PE_COUNT;

  CParticleManager() = default;
  ~CParticleManager();
  CParticleManager(const CParticleManager&) = delete;
  CParticleManager& operator=(const CParticleManager&) = delete;

  // Registers every effect in index order. An effect whose texture or resources fail stays without a
  // system; the others are registered all the same. Returns true.
  bool Init();
  // Update (dt, no mouse) of every effect, in index order.
  void UpdateAll(float dt);
  void ReleaseAll();

  CParticleEffect& operator[](int index) { return mEffects[index]; }
  CParticleEffect& Get(int index) { return mEffects[index]; }
  // The effect's system, or null for an index outside the set or an effect without one.
  CParticleSystem* GetSystem(int index);

  CParticleEffect mEffects[kEffectCount];
};

extern CParticleManager gParticleManager;
