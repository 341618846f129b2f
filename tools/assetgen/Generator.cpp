/*
 * Turns an asset plan into a list of independent write jobs and runs them on several threads. Run
 * builds one job per output, checks that the font loads, makes the folders and only then starts
 * the workers, so a bad font or folder stops it before any output is written. The jobs hold
 * references to plan data, which must stay alive until RunJobs has joined its threads. Workers
 * share the job list, an atomic counter and a table with one failure slot per job.
 */
#include "assetgen/Generator.h"

#include "assetgen/GltfWriter.h"
#include "assetgen/OggWriter.h"
#include "assetgen/PartMesh.h"
#include "assetgen/SoundSynth.h"
#include "assetgen/TexturePainter.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

namespace assetgen {
namespace {

constexpr unsigned kMaxWorkers = 8;

std::vector<GltfPrimitive> PrimitivesOf(const ObjectPlan& object) {
  std::vector<GltfPrimitive> primitives;
  if (object.kind == ObjectPlan::Kind::Points) {
    GltfPrimitive points;
    points.kind = GltfPrimitive::Kind::Points;
    for (const Vec3d& p : object.points) {
      points.mesh.positions.insert(points.mesh.positions.end(), {float(p[0]), float(p[1]), float(p[2])});
    }
    primitives.push_back(points);
    return primitives;
  }
  for (const PartPlan& part : object.parts) {
    GltfPrimitive primitive;
    primitive.kind =
        object.kind == ObjectPlan::Kind::Pick ? GltfPrimitive::Kind::PickTriangles : GltfPrimitive::Kind::Surface;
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

// errors must come in empty, because PrepareFolders and the last check take any entry as a
// failure. The counts change only on success.
bool CGenerator::Run(const CAssetPlan& plan, std::vector<std::string>& errors) {
  std::vector<Job> jobs;
  for (const ObjectFilePlan& file : plan.ObjectFiles()) {
    // Each file needs at least one object, because the first one's place labels the file's errors.
    jobs.push_back({file.objects.front().where, file.path,
                    [&file](CLabelFont&, const std::string& path, std::string& error) {
                      CGltfWriter writer;
                      for (const ObjectPlan& object : file.objects) {
                        if (!writer.AddNode(object, PrimitivesOf(object), error)) return false;
                      }
                      return writer.Save(path, error);
                    }});
  }
  // Kept in a local because the jobs refer to its elements until RunJobs returns.
  std::vector<TexturePlan> textures = plan.Textures();
  for (const TexturePlan& texture : textures) {
    jobs.push_back(
        {texture.where, texture.path, [&texture](CLabelFont& font, const std::string& path, std::string& error) {
           CTexturePainter painter(font);
           return CTexturePainter::Save(painter.Paint(texture), path, error);
         }});
  }
  for (const SoundPlan& sound : plan.Sounds()) {
    jobs.push_back({sound.where, sound.path, [&sound](CLabelFont&, const std::string& path, std::string& error) {
                      CSoundSynth synth;
                      return COggWriter::Write(path, synth.Render(sound), CSoundSynth::kSampleRate, sound.seed,
                                               error);
                    }});
  }
  // One load up front reports an unreadable font once instead of once per texture.
  CLabelFont font;
  std::string fontError;
  if (!font.Load(mFontPath, fontError)) {
    errors.push_back(fontError);
    return false;
  }
  if (!PrepareFolders(jobs, errors)) return false;
  CTexturePainter::UseFastPngCompression();
  RunJobs(jobs, errors);
  if (!errors.empty()) return false;
  mCounts = {plan.ObjectFiles().size(), textures.size(), plan.Sounds().size()};
  return true;
}

// Folders are made up front: workers creating the same folder at once could trip over each other.
bool CGenerator::PrepareFolders(const std::vector<Job>& jobs, std::vector<std::string>& errors) const {
  std::set<std::filesystem::path> folders;
  for (const Job& job : jobs) folders.insert((std::filesystem::path(mDataDir) / job.path).parent_path());
  for (const std::filesystem::path& folder : folders) {
    std::error_code ec;
    // The error_code form reports a failure without throwing, so the loop goes on and lists each
    // folder that fails.
    std::filesystem::create_directories(folder, ec);
    if (ec) errors.push_back(folder.string() + ": cannot be created (" + ec.message() + ")");
  }
  return errors.empty();
}

void CGenerator::RunJobs(const std::vector<Job>& jobs, std::vector<std::string>& errors) const {
  // Sized once and indexed by job, so no two threads write the same string and no lock is needed.
  std::vector<std::string> failures(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&]() {
    CLabelFont font;
    std::string fontError;
    bool fontReady = font.Load(mFontPath, fontError);
    // next++ hands each index to one worker. With 3 jobs and 2 workers, 0 to 2 are work, and 3 and
    // 4 end the loops.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      std::string path = (std::filesystem::path(mDataDir) / jobs[i].path).string();
      std::string error = fontError;
      if (!fontReady || !jobs[i].write(font, path, error)) failures[i] = jobs[i].where + ": " + error;
    }
  };
  // hardware_concurrency may return 0, which the clamp raises to 1. The calling thread is one of
  // the workers, so 8 means 7 new threads.
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
  std::vector<std::thread> threads;
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  // Read after the joins and in job order, so the order of the messages does not depend on thread
  // timing.
  for (const std::string& failure : failures) {
    if (!failure.empty()) errors.push_back(failure);
  }
}

}  // namespace assetgen
