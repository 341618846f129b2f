/*
 * Passes the render list's draw call on to the interface's drawing function.
 */
#include "level/InterfaceLayer.h"

#include "interface/GameInterface.h"

CInterfaceLayer gInterfaceLayer;

void CInterfaceLayer::Render() { RenderGameInterface(); }
