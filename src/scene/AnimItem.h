#pragma once
// One run of a flip-book scenario: frames from first to last (backwards when last < first), each
// shown for a random pause between pauseMin and pauseMax seconds.
#include <vector>

class CAnimItem;
class TiXmlElement;
struct SAnimState;

// A run of a scenario as the scenario list holds it.
class CAnimItemBase {
public:
  virtual ~CAnimItemBase() = default;
  virtual bool Load(TiXmlElement* e) = 0;
  // Appends the run to a scenario's list, which takes it over.
  virtual void AddTo(std::vector<CAnimItem*>& /*items*/) {}
};

// A run of frames with its pause range, read from an "AnimItem" element.
class CAnimItem : public CAnimItemBase {
public:
  bool Load(TiXmlElement* e) override;
  void AddTo(std::vector<CAnimItem*>& items) override;

  // One step: true when the run has ended (one pause after its last frame showed).
  bool Advance(float dt, SAnimState* s) const;
  float RandomPause() const;

  int first = 0;
  int last = -1;
  float pauseMin = 0.0f;
  float pauseMax = 0.0f;
  int step = 1;
};
