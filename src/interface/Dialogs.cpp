/*
 * Reads dialogs, their named places and the look of the speech bubbles from XML, and plays one
 * dialog at a time. Load takes the places and steps first, because the longest run of lines
 * decides how many bubbles are built. Start copies the chosen dialog's steps, and Update eats that
 * copy from the front: it shows the lines up to the first wait, then hides and erases that page
 * when the wait is over. A shown line and its bubble are tied by bubbleIndex, an index into the
 * bubbles that Load made.
 */
#include "interface/Dialogs.h"

#include "base/GameGlobals.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Xml.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

#include <tinyxml.h>

CDialogs gDialogs;

namespace {

constexpr const char* kSource = "Source\\Dialogs";

// The bubble pops in over a quarter second, then its text fades in.
constexpr float kPopTime = 0.25f;
constexpr float kTextTime = 0.1f;

// The word must match in exact capitals; a missing or unknown one means centre.
int HorizontalWord(const char* word) {
  if (word && std::strcmp(word, "LEFT") == 0) return 0;
  if (word && std::strcmp(word, "RIGHT") == 0) return 2;
  return 1;
}

int VerticalWord(const char* word) {
  if (word && std::strcmp(word, "TOP") == 0) return 0;
  if (word && std::strcmp(word, "BOTTOM") == 0) return 8;
  return 4;
}

float FloatAttribute(const TiXmlElement* element, const char* name) {
  const char* value = kyrcore::AttributeNoCase(element, name);
  return value ? static_cast<float>(std::atof(value)) : 0.0f;
}

// Base 0 lets the file use decimal, hex or octal: "16" and "0x10" both give 16, "010" gives 8.
// Text that is no number gives 0, not kDialogNoAction.
uint32_t ActionAttribute(const TiXmlElement* element) {
  const char* value = kyrcore::AttributeNoCase(element, "DefaultAction");
  return value ? static_cast<uint32_t>(std::strtoul(value, nullptr, 0)) : kDialogNoAction;
}

bool IsStep(const TiXmlElement* element, const char* name) { return strcasecmp(element->Value(), name) == 0; }

}  // namespace

CDialogs::~CDialogs() { CDialogs::Release(); }

long CDialogs::Load(const char* file) {
  // Emptying first means a failed read leaves nothing of the last file, and old entries cannot
  // block new ones of the same name in emplace.
  Release();
  TiXmlDocument doc;
  if (!kyrcore::LoadXmlFile(doc, file)) {
    kyrcore::Report(kSource, __LINE__, std::string("Open file xml ") + (file ? file : ""));
    return 0;
  }
  TiXmlElement* root = kyrcore::FirstChildElementNoCase(&doc, "Dialogs");
  if (!root) return 1;
  ReadPositions(root);
  const int longestRun = ReadDialogs(root);
  const TiXmlElement* look = kyrcore::FirstChildElementNoCase(root, "Mislya");
  // Without a bubble description the dialogs stay startable, but there is no bubble to show their
  // lines.
  if (!look) return 1;
  bubbles.resize(static_cast<size_t>(std::max(0, longestRun)));
  for (SDialogBubble& slot : bubbles) {
    slot.bubble = std::make_unique<kyrgame::CMislya>(gCore);
    if (slot.bubble->Load(look) < 0) {
      kyrcore::Report(kSource, __LINE__, "Load mislya.");
      // The slot stays in the list with a null bubble; ShowMessage, Update and Render pass over
      // it.
      slot.bubble.reset();
    }
  }
  return 1;
}

void CDialogs::ReadPositions(TiXmlElement* root) {
  TiXmlElement* list = kyrcore::FirstChildElementNoCase(root, "Positions");
  for (TiXmlElement* element = list ? kyrcore::FirstChildElementNoCase(list, "Position") : nullptr; element;
       element = kyrcore::NextSiblingElementNoCase(element, "Position")) {
    const char* name = kyrcore::AttributeNoCase(element, "Name");
    if (!name) continue;
    SDialogPosition position;
    position.defaultAction = ActionAttribute(element);
    position.position = kyrmath::Vec3(FloatAttribute(element, "x"), FloatAttribute(element, "y"),
                                      FloatAttribute(element, "z"));
    position.hOrientation = HorizontalWord(kyrcore::AttributeNoCase(element, "HOrientation"));
    position.vOrientation = VerticalWord(kyrcore::AttributeNoCase(element, "VOrientation"));
    positions.emplace(name, position);  // the first of a name counts
  }
}

// Counts the lines between waits. Message, Message, Click, Message, Time gives runs of 2 and 1, so
// the result is 2 and two bubbles serve the dialog.
int CDialogs::ReadDialogs(TiXmlElement* root) {
  int longestRun = 0;
  for (TiXmlElement* element = kyrcore::FirstChildElementNoCase(root, "Dialog"); element;
       element = kyrcore::NextSiblingElementNoCase(element, "Dialog")) {
    const char* name = kyrcore::AttributeNoCase(element, "Name");
    if (!name) break;
    SDialog dialog;
    dialog.name = name;
    int run = 0;
    const auto closeRun = [&] {
      longestRun = std::max(longestRun, run);
      run = 0;
    };
    MString positionName;  // Click and Time steps carry the last line's place
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
      SDialogStep step;
      step.positionName = positionName;
      if (IsStep(child, "Message")) {
        const char* place = kyrcore::AttributeNoCase(child, "PositionName");
        const TiXmlElement* text = kyrcore::FirstChildElementNoCase(child, "Text");
        const char* value = text ? kyrcore::AttributeNoCase(text, "Value") : nullptr;
        // Skipped before positionName changes, so an incomplete line neither counts nor passes its
        // place on to later steps.
        if (!place || !value) continue;
        positionName = place;
        step.positionName = place;
        step.text = value;
        step.defaultAction = ActionAttribute(child);
        step.type = SDialogStep::MESSAGE;
        ++run;
      } else if (IsStep(child, "Click")) {
        closeRun();
        step.type = SDialogStep::CLICK;
      } else if (IsStep(child, "Time")) {
        const float seconds = FloatAttribute(child, "Value");
        // A wait without a positive time adds no step and leaves the run open: the lines on both
        // sides of it play as one page.
        if (!kyrcore::AttributeNoCase(child, "Value") || seconds <= 0.0f) continue;
        step.type = SDialogStep::TIME;
        step.time = seconds;
        closeRun();
      } else {
        closeRun();
        continue;
      }
      dialog.steps.push_back(step);
    }
    // A dialog without steps is not kept, so Start fails for its name. Of two dialogs with one
    // name the first stays.
    if (!dialog.steps.empty()) dialogs.emplace(name, std::move(dialog));
  }
  return longestRun;
}

void CDialogs::Release() {
  active = 0;
  positions.clear();
  dialogs.clear();
  bubbles.clear();
}

void CDialogs::Restart() {
  // The returned name is a temporary that lives until Start is done, so Start may assign
  // currentName meanwhile.
  if (IsActive() == 1) Start(GetCurrentName());
}

void CDialogs::SetCallback(void (*callback)(), int index) {
  if (index >= 0 && index < 3) callbacks[index] = callback;
}

bool CDialogs::Start(const char* name) {
  // Cleared before the lookup, so an unknown name also stops the dialog that was running.
  active = 0;
  const auto found = dialogs.find(name ? name : "");
  if (found == dialogs.end()) return false;
  currentName = found->second.name;
  // A copy, because playing erases steps; the loaded dialog stays whole for the next start.
  currentSteps = found->second.steps;
  for (SDialogStep& step : currentSteps) {
    step.bubbleIndex = -1;
    step.elapsed = 0.0f;
  }
  // A dialog that was stopped or replaced midway leaves its bubbles marked visible; this frees
  // them for the new one.
  for (SDialogBubble& slot : bubbles) slot.visible = 0;
  active = 1;
  return true;
}

const SDialogBubble* CDialogs::GetBubble(int index) const {
  return index >= 0 && index < GetBubbleCount() ? &bubbles[index] : nullptr;
}

// Finds a free bubble and the place before changing either, so a line that fails leaves the bubble
// free for the next.
bool CDialogs::ShowMessage(SDialogStep& step) {
  const auto free = std::find_if(bubbles.begin(), bubbles.end(),
                                 [](const SDialogBubble& slot) { return !slot.visible && slot.bubble; });
  if (free == bubbles.end()) return false;
  const auto place = positions.find(step.positionName.c_str());
  if (place == positions.end()) return false;
  const SDialogPosition& at = place->second;
  free->bubble->GenMislya(step.text, at.hOrientation, at.vOrientation);
  free->bubble->StartMislya(kPopTime, kTextTime, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f);
  free->bubble->SetPosition3D(at.position);
  free->visible = 1;
  step.bubbleIndex = static_cast<int>(free - bubbles.begin());
  return true;
}

// `end` must be the index of an existing wait step. With line, line, click, line and end 2, both
// bubbles are hidden, three steps go and the last line becomes step 0.
void CDialogs::PassPage(size_t end) {
  for (size_t i = 0; i < end; ++i) {
    const int index = currentSteps[i].bubbleIndex;
    if (currentSteps[i].type == SDialogStep::MESSAGE && index >= 0) bubbles[index].visible = 0;
  }
  currentSteps.erase(currentSteps.begin(), currentSteps.begin() + static_cast<std::ptrdiff_t>(end) + 1);
}

void CDialogs::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!active) return;
  const bool click = gInputSys && gInputSys->IsButton(0, 1);
  size_t i = 0;
  while (i < currentSteps.size()) {
    SDialogStep& step = currentSteps[i];
    if (step.type == SDialogStep::MESSAGE) {
      // A line that cannot be shown (no free bubble, an unknown place) is dropped.
      if (step.bubbleIndex < 0 && !ShowMessage(step)) {
        // The next step moves into index i, so i must not advance.
        currentSteps.erase(currentSteps.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      ++i;
      continue;
    }
    if (step.type == SDialogStep::TIME) step.elapsed += dt;
    // With a time of 2 s and frames of 0.5 s the wait ends on the fourth frame, or sooner on a
    // click.
    const bool waiting = step.type == SDialogStep::CLICK ? !click : step.elapsed < step.time && !click;
    if (!waiting) PassPage(i);
    // Leaving the loop here lets one click pass just one wait, and `step` no longer refers to the
    // same step after PassPage. The next page appears on the next frame.
    break;
  }
  // Runs after the steps, so a bubble shown this frame already gets its time and one just passed
  // gets none.
  for (SDialogBubble& slot : bubbles)
    if (slot.visible && slot.bubble) slot.bubble->Update(dt, cursor);
  if (currentSteps.empty()) active = 0;
}

void CDialogs::Render() {
  // Stop leaves the visible flags set; this test is what takes the bubbles off the screen.
  if (!active) return;
  for (SDialogBubble& slot : bubbles)
    if (slot.visible && slot.bubble) slot.bubble->Render();
}
