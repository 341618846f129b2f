// Queue places and chairs: what their readers take from the files, and customers taking, changing and
// leaving seats.
#include "characters/ManPlace.h"

#include "characters/GroupBuyer.h"
#include "scene/PositionObject.h"
#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <tinyxml.h>

using kyrmath::Vec3;

namespace {

// Compares each axis on its own with gtest's float tolerance of 4 ULPs, so a failed check names
// the coordinate that differs.
void ExpectVec(const Vec3& actual, const Vec3& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// Parses one "Place" element.
class PlaceXml {
public:
  // The document owns the parsed tree, so a pointer from Element() is valid only while this object
  // lives. Keep the PlaceXml in a named variable if the element is used beyond one statement.
  explicit PlaceXml(const std::string& text) { mDoc.Parse(text.c_str()); }
  TiXmlElement* Element() { return mDoc.RootElement(); }

private:
  TiXmlDocument mDoc;
};

// A customer as the level hands it over: an id, no place yet, a floor rectangle of 2 x 2 at (x, z).
struct Customer {
  // Rect2 takes left, top, right, bottom, with z as the vertical axis. Customer(1, 20, 0)
  // therefore covers x 19..21 and z -1..1.
  explicit Customer(int id, float x = 0, float z = 0) {
    group.ID = id;
    group.mRect = kyrmath::Rect2(x - 1, z - 1, x + 1, z + 1);
  }
  CGroupBuyer group;
};

// A sofa at (0, 0): drop rectangle x -3.8..3.8, z -2.6..2.8; seats at x +1.4 and -1.4.
CManPlace Sofa() {
  CManPlace sofa;
  PlaceXml xml(R"(<Place ID="2" Ori2="1"><PosObject X="0" Y="0" Z="0"/><MaxBuyer Value="2"/></Place>)");
  // An ASSERT needs a function returning void. This one returns the sofa, so a failed load is only
  // recorded and the test goes on.
  EXPECT_TRUE(sofa.LoadChair(CManPlace::kChair, xml.Element()));
  // The id and path points are set by hand. Seats 1 and 2 get different points, 7 and 8, so a test
  // can tell from nPathPoint which seat a customer was given.
  sofa.nId = 1;
  sofa.nSeatPathPoint[0] = 7;
  sofa.nSeatPathPoint[1] = 8;
  return sofa;
}

}  // namespace

// Without a PosGroup the group stands at the mean of the seats that were read. Seats (0, 0) and
// (4, 2) give x 2 and z 1, with y the mean of the two seats' floor depths. A third PosBuyer at x 9
// has no effect, so seats at 0 and 2 give x 1.
TEST(ManPlace, QueuePlaceSeatsAndGroupPoint) {
  struct Case {
    const char* what;
    const char* inner;
    bool loaded;
    int seats;
    Vec3 group;
  } cases[] = {
      {"two seats, no group point: between them",
       R"(<PlaceCount Value="2"/><PosBuyer X="0" Z="0"/>
          <PosBuyer X="4" Z="2"/>)",
       true,
       2,
       {2, (FloorDepth(0) + FloorDepth(2)) * 0.5f, 1}},
      {"one seat: the group on it", R"(<PosBuyer X="3" Y="0" Z="1"/>)", true, 1, {3, FloorDepth(1), 1}},
      {"three asked: only two read",
       R"(<PlaceCount Value="3"/><PosBuyer X="0"/><PosBuyer X="2"/>
          <PosBuyer X="9"/>)",
       true,
       2,
       {1, FloorDepth(0), 0}},
      {"more asked than present", R"(<PlaceCount Value="2"/><PosBuyer X="5"/>)", true, 1, {5, FloorDepth(0), 0}},
      {"a group point given", R"(<PosBuyer X="5"/><PosGroup X="1" Y="2" Z="3"/>)", true, 1, {1, 2, 3}},
      {"no seat", R"(<PlaceCount Value="1"/>)", false, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogRecorder log;
    // The child offset is the same in every case and is added to the group point, wherever that
    // came from: a group at x 2 puts the child at x 2.5.
    PlaceXml xml(std::string(R"(<Place ID="1"><dPosChild X="0.5" Y="0" Z="0"/>)") + c.inner + "</Place>");
    CManPlace place;
    EXPECT_EQ(place.LoadWaitQueue(CManPlace::kQueue, xml.Element()), c.loaded);
    EXPECT_EQ(place.nPlaceCount, c.seats);
    EXPECT_EQ(log.Has("Place Count < 1"), !c.loaded);
    // A refused place is checked only for its seat count of 0 and its log entry; its other fields
    // carry no expectation.
    if (!c.loaded) continue;
    EXPECT_EQ(place.nId, 1);
    EXPECT_EQ(place.nValue, CManPlace::kQueue);
    // No case has a MaxBuyer element, so this is the default, and it stays 2 even where a single
    // seat was read.
    EXPECT_EQ(place.nMaxBuyer, 2);
    ExpectVec(place.vGroup, c.group);
    ExpectVec(place.vChild, place.vGroup + Vec3(0.5f, 0, 0));
    // The place's own position is its first seat, not the group point.
    ExpectVec(place.vPos, place.vSeat[0]);
  }
}

// A missing MaxBuyer, or one of 7, ends as 2 seats, and only a value of 1 gives the narrow
// armchair. Sofa seats lie 1.4 to each side of the middle: 10 gives 11.4 and 8.6. The armchair's
// first seat is the middle itself, and dBuyer2 shifts the second from there, -10 + 0.5 = -9.5.
// Without Ori attributes both facings are true at x 10 and false at x -10.
TEST(ManPlace, SofaAndArmchairRectanglesSeatsAndFacings) {
  struct Case {
    const char* xml;
    int maxBuyer;
    float rectHalf, wideHalf;
    float seat1X, seat2X;
    bool facing1, facing2;
  } cases[] = {
      {R"(<Place ID="1"><PosObject X="10" Z="4"/><MaxBuyer Value="2"/></Place>)", 2, 3.8f, 5.0f, 11.4f, 8.6f,
       true, true},
      {R"(<Place ID="1" Ori1="false" Ori2="True"><PosObject X="-10" Z="4"/></Place>)", 2, 3.8f, 5.0f, -8.6f,
       -11.4f, false, true},
      {R"(<Place ID="4"><PosObject X="-10" Z="4"/><MaxBuyer Value="1"/><dBuyer2 X="0.5"/></Place>)", 1, 2.3f,
       3.6f, -10, -9.5f, false, false},
      {R"(<Place ID="4"><PosObject X="-10" Z="4"/><MaxBuyer Value="7"/></Place>)", 2, 3.8f, 5.0f, -8.6f, -11.4f,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    PlaceXml xml(c.xml);
    CManPlace chair;
    ASSERT_TRUE(chair.LoadChair(CManPlace::kChair, xml.Element()));
    const float x = chair.vPos.x;
    // The height comes from the floor 2.4 in front of the given z, here at 4 - 2.4 = 1.6, not from
    // z 4 itself.
    EXPECT_FLOAT_EQ(chair.vPos.y, FloorDepth(4 - 2.4f));
    EXPECT_EQ(chair.nMaxBuyer, c.maxBuyer);
    EXPECT_EQ(chair.nPlaceCount, c.maxBuyer);
    EXPECT_FLOAT_EQ(chair.mRect.left, x - c.rectHalf);
    EXPECT_FLOAT_EQ(chair.mRect.right, x + c.rectHalf);
    EXPECT_FLOAT_EQ(chair.mRect.top, 4 - 2.6f);
    EXPECT_FLOAT_EQ(chair.mRect.bottom, 4 + 2.8f);
    EXPECT_FLOAT_EQ(chair.mRectWide.left, x - c.wideHalf);
    // The wide rectangle reaches further sideways than the normal one but ends earlier in z, at
    // 4.5 instead of 6.8.
    EXPECT_FLOAT_EQ(chair.mRectWide.bottom, 4 + 0.5f);
    EXPECT_FLOAT_EQ(chair.vSeat[0].x, c.seat1X);
    EXPECT_FLOAT_EQ(chair.vSeat[1].x, c.seat2X);
    EXPECT_FLOAT_EQ(chair.vSeat[0].y, chair.vPos.y + 0.05f);
    EXPECT_EQ(chair.bFacing[0], c.facing1);
    EXPECT_EQ(chair.bFacing[1], c.facing2);
  }
}

TEST(ManPlace, ShippedFilesGiveThreeQueuePlacesAndFiveChairs) {
  LogRecorder log;
  CManPlace queue[3], chairs[5];
  ASSERT_TRUE(LoadWaitQueueFile("Data\\Info\\GameObjects.xml", queue));
  ASSERT_TRUE(LoadChairsFile("Data\\Info\\Chairs.xml", chairs));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.entries.empty()) << log.entries.front().text;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(queue[i].nId, i);
    EXPECT_EQ(queue[i].nPlaceCount, 1);
    EXPECT_EQ(queue[i].GetFreeCount(), 1);
    // The seat's height is compared with the floor at the group's z. This fits a single seat with
    // the group on it; a PosGroup at another z in the file could break the check.
    EXPECT_FLOAT_EQ(queue[i].vSeat[0].y, FloorDepth(queue[i].vGroup.z));
  }
  const int maxBuyer[5] = {2, 2, 2, 1, 1};  // three sofas, then the armchairs that replace two of them
  for (int i = 0; i < 5; ++i) {
    // Chair ids count from 1 and queue ids from 0, so chair id n sits at index n - 1 of its array.
    EXPECT_EQ(chairs[i].nId, i + 1);
    EXPECT_EQ(chairs[i].nMaxBuyer, maxBuyer[i]);
  }
}

// A reader returns false only for a wrong root element. A missing WaitQueue or a refused Place is
// logged and the result stays true. Chair messages print the array index, ID - 1, so ID 0 gives
// "Init Chair -1" and ID 6 gives "Init Chair 5". Queue messages print the ID itself. The last case
// contains a line break so that the reported line number is 2.
TEST(ManPlace, FilesWithFaultsAreReported) {
  struct Case {
    const char* xml;
    bool chairs;
    bool read;
    const char* message;
  } cases[] = {
      {"<Other/>", false, false, "InitGameObjects. Null pointer RootTeg"},
      {"<GameObjects/>", false, true, "Teg WaitQueue not found"},
      {R"(<GameObjects><WaitQueue><Place ID="3"><PosBuyer/></Place></WaitQueue></GameObjects>)", false, true,
       "Init WaitQueue 3"},
      {R"(<GameObjects><WaitQueue><Place ID="0"/></WaitQueue></GameObjects>)", false, true, "Init WaitQueue 0"},
      {"<Other/>", true, false, "Null pointer RootTeg"},
      {R"(<ChairInfo><Place ID="0"/><Place ID="6"/></ChairInfo>)", true, true, "Init Chair -1"},
      {R"(<ChairInfo><Place ID="6"/></ChairInfo>)", true, true, "Init Chair 5"},
      {R"(<ChairInfo><Place ID="1"><MaxBuyer Value="-1"/></Place></ChairInfo>)", true, true,
       "Value -1 of element MaxBuyer (line 1) is below 0: the place is refused"},
      {"<GameObjects><WaitQueue><Place ID=\"2\"><PosBuyer/>\n<MaxBuyer "
       "Value=\"-2\"/></Place></WaitQueue></GameObjects>",
       false, true, "Value -2 of element MaxBuyer (line 2) is below 0: the place is refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    LogRecorder log;
    TiXmlDocument doc;
    doc.Parse(c.xml);
    CManPlace queue[3], chairs[5];
    EXPECT_EQ(c.chairs ? ReadChairs(doc.RootElement(), chairs) : ReadWaitQueue(doc.RootElement(), queue), c.read);
    EXPECT_TRUE(log.Has(c.message));
  }
  LogRecorder log;
  CManPlace queue[3];
  EXPECT_FALSE(LoadWaitQueueFile("Data\\Info\\NoSuchFile.xml", queue));
  EXPECT_TRUE(log.Has("No load xml file Data\\Info\\NoSuchFile.xml"));
}

// No place can hold fewer than no customers: a negative count refuses the place, which then seats nobody.
TEST(ManPlace, ANegativeMaxBuyerRefusesThePlace) {
  // The limit lies between -1 and 0: a place for 0 customers loads without complaint but has no
  // free seat, while -1 makes the load itself fail.
  struct Case {
    const char* maxBuyer;
    bool loaded;
    int seats;
  } cases[] = {{"-1", false, 0}, {"0", true, 0}, {"1", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxBuyer);
    const std::string inner = std::string(R"(<PosBuyer X="1"/><MaxBuyer Value=")") + c.maxBuyer + "\"/>";
    PlaceXml queueXml(R"(<Place ID="0">)" + inner + "</Place>");
    PlaceXml chairXml(R"(<Place ID="1">)" + inner + "</Place>");
    CManPlace queue, chair;
    Customer a(1);
    EXPECT_EQ(queue.LoadWaitQueue(CManPlace::kQueue, queueXml.Element()), c.loaded);
    EXPECT_EQ(chair.LoadChair(CManPlace::kChair, chairXml.Element()), c.loaded);
    for (CManPlace* place : {&queue, &chair}) {
      EXPECT_EQ(place->GetFreeCount(), c.seats);
      EXPECT_EQ(place->TakeSeat(&a.group), c.seats > 0);
      // The same customer tries both places. Without this release it would still belong to the
      // queue place when it asks for the chair, and the chair would turn it down.
      place->Release(&a.group);
    }
  }
}

TEST(ManPlace, ArrivalsTakeFreeSeatsOnlyWithoutAnotherPlace) {
  CManPlace sofa = Sofa();
  // An id of -1 stands for no customer, and such a group gets no seat even in an empty sofa.
  Customer a(1), b(2), c(3), nobody(-1);
  EXPECT_FALSE(sofa.TakeSeat(&nobody.group));
  ASSERT_TRUE(sofa.TakeSeat(&a.group));
  EXPECT_EQ(a.group.nPlaceId, 1);
  EXPECT_EQ(a.group.nPlaceKind, CManPlace::kChair);
  EXPECT_EQ(a.group.bMirrored, 1);  // seat 1 lies right of the middle
  EXPECT_EQ(a.group.nPathPoint, 7);
  EXPECT_FALSE(sofa.TakeSeat(&a.group));  // already seated
  ASSERT_TRUE(sofa.TakeSeat(&b.group));
  EXPECT_EQ(b.group.nPathPoint, 8);
  EXPECT_FLOAT_EQ(b.group.mPos.x, -1.4f);
  EXPECT_EQ(sofa.GetFreeCount(), 0);
  EXPECT_FALSE(sofa.TakeSeat(&c.group));

  // Releasing sets the customer's place id and kind back to -1, which leaves it free to be seated
  // again. A second release finds no seat and returns false.
  EXPECT_TRUE(sofa.Release(&a.group));
  EXPECT_EQ(a.group.nPlaceId, -1);
  EXPECT_EQ(a.group.nPlaceKind, -1);
  EXPECT_FALSE(sofa.Release(&a.group));
  EXPECT_TRUE(sofa.TakeSeat(&c.group));
  // The newcomer gets the seat that was just vacated, index 0, while b keeps index 1.
  EXPECT_EQ(sofa.pSeat[0], &c.group);
  sofa.ClearOccupants();
  EXPECT_EQ(sofa.GetFreeCount(), 2);
}

TEST(ManPlace, DroppedCustomerMovesFromItsPreviousPlace) {
  CManPlace sofa = Sofa();
  CManPlace armchair;
  PlaceXml xml(R"(<Place ID="4"><PosObject X="20" Z="0"/><MaxBuyer Value="1"/></Place>)");
  ASSERT_TRUE(armchair.LoadChair(CManPlace::kChair, xml.Element()));
  Customer a(1, 20, 0), far(2, 40, 0);
  ASSERT_TRUE(armchair.TakeSeat(&a.group));
  EXPECT_EQ(armchair.GetFreeCount(), 0);

  EXPECT_FALSE(sofa.TakeSeatAt(&far.group, nullptr, true));  // not over the sofa
  // Only the floor rectangle is moved over the sofa, as a drag would do; the rectangle test needs
  // nothing else.
  a.group.mRect = kyrmath::Rect2(-1, -1, 1, 1);
  // The previous place is passed in so that its seat is given up in the same call. Otherwise the
  // customer would occupy both the armchair and the sofa.
  ASSERT_TRUE(sofa.TakeSeatAt(&a.group, &armchair, true));
  EXPECT_EQ(armchair.GetFreeCount(), 1);
  EXPECT_EQ(sofa.pSeat[0], &a.group);
  EXPECT_EQ(a.group.nPlaceId, sofa.nId);
  EXPECT_TRUE(sofa.TakeSeatAt(&far.group, nullptr, false));   // dropped without the rectangle test
  EXPECT_FALSE(sofa.TakeSeatAt(&far.group, nullptr, false));  // full
}

// The centre test includes the edge: 3..4.6 has its centre at 3.8, the sofa's right side. A group
// from -4 to 12 has its centre at 4, outside, but covers the whole width and still counts. At z
// 5..7 the centre is 6, beyond 2.8, so covering the width does not help.
TEST(ManPlace, DraggedCustomerLightsUpAPlaceItCoversOrCentresOn) {
  struct Case {
    const char* what;
    kyrmath::Rect2 r;
    bool hit;
  } cases[] = {
      {"centre inside", {2, 1, 5, 2}, true},
      {"centre on the right edge", {3, 0, 4.6f, 1}, true},
      {"spans the sofa in x, centre outside", {-4, 0, 12, 1}, true},
      {"centre outside, not spanning", {3, 0, 6, 1}, false},
      {"spans x but not z", {-4, 5, 4, 7}, false},
      {"spans x exactly at the left, short at the right", {-3.8f, 0, 3.8f, 1}, true},  // centre inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CManPlace sofa = Sofa();
    Customer a(1);
    a.group.mRect = c.r;
    EXPECT_EQ(sofa.HitTestGroup(&a.group), c.hit);
    EXPECT_EQ(sofa.bHighlight, c.hit);
  }
  CManPlace sofa = Sofa();
  Customer a(1), b(2), c(3);
  sofa.TakeSeat(&a.group);
  sofa.TakeSeat(&b.group);
  // The light is switched on by hand to show that a refused test also switches it off. Customer c
  // lies over the middle of the sofa, so only the full seats can refuse it.
  sofa.bHighlight = 1;
  EXPECT_FALSE(sofa.HitTestGroup(&c.group));  // full
  EXPECT_EQ(sofa.bHighlight, 0);
}
