#include "render/TextureManager.h"

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "render/RenderDevice.h"
#include "render/ResourcePath.h"

#include <stb_image.h>

namespace kyrcore {

namespace {

bool ReadImage(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  std::string bytes;
  return ReadWholeFile(path.c_str(), bytes) && DecodeImage(bytes, width, height, rgba);
}

}  // namespace

bool DecodeImage(const std::string& bytes, int& width, int& height, std::vector<uint8_t>& rgba) {
  if (bytes.empty() || bytes.size() > 0x7fffffffu) return false;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) return false;
  rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return width > 0 && height > 0;
}

void CTextureManager::AddPath(const char* folder) {
  if (folder) mPaths.emplace_back(folder);
}

long CTextureManager::Load(const char* file, CTexture& texture) {
  std::string path;
  if (!file || !*file || !FindResourceFile(file, mPaths, path)) {
    InitError("No find texture \"%s\".", file ? file : "(null)");
    ErrorAddFileAndLine("Source\\TextureManager", __LINE__);
    AddDebugError();
    return E_FAIL;
  }
  std::string key = ResolvePath(path.c_str());
  auto cached = mCache.find(key);
  if (cached != mCache.end()) {
    if (auto data = cached->second.lock()) {
      texture = CTexture(data);
      return S_OK;
    }
  }
  auto data = std::make_shared<STextureData>();
  if (!ReadImage(path, data->Width, data->Height, data->Pixels)) {
    InitError("Can't decode texture \"%s\".", path.c_str());
    ErrorAddFileAndLine("Source\\TextureManager", __LINE__);
    AddDebugError();
    return E_FAIL;
  }
  if (!mKeepPixelsForUpload) std::vector<uint8_t>().swap(data->Pixels);
  data->Name = ResourceBaseName(file);
  data->Path = path;
  mCache[key] = data;
  texture = CTexture(data);
  return S_OK;
}

const CDeviceTexture* CTextureManager::Upload(STextureData& data, CRenderDevice& device) {
  if (data.Device && data.Device->IsAlive() && !data.Dirty) return data.Device.get();
  if (data.Pixels.empty() && !data.Path.empty()) {
    int width = 0, height = 0;
    if (!ReadImage(data.Path, width, height, data.Pixels) || width != data.Width || height != data.Height) {
      data.Pixels.clear();
      return nullptr;
    }
  }
  if (data.Pixels.empty()) return nullptr;
  data.Device = device.CreateTexture(data.Width, data.Height, data.Channels, data.Pixels.data());
  data.Dirty = false;
  if (!data.KeepPixels) std::vector<uint8_t>().swap(data.Pixels);
  return data.Device.get();
}

}  // namespace kyrcore
