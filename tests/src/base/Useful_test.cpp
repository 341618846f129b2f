/*
 * Checks the helpers that read XML attributes, using small elements parsed from text. Attribute
 * names match in any letter case. The single-value readers report by their result whether a value
 * was read, and a missing attribute leaves the caller's variable as it was. The two rectangle
 * readers differ in their start: ReadRect builds a new rectangle from zeros, while ReadAttrRect
 * changes the edges it finds in an existing one.
 */
#include "base/Useful.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {
// Returns a copy of the root element. The text must hold one, since the pointer is used without a
// check.
TiXmlElement Parse(TiXmlDocument& doc, const char* xml) {
  doc.Parse(xml);
  return *doc.RootElement();
}
}  // namespace

// Position and size give right = x + w, so 10 and 5 make 15. Without w the right edge stays 0 and
// the width becomes 0 - 10 = -10. Where edges are given, x and w are ignored.
TEST(ReadRect, EdgesOrPositionAndSize) {
  struct Case {
    const char* xml;
    float left, top, right, bottom, width, height;
  } cases[] = {
      {"<R x='10' w='5'/>", 10, 0, 15, 0, 5, 0},
      {"<R x='10'/>", 10, 0, 0, 0, -10, 0},
      {"<R left='1' top='2' right='5' bottom='9' x='100' w='100'/>", 1, 2, 5, 9, 4, 7},
      {"<R LEFT='3'/>", 3, 0, 0, 0, -3, 0},
      {"<R x='1' y='2' w='3' h='4'/>", 1, 2, 4, 6, 3, 4},
  };
  for (const Case& c : cases) {
    TiXmlDocument doc;
    TiXmlElement e = Parse(doc, c.xml);
    kyrmath::Rect2 r = ReadRect(&e);
    EXPECT_FLOAT_EQ(r.left, c.left) << c.xml;
    EXPECT_FLOAT_EQ(r.top, c.top) << c.xml;
    EXPECT_FLOAT_EQ(r.right, c.right) << c.xml;
    EXPECT_FLOAT_EQ(r.bottom, c.bottom) << c.xml;
    EXPECT_FLOAT_EQ(r.width, c.width) << c.xml;
    EXPECT_FLOAT_EQ(r.height, c.height) << c.xml;
    EXPECT_FLOAT_EQ(r.scaleX, 1) << c.xml;
  }
}

// The result adds one number per axis: left, centre, right are 0, 1, 2 and top, middle, bottom are
// 0, 4, 8. Bottom right is 8 + 2 = 10, and an element with neither attribute is centred on both
// axes, 4 + 1 = 5.
TEST(ReadTextOrientation, CombinesBothAxes) {
  struct Case {
    const char* xml;
    int flags;
  } cases[] = {
      {"<T/>", 5},
      {"<T VOrientation='BOTTOM' HOrientation='RIGHT'/>", 10},
      {"<T VOrientation='TOP' HOrientation='LEFT'/>", 0},
      {"<T VOrientation='middle' HOrientation='RIGHT'/>", 6},
      {"<T vorientation='BOTTOM'/>", 9},
  };
  for (const Case& c : cases) {
    TiXmlDocument doc;
    TiXmlElement e = Parse(doc, c.xml);
    EXPECT_EQ(ReadTextOrientation(&e), c.flags) << c.xml;
  }
}

TEST(ReadAttr, ValuesMissingAndEmpty) {
  TiXmlDocument doc;
  TiXmlElement e = Parse(doc, "<E f='2.5' I='-7' s='' name='Lena' b1='yes' b2='True' X='1' z='3'/>");
  float f = 0;
  EXPECT_TRUE(ReadAttrFloat(&e, &f, "F"));
  EXPECT_FLOAT_EQ(f, 2.5f);
  int i = 0;
  EXPECT_TRUE(ReadAttrInt(&e, &i, "i"));
  EXPECT_EQ(i, -7);
  EXPECT_FALSE(ReadAttrInt(&e, &i, "missing"));
  EXPECT_EQ(i, -7);
  EXPECT_FALSE(ReadAttrInt(nullptr, &i, "i"));

  MString s("old");
  // An empty attribute counts as no value, yet it still clears the old text. A missing integer
  // above keeps its old value.
  EXPECT_FALSE(ReadAttrString(&e, &s, "s"));
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(ReadAttrString(&e, &s, "NAME"));
  EXPECT_TRUE(s == "Lena");

  // Starts as true so that 'yes' visibly writes false: any present text gives a successful read,
  // but this word does not mean true.
  bool b = true;
  EXPECT_TRUE(ReadAttrBool(&e, &b, "b1"));
  EXPECT_FALSE(b);
  EXPECT_TRUE(ReadAttrBool(&e, &b, "b2"));
  EXPECT_TRUE(b);
  EXPECT_FALSE(ReadAttrBool(&e, &b, "b3"));

  // There is no y attribute, so that component keeps its 9 while the other two are replaced.
  kyrmath::Vec3 v(9, 9, 9);
  EXPECT_TRUE(ReadAttrXYZ(&e, &v));
  EXPECT_EQ(v, kyrmath::Vec3(1, 9, 3));
  EXPECT_FALSE(ReadAttrXYZ(nullptr, &v));
}

// Top and bottom come from the old rectangle, the other edges from the element: the width is 10 -
// 2 = 8 and the height 5 - 1 = 4.
TEST(ReadAttrRect, RecomputesTheSizeFromTheEdges) {
  TiXmlDocument doc;
  TiXmlElement e = Parse(doc, "<R left='2' right='10'/>");
  kyrmath::Rect2 r(0, 1, 4, 5);
  EXPECT_TRUE(ReadAttrRect(&e, &r));
  EXPECT_FLOAT_EQ(r.left, 2);
  EXPECT_FLOAT_EQ(r.top, 1);
  EXPECT_FLOAT_EQ(r.width, 8);
  EXPECT_FLOAT_EQ(r.height, 4);
}
