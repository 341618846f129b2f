/*
 * Keeps the device buffers of recently drawn texts in a hash map. A caller builds an SKey and asks
 * Find; on null it makes the vertices and hands them to Keep, and EndFrame moves the frame count
 * that ages the entries. The map is indexed by the hash alone, so one slot holds one text: Find
 * compares the full key before trusting a slot, and Keep overwrites it. Two texts with the same
 * hash therefore displace each other but are never mixed up.
 */
#include "render/TextCache.h"

#include "render/Font.h"
#include "render/RenderDevice.h"
#include "render/TextureManager.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace kyrcore {

CTextCache::SKey::SKey(const CFont& font, const kyrmath::Rect2& rect, const char* text, bool clip,
                       uint32_t colour, uint32_t effect, uint32_t effectColour, int orientation)
    : Face(font.GetFace()),
      Settings{font.GetScaleX(), font.GetScaleY(), font.GetIntervalX(), font.GetIntervalY(),
               static_cast<float>(font.GetScaleRaster())},
      Rect{rect.left, rect.top, rect.right, rect.bottom},
      Orientation(orientation),
      Clip(clip),
      Colour(colour),
      Effect(effect),
      EffectColour(effectColour),
      Text(text) {
  // Glyph corners in the atlas are counted in its size, which grows as glyphs are added.
  if (std::shared_ptr<STextureData> atlas = font.GetAtlas()) {
    // Without an atlas both sizes stay 0, which is a key of its own.
    AtlasWidth = atlas->Width;
    AtlasHeight = atlas->Height;
  }
}

// Defined here because the header only declares CDeviceBuffer, and the unique_ptr in each entry
// needs the full type to delete it.
CTextCache::CTextCache() = default;
CTextCache::~CTextCache() = default;

// The text must not be null: the string_view measures it up to its terminator.
std::size_t CTextCache::Hash(const SKey& key) {
  std::size_t hash = std::hash<std::string_view>()(key.Text);
  auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
  mix(std::hash<const void*>()(key.Face));
  mix(static_cast<std::size_t>(key.AtlasWidth) << 32 | static_cast<uint32_t>(key.AtlasHeight));
  for (float value : key.Settings) mix(std::hash<float>()(value));
  for (float value : key.Rect) mix(std::hash<float>()(value));
  mix(static_cast<std::size_t>(key.Orientation) << 1 | (key.Clip ? 1u : 0u));
  mix(static_cast<std::size_t>(key.Colour) << 32 | key.EffectColour);
  mix(key.Effect);
  return hash;
}

// Floats are compared by their bytes, so 0.0 and -0.0 count as different; that costs a rebuild,
// not a wrong picture.
bool CTextCache::Same(const SStored& stored, const SKey& key) {
  const SKey& k = stored.Key;
  return k.Face == key.Face && k.AtlasWidth == key.AtlasWidth && k.AtlasHeight == key.AtlasHeight &&
         std::memcmp(k.Settings, key.Settings, sizeof k.Settings) == 0 &&
         std::memcmp(k.Rect, key.Rect, sizeof k.Rect) == 0 && k.Orientation == key.Orientation &&
         k.Clip == key.Clip && k.Colour == key.Colour && k.Effect == key.Effect &&
         k.EffectColour == key.EffectColour && stored.Text == key.Text;
}

const CTextCache::SEntry* CTextCache::Find(const SKey& key) {
  auto found = mEntries.find(Hash(key));
  if (found == mEntries.end() || !Same(found->second, key)) return nullptr;
  const SEntry& entry = found->second.Entry;
  // A buffer that died with the device's context is made again by the caller.
  if (!entry.Buffer || !entry.Buffer->IsAlive()) return nullptr;
  // Only a hit refreshes the age.
  found->second.LastFrame = mFrame;
  return &entry;
}

const CTextCache::SEntry& CTextCache::Keep(const SKey& key, SEntry entry) {
  SStored& stored = mEntries[Hash(key)];
  stored.Key = key;
  stored.Text = key.Text;
  // The characters belong to the caller and may be gone by the next frame; Same reads the copy in
  // stored.Text instead.
  stored.Key.Text = nullptr;
  stored.Entry = std::move(entry);
  stored.LastFrame = mFrame;
  return stored.Entry;
}

void CTextCache::EndFrame() {
  ++mFrame;
  // Looked over once in a while: a text stays at most twice its keeping time.
  if (mFrame % kKeepFrames != 0) return;
  // With 120 frames to keep, a text last drawn at frame 1 survives the look at 120 (age 119) and
  // goes at 240 (age 239).
  for (auto it = mEntries.begin(); it != mEntries.end();)
    it = mFrame - it->second.LastFrame > kKeepFrames ? mEntries.erase(it) : std::next(it);
}

}  // namespace kyrcore
