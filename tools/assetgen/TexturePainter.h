#pragma once
// Paints the placeholder textures: the shape filled with its colour inside a darker border (soft shapes:
// fading out from the middle, without a border), transparent around it, the label centred in white with a dark
// outline. Shape and label fill the frame or the area of it the plan gives. A frame strip repeats this side by
// side (or top to bottom), each frame in a shifted colour with its number in the label.
#include "assetgen/AssetPlan.h"
#include "assetgen/LabelFont.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // row by row, top row first
};

class CTexturePainter {
public:
  explicit CTexturePainter(CLabelFont& font) : mFont(font) {}

  Image Paint(const TexturePlan& texture);
  // PNG, TGA or JPG by the file's extension (JPG has no alpha: it is laid over white).
  static bool Save(const Image& image, const std::string& path, std::string& error);
  // Sets the PNG writer's (process-wide) level; call before any thread saves.
  static void UseFastPngCompression();

private:
  void PaintFrame(const TexturePlan& texture, const std::vector<double>& field, int frame, Image& image);
  // Soft shapes: their opacity and lightening, no edge and no border.
  void PaintSoft(const TexturePlan& texture, const Rgba& fill, int frame, Image& image);
  void PaintSolid(const TexturePlan& texture, const std::vector<double>& field, const Rgba& fill,
                  const Rgba& border, double borderWidth, int frame, Image& image);
  void PaintLabel(const std::string& text, const LabelBox& box, int frame, const TexturePlan& texture,
                  Image& image);

  CLabelFont& mFont;
};

}  // namespace assetgen
