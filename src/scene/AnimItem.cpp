#include "scene/AnimItem.h"

#include "core/Log.h"
#include "base/Useful.h"
#include "math/KyrMath.h"
#include "scene/AnimationScenary.h"

bool CAnimItem::Load(TiXmlElement* e) {
  if (!e) {
    kyrcore::InitError("Null pointer Teg");
    kyrcore::ErrorAddFileAndLine("Source\\AnimationScenary", __LINE__);
    kyrcore::AddDebugError();
    return false;
  }
  first = 0;
  last = -1;
  pauseMin = 0.0f;
  pauseMax = 0.0f;
  ReadAttrInt(e, &first, "first");
  ReadAttrInt(e, &last, "last");
  ReadAttrFloat(e, &pauseMin, "pause_min");
  if (!ReadAttrFloat(e, &pauseMax, "pause_max")) pauseMax = pauseMin;
  step = last < first ? -1 : 1;
  return true;
}

void CAnimItem::AddTo(std::vector<CAnimItem*>& items) { items.push_back(this); }

float CAnimItem::RandomPause() const { return kyrmath::RandomFloat() * (pauseMax - pauseMin) + pauseMin; }

bool CAnimItem::Advance(float dt, SAnimState* s) const {
  s->timeLeft -= dt;
  if (s->timeLeft > 0.0f) return false;
  // Assigned, not added: a long frame time advances one frame only.
  s->timeLeft = RandomPause();
  // The step past the last frame ends the run. Asked before stepping, so that frame numbers at the
  // ends of the int range cannot overflow.
  const bool atLast = step > 0 ? s->frame >= last : s->frame <= last;
  if (atLast) {
    s->item += 1;
    s->frame = last;
    return true;
  }
  s->frame += step;
  return false;
}
