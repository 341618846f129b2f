/*
 * Measures, wraps and draws text with a font built from a small XML description over a real TTF
 * file. The fixture writes the description, registers it with the render system and only then
 * creates the font by name; each step needs the one before. Most tests compare one measured width
 * with another instead of fixed pixel counts, so they hold for small differences in glyph
 * rasterising.
 */
#include "render/Font.h"

#include "engine/render/RenderFixtures.h"

#include <algorithm>
#include <string>

namespace {

using render_test::RenderTest;

class FontTest : public RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    Folder = render_test::ScratchFolder("fonts");
    Description = Folder + "/Font_test.xml";
    render_test::WriteFile(Description, "<Font ttf=\"Data\\Font\\DejaVuSans.ttf\" size=\"20\" bold=\"0\"/>");
    ASSERT_EQ(Render->AddResourceFont("Data\\Font\\Font_test.tga", Description.c_str()), S_OK);
    ASSERT_EQ(Render->CreateFontA(Font, "Font_test", 0, 0, 0, 1, 256), S_OK);
  }

  // Width of the fixture's own font in its current state, so calls before and after a setter show
  // what that setter changed.
  float Width(const char* text) {
    float w = 0, h = 0;
    EXPECT_EQ(Font.GetTextLength(text, w, h), S_OK);
    return w;
  }

  std::string Folder, Description;
  kyrcore::CFont Font;
};

TEST_F(FontTest, MeasuresInPixels) {
  float w = 0, h = 0;
  ASSERT_EQ(Font.GetTextLength("Hello", w, h), S_OK);
  EXPECT_GT(w, 30.0f);
  EXPECT_LT(w, 80.0f);
  EXPECT_GT(h, 18.0f);
  EXPECT_LT(h, 30.0f);
  float w2 = 0, h2 = 0;
  ASSERT_EQ(Font.GetTextLength("Hello\nHello", w2, h2), S_OK);
  // The width is that of the widest line, and each line adds one line height.
  EXPECT_FLOAT_EQ(w2, w);
  EXPECT_FLOAT_EQ(h2, 2 * h);
  EXPECT_GT(Width("Hello Hello"), w);
  ASSERT_EQ(Font.GetTextLength("", w, h), S_OK);
  EXPECT_EQ(w, 0.0f);
}

TEST_F(FontTest, ScalesAndIntervalsChangeTheSize) {
  float plain = Width("Salon");
  Font.SetScaleX(2.0f);
  EXPECT_NEAR(Width("Salon"), 2 * plain, 0.5f);
  Font.SetScaleX(1.0f);
  Font.SetIntervalX(3);
  // The interval goes between letters, not after the last one: five letters have four gaps, 4 * 3
  // = 12 pixels.
  EXPECT_NEAR(Width("Salon"), plain + 4 * 3, 0.5f);
  Font.SetIntervalX(0);
  // A raster factor changes the glyph bitmaps, not the layout: the measured width stays within a
  // tenth of the plain one.
  Font.SetScaleRaster(2);
  EXPECT_NEAR(Width("Salon"), plain, plain * 0.1f);
}

TEST_F(FontTest, HeightAndBoldGiveOtherSizes) {
  kyrcore::CFont big, bold;
  // Height 0 takes the size from the description, 20, so 40 should double the width. The odd
  // spelling shows that font names match without regard to case.
  ASSERT_EQ(Render->CreateFontA(big, "font_TEST", 40, 0, 0, 1, 256), S_OK);
  ASSERT_EQ(Render->CreateFontA(bold, "Font_test", 0, 1, 0, 1, 256), S_OK);
  float w = 0, h = 0;
  big.GetTextLength("Salon", w, h);
  EXPECT_NEAR(w, 2 * Width("Salon"), 4.0f);
  bold.GetTextLength("Salon", w, h);
  EXPECT_GT(w, Width("Salon"));
}

TEST_F(FontTest, Utf8TextIsMeasuredByCodePoint) {
  // Two-byte letters are as wide as letters, not as two unknown glyphs.
  EXPECT_NEAR(Width("Größe"), Width("Grosse") - Width("s"), Width("s") * 1.5f);
  EXPECT_GT(Width("Привет"), Width("П") * 5);
}

TEST_F(FontTest, LineBreakingFitsTheRectangle) {
  MString text("Wash the poodle, brush the terrier and feed the kitten before closing time");
  kyrmath::Rect2 rect(0, 0, 150, 400);
  ASSERT_EQ(Font.InsertPerenos(text, rect), S_OK);
  std::string broken(text.c_str());
  EXPECT_NE(broken.find('\n'), std::string::npos);
  std::size_t start = 0;
  int lines = 0;
  // Using <= also measures the last line, which has no break after it; start then becomes size + 1
  // and ends the loop.
  while (start <= broken.size()) {
    std::size_t end = broken.find('\n', start);
    if (end == std::string::npos) end = broken.size();
    EXPECT_LE(Width(broken.substr(start, end - start).c_str()), 150.0f);
    start = end + 1;
    ++lines;
  }
  EXPECT_GE(lines, 3);
  // Only spaces became line breaks.
  std::string joined = broken;
  for (char& c : joined)
    if (c == '\n') c = ' ';
  // Turning the breaks back into spaces must give the original text, so wrapping neither drops nor
  // adds a character.
  EXPECT_EQ(joined, "Wash the poodle, brush the terrier and feed the kitten before closing time");
}

TEST_F(FontTest, LineBreakingKeepsBreaksAndSplitsLongWords) {
  MString text("Über\nFellpflegeversicherungsvertrag");
  ASSERT_EQ(Font.InsertPerenos(text, kyrmath::Rect2(0, 0, 80, 100)), S_OK);
  std::string broken(text.c_str());
  EXPECT_EQ(broken.rfind("Über\n", 0), 0u);
  // One break was in the text already, so at least two more must have been put inside the long
  // word, which has no space to break at.
  EXPECT_GE(std::count(broken.begin(), broken.end(), '\n'), 3);
  std::string joined;
  for (char c : broken)
    if (c != '\n') joined += c;
  // A break inside a word is added between letters and replaces none of them, unlike a break at a
  // space.
  EXPECT_EQ(joined, "ÜberFellpflegeversicherungsvertrag");
}

TEST_F(FontTest, UncreatedFontFails) {
  kyrcore::CFont none;
  float w = 0, h = 0;
  MString text("a b");
  EXPECT_LT(none.GetTextLength("a", w, h), 0);
  EXPECT_LT(none.InsertPerenos(text, kyrmath::Rect2(0, 0, 10, 10)), 0);
  EXPECT_LT(Render->DrawTextA(none, kyrmath::Rect2(0, 0, 10, 10), "a", 0, 0xFFFFFFFF, 0, 0, 0), 0);
  // A similar call with a created font succeeds, so the failure above comes from the font and not
  // from the way of drawing.
  EXPECT_EQ(Render->DrawTextA(Font, kyrmath::Rect2(0, 0, 100, 40), "ok", 0, 0xFFFFFFFF, 1, 0xFF000000, 5), S_OK);
  // A failed creation must leave the font object uncreated.
  EXPECT_LT(Render->CreateFontA(none, "NoSuchFont", 0, 0, 0, 1, 256), 0);
  EXPECT_FALSE(none.IsCreated());
}

TEST_F(FontTest, ShippedDescriptionsLoad) {
  // This overload takes two image names with one description.
  EXPECT_EQ(Render->AddResourceFont("Data\\Font\\Font_interface_L.tga", "Data\\Font\\Font_interface_E.tga",
                                    "Data\\Font\\Font_interface.xml"),
            S_OK);
  kyrcore::CFont shipped;
  EXPECT_EQ(Render->CreateFontA(shipped, "Font_interface", 0, 0, 0, 1, 256), S_OK);
  float w = 0, h = 0;
  EXPECT_EQ(shipped.GetTextLength("Salon", w, h), S_OK);
  EXPECT_GT(w, 0.0f);
}

}  // namespace

namespace {

// A font that draws '@' and 'W' as hearts; the plain font of the same TTF and size keeps its own.
TEST_F(FontTest, GlyphSwapsDrawACharacterAsAnotherGlyph) {
  const std::string swapped = Folder + "/Font_hearts.xml";
  render_test::WriteFile(swapped, "<Font ttf=\"Data\\Font\\DejaVuSans.ttf\" size=\"20\" bold=\"0\">"
                                  "<Glyph char=\"@\" shows=\"U+2665\"/><Glyph char=\"W\" shows=\"&#x2665;\"/></Font>");
  ASSERT_EQ(Render->AddResourceFont("Data\\Font\\Font_hearts.tga", swapped.c_str()), S_OK);
  kyrcore::CFont hearts;
  ASSERT_EQ(Render->CreateFontA(hearts, "Font_hearts", 0, 0, 0, 1, 256), S_OK);
  // Like the fixture's Width, but for a font passed in, so both fonts can be compared on the same
  // text.
  auto width = [](const kyrcore::CFont& font, const char* text) {
    float w = 0, h = 0;
    EXPECT_EQ(font.GetTextLength(text, w, h), S_OK);
    return w;
  };
  // The UTF-8 bytes of U+2665, measured in the plain font as the reference width.
  const float heart = Width("\xE2\x99\xA5");
  EXPECT_FLOAT_EQ(width(hearts, "@"), heart);
  // '@' names its glyph as U+ text and 'W' as an XML character reference; both forms must lead to
  // the same glyph.
  EXPECT_FLOAT_EQ(width(hearts, "W"), heart);
  EXPECT_FLOAT_EQ(width(hearts, "Salon"), Width("Salon"));
  EXPECT_NE(Width("@"), heart) << "the plain font shares no face with the swapped one";

  // Refused in turn: no character to swap, two characters, a code point that is not hexadecimal,
  // and no target glyph. One bad Glyph entry makes the whole description fail.
  for (const char* bad : {"<Glyph char=\"\" shows=\"U+2665\"/>", "<Glyph char=\"ab\" shows=\"U+2665\"/>",
                          "<Glyph char=\"@\" shows=\"U+zz\"/>", "<Glyph char=\"@\"/>"}) {
    const std::string file = Folder + "/Font_bad.xml";
    render_test::WriteFile(file, std::string("<Font ttf=\"Data\\Font\\DejaVuSans.ttf\" size=\"20\">") + bad + "</Font>");
    EXPECT_LT(Render->AddResourceFont("Data\\Font\\Font_bad.tga", file.c_str()), 0) << bad;
  }
}

}  // namespace
