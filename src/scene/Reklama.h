#pragma once
// The leaflet stand on the salon's table: up to three stacks of leaflets, one per advertising upgrade.
// The player drags a leaflet to a waiting customer; a used leaflet grows back after a while, the
// sooner the fewer stacks there are, with a small clock showing the next one.
#include "scene/ClickGameObj.h"
#include "scene/PositionObject.h"
#include "scene/SimpleObject.h"

#include <cstdint>
#include <vector>

struct SInitInfoClick;

// Seconds for a used leaflet to grow back, by the number of stacks bought.
extern const float gReklamaRegrowTime[4];

class CReklama : public CPositionObject {
public:
  static constexpr int kStackCount = 3;

  CReklama();
  ~CReklama() override;
  CReklama(const CReklama&) = delete;
  CReklama& operator=(const CReklama&) = delete;

  void Release() override;
  void Render() override;
  // Hit through the stack model of the leaflets available; never when none is.
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  bool HitTestPoint(const kyrmath::Vec3& point) const override;
  // info points at three click records, the stacks of 1, 2 and 3 leaflets.
  bool Init(const SInitInfoPosition* info) override;
  void SetPosition(const kyrmath::Vec3* p) override;

  bool TakeLeaflet();
  // The held leaflet was dropped elsewhere.
  bool ReturnLeaflet();
  // The held leaflet was given to a customer: it starts to grow back.
  bool UseLeaflet();
  void SetHighlight(bool on);
  void Reset();
  void UpdateRegrow(float dt);

  int nAvailable = 0;
  int nStacks = 0;
  uint8_t bHeld = 0;
  int nShown = 0;
  CClickGameObj objStack[kStackCount];
  std::vector<float> vTimers;
  CSimpleObject objClock;
  CSimpleObject objLeaflet;  // the empty stand's leaflet picture

private:
  float RegrowTime() const;
  const CClickGameObj* StackFor(int leaflets) const;
};
