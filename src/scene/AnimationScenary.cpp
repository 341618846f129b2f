/*
 * Loads the runs of a scenario and plays them on a state the caller passes in. Start puts the
 * state on a run's first frame, Update lets that run step it and starts the next one when it ends.
 */
#include "scene/AnimationScenary.h"

#include "core/Log.h"
#include "base/Useful.h"
#include "core/Xml.h"
#include "scene/AnimItem.h"

#include <memory>

#include <tinyxml.h>

CAnimationScenary::~CAnimationScenary() { Clear(); }

bool CAnimationScenary::Load(TiXmlElement* element) {
  if (!element) {
    kyrcore::InitError("Null pointer RootTeg");
    kyrcore::ErrorAddFileAndLine("Source\\AnimationScenary", __LINE__);
    kyrcore::AddDebugError();
    return false;
  }
  cycle = false;
  ReadAttrBool(element, &cycle, "cycle");
  frames = 0;
  ReadAttrInt(element, &frames, "frames");
  for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(element, "AnimItem"); e;
       e = kyrcore::NextSiblingElementNoCase(e, "AnimItem")) {
    auto item = std::make_unique<CAnimItem>();
    // A run that fails to load is freed by the unique_ptr; a good one passes to the list, and
    // Clear deletes it.
    if (item->Load(e)) item.release()->AddTo(items);
  }
  return !items.empty() || frames > 0;
}

void CAnimationScenary::Clear() {
  for (CAnimItem* item : items) delete item;
  items.clear();
}

void CAnimationScenary::Start(SAnimState* s, int item) const {
  const int count = static_cast<int>(items.size());
  // This is also how a cycle wraps: after the last of 3 runs the index is 3, which becomes 0.
  if (item < 0 || item >= count) item = 0;
  s->frame = 0;
  s->item = item;
  s->timeLeft = 0.0f;
  if (count < 1) return;
  s->frame = items[item]->first;
  s->timeLeft = items[item]->RandomPause();
}

bool CAnimationScenary::Update(float dt, SAnimState* s) const {
  // A finished state keeps an index past the end, so later calls land here.
  if (!IsValid(s)) return true;
  if (!items[s->item]->Advance(dt, s)) return false;
  if (!cycle && s->item >= static_cast<int>(items.size())) return true;
  // The next run, or run 0 once a cycling scenario has wrapped.
  Start(s, s->item);
  return false;
}

bool CAnimationScenary::IsValid(const SAnimState* s) const {
  return s->item >= 0 && s->item < static_cast<int>(items.size());
}
