#pragma once
// CRenderSystem: the game's drawing service. It owns the device (OpenGL, or the null device for headless
// runs), the named render settings and vertex declarations, the texture, mesh-file and font managers,
// and the transform and state that the next draw uses. Textures, meshes and fonts stay valid across
// ReleaseAndSave / ReInit: they are uploaded again when next drawn.
#include "core/MString.h"
#include "math/KyrMath.h"
#include "render/Font.h"
#include "render/Mesh.h"
#include "render/RenderSetingsManager.h"
#include "render/TextCache.h"
#include "render/Texture.h"
#include "render/VertexBuffer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kyrcore {

class CDeviceTexture;
class CRenderDevice;
class CTextureManager;
class CMeshFileCache;
class CFontManager;
struct SDrawSource;
struct SGlyphQuad;
struct SPipelineState;
struct STextureData;

// What the application asks FindMode for. Format 22 is 32-bit XRGB; modes smaller than MinWidth x
// MinHeight are left out. The flags are accepted as the application passes them (all 1).
struct SFindModeParams {
  int32_t Format = 22;
  std::vector<int32_t> Formats{22};
  int32_t BitsPerPixel = 32;
  int32_t MinWidth = 800;
  int32_t MinHeight = 600;
  int32_t Flags[4] = {1, 1, 1, 1};
};

// One entry of the display-mode list: a size, its bits per pixel and the refresh rates offered.
struct SDisplayModeI {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t BitsPerPixel = 32;
  std::vector<int> RefreshRates;
};

// The device settings, all 32-bit signed, in this order.
struct SDevInitParams {
  int32_t Version = 1;     // always 1
  int32_t FullScreen = 1;  // 1 full screen, 0 windowed
  int32_t Width = 1024;
  int32_t Height = 768;
  int32_t RefreshRate = 85;
  int32_t Format = 22;    // always 22 (32-bit XRGB)
  int32_t Antialias = 0;  // samples; an unsupported value falls back to none
  int32_t Wide = 0;       // 1: the world is widened to the screen's aspect
  int32_t modeIndex = 0;  // position of the chosen entry in the display-mode list
};

// The one directional light (Type 3) and the material colours lit by it. Colours are r, g, b, a in 0..1.
struct SLight {
  int32_t Type = 3;
  kyrmath::Vec4 Diffuse{1, 1, 1, 1};
  kyrmath::Vec4 Specular{0, 0, 0, 0};
  kyrmath::Vec4 Ambient{0, 0, 0, 0};
  kyrmath::Vec3 Position{0, 0, 0};
  kyrmath::Vec3 Direction{0, -1, 0};
  float Range = 0.0f;
  float Falloff = 0.0f;
  float Attenuation0 = 1.0f;
  float Attenuation1 = 0.0f;
  float Attenuation2 = 0.0f;
  float Theta = 0.0f;
  float Phi = 0.0f;
};

struct SMaterial {
  kyrmath::Vec4 Diffuse{1, 1, 1, 1};
  kyrmath::Vec4 Ambient{1, 1, 1, 1};
  kyrmath::Vec4 Specular{0, 0, 0, 0};
  kyrmath::Vec4 Emissive{0, 0, 0, 0};
  float Power = 0.0f;
};

class CRenderSystem {
public:
  CRenderSystem();
  ~CRenderSystem();
  CRenderSystem(const CRenderSystem&) = delete;
  CRenderSystem& operator=(const CRenderSystem&) = delete;

  // --- Device ---------------------------------------------------------------------------------------
  // Fills the list; 1024 x 768 and 800 x 600 are always offered where the desktop holds them.
  long FindMode(const SFindModeParams& query, std::vector<SDisplayModeI>& modes);
  // window: the SDL_Window* made with SDL_WINDOW_OPENGL (may be null with the null device). The record
  // is kept by reference for UpdateWideKoef.
  long Init(void* window, SDevInitParams& params);
  long ReInit(void* window, SDevInitParams& params);
  // Drops the device's objects before the window changes; every resource record stays.
  long ReleaseAndSave();
  void Release();
  // Frames put on the screen so far; a frame whose picture is the one shown is left out.
  uint64_t GetShownFrames() const;
  // The pixels drawn for the last frame shown (fewer than the screen's when only its changes were).
  long long GetDrawnPixels() const;
  bool IsNullDevice() const;
  long TestCooperativeLevel();
  long Begin();
  // Clears colour (ARGB) and depth.
  long Clear(uint32_t colour = 0xFF000000u);
  // Ends the frame and shows it.
  long End();
  // The screen the game lays out for: the display mode's size, also in a larger full-screen window.
  int GetScreenWidth() const { return mScreenWidth; }
  int GetScreenHeight() const { return mScreenHeight; }
  // Width / height divided by 4 / 3 when the wide flag is set, else 1.
  float GetWideKoef() const { return mWideKoef; }
  void UpdateWideKoef();
  // The desktop is wider than 4:3.
  bool IsWideMonitor() const;
  // Size of the interface world in units (40 x 30).
  void Set2DOrthoInfo(float width, float height);
  float Get2DOrthoWidth() const { return mOrthoWidth; }
  float Get2DOrthoHeight() const { return mOrthoHeight; }

  // --- Named render settings and vertex declarations -------------------------------------------------
  long LoadSetingsFromXml(const char* file, int replace = 1);
  CRenderSetingsManager& GetRenderSetingsManager() { return mSetings; }
  int GetRenderSetingID(const char* name) const { return mSetings.GetRenderSetingID(name); }
  int GetDeclarationID(const char* name) const { return mSetings.GetDeclarationID(name); }
  long BindRenderSeting(int id);
  long BindDeclaration(int id);

  // --- Transforms and states -------------------------------------------------------------------------
  // state: TS_VIEW, TS_PROJECTION, TS_WORLD or TS_TEXTURE0 (render/RenderStates.h).
  long SetTransform(int state, const kyrmath::Mat4& matrix);
  long GetTransform(int state, kyrmath::Mat4& matrix) const;
  // World transform to the identity.
  long SetTransformIdentity();
  long SetRenderState(int state, uint32_t value);
  long SetTextureStageState(int stage, int state, uint32_t value);
  long SetLight(const SLight& light);
  long LightEnable(bool enable);
  long SetMaterial(const SMaterial& material);

  // --- Resources -------------------------------------------------------------------------------------
  // Folders searched in registration order; a name with a folder is tried as given first.
  long AddModelPath(const char* folder);
  long AddTexturePath(const char* folder);
  // Starts parsing every mesh file of the model folders on worker threads; loads wait only for the
  // file they need.
  void PreloadModels();
  // The same for every picture of the texture folders.
  void PreloadTextures();
  // Lets go of the pictures decoded ahead that no load has taken yet; later loads decode their files.
  void DropTexturesAhead();
  // Registers the font described by description (its base name, e.g. "Font_interface", is the name
  // CreateFontA takes). The textures are not needed: glyphs come from the TTF the description names.
  long AddResourceFont(const char* texture, const char* description);
  long AddResourceFont(const char* textureL, const char* textureE, const char* description);
  // Buffers are sized on demand; accepted for the application's start-up.
  long AddInfoBuffer(int stream, uint32_t vertexFormat, int pool, int bytes);

  long LoadTexture(const char* file, CTexture& texture, int = 1, int = 0);
  // Model files (.KYRM): the object named name. The load values are accepted as the game passes them;
  // textures are always loaded (drop them with CMesh::UnLoadTexture).
  long LoadMesh(const char* file, CMesh& mesh, const char* name, int = 0, int = 0, int = 0);
  // Pick-mesh files (.KYRT): the triangles of the object named name.
  long LoadMesh(const char* file, CMeshTri& mesh, const char* name, int = 0, int = 0);
  // Point-set files (.KYRP): the points of the set named name, or of every set for a null name.
  long LoadMesh(const char* file, CMeshPoint& points, const char* name, int = 0);
  // name: a font registered with AddResourceFont; height in pixels (0: the description's size).
  long CreateFontA(CFont& font, const char* name, int height, int bold, int dynamic, int resource,
                   uint32_t maxChar);

  // --- Drawing ---------------------------------------------------------------------------------------
  long BindTexture(int stage, const CTexture* texture);
  long BindTexture(int stage, const CTexture& texture) { return BindTexture(stage, &texture); }
  // dynamic: the buffer is rewritten every frame (particles) and refilled in place on the device.
  long CreateVertexBuffer(CVertexBuffer& buffer, uint32_t bytes, bool dynamic = false);
  long SetVertexBuffer(int stream, CVertexBuffer* buffer, uint32_t stride);
  // Draws primCount primitives of the bound vertex buffer from startVertex, with the bound declaration.
  long DrawPrimitive(int type, uint32_t startVertex, uint32_t primCount);
  // The same from caller memory.
  long DrawPrimitiveUP(int type, uint32_t primCount, const void* vertices, uint32_t stride);
  // Pixel space with the origin at the top left (z 0..1), under the current world transform, until
  // EndInterfaceDraw. useDepth false: depth test and write are off meanwhile.
  long BeginInterfaceDraw(bool useDepth = false);
  long EndInterfaceDraw();
  // Draws the mesh under the current world transform, each sub-mesh with its render setting, texture
  // and colours.
  long RenderMesh(const CMesh& mesh);
  // Text in a screen rectangle (pixels) under the current world transform. eraseFlag non-zero: glyphs
  // outside the rectangle are left out. colour and effectColour are ARGB; effect: TEXT_EFFECT_* flags;
  // orientation: TEXT_LEFT/HCENTER/RIGHT plus TEXT_TOP/VCENTER/BOTTOM. '\n' starts a line.
  long DrawTextA(CFont& font, const kyrmath::Rect2& rect, const char* text, int eraseFlag, uint32_t colour,
                 uint32_t effect, uint32_t effectColour, int orientation);

private:
  long DrawVertices(int type, const SDrawSource& source);
  // Brings the device copy of the stream up to date for bytes [0, bytes); false when it cannot.
  bool UploadStream(uint32_t bytes);
  // Lays the text out into its passes on the device and keeps them; null when nothing shows.
  const CTextCache::SEntry* LayOutText(const CTextCache::SKey& key, CFont& font, const kyrmath::Rect2& rect);
  long DrawTextPass(const SPipelineState& base, const CTextCache::SEntry& text, uint32_t pass, int renderSeting);
  const CDeviceTexture* Upload(const std::shared_ptr<STextureData>& texture);
  const SRenderSeting& SetingOrDefault(int id) const;
  kyrmath::Mat4 PixelProjection() const;
  void ComputeWideKoef();

  std::unique_ptr<CRenderDevice> mDevice;
  CRenderSetingsManager mSetings;
  std::shared_ptr<CTextureManager> mTextures;
  std::unique_ptr<CMeshFileCache> mMeshFiles;
  std::unique_ptr<CFontManager> mFonts;
  CTextCache mTexts;
  std::unique_ptr<SPipelineState> mState;
  std::shared_ptr<STextureData> mBoundTexture;
  kyrmath::Mat4 mSavedView;
  kyrmath::Mat4 mSavedProjection;
  SDevInitParams* mParams = nullptr;
  CVertexBuffer* mStream = nullptr;
  uint32_t mStreamStride = 0;
  int mScreenWidth = 0;
  int mScreenHeight = 0;
  float mWideKoef = 1.0f;
  float mOrthoWidth = 40.0f;
  float mOrthoHeight = 30.0f;
  bool mReady = false;
};

}  // namespace kyrcore
