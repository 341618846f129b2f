#pragma once
// Colours of the placeholder art: parsing manifest colour names and hex codes, picking a stable colour
// for a name, and shifting a colour from one animation frame to the next.
#include <cstdint>
#include <string>

namespace assetgen {

struct Rgba {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

// A named colour ("red", "sky") or "#rrggbb" / "#rrggbbaa". False when the text is neither.
bool ParseColor(const std::string& text, Rgba& out);
// A well-spread colour chosen by the name's hash, so that unlabelled neighbours still differ.
Rgba ColorForName(const std::string& name);
// The colour of frame `index` of `count`: the hue turns (or, for greys, the brightness steps).
Rgba FrameColor(const Rgba& base, int index, int count);
Rgba Darker(const Rgba& color, float factor);

// FNV-1a: a stable hash of a name, the same on every machine and every run.
uint32_t HashName(const std::string& name);

}  // namespace assetgen
