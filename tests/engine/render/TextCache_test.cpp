/*
 * Checks when a cache of laid-out texts gives an entry back. An entry is kept under a key made of
 * the font, rectangle, text and colour, and Find returns it only for an equal key whose buffer is
 * still alive. EndFrame ages the entries and Find renews them, so texts that are no longer asked
 * for drop out.
 */
#include "render/TextCache.h"

#include "render/Font.h"
#include "render/RenderDevice.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using kyrcore::CTextCache;

// A device buffer whose context lives as long as the test says.
class CTestBuffer : public kyrcore::CDeviceBuffer {
public:
  explicit CTestBuffer(const bool& alive) : mAlive(alive) {}
  bool IsAlive() const override { return mAlive; }

private:
  // A reference, so that changing the test's flag also reaches buffers already moved into the
  // cache.
  const bool& mAlive;
};

class TextCacheTest : public testing::Test {
protected:
  CTextCache::SKey Key(const char* text, uint32_t colour = 0xFFFFFFFFu, float left = 10.0f) const {
    return CTextCache::SKey(mFont, kyrmath::Rect2(left, 20, 200, 60), text, false, colour, 0, 0, 0);
  }
  const CTextCache::SEntry& Keep(const CTextCache::SKey& key) {
    CTextCache::SEntry entry;
    entry.Buffer = std::make_unique<CTestBuffer>(mAlive);
    entry.PassVertices = 6;
    entry.Passes = 1;
    return mCache.Keep(key, std::move(entry));
  }

  kyrcore::CFont mFont;
  bool mAlive = true;
  // Declared after mAlive and so destroyed before it, while the flag its buffers refer to still
  // exists.
  CTextCache mCache;
};

TEST_F(TextCacheTest, ATextIsFoundOnlyAsItWasLaidOut) {
  std::string text = "Play";
  const CTextCache::SEntry& kept = Keep(Key(text.c_str()));
  // The characters are compared, not the caller's pointer.
  const std::string copy = text;
  EXPECT_EQ(mCache.Find(Key(copy.c_str())), &kept);
  EXPECT_EQ(mCache.Find(Key("Play!")), nullptr);
  EXPECT_EQ(mCache.Find(Key("Play", 0xFF000000u)), nullptr);
  EXPECT_EQ(mCache.Find(Key("Play", 0xFFFFFFFFu, 11.0f)), nullptr);
  mFont.SetScaleX(2.0f);
  // The font object is the same, so the kept key must hold the scale it had when the key was made.
  EXPECT_EQ(mCache.Find(Key("Play")), nullptr);
}

TEST_F(TextCacheTest, ABufferLostWithTheContextIsNotFound) {
  Keep(Key("Quit"));
  mAlive = false;
  EXPECT_EQ(mCache.Find(Key("Quit")), nullptr);
}

TEST_F(TextCacheTest, TextsNotDrawnForAWhileAreDropped) {
  Keep(Key("shown every frame"));
  Keep(Key("shown once"));
  for (uint64_t frame = 0; frame < 3 * CTextCache::kKeepFrames; ++frame) {
    ASSERT_NE(mCache.Find(Key("shown every frame")), nullptr) << frame;
    mCache.EndFrame();
  }
  EXPECT_EQ(mCache.GetCount(), 1u);
  EXPECT_EQ(mCache.Find(Key("shown once")), nullptr);
}

}  // namespace
