#pragma once
// The small 3D icons of the upgrades, shown by the purchase confirmation and the map's level panel when
// they name an upgrade. One model per id from "MagazinWindow_objects.KYRM"; the seat upgrades are drawn
// with the armchair or sofa of the current salon instead.
#include "math/KyrMath.h"

#include "scene/UpgradeInfo.h"

namespace kyrgame {
class CStaticObject3D;
}

extern kyrgame::CStaticObject3D* gUpgradeIcons[UPGRADE_COUNT];
extern kyrgame::CStaticObject3D* gUpgradeChairIcons[3];
extern kyrgame::CStaticObject3D* gUpgradeSofaIcons[3];

void ClearUpgradeIcons();
void LoadUpgradeIcons();
void RenderUpgradeIcon(int id, const kyrmath::Vec3* pos);
void ReleaseUpgradeIcons();
// The icon RenderUpgradeIcon draws for the id in the current salon; null for none.
kyrgame::CStaticObject3D* GetUpgradeIcon(int id);
