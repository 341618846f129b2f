// Feeds arbitrary bytes to the wait-queue and chairs readers as the XML of their files, then seats and
// moves customers the way the level does, and checks the counts that callers index seats with.
#include "characters/GroupBuyer.h"
#include "characters/ManPlace.h"

#include "core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <tinyxml.h>

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckPlace(CManPlace& place, CGroupBuyer (&groups)[3]) {
  Require(place.nPlaceCount >= 0 && place.nPlaceCount <= CManPlace::kMaxSeats);
  Require(place.nMaxBuyer >= 0 && place.nMaxBuyer <= CManPlace::kMaxSeats);
  const int before = place.GetFreeCount();
  for (CGroupBuyer& g : groups) {
    place.HitTestGroup(&g);
    place.TakeSeat(&g);
  }
  Require(place.GetFreeCount() <= before);
  for (CGroupBuyer& g : groups) place.Release(&g);
  Require(place.GetFreeCount() == before);
  place.ClearOccupants();
}

TiXmlElement* Parse(TiXmlDocument& doc, std::string text) {
  // As the game's file loader does: TinyXML can step over the terminator inside a cut multi-byte
  // sequence, so the text ends in enough zero bytes to stop it.
  text.append(4, '\0');
  doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  return doc.RootElement();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kyrcore::SetLogCapture([](const kyrcore::LogEntry&) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  static CGroupBuyer groups[3];
  for (int i = 0; i < 3; ++i) {
    groups[i].ID = i;
    groups[i].nPlaceId = groups[i].nPlaceKind = -1;
    groups[i].mRect = kyrmath::Rect2(-20.0f + 10.0f * static_cast<float>(i), -5, 20, 10);
  }
  TiXmlDocument queueDoc, chairDoc;
  CManPlace queue[3], chairs[5];
  ReadWaitQueue(Parse(queueDoc, text), queue);
  ReadChairs(Parse(chairDoc, text), chairs);
  for (CManPlace& place : queue) CheckPlace(place, groups);
  for (CManPlace& place : chairs) CheckPlace(place, groups);
  return 0;
}
