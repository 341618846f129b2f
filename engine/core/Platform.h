#pragma once
// Which drawing device this run uses: the null device (no GL context; meshes, texture sizes and picking
// still load) when SDL's video driver is "dummy" or KYR_RENDER=null, else the GL device.
namespace kyrcore {
bool UseNullRenderDevice();
}
