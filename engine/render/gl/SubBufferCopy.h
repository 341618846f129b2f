#pragma once
// CSubBufferCopy: puts a part of the back buffer on the window and leaves the back buffer as it is,
// so that the next frame needs to draw only where it differs from this one. It exists for the current
// GL context when the window system copies parts of buffers (X11 with GLX_MESA_copy_sub_buffer).
#include <memory>

namespace kyrcore {

class CSubBufferCopy {
public:
  // Null when the current context cannot copy a part of its back buffer.
  static std::unique_ptr<CSubBufferCopy> ForCurrentContext();

  // The rectangle of drawable pixels with its lower left corner at x, y, rows counted from the
  // bottom. GL's commands so far are carried out first.
  void Copy(int x, int y, int width, int height) const;

private:
  CSubBufferCopy(void* display, unsigned long drawable) : mDisplay(display), mDrawable(drawable) {}

  void* mDisplay;
  unsigned long mDrawable;
};

}  // namespace kyrcore
