#pragma once
// CFormModel: the base of every screen, window, panel and minigame window. A form is an engine widget
// that owns a small 3D scene in the 40 x 30 interface world: static models taken by name from one mesh
// file, 3D buttons, engine labels and 2D buttons wrapped as movable widgets, invisible click meshes for
// picking, and a render list that draws the 3D parts by depth. A derived form fills mFormInfo in its
// constructor and calls ApplyFormInfo; Load then builds what the description names from its layout
// file. A form with bDropIn falls into place when shown.
#include "gui/GUIBaseMoveObject.h"
#include "gui/GUIBaseObject.h"
#include "gui/GUIButton.h"
#include "gui/GUILabel.h"
#include "interface/ButtonModel.h"
#include "interface/FormInfo.h"
#include "scene/RenderList.h"
#include "scene/SimpleObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class TiXmlElement;

namespace kyrgame {
class CTriangleObject3D;
}

using CFormLabel = kyrgame::CGUIBaseMoveObject<kyrgame::CGUILabel>;
using CFormButton = kyrgame::CGUIBaseMoveObject<kyrgame::CGUIButton>;

class CFormModel : public kyrgame::CGUIBaseObject {
public:
  explicit CFormModel(kyrcore::CCore* core);
  ~CFormModel() override;
  CFormModel(const CFormModel&) = delete;
  CFormModel& operator=(const CFormModel&) = delete;

  using kyrgame::CGUIBaseObject::Load;

  // The load pipeline on the layout's "Form" element: 0, or E_FAIL when AfterLoad fails.
  long Load(const TiXmlElement* form) override;
  // Nothing when hidden; the drop-in's drawing while it runs, else the models and then the widgets.
  long Render() override;
  // The drop-in first; once it is over, the 2D buttons, the 3D buttons and the keyboard.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // Frees everything the form made; every part is missing afterwards.
  long Release(int) override;
  // After a change of video mode: labels, 2D buttons and 3D buttons fit the new screen.
  long ReInit(const kyrmath::Rect2* rect) override;
  // Reads the layout file and loads its "Form" element; the rectangle is not used.
  long Load(const char* file, const kyrmath::Rect2* rect) override;
  // No form relies on it: 0.
  uint32_t HandleMouse(kyrmath::Vec3& point, kyrgame::CMouseCursor* cursor) override;
  // Forms read their keys here; it runs at the end of every update once the drop-in is over.
  long HandleKeyboard() override;

  // Copies the description's counts into the form.
  virtual void ApplyFormInfo();
  // One step of the drop-in: true when none runs (input may run), false when a step was made.
  virtual bool UpdateShowAnimation(float dt);
  // Records where every model, 3D button and label rests.
  virtual void PrepareShowAnimation();
  virtual void RenderShowAnimation();
  // Starts the drop-in: the parts jump to their start at once and "Window_From" plays.
  virtual void StartShowAnimation();
  virtual long Create(const char* file, const SFormInfo& info);
  // Forms read their own parts of the layout here; a negative result fails the load.
  virtual long AfterLoad(TiXmlElement* form);
  virtual void RenderModels();
  virtual void RenderGUI();
  // Every 3D button that is not disabled shows Default at once; 1.
  virtual int Show();
  virtual int Hide();
  // The load steps.
  virtual long InitInterface(TiXmlElement* form);
  virtual long InitModel();
  virtual long InitButtonModel(TiXmlElement* form);
  virtual long InitClick();
  virtual void LoadTextures();
  virtual void UnloadTextures();
  // The last load step before AfterLoad: forms place their models and 3D buttons here.
  virtual void InitLayout();
  // Nothing for a bad index or a missing label.
  virtual void SetLabelText(int index, const MString& text);
  // The click mesh under the world point that lies highest (the first on equal depths), or -1.
  virtual int PickClick(const kyrmath::Vec3& point);

  // A slot by index; null for an empty slot, an index out of range, or after Release.
  CFormLabel* GetLabel(int i) const { return Slot(mLabels, i); }
  CFormButton* GetButton(int i) const { return Slot(mButtons, i); }
  CButtonModel* GetButtonModel(int i) const { return Slot(mButtonModels, i); }
  kyrgame::CTriangleObject3D* GetClick(int i) const { return Slot(mClicks, i); }
  CSimpleObject* GetModel(int i) const { return mModels && i >= 0 && i < nModels ? &mModels[i] : nullptr; }

  int nLabels = 0;
  std::vector<std::unique_ptr<CFormLabel>> mLabels;
  int nButtons = 0;
  std::vector<std::unique_ptr<CFormButton>> mButtons;
  int nButtonModels = 0;
  std::vector<std::unique_ptr<CButtonModel>> mButtonModels;
  int nModels = 0;
  std::unique_ptr<CSimpleObject[]> mModels;
  int nClicks = 0;
  std::vector<std::unique_ptr<kyrgame::CTriangleObject3D>> mClicks;
  CRenderList mRenderList;
  uint8_t bDropIn = 0;
  uint8_t bAnimating = 0;
  float fShowElapsed = 0.0f;
  float fShowDuration = 0.6f;
  std::vector<kyrmath::Vec3> mModelRest;
  // On the 1024 x 768 virtual screen, so that a change of video mode keeps them right.
  std::vector<kyrmath::Vec3> mLabelRest;
  std::vector<kyrmath::Vec3> mButtonModelRest;
  std::vector<bool> mModelAnimated;
  SFormInfo mFormInfo;

private:
  template <typename T>
  static T* Slot(const std::vector<std::unique_ptr<T>>& slots, int i) {
    return i >= 0 && i < static_cast<int>(slots.size()) ? slots[i].get() : nullptr;
  }
  template <typename T>
  void LoadWidgets(TiXmlElement* form, const char* element, const MString* names, int count,
                   std::vector<std::unique_ptr<T>>& slots, const char* what);
  void RenderLabels();
  void RenderButtonTexts();
};
