#pragma once
// Layout records of positioned scene objects. Each is filled from one XML element by Load (which
// calls Clear first) or in code by its owner, and handed to the object's Init.
#include "core/MString.h"
#include "math/KyrMath.h"

#include <cstdint>

class TiXmlElement;

// Names of the selection render orders, index = order value: "BEFORE", "OVER", "AFTER".
extern const MString gRenderOrderNames[3];

// Reads the attributes "X" and "Y" into out->x and out->y; an absent attribute keeps its value.
// False only for a null element.
bool ReadVec2(const TiXmlElement* e, kyrmath::Vec2* out);

// The floor layout shared by every positioned object, relative to its position: the pick rectangle,
// the rectangle that blocks walking, where the heroine stands to serve it, and the flag point.
struct SInitInfoPosition {
  SInitInfoPosition() { SInitInfoPosition::Clear(); }
  virtual ~SInitInfoPosition() = default;
  virtual void Clear();
  virtual bool Load(TiXmlElement* e);

  kyrmath::Rect2 dRect;
  kyrmath::Rect2 dExclude;
  kyrmath::Vec2 dPosSeller;  // x and z on the floor
  kyrmath::Vec3 dPosFlag;
  uint8_t Exclude;
};

// Adds the model and selection model of a selection object and how the two are drawn.
struct SInitInfoSelection : SInitInfoPosition {
  // How the selection model is drawn against the model.
  enum ERenderOrder { NONE = -1, BEFORE = 0, OVER = 1, AFTER = 2 };

  SInitInfoSelection() { SInitInfoSelection::Clear(); }
  void Clear() override;
  bool Load(TiXmlElement* e) override;

  MString modelModel;
  MString fnameModel;
  MString modelSelection;
  MString fnameSelection;
  int roSelection;
};

// Adds the click mesh and the item counter of a click object. Its Load reads only the position part
// and the click attributes: the owner fills in the model names and the render order in code.
struct SInitInfoClick : SInitInfoSelection {
  SInitInfoClick() { SInitInfoClick::Clear(); }
  void Clear() override;
  bool Load(TiXmlElement* e) override;

  MString modelClick;
  MString fnameClick;
  int ItemType;
  int ItemType2;
  int MaxCount;
  int Cost;
};

// The coffee pot's record: the two machine models of its upgrade levels.
struct SInitInfoCoffeePot : SInitInfoClick {
  SInitInfoCoffeePot() { SInitInfoCoffeePot::Clear(); }
  void Clear() override;

  MString modelLevel[2];
};
