#pragma once
// CGLProgramCache: the compiled forms of the game's shader pair, one per fragment key, made when a draw
// first needs it and kept for the context's life. It knows which one is current, so switching costs
// nothing while draws keep to one.
#include "render/gl/GLProgram.h"

#include <cstdint>
#include <map>
#include <memory>

namespace kyrcore {

class CGLProgramCache {
public:
  CGLProgramCache() = default;
  ~CGLProgramCache();
  CGLProgramCache(const CGLProgramCache&) = delete;
  CGLProgramCache& operator=(const CGLProgramCache&) = delete;

  // Compiles the shared vertex shader and the interface's usual program; false (logged) when the
  // driver refuses them.
  bool Build();
  // The program for a draw of state, made current with the state's uniforms; null when its form does
  // not compile (logged once).
  CGLProgram* Use(const SPipelineState& state, bool hasTexture);

private:
  CGLProgram* Find(const SFragmentKey& key);

  GLuint mVertexShader = 0;
  std::map<uint32_t, std::unique_ptr<CGLProgram>> mPrograms;
  GLuint mCurrent = 0;
};

}  // namespace kyrcore
