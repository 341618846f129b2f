/*
 * Turns texture names into shared pictures and puts them on the device. Load resolves a name with
 * Find, looks in mCache under the file's key, and otherwise takes the pixels from Decode, which
 * uses a job left by Preload if there is one. Upload later moves the pixels to the device and
 * frees them unless they must be kept, while EndFrame frees those that waited too long. Worker
 * threads are given jobs, not the maps; the maps have no lock, so the manager's methods belong on
 * one thread.
 */
#include "render/TextureManager.h"

#include "core/AheadWork.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "render/RenderDevice.h"
#include "render/ResourcePath.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <strings.h>

#include <stb_image.h>

namespace kyrcore {

namespace {

bool ReadImage(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  std::string bytes;
  return ReadWholeFile(path.c_str(), bytes) && DecodeImage(bytes, width, height, rgba);
}

// Only the part from the last dot counts, in any case: "a.b.TGA" is accepted, "a.jpeg" is not.
bool IsImageFileName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const char* extension = name.c_str() + dot;
  return strcasecmp(extension, ".png") == 0 || strcasecmp(extension, ".tga") == 0 ||
         strcasecmp(extension, ".jpg") == 0;
}

}  // namespace

struct CTextureManager::SDecoded {
  bool Ok = false;
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;
};

// A picture to decode ahead: whoever takes it first (a worker or the thread asking for it) decodes it.
struct CTextureManager::SJob {
  std::string Path;
  std::uintmax_t Size = 0;
  std::atomic<bool> Taken{false};
  std::promise<SDecoded> Promise;
  // Must stay below Promise: members are initialised in the order they are declared.
  std::future<SDecoded> Result = Promise.get_future();

  void Run() {
    // exchange returns the old value, so exactly one caller sees false and decodes; a second
    // set_value would throw.
    if (Taken.exchange(true)) return;
    SDecoded decoded;
    decoded.Ok = ReadImage(Path, decoded.Width, decoded.Height, decoded.Pixels);
    Promise.set_value(std::move(decoded));
  }
};

// The join is required, since destroying a running std::thread ends the process.
CTextureManager::~CTextureManager() {
  // Every job not started is taken here and dropped.
  for (auto& ahead : mAhead) ahead.second->Taken = true;
  for (std::thread& worker : mWorkers) worker.join();
}

void CTextureManager::Preload(unsigned workers) {
  std::vector<std::shared_ptr<SJob>> jobs;
  for (kyrcore::SAheadFile& found : ListAheadFiles(mPaths, IsImageFileName)) {
    // The same FileKey as in Find, or Decode would not recognise the job.
    std::string key = FileKey(found.GamePath);
    // A file reached through two folders gets one job.
    if (mAhead.count(key)) continue;
    auto job = std::make_shared<SJob>();
    job->Path = std::move(found.GamePath);
    job->Size = found.Size;
    mAhead.emplace(std::move(key), job);
    jobs.push_back(std::move(job));
  }
  StartAheadWorkers(std::move(jobs), workers, mWorkers);
}

// A dropped job's promise may never be fulfilled. Nobody can wait on it, as the map was the only
// way for Decode to reach it.
void CTextureManager::DropAhead() {
  // A worker still decoding one lets it go when it has done.
  for (auto& ahead : mAhead) ahead.second->Taken = true;
  mAhead.clear();
}

CTextureManager::SDecoded CTextureManager::Decode(const std::string& path, const std::string& key) {
  auto ahead = mAhead.find(key);
  if (ahead == mAhead.end()) {
    SDecoded decoded;
    decoded.Ok = ReadImage(path, decoded.Width, decoded.Height, decoded.Pixels);
    return decoded;
  }
  // Taken out of the map before use because a future gives its result only once; a later load of
  // the same file reads it again.
  const std::shared_ptr<SJob> job = std::move(ahead->second);
  mAhead.erase(ahead);
  job->Run();  // decodes here unless a worker has it
  // Blocks while a worker is still decoding this file.
  return job->Result.get();
}

bool DecodeImage(const std::string& bytes, int& width, int& height, std::vector<uint8_t>& rgba) {
  // stb_image takes the length as an int, hence the upper limit.
  if (bytes.empty() || bytes.size() > 0x7fffffffu) return false;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) return false;
  // Four channels were asked for whatever the file holds, so a 2 x 3 picture gives 2 * 3 * 4 = 24
  // bytes.
  rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return width > 0 && height > 0;
}

void CTextureManager::AddPath(const char* folder) {
  if (!folder) return;
  mPaths.emplace_back(folder);
  // Also invalidates the pointers Find has returned.
  mFound.clear();
}

// Names not found are not remembered, so each new request for one searches the folders again.
const CTextureManager::SFound* CTextureManager::Find(const char* file) {
  if (!file || !*file) return nullptr;
  auto found = mFound.find(file);
  if (found != mFound.end()) return &found->second;
  std::string path;
  if (!FindResourceFile(file, mPaths, path)) return nullptr;
  std::string key = FileKey(path);
  return &mFound.emplace(file, SFound{std::move(path), std::move(key)}).first->second;
}

long CTextureManager::Load(const char* file, CTexture& texture) {
  const SFound* found = Find(file);
  if (!found) {
    InitError("No find texture \"%s\".", file ? file : "(null)");
    ErrorAddFileAndLine("Source\\TextureManager", __LINE__);
    AddDebugError();
    return E_FAIL;
  }
  const std::string& path = found->Path;
  const std::string& key = found->Key;
  auto cached = mCache.find(key);
  if (cached != mCache.end()) {
    // The cache holds weak pointers: the lock fails once the last handle is gone, and the file is
    // then decoded afresh.
    if (auto data = cached->second.lock()) {
      texture = CTexture(data);
      return S_OK;
    }
  }
  auto data = std::make_shared<STextureData>();
  SDecoded decoded = Decode(path, key);
  data->Width = decoded.Width;
  data->Height = decoded.Height;
  data->Pixels = std::move(decoded.Pixels);
  // A failed picture never enters mCache, and the caller's handle is left as it was.
  if (!decoded.Ok) {
    InitError("Can't decode texture \"%s\".", path.c_str());
    ErrorAddFileAndLine("Source\\TextureManager", __LINE__);
    AddDebugError();
    return E_FAIL;
  }
  if (mKeepPixelsForUpload) mWaiting.push_back({data, mFrame});
  else std::vector<uint8_t>().swap(data->Pixels);
  data->Name = ResourceBaseName(file);
  data->Path = path;
  mCache[key] = data;
  texture = CTexture(data);
  return S_OK;
}

// A picture made in memory without KeepPixels can be uploaded only once, since it has no path to
// read again.
const CDeviceTexture* CTextureManager::Upload(STextureData& data, CRenderDevice& device) {
  if (data.Device && data.Device->IsAlive() && !data.Dirty) return data.Device.get();
  if (data.Pixels.empty() && !data.Path.empty()) {
    int width = 0, height = 0;
    // The file may have changed since it was loaded. Another size is refused because handles have
    // already reported the first one.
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

bool CTextureManager::EndFrame() {
  ++mFrame;
  bool dropped = false;
  // True means the entry can leave the list: the picture is gone, its pixels are already freed, or
  // its time is up. Loaded in frame 10, it is freed when mFrame reaches 130.
  auto settled = [this, &dropped](const SWaiting& waiting) {
    const std::shared_ptr<STextureData> data = waiting.Data.lock();
    if (!data || data->Pixels.empty()) return true;
    if (mFrame - waiting.Frame < kUndrawnFrames) return false;
    std::vector<uint8_t>().swap(data->Pixels);
    dropped = true;
    return true;
  };
  mWaiting.erase(std::remove_if(mWaiting.begin(), mWaiting.end(), settled), mWaiting.end());
  return dropped;
}

}  // namespace kyrcore
