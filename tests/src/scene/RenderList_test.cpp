#include "scene/RenderList.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records its name in a shared draw log, even while invisible: the object decides what to draw.
struct Probe : CRenderObject {
  Probe(const char* n, float d, std::string* log) : name(n), depth(d), drawn(log) {}
  float GetDepth() const override { return depth; }
  void Render() override { *drawn += name; }
  const char* name;
  float depth;
  std::string* drawn;
};

// The cast is valid only for lists filled with Probe objects; a null entry is written as "0".
std::string Names(const CRenderList& list) {
  std::string names;
  for (const CRenderObject* o : list.mObjects) names += o ? static_cast<const Probe*>(o)->name : "0";
  return names;
}

}  // namespace

TEST(RenderList, DrawsByDepthFarthestFirst) {
  std::string drawn;
  Probe a("a", 2, &drawn), b("b", 1, &drawn), c("c", 3, &drawn);
  // The list still calls Render on an invisible object, so "b" appears in the result.
  b.bVisible = 0;
  CRenderList list;
  EXPECT_GE(list.mObjects.capacity(), 200u);
  for (Probe* p : {&a, &b, &c}) EXPECT_TRUE(list.Add(p));
  EXPECT_FALSE(list.Add(nullptr));
  EXPECT_EQ(list.mObjects.size(), 3u);
  list.SortByDepth();
  list.RenderAll();
  EXPECT_EQ(drawn, "bac");
}

TEST(RenderList, NullEntriesNeitherBreakSortNorDraw) {
  std::string drawn;
  std::vector<Probe> probes;
  // The depths are scrambled and repeat, as 40 probes share 13 values. The vector is filled before
  // any address is taken, because growth would move the probes.
  for (int i = 0; i < 40; ++i) probes.emplace_back("x", static_cast<float>((i * 7) % 13), &drawn);
  CRenderList list;
  for (int i = 0; i < 40; ++i) {
    list.Add(&probes[i]);
    if (i % 3 == 0) list.mObjects.push_back(nullptr);
  }
  list.SortByDepth();
  list.RenderAll();
  EXPECT_EQ(drawn.size(), 40u);
  float previous = -1;
  for (const CRenderObject* o : list.mObjects) {
    // Nulls are skipped wherever the sort has left them; only the order of the real objects
    // matters.
    if (!o) continue;
    EXPECT_LE(previous, o->GetDepth());
    previous = o->GetDepth();
  }
  list.RemoveDead();
  EXPECT_EQ(list.mObjects.size(), 40u);
}

// In "pQrS" the dead p is replaced by the last entry S, and r, now last, is dropped, giving "SQ".
// The slot just filled must be checked again: in "P0R0" the first null is replaced by another
// null.
TEST(RenderList, RemoveDeadSwapsInTheLastEntry) {
  struct Case {
    const char* alive;  // one letter per entry: upper case alive, lower case dead, '0' null
    const char* after;
  } cases[] = {
      {"pQrS", "SQ"}, {"pqr", ""}, {"", ""}, {"P0R0", "PR"}, {"Pqr", "P"}, {"pQR", "RQ"},
  };
  for (const Case& c : cases) {
    std::string drawn;
    std::vector<Probe> probes;
    const std::string alive = c.alive;
    // Without the reserve, a later emplace_back could move the probes and leave the list with
    // dangling pointers.
    probes.reserve(alive.size());
    CRenderList list;
    for (char ch : alive) {
      if (ch == '0') {
        list.mObjects.push_back(nullptr);
        continue;
      }
      static const char* const kUpper[] = {"P", "Q", "R", "S"};
      probes.emplace_back(kUpper[std::toupper(ch) - 'P'], 0.0f, &drawn);
      probes.back().bAlive = std::isupper(ch) ? 1 : 0;
      list.Add(&probes.back());
    }
    list.RemoveDead();
    EXPECT_EQ(Names(list), c.after) << c.alive;
  }
}

TEST(RenderList, ClearFreesStorageAndAddAllocatesAgain) {
  CRenderObject o;
  CRenderList list;
  list.Add(&o);
  list.Clear();
  EXPECT_TRUE(list.mObjects.empty());
  EXPECT_EQ(list.mObjects.capacity(), 0u);
  EXPECT_TRUE(list.Add(&o));
  EXPECT_EQ(list.mObjects.size(), 1u);
}
