#pragma once
// What the manifests ask for, checked and typed: the object files (models, pick meshes, point sets),
// the textures (those named by texture lines and those the models imply) and the sounds.
#include "assetgen/Color.h"
#include "assetgen/Manifest.h"
#include "assetgen/Shape.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

using Vec3d = std::array<double, 3>;

// One sub-mesh of a model (for pick meshes only the shape, size and offset count).
struct PartPlan {
  CShape shape;
  Vec3d size{1.0, 1.0, 1.0};  // x, y (depth, boxes only), z
  Vec3d offset{0.0, 0.0, 0.0};
  Rgba color;
  std::string texture;  // file name of the image; empty when untextured
  std::string renderSetting;
  int strip = 1;           // the image is a strip of this many frames; the mesh shows the first
  bool stripDown = false;  // the strip's frames are stacked top to bottom instead of side by side
  bool textureBorder = true;  // the image rims the shape with a darker edge
};

struct ObjectPlan {
  enum class Kind { Model, Pick, Points };
  Kind kind = Kind::Model;
  std::string name;
  std::string where;
  Vec3d at{0.0, 0.0, 0.0};
  bool rotated = false;
  std::array<double, 4> rotation{0.0, 0.0, 0.0, 1.0};  // quaternion x, y, z, w
  std::vector<PartPlan> parts;
  std::vector<Vec3d> points;
};

struct ObjectFilePlan {
  std::string path;  // relative to the Data folder
  std::vector<ObjectPlan> objects;
};

struct TexturePlan {
  std::string path;  // relative to the Data folder; the extension picks the image format
  std::string where;
  CShape shape;
  int frameWidth = 128, frameHeight = 128;
  PixelBox area{0, 0, 128, 128};  // where the shape and its label lie in each frame
  int frames = 1;
  bool framesDown = false;  // frames stacked top to bottom instead of side by side
  Rgba color;
  std::string label;
  bool numberFrames = false;  // frame strips add the frame number to the label
  bool border = true;         // a darker edge rims the shape; without it the fill runs to the edge
  // "bar": frame k of a strip shows the shape filled to (k + 1) / frames from the left; "pie": filled
  // clockwise from the top like a clock; the rest of the shape is drawn faint. "drain": filled to
  // 1 - k / (frames - 1) from the left, full in the first frame and empty in the last, the rest clear. "sway":
  // the shape moves to and fro across the strip. "turn": the shape turns once round its upright axis, facing
  // the viewer in frame frames / 2 - 1, its back faint and its label on its face alone. Empty: plain frames in shifted colours with their numbers.
  std::string fill;
};

struct SoundPlan {
  std::string path;
  std::string where;
  std::string kind;
  double seconds = 0.3;
  double pitch = 440.0;
  double volume = 0.7;
  uint32_t seed = 0;
};

class CAssetPlan {
public:
  // Errors read "file:line: message"; false when there is any.
  bool Build(const CManifest& manifest, std::vector<std::string>& errors);

  const std::vector<ObjectFilePlan>& ObjectFiles() const { return mFiles; }
  // Texture lines first, then the images the models name that no texture line makes.
  std::vector<TexturePlan> Textures() const;
  const std::vector<SoundPlan>& Sounds() const { return mSounds; }

private:
  bool AddLine(const ManifestLine& line, std::string& error);
  bool AddModel(const ManifestLine& line, std::string& error);
  bool AddPart(const ManifestLine& line, std::string& error);
  bool AddPick(const ManifestLine& line, std::string& error);
  bool AddPoints(const ManifestLine& line, std::string& error);
  bool AddTexture(const ManifestLine& line, std::string& error);
  bool AddSound(const ManifestLine& line, std::string& error);
  bool AddObject(const std::string& file, ObjectPlan object, std::string& error);
  void ImplyTexture(const PartPlan& part, const std::string& folder, const std::string& label, int width,
                    int height, const std::string& where);

  std::vector<ObjectFilePlan> mFiles;
  std::map<std::string, size_t> mFileIndex;
  std::map<std::string, TexturePlan> mExplicitTextures;
  std::vector<TexturePlan> mImpliedTextures;
  std::vector<SoundPlan> mSounds;
  std::map<std::string, std::string> mSoundWhere;
  // The model the next "part" line adds to: file index and object index, or none.
  long mLastModelFile = -1;
  long mLastModelObject = -1;
};

}  // namespace assetgen
