#pragma once
// CDialogs: the speech dialogs of the map minigames. A client says a line, the heroine answers, the
// player clicks to go on. Every dialog of "Data\Interface\Dialogs.xml" is kept by name; one plays at
// a time, its lines shown as speech bubbles at named places of the screen. A dialog is a list of steps:
// a line (a bubble at a place), a wait for a click, or a wait of some seconds that a click cuts short.
// The lines before a wait show together and go together once it is passed. The games start dialogs by
// name, update and draw them every frame and poll whether one still runs.
#include "core/MString.h"
#include "gui/Mislya.h"
#include "math/KyrMath.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TiXmlElement;

namespace kyrgame {
class CMouseCursor;
}

constexpr uint32_t kDialogNoAction = 0xFFFFFFF0u;

// A named place of a bubble: its point and how the bubble lies against it.
struct SDialogPosition {
  kyrmath::Vec3 position{0.0f, 0.0f, 0.0f};
  int hOrientation = 1;  // 0 left, 1 centre, 2 right
  int vOrientation = 4;  // 0 top, 4 centre, 8 bottom
  uint32_t defaultAction = kDialogNoAction;  // kept, not acted on
};

// One step of a dialog.
struct SDialogStep {
  enum { MESSAGE, CLICK, TIME };
  MString text;
  MString positionName;
  float time = 0.0f;
  int type = MESSAGE;
  int bubbleIndex = -1;  // the bubble showing this line, -1 while not shown
  float elapsed = 0.0f;
  uint32_t defaultAction = kDialogNoAction;
};

struct SDialog {
  MString name;
  std::vector<SDialogStep> steps;
};

struct SDialogBubble {
  std::unique_ptr<kyrgame::CMislya> bubble;  // null when its description did not load
  int visible = 0;
};

class CDialogs {
public:
  CDialogs() = default;
  virtual ~CDialogs();
  CDialogs(const CDialogs&) = delete;
  CDialogs& operator=(const CDialogs&) = delete;

  // Forgets what was loaded and reads the file: 1, or 0 (logged) when it cannot be read.
  virtual long Load(const char* file);
  // Plays the running dialog one frame; a left press this frame is its click.
  virtual void Update(float dt, kyrgame::CMouseCursor* cursor);
  virtual void Render();
  // Stops, forgets every place and dialog and destroys the bubbles.
  virtual void Release();
  // The running dialog begins again from its first step.
  virtual void Restart();
  // Kept for the three hooks (index 0 to 2) a game may set; nothing calls them.
  virtual void SetCallback(void (*callback)(), int index);
  // False, and nothing runs, when no dialog has this name.
  virtual bool Start(const char* name);
  virtual int IsActive() const { return active; }
  virtual void Stop() { active = 0; }
  virtual MString GetCurrentName() const { return currentName; }

  // What the game needs to find its way through a dialog, and tests to look at it.
  const std::vector<SDialogStep>& GetCurrentSteps() const { return currentSteps; }
  const SDialogBubble* GetBubble(int index) const;
  int GetBubbleCount() const { return static_cast<int>(bubbles.size()); }
  bool HasDialog(const char* name) const { return dialogs.count(name) != 0; }

private:
  bool ShowMessage(SDialogStep& step);
  // Hides the bubbles of the lines before step `end` and drops the steps up to and including it.
  void PassPage(size_t end);
  void ReadPositions(TiXmlElement* root);
  // The dialogs' steps; the longest run of lines closed by a wait, which is the number of bubbles.
  int ReadDialogs(TiXmlElement* root);

  std::map<std::string, SDialogPosition> positions;
  std::map<std::string, SDialog> dialogs;
  std::vector<SDialogBubble> bubbles;
  MString currentName;
  std::vector<SDialogStep> currentSteps;
  int active = 0;
  void (*callbacks[3])() = {nullptr, nullptr, nullptr};
};

extern CDialogs gDialogs;
