#include "assetgen/TexturePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <stb_image_write.h>

namespace assetgen {
namespace {

constexpr uint8_t kOutline = 24;  // grey level of the label's outline
constexpr int kJpegQuality = 92;

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Blend(uint8_t* pixel, uint8_t grey, float alpha) {
  for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(pixel[c] + (grey - pixel[c]) * alpha + 0.5f);
  pixel[3] = std::max(pixel[3], ToByte(alpha));
}

// The mask grown by `radius` pixels: what the outline covers.
std::vector<uint8_t> Dilate(const GlyphMask& mask, int radius) {
  int width = mask.width + 2 * radius, height = mask.height + 2 * radius;
  std::vector<uint8_t> grown(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      uint8_t value = mask.coverage[static_cast<size_t>(y) * mask.width + x];
      if (value == 0) continue;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          if (dx * dx + dy * dy > radius * radius + radius) continue;
          uint8_t& out = grown[static_cast<size_t>(y + radius + dy) * width + (x + radius + dx)];
          out = std::max(out, value);
        }
      }
    }
  }
  return grown;
}

double BorderWidth(const TexturePlan& texture) {
  return std::clamp(std::min(texture.area.width, texture.area.height) / 20, 2, 8);
}

constexpr float kUnfilledShade = 0.3f;  // opacity of the part of a gauge frame not yet filled
constexpr double kReadableWidth = 0.9;   // how much of its width a turning label keeps to be read

// The filled share of frame `frame`: "bar" fills up to the whole in the last frame, "drain" empties
// from the whole in the first frame to nothing in the last.
double FilledShare(const TexturePlan& texture, int frame) {
  if (texture.fill != "drain") return static_cast<double>(frame + 1) / texture.frames;
  return texture.frames > 1 ? 1.0 - static_cast<double>(frame) / (texture.frames - 1) : 1.0;
}

// Whether pixel (x, y) of frame `frame` lies in the filled share of a "bar", "drain" or "pie" gauge strip.
bool IsFilled(const TexturePlan& texture, int frame, int x, int y) {
  if (texture.fill == "sway" || texture.fill == "pulse" || texture.fill == "turn") return true;
  const double share = FilledShare(texture, frame);
  const PixelBox& area = texture.area;
  const double u = (x + 0.5 - area.x) / area.width, v = (y + 0.5 - area.y) / area.height;
  if (texture.fill == "bar" || texture.fill == "drain") return u <= share;
  // Clockwise from twelve o'clock: the angle from the top, 0..1 of a turn.
  double turn = std::atan2(u - 0.5, 0.5 - v) / (2.0 * 3.14159265358979323846);
  if (turn < 0.0) turn += 1.0;
  return turn <= share;
}

// The opacity of a "pulse" strip's shape in frame `frame`: clear in the first frame, full halfway, then
// fading again, so that the strip played round and round glows up and down; 1 for the other strips.
float PulseShade(const TexturePlan& texture, int frame) {
  if (texture.fill != "pulse") return 1.0f;
  return static_cast<float>(0.5 - 0.5 * std::cos(2.0 * 3.14159265358979323846 * frame / texture.frames));
}

// How far a "sway" strip moves its shape in frame `frame`: a to-and-fro over the strip, in pixels.
int SwayShift(const TexturePlan& texture, int frame) {
  if (texture.fill != "sway") return 0;
  const double phase = 2.0 * 3.14159265358979323846 * frame / texture.frames;
  return static_cast<int>(std::lround(std::sin(phase) * 0.12 * texture.area.width));
}

// How wide a "turn" strip shows its shape in frame `frame`, as a share of the whole: the card turns once
// round its upright axis over the strip and faces the viewer in the frame before the middle; below 0 its
// back is seen. 1 for the other strips.
double TurnWidth(const TexturePlan& texture, int frame) {
  if (texture.fill != "turn") return 1.0;
  const int face = texture.frames / 2 - 1;
  return std::cos(2.0 * 3.14159265358979323846 * (frame - face) / texture.frames);
}

// Pixel (x, y) of frame `frame`: strips run side by side, or top to bottom with run=down.
uint8_t* FramePixel(const TexturePlan& texture, Image& image, int frame, int x, int y) {
  const int left = texture.framesDown ? 0 : frame * texture.frameWidth;
  const int top = texture.framesDown ? frame * texture.frameHeight : 0;
  return &image.rgba[(static_cast<size_t>(top + y) * image.width + left + x) * 4];
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void CTexturePainter::UseFastPngCompression() {
  // Placeholders are rebuilt often and never shipped: speed matters more than size here.
  stbi_write_png_compression_level = 2;
}

Image CTexturePainter::Paint(const TexturePlan& texture) {
  Image image;
  image.width = texture.frameWidth * (texture.framesDown ? 1 : texture.frames);
  image.height = texture.frameHeight * (texture.framesDown ? texture.frames : 1);
  image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
  std::vector<double> field = texture.shape.DistanceField(texture.frameWidth, texture.frameHeight, texture.area,
                                                          BorderWidth(texture) + 2.0);
  for (int frame = 0; frame < texture.frames; ++frame) PaintFrame(texture, field, frame, image);
  return image;
}

void CTexturePainter::PaintFrame(const TexturePlan& texture, const std::vector<double>& field, int frame,
                                 Image& image) {
  const Rgba fill = texture.numberFrames ? FrameColor(texture.color, frame, texture.frames) : texture.color;
  const Rgba border = texture.border ? Darker(fill, 0.45f) : fill;
  const double borderWidth = BorderWidth(texture);
  if (texture.shape.IsSoft()) {
    PaintSoft(texture, fill, frame, image);
  } else {
    PaintSolid(texture, field, fill, border, borderWidth, frame, image);
  }
  std::string text = texture.label;
  if (texture.numberFrames) {
    text = text.empty() ? std::to_string(frame + 1) : text + " " + std::to_string(frame + 1);
  }
  // A turning card's label is read on its face alone.
  if (TurnWidth(texture, frame) > kReadableWidth) PaintLabel(text, texture.shape.Label(), frame, texture, image);
}

void CTexturePainter::PaintSoft(const TexturePlan& texture, const Rgba& fill, int frame, Image& image) {
  const int fw = texture.frameWidth, fh = texture.frameHeight;
  const PixelBox& area = texture.area;
  for (int y = 0; y < fh; ++y) {
    for (int x = 0; x < fw; ++x) {
      double alpha = 0.0, light = 0.0;
      texture.shape.SoftSample((x - area.x + 0.5) / area.width - 0.5, 0.5 - (y - area.y + 0.5) / area.height,
                               alpha, light);
      const float l = static_cast<float>(light);
      uint8_t* pixel = FramePixel(texture, image, frame, x, y);
      pixel[0] = ToByte(fill.r + (1.0f - fill.r) * l);
      pixel[1] = ToByte(fill.g + (1.0f - fill.g) * l);
      pixel[2] = ToByte(fill.b + (1.0f - fill.b) * l);
      pixel[3] = ToByte(static_cast<float>(alpha) * fill.a * PulseShade(texture, frame));
    }
  }
}

void CTexturePainter::PaintSolid(const TexturePlan& texture, const std::vector<double>& field, const Rgba& fill,
                                 const Rgba& border, double borderWidth, int frame, Image& image) {
  const int fw = texture.frameWidth, fh = texture.frameHeight;
  const int shift = SwayShift(texture, frame);
  const double width = TurnWidth(texture, frame);
  const double middle = texture.area.x + texture.area.width / 2.0;
  // The back of a turning card shows its shape faint.
  const float back = width < 0.0 ? kUnfilledShade : 1.0f;
  for (int y = 0; y < fh; ++y) {
    // A soft light from the top keeps flat colours from looking like holes.
    float light = 1.08f - 0.16f * static_cast<float>(y) / fh;
    for (int x = 0; x < fw; ++x) {
      const double across = std::abs(width) < 0.02 ? -1.0 : middle + (x + 0.5 - middle) / width - 0.5;
      const int from = static_cast<int>(std::lround(across)) - shift;
      double d = across >= 0.0 && from >= 0 && from < fw ? field[static_cast<size_t>(y) * fw + from] : 1e9;
      float alpha = static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0));
      float edge = static_cast<float>(std::clamp(d + borderWidth + 0.5, 0.0, 1.0));
      uint8_t* pixel = FramePixel(texture, image, frame, x, y);
      const bool faint = !texture.fill.empty() && !IsFilled(texture, frame, x, y);
      // A draining bar leaves its emptied share clear, so that what lies beneath shows the loss.
      const float shade = faint ? (texture.fill == "drain" ? 0.0f : kUnfilledShade) : PulseShade(texture, frame);
      pixel[0] = ToByte((fill.r + (border.r - fill.r) * edge) * light);
      pixel[1] = ToByte((fill.g + (border.g - fill.g) * edge) * light);
      pixel[2] = ToByte((fill.b + (border.b - fill.b) * edge) * light);
      pixel[3] = ToByte(alpha * fill.a * shade * back);
    }
  }
}

void CTexturePainter::PaintLabel(const std::string& text, const LabelBox& box, int frame,
                                 const TexturePlan& texture, Image& image) {
  if (text.empty()) return;
  const int frameWidth = texture.frameWidth, frameHeight = texture.frameHeight;
  const PixelBox& area = texture.area;
  const int maxWidth = static_cast<int>(box.width * area.width);
  const int maxHeight = static_cast<int>(box.height * area.height);
  const int radius = std::max(1, std::min(area.width, area.height) / 48);
  GlyphMask mask = mFont.RenderFitted(text, maxWidth - 2 * radius, maxHeight - 2 * radius);
  if (mask.width == 0) return;
  std::vector<uint8_t> outline = Dilate(mask, radius);
  const int outlineWidth = mask.width + 2 * radius, outlineHeight = mask.height + 2 * radius;
  const int left = area.x + static_cast<int>((box.cx + 0.5) * area.width) - outlineWidth / 2;
  const int top = area.y + static_cast<int>((0.5 - box.cy) * area.height) - outlineHeight / 2;
  for (int y = 0; y < outlineHeight; ++y) {
    for (int x = 0; x < outlineWidth; ++x) {
      int px = left + x, py = top + y;
      if (px < 0 || px >= frameWidth || py < 0 || py >= frameHeight) continue;
      uint8_t* pixel = FramePixel(texture, image, frame, px, py);
      Blend(pixel, kOutline, outline[static_cast<size_t>(y) * outlineWidth + x] / 255.0f);
      int mx = x - radius, my = y - radius;
      if (mx >= 0 && my >= 0 && mx < mask.width && my < mask.height) {
        Blend(pixel, 255, mask.coverage[static_cast<size_t>(my) * mask.width + mx] / 255.0f);
      }
    }
  }
}

bool CTexturePainter::Save(const Image& image, const std::string& path, std::string& error) {
  std::string extension =
      Lower(path.substr(path.rfind('.') == std::string::npos ? path.size() : path.rfind('.')));
  int written = 0;
  if (extension == ".png") {
    written = stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4);
  } else if (extension == ".tga") {
    written = stbi_write_tga(path.c_str(), image.width, image.height, 4, image.rgba.data());
  } else if (extension == ".jpg" || extension == ".jpeg") {
    std::vector<uint8_t> rgb;
    rgb.reserve(image.rgba.size() / 4 * 3);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
      float alpha = image.rgba[i + 3] / 255.0f;
      for (int c = 0; c < 3; ++c)
        rgb.push_back(static_cast<uint8_t>(image.rgba[i + c] * alpha + 255 * (1 - alpha) + 0.5f));
    }
    written = stbi_write_jpg(path.c_str(), image.width, image.height, 3, rgb.data(), kJpegQuality);
  } else {
    error = path + ": images are written as .png, .tga or .jpg";
    return false;
  }
  if (!written) error = path + ": cannot be written";
  return written != 0;
}

}  // namespace assetgen
