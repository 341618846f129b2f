#include "render/gl/SubBufferCopy.h"

#include <cstring>

#include <SDL.h>
#include <epoxy/glx.h>

namespace kyrcore {

std::unique_ptr<CSubBufferCopy> CSubBufferCopy::ForCurrentContext() {
  // GLX is asked only where SDL made the context with it: elsewhere its library may be missing.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return nullptr;
  const GLXContext context = glXGetCurrentContext();
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  int screen = 0;
  if (!context || !display || !drawable || glXQueryContext(display, context, GLX_SCREEN, &screen) != Success ||
      !epoxy_has_glx_extension(display, screen, "GLX_MESA_copy_sub_buffer"))
    return nullptr;
  return std::unique_ptr<CSubBufferCopy>(new CSubBufferCopy(display, drawable));
}

void CSubBufferCopy::Copy(int x, int y, int width, int height) const {
  glXCopySubBufferMESA(static_cast<Display*>(mDisplay), mDrawable, x, y, width, height);
}

}  // namespace kyrcore
