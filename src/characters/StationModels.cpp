/*
 * Builds the set-up description of one station by laying values over one another, so the last
 * write wins: shared values first, then one of two floor layouts, then the looks table of the
 * kind, and last the exceptions of the vet, the bowl and the wash. Later steps replace only what
 * differs, so they rely on the earlier ones having run. No model is loaded here; each call fills a
 * fresh description and returns it by value.
 */
#include "characters/StationModels.h"

namespace {

// The station looks of each kind, as the set-up hands them to the stations.
struct SStationLooks {
  int kind;
  const char* upgrade[3];
  const char* chehol;
  const char* clock;
  const char* check;
  const char* speed[2];
  float speedModel[3];
  float clockOffset[2];
};

const SStationLooks kHaircutLooks = {
    CStation::kHaircut,  {"s_str1", "s_str2", "s_str3"}, "c_str1",         "str_Miniclock_01", "chek_str",
    {"p_str", "sh_str"}, {1.058f, 0.0f, 0.106f},         {-0.502f, 0.412f}};
const SStationLooks kMassageLooks = {CStation::kMassage,
                                     {"s_masag1", "s_masag2", "s_masag3"},
                                     "c_masag1",
                                     "masag_Miniclock_01",
                                     "chek_masag",
                                     {"p_masag", "sh_masag"},
                                     {0.843f, 0.0f, 0.124f},
                                     {-0.752f, 0.395f}};
const SStationLooks kStyleLooks = {CStation::kStyle,
                                   {"s_stil1", "s_stil2", "s_stil3"},
                                   "c_stil1",
                                   "stil_Miniclock_01",
                                   "chek_stil",
                                   {"p_stil", "sh_stil"},
                                   {0.7f, 0.0f, 0.192f},
                                   {-0.786f, 0.51f}};
const SStationLooks kVetLooks = {
    CStation::kVet,         {"s_doc1", "s_doc2", ""}, "", "doc_Miniclock_01", "chek_doc", {"p_doc", "sh_doc"},
    {0.937f, 0.0f, 0.079f}, {-0.623f, 0.272f}};
const SStationLooks kWashLooks = {CStation::kWash,
                                  {"s_kupi1", "s_kupi2", "s_kupi3"},
                                  "c_kupi1",
                                  "kupi_Miniclock_01",
                                  "chek_kupi",
                                  {"p_kupi", "sh_kupi"},
                                  {0.744f, 0.0f, 0.077f},
                                  {-0.942f, 0.295f}};
// An empty clock name leaves the bowl without a work clock, and it names no speed models either;
// their offsets are copied all the same.
const SStationLooks kBowlLooks = {
    CStation::kBowl,        {"miska1", "miska2", ""}, "", "", "chek_miska", {"", ""},
    {0.937f, 0.0f, 0.079f}, {-0.623f, 0.272f}};

// Writes only what the table holds. The file, the wear and glow names and the layout keep what was
// set before the call.
void SetLooks(SInitInfoStation& d, const SStationLooks& looks) {
  d.nKind = looks.kind;
  for (int i = 0; i < 3; ++i) d.strUpgrade[i] = looks.upgrade[i];
  d.strChehol = looks.chehol;
  d.strClock = looks.clock;
  d.strCheck = looks.check;
  for (int i = 0; i < 2; ++i) d.strSpeed[i] = looks.speed[i];
  for (int i = 0; i < 3; ++i) d.dSpeedModel[i] = looks.speedModel[i];
  d.dClock[0] = looks.clockOffset[0];
  d.dClock[1] = looks.clockOffset[1];
}

// Has to run before the layouts and the exceptions, which overwrite parts of it. Called after
// SetCornerLayout, it would put the help point back from (0.8, -0.45) to (0, -1).
void SetCommon(SInitInfoStation& d) {
  d.strFile = "stanky.kyrm";
  d.strMusor = "musor1";
  d.dRect = kyrmath::Rect2(-2.0f, 0.0f, 2.0f, 4.0f);
  d.Exclude = 1;
  const float second[3] = {0.5f, -0.2f, 1.0f};
  const float effect[3] = {0.0f, 0.0f, 2.15f};
  for (int i = 0; i < 3; ++i) {
    d.dSecondPoint[i] = second[i];
    d.dPetPoint[i] = 0.0f;
    d.dEffectPoint[i] = effect[i];
  }
  d.dHelpPoint[0] = 0.0f;
  d.dHelpPoint[1] = -1.0f;
  d.strWear[0] = "gradient_kluch";
  d.strWear[1] = "gradient_kluch2";
  d.strRemontGlow[0] = "svet_kluch";
  d.strRemontGlow[1] = "svet_kluch2";
}

// The layout of the haircut, massage and wash stations, and of the style and vet stations.
void SetFrontLayout(SInitInfoStation& d) {
  d.dExclude = kyrmath::Rect2(-3.0f, -2.0f, 3.0f, 0.5f);
  d.dPosSeller = kyrmath::Vec2(-0.5f, 1.8f);
}

// Unlike the front layout, this one also replaces the help point that SetCommon wrote.
void SetCornerLayout(SInitInfoStation& d) {
  d.dExclude = kyrmath::Rect2(-3.0f, -2.0f, 6.0f, 0.5f);
  d.dPosSeller = kyrmath::Vec2(-2.1f, 1.2f);
  d.dHelpPoint[0] = 0.8f;
  d.dHelpPoint[1] = -0.45f;
}

}  // namespace

// A wash kind, like an unknown one, falls to the default case and comes back with the shared
// values only: no layout and no looks.
SInitInfoStation StationInfo(int kind) {
  SInitInfoStation d;
  SetCommon(d);
  switch (kind) {
    case CStation::kHaircut:
      SetFrontLayout(d);
      SetLooks(d, kHaircutLooks);
      break;
    case CStation::kMassage:
      SetFrontLayout(d);
      SetLooks(d, kMassageLooks);
      break;
    case CStation::kStyle:
      SetCornerLayout(d);
      SetLooks(d, kStyleLooks);
      break;
    case CStation::kVet:
      // The vet stands where the style station does and wears nothing.
      SetCornerLayout(d);
      SetLooks(d, kVetLooks);
      // SetCommon named these four models for every kind, so they are emptied after it.
      d.strWear[0] = d.strWear[1] = d.strRemontGlow[0] = d.strRemontGlow[1] = "";
      break;
    case CStation::kBowl:
      // The bowl is helped from the corner side and wears nothing either.
      SetCornerLayout(d);
      SetLooks(d, kBowlLooks);
      d.strWear[0] = d.strWear[1] = d.strRemontGlow[0] = d.strRemontGlow[1] = "";
      // Of the corner layout only the help point survives for the bowl; the excluded area and the
      // heroine's place are replaced here.
      d.dExclude = kyrmath::Rect2(-2.0f, -0.5f, 1.0f, 2.0f);
      d.dPosSeller = kyrmath::Vec2(1.6f, 2.1f);
      d.strFile = "miska.KYRM";
      d.strMusor = "musor_miska";
      // The y part stays 0, so the effect point moves from (0, 0, 2.15) to (-0.15, 0, 0.55).
      d.dEffectPoint[0] = -0.15f;
      d.dEffectPoint[2] = 0.55f;
      break;
    default: break;
  }
  return d;
}

// Returns the derived type: passed on as a plain SInitInfoStation value it would lose strWater,
// and CStationMoika::InitStation would load no water. The helpers fill its base part through a
// reference.
SInitInfoStationMoika WashStationInfo() {
  SInitInfoStationMoika wash;
  SetCommon(wash);
  SetFrontLayout(wash);
  SetLooks(wash, kWashLooks);
  wash.dPetPoint[2] = -0.5f;
  wash.dEffectPoint[2] = 1.7f;
  wash.strWater = "voda";
  return wash;
}
