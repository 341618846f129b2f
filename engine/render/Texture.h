#pragma once
// CTexture: a handle to a texture held by the render system's texture manager. Copies share the same
// picture; the picture lives while any handle does and survives device re-initialisation (it is uploaded
// again when next drawn). With the null device only the size is known.
#include <memory>

namespace kyrcore {

struct STextureData;

class CTexture {
public:
  CTexture() = default;
  explicit CTexture(std::shared_ptr<STextureData> data) : mData(std::move(data)) {}

  bool IsEmpty() const { return !mData; }
  int GetWidth() const;
  int GetHeight() const;
  // The file name it was loaded from ("" for an empty handle or a picture made in memory).
  const char* GetName() const;
  // Drops this handle; the picture goes when its last handle does.
  void Release() { mData.reset(); }

  const std::shared_ptr<STextureData>& GetData() const { return mData; }

private:
  std::shared_ptr<STextureData> mData;
};

}  // namespace kyrcore
