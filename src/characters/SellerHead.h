#pragma once
// CSellerHead: the heroine's head seen from the front, the back and both sides, and the closed eyes
// drawn over her standing pose while she blinks.
#include "core/MString.h"
#include "math/KyrMath.h"

#include <memory>

namespace kyrgame {
class CStaticObject3D;
}

struct SSellerHeadInfo {
  MString file;
  MString name;
  MString closedEyes;
};

class CSellerHead {
public:
  static constexpr int kDirections = 4;

  CSellerHead();
  ~CSellerHead();
  CSellerHead(const CSellerHead&) = delete;
  CSellerHead& operator=(const CSellerHead&) = delete;

  bool Load(const SSellerHeadInfo& info);
  void Release();
  // Walking: the view of dir. Blinking (mode 4): the closed eyes on frame 1. Otherwise nothing.
  void Render(const kyrmath::Vec3* pos, int mode, int frame, int dir);
  void SetScale(const kyrmath::Vec3* scale);

  std::unique_ptr<kyrgame::CStaticObject3D> vHead[kDirections];
  std::unique_ptr<kyrgame::CStaticObject3D> objHead_CloseEyes;
};
