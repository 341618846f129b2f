#pragma once
// CLogo: the logo slideshow shown before anything else loads. Each image of "Logo001.jpg" to
// "Logo0010.jpg" fades in, holds and fades out (2 s each, 6 s an image) on a 512 x 512 square in the
// middle of the screen; a left click starts the next image at once.
#include "render/Texture.h"

#include <cstdint>
#include <vector>

namespace kyrcore {
class CRenderSystem;
class CInputSystem;
}  // namespace kyrcore

class CLogo {
public:
  static constexpr int kMaxImages = 10;
  enum EPhase { PHASE_FADE_OUT = -1, PHASE_HOLD = 0, PHASE_FADE_IN = 1 };

  CLogo();
  ~CLogo();
  CLogo(const CLogo&) = delete;
  CLogo& operator=(const CLogo&) = delete;

  // Loads the images of folder (up to the first one missing) and the drawing settings.
  bool Init(const char* folder, kyrcore::CRenderSystem* render, kyrcore::CInputSystem* input);
  // Advances the fades by dt seconds; true while an image is being shown.
  bool Update(float dt);
  bool Render();
  bool ReleaseImages();

  int GetImageCount() const { return static_cast<int>(mImages.size()); }
  int GetImageIndex() const { return mImageIndex; }
  int GetPhase() const { return mPhase; }
  float GetAlpha() const { return mAlpha; }
  // The alpha byte the quad is drawn with.
  uint32_t GetVertexAlpha() const { return mVertices[0].colour >> 24; }

private:
  // A screen-quad vertex: pixel position, ARGB colour, texture coordinate (24 bytes).
  struct SVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
  };
  static_assert(sizeof(SVertex) == 24, "the quad is drawn with a 24-byte stride");

  void PlaceQuad(float centreX, float centreY);
  bool HasImage() const { return mImageIndex < GetImageCount(); }
  // One phase step; true when the phase ended (its time carried over) and the next one begins.
  bool AdvancePhase(float step);

  SVertex mVertices[4];
  int mRenderSeting = -1;
  int mDeclaration = -1;
  int mImageIndex = 0;
  int mPhase = PHASE_FADE_IN;
  float mPhaseTime = 0.0f;
  float mAlpha = 0.0f;
  std::vector<kyrcore::CTexture> mImages;
  kyrcore::CRenderSystem* mRender = nullptr;
  kyrcore::CInputSystem* mInput = nullptr;
};
