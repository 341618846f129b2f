#pragma once
// A flip-book scenario shared by many animated objects: a list of runs of frames, played in file
// order and, for a cycling scenario, from the start again. The playing state lives in each
// object's own SAnimState, so one scenario drives any number of objects.
#include <vector>

class CAnimItem;
class TiXmlElement;

// The playing state an animated object keeps for itself.
struct SAnimState {
  int frame = 0;          // the frame shown
  int item = 0;           // the current run of the scenario
  float timeLeft = 0.0f;  // seconds before the next frame
};

class CAnimationScenary {
public:
  CAnimationScenary() = default;
  ~CAnimationScenary();
  CAnimationScenary(const CAnimationScenary&) = delete;
  CAnimationScenary& operator=(const CAnimationScenary&) = delete;

  // Reads "cycle", "frames" and the "AnimItem" children; appends to the runs already held. False
  // when there is no run and no frame count.
  bool Load(TiXmlElement* element);
  void Clear();
  // Starts the given run, run 0 when the index is outside the list.
  void Start(SAnimState* s, int item) const;
  // Advances by dt; true when a non-cycling scenario has finished (and on every call after that).
  bool Update(float dt, SAnimState* s) const;
  bool IsValid(const SAnimState* s) const;

  bool cycle = false;
  int frames = 0;
  std::vector<CAnimItem*> items;  // owned, in file order
};
