/*
 * Loads pictures written to two scratch folders and checks what the texture handles then hold.
 * Some tests go through the fixture's Render object, others through texture managers of their own,
 * so that decoding ahead can be compared with decoding on request. Handles share one decoded
 * picture per file, and its pixels may go before its size does. A picture that fails to decode
 * ahead is reported by the Load that asks for it.
 */
#include "render/Texture.h"

#include "engine/render/RenderFixtures.h"
#include "render/TextureManager.h"

#include <string>
#include <vector>

namespace {

using render_test::RenderTest;

class TextureLoad : public RenderTest {
protected:
  void SetUp() override {
    // The base set-up comes first, because the folders are registered with the Render object it
    // provides. First is registered before Second, and the search-order test depends on that.
    RenderTest::SetUp();
    First = render_test::ScratchFolder("textures-a");
    Second = render_test::ScratchFolder("textures-b");
    Render->AddTexturePath(First.c_str());
    Render->AddTexturePath(Second.c_str());
  }
  std::string First, Second;
};

TEST_F(TextureLoad, DecodesEveryImageKindWithItsSize) {
  // Width and height differ in each case, so a decoder that swapped them would be noticed.
  const struct {
    const char* Kind;
    int Width, Height;
  } cases[] = {{"png", 64, 32}, {"tga", 16, 48}, {"jpg", 40, 24}};
  for (const auto& c : cases) {
    std::string name = std::string("Picture.") + c.Kind;
    // Written to the second folder, so the search has to go on past the first, which lacks the
    // file.
    render_test::WriteFile(Second + "/" + name, render_test::ImageBytes(c.Kind, c.Width, c.Height));
    kyrcore::CTexture texture;
    ASSERT_EQ(Render->LoadTexture(name.c_str(), texture, 1, 0), S_OK) << c.Kind;
    EXPECT_EQ(texture.GetWidth(), c.Width) << c.Kind;
    EXPECT_EQ(texture.GetHeight(), c.Height) << c.Kind;
    EXPECT_STREQ(texture.GetName(), name.c_str());
  }
}

TEST_F(TextureLoad, FoldersAreSearchedInRegistrationOrder) {
  render_test::WriteFile(First + "/Same.png", render_test::ImageBytes("png", 8, 8));
  render_test::WriteFile(Second + "/Same.png", render_test::ImageBytes("png", 16, 16));
  render_test::WriteFile(Second + "/Only.png", render_test::ImageBytes("png", 4, 4));
  kyrcore::CTexture same, only, given;
  // Both folders hold this name: a width of 8 means the first folder won, 16 would mean the
  // second. The lookup also has to ignore case, as the file is Same.png.
  ASSERT_EQ(Render->LoadTexture("same.PNG", same), S_OK);
  EXPECT_EQ(same.GetWidth(), 8);
  ASSERT_EQ(Render->LoadTexture("Only.png", only), S_OK);
  EXPECT_EQ(only.GetWidth(), 4);
  // A name with its folder is taken as given first.
  std::string path = Second + "\\Same.png";
  ASSERT_EQ(Render->LoadTexture(path.c_str(), given), S_OK);
  EXPECT_EQ(given.GetWidth(), 16);
}

TEST_F(TextureLoad, HandlesOfOneFileShareThePicture) {
  render_test::WriteFile(First + "/Shared.png", render_test::ImageBytes("png", 8, 4));
  kyrcore::CTexture a, b;
  ASSERT_EQ(Render->LoadTexture("Shared.png", a), S_OK);
  ASSERT_EQ(Render->LoadTexture("Shared.png", b), S_OK);
  EXPECT_EQ(a.GetData(), b.GetData());
  // Releasing one handle empties only that handle, whose width then reads 0. The other still holds
  // the shared picture.
  a.Release();
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(b.GetWidth(), 8);
  EXPECT_EQ(a.GetWidth(), 0);
}

TEST_F(TextureLoad, MissingTextureFails) {
  kyrcore::CTexture texture;
  EXPECT_LT(Render->LoadTexture("Nowhere.png", texture), 0);
  EXPECT_LT(Render->LoadTexture(nullptr, texture), 0);
  EXPECT_TRUE(texture.IsEmpty());
  // One entry for each of the two failed loads, the null name included.
  EXPECT_EQ(Errors.size(), 2u);
}

// Pictures decoded ahead on workers are the pictures decoded when asked for, failures included.
TEST_F(TextureLoad, PreloadedPicturesEqualThoseLoadedWhenAskedFor) {
  const std::vector<std::string> names{"A.png", "b.TGA", "C.jpg", "D.png", "E.png", "F.tga"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Skips the letter and the dot, so "b.TGA" gives "TGA", which is then lowered for the image
    // generator. Widths grow by 4 with the index, from 8 to 28, so a picture handed out under the
    // wrong name would show.
    const std::string kind = names[i].substr(2);
    render_test::WriteFile(First + "/" + names[i],
                           render_test::ImageBytes(kind == "TGA" ? "tga" : kind, 8 + 4 * static_cast<int>(i), 12));
  }
  render_test::WriteFile(First + "/Broken.png", "not a picture");
  // Two managers over the same folder, so that neither can hand out a picture the other has
  // decoded.
  kyrcore::CTextureManager asked(true), ahead(true);
  asked.AddPath(First.c_str());
  ahead.AddPath(First.c_str());
  ahead.Preload(3);
  for (const std::string& name : names) {
    kyrcore::CTexture one, other;
    ASSERT_EQ(asked.Load(name.c_str(), one), S_OK) << name;
    ASSERT_EQ(ahead.Load(name.c_str(), other), S_OK) << name;
    EXPECT_EQ(other.GetWidth(), one.GetWidth()) << name;
    EXPECT_TRUE(other.GetData()->Pixels == one.GetData()->Pixels) << name;
  }
  kyrcore::CTexture broken;
  // The broken file was in the folder when Preload ran, yet its failure comes out here, as it
  // would without preloading.
  EXPECT_LT(ahead.Load("Broken.png", broken), 0);
  EXPECT_TRUE(broken.IsEmpty());
}

// Pictures decoded ahead and let go of before anyone asked are decoded again when asked for.
TEST_F(TextureLoad, PicturesDroppedAheadAreDecodedWhenAskedFor) {
  render_test::WriteFile(First + "/Ahead.png", render_test::ImageBytes("png", 12, 8));
  kyrcore::CTextureManager asked(true), ahead(true);
  asked.AddPath(First.c_str());
  ahead.AddPath(First.c_str());
  ahead.Preload(2);
  ahead.DropAhead();
  kyrcore::CTexture one, other;
  ASSERT_EQ(asked.Load("Ahead.png", one), S_OK);
  ASSERT_EQ(ahead.Load("Ahead.png", other), S_OK);
  EXPECT_EQ(other.GetWidth(), 12);
  EXPECT_TRUE(other.GetData()->Pixels == one.GetData()->Pixels);
}

// A file's picture kept for an upload that no frame draws lets go of its pixels after a while.
TEST_F(TextureLoad, AnUndrawnPictureLetsGoOfItsPixels) {
  render_test::WriteFile(First + "/Undrawn.png", render_test::ImageBytes("png", 8, 4));
  kyrcore::CTextureManager manager(true);
  manager.AddPath(First.c_str());
  kyrcore::CTexture texture;
  ASSERT_EQ(manager.Load("Undrawn.png", texture), S_OK);
  // Counting from 1 ends one frame short of the limit, so the pixels must still be there: 8 by 4
  // at 4 bytes each, 128 bytes. The EndFrame after the check is the one that reaches the limit.
  for (unsigned frame = 1; frame < kyrcore::CTextureManager::kUndrawnFrames; ++frame) manager.EndFrame();
  EXPECT_EQ(texture.GetData()->Pixels.size(), 8u * 4u * 4u);
  manager.EndFrame();
  EXPECT_TRUE(texture.GetData()->Pixels.empty());
  // Only the pixels are let go of; the size stays for code that lays out by it.
  EXPECT_EQ(texture.GetWidth(), 8);
}

// A manager going while its workers decode waits for them.
TEST_F(TextureLoad, AManagerGoesWhileItsPicturesAreDecoded) {
  for (int i = 0; i < 40; ++i)
    render_test::WriteFile(First + "/P" + std::to_string(i) + ".png", render_test::ImageBytes("png", 64, 64));
  // Repeated because how far the workers have got when the manager is destroyed differs from run
  // to run.
  for (int round = 0; round < 5; ++round) {
    kyrcore::CTextureManager manager(false);
    manager.AddPath(First.c_str());
    manager.Preload(4);
    // Declared after the manager, so the handle is destroyed first and never outlives it.
    kyrcore::CTexture texture;
    EXPECT_EQ(manager.Load("P39.png", texture), S_OK);
  }
}

}  // namespace
