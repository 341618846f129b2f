/*
 * Passes Render on to a borrowed form, which must outlive its use here.
 */
#include "interface/SubFormProxy.h"

#include "interface/FormModel.h"

void CSubFormProxy::Release() { pForm = nullptr; }

void CSubFormProxy::Render() {
  if (pForm) pForm->Render();
}

void CSubFormProxy::Set(CFormModel* form, float depth) {
  pForm = form;
  fDepth = depth;
}
