/*
 * Holds vertex bytes in memory beside an optional device copy. Unlock marks the copy stale, and
 * SetDeviceBuffer or MarkUploaded records that it matches again.
 */
#include "render/VertexBuffer.h"

#include "core/Status.h"
#include "render/RenderDevice.h"

namespace kyrcore {

CVertexBuffer::CVertexBuffer() = default;
CVertexBuffer::~CVertexBuffer() = default;

long CVertexBuffer::Create(uint32_t size, bool dynamic) {
  Release();
  if (size == 0) return E_FAIL;
  mBytes.assign(size, 0);
  mDynamic = dynamic;
  return S_OK;
}

long CVertexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t) {
  if (!data || mBytes.empty() || mLocked || offset >= mBytes.size()) return E_FAIL;
  // Written as a subtraction because offset + size could wrap in 32 bits; the check above keeps it
  // from going below zero.
  if (size > mBytes.size() - offset) return E_FAIL;
  *data = mBytes.data() + offset;
  mLocked = true;
  return S_OK;
}

long CVertexBuffer::Unlock() {
  if (!mLocked) return E_FAIL;
  mLocked = false;
  mDirty = true;
  return S_OK;
}

// The device copy goes too, and pointers from Lock become invalid.
void CVertexBuffer::Release() {
  mBytes.clear();
  mDevice.reset();
  mLocked = false;
  mDirty = true;
  mDynamic = false;
}

void CVertexBuffer::SetDeviceBuffer(std::unique_ptr<CDeviceBuffer> buffer) {
  mDevice = std::move(buffer);
  MarkUploaded(GetSize());
}

void CVertexBuffer::MarkUploaded(uint32_t bytes) {
  mUploaded = bytes;
  mDirty = false;
}

}  // namespace kyrcore
