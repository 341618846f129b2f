/*
 * Measures intervals as differences between readings of a replaceable clock, each reading starting
 * the next interval.
 */
#include "core/Timer.h"

#include <chrono>
#include <thread>

namespace kyrcore {

CTimer::CTimer() : mClock(&CTimer::SteadySeconds) { mLast = mClock(); }

void CTimer::ZeroTimer() { mLast = mClock(); }

double CTimer::GetElapsedTime() {
  double now = mClock();
  double elapsed = now - mLast;
  mLast = now;
  return elapsed;
}

void CTimer::SetClock(Clock clock) {
  mClock = clock ? std::move(clock) : Clock(&CTimer::SteadySeconds);
  // Clocks may have different origins, so a reading from the old one must not be subtracted from
  // the new.
  mLast = mClock();
}

double CTimer::SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void CTimer::Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace kyrcore
