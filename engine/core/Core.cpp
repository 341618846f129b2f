#include "core/Core.h"

#include "core/InputSystem.h"
#include "core/WindowSystem.h"
#include "render/RenderSystem.h"
#include "sound/SoundSystem.h"

#include <SDL.h>
#include <malloc.h>

namespace kyrcore {

namespace {

// Blocks from this size up (pictures, sounds, models being read) come straight from the system and go
// back to it when freed. Left to itself, malloc raises the bar after the first such block is freed,
// and the later ones then stay resident in the heap among small blocks after they are freed. Start-up
// runs without the bar: its many large blocks come faster from the heap.
constexpr int kOwnMappingBytes = 256 * 1024;

}  // namespace

CCore::CCore()
    : mWindow(std::make_unique<CWindowSystem>()),
      mInput(std::make_unique<CInputSystem>()),
      mRender(std::make_unique<CRenderSystem>()),
      mSound(std::make_unique<kyrsound::CSoundSystem>()) {
  CInputSystem* input = mInput.get();
  mWindow->SetEventSink([input](const SDL_Event& event) { input->HandleEvent(event); });
}

void ReturnFreedMemory() {
  malloc_trim(0);
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

CCore::~CCore() {
  // The drawing device and the sound go before the window they belong to; SDL goes last.
  mSound.reset();
  mRender.reset();
  mInput.reset();
  mWindow.reset();
  SDL_Quit();
}

}  // namespace kyrcore
