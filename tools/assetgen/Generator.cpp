#include "assetgen/Generator.h"

#include "assetgen/GltfWriter.h"
#include "assetgen/OggWriter.h"
#include "assetgen/PartMesh.h"
#include "assetgen/SoundSynth.h"
#include "assetgen/TexturePainter.h"

#include <filesystem>

namespace assetgen {
namespace {

std::vector<GltfPrimitive> PrimitivesOf(const ObjectSpec& object) {
  std::vector<GltfPrimitive> primitives;
  if (object.kind == ObjectSpec::Kind::Points) {
    GltfPrimitive points;
    points.kind = GltfPrimitive::Kind::Points;
    for (const Vec3d& p : object.points) {
      points.mesh.positions.insert(points.mesh.positions.end(), {float(p[0]), float(p[1]), float(p[2])});
    }
    primitives.push_back(points);
    return primitives;
  }
  for (const PartSpec& part : object.parts) {
    GltfPrimitive primitive;
    primitive.kind = object.kind == ObjectSpec::Kind::Pick ? GltfPrimitive::Kind::PickTriangles
                                                           : GltfPrimitive::Kind::Surface;
    primitive.mesh = BuildPartMesh(part);
    primitive.color = part.color;
    primitive.image = part.texture;
    primitive.renderSetting = part.renderSetting;
    // Sprites are seen from both sides; boxes only from outside.
    primitive.doubleSided = !part.shape.IsBox();
    primitives.push_back(std::move(primitive));
  }
  return primitives;
}

}  // namespace

bool CGenerator::Run(const CAssetPlan& plan, std::vector<std::string>& errors) {
  auto note = [&errors](const std::string& where, const std::string& error) {
    errors.push_back(where + ": " + error);
  };
  for (const ObjectFileSpec& file : plan.ObjectFiles()) {
    std::string error;
    if (WriteObjectFile(file, error)) ++mCounts.objectFiles; else note(file.objects.front().where, error);
  }
  for (const TextureSpec& texture : plan.Textures()) {
    std::string error;
    if (WriteTexture(texture, error)) ++mCounts.textures; else note(texture.where, error);
  }
  for (const SoundSpec& sound : plan.Sounds()) {
    std::string error;
    if (WriteSound(sound, error)) ++mCounts.sounds; else note(sound.where, error);
  }
  return errors.empty();
}

bool CGenerator::Prepare(const std::string& relative, std::string& path, std::string& error) {
  std::filesystem::path full = std::filesystem::path(mDataDir) / relative;
  std::error_code ec;
  std::filesystem::create_directories(full.parent_path(), ec);
  if (ec) {
    error = full.parent_path().string() + ": cannot be created (" + ec.message() + ")";
    return false;
  }
  path = full.string();
  return true;
}

bool CGenerator::WriteObjectFile(const ObjectFileSpec& file, std::string& error) {
  CGltfWriter writer;
  for (const ObjectSpec& object : file.objects) {
    if (!writer.AddNode(object, PrimitivesOf(object), error)) return false;
  }
  std::string path;
  return Prepare(file.path, path, error) && writer.Save(path, error);
}

bool CGenerator::WriteTexture(const TextureSpec& texture, std::string& error) {
  CTexturePainter painter(mFont);
  Image image = painter.Paint(texture);
  std::string path;
  return Prepare(texture.path, path, error) && CTexturePainter::Save(image, path, error);
}

bool CGenerator::WriteSound(const SoundSpec& sound, std::string& error) {
  CSoundSynth synth;
  std::vector<float> samples = synth.Render(sound);
  std::string path;
  return Prepare(sound.path, path, error) &&
         COggWriter::Write(path, samples, CSoundSynth::kSampleRate, sound.seed, error);
}

}  // namespace assetgen
