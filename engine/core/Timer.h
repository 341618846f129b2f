#pragma once
// CTimer: seconds between readings on a steady clock; tests inject their own clock.
#include <functional>

namespace kyrcore {

class CTimer {
public:
  using Clock = std::function<double()>;  // returns seconds on any fixed origin

  CTimer();
  void ZeroTimer();
  double GetElapsedTime();  // seconds since the previous reading or since ZeroTimer
  void SetClock(Clock clock);
  double Now() const { return mClock(); }

  static double SteadySeconds();
  static void Sleep(double seconds);

private:
  Clock mClock;
  double mLast = 0.0;
};

}  // namespace kyrcore
