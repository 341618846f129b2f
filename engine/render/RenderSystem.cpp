/*
 * Keeps the pipeline state, the bound resources and the loaded assets, and turns draw requests
 * into calls on a drawing device. State setters edit mState; vertex draws pass it on through
 * DrawVertices, while meshes and text draw with their own changed copies of it. Device copies of
 * vertices are made when a draw needs them and made again once they are no longer alive. Init or
 * ReInit has to succeed before a draw can, and after ReleaseAndSave draws fail until ReInit. With
 * the null device a valid draw reports success without uploading anything.
 */
#include "render/RenderSystem.h"

#include "core/AheadWork.h"
#include "core/Core.h"
#include "core/Log.h"
#include "core/Platform.h"
#include "core/Status.h"
#include "render/FontFace.h"
#include "render/FontManager.h"
#include "render/MeshFileCache.h"
#include "render/MeshGeometry.h"
#include "render/RenderDevice.h"
#include "render/RenderStates.h"
#include "render/TextureManager.h"
#include "render/gl/GLRenderDevice.h"
#include "render/null/NullRenderDevice.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kyrcore {

using kyrmath::Mat4;
using kyrmath::Vec3;
using kyrmath::Vec4;

namespace {

// Used for sub-meshes that name no setting and for ids that are unknown at draw time.
constexpr const char* kDefaultSeting = "MT_DEFAULT";

// One vertex of screen text (the layout of "XYZDiffuseTex1").
struct STextVertex {
  float X, Y, Z;
  uint32_t Diffuse;
  float U, V;
};

// The offsets follow STextVertex: three floats end at 12, the colour at 16, and the two texture
// coordinates bring the stride to 24. Normal stays absent.
const SVertexDeclaration& TextDeclaration() {
  static const SVertexDeclaration declaration = [] {
    SVertexDeclaration d;
    d.Stride = sizeof(STextVertex);
    d.Position = 0;
    d.Diffuse = 12;
    d.TexCoord = 16;
    return d;
  }();
  return declaration;
}

// Text drawn with a font that names no render setting: blended, over everything.
SRenderSeting TextSeting() {
  // The blend factors stay at the struct's defaults, source alpha and inverse source alpha.
  SRenderSeting s;
  s.Blend = true;
  s.DepthTest = false;
  s.DepthWrite = false;
  return s;
}

// Lists use separate vertices while strips and fans share them: 4 triangles take 12 vertices as a
// list and 6 as a strip. No primitives, or an unknown type, gives 0, which DrawVertices refuses.
uint32_t VertexCount(int type, uint32_t primitives) {
  switch (type) {
    case PT_POINTLIST: return primitives;
    case PT_LINELIST: return primitives * 2;
    case PT_LINESTRIP: return primitives ? primitives + 1 : 0;
    case PT_TRIANGLELIST: return primitives * 3;
    case PT_TRIANGLESTRIP:
    case PT_TRIANGLEFAN: return primitives ? primitives + 2 : 0;
    default: return 0;
  }
}

// Scales the bytes to 0..1 and moves alpha last: 0x80FF0000 becomes (1, 0, 0, 0.502).
Vec4 ColourFromArgb(uint32_t argb) {
  return Vec4(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
              (argb >> 24) / 255.0f);
}

// Reports the failure and gives the status that says so.
long Fail(int line, const char* text) {
  Report("Source\\RenderSystem", line, text);
  return E_FAIL;
}

}  // namespace

CRenderSystem::CRenderSystem()
    : mSetings(),
      mMeshFiles(std::make_unique<CMeshFileCache>()),
      mFonts(std::make_unique<CFontManager>()),
      mState(std::make_unique<SPipelineState>()) {
  if (UseNullRenderDevice()) mDevice = std::make_unique<CNullRenderDevice>();
  else
    mDevice = std::make_unique<CGLRenderDevice>();
  // Comes after the device is chosen, because the manager is told whether that device draws. It is
  // shared because loaded meshes are given it too.
  mTextures = std::make_shared<CTextureManager>(!mDevice->IsNull());
}

CRenderSystem::~CRenderSystem() { Release(); }

// --- Device -----------------------------------------------------------------------------------------

long CRenderSystem::FindMode(const SFindModeParams& query, std::vector<SDisplayModeI>& modes) {
  mDevice->FindModes(query, modes);
  return modes.empty() ? Fail(__LINE__, "No display modes.") : S_OK;
}

// The address of params is kept and read again by ComputeWideKoef, so the caller's object must
// outlive its use here. Unlike ReInit, this starts from a fresh pipeline state with no texture or
// vertex buffer bound.
long CRenderSystem::Init(void* window, SDevInitParams& params) {
  mParams = &params;
  if (FAILED(mDevice->Init(window, params, mScreenWidth, mScreenHeight)))
    return Fail(__LINE__, "Init render device.");
  mReady = true;
  *mState = SPipelineState();
  mBoundTexture.reset();
  mStream = nullptr;
  ComputeWideKoef();
  return S_OK;
}

// State and bindings survive, so the game goes on where it was. Buffers that died with the old
// context are remade by the draws that find them no longer alive.
long CRenderSystem::ReInit(void* window, SDevInitParams& params) {
  mParams = &params;
  if (FAILED(mDevice->ReInit(window, params, mScreenWidth, mScreenHeight)))
    return Fail(__LINE__, "ReInit render device.");
  mReady = true;
  ComputeWideKoef();
  return S_OK;
}

// Nothing is copied back from the device here. Clearing mReady is what makes drawing calls fail
// until the next successful ReInit.
long CRenderSystem::ReleaseAndSave() {
  mDevice->Release();
  mReady = false;
  return S_OK;
}

void CRenderSystem::Release() {
  if (mDevice) mDevice->Release();
  mReady = false;
}

bool CRenderSystem::IsNullDevice() const { return mDevice->IsNull(); }
uint64_t CRenderSystem::GetShownFrames() const { return mDevice->GetShownFrames(); }

long long CRenderSystem::GetDrawnPixels() const { return mDevice->GetDrawnPixels(); }

long CRenderSystem::TestCooperativeLevel() { return mReady ? mDevice->TestCooperativeLevel() : E_FAIL; }
long CRenderSystem::Begin() { return mReady ? mDevice->Begin() : E_FAIL; }
long CRenderSystem::Clear(uint32_t colour) { return mReady ? mDevice->Clear(colour) : E_FAIL; }
long CRenderSystem::End() {
  // The text cache and the textures end their frame before the ready test, so this goes on even
  // while there is no usable device.
  mTexts.EndFrame();
  if (mTextures->EndFrame()) ReturnFreedMemory();
  return mReady ? mDevice->End() : E_FAIL;
}

void CRenderSystem::UpdateWideKoef() { ComputeWideKoef(); }

// The screen's aspect relative to 4:3, or 1 when Wide is off or a size is not positive. At 1920 x
// 1080 it is 1.778 / 1.333, about 1.333.
void CRenderSystem::ComputeWideKoef() {
  mWideKoef = 1.0f;
  if (mParams && mParams->Wide && mParams->Width > 0 && mParams->Height > 0)
    mWideKoef = static_cast<float>(mParams->Width) / mParams->Height / (4.0f / 3.0f);
}

bool CRenderSystem::IsWideMonitor() const { return mDevice->IsWideMonitor(); }

void CRenderSystem::Set2DOrthoInfo(float width, float height) {
  mOrthoWidth = width;
  mOrthoHeight = height;
}

// --- Settings -----------------------------------------------------------------------------------------

long CRenderSystem::LoadSetingsFromXml(const char* file, int replace) {
  return mSetings.LoadSetingsFromXml(file, replace);
}

// The setting is copied whole, which discards earlier SetRenderState changes to it. Later changes
// affect the copy and leave the named setting intact. An unknown id keeps the current state.
long CRenderSystem::BindRenderSeting(int id) {
  const SRenderSeting* seting = mSetings.GetRenderSeting(id);
  if (!seting) return E_FAIL;
  mState->Seting = *seting;
  return S_OK;
}

long CRenderSystem::BindDeclaration(int id) {
  const SVertexDeclaration* declaration = mSetings.GetDeclaration(id);
  if (!declaration) return E_FAIL;
  mState->Declaration = *declaration;
  return S_OK;
}

// Falls back from the id to the default by name, then to a plain opaque setting, so a mesh can be
// drawn even with no settings loaded. The reference may point into the settings list and must not
// be held across a load.
const SRenderSeting& CRenderSystem::SetingOrDefault(int id) const {
  static const SRenderSeting opaque;
  const SRenderSeting* seting = mSetings.GetRenderSeting(id);
  if (!seting) seting = mSetings.GetRenderSeting(mSetings.GetRenderSetingID(kDefaultSeting));
  return seting ? *seting : opaque;
}

// --- Transforms and states ------------------------------------------------------------------------------

long CRenderSystem::SetTransform(int state, const Mat4& matrix) {
  // A view or projection set between BeginInterfaceDraw and EndInterfaceDraw lasts until the
  // latter, which puts the saved ones back.
  switch (state) {
    case TS_VIEW: mState->View = matrix; return S_OK;
    case TS_PROJECTION: mState->Projection = matrix; return S_OK;
    case TS_WORLD: mState->World = matrix; return S_OK;
    case TS_TEXTURE0: mState->Texture0 = matrix; return S_OK;
    default: return E_FAIL;
  }
}

long CRenderSystem::GetTransform(int state, Mat4& matrix) const {
  switch (state) {
    case TS_VIEW: matrix = mState->View; return S_OK;
    case TS_PROJECTION: matrix = mState->Projection; return S_OK;
    case TS_WORLD: matrix = mState->World; return S_OK;
    case TS_TEXTURE0: matrix = mState->Texture0; return S_OK;
    default: return E_FAIL;
  }
}

// Resets the world matrix alone; view, projection and texture transforms stay.
long CRenderSystem::SetTransformIdentity() {
  mState->World.SetIdentity();
  return S_OK;
}

long CRenderSystem::SetRenderState(int state, uint32_t value) {
  SRenderSeting& s = mState->Seting;
  switch (state) {
    case RS_ZENABLE: s.DepthTest = value != 0; break;
    case RS_ZWRITEENABLE: s.DepthWrite = value != 0; break;
    case RS_ZFUNC: s.DepthFunc = value; break;
    case RS_ALPHATESTENABLE: s.AlphaTest = value != 0; break;
    // Kept within 0..255, the range the settings file allows as well: 0x1FF becomes 255.
    case RS_ALPHAREF: s.AlphaRef = value & 0xFF; break;
    case RS_ALPHAFUNC: s.AlphaFunc = value; break;
    case RS_ALPHABLENDENABLE: s.Blend = value != 0; break;
    case RS_SRCBLEND: s.SrcBlend = value; break;
    case RS_DESTBLEND: s.DestBlend = value; break;
    case RS_LIGHTING: s.Lighting = value != 0; break;
    case RS_AMBIENT: mState->GlobalAmbient = ColourFromArgb(value); break;
    // There is no specular term and nothing is culled: both are accepted as they are.
    case RS_SPECULARENABLE:
    case RS_CULLMODE: break;
    default: return E_FAIL;
  }
  return S_OK;
}

long CRenderSystem::SetTextureStageState(int stage, int state, uint32_t value) {
  // There is one texture stage, so calls for another fail.
  if (stage != 0) return E_FAIL;
  switch (state) {
    case TSS_COLOROP: mState->Seting.ColorOp = value; return S_OK;
    case TSS_ALPHAOP: mState->Seting.AlphaOp = value; return S_OK;
    // A vertex declaration has a single texture coordinate, so index 0 is the one that can be
    // chosen.
    case TSS_TEXCOORDINDEX: return value == 0 ? S_OK : E_FAIL;
    // Non-zero flags just switch the texture matrix on; their number is not kept.
    case TSS_TEXTURETRANSFORMFLAGS: mState->TextureTransform = value != TTFF_DISABLE; return S_OK;
    default: return E_FAIL;
  }
}

long CRenderSystem::SetLight(const SLight& light) {
  // Point and spot lights are refused and the previous light stays in force.
  if (light.Type != LIGHT_DIRECTIONAL) return E_FAIL;
  mState->Light = light;
  return S_OK;
}

long CRenderSystem::LightEnable(bool enable) {
  mState->LightEnabled = enable;
  return S_OK;
}

long CRenderSystem::SetMaterial(const SMaterial& material) {
  mState->Material = material;
  return S_OK;
}

// --- Resources ------------------------------------------------------------------------------------------

long CRenderSystem::AddModelPath(const char* folder) {
  if (!folder) return E_FAIL;
  mMeshFiles->AddPath(folder);
  return S_OK;
}

void CRenderSystem::PreloadModels() { mMeshFiles->Preload(AheadWorkerCount()); }

void CRenderSystem::PreloadTextures() { mTextures->Preload(AheadWorkerCount()); }

void CRenderSystem::DropTexturesAhead() { mTextures->DropAhead(); }

long CRenderSystem::AddTexturePath(const char* folder) {
  if (!folder) return E_FAIL;
  mTextures->AddPath(folder);
  return S_OK;
}

long CRenderSystem::AddResourceFont(const char*, const char* description) {
  return mFonts->AddResourceFont(description);
}

long CRenderSystem::AddResourceFont(const char*, const char*, const char* description) {
  return mFonts->AddResourceFont(description);
}

long CRenderSystem::AddInfoBuffer(int, uint32_t, int, int) { return S_OK; }

long CRenderSystem::LoadTexture(const char* file, CTexture& texture, int, int) {
  return mTextures->Load(file, texture);
}

namespace {

// The object's node in an open file, logged when it is missing.
int FindObject(CMeshFile& file, const char* fileName, const char* name) {
  int node = file.FindNode(name);
  if (node < 0) {
    InitError("No find object \"%s\" in \"%s\".", name ? name : "(null)", fileName);
    ErrorAddFileAndLine("Source\\RenderSystem", __LINE__);
    AddDebugError();
  }
  return node;
}

// The "(all)" stands for the null name with which a point-set load asks for the whole file.
long ReportObject(const char* fileName, const char* name, const std::string& error) {
  InitError("Can't load \"%s\" from \"%s\": %s.", name ? name : "(all)", fileName, error.c_str());
  ErrorAddFileAndLine("Source\\RenderSystem", __LINE__);
  AddDebugError();
  return E_FAIL;
}

}  // namespace

// Finds the object in the cached file, takes its template and gives the mesh its own material list
// over shared geometry. On failure the mesh has not been touched, since Assign comes after the
// checks.
long CRenderSystem::LoadMesh(const char* file, CMesh& mesh, const char* name, int, int, int) {
  CMeshFile* parsed = mMeshFiles->Get(file);
  int node = parsed ? FindObject(*parsed, file, name) : -1;
  if (node < 0) return E_FAIL;
  std::string error;
  const SModelTemplate* model = parsed->GetModel(node, error);
  if (!model) return ReportObject(file, name, error);
  // A copy, because the template belongs to the file and serves later loads; the ids filled in
  // below are for this mesh.
  std::vector<CSubMesh> subMeshes = model->SubMeshes;
  std::vector<CMesh::STexture> textures(subMeshes.size());
  for (std::size_t i = 0; i < subMeshes.size(); ++i) {
    const std::string& seting = model->RenderSetings[i];
    // An unknown name gives -1, which SetingOrDefault turns into the default when drawing. That is
    // why the load goes on with a warning.
    subMeshes[i].RenderSetingID = GetRenderSetingID(seting.empty() ? kDefaultSeting : seting.c_str());
    if (!seting.empty() && subMeshes[i].RenderSetingID < 0) {
      InitError("Object \"%s\" of \"%s\" names the unknown render seting \"%s\".", name, file, seting.c_str());
      ErrorAddFileAndLine("Source\\RenderSystem", __LINE__);
      AddDebugWarning();
    }
    textures[i].Name = model->Textures[i];
  }
  mesh.Assign(name, model->Geometry, std::move(subMeshes), std::move(textures), parsed->GetPlacement(node),
              mTextures);
  // A missing texture is logged by the texture manager; the model still shows its colours.
  mesh.LoadTexture();
  return S_OK;
}

// Pick meshes take bare positions and a placement; materials and device buffers play no part.
long CRenderSystem::LoadMesh(const char* file, CMeshTri& mesh, const char* name, int, int) {
  CMeshFile* parsed = mMeshFiles->Get(file);
  int node = parsed ? FindObject(*parsed, file, name) : -1;
  if (node < 0) return E_FAIL;
  std::vector<Vec3> vertices;
  std::string error;
  if (!parsed->GetTriangles(node, vertices, error)) return ReportObject(file, name, error);
  mesh.Assign(std::move(vertices), parsed->GetPlacement(node));
  return S_OK;
}

long CRenderSystem::LoadMesh(const char* file, CMeshPoint& points, const char* name, int) {
  // Done first because the points are added one at a time below and must not join those of an
  // earlier load.
  points.Release();
  CMeshFile* parsed = mMeshFiles->Get(file);
  if (!parsed) return E_FAIL;
  // A null name covers the nodes from 0 to the last; a given name narrows the range to one node.
  // An empty file makes last -1, and the loop does not run.
  int first = 0, last = parsed->GetNodeCount() - 1;
  if (name) {
    first = last = FindObject(*parsed, file, name);
    if (first < 0) return E_FAIL;
  }
  std::string error;
  for (int node = first; node <= last; ++node) {
    std::vector<Vec3> local;
    if (!parsed->GetPoints(node, local, error)) {
      if (name) return ReportObject(file, name, error);
      continue;  // with every set asked for, nodes without points are not sets
    }
    // Each point is stored twice over, as it lies in its node and as the node's placement puts it
    // in the file's space.
    Mat4 toFile = parsed->GetPlacement(node).GetMatrix();
    for (const Vec3& p : local) {
      Vec3 world;
      kyrmath::Vec3TransformCoord(world, p, toFile);
      points.Add(p, world);
    }
  }
  // Catches a load of the whole file in which no node had points, since the loop skips such nodes
  // silently.
  if (points.GetCountPoint() == 0) return ReportObject(file, name, "no points");
  return S_OK;
}

long CRenderSystem::CreateFontA(CFont& font, const char* name, int height, int bold, int, int, uint32_t) {
  return mFonts->CreateFont(font, name, height, bold != 0);
}

// --- Drawing --------------------------------------------------------------------------------------------

long CRenderSystem::BindTexture(int stage, const CTexture* texture) {
  if (stage != 0) return E_FAIL;
  // Holds the shared texture data and not the CTexture, so the caller's object may go away while
  // bound. The upload waits for a draw.
  mBoundTexture = texture ? texture->GetData() : nullptr;
  return S_OK;
}

long CRenderSystem::CreateVertexBuffer(CVertexBuffer& buffer, uint32_t bytes, bool dynamic) {
  return buffer.Create(bytes, dynamic);
}

long CRenderSystem::SetVertexBuffer(int stream, CVertexBuffer* buffer, uint32_t stride) {
  if (stream != 0) return E_FAIL;
  // The buffer stays the caller's: it must live until another is bound or Init clears the binding.
  mStream = buffer;
  mStreamStride = stride;
  return S_OK;
}

const CDeviceTexture* CRenderSystem::Upload(const std::shared_ptr<STextureData>& texture) {
  return texture ? mTextures->Upload(*texture, *mDevice) : nullptr;
}

// The common end of both primitive draws. The source's stride may exceed the declaration's,
// leaving extra bytes in a vertex unread, but a smaller one would run into the next vertex. The
// checks come before the null-device exit, so a headless run fails on the same bad calls.
long CRenderSystem::DrawVertices(int type, const SDrawSource& source) {
  const SVertexDeclaration& d = mState->Declaration;
  if (d.Stride == 0 || d.Stride > static_cast<int>(source.Stride) || source.VertexCount == 0) return E_FAIL;
  if (!mReady) return E_FAIL;
  if (mDevice->IsNull()) return S_OK;
  mState->Texture = Upload(mBoundTexture);
  long result = mDevice->Draw(*mState, type, source);
  // The pointer is valid for this draw alone; clearing it keeps a texture that is dropped later
  // from being reached through mState.
  mState->Texture = nullptr;
  return result;
}

// Draws from the bound buffer after checking that the range lies inside it. With a stride of 24,
// start vertex 10 and 2 triangles, the offset is 240 and the 6 vertices end at byte 384, which is
// what UploadStream must provide.
long CRenderSystem::DrawPrimitive(int type, uint32_t startVertex, uint32_t primCount) {
  SDrawSource source;
  source.VertexCount = VertexCount(type, primCount);
  source.Stride = mStreamStride;
  // Widened before multiplying, so that a large start vertex does not wrap in 32 bits and slip
  // past the size test.
  source.Offset = static_cast<std::size_t>(startVertex) * mStreamStride;
  if (!mStream || mStream->IsLocked() || mStreamStride == 0 ||
      source.Offset + static_cast<std::size_t>(source.VertexCount) * mStreamStride > mStream->GetSize())
    return E_FAIL;
  if (mReady && !mDevice->IsNull()) {
    if (!UploadStream(static_cast<uint32_t>(source.Offset) + source.VertexCount * mStreamStride)) return E_FAIL;
    source.Buffer = mStream->GetDeviceBuffer();
  }
  return DrawVertices(type, source);
}

// Makes sure the device holds at least the first bytes of the bound buffer. A static buffer is
// sent whole when it is dirty or its copy is gone; a dynamic one is refilled from the start up to
// the end of the draw.
bool CRenderSystem::UploadStream(uint32_t bytes) {
  CDeviceBuffer* device = mStream->GetDeviceBuffer();
  const bool alive = device && device->IsAlive();
  if (!mStream->IsDynamic()) {
    if (mStream->IsDirty() || !alive)
      mStream->SetDeviceBuffer(mDevice->CreateBuffer(mStream->GetBytes(), mStream->GetSize()));
    return mStream->GetDeviceBuffer() != nullptr;
  }
  // A dynamic buffer keeps its device copy and refills only the part that is drawn.
  if (!alive) {
    mStream->SetDeviceBuffer(mDevice->CreateStreamBuffer(mStream->GetSize()));
    // The new device buffer is still empty, so the count kept from the old one must go back to
    // zero or the test below would skip the refill.
    mStream->MarkUploaded(0);
    device = mStream->GetDeviceBuffer();
  }
  // The count is a prefix: once 384 bytes are up, a draw that ends at 240 needs no transfer.
  if (mStream->GetUploadedBytes() >= bytes) return true;
  if (device && mDevice->UpdateBuffer(*device, mStream->GetBytes(), bytes)) {
    mStream->MarkUploaded(bytes);
    return true;
  }
  // Reached when the device has no stream buffers or a refill fails. The whole buffer is sent, so
  // the range being drawn is covered.
  mStream->SetDeviceBuffer(mDevice->CreateBuffer(mStream->GetBytes(), mStream->GetSize()));
  return mStream->GetDeviceBuffer() != nullptr;
}

// The vertices are read from the caller's memory, which must stay valid during the call; the bound
// vertex buffer is neither used nor changed.
long CRenderSystem::DrawPrimitiveUP(int type, uint32_t primCount, const void* vertices, uint32_t stride) {
  if (!vertices || stride == 0) return E_FAIL;
  SDrawSource source;
  source.Memory = vertices;
  source.Stride = stride;
  source.VertexCount = VertexCount(type, primCount);
  return DrawVertices(type, source);
}

// Maps pixels, with y going down, to clip space. On an 800 x 600 screen (0, 0) becomes (-1, 1),
// the top left, and (400, 300) becomes (0, 0).
Mat4 CRenderSystem::PixelProjection() const {
  Mat4 m;
  // An unset size counts as 1 to avoid dividing by zero.
  float w = mScreenWidth > 0 ? static_cast<float>(mScreenWidth) : 1.0f;
  float h = mScreenHeight > 0 ? static_cast<float>(mScreenHeight) : 1.0f;
  m[0] = 2.0f / w;
  m[5] = -2.0f / h;
  m[12] = -1.0f;
  m[13] = 1.0f;
  return m;
}

long CRenderSystem::BeginInterfaceDraw(bool useDepth) {
  // A repeated Begin must not save again, or the pixel projection would overwrite the game's
  // matrices. Calls do not nest: the first End restores them.
  if (!mState->Interface) {
    mSavedView = mState->View;
    mSavedProjection = mState->Projection;
  }
  mState->View.SetIdentity();
  mState->Projection = PixelProjection();
  mState->Interface = true;
  mState->InterfaceDepth = useDepth;
  return S_OK;
}

long CRenderSystem::EndInterfaceDraw() {
  // Without a Begin the saved matrices are stale, so they are not put back.
  if (!mState->Interface) return E_FAIL;
  mState->View = mSavedView;
  mState->Projection = mSavedProjection;
  mState->Interface = false;
  return S_OK;
}

// Draws the parts of a mesh one by one, with their own setting, colours and texture. A part that
// fails makes the result a failure but does not stop the rest.
long CRenderSystem::RenderMesh(const CMesh& mesh) {
  const std::shared_ptr<SMeshGeometry>& geometry = mesh.GetGeometry();
  if (!geometry || !mReady) return E_FAIL;
  if (mDevice->IsNull()) return S_OK;
  // A copy, so that the materials and settings of the sub-meshes do not leak into the game's
  // state.
  SPipelineState state = *mState;
  state.Declaration = SMeshGeometry::Declaration();
  long result = S_OK;
  for (int i = 0; i < mesh.GetSubMeshCount() && i < static_cast<int>(geometry->Parts.size()); ++i) {
    SMeshPart& part = geometry->Parts[i];
    if (part.VertexCount == 0) continue;
    // The parts belong to the shared geometry, so the first copy drawn builds the buffer for the
    // others. The laid-out vertices are dropped after the upload and have to be expanded again
    // when the device copy dies.
    if (!part.Device || !part.Device->IsAlive()) {
      std::vector<SMeshVertex> vertices;
      // A part that cannot be laid out is skipped without failing the draw, and is tried again
      // next time.
      if (!geometry->Expand || !geometry->Expand(i, vertices)) continue;
      part.Device = mDevice->CreateBuffer(vertices.data(), vertices.size() * sizeof(SMeshVertex));
    }
    CSubMesh sub;
    mesh.GetSubMesh(i, sub);
    state.Seting = SetingOrDefault(sub.RenderSetingID);
    state.Material.Diffuse = sub.Diffuse;
    state.Material.Ambient = sub.Ambient;
    bool lit = state.Seting.Lighting && state.LightEnabled;
    // When lit, the material already carries the diffuse colour, and tinting as well would apply
    // it twice.
    state.Tint = lit ? Vec4(1, 1, 1, 1) : sub.Diffuse;
    const CTexture* texture = mesh.GetTexture(i);
    state.Texture = texture ? Upload(texture->GetData()) : nullptr;
    SDrawSource source;
    source.Buffer = part.Device.get();
    source.Stride = sizeof(SMeshVertex);
    source.VertexCount = part.VertexCount;
    if (!source.Buffer || FAILED(mDevice->Draw(state, PT_TRIANGLELIST, source))) result = E_FAIL;
  }
  return result;
}

// Builds one buffer holding the text once per pass, so that DrawTextPass can select a pass by
// offset. Five glyphs with shadow and outline make 1 + 8 + 1 = 10 passes of 30 vertices, 300 in
// total. Null means there is nothing to draw or no buffer could be made; DrawTextA then returns
// success.
const CTextCache::SEntry* CRenderSystem::LayOutText(const CTextCache::SKey& key, CFont& font,
                                                    const kyrmath::Rect2& rect) {
  std::vector<SGlyphQuad> quads;
  font.BuildQuads(key.Text, rect, key.Orientation, key.Clip, quads);
  if (quads.empty()) return nullptr;
  // The passes in drawing order: the shadow, the outline's eight steps, the text itself.
  struct SPass {
    uint32_t Colour;
    float Dx, Dy;
  };
  std::vector<SPass> passes;
  // The shadow lies two pixels right and down, behind the later passes.
  if (key.Effect & TEXT_EFFECT_SHADOW) passes.push_back({key.EffectColour, 2.0f, 2.0f});
  // The eight neighbours at one pixel's distance; the centre is left to the text itself.
  if (key.Effect & TEXT_EFFECT_OUTLINE)
    for (const auto& o : {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
      passes.push_back({key.EffectColour, static_cast<float>(o.first), static_cast<float>(o.second)});
  passes.push_back({key.Colour, 0.0f, 0.0f});
  std::vector<STextVertex> vertices;
  vertices.reserve(passes.size() * quads.size() * 6);
  for (const SPass& p : passes) {
    for (const SGlyphQuad& q : quads) {
      const STextVertex corners[4] = {{q.X0 + p.Dx, q.Y0 + p.Dy, 0, p.Colour, q.U0, q.V0},
                                      {q.X1 + p.Dx, q.Y0 + p.Dy, 0, p.Colour, q.U1, q.V0},
                                      {q.X0 + p.Dx, q.Y1 + p.Dy, 0, p.Colour, q.U0, q.V1},
                                      {q.X1 + p.Dx, q.Y1 + p.Dy, 0, p.Colour, q.U1, q.V1}};
      // Two triangles that share the diagonal from the top right to the bottom left corner.
      for (int c : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners[c]);
    }
  }
  CTextCache::SEntry entry;
  entry.Buffer = mDevice->CreateBuffer(vertices.data(), vertices.size() * sizeof(STextVertex));
  if (!entry.Buffer) return nullptr;
  entry.PassVertices = static_cast<uint32_t>(quads.size() * 6);
  entry.Passes = static_cast<uint32_t>(passes.size());
  // Kept under the atlas size the layout left: new glyphs may have made it grow.
  CTextCache::SKey laidOut(font, rect, key.Text, key.Clip, key.Colour, key.Effect, key.EffectColour,
                           key.Orientation);
  return &mTexts.Keep(laidOut, std::move(entry));
}

// The offset skips whole passes: at 30 vertices of 24 bytes, pass 2 starts at byte 1440. An id
// without a setting, such as -1, gets the plain text setting.
long CRenderSystem::DrawTextPass(const SPipelineState& base, const CTextCache::SEntry& text, uint32_t pass,
                                 int renderSeting) {
  SPipelineState state = base;
  const SRenderSeting* seting = mSetings.GetRenderSeting(renderSeting);
  state.Seting = seting ? *seting : TextSeting();
  SDrawSource source;
  source.Buffer = text.Buffer.get();
  source.Stride = sizeof(STextVertex);
  source.Offset = static_cast<std::size_t>(pass) * text.PassVertices * sizeof(STextVertex);
  source.VertexCount = text.PassVertices;
  return mDevice->Draw(state, PT_TRIANGLELIST, source);
}

// Finds or builds the laid-out text, then draws its passes in pixel space. The draws below must
// follow the pass order of LayOutText, since they are matched by a running number alone.
long CRenderSystem::DrawTextA(CFont& font, const kyrmath::Rect2& rect, const char* text, int eraseFlag,
                              uint32_t colour, uint32_t effect, uint32_t effectColour, int orientation) {
  if (!font.IsCreated() || !text || !mReady) return E_FAIL;
  if (mDevice->IsNull() || !*text) return S_OK;
  const CTextCache::SKey key(font, rect, text, eraseFlag != 0, colour, effect, effectColour, orientation);
  const CTextCache::SEntry* laidOut = mTexts.Find(key);
  if (!laidOut) laidOut = LayOutText(key, font, rect);
  if (!laidOut) return S_OK;
  // A copy again: text needs its own projection and declaration, and the game's state must be
  // unchanged afterwards.
  SPipelineState base = *mState;
  base.View.SetIdentity();
  base.Projection = PixelProjection();
  base.Declaration = TextDeclaration();
  base.TextureTransform = false;
  base.Tint = Vec4(1, 1, 1, 1);
  base.Interface = true;
  base.InterfaceDepth = false;
  // Comes after the layout, which may have added glyphs to the atlas that this text needs.
  base.Texture = Upload(font.GetAtlas());
  long result = S_OK;
  uint32_t pass = 0;
  // The pass number advances even when a draw fails, so the remaining passes still find their own
  // vertices.
  auto draw = [&](int seting) {
    if (FAILED(DrawTextPass(base, *laidOut, pass++, seting))) result = E_FAIL;
  };
  // A font without its own shadow setting uses its text setting here; the outline does the same.
  if (effect & TEXT_EFFECT_SHADOW)
    draw(font.GetRenderSetingShadow() >= 0 ? font.GetRenderSetingShadow() : font.GetRenderSeting());
  if (effect & TEXT_EFFECT_OUTLINE)
    for (int step = 0; step < 8; ++step)
      draw(font.GetRenderSetingEffect() >= 0 ? font.GetRenderSetingEffect() : font.GetRenderSeting());
  // Drawn last, so that the text lies over its shadow and outline.
  draw(font.GetRenderSeting());
  return result;
}

}  // namespace kyrcore
