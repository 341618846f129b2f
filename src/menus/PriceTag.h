#pragma once
// SPriceTag: the blinking price tag under something the player can buy in a shop screen. The tag
// model steps through the sixteen frames of its strip at 12.5 frames a second; the price is drawn
// in a small box beside the tag's position, which follows the screen size.
#include "core/MString.h"
#include "gui/InitInfo.h"
#include "math/KyrMath.h"
#include "scene/SimpleObject.h"

#include <cstdint>

namespace kyrcore {
class CCore;
class CFont;
}  // namespace kyrcore

struct SPriceTag {
  // One blink: sixteen frames stacked down the strip, each a sixteenth of its height.
  static constexpr float kBlinkCycle = 1.28f;
  static constexpr float kFramesPerSecond = 12.5f;
  static constexpr float kFrameHeight = 0.0625f;

  // Shown, the price "100 W", white centred text, a random start in the blink.
  SPriceTag();
  SPriceTag(const SPriceTag&) = delete;
  SPriceTag& operator=(const SPriceTag&) = delete;

  // The tag model "cennik10" of "upgrade_cennik.KYRM" with its texture matrix on, and the price box
  // beside it; false when the model is missing.
  bool LoadModel(kyrcore::CCore* core);
  // Moves the tag and its model to at and places the price box there.
  void Place(const kyrmath::Vec3& at);
  void Blink(float dt);
  // The price box on the screen from the position and the box's offset.
  void UpdateTextRect();
  // The model and the price; nothing while the tag is not shown.
  void RenderModel();
  void RenderText(kyrcore::CFont& font);

  kyrmath::Vec3 mPosition{0.0f, 0.0f, 0.0f};
  uint8_t bShown = 1;
  CSimpleObject mModel;
  MString mText;
  kyrgame::SInitInfoText mTextInfo;
  // The price box in world x (left, right) and z (top, bottom), relative to mPosition.
  kyrmath::Rect2 mTextOffset;
  float fBlinkPhase = 0.0f;
};
