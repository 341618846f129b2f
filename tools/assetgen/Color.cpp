/*
 * Turns names, hex codes and frame numbers into Rgba values. Parsing and name hashing both end in
 * a packed 0xRRGGBB number that FromRgb unpacks, while FrameColor goes to hue, saturation and
 * value and back. Nothing here keeps state, so the functions may be called in any order.
 */
#include "assetgen/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {
namespace {

struct NamedColor {
  const char* name;
  uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"red", 0xD83A34},    {"orange", 0xF08A24},  {"yellow", 0xF2D22E}, {"lime", 0x9BD23A},  {"green", 0x3FA34D},
    {"teal", 0x2A9D8F},   {"cyan", 0x3CC8E0},    {"sky", 0x7CB8F2},    {"blue", 0x3A6FD8},  {"navy", 0x24336E},
    {"purple", 0x8A4FC8}, {"magenta", 0xD040B0}, {"pink", 0xF28AB8},   {"brown", 0x8B5A2B}, {"beige", 0xE6D3A8},
    {"gold", 0xD4A62A},   {"white", 0xF4F4F4},   {"grey", 0x8C8C8C},   {"gray", 0x8C8C8C},  {"black", 0x202020},
};

// The colours ColorForName picks from: saturated and far apart, no greys.
constexpr uint32_t kSpread[] = {0xD83A34, 0xF08A24, 0xF2D22E, 0x9BD23A, 0x3FA34D, 0x2A9D8F,
                                0x3CC8E0, 0x3A6FD8, 0x8A4FC8, 0xD040B0, 0xF28AB8, 0x8B5A2B};

Rgba FromRgb(uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// Hue comes out in degrees, from 0 up to 360. Black would divide by zero in s, and any grey in h,
// so both fall back to 0.
void ToHsv(const Rgba& c, float& h, float& s, float& v) {
  float maxC = std::max({c.r, c.g, c.b});
  float minC = std::min({c.r, c.g, c.b});
  float delta = maxC - minC;
  v = maxC;
  s = maxC > 0.0f ? delta / maxC : 0.0f;
  if (delta <= 0.0f) {
    h = 0.0f;
  } else if (maxC == c.r) {
    // Adding 6 before the fmod keeps the hue from going negative, which FromHsv cannot take: r 1,
    // g 0, b 0.5 gives -0.5 + 6 = 5.5, so 330 degrees.
    h = 60.0f * std::fmod((c.g - c.b) / delta + 6.0f, 6.0f);
  } else if (maxC == c.g) {
    h = 60.0f * ((c.b - c.r) / delta + 2.0f);
  } else {
    h = 60.0f * ((c.r - c.g) / delta + 4.0f);
  }
}

Rgba FromHsv(float h, float s, float v, float a) {
  float c = v * s;
  float hp = std::fmod(h, 360.0f) / 60.0f;
  float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp)) {
    case 0:
      r = c;
      g = x;
      break;
    case 1:
      r = x;
      g = c;
      break;
    case 2:
      g = c;
      b = x;
      break;
    case 3:
      g = x;
      b = c;
      break;
    case 4:
      r = x;
      b = c;
      break;
    default:
      r = c;
      b = x;
      break;
  }
  float m = v - c;
  return {r + m, g + m, b + m, a};
}

}  // namespace

bool ParseColor(const std::string& text, Rgba& out) {
  for (const NamedColor& named : kNamedColors) {
    if (text == named.name) {
      out = FromRgb(named.rgb);
      return true;
    }
  }
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // strtoul would skip blanks, accept a sign and stop quietly at a bad digit, so the characters
  // are checked first.
  if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
  uint32_t value = static_cast<uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16));
  if (text.size() == 7) {
    out = FromRgb(value);
  } else {
    // For "#FF000080" the shift leaves 0xFF0000, and the low byte gives alpha 128 / 255, about
    // 0.5.
    out = FromRgb(value >> 8);
    out.a = (value & 0xFF) / 255.0f;
  }
  return true;
}

Rgba ColorForName(const std::string& name) {
  return FromRgb(kSpread[HashName(name) % (sizeof(kSpread) / sizeof(kSpread[0]))]);
}

Rgba FrameColor(const Rgba& base, int index, int count) {
  if (count <= 1) return base;
  float h, s, v;
  ToHsv(base, h, s, v);
  // Turning the hue of a near-grey would hardly show, so its frames run from 0.3 to 0.95 in
  // brightness, whatever the base had: index 2 of 5 frames gets 0.625.
  if (s < 0.15f) {
    float step = static_cast<float>(index) / static_cast<float>(count - 1);
    return FromHsv(h, s, 0.3f + 0.65f * step, base.a);
  }
  // Turning the hue by a fixed odd step keeps neighbouring frames far apart however many there are.
  return FromHsv(h + 47.0f * static_cast<float>(index), s, v, base.a);
}

Rgba Darker(const Rgba& color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

uint32_t HashName(const std::string& name) {
  uint32_t hash = 2166136261u;
  // Read as unsigned, since a signed char above 127 would sign-extend and change the hash between
  // platforms.
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace assetgen
