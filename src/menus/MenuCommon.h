#pragma once
// Small pieces that many menu and minigame windows share: the buttons that lead to the world map and
// to the main menu, playing an effect sound of the sound table once,
// a key pressed this frame, and the full-screen backdrop that windows put behind themselves.
#include "base/SoundIds.h"
#include "core/MString.h"
#include "interface/ButtonModelParam.h"

class CButtonModel;
class CSimpleObject;
struct SFormInfo;

namespace kyrcore {
class CCore;
}

// printf into a new string.
MString FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Click callbacks shared by the windows: the world map (kStateMap) and the main menu (kStateMainMenu).
void OnButtonMap(CButtonModel* button, float x, float z);
void OnButtonMainMenu(CButtonModel* button, float x, float z);

// Stops and plays entry index of the sound table from its start; a missing entry is skipped.
void PlaySoundOnce(int index);
// A key (scan code) or a mouse button that the core's input reports in the given mode this frame.
bool IsKeyDown(kyrcore::CCore* core, int scanCode, int mode = 1);
bool IsMouseDown(kyrcore::CCore* core, int button, int mode = 1);
// Moves a model to world height y, keeping its x and z; nothing for a missing model.
void SetModelY(CSimpleObject* model, float y);
// The description the two purchase confirmations share: the goods panel's mesh files, the labels name,
// description, price caption and price, and the buttons "Ok" and "Cancel" with their callbacks.
void FillPurchaseFormInfo(SFormInfo& info, ButtonModelCallback onOk, ButtonModelCallback onCancel);
// The shared full-screen backdrop "QTX_Start_back" of "Interface.KYRM", placed at world height y.
void LoadBackdrop(CSimpleObject& model, kyrcore::CCore* core, float y);
