#pragma once
// The interface's scale factors: widgets are laid out on a 1024 x 768 virtual screen and scaled by
// these to the real one. They are 1 until the first CalculateInterfaceKoef.
namespace kyrcore {
class CCore;
}

namespace kyrgame {

constexpr float kInterfaceWidth = 1024.0f;
constexpr float kInterfaceHeight = 768.0f;

// Recomputes both factors from the render system's screen size; after the window exists and after
// every device re-initialisation. A core without a render system or a zero-sized screen keeps them.
void CalculateInterfaceKoef(kyrcore::CCore* core);
// Screen width / 1024 and screen height / 768.
float GetKW();
float GetKH();

}  // namespace kyrgame
