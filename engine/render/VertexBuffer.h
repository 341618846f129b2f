#pragma once
// CVertexBuffer: a block of vertex memory the caller fills between Lock and Unlock and draws with
// CRenderSystem::SetVertexBuffer + DrawPrimitive. The memory stays on the CPU side too, so a buffer
// survives device re-initialisation and works with the null device.
#include <cstdint>
#include <memory>
#include <vector>

namespace kyrcore {

class CDeviceBuffer;

class CVertexBuffer {
public:
  CVertexBuffer();
  ~CVertexBuffer();
  CVertexBuffer(const CVertexBuffer&) = delete;
  CVertexBuffer& operator=(const CVertexBuffer&) = delete;

  // Allocates size bytes (zeroed); used by CRenderSystem::CreateVertexBuffer. A dynamic buffer is
  // rewritten often: its device copy is kept and refilled in place instead of being made anew.
  long Create(uint32_t size, bool dynamic = false);
  // Gives a pointer to bytes [offset, offset + size) (size 0: to the end). Negative when the buffer is
  // empty, already locked or the range lies outside it.
  long Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags = 0);
  long Unlock();
  void Release();

  uint32_t GetSize() const { return static_cast<uint32_t>(mBytes.size()); }
  bool IsLocked() const { return mLocked; }
  const uint8_t* GetBytes() const { return mBytes.data(); }

  // The device copy: re-created when the contents changed or the device was re-initialised.
  CDeviceBuffer* GetDeviceBuffer() const { return mDevice.get(); }
  void SetDeviceBuffer(std::unique_ptr<CDeviceBuffer> buffer);
  bool IsDirty() const { return mDirty; }
  bool IsDynamic() const { return mDynamic; }
  // Bytes [0, n) of the device copy match the memory (a dynamic buffer uploads what is drawn).
  uint32_t GetUploadedBytes() const { return mDirty ? 0 : mUploaded; }
  void MarkUploaded(uint32_t bytes);

private:
  std::vector<uint8_t> mBytes;
  std::unique_ptr<CDeviceBuffer> mDevice;
  bool mLocked = false;
  bool mDirty = true;
  bool mDynamic = false;
  uint32_t mUploaded = 0;
};

}  // namespace kyrcore
