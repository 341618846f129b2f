#include "render/gl/GLProgramCache.h"

#include "render/RenderDevice.h"

namespace kyrcore {

CGLProgramCache::~CGLProgramCache() {
  mPrograms.clear();
  if (mVertexShader) glDeleteShader(mVertexShader);
}

bool CGLProgramCache::Build() {
  mVertexShader = CGLProgram::Compile(GL_VERTEX_SHADER, CGLProgram::VertexSource());
  if (!mVertexShader) return false;
  // Textured, modulated, alpha-tested: most of the interface is drawn so.
  SPipelineState state;
  state.Seting.AlphaTest = true;
  return Find(SFragmentKey::For(state, true)) != nullptr;
}

CGLProgram* CGLProgramCache::Find(const SFragmentKey& key) {
  auto found = mPrograms.find(key.Packed());
  if (found != mPrograms.end()) return found->second.get();
  auto program = std::make_unique<CGLProgram>();
  // A form that fails is remembered as missing, so that it is reported once.
  if (!mVertexShader || !program->Build(mVertexShader, key)) program.reset();
  return mPrograms.emplace(key.Packed(), std::move(program)).first->second.get();
}

CGLProgram* CGLProgramCache::Use(const SPipelineState& state, bool hasTexture) {
  CGLProgram* program = Find(SFragmentKey::For(state, hasTexture));
  if (!program) return nullptr;
  if (program->Id() != mCurrent) {
    mCurrent = program->Id();
    glUseProgram(mCurrent);
  }
  program->Apply(state);
  return program;
}

}  // namespace kyrcore
