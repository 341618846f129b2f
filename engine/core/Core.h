#pragma once
// CCore: the engine's root object. The game creates it first and deletes it last; it owns the window,
// input, render and sound systems and hands them out for as long as it lives. It also routes the
// keyboard and mouse events that the window's message poll meets to the input system.
#include <memory>

namespace kyrcore {
class CWindowSystem;
class CInputSystem;
class CRenderSystem;
}  // namespace kyrcore

namespace kyrsound {
class CSoundSystem;
}

namespace kyrcore {

class CCore {
public:
  CCore();
  ~CCore();
  CCore(const CCore&) = delete;
  CCore& operator=(const CCore&) = delete;

  CWindowSystem* GetWindow() const { return mWindow.get(); }
  CInputSystem* GetInput() const { return mInput.get(); }
  CRenderSystem* GetRender() const { return mRender.get(); }
  kyrsound::CSoundSystem* GetSound() const { return mSound.get(); }

private:
  std::unique_ptr<CWindowSystem> mWindow;
  std::unique_ptr<CInputSystem> mInput;
  std::unique_ptr<CRenderSystem> mRender;
  std::unique_ptr<kyrsound::CSoundSystem> mSound;
};

// Hands the pages that the heap holds free back to the system, after a load has let go of much; from
// the first call on, large blocks are given back to the system as soon as they are freed.
void ReturnFreedMemory();

}  // namespace kyrcore
