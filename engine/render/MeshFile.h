#pragma once
// CMeshFile: one parsed model, pick-mesh or point-set file (glTF 2.0 JSON with embedded
// buffers). Each named node is an object; the models built from it are kept, so that loading many
// copies of an object, or many objects of one file, reads and parses the file once. Of the parsed
// file only the tables the queries read are kept (the glTF reader's own tree is many times the size
// of the file's buffers). What one file may
// expand to is bounded by its own size and a fixed cap; a query past that fails with the reason.
#include "core/MString.h"
#include "math/KyrMath.h"
#include "render/Mesh.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kyrcore {

struct SMeshFileData;
struct SMeshGeometry;
class CExpandBudget;

// A model as the file gives it: shared geometry plus the material of each sub-mesh.
struct SModelTemplate {
  std::shared_ptr<SMeshGeometry> Geometry;
  std::vector<CSubMesh> SubMeshes;     // colours; render-setting ids are filled by the loader
  std::vector<std::string> Textures;       // texture file per sub-mesh ("" for none)
  std::vector<std::string> RenderSetings;  // render-setting name per sub-mesh ("" for the default)
};

class CMeshFile {
public:
  CMeshFile();
  ~CMeshFile();

  // false (with the reason in error) for bytes that are not a usable glTF file.
  bool Parse(const std::string& text, std::string& error);

  // Index of the node with this name (exact, else ignoring case), or -1.
  int FindNode(const char* name) const;
  int GetNodeCount() const;
  SMeshPlacement GetPlacement(int node) const;
  // The model of a node: its triangle primitives with their materials. Null with the reason in error.
  const SModelTemplate* GetModel(int node, std::string& error);
  // The triangles of a node (three positions each, local to it).
  bool GetTriangles(int node, std::vector<kyrmath::Vec3>& out, std::string& error) const;
  // The points of a node's point primitives, in order, local to it; false when it has none.
  bool GetPoints(int node, std::vector<kyrmath::Vec3>& out, std::string& error) const;

private:
  // The mesh of a node, or -1 when the node is out of range or names no mesh of the file.
  int MeshOf(int node) const;

  std::shared_ptr<const SMeshFileData> mModel;  // the models' geometry lays itself out from it
  std::map<int, SModelTemplate> mModels;
  // What the file may still expand to (see MeshFile.cpp); taken by const queries too.
  std::unique_ptr<CExpandBudget> mBudget;
};

}  // namespace kyrcore
