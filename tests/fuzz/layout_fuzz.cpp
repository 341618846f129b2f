// Feeds arbitrary bytes to the layout reader as a form's layout file. The form names the labels, 2D
// buttons and 3D buttons the file itself names (as the game's forms name those of their own layouts)
// and loads every list box, edit box and slider in it (the Form element's attributes "MeshFile" and
// "ClickMeshFile" name its mesh files, as a form's code does); it is then shown, clicked all over,
// typed into and drawn on the null device, re-initialised and drawn again. QUORVALE_FUZZ_LOG=1 prints
// the game's log to stderr.
#include "base/GameGlobals.h"
#include "core/InputSystem.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "gui/GUIEditBox.h"
#include "gui/GUIListBox.h"
#include "gui/GUISlayder.h"
#include "interface/FormModel.h"
#include "support/HeadlessShell.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <tinyxml.h>

namespace {

void OnClick(CButtonModel*, float, float) {}
void OnButton(kyrgame::CGUIBaseObject*, int) {}

// The names of the form's elements of one kind, at most max of them.
std::vector<std::string> NamesOf(TiXmlElement* form, const char* element, int max) {
  std::vector<std::string> names;
  for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(form, element);
       e && static_cast<int>(names.size()) < max; e = kyrcore::NextSiblingElementNoCase(e, element)) {
    const char* name = kyrcore::AttributeNoCase(e, "Name");
    if (name) names.emplace_back(name);
  }
  return names;
}

class CFuzzForm : public CFormModel {
public:
  CFuzzForm(kyrcore::CCore* core, TiXmlElement* form) : CFormModel(core) {
    SFormInfo& info = mFormInfo;
    info.Reset();
    std::vector<std::string> labels = NamesOf(form, "Label", kMaxFormLabels);
    std::vector<std::string> buttons = NamesOf(form, "Button", kMaxFormButtons);
    std::vector<std::string> models = NamesOf(form, "ButtonModel", kMaxFormButtonModels);
    info.nLabels = static_cast<int>(labels.size());
    for (int i = 0; i < info.nLabels; ++i) info.LabelNames[i] = labels[i].c_str();
    info.nButtons = static_cast<int>(buttons.size());
    for (int i = 0; i < info.nButtons; ++i) {
      info.ButtonNames[i] = buttons[i].c_str();
      info.ButtonCallbacks[i] = OnButton;
    }
    info.nButtonModels = static_cast<int>(models.size());
    for (int i = 0; i < info.nButtonModels; ++i) {
      info.ButtonModelNames[i] = models[i].c_str();
      info.ButtonModelCallbacks[i] = OnClick;
    }
    // The game's forms name their mesh files in code; here the Form element may name them.
    const char* meshFile = kyrcore::AttributeNoCase(form, "MeshFile");
    const char* clickFile = kyrcore::AttributeNoCase(form, "ClickMeshFile");
    info.MeshFile = meshFile ? meshFile : "Interface.KYRM";
    if (clickFile) info.ClickMeshFile = clickFile;
    ApplyFormInfo();
  }

  long AfterLoad(TiXmlElement* form) override {
    LoadAll<kyrgame::CGUIListBox>(form, "ListBox");
    LoadAll<kyrgame::CGUIEditBox>(form, "EditBox");
    LoadAll<kyrgame::CGUISlayder>(form, "Slayder");
    return 0;
  }

  long Update(float dt, kyrgame::CMouseCursor* cursor) override {
    CFormModel::Update(dt, cursor);
    for (auto& widget : mWidgets) widget->Update(dt, cursor);
    return 0;
  }

  long Render() override {
    CFormModel::Render();
    for (auto& widget : mWidgets) widget->Render();
    return 0;
  }

  long ReInit(const kyrmath::Rect2* rect) override {
    CFormModel::ReInit(rect);
    for (auto& widget : mWidgets) widget->ReInit(nullptr);
    return 0;
  }

private:
  template <class TWidget>
  void LoadAll(TiXmlElement* form, const char* element) {
    for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(form, element); e && mWidgets.size() < 16;
         e = kyrcore::NextSiblingElementNoCase(e, element)) {
      auto widget = std::make_unique<TWidget>(GetCore(), true);
      widget->Load(e);
      mWidgets.push_back(std::move(widget));
    }
  }

  std::vector<std::unique_ptr<kyrgame::CGUIBaseObject>> mWidgets;
};

// The headless drivers, chosen before the engine that reads them is made.
struct SHeadlessDrivers {
  SHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

struct SEngine {
  SHeadlessDrivers drivers;
  SHeadlessShell shell;
  std::string layout;
  bool ready = false;

  SEngine() {
    kyrcore::SetLogCapture([](const kyrcore::LogEntry& e) {
      if (std::getenv("QUORVALE_FUZZ_LOG")) std::fprintf(stderr, "%s\n", e.text.c_str());
    });
    // The fuzzer runs from the fuzz tree's build folder, which holds the Data tree.
    kyrcore::SetStartDir(kyrcore::GetExecutableDir() + "/../..");
    char pattern[] = "/tmp/quorvale-layout-fuzz-XXXXXX.xml";
    int fd = mkstemps(pattern, 4);
    if (fd < 0) std::abort();
    close(fd);
    layout = pattern;
    ready = shell.StartVideo() && SUCCEEDED(shell.Render().AddResourceFont("Data\\Font\\Font_interface.tga",
                                                                           "Data\\Font\\Font_interface.xml"));
    kyrgame::CalculateInterfaceKoef(&shell.core);
    gCore = &shell.core;
  }
  ~SEngine() { std::remove(layout.c_str()); }
};

// Frames with the mouse at a point of the 1024 x 768 screen, pressed in the first.
void Click(SEngine& engine, CFuzzForm& form, float x, float y) {
  kyrcore::CInputSystem& input = engine.shell.Input();
  for (int frame = 0; frame < 2; ++frame) {
    input.InjectMouseMove(x, y);
    input.InjectButton(0, frame == 0);
    input.Update();
    gMouseWorld = kyrmath::Vec3(x / 1024.0f * 40.0f - 20.0f, 0.0f, 15.0f - y / 768.0f * 30.0f);
    form.Update(0.05f, gMouseCursor);
    form.Render();
  }
}

void Type(SEngine& engine, CFuzzForm& form) {
  kyrcore::CInputSystem& input = engine.shell.Input();
  input.InjectText("Ann\xC3\xA9");
  input.InjectKey(kyrcore::DIK_BACK, true);
  input.Update();
  form.Update(0.05f, gMouseCursor);
  input.InjectKey(kyrcore::DIK_BACK, false);
  input.InjectKey(kyrcore::DIK_DELETE, true);
  input.Update();
  form.Update(0.05f, gMouseCursor);
  input.InjectKey(kyrcore::DIK_DELETE, false);
  input.Update();
}

void Exercise(SEngine& engine, CFuzzForm& form) {
  form.Show();
  for (int frame = 0; frame < 20; ++frame) form.Update(0.05f, gMouseCursor);
  for (float y = 40.0f; y < 768.0f; y += 120.0f)
    for (float x = 50.0f; x < 1024.0f; x += 160.0f) Click(engine, form, x, y);
  Type(engine, form);
  form.Render();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SEngine engine;
  if (!engine.ready) std::abort();
  std::ofstream(engine.layout, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  TiXmlDocument doc;
  if (!kyrcore::LoadXmlFile(doc, engine.layout.c_str())) return 0;
  TiXmlElement* root = kyrcore::FirstChildElementNoCase(&doc, "Form");
  if (!root) return 0;
  CFuzzForm form(&engine.shell.core, root);
  form.Load(engine.layout.c_str(), nullptr);
  Exercise(engine, form);
  form.ReInit(nullptr);
  form.Render();
  form.Hide();
  form.Release(0);
  return 0;
}
