#pragma once
// Numeric values of the device states the game passes to the render system. They keep the numbers of
// the old fixed-function API the game was written against, so that game code can pass them as they are.
#include <cstdint>

namespace kyrcore {

// Transform states (SetTransform / GetTransform).
constexpr int TS_VIEW = 2;
constexpr int TS_PROJECTION = 3;
constexpr int TS_TEXTURE0 = 16;
constexpr int TS_WORLD = 256;

// Render states (SetRenderState).
constexpr int RS_ZENABLE = 7;
constexpr int RS_ZWRITEENABLE = 14;
constexpr int RS_ALPHATESTENABLE = 15;
constexpr int RS_SRCBLEND = 19;
constexpr int RS_DESTBLEND = 20;
constexpr int RS_CULLMODE = 22;
constexpr int RS_ZFUNC = 23;
constexpr int RS_ALPHAREF = 24;
constexpr int RS_ALPHAFUNC = 25;
constexpr int RS_ALPHABLENDENABLE = 27;
constexpr int RS_SPECULARENABLE = 29;
constexpr int RS_LIGHTING = 137;
constexpr int RS_AMBIENT = 139;

// Comparison functions (RS_ZFUNC, RS_ALPHAFUNC).
constexpr uint32_t CMP_NEVER = 1;
constexpr uint32_t CMP_LESS = 2;
constexpr uint32_t CMP_EQUAL = 3;
constexpr uint32_t CMP_LESSEQUAL = 4;
constexpr uint32_t CMP_GREATER = 5;
constexpr uint32_t CMP_NOTEQUAL = 6;
constexpr uint32_t CMP_GREATEREQUAL = 7;
constexpr uint32_t CMP_ALWAYS = 8;

// Blend factors (RS_SRCBLEND, RS_DESTBLEND).
constexpr uint32_t BLEND_ZERO = 1;
constexpr uint32_t BLEND_ONE = 2;
constexpr uint32_t BLEND_SRCCOLOR = 3;
constexpr uint32_t BLEND_INVSRCCOLOR = 4;
constexpr uint32_t BLEND_SRCALPHA = 5;
constexpr uint32_t BLEND_INVSRCALPHA = 6;
constexpr uint32_t BLEND_DESTALPHA = 7;
constexpr uint32_t BLEND_INVDESTALPHA = 8;
constexpr uint32_t BLEND_DESTCOLOR = 9;
constexpr uint32_t BLEND_INVDESTCOLOR = 10;

// Cull modes (RS_CULLMODE). Sprites are never culled; the value is accepted and kept at none.
constexpr uint32_t CULL_NONE = 1;

// Texture-stage states (SetTextureStageState).
constexpr int TSS_COLOROP = 1;
constexpr int TSS_ALPHAOP = 4;
constexpr int TSS_TEXCOORDINDEX = 11;
constexpr int TSS_TEXTURETRANSFORMFLAGS = 24;

// Texture operations (TSS_COLOROP, TSS_ALPHAOP): the first argument is the texture, the second the
// lit or vertex colour.
constexpr uint32_t TOP_DISABLE = 1;
constexpr uint32_t TOP_SELECTARG1 = 2;
constexpr uint32_t TOP_SELECTARG2 = 3;
constexpr uint32_t TOP_MODULATE = 4;
constexpr uint32_t TOP_MODULATE2X = 5;
constexpr uint32_t TOP_ADD = 7;

// Texture-transform flags (TSS_TEXTURETRANSFORMFLAGS).
constexpr uint32_t TTFF_DISABLE = 0;
constexpr uint32_t TTFF_COUNT2 = 2;

// Primitive types (DrawPrimitive / DrawPrimitiveUP).
constexpr int PT_POINTLIST = 1;
constexpr int PT_LINELIST = 2;
constexpr int PT_LINESTRIP = 3;
constexpr int PT_TRIANGLELIST = 4;
constexpr int PT_TRIANGLESTRIP = 5;
constexpr int PT_TRIANGLEFAN = 6;

// Light types (SLight::Type).
constexpr int LIGHT_POINT = 1;
constexpr int LIGHT_SPOT = 2;
constexpr int LIGHT_DIRECTIONAL = 3;

// Text orientation flags (DrawTextA): one horizontal value plus one vertical value.
constexpr int TEXT_LEFT = 0;
constexpr int TEXT_HCENTER = 1;
constexpr int TEXT_RIGHT = 2;
constexpr int TEXT_TOP = 0;
constexpr int TEXT_VCENTER = 4;
constexpr int TEXT_BOTTOM = 8;

// Text effects (DrawTextA), combinable: a drop shadow and an outline in the effect colour.
constexpr uint32_t TEXT_EFFECT_NONE = 0;
constexpr uint32_t TEXT_EFFECT_SHADOW = 1;
constexpr uint32_t TEXT_EFFECT_OUTLINE = 2;

}  // namespace kyrcore
