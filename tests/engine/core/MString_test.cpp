/*
 * Checks a fixed 400-byte string that lives wholly inside its object: 399 bytes of text at most,
 * then a terminator. Construction, indexing, appending and formatting are each driven to or past
 * that limit, and the length read back shows whether the terminator survived. Text that does not
 * fit is cut without an error, and a null pointer counts as empty text.
 */
#include "core/MString.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <type_traits>

TEST(MString, IsFourHundredBytesInPlaceAndTriviallyCopyable) {
  EXPECT_EQ(sizeof(MString), 400u);
  EXPECT_TRUE(std::is_trivially_copyable<MString>::value);
}

TEST(MString, WritesByIndexNeverReachTheTerminator) {
  const std::string longText(1000, 'a');
  struct SMaker {
    const char* name;
    std::function<MString*(void*)> make;
  };
  // Each maker constructs in the caller's storage with placement new. No destructor call follows,
  // as a trivially copyable type has a trivial one.
  const SMaker makers[] = {{"default", [](void* at) { return new (at) MString(); }},
                           {"from null", [](void* at) { return new (at) MString(nullptr); }},
                           {"from a short text", [](void* at) { return new (at) MString("short"); }},
                           {"from a long text", [&](void* at) { return new (at) MString(longText.c_str()); }}};
  for (const SMaker& maker : makers) {
    SCOPED_TRACE(maker.name);
    // Built over storage full of non-zero bytes, so the test does not rest on what the stack held.
    alignas(MString) unsigned char storage[sizeof(MString)];
    std::memset(storage, 'g', sizeof(storage));
    MString& text = *maker.make(storage);
    // The loop overwrites each text byte and goes on 8 indexes beyond the capacity. A length of
    // 399 afterwards means that the writes at the last index and past it left the terminator
    // alone.
    for (std::size_t i = 0; i < MString::kCapacity + 8; ++i) text[i] = 'x';
    EXPECT_EQ(text.Lenght(), 399);
    const MString& read = text;
    EXPECT_EQ(read[MString::kCapacity - 1], 0);
    EXPECT_EQ(MString(text).Lenght(), 399);
  }
}

TEST(MString, TruncatesWithoutOverflowOrSplitCharacters) {
  std::string longAscii(1000, 'a');
  MString a(longAscii.c_str());
  EXPECT_EQ(a.Lenght(), 399);

  // 'ä' is two bytes: 398 'a' then 'ä' would need 400 bytes with the terminator, so it is dropped.
  std::string split(398, 'a');
  split += "\xC3\xA4";
  MString b(split.c_str());
  EXPECT_EQ(b.Lenght(), 398);

  MString c(std::string(390, 'x').c_str());
  c += std::string(50, 'y').c_str();
  EXPECT_EQ(c.Lenght(), 399);
  // Source and target are the same object here, so the append must not run after a terminator that
  // it is itself moving.
  c += c;
  EXPECT_EQ(c.Lenght(), 399);
}

TEST(MString, ComparesConcatenatesAndFormats) {
  MString a("Data\\");
  MString b = a + "Levels";
  EXPECT_TRUE(b == "Data\\Levels");
  EXPECT_TRUE(b != a);
  MString f;
  f.Format("%02d.xml", 7);
  EXPECT_EQ(std::string(f.c_str()), "07.xml");
  EXPECT_EQ(f[0], '0');
  EXPECT_EQ(MString().IsEmpty(), true);
  EXPECT_TRUE(MString(nullptr) == "");
}
