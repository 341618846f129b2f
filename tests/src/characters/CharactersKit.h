#pragma once
// The customers' test kit: an engine core on the null drawing device with the shell's model folders,
// the ten group types made from the shipped art and scenario files (once per test program, as the
// level makes them once), and the buyer types reset to a plain salon that has every station.
#include "characters/BuyerType.h"
#include "characters/GroupType.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Xml.h"
#include "render/RenderSystem.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>
#include <memory>
#include <tinyxml.h>

namespace charkit {

// The core the shipped group types were loaded with; it lives until the program ends.
inline kyrcore::CCore& Core() {
  static kyrcore::CCore* core = [] {
    auto* c = new kyrcore::CCore;
    kyrcore::SDevInitParams params;
    params.FullScreen = 0;
    c->GetRender()->Init(nullptr, params);
    c->GetRender()->LoadSetingsFromXml("BaseSetings.xml", 1);
    test_screen::AddSalonArt(*c->GetRender());
    return c;
  }();
  gCore = core;
  return *core;
}

// Type index i made as the level makes it: the fixed numbers, the names, the shipped scenario file.
inline std::unique_ptr<CGroupType> MakeType(int i, TiXmlElement* root) {
  Core();
  auto info = std::make_unique<SGroupTypeInfo>();
  info->SetTypeNumbers(i);
  info->MakeNames(root, i);
  auto type = std::make_unique<CGroupType>();
  type->Init(info.get(), root);
  return type;
}

inline std::unique_ptr<CGroupType> LoadShippedType(int i) {
  TiXmlDocument doc;
  MString path;
  path.Format("Data\\Info\\%s.xml", GroupTypeCode(i));
  const bool loaded = kyrcore::LoadXmlFile(doc, path);
  return MakeType(i, loaded ? doc.RootElement() : nullptr);
}

// The shipped types, kept in gGroupTypes. A level owns that table and empties it when it is made or
// released, so each test that needs the types loads again whatever is missing.
inline CGroupType* ShippedType(int i) {
  for (int t = 0; t < kGroupTypeCount; ++t)
    if (!gGroupTypes[t]) gGroupTypes[t] = LoadShippedType(t).release();
  Core();
  return gGroupTypes[i];
}

// Every station in the salon, the level file's defaults, every buyer type cleared and enabled.
inline void ResetBuyerTypes() {
  for (int p = 0; p < kProcedureCount; ++p) {
    gProcedureDefaults[p] = 1;
    gProcMax[p] = 10;
    gProcedureGiven[p] = 0;
  }
  for (SBuyerType& type : gBuyerTypes) {
    type.Reset();
    type.noBowl = 0;
    type.enabled = 1;
    type.HeartStart = 2;
    type.HeartMax = 10;
  }
  gBuyerTypeCount = kBuyerTypeCount;
  gHeartsEarned = 0;
  gHeartsBySex[0] = gHeartsBySex[1] = 0;
  gPaidBySex[0] = gPaidBySex[1] = 0;
}

// An element parsed from text, kept alive with its document.
struct SXml {
  explicit SXml(const char* text) {
    doc.Parse(text);
    root = doc.RootElement();
  }
  TiXmlDocument doc;
  TiXmlElement* root = nullptr;
};

}  // namespace charkit
