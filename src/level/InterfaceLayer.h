#pragma once
// CInterfaceLayer: the in-level HUD as one entry of the level's render list, so that the panel is drawn
// inside the salon's depth order (over the floor and the furniture, under what stands nearer).
#include "scene/DrawLayers.h"
#include "scene/RenderObject.h"

class CInterfaceLayer : public CRenderObject {
public:
  static constexpr float kDepth = layer::kPanel;

  float GetDepth() const override { return kDepth; }
  void Render() override;
};

extern CInterfaceLayer gInterfaceLayer;
