// The combo popup, the paw-ok bubble and the heart shelf flight: their timing, without drawing.
#include "scene/ComboPopup.h"
#include "scene/PawOkBubble.h"
#include "scene/PolochkaEffect.h"

#include <gtest/gtest.h>

using kyrmath::Vec3;

namespace {

// The count of 12 is stored as 9, and the stars then share 0.4 s, so the gap between them is 0.4 /
// 9, about 0.044 s. A negative star time is the wait left before that star sets off, which is why
// the second star begins at minus one gap.
TEST(ComboPopup, TheNumberIsCappedAtNineAndSetsTheStarsApart) {
  CComboPopup popup;
  const Vec3 at(4.0f, 5.0f, -2.0f);
  popup.Start(&at, 2.2f, 12);
  EXPECT_EQ(popup.nNumber, 9);
  EXPECT_TRUE(popup.bSuper);
  EXPECT_NEAR(popup.fStarTime[1], -0.4f / 9.0f, 1e-6f);
  EXPECT_FLOAT_EQ(popup.vPopup.y, 42.0f);
  EXPECT_FLOAT_EQ(popup.vText.z, -1.3f);
  EXPECT_FLOAT_EQ(CComboPopup::StarInterval(4), 0.1f);
  // Sharing 0.4 s between two stars would give 0.2 s, but the gap is held to 0.1 s at most.
  EXPECT_FLOAT_EQ(CComboPopup::StarInterval(2), 0.1f);
  popup.Start(&at, 1.1f, 1);
  EXPECT_FALSE(popup.bSuper);
}

// A start right at the meter still gets 0.36 s of flight, so the time does not shrink to zero with
// the distance. The far corner, about 33.8 units away, gets 1.2 s.
TEST(ComboPopup, StarsStartedNearerTheMeterArriveSooner) {
  CComboPopup far, near;
  const Vec3 corner(20.0f, 0.0f, 14.0f), meter(-13.55f, 0.0f, 9.6f);
  far.Start(&corner, 1.0f, 2);
  near.Start(&meter, 1.0f, 2);
  EXPECT_NEAR(far.fFlightTime, 1.2f, 1e-5f);
  EXPECT_NEAR(near.fFlightTime, 0.36f, 1e-5f);
}

TEST(ComboPopup, LivesUntilItsStarsHaveLandedAndItsTitleHasFaded) {
  CComboPopup popup;
  const Vec3 at(0.0f, 0.0f, 0.0f);
  popup.Start(&at, 1.2f, 2);
  popup.Update(0.05f, nullptr);
  EXPECT_FALSE(popup.bStarsDone);
  // The title fades in over 0.2 s: 0.05 / 0.2 = 0.25.
  EXPECT_NEAR(popup.fAlpha, 0.25f, 1e-5f);
  EXPECT_GT(popup.fStarSize[0], 0.0f);
  float t = 0.05f;
  // The 5 s limit turns stars that do not land into a failed check below instead of an endless
  // loop.
  while (!popup.bStarsDone && t < 5.0f) {
    popup.Update(0.05f, nullptr);
    t += 0.05f;
  }
  // The second star leaves 0.1 s after the first, so the last landing comes one gap after a full
  // flight. The tolerance covers one 0.05 s frame of overshoot.
  EXPECT_NEAR(t, popup.fFlightTime + 0.1f, 0.06f);
  EXPECT_FLOAT_EQ(popup.fStarSize[1], 0.0f);
  EXPECT_TRUE(popup.bAlive);  // the title still shows
  while (popup.bAlive && t < 5.0f) {
    popup.Update(0.05f, nullptr);
    t += 0.05f;
  }
  EXPECT_NEAR(t, 1.65f, 0.06f);  // 1.4 s of title and its 0.2 s fade, to the frame
  EXPECT_FLOAT_EQ(popup.fPulse, 1.0f);
}

// The popup also lives on while stars fly, so the first step of 0.5 s must outlast the single
// star's 0.36 s flight. After FadeOut, 0.1 s of the 0.2 s fade leaves alpha at 0.5, and 0.25 s is
// past its end.
TEST(ComboPopup, FadingOutEarlyShortensTheTitle) {
  CComboPopup popup;
  const Vec3 at(-13.55f, 0.0f, 9.6f);  // right under the meter: the stars land at once
  popup.Start(&at, 1.0f, 1);
  popup.Update(0.5f, nullptr);
  popup.FadeOut();
  popup.Update(0.1f, nullptr);
  EXPECT_NEAR(popup.fAlpha, 0.5f, 1e-5f);
  EXPECT_TRUE(popup.bAlive);
  popup.Update(0.15f, nullptr);
  EXPECT_FALSE(popup.bAlive);
}

TEST(PawOkBubble, PopsInPlaysItsFramesAndHidesHalfASecondLater) {
  CPawOkBubble paw;
  EXPECT_FALSE(paw.bVisible);
  const Vec3 at(1.0f, 2.0f, 3.0f);
  paw.Start(&at);
  EXPECT_TRUE(paw.bVisible);
  // The steps add up, so the checks fall at 0.1, 0.3, 0.5, 0.7, 1.1 and 1.2 s. Frame 7 is held
  // while the bubble waits to hide.
  const struct {
    float dt;
    int frame;
    bool visible;
  } steps[] = {{0.1f, 0, true}, {0.2f, 2, true}, {0.2f, 4, true},
               {0.2f, 7, true}, {0.4f, 7, true}, {0.1f, 7, false}};
  for (const auto& s : steps) {
    paw.Update(s.dt, nullptr);
    EXPECT_EQ(paw.nFrame, s.frame) << paw.fTime;
    EXPECT_EQ(paw.bVisible != 0, s.visible) << paw.fTime;
  }
}

// For 60 units the time is 0.65 x 30 / 60 = 0.325 s. A distance of 0 must give the full 0.65 s and
// not upset the division.
TEST(PolochkaEffect, FlightTimeShortensOnlyBeyondThirtyUnits) {
  EXPECT_FLOAT_EQ(CPolochkaEffect::FlightTime(60.0f), 0.325f);
  EXPECT_FLOAT_EQ(CPolochkaEffect::FlightTime(30.0f), 0.65f);
  EXPECT_FLOAT_EQ(CPolochkaEffect::FlightTime(0.0f), 0.65f);
}

TEST(PolochkaEffect, OneFlightAtATimeAndTheArrivalMustBeTaken) {
  CPolochkaEffect flight;
  const Vec3 shelf(-13.0f, 16.0f, 10.0f), row(7.0f, 20.0f, 2.0f);
  EXPECT_FALSE(flight.Start(&shelf, &row, -1));
  ASSERT_TRUE(flight.Start(&shelf, &row, 3));
  EXPECT_FLOAT_EQ(flight.vFrom.y, 20.0f);
  // The control point's z lies outside the z of both ends, 10 and 2, so the path bends instead of
  // running straight.
  EXPECT_FLOAT_EQ(flight.vCtrl.z, 15.0f);
  flight.Update(0.3f, nullptr);
  EXPECT_FALSE(flight.Start(&row, &shelf, 4));
  EXPECT_EQ(flight.nGroup, 3);
  // The steps make 0.7 s, past the 0.65 s of this flight of about 22 units. The position must stop
  // on the target, not overshoot it.
  flight.Update(0.4f, nullptr);
  EXPECT_TRUE(flight.bFinished);
  EXPECT_FALSE(flight.bVisible);
  EXPECT_FLOAT_EQ(flight.vCur.x, 7.0f);
  // A finished flight still blocks the next one until its result is taken, or the arrival of group
  // 3 would be lost.
  EXPECT_FALSE(flight.Start(&shelf, &row, 4));
  flight.bFinished = 0;  // what the level does once it has given the heart
  flight.nGroup = -1;
  EXPECT_TRUE(flight.Start(&shelf, &row, 4));
}

// Setting the group to -1 in mid-flight cancels it: the next Update hides the heart but leaves
// bFinished at 0, so no arrival is reported.
TEST(PolochkaEffect, AFlightWhoseCustomerLeftStops) {
  CPolochkaEffect flight;
  const Vec3 shelf(0.0f, 0.0f, 0.0f), row(5.0f, 0.0f, 0.0f);
  ASSERT_TRUE(flight.Start(&shelf, &row, 1));
  flight.nGroup = -1;
  flight.Update(0.1f, nullptr);
  EXPECT_FALSE(flight.bVisible);
  EXPECT_FALSE(flight.bFinished);
}

}  // namespace
