/*
 * Builds a small form from an SFormInfo description, with labels, a plain button, models, 3D
 * buttons and click areas. The enums are the indexes into the description's arrays, so their order
 * and that of the name lists must agree. The constructor fills the description and then applies
 * it, which has to happen before a layout is loaded. Callbacks and overridden hooks only record
 * that they were called, for the tests to read.
 */
#pragma once
// The form of the interface tests, described the way every game form describes itself, and loaded from
// tests/data/interface/TestForm.xml. It drops in when shown and counts its "Ok" clicks.
#include "interface/FormModel.h"

#include "src/interface/InterfaceTestKit.h"

namespace interface_test {

// Label, 3D button and click indexes of the description.
enum ETestLabel {
  LABEL_TITLE,
  LABEL_NOTE_1,
  LABEL_NOTE_2,
  LABEL_MISSING,
  LABEL_SIDE,
  LABEL_LEVEL,
  LABEL_UNFIT,
  LABEL_COUNT
};
enum ETestButtonModel { BUTTON_OK, BUTTON_CANCEL, BUTTON_HELP, BUTTON_MODEL_COUNT };
enum ETestModel { MODEL_BACK, MODEL_PANEL, MODEL_EMPTY, MODEL_COUNT };
enum ETestClick { CLICK_LOW, CLICK_HIGH, CLICK_EMPTY, CLICK_SIDE, CLICK_SIDE_AGAIN, CLICK_COUNT };

// One copy is shared by all the forms in the test program, and nothing in this header sets it back
// to 0.
inline int gOkClicks = 0;
inline int gBackClicks = 0;
inline void OnOk(CButtonModel*, float, float) { ++gOkClicks; }
inline void OnBack(kyrgame::CGUIBaseObject*, int) { ++gBackClicks; }

class CTestForm : public CFormModel {
public:
  explicit CTestForm(kyrcore::CCore* core, bool dropIn = true) : CFormModel(core) {
    bDropIn = dropIn ? 1 : 0;
    FillFormInfo();
    ApplyFormInfo();
  }

  void FillFormInfo() {
    SFormInfo& info = mFormInfo;
    info.Reset();
    info.nLabels = LABEL_COUNT;
    // Two labels share the name "Note", so a name alone does not tell them apart; the index does.
    const char* labels[LABEL_COUNT] = {"Title", "Note", "Note", "Missing", "Side", "Level", "Unfit"};
    for (int i = 0; i < LABEL_COUNT; ++i) info.LabelNames[i] = labels[i];
    info.nButtons = 1;
    info.ButtonNames[0] = "Back";
    info.ButtonCallbacks[0] = OnBack;
    info.MeshFile = kTestMeshFile;
    info.nModels = MODEL_COUNT;
    info.ModelNames[MODEL_BACK] = "TF_Back";
    info.ModelNames[MODEL_PANEL] = "TF_Panel";
    info.ModelNames[MODEL_EMPTY] = "";
    info.nButtonModels = BUTTON_MODEL_COUNT;
    info.ButtonModelNames[BUTTON_OK] = "Ok";
    info.ButtonModelNames[BUTTON_CANCEL] = "Cancel";
    info.ButtonModelNames[BUTTON_HELP] = "Help";
    // Only Ok gets a callback; Cancel and Help keep what Reset left in theirs.
    info.ButtonModelCallbacks[BUTTON_OK] = OnOk;
    info.ClickMeshFile = kTestClickFile;
    info.nClicks = CLICK_COUNT;
    const char* clicks[CLICK_COUNT] = {"TF_HotLow", "TF_HotHigh", "", "TF_HotSide", "TF_HotSide"};
    for (int i = 0; i < CLICK_COUNT; ++i) info.ClickNames[i] = clicks[i];
  }

  int Show() override {
    CFormModel::Show();
    // Starts after the base class has shown the form; the base's own return value is dropped.
    StartShowAnimation();
    return 1;
  }

  long AfterLoad(TiXmlElement* form) override {
    ++nAfterLoads;
    bHadForm = form != nullptr;
    return nAfterLoadResult;
  }

  long HandleKeyboard() override {
    ++nKeyboards;
    return 0;
  }

  int nAfterLoads = 0;
  int nKeyboards = 0;
  bool bHadForm = false;
  // A test sets this before loading to choose what AfterLoad reports.
  long nAfterLoadResult = 0;
};

}  // namespace interface_test
