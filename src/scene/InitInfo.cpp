/*
 * Fills the layout records of scene objects from XML, each record type adding its own fields to
 * those of its base. Load rejects a null element, resets the record and then reads the element, so
 * a field that is not read keeps its cleared value. The reset goes through the virtual Clear,
 * which empties the base part first and then the derived fields.
 */
#include "scene/InitInfo.h"

#include "core/Log.h"
#include "base/Useful.h"
#include "core/Xml.h"

#include <tinyxml.h>

const MString gRenderOrderNames[3] = {"BEFORE", "OVER", "AFTER"};

namespace {

constexpr const char* kPositionSource = "Source\\PositionObject";
constexpr const char* kSelectionSource = "Source\\SelectionObject";
constexpr const char* kClickSource = "Source\\ClickGameObj";

// The order is given either as its number or as its name, names compared exactly.
int ParseRenderOrder(const MString& text) {
  static const char* const kDigits[3] = {"0", "1", "2"};
  // The index is itself the order value: "1" and "OVER" both give 1, while "over" or "3" matches
  // nothing and ends as NONE.
  for (int i = 0; i < 3; ++i)
    if (text == kDigits[i] || text == gRenderOrderNames[i]) return i;
  return SInitInfoSelection::NONE;
}

}  // namespace

bool ReadVec2(const TiXmlElement* e, kyrmath::Vec2* out) {
  if (!e) return false;
  ReadAttrFloat(e, &out->x, "X");
  ReadAttrFloat(e, &out->y, "Y");
  return true;
}

void SInitInfoPosition::Clear() {
  dRect = kyrmath::Rect2();
  dExclude = kyrmath::Rect2();
  dPosSeller = kyrmath::Vec2(0, 0);
  dPosFlag = kyrmath::Vec3(0, 0, 0);
  Exclude = 0;
}

bool SInitInfoPosition::Load(TiXmlElement* e) {
  if (!e) {
    kyrcore::Report(kPositionSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  Clear();  // virtual: a derived record clears all of itself
  bool exclude = false;
  // Exclude is a byte, so the attribute goes through a local bool and is stored as 1 or 0.
  if (ReadAttrBool(e, &exclude, "Exclude")) Exclude = exclude ? 1 : 0;
  // The result is ignored because the child is optional: given null, ReadVec2 writes nothing and
  // the point stays at 0, 0.
  ReadVec2(kyrcore::FirstChildElementNoCase(e, "dPosSeller"), &dPosSeller);
  ReadAttrXYZ(kyrcore::FirstChildElementNoCase(e, "dPosFlag"), &dPosFlag);
  ReadAttrRect(kyrcore::FirstChildElementNoCase(e, "dRect"), &dRect);
  ReadAttrRect(kyrcore::FirstChildElementNoCase(e, "dExclude"), &dExclude);
  return true;
}

void SInitInfoSelection::Clear() {
  SInitInfoPosition::Clear();
  modelModel = "";
  fnameModel = "";
  modelSelection = "";
  fnameSelection = "";
  roSelection = NONE;
}

bool SInitInfoSelection::Load(TiXmlElement* e) {
  if (!e) {
    kyrcore::Report(kSelectionSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  Clear();
  if (!SInitInfoPosition::Load(e)) {
    kyrcore::Report(kSelectionSource, __LINE__, "Init base class");
    return false;
  }
  // These reads must follow the base Load, whose virtual Clear call would wipe them.
  ReadAttrString(e, &modelModel, "modelModel");
  ReadAttrString(e, &fnameModel, "fnameModel");
  ReadAttrString(e, &modelSelection, "modelSelection");
  ReadAttrString(e, &fnameSelection, "fnameSelection");
  MString order;
  if (ReadAttrString(e, &order, "roSelection")) roSelection = ParseRenderOrder(order);
  return true;
}

void SInitInfoClick::Clear() {
  SInitInfoSelection::Clear();
  modelClick = "";
  fnameClick = "";
  ItemType = -1;
  ItemType2 = -1;
  MaxCount = 0;
  Cost = 0;
}

bool SInitInfoClick::Load(TiXmlElement* e) {
  if (!e) {
    kyrcore::Report(kClickSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  Clear();
  // Only the position part: a click object's models and render order are set by its owner in code.
  if (!SInitInfoPosition::Load(e)) {
    kyrcore::Report(kClickSource, __LINE__, "Init base class");
    return false;
  }
  ReadAttrString(e, &modelClick, "modelClick");
  ReadAttrString(e, &fnameClick, "fnameClick");
  ReadAttrInt(e, &MaxCount, "MaxCount");
  ReadAttrInt(e, &Cost, "Cost");
  ReadAttrInt(e, &ItemType, "ItemType");
  // Layouts have only the one "ItemType": the record's second item type mirrors it.
  ReadAttrInt(e, &ItemType2, "ItemType");
  return true;
}

void SInitInfoCoffeePot::Clear() {
  // This type has no Load of its own: SInitInfoClick::Load reaches this Clear virtually, so
  // loading from XML also empties the level models.
  SInitInfoClick::Clear();
  modelLevel[0] = "";
  modelLevel[1] = "";
}
