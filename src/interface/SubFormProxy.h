#pragma once
// CSubFormProxy: a render-list entry that draws another form inside a form's 3D scene. The owner embeds
// one, sets it to its panel form and a depth, and adds it to its render list; the panel is then drawn
// at that depth among the owner's models. The panel is owned elsewhere.
#include "scene/RenderObject.h"

class CFormModel;

class CSubFormProxy : public CRenderObject {
public:
  CSubFormProxy() = default;
  ~CSubFormProxy() override = default;

  // Forgets the form.
  void Release() override;
  float GetDepth() const override { return fDepth; }
  void Render() override;
  virtual void Set(CFormModel* form, float depth);

  float fDepth = 0.0f;
  CFormModel* pForm = nullptr;
};
