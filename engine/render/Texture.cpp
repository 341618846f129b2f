/*
 * Reads a picture's size and name through its handle, with 0 and "" for an empty one.
 */
#include "render/Texture.h"

#include "render/TextureManager.h"

namespace kyrcore {

int CTexture::GetWidth() const { return mData ? mData->Width : 0; }
int CTexture::GetHeight() const { return mData ? mData->Height : 0; }
const char* CTexture::GetName() const { return mData ? mData->Name.c_str() : ""; }

}  // namespace kyrcore
