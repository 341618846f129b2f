#pragma once
// SButtonModelParam: the settings of one 3D button as a "ButtonModel" element of a layout file gives
// them: the state models and the pick mesh, the cross-fade alphas and speeds, the sounds, the caption
// with its text styles and fonts, and the callbacks. A form reads all its "ButtonModel" elements into
// one record in document order, so what an element leaves out keeps the previous element's value.
#include "core/MString.h"
#include "gui/InitInfo.h"
#include "sound/SoundInfo.h"

#include <cstdint>

class TiXmlElement;
class CButtonModel;

// The states of a 3D button; each state has its own model layer.
constexpr int kButtonDefault = 0;
constexpr int kButtonActive = 1;  // the mouse is over it
constexpr int kButtonDown = 2;    // pressed
constexpr int kButtonDisabled = 3;
constexpr int kButtonStateCount = 4;

// x and z: the world point that was tested against the button.
using ButtonModelCallback = void (*)(CButtonModel* button, float x, float z);

// The callbacks by index: what the left mouse button did over the button this frame.
constexpr int kCallbackHeld = 0;     // held down
constexpr int kCallbackUp = 1;       // not held
constexpr int kCallbackClick = 2;    // released after a press on the button
constexpr int kCallbackDbClick = 3;  // double click
constexpr int kCallbackPress = 4;    // went down
constexpr int kCallbackHover = 5;    // every frame over the button
constexpr int kButtonCallbackCount = 6;

// A button's own sounds by index (not the sound table's).
constexpr int kButtonSoundClick = 0;
constexpr int kButtonSoundDown = 1;
constexpr int kButtonSoundUp = 2;
constexpr int kButtonSoundDbClick = 3;
constexpr int kButtonSoundCount = 4;

// The alpha change per second of a fade when the layout gives none: the switch is immediate.
constexpr float kDefaultFadeSpeed = 10000.0f;

struct SButtonModelParam {
  SButtonModelParam();
  virtual ~SButtonModelParam() = default;
  SButtonModelParam(const SButtonModelParam&) = default;
  SButtonModelParam& operator=(const SButtonModelParam&) = default;

  // False (logged) for a null element.
  virtual bool Load(const TiXmlElement* element);

  kyrgame::SInitInfoFont Fonts[kButtonStateCount];
  kyrgame::SInitInfoText Texts[kButtonStateCount];
  MString Text;
  ButtonModelCallback Callbacks[kButtonCallbackCount] = {};
  kyrsound::SInitSoundInfo Sounds[kButtonSoundCount];
  int ModelLoadParam = 1;
  MString FileModel;
  MString ModelNames[kButtonStateCount];
  MString FileClick;
  MString Click;
  // Alpha[s][k]: the alpha of layer k (the model of state k) while the button shows state s.
  float Alpha[kButtonStateCount][kButtonStateCount];
  // Per target state: alpha change per second during a cross-fade.
  float Speed[kButtonStateCount];

private:
  void LoadModel(const TiXmlElement* element);
  void LoadAlpha(const TiXmlElement* element);
  void LoadSounds(const TiXmlElement* element);
  void LoadTexts(const TiXmlElement* element);
  void LoadFonts(const TiXmlElement* element);
};
