#pragma once
// The ordered draw list of a scene: plain pointers to objects it does not own, sorted so that the
// farther objects (smaller depth) are drawn first. Finished objects are dropped by RemoveDead.
#include "scene/RenderObject.h"

#include <vector>

class CRenderList {
public:
  CRenderList();

  // Appends the object; null is ignored and gives false. Nothing checks for doubles.
  bool Add(CRenderObject* object);
  void SortByDepth();
  void RenderAll();
  // Drops null entries and objects whose bAlive is 0; the order of the rest is not kept.
  void RemoveDead();
  // Empties the list and frees its storage; the objects themselves are untouched.
  void Clear();

  static bool CompareDepth(const CRenderObject* a, const CRenderObject* b);

  std::vector<CRenderObject*> mObjects;
};
