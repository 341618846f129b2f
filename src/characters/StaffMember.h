#pragma once
// CStaffMember: what the stylist Lena and the vet have in common: a figure at her station played from a
// few flip-book scenarios, each shown by one of its animation objects (several scenarios may share
// one), with a flat shadow under it. The level creates them once, initialises them from a record and
// shows or hides them at every level load.
#include "core/MString.h"
#include "scene/AnimationScenary.h"
#include "scene/ObjAnim_Scenary.h"
#include "scene/RenderObject.h"

#include <memory>
#include <vector>

namespace kyrgame {
class CStaticObject3D;
}
class TiXmlElement;

// The init record: where the scenarios and models come from. With a null root the scenarios are read
// from the files (one per scenario, in scenario order); otherwise from the root's children named like
// the scenarios.
struct SStaffInfo {
  TiXmlElement* root = nullptr;
  MString file;                        // the model file
  std::vector<MString> models;         // one per animation object, in object order
  std::vector<MString> scenarioFiles;  // one per scenario, in scenario order
  MString shadow;
};

class CStaffMember : public CRenderObject {
public:
  CStaffMember() = default;
  ~CStaffMember() override;
  CStaffMember(const CStaffMember&) = delete;
  CStaffMember& operator=(const CStaffMember&) = delete;

  void Release() override;
  float GetDepth() const override { return mPos.y; }
  void Render() override;
  using CRenderObject::Update;
  virtual void Update(float dt) = 0;
  virtual bool Init(const SStaffInfo* info);
  virtual void SetPosition(const kyrmath::Vec3* p);
  // The colour of every frame of every animation object.
  virtual void SetColor(const float rgba[4]);
  virtual void SetActive(bool b);
  void RenderShadow();
  void StartScenario(int i);
  int GetState() const { return nState; }
  int GetScenario() const { return nScenario; }

  SAnimState mAnimState;
  kyrmath::Vec3 mPos{0, 0, 0};

protected:
  // What a kind of staff is made of: its name in the reports, its scenario names and cycle flags and
  // which animation object shows each scenario.
  struct SScenarioKind {
    const char* name;
    bool cycle;
    int object;
  };
  CStaffMember(const char* who, std::vector<SScenarioKind> kinds, int objects, int state);
  // Advances the current scenario; true when a non-cycling one has ended.
  bool Advance(float dt);

  int nState;
  int nScenario = -1;
  std::vector<std::unique_ptr<CAnimationScenary>> vScenarios;
  std::vector<std::unique_ptr<CObjAnim_Scenary>> vAnims;
  CObjAnim_Scenary* pAnim = nullptr;  // one of vAnims
  std::unique_ptr<kyrgame::CStaticObject3D> objShadow;

private:
  bool LoadScenario(const SStaffInfo* info, int i);

  const char* sWho = "";
  std::vector<SScenarioKind> vKinds;
};
