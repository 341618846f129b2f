#pragma once
// The coffee machine on the salon's table. It brews one cup at a time while a small clock runs on its
// model; the ready cup (the selection model) can be picked up, carried to a waiting customer, or put
// back. Without a machine bought it does nothing at all.
#include "scene/ClickGameObj.h"

#include <cstdint>

struct SInitInfoCoffeePot;

class CCoffeePot : public CClickGameObj {
public:
  CCoffeePot() = default;
  ~CCoffeePot() override;

  void Release() override;
  void Render() override;
  // The carried cup follows the mouse point; otherwise the brewing runs.
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  // Only a ready cup standing on the machine can be hit.
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  bool HitTestPoint(const kyrmath::Vec3& point) const override;
  // info must be an SInitInfoCoffeePot.
  bool Init(const SInitInfoPosition* info) override;
  // Moves the cup; unless it is carried, the machine and the cup's home move too.
  void SetPosition(const kyrmath::Vec3* p) override;
  // The cup is ready on the machine (brewed, or put back).
  bool PutItem() override;
  // Picks the ready cup up.
  bool TakeItem() override;
  // Puts a carried cup back, else picks the ready one up.
  bool Use() override;

  // -1 no machine, 0 the first machine, 1 the better one.
  void SetUpgradeLevel(int level);
  void Reset();

  kyrmath::Mat4 mTexMatrix;  // the brewing clock on the machine's texture
  float fTimer = 0.0f;
  float fBrewTime = 60.0f;
  float fCupBonus = 25.0f;  // seconds a customer given a cup waits longer
  uint8_t bReady = 0;
  uint8_t bTaken = 0;
  int nLevel = -1;
  kyrgame::CStaticObject3D* objLevel[2] = {nullptr, nullptr};  // owned
  kyrmath::Vec3 vHome{0, 0, 0};

private:
  kyrgame::CStaticObject3D* Machine() const { return nLevel >= 0 ? objLevel[nLevel] : nullptr; }
};
