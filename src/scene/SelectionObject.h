#pragma once
// A positioned object with a model and a selection model (a highlight or a second layer). The render
// order says which of the two lies under the other and whether the model is drawn at all.
#include "scene/PositionObject.h"

#include <cstdint>

namespace kyrgame {
class CStaticObject3D;
}

class CSelectionObject : public CPositionObject {
public:
  CSelectionObject() = default;
  ~CSelectionObject() override;
  CSelectionObject(const CSelectionObject&) = delete;
  CSelectionObject& operator=(const CSelectionObject&) = delete;

  void Release() override;
  // BEFORE: selection then model; OVER: the selection alone; AFTER and none: model then selection.
  // The selection model is drawn only while bSelected is set.
  void Render() override;
  // info must be an SInitInfoSelection (or derived). A model that fails to load is reported and left
  // out; Init still succeeds.
  bool Init(const SInitInfoPosition* info) override;
  void SetPosition(const kyrmath::Vec3* p) override;
  // Puts the model drawn first at p and the other 0.016 nearer the camera.
  virtual void SetModelsPosition(const kyrmath::Vec3* p);

  kyrgame::CStaticObject3D* pModel = nullptr;      // owned
  kyrgame::CStaticObject3D* pSelection = nullptr;  // owned
  uint8_t bShow = 1;
  uint8_t bSelected = 0;
  int nRenderOrder = SInitInfoSelection::NONE;
};
