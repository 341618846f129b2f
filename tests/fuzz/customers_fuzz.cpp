// Feeds arbitrary bytes to the customers' readers. The document is read twice: as a group type's file
// (its scenario elements, with the shipped art of the type the first byte picks) and as a level file's
// arrival schedule ("BuyerTypeNN" and "Episode" elements). Then groups are chosen and one customer of
// the chosen type lives through a minute on a chair, and the values the level and the drawing index
// with are checked. Run it from a build folder, where the Data tree is.
#include "characters/BuyerType.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupComing.h"
#include "characters/GroupType.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Xml.h"
#include "render/RenderSystem.h"
#include "scene/AnimationScenary.h"
#include "scene/ObjAnim_Scenary.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

kyrcore::CCore& Core() {
  static kyrcore::CCore* core = [] {
    auto* c = new kyrcore::CCore;
    kyrcore::SDevInitParams params;
    params.FullScreen = 0;
    c->GetRender()->Init(nullptr, params);
    c->GetRender()->LoadSetingsFromXml("BaseSetings.xml", 1);
    c->GetRender()->AddModelPath("Data\\Models\\Game");
    return c;
  }();
  return *core;
}

std::unique_ptr<CGroupType> LoadType(int index, TiXmlElement* root) {
  SGroupTypeInfo info;
  info.SetTypeNumbers(index);
  info.MakeNames(root, index);
  auto type = std::make_unique<CGroupType>();
  Require(type->Init(&info, root));
  // The frame counts the customers step through are the frames that exist.
  for (int s = 0; s < kBuyerStateCount; ++s)
    if (type->vBuyerAnim[s]) Require(type->vBuyerScenario[s]->frames == type->vBuyerAnim[s]->nFrameCount);
  for (int s = 0; s < kAnimalStateCount; ++s)
    if (type->vAnimalAnim[s]) Require(type->vAnimalScenario[s]->frames <= type->vAnimalAnim[s]->nFrameCount);
  return type;
}

void ReadSchedule(TiXmlElement* root, std::vector<std::unique_ptr<CGroupComing>>& episodes) {
  for (int p = 0; p < kProcedureCount; ++p) gProcedureDefaults[p] = p != 3 ? 1 : 0;
  for (SBuyerType& type : gBuyerTypes) type.Reset();
  for (int i = 0; i < kBuyerTypeCount; ++i) {
    char name[16];
    std::snprintf(name, sizeof(name), "BuyerType%02d", i);
    gBuyerTypes[i].Load(kyrcore::FirstChildElementNoCase(root, name), i % 3 == 0);
  }
  for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(root, "Episode"); e;
       e = kyrcore::NextSiblingElementNoCase(e, "Episode")) {
    auto episode = std::make_unique<CGroupComing>();
    if (episode->Load(e)) episodes.push_back(std::move(episode));
  }
  episodes.push_back(std::make_unique<CGroupComing>());
  gBuyerTypeCount = 0;
  for (SBuyerType& type : gBuyerTypes) {
    type.Normalize();
    if (!type.enabled) continue;
    ++gBuyerTypeCount;
    Require(type.HeartMax >= 2 && type.HeartMax <= 10 && type.HeartMax % 2 == 0);
    Require(type.HeartStart >= 0 && type.HeartStart <= type.HeartMax);
    Require(type.WishCount >= 1 && type.WishCount <= 3);
  }
  for (const auto& episode : episodes)
    for (const SGroupComingEntry* entry : episode->vEntries) {
      Require(entry->Type >= -1 && entry->Type < kBuyerTypeCount);
      Require(!entry->SpecialWish || (entry->WishCount >= 1 && entry->WishCount <= 3));
    }
}

// A minute on a chair, from the order to wherever the visit goes.
void Visit(CGroupType* type, int typeIndex, SGroupComingEntry* entry) {
  gGroupTypes[typeIndex] = type;
  SGroupBuyerInfo info;
  info.ptrType = type;
  info.ID = 0;
  info.ID_type = typeIndex;
  info.pEntry = entry;
  info.nGoodsTier = 6;
  CGroupBuyer g;
  const bool ok = g.Init(&info);
  gGroupTypes[typeIndex] = nullptr;
  if (!ok) return;
  g.nPlaceKind = 3;
  g.SetPositionXYZ(0, 11, 0);
  g.SetState(CGroupBuyer::kSit);
  for (int frame = 0; frame < 1200 && g.bAlive; ++frame) {
    g.Update(0.05f, nullptr);
    // The heroine serves what the bubble asks for, now and then.
    if (frame % 97 == 0 && g.mBubble.nKind != kThinkNone) {
      if (g.mBubble.nKind == kThinkProcedure) ++g.nWishDone;
      if (g.mBubble.nKind == kThinkPayment) g.SetState(CGroupBuyer::kPay);
      g.mBubble.Reset();
      g.nBill += 10;
    }
    if (frame == 500) g.AddWish(kyrcore::Rand() % kProcedureCount);
    Require(g.nState >= 0 && g.nState <= 8);
    Require(g.nWishDone <= g.nWishCount);
    Require(g.nHearts >= 0 && g.nHearts <= g.nHeartMax);
    Require(g.nWishCount <= static_cast<int>(g.vWishes.size()));
    Require(g.mBubble.nKind != kThinkProcedure || (g.mBubble.nIcon >= 0 && g.mBubble.nIcon < kProcedureCount));
    g.Render();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kyrcore::SetLogCapture([](const kyrcore::LogEntry&) {});
  kyrcore::SRand(static_cast<unsigned>(size));
  gCore = &Core();
  const int typeIndex = size > 0 ? data[0] % kGroupTypeCount : 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  text.append(4, '\0');
  TiXmlDocument doc;
  doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  TiXmlElement* root = doc.RootElement();
  std::unique_ptr<CGroupType> type = LoadType(typeIndex, root);
  if (!root) return 0;
  std::vector<std::unique_ptr<CGroupComing>> episodes;
  ReadSchedule(root, episodes);
  for (int n = 0; n < 12; ++n) {
    CGroupComing* episode = episodes.back().get();
    for (const auto& e : episodes)
      if (e->IsStarted(static_cast<float>(n) * 20.0f, n)) {
        episode = e.get();
        break;
      }
    int chosen = -1;
    SGroupComingEntry* entry = nullptr;
    const bool found = episode->ChooseGroup(static_cast<float>(n) * 20.0f, n, &chosen, &entry);
    Require(found == (gBuyerTypeCount > 0));
    Require(chosen >= -1 && chosen < kBuyerTypeCount);
    if (!found || chosen < 0) continue;
    Require(gBuyerTypes[chosen].enabled);
    gBuyerTypes[chosen].OnArrive(static_cast<float>(n) * 20.0f);
    // The wishes so far: as many as the wish index.
    const int wished[5] = {-1, -1, -1, -1, -1};
    for (int i = 0; i < 5; ++i) {
      const int p = entry ? entry->ChooseProcedure(wished, i) : gBuyerTypes[chosen].ChooseProcedure(wished, i);
      Require(p >= -1 && p < kProcedureCount);
    }
    if (n < 2) Visit(type.get(), chosen, entry);
  }
  return 0;
}
