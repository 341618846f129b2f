/*
 * Reads the environment on each call; a KYR_RENDER other than "null" still leaves SDL_VIDEODRIVER
 * to decide.
 */
#include "core/Platform.h"

#include <cstdlib>
#include <cstring>

namespace kyrcore {

bool UseNullRenderDevice() {
  const char* render = std::getenv("KYR_RENDER");
  if (render && std::strcmp(render, "null") == 0) return true;
  const char* video = std::getenv("SDL_VIDEODRIVER");
  return video && std::strcmp(video, "dummy") == 0;
}

}  // namespace kyrcore
