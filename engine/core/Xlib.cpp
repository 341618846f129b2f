/*
 * Asks the X server whether the root window names a window manager's check window, using Xlib
 * functions looked up at run time. HasWindowManager gets the display from SDL and hands it to
 * CheckWindow, which fetches its four functions through FindXlib and reads one property. Builds
 * without SDL's X11 driver get the two stubs at the end instead.
 */
#include "core/Xlib.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <dlfcn.h>
#endif

namespace kyrcore {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using XInternAtomFn = Atom (*)(Display*, const char*, Bool);
using XDefaultRootWindowFn = Window (*)(Display*);
using XGetWindowPropertyFn = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                     unsigned long*, unsigned char**);
using XFreeFn = int (*)(void*);

template <typename Fn>
Fn FindXlibCall(const char* name) {
  return reinterpret_cast<Fn>(FindXlib(name));
}

// The window named by the root window's check property, 0 when there is none.
Window CheckWindow(Display* display) {
  const auto internAtom = FindXlibCall<XInternAtomFn>("XInternAtom");
  const auto rootWindow = FindXlibCall<XDefaultRootWindowFn>("XDefaultRootWindow");
  const auto getProperty = FindXlibCall<XGetWindowPropertyFn>("XGetWindowProperty");
  const auto freeData = FindXlibCall<XFreeFn>("XFree");
  // All four are needed, XFree included, since the property read below hands over memory to
  // release.
  if (!internAtom || !rootWindow || !getProperty || !freeData) return 0;
  // Asked only if it exists: a display that never had a manager has no such atom either.
  const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  // The length of 1 counts 32-bit units, so one window id is read at most. Xlib returns format 32
  // items as longs, which is why the data can be read as a Window on 64-bit systems too.
  if (getProperty(display, rootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                  &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    named = *reinterpret_cast<const Window*>(data);
  // Outside the test above, because Xlib may return data even when the type or count is not the
  // one wanted.
  if (data) freeData(data);
  return named;
}

}  // namespace

void* FindXlib(const char* name) {
  // RTLD_NOLOAD yields a handle only if the library is already in the process.
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  return xlib ? dlsym(xlib, name) : nullptr;
}

bool HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to learn which layout of info the caller was built with, so it is filled
  // in before the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  return CheckWindow(info.info.x11.display) != 0;
}

#else

void* FindXlib(const char*) { return nullptr; }

bool HasWindowManager(SDL_Window*) { return true; }

#endif

}  // namespace kyrcore
