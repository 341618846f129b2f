#pragma once
// CMedalReveal: the timed reveal that the level's and the minigames' results windows play once they have
// dropped in. After a pause the big medal of the result drops in (only when there is one), then the
// counters run from their start to their target values one step after another, the labels of a step
// together; the first step is the medal's prize, which a reveal without a medal leaves out. A coin sound
// rings as each step begins. Any click or key ends it at once, and the window then shows its final
// picture. The window keeps the phase, the seconds in it and the counters' values under its own names;
// the reveal is bound to them and drives them.
#include <cstddef>
#include <vector>

class CFormModel;
class CSimpleObject;

class CMedalReveal {
public:
  // The phases: the pause, the medal, then one per counting step, then done.
  enum { PHASE_PAUSE, PHASE_MEDAL, PHASE_PRIZE };
  static constexpr float kPauseTime = 0.5f;
  static constexpr float kMedalTime = 0.5f;
  static constexpr float kCountTime = 1.5f;

  // The window's members the reveal drives: the phase, the seconds spent in it, and per label index the
  // value shown, the counter's start and its target.
  struct SState {
    template <std::size_t N>
    SState(int& phase_, float& phaseTime_, float (&value_)[N], float (&start_)[N], float (&target_)[N])
        : phase(phase_), phaseTime(phaseTime_), value(value_), start(start_), target(target_), count(N) {}
    int& phase;
    float& phaseTime;
    float* value;
    float* start;
    float* target;
    int count;
  };

  // steps: the label indices counted together in each step, the medal's prize first.
  CMedalReveal(CFormModel& form, SState state, std::vector<std::vector<int>> steps);
  CMedalReveal(const CMedalReveal&) = delete;
  CMedalReveal& operator=(const CMedalReveal&) = delete;

  int DonePhase() const { return PHASE_PRIZE + static_cast<int>(mSteps.size()); }
  bool IsDone() const { return mState.phase >= DonePhase(); }
  // A new reveal from its pause, every value and target 0.
  void Restart();
  // Once the window has set its values and targets: negative ones become 0, each counted label shows its
  // value, and the values become the counters' starts.
  void ShowStart();
  // One frame of the reveal, which lands bigMedal (null without a medal). A click or key ends it instead;
  // then true: the window shows its final picture, and the press does nothing else this frame.
  bool Update(float dt, CSimpleObject* bigMedal);
  // Label shows its value, "%0.0f"; nothing for an index outside the values.
  void ShowValue(int label) const;
  // A big medal of the final picture: shown or hidden, at its own size and fully opaque either way.
  static void ShowLanded(CSimpleObject* medal, bool shown);

private:
  bool SkipPressed() const;
  void Next(int phase, int sound);
  void UpdatePause(CSimpleObject* bigMedal);
  void UpdateMedal(CSimpleObject* bigMedal);
  void UpdateCount();

  CFormModel& mForm;
  SState mState;
  std::vector<std::vector<int>> mSteps;
};
