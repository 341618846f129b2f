/*
 * Builds the looks that groups of one kind share and draws persons and pets through them. A record
 * is filled first, with names made from the type code and numbers from a fixed table; Init then
 * loads models, scenarios, shadows and pick meshes from it. A model that fails to load stays a
 * null pointer, which the draw methods test, so the rest of the type still works. The state index
 * ties the parts together: it selects the look, the scenario, the models and the shadow. The
 * caller passes in the animation point of each figure.
 */
#include "characters/GroupType.h"

#include "base/GameGlobals.h"
#include "base/Useful.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "render/Mesh.h"
#include "render/RenderSystem.h"
#include "scene/LoadProgress.h"
#include "scene/ObjAnim_Scenary.h"

#include <cstdio>

CGroupType* gGroupTypes[kGroupTypeCount] = {};

namespace {

// The position in this list is the type index, shared with kSex and kTypeNumbers, so an entry
// moved here must move there too. The codes are also the stems of the file and model names.
const char* const kCodes[kGroupTypeCount] = {"SX_W", "TO_M", "YA_M", "YA_W", "CH_M",
                                             "BI_M", "SX_M", "CH_W", "GR_W", "BI_W"};
constexpr int kSex[kGroupTypeCount] = {0, 1, 1, 0, 1, 1, 1, 0, 0, 0};

// How each state is animated: its scenario element (null: a still model), whether it has a variant
// for the mirrored side of a chair, and whether its scenario cycles.
struct SStateLook {
  const char* element;
  bool mirrored;
  bool cycle;
};

// Rows are in state order. State 1 is the only one without an element, so it gets a still model
// and no scenario.
constexpr SStateLook kBuyerLooks[kBuyerStateCount] = {
    {"BuyerQueue", false, true},  {nullptr, false, false},    {"BuyerSit", true, false},
    {"BuyerAngry", false, false}, {"BuyerPay", false, false}, {"BuyerPlay", true, false},
    {"BuyerDrink", true, true},   {"BuyerTalk", true, false}, {"BuyerRead", true, false}};

// States 7, 12 and 13 read the same element, but each gets a scenario object of its own, so
// cutting the frame count of one leaves the others as they are.
constexpr SStateLook kAnimalLooks[kAnimalStateCount] = {
    {"AnimalQueue", false, true},   {nullptr, false, false},        {"AnimalSit", true, false},
    {nullptr, false, false},        {nullptr, false, false},        {"AnimalPlay", true, false},
    {"AnimalEat", false, true},     {"AnimalService", false, true}, {nullptr, false, false},
    {nullptr, false, false},        {nullptr, false, false},        {nullptr, false, false},
    {"AnimalService", false, true}, {"AnimalService", false, true}};

// The state whose models draw a pet state that has none of its own (-1: nothing): the pets that do not
// play sit by their owner while the owner plays, and a second service pose without models is the first.
constexpr int kAnimalBorrowedLook[kAnimalStateCount] = {-1, -1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, 7, -1};

// Shadow index per state (-1 none), plain and mirrored, and the height the shadow lies at.
constexpr int kBuyerShadowIndex[2][kBuyerStateCount] = {{0, -1, 1, 0, 0, 1, 1, 1, 1},
                                                        {0, -1, 3, 0, 0, 3, 3, 3, 3}};
constexpr float kBuyerShadowHeight[kBuyerStateCount] = {11.0f,  0.0f,   17.25f, 11.0f, 11.0f,
                                                        17.25f, 17.25f, 17.25f, 17.25f};
// States 1 and 9 to 11 have no shadow on either side; 12 and 13 have one only when not mirrored.
constexpr int kAnimalShadowIndex[2][kAnimalStateCount] = {{0, -1, 1, 0, 0, 1, 4, 3, 5, -1, -1, -1, 3, 3},
                                                          {0, -1, 2, 0, 0, 2, 4, 3, 5, -1, -1, -1, -1, -1}};
// From state 7 on the height is 0, so a pet standing higher needs useHeight false, which takes the
// height from the position instead.
constexpr float kAnimalShadowHeight[kAnimalStateCount] = {11.0f, 0.0f, 17.25f, 11.0f, 11.0f, 17.25f, 11.0f,
                                                          0.0f,  0.0f, 0.0f,   0.0f,  0.0f,  0.0f,   0.0f};

// The fixed numbers of each type.
struct STypeNumbers {
  float standMarker, sitMarker, standBottom, sitBottom, animalMarker, meltFactor;
  int workers;
  float shampoo, litter;
  int goods[2];  // goods items weighted 20; -1 none
  bool specialFood;
};

constexpr STypeNumbers kTypeNumbers[kGroupTypeCount] = {
    {7.25f, 5.05f, 6.5f, 4.5f, 5.1f, 20.0f, 1, 0.3f, 0.6f, {8, 9}, true},
    {7.25f, 5.05f, 6.5f, 4.5f, 5.1f, 20.0f, 1, 0.0f, 0.0f, {11, -1}, false},
    {7.25f, 5.05f, 6.5f, 4.5f, 5.1f, 20.0f, 1, 0.6f, 0.3f, {1, -1}, true},
    {7.25f, 5.05f, 6.5f, 4.5f, 6.1f, 20.0f, 2, 0.3f, 0.6f, {3, -1}, true},
    {5.3f, 4.4f, 3.8f, 1.8f, 5.1f, 15.0f, 1, 0.6f, 0.6f, {-1, -1}, false},
    {7.25f, 5.05f, 6.5f, 4.5f, 5.1f, 15.0f, 2, 0.3f, 0.6f, {6, 7}, true},
    {7.25f, 5.05f, 6.5f, 4.5f, 5.3f, 20.0f, 2, 0.6f, 0.6f, {-1, -1}, false},
    {5.3f, 4.4f, 3.8f, 1.8f, 5.1f, 15.0f, 1, 0.3f, 0.3f, {-1, -1}, false},
    {7.25f, 5.05f, 6.5f, 4.5f, 5.1f, 20.0f, 1, 0.6f, 0.3f, {-1, -1}, true},
    {7.25f, 5.05f, 6.5f, 4.5f, 5.1f, 20.0f, 2, 0.9f, 0.9f, {-1, -1}, false}};

constexpr const char* kSource = "Source\\GroupType";

// A report naming the state or shadow index that failed.
void Report(int line, const char* format, int index) {
  // snprintf cuts a longer message to 63 characters plus the closing zero, so it cannot run past
  // the buffer. The format must take exactly one int.
  char text[64];
  std::snprintf(text, sizeof(text), format, index);
  kyrcore::Report(kSource, line, text);
}

// A type with both model files makes 26 steps, whether or not its models load: 9 and 14 for the
// states, one for each of the two shadow sets and one at the end of Init. Without a progress
// object nothing happens.
void Step() {
  if (gLoadProgress) gLoadProgress->Step(0, 0);
}

// The format must hold exactly one %s: "%sZ.kyrm" with the code SX_W gives "SX_WZ.kyrm".
MString Name(const char* format, const char* code) {
  MString name;
  name.Format(format, code);
  return name;
}

// Null is the only sign of failure, and the half-made object is freed on the way out; reporting is
// left to the caller, which knows the index.
std::unique_ptr<kyrgame::CStaticObject3D> LoadStill(const MString& file, const MString& model) {
  auto still = std::make_unique<kyrgame::CStaticObject3D>(gCore);
  if (FAILED(still->LoadModel(file, model, 0, 0, 0, 0))) return nullptr;
  return still;
}

// A flip book of the scenario's frame count; the scenario then counts only the frames that loaded.
std::unique_ptr<CObjAnim_Scenary> LoadAnim(CAnimationScenary* scenario, const MString& file,
                                           const MString& model) {
  SInitInfoObjAnimScenary info;
  info.pScenario = scenario;
  info.fileName = file;
  info.nFrames = scenario->frames;
  info.baseName = model;
  auto anim = std::make_unique<CObjAnim_Scenary>();
  if (!anim->Load(&info)) return nullptr;
  // Keeps the scenario from counting frames that the book does not have: 100 frames asked for and
  // 24 loaded leave 24. For a mirrored look the L_ book is loaded second, so it is asked for the
  // count already cut by the R_ book and may cut it again.
  if (anim->nFrameCount < scenario->frames) scenario->frames = anim->nFrameCount;
  return anim;
}

// The messages of one part (buyer or pet) of a type.
struct SPartReports {
  const char* still;
  const char* anim;
  const char* animMirrored;
};

// Loads the states of one part. Empty model names are states this type does not have.
template <int N>
void LoadStates(const SStateLook (&looks)[N], const MString& file, const MString (&stills)[N],
                const MString (&anims)[N], TiXmlElement* root, const SPartReports& reports,
                std::unique_ptr<CAnimationScenary> (&scenarios)[N], std::unique_ptr<CObjAnim_Scenary> (&plain)[N],
                std::unique_ptr<CObjAnim_Scenary> (&mirrored)[N],
                std::unique_ptr<kyrgame::CStaticObject3D> (&statics)[N]) {
  for (int i = 0; i < N; ++i) {
    const SStateLook& look = looks[i];
    // Without an element the state gets no scenario, and its pointer stays null; the update
    // methods then answer false.
    if (!look.element) {
      if (!stills[i].IsEmpty()) {
        statics[i] = LoadStill(file, stills[i]);
        if (statics[i]) statics[i]->SetRender2D(1);
        else
          Report(__LINE__, reports.still, i);
      }
      Step();
      continue;
    }
    // Made even when this type has no models for the state, so a scenario is missing only where
    // the look has no element.
    scenarios[i] = std::make_unique<CAnimationScenary>();
    TiXmlElement* e = root ? kyrcore::FirstChildElementNoCase(root, look.element) : nullptr;
    // With a missing or unreadable element, 100 serves as an upper limit that LoadAnim brings down
    // to the number of frames found.
    if (!e || !scenarios[i]->Load(e)) scenarios[i]->frames = 100;
    // Set after Load, so the table has the last word on cycling.
    scenarios[i]->cycle = look.cycle;
    if (!anims[i].IsEmpty()) {
      // A mirrored look has no model without a prefix: "SX_W_02_sit" is loaded as "R_SX_W_02_sit"
      // and then as "L_SX_W_02_sit".
      const MString base = look.mirrored ? MString("R_") + anims[i] : anims[i];
      plain[i] = LoadAnim(scenarios[i].get(), file, base);
      if (!plain[i]) Report(__LINE__, reports.anim, i);
      if (look.mirrored) {
        mirrored[i] = LoadAnim(scenarios[i].get(), file, MString("L_") + anims[i]);
        if (!mirrored[i]) Report(__LINE__, reports.animMirrored, i);
      }
    }
    Step();
  }
}

template <int N>
void LoadShadows(const MString& file, const MString (&names)[N],
                 std::unique_ptr<kyrgame::CStaticObject3D> (&shadows)[N], const char* report) {
  // Unlike the states, shadows have no optional names: each is tried, and each failure is
  // reported. The whole set counts as one progress step.
  for (int i = 0; i < N; ++i) {
    shadows[i] = LoadStill(file, names[i]);
    if (!shadows[i]) Report(__LINE__, report, i);
  }
  Step();
}

std::unique_ptr<kyrcore::CMeshTri> LoadPick(const MString& file, const MString& name) {
  // An empty name means that no pick mesh is wanted and passes silently; a missing renderer or a
  // failed load is reported.
  if (name.IsEmpty()) return nullptr;
  kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  auto mesh = std::make_unique<kyrcore::CMeshTri>();
  if (!render || FAILED(render->LoadMesh(file, *mesh, name))) {
    kyrcore::Report(kSource, __LINE__, "Init grouptype click");
    return nullptr;
  }
  return mesh;
}

template <int N>
void ForEachModel(std::unique_ptr<CObjAnim_Scenary> (&a)[N], std::unique_ptr<CObjAnim_Scenary> (&b)[N],
                  std::unique_ptr<kyrgame::CStaticObject3D> (&s)[N], bool load) {
  for (int i = 0; i < N; ++i) {
    for (CObjAnim_Scenary* anim : {a[i].get(), b[i].get()}) {
      if (!anim) continue;
      if (load) anim->LoadTextures();
      else
        anim->UnloadTextures();
    }
    if (!s[i]) continue;
    if (load) s[i]->LoadTextureMesh();
    else
      s[i]->UnLoadTextureMesh();
  }
}

void DrawStill(kyrgame::CStaticObject3D* still, const kyrmath::Vec3& at) {
  // A shadow that failed to load is simply not drawn.
  if (!still) return;
  still->SetPosition(at);
  still->Render();
}

}  // namespace

const char* GroupTypeCode(int typeIndex) {
  return typeIndex >= 0 && typeIndex < kGroupTypeCount ? kCodes[typeIndex] : "";
}

// An index out of range gives the same 0 as a woman, so the answer cannot be used to detect a bad
// index.
int GroupTypeSex(int typeIndex) { return typeIndex >= 0 && typeIndex < kGroupTypeCount ? kSex[typeIndex] : 0; }

void SGroupTypeInfo::Clear() {
  for (MString* list : {&buyerFile, &animalFile, &pickFile}) *list = "";
  for (auto& s : buyerStatic) s = "";
  for (auto& s : buyerAnim) s = "";
  for (auto& s : buyerSpare) s = "";
  for (auto& s : buyerShadow) s = "";
  for (auto& s : animalStatic) s = "";
  for (auto& s : animalAnim) s = "";
  for (auto& s : animalSpare) s = "";
  for (auto& s : animalExtra) s = "";
  for (auto& s : animalShadow) s = "";
  for (auto& s : pickNames) s = "";
  standMarker = sitMarker = animalMarker = 0.0f;
  standRect = sitRect = animalRect = kyrmath::Rect2();
  wishTimeout = goodsTimeout = meltFactor = shampooChance = litterChance = 0.0f;
  workersNeeded = 1;
  for (int& w : goodsWeights) w = 0;
  specialFood = 0;
}

bool SGroupTypeInfo::Load(TiXmlElement* /*e*/) {
  Clear();
  return true;
}

// The index must be 0 to 9. Outside that range the code is empty and the names are still made, but
// without their stem, as in ".kyrm".
void SGroupTypeInfo::MakeNames(TiXmlElement* /*e*/, int typeIndex) {
  const char* code = GroupTypeCode(typeIndex);
  buyerFile = Name("%s.kyrm", code);
  // An empty pattern marks a state without an animation; its name stays empty and LoadStates skips
  // it.
  const char* const buyerAnims[kBuyerStateCount] = {
      "%s_01", "", "%s_02_sit", "%s_03_no", "%s_03_yes", "%s_02_play", "%s_02_drink", "%s_02_say", "%s_02_read"};
  for (int i = 0; i < kBuyerStateCount; ++i)
    if (*buyerAnims[i]) buyerAnim[i] = Name(buyerAnims[i], code);
  buyerStatic[1] = Name("%s_01_01", code);
  // The order is the one kBuyerShadowIndex counts on. Each seated shadow is a pair of neighbours,
  // 1 and 2 or 3 and 4, because RenderBuyerShadow draws the index and the one after it.
  const char* const buyerShadows[kBuyerShadowCount] = {"%s_shadow_stay", "R_%s_02_shadow1", "R_%s_02_shadow2",
                                                       "L_%s_02_shadow1", "L_%s_02_shadow2"};
  for (int i = 0; i < kBuyerShadowCount; ++i) buyerShadow[i] = Name(buyerShadows[i], code);

  animalFile = Name("%sZ.kyrm", code);
  // States 7 and 12 name the same models, and each builds its own flip book from them.
  const char* const animalAnims[kAnimalStateCount] = {
      "%sZ_01",        "", "%sZ_02_sit", "", "", "%sZ_02_play",   "%sZ_03",
      "%sZ_02_servis", "", "",           "", "", "%sZ_02_servis", "%sZ_02_astil"};
  for (int i = 0; i < kAnimalStateCount; ++i)
    if (*animalAnims[i]) animalAnim[i] = Name(animalAnims[i], code);
  // Only some pets play with their owners.
  if (typeIndex == 0 || typeIndex == 1 || typeIndex == 4) animalAnim[5] = "";
  // Stills are named for exactly the states that have no element in kAnimalLooks, since LoadStates
  // reads a still name only for those. A name added for another state would have no effect.
  const char* const animalStills[kAnimalStateCount] = {"",
                                                       "%sZ_01_01",
                                                       "",
                                                       "%sZ_01_01",
                                                       "%sZ_01_01",
                                                       "",
                                                       "",
                                                       "",
                                                       "%sZ_02_stil_01",
                                                       "%sZ_04_f_01",
                                                       "L_%sZ_04_p_01",
                                                       "R_%sZ_04_p_01",
                                                       "",
                                                       ""};
  for (int i = 0; i < kAnimalStateCount; ++i)
    if (*animalStills[i]) animalStatic[i] = Name(animalStills[i], code);
  for (int i = 0; i < 2; ++i) {
    MString extra;
    // The number counts from 1 with two digits: type 0 gets "SX_WZ_O_01" and "SX_WZ_O_02".
    extra.Format("%sZ_O_%02d", code, i + 1);
    animalExtra[i] = extra;
  }
  // The order must match the numbers in kAnimalShadowIndex, where a sitting pet takes 1 plain and
  // 2 mirrored.
  const char* const animalShadows[kAnimalShadowCount] = {"%sZ_shadow_stay",  "R_%sZ_shadow_sit",
                                                         "L_%sZ_shadow_sit", "%sZ_shadow_servis",
                                                         "%sZ_shadow_est",   "%sZ_shadow_stil"};
  for (int i = 0; i < kAnimalShadowCount; ++i) animalShadow[i] = Name(animalShadows[i], code);

  pickFile = Name("%s.kyrt", code);
  // Init reads these by position into pClickBuyer, pClickService and pClickEat, so the order is
  // fixed.
  pickNames[0] = Name("T_%s_och", code);
  pickNames[1] = Name("T_%sZ_servis", code);
  pickNames[2] = Name("T_%sZ_miska", code);
}

void SGroupTypeInfo::SetTypeNumbers(int typeIndex) {
  // A bad index leaves the record as it was, without clearing the numbers of an earlier type.
  if (typeIndex < 0 || typeIndex >= kGroupTypeCount) return;
  const STypeNumbers& n = kTypeNumbers[typeIndex];
  standMarker = n.standMarker;
  sitMarker = n.sitMarker;
  animalMarker = n.animalMarker;
  // Both rectangles reach 1.7 to each side. For type 0 the standing one runs from 0 to 6.5 and the
  // seated one from -2 to 4.5.
  standRect = kyrmath::Rect2(-1.7f, 0.0f, 1.7f, n.standBottom);
  sitRect = kyrmath::Rect2(-1.7f, -2.0f, 1.7f, n.sitBottom);
  animalRect = kyrmath::Rect2();
  wishTimeout = goodsTimeout = 0.0f;
  meltFactor = n.meltFactor;
  workersNeeded = n.workers;
  shampooChance = n.shampoo;
  litterChance = n.litter;
  // The weights go back to 0 first, so a record filled before for another type keeps none of its
  // goods. Type 0 then has 20 at kinds 8 and 9.
  for (int& w : goodsWeights) w = 0;
  // The -1 entries must be skipped, as they would write in front of the array.
  for (int g : n.goods)
    if (g >= 0) goodsWeights[g] = 20;
  specialFood = n.specialFood ? 1 : 0;
}

CGroupType::CGroupType() = default;

CGroupType::~CGroupType() { Release(); }

bool CGroupType::Init(const SGroupTypeInfo* info, TiXmlElement* root) {
  // A null record is the only failure; a type with missing models still counts as initialised.
  if (!info) return false;
  // An empty file name leaves the whole person out, scenarios included, and drawing or updating it
  // then does nothing. The pet below is handled in the same way.
  if (!info->buyerFile.IsEmpty()) {
    // The state count is deduced from the arrays, so a look table and model arrays of different
    // sizes do not compile together.
    LoadStates(kBuyerLooks, info->buyerFile, info->buyerStatic, info->buyerAnim, root,
               {"Init vBuyerStatic %d", "Init vBuyerAnim %d", "Init vBuyerAnim_Z %d"}, vBuyerScenario, vBuyerAnim,
               vBuyerAnim_Z, vBuyerStatic);
    LoadShadows(info->buyerFile, info->buyerShadow, vBuyerShadow, "Init vBuyerShadow %d");
  }
  if (!info->animalFile.IsEmpty()) {
    LoadStates(kAnimalLooks, info->animalFile, info->animalStatic, info->animalAnim, root,
               {"Init vAnimalStatic %d", "Init vAnimalAnim %d", "Init vAnimalAnim_Z %d"}, vAnimalScenario,
               vAnimalAnim, vAnimalAnim_Z, vAnimalStatic);
    LoadShadows(info->animalFile, info->animalShadow, vAnimalShadow, "Init vAnimalShadow %d");
  }
  // The numbers are copied, so the record is not needed after Init.
  fStandMarker = info->standMarker;
  fSitMarker = info->sitMarker;
  fAnimalMarker = info->animalMarker;
  rStand = info->standRect;
  rSit = info->sitRect;
  rAnimal = info->animalRect;
  fWishTimeout = info->wishTimeout;
  fGoodsTimeout = info->goodsTimeout;
  fMeltFactor = info->meltFactor;
  fShampooChance = info->shampooChance;
  fLitterChance = info->litterChance;
  nWorkersNeeded = info->workersNeeded;
  for (int g = 0; g < kGoodsKinds; ++g) nGoodsWeights[g] = info->goodsWeights[g];
  bSpecialFood = info->specialFood;
  if (!info->pickFile.IsEmpty()) {
    pClickBuyer = LoadPick(info->pickFile, info->pickNames[0]);
    pClickService = LoadPick(info->pickFile, info->pickNames[1]);
    pClickEat = LoadPick(info->pickFile, info->pickNames[2]);
  }
  Step();
  return true;
}

// Animations are freed before the scenarios LoadAnim gave them, so none can be left holding a
// freed one. The pointers end up null, which lets the destructor call this again after an explicit
// Release. Members hold a plain pointer to their type, so they must be done with it first.
void CGroupType::Release() {
  for (auto* list : {&vBuyerAnim, &vBuyerAnim_Z})
    for (auto& a : *list) a.reset();
  for (auto& s : vBuyerStatic) s.reset();
  for (auto& s : vBuyerShadow) s.reset();
  for (auto& s : vBuyerScenario) s.reset();
  for (auto* list : {&vAnimalAnim, &vAnimalAnim_Z})
    for (auto& a : *list) a.reset();
  for (auto& s : vAnimalStatic) s.reset();
  for (auto& s : vAnimalShadow) s.reset();
  for (auto& s : vAnimalScenario) s.reset();
  pClickBuyer.reset();
  pClickService.reset();
  pClickEat.reset();
}

// Covers the animations and stills of the states; shadows and pick meshes are not part of this
// pass.
void CGroupType::LoadTextures() {
  ForEachModel(vBuyerAnim, vBuyerAnim_Z, vBuyerStatic, true);
  ForEachModel(vAnimalAnim, vAnimalAnim_Z, vAnimalStatic, true);
}

void CGroupType::UnloadTextures() {
  ForEachModel(vBuyerAnim, vBuyerAnim_Z, vBuyerStatic, false);
  ForEachModel(vAnimalAnim, vAnimalAnim_Z, vAnimalStatic, false);
}

CObjAnim_Scenary* CGroupType::BuyerAnim(int state, bool mirrored) const {
  if (state < 0 || state >= kBuyerStateCount) return nullptr;
  // When the L_ book is missing the plain one stands in, so the figure is still drawn.
  if (mirrored && vBuyerAnim_Z[state]) return vBuyerAnim_Z[state].get();
  return vBuyerAnim[state].get();
}

// Looks only at the state's own models. For a pet that may borrow a look, pass the result of
// AnimalLook, as AnimalFigure does.
CObjAnim_Scenary* CGroupType::AnimalAnim(int state, bool mirrored) const {
  if (state < 0 || state >= kAnimalStateCount) return nullptr;
  if (mirrored && vAnimalAnim_Z[state]) return vAnimalAnim_Z[state].get();
  return vAnimalAnim[state].get();
}

bool CGroupType::UpdateBuyerAnim(float dt, int state, SAnimState* s) {
  // State 1 has no scenario, so the answer for it is false on each call, and a wait for its end
  // would not finish.
  if (state < 0 || state >= kBuyerStateCount || !vBuyerScenario[state]) return false;
  return vBuyerScenario[state]->Update(dt, s);
}

bool CGroupType::UpdateAnimalAnim(float dt, int state, SAnimState* s) {
  // A pose drawn with another state's models moves as that state does.
  const int look = AnimalLook(state);
  if (look < 0 || !vAnimalScenario[look]) return false;
  return vAnimalScenario[look]->Update(dt, s);
}

void CGroupType::RenderBuyer(const kyrmath::Vec3* pos, int state, const SAnimState* s, bool mirrored,
                             float alpha) {
  if (state < 0 || state >= kBuyerStateCount) return;
  // An animation goes before a still. The animation point s is read only here, so it must not be
  // null for an animated state.
  if (CObjAnim_Scenary* anim = BuyerAnim(state, mirrored)) {
    anim->RenderFrameAtAlpha(alpha, s->frame, pos);
    return;
  }
  if (kyrgame::CStaticObject3D* still = vBuyerStatic[state].get()) {
    // The still belongs to all groups of the type, so place and alpha are set before each draw;
    // otherwise it would appear where, and as faded as, the last group left it.
    still->SetPosition(*pos);
    SetAlpha(still, alpha);
    still->Render();
  }
}

int CGroupType::AnimalLook(int state) const {
  if (state < 0 || state >= kAnimalStateCount) return -1;
  // A state's own models come first; borrowing also helps when they were named but failed to load.
  if (vAnimalAnim[state] || vAnimalStatic[state]) return state;
  const int borrowed = kAnimalBorrowedLook[state];
  // Type 0 has no play models, so state 5 gives 2 and the pet sits. If the sitting models are
  // missing too, the result is -1. Borrowing goes one step only.
  return borrowed >= 0 && (vAnimalAnim[borrowed] || vAnimalStatic[borrowed]) ? borrowed : -1;
}

kyrgame::CStaticObject3D* CGroupType::AnimalFigure(int state, const SAnimState* s, bool mirrored) const {
  // UpdateAnimalAnim resolves the state in the same way, so the frame in s was counted by the
  // scenario of the models drawn here.
  const int look = AnimalLook(state);
  if (look < 0) return nullptr;
  if (const CObjAnim_Scenary* anim = AnimalAnim(look, mirrored)) {
    const int frame = anim->ClampFrame(s->frame);
    // In a book without frames even frame 0 fails this check, and the answer is null instead of a
    // read past the end.
    return frame < anim->nFrameCount ? anim->vFrames[static_cast<size_t>(frame)] : nullptr;
  }
  return vAnimalStatic[look].get();
}

void CGroupType::RenderAnimal(const kyrmath::Vec3* pos, int state, const SAnimState* s, bool mirrored,
                              float alpha) {
  kyrgame::CStaticObject3D* figure = AnimalFigure(state, s, mirrored);
  if (!figure) return;
  // The shared model keeps this place and alpha after the draw, so code that gets it from
  // AnimalFigure must set its position itself.
  figure->SetPosition(*pos);
  SetAlpha(figure, alpha);
  figure->Render();
}

void CGroupType::RenderBuyerShadow(const kyrmath::Vec3* pos, int state, bool mirrored) {
  if (state < 0 || state >= kBuyerStateCount) return;
  // State 2 gives 1 plain and 3 mirrored, the first piece of the seated pair on that side.
  const int index = kBuyerShadowIndex[mirrored ? 1 : 0][state];
  if (index < 0) return;
  // The height in pos is ignored: the shadow lies at 11 in state 0 and at 17.25 in state 2,
  // however high the person is drawn.
  const kyrmath::Vec3 at(pos->x, kBuyerShadowHeight[state], pos->z);
  DrawStill(vBuyerShadow[index].get(), at);
  // The seated shadow comes in two pieces, the chair's and the person's.
  if (index == 1 || index == 3) DrawStill(vBuyerShadow[index + 1].get(), at);
}

void CGroupType::RenderAnimalShadow(const kyrmath::Vec3* pos, int state, bool mirrored, bool useHeight) {
  if (state < 0 || state >= kAnimalStateCount) return;
  // Goes by the state itself and not by AnimalLook. A pet that sits while its owner plays still
  // gets the right shadow, because states 5 and 2 have the same indexes and height.
  const int index = kAnimalShadowIndex[mirrored ? 1 : 0][state];
  if (index < 0) return;
  const kyrmath::Vec3 at(pos->x, useHeight ? kAnimalShadowHeight[state] : pos->y, pos->z);
  DrawStill(vAnimalShadow[index].get(), at);
}
