// A profile's file is the record's byte image: a new or copied record carries no stale memory, so
// nothing of the process reaches the disk and two saves of one profile are the same bytes.
#include "base/PlayerInfo.h"

#include <cstring>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace {

// Bytes outside the values a profile holds: the name after its text, the padding of the record
// and of its sub-records, and the working upgrade row.
std::vector<std::size_t> FreeBytes(std::size_t nameLength) {
  std::vector<std::size_t> at;
  for (std::size_t i = nameLength; i < 400; ++i) at.push_back(i);
  for (int level = 0; level < SPlayerInfo::kLevelCount; ++level)
    for (std::size_t i = 1; i < 4; ++i) at.push_back(416 + 16 * level + i);
  for (std::size_t i : {1199, 1351, 1790, 1791}) at.push_back(i);
  for (int room = 0; room < SPlayerInfo::kRoomTierCount; ++room)
    for (std::size_t i = 1; i < 4; ++i) at.push_back(1200 + 36 * room + i);
  for (std::size_t i = 1310; i < 1312; ++i) at.push_back(i);
  for (std::size_t i = 1645; i < 1712; ++i) at.push_back(i);
  return at;
}

// Builds a record in memory first filled with a pattern, as a reused stack or heap block would be.
template <typename Build>
void ExpectNoStaleBytes(Build build, std::size_t nameLength) {
  alignas(SPlayerInfo) unsigned char raw[sizeof(SPlayerInfo)];
  std::memset(raw, 0xAB, sizeof raw);
  SPlayerInfo* player = build(raw);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(player);
  for (std::size_t i : FreeBytes(nameLength)) EXPECT_EQ(bytes[i], 0) << "offset " << i;
  player->~SPlayerInfo();
}

}  // namespace

TEST(PlayersRecordBytes, NewProfileHoldsOnlyItsValues) {
  ExpectNoStaleBytes(
      [](void* at) {
        auto* p = new (at) SPlayerInfo;
        p->mName = "Ann";
        return p;
      },
      3);
}

TEST(PlayersRecordBytes, CopiedProfileTakesTheWholeName) {
  SPlayerInfo source;
  source.mName = "Bartholomew";
  source.mName = "Bo";  // the longer name's bytes stay behind the terminator
  ExpectNoStaleBytes([&](void* at) { return new (at) SPlayerInfo(source); }, 12);
  SPlayerInfo copy;
  copy = source;
  EXPECT_EQ(std::memcmp(copy.mName.c_str(), source.mName.c_str(), MString::kCapacity), 0);
}
