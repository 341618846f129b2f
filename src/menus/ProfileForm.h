#pragma once
// CProfileForm<TBox>: what the two profile screens (the player list and the name entry) share: an
// engine widget of their own (a list box or an edit box) read from the layout, the backdrop behind
// their window, their layers, and their drawing while the message window asks a question over them.
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "interface/FormModel.h"
#include "interface/MiniWindow.h"
#include "menus/MenuCommon.h"

#include <memory>

#include <tinyxml.h>

template <class TBox>
class CProfileForm : public CFormModel {
public:
  enum { MODEL_BACKDROP, MODEL_WINDOW, MODEL_COUNT };

  explicit CProfileForm(kyrcore::CCore* core) : CFormModel(core) {}

  // While the message window is open it is drawn over the screen, which stays in view: the player
  // list's delete question must show whose profile it means.
  long Render() override {
    const long result = CFormModel::Render();
    if (!gMiniWindow || !gMiniWindow->GetVisible()) return result;
    return gMiniWindow->Render();
  }
  long Release(int flag) override {
    CFormModel::Release(flag);
    pBox.reset();
    return S_OK;
  }
  void RenderGUI() override {
    CFormModel::RenderGUI();
    if (pBox) pBox->Render();
  }
  void InitLayout() override {
    SetModelY(GetModel(MODEL_WINDOW), 7.0f);
    for (int i = 0; i < nButtonModels; ++i)
      if (CButtonModel* button = GetButtonModel(i)) button->SetY(8.0f);
  }

  // The widget, null until loaded (and when the layout has none).
  std::unique_ptr<TBox> pBox;

protected:
  // The widget from the child element of that kind and name, then the backdrop; E_FAIL when the
  // element is missing or the widget does not load.
  long LoadBox(TiXmlElement* form, const char* element, const char* name, const char* source, int line,
               const char* error) {
    if (!form) {
      kyrcore::Report(source, line, "Null root element");
      return E_FAIL;
    }
    for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(form, element); e && !pBox;
         e = kyrcore::NextSiblingElementNoCase(e, element)) {
      const char* boxName = kyrcore::AttributeNoCase(e, "Name");
      if (!boxName || MString(boxName) != name) continue;
      pBox = std::make_unique<TBox>(GetCore(), true);
      if (FAILED(pBox->Load(e))) {
        kyrcore::Report(source, line, error);
        return E_FAIL;
      }
    }
    LoadBackdrop(mModels[MODEL_BACKDROP], GetCore(), 6.0f);
    return S_OK;
  }

  // The form's Update ("Base class Update failed" and E_FAIL when it fails), then the widget's.
  long UpdateFormAndBox(float dt, kyrgame::CMouseCursor* cursor, const char* source, int line) {
    if (FAILED(CFormModel::Update(dt, cursor))) {
      kyrcore::Report(source, line, "Base class Update failed");
      return E_FAIL;
    }
    if (pBox) pBox->Update(dt, cursor);
    return S_OK;
  }

  // The form's ReInit, then the widget's; when the widget's fails, error is logged and E_FAIL returned.
  long ReInitFormAndBox(const kyrmath::Rect2* rect, const char* source, int line, const char* error) {
    CFormModel::ReInit(rect);
    if (pBox && FAILED(pBox->ReInit(rect))) {
      kyrcore::Report(source, line, error);
      return E_FAIL;
    }
    return S_OK;
  }
};
