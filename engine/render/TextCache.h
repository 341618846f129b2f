#pragma once
// CTextCache: the vertices of the texts drawn lately, kept on the device between frames, so that a text
// drawn again as it was costs a look-up: no layout, no upload. A text is known by everything its
// vertices depend on (the font's face, atlas size and settings, the rectangle, the flags, the colours
// and the characters); an entry that has not been drawn for a while is dropped.
#include "math/KyrMath.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace kyrcore {

class CDeviceBuffer;
class CFont;

class CTextCache {
public:
  // What one DrawTextA call's vertices depend on.
  struct SKey {
    const void* Face = nullptr;
    int AtlasWidth = 0;
    int AtlasHeight = 0;
    float Settings[5] = {};  // scale x and y, interval x and y, raster factor
    float Rect[4] = {};
    int Orientation = 0;
    bool Clip = false;
    uint32_t Colour = 0;
    uint32_t Effect = 0;
    uint32_t EffectColour = 0;
    const char* Text = nullptr;  // the caller's characters, compared, not kept

    SKey() = default;
    SKey(const CFont& font, const kyrmath::Rect2& rect, const char* text, bool clip, uint32_t colour,
         uint32_t effect, uint32_t effectColour, int orientation);
  };
  // One text on the device: its passes (shadow, outline, face, as drawn) one after another, each of
  // PassVertices vertices.
  struct SEntry {
    std::unique_ptr<CDeviceBuffer> Buffer;
    uint32_t PassVertices = 0;
    uint32_t Passes = 0;
  };

  // Frames an entry stays after it was last drawn.
  static constexpr uint64_t kKeepFrames = 120;

  CTextCache();
  ~CTextCache();
  CTextCache(const CTextCache&) = delete;
  CTextCache& operator=(const CTextCache&) = delete;

  // The entry of the text with a live device buffer, or null.
  const SEntry* Find(const SKey& key);
  // Keeps entry for the text, replacing what was kept for it.
  const SEntry& Keep(const SKey& key, SEntry entry);
  // Counts a drawn frame; drops the entries not drawn for kKeepFrames frames.
  void EndFrame();
  std::size_t GetCount() const { return mEntries.size(); }

private:
  struct SStored {
    SKey Key;
    std::string Text;
    SEntry Entry;
    uint64_t LastFrame = 0;
  };
  static std::size_t Hash(const SKey& key);
  static bool Same(const SStored& stored, const SKey& key);

  std::unordered_map<std::size_t, SStored> mEntries;
  uint64_t mFrame = 0;
};

}  // namespace kyrcore
