// Model holders, selection and click objects on the null drawing device, with the sample art of the
// build's Data tree.
#include "scene/ClickGameObj.h"
#include "scene/SelectionObject.h"
#include "scene/SimpleObject.h"

#include "core/Core.h"
#include "app/Game.h"
#include "base/Useful.h"
#include "game/StaticObject3D.h"
#include "render/RenderSystem.h"
#include "src/scene/LogRecorder.h"
#include "support/TestScreen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using kyrmath::Vec3;

namespace {

// Models to be drawn come from the first file and the meshes used for click tests from the second.
const char* const kModels = "Data\\Models\\Samples.KYRM";
const char* const kPicks = "Data\\Models\\Samples.KYRT";

// The tolerance takes up float rounding, for instance in the direction that comes from an angle.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class SceneObjects : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(test_screen::StartNullRender(*mCore.GetRender(), nullptr));
    // Some calls are handed the core and others, such as Init, get only a record, so the global
    // must point to this core as well.
    gCore = &mCore;
  }
  // The global is cleared before mCore is destroyed with the fixture, so it does not dangle
  // between tests.
  void TearDown() override { gCore = nullptr; }

  kyrcore::CCore mCore;
};

// Only the click mesh and the count limit are set, so objects made from this record have no
// picture to load.
SInitInfoClick ClickInfo(const char* clickMesh, int maxCount) {
  SInitInfoClick info;
  info.fnameClick = kPicks;
  info.modelClick = clickMesh;
  info.MaxCount = maxCount;
  return info;
}

// What a level does with a click: the object hit nearest the camera wins.
const CRenderObject* Nearest(const std::vector<const CRenderObject*>& objects, const Vec3& point) {
  const CRenderObject* best = nullptr;
  // The start value lies far below the depths used here, so the first hit is accepted whatever its
  // sign.
  float bestDepth = -1e9f;
  for (const CRenderObject* o : objects) {
    float depth = 0;
    // A larger depth is nearer to the camera. The strict comparison keeps the earlier object when
    // two depths are equal.
    if (o->HitTest(point, depth) && depth > bestDepth) {
      best = o;
      bestDepth = depth;
    }
  }
  return best;
}

}  // namespace

TEST_F(SceneObjects, SimpleObjectLoadsOnceAndOnlyWhatExists) {
  LogRecorder log;
  CSimpleObject empty, missing, quad;
  // An empty model name counts as success and leaves the holder without a model, while an unknown
  // name fails and is logged. Depth and position of an empty holder read as zero.
  EXPECT_TRUE(empty.LoadModel(&mCore, kModels, "", 1, 0, 1, 0, 1));
  EXPECT_EQ(empty.pModel, nullptr);
  EXPECT_FLOAT_EQ(empty.GetDepth(), 0.0f);
  ExpectNear(empty.GetPosition(), Vec3(0, 0, 0));
  EXPECT_FALSE(missing.LoadModel(&mCore, kModels, "NoSuchModel", 1, 0, 1, 0, 1));
  EXPECT_EQ(missing.pModel, nullptr);
  EXPECT_TRUE(log.Has("LoadModel failed"));

  ASSERT_TRUE(quad.LoadModel(&mCore, kModels, "SampleQuad", 1, 0, 1, 0, 1));
  kyrgame::CStaticObject3D* model = quad.pModel;
  // A holder does not replace its model by loading: the second call fails and the first model
  // stays, the same object as before.
  EXPECT_FALSE(quad.LoadModel(&mCore, kModels, "SampleBox", 1, 0, 1, 0, 1));
  EXPECT_TRUE(log.Has("Trying to overload model"));
  EXPECT_EQ(quad.pModel, model);
  EXPECT_EQ(model->GetRender2D(), 1);
  EXPECT_FLOAT_EQ(quad.GetDepth(), 1.0f);  // the file puts it at (5, 1, 0)

  quad.SetPosition(2, 4, 6);
  quad.SetScale(3);
  quad.SetAngle(static_cast<float>(M_PI / 2));
  ExpectNear(quad.GetPosition(), Vec3(2, 4, 6));
  // The scale applies to x and z only; the height stays at 1.
  ExpectNear(model->GetScale(), Vec3(3, 1, 3));
  ExpectNear(model->GetDirection(), Vec3(1, 0, 0));
  quad.Release();
  EXPECT_EQ(quad.pModel, nullptr);
}

// Unlike a second load, MakeModel succeeds on a holder that is already filled. The box must have
// submeshes at first, or the count of 0 afterwards would prove nothing.
TEST_F(SceneObjects, AMadeModelIsEmptyAndTakesThePlaceOfTheModelHeld) {
  CSimpleObject picture;
  ASSERT_TRUE(picture.LoadModel(&mCore, kModels, "SampleBox", 1, 0, 1, 0, 1));
  ASSERT_GT(picture.pModel->GetMesh().GetSubMeshCount(), 0);
  kyrgame::CStaticObject3D& made = picture.MakeModel(&mCore);
  // The reference returned is the held model itself, not a copy, so changes through it show in the
  // holder.
  EXPECT_EQ(&made, picture.pModel);
  EXPECT_EQ(made.GetMesh().GetSubMeshCount(), 0);
  picture.Release();
  EXPECT_EQ(picture.pModel, nullptr);
}

TEST_F(SceneObjects, LoadModel2DLoadsTheNamedModelDrawnIn2D) {
  CSimpleObject quad, missing;
  ASSERT_TRUE(quad.LoadModel2D(&mCore, kModels, "SampleQuad"));
  ASSERT_NE(quad.pModel, nullptr);
  EXPECT_EQ(quad.pModel->GetRender2D(), 1);
  EXPECT_FLOAT_EQ(quad.GetDepth(), 1.0f);
  // The short form also refuses to load over a model that is already held.
  EXPECT_FALSE(quad.LoadModel2D(&mCore, kModels, "SampleBox"));
  EXPECT_FALSE(missing.LoadModel2D(&mCore, kModels, "NoSuchModel"));
  EXPECT_EQ(missing.pModel, nullptr);
}

// The holder's SetAlpha stores the value as given, while the free function limits it to 0..1. For
// 1.7 the first leaves 1.7 and the second 1.0.
TEST_F(SceneObjects, AlphaOfHolderIsRawAndOfHelperClamped) {
  CSimpleObject box;
  ASSERT_TRUE(box.LoadModel(&mCore, kModels, "SampleBox", 1, 0, 1, 0, 1));
  // The submesh is fetched anew for each reading, as GetSubMesh fills a local variable that would
  // not follow later changes.
  auto alpha = [&] {
    kyrcore::CSubMesh sub;
    box.pModel->GetMesh().GetSubMesh(0, sub);
    return sub.Diffuse.w;
  };
  struct Case {
    float given, helper;
  } cases[] = {{0.4f, 0.4f}, {1.7f, 1.0f}, {-0.2f, 0.0f}};
  for (const Case& c : cases) {
    // The raw value goes in first, so the helper must really overwrite an out-of-range value and
    // not just leave it alone.
    box.SetAlpha(c.given);
    EXPECT_FLOAT_EQ(alpha(), c.given);
    EXPECT_TRUE(SetAlpha(box.pModel, c.given));
    EXPECT_FLOAT_EQ(alpha(), c.helper);
  }
  LogRecorder log;
  // A null model is reported by a false result and a log entry, not by a crash.
  EXPECT_FALSE(SetAlpha(nullptr, 1.0f));
  EXPECT_FALSE(SetColor(nullptr, 1, 1, 1, 1));
  EXPECT_TRUE(log.Has("Null object in SetAlpha"));
  EXPECT_TRUE(log.Has("Null object in SetColor"));
}

// BEFORE and OVER put the selection under the model, and NONE and AFTER put it on top. The upper
// layer is raised by 0.016 in y, so at y = 2 it stands at 2.016.
TEST_F(SceneObjects, SelectionLayersFollowTheRenderOrder) {
  struct Case {
    int order;
    bool selectionBelow;
  } cases[] = {{SInitInfoSelection::NONE, false},
               {SInitInfoSelection::BEFORE, true},
               {SInitInfoSelection::OVER, true},
               {SInitInfoSelection::AFTER, false}};
  for (const Case& c : cases) {
    SInitInfoSelection info;
    info.fnameModel = info.fnameSelection = kModels;
    info.modelModel = "SampleBox";
    info.modelSelection = "SampleQuad";
    info.roSelection = c.order;
    CSelectionObject o;
    ASSERT_TRUE(o.Init(&info));
    ASSERT_NE(o.pModel, nullptr);
    ASSERT_NE(o.pSelection, nullptr);
    EXPECT_EQ(o.nRenderOrder, c.order);
    EXPECT_EQ(o.bShow, 1);
    EXPECT_EQ(o.bSelected, 0);
    o.SetPositionXYZ(1, 2, 3);
    const Vec3 above(1, 2.016f, 3);
    ExpectNear(o.pSelection->GetPosition(), c.selectionBelow ? Vec3(1, 2, 3) : above);
    ExpectNear(o.pModel->GetPosition(), c.selectionBelow ? above : Vec3(1, 2, 3));
    // The object's own depth stays at its y, whichever layer was raised.
    EXPECT_FLOAT_EQ(o.GetDepth(), 2.0f);
  }
}

// A missing picture is logged but does not fail Init. Moving and drawing must therefore cope with
// both model pointers being null.
TEST_F(SceneObjects, SelectionInitGoesOnWithoutItsModels) {
  LogRecorder log;
  SInitInfoSelection info;
  info.fnameModel = info.fnameSelection = kModels;
  info.modelModel = "NoSuchModel";
  info.modelSelection = "NoSuchSelection";
  CSelectionObject o;
  EXPECT_TRUE(o.Init(&info));
  EXPECT_EQ(o.pModel, nullptr);
  EXPECT_EQ(o.pSelection, nullptr);
  EXPECT_TRUE(log.Has("Init Model"));
  EXPECT_TRUE(log.Has("Init Selection"));
  o.SetPositionXYZ(0, 0, 0);
  o.Render();

  SInitInfoPosition plain;  // not a selection record
  EXPECT_FALSE(o.Init(&plain));
  // A null record and a record of the wrong type are both refused, so a true result means that the
  // record at least fitted the class.
  EXPECT_FALSE(o.Init(nullptr));
  EXPECT_TRUE(log.Has("Base class init failed"));
}

// An object with a click mesh is tested against that mesh, and one without falls back to its
// rectangle. The meshes of low and high overlap at the origin, where high wins with depth 3.
TEST_F(SceneObjects, ClickMeshOrRectangleAndTheNearestWins) {
  CClickGameObj low, high, plain;
  const SInitInfoClick lowInfo = ClickInfo("SampleBox_click", 1);
  const SInitInfoClick highInfo = ClickInfo("SampleBox_click_high", 1);
  SInitInfoClick plainInfo;
  plainInfo.dRect = kyrmath::Rect2(-1, -1, 1, 1);
  ASSERT_TRUE(low.Init(&lowInfo));
  ASSERT_TRUE(high.Init(&highInfo));
  ASSERT_TRUE(plain.Init(&plainInfo));
  ASSERT_NE(low.pClick, nullptr);
  EXPECT_EQ(plain.pClick, nullptr);
  low.SetPositionXYZ(0, 0, 0);
  high.SetPositionXYZ(0, 0, 0);
  plain.SetPositionXYZ(4, 7, 0);
  // The order has low before high, so taking the first hit instead of the nearest would fail at
  // the origin.
  const std::vector<const CRenderObject*> all{&low, &high, &plain};
  struct Case {
    Vec3 point;
    const CRenderObject* winner;
  } cases[] = {
      {Vec3(0, 0, 0), &high},  {Vec3(-0.8f, 0, 0.5f), &low}, {Vec3(1.2f, 0, 0), &high},
      {Vec3(4, 0, 1), &plain}, {Vec3(10, 0, 0), nullptr},    {Vec3(-1.01f, 0, 0), nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Nearest(all, c.point), c.winner) << c.point.x << "," << c.point.z;
    for (const CRenderObject* o : all) {
      float scratch = 0;
      // The two hit queries must agree for each object and point, since they answer the same
      // question with and without a depth.
      EXPECT_EQ(o->HitTestPoint(c.point), o->HitTest(c.point, scratch));
    }
  }
  float depth = 0;
  ASSERT_TRUE(high.HitTest(Vec3(0, 0, 0), depth));
  // A mesh hit reports the height of the mesh at that point, not the object's y, which is 0 here.
  // The plain object below reports its y of 7.
  EXPECT_FLOAT_EQ(depth, 3.0f);
  ASSERT_TRUE(plain.HitTest(Vec3(4, 0, 0), depth));
  EXPECT_FLOAT_EQ(depth, 7.0f);

  // The click mesh moves with the object.
  low.SetPositionXYZ(10, 2, 0);
  EXPECT_FALSE(low.HitTestPoint(Vec3(0, 0, 0)));
  ASSERT_TRUE(low.HitTest(Vec3(10.5f, 0, -0.5f), depth));
  // The object's y of 2 is added to the height of the mesh, which is 1 there, so the depth is 3.
  EXPECT_FLOAT_EQ(depth, 3.0f);
}

// Either flag at zero is enough to block a hit, and this holds for the mesh and for the rectangle
// alike. The point tested is the centre of both objects, so a miss can only come from the flags.
TEST_F(SceneObjects, HiddenClickObjectIsNeverHit) {
  CClickGameObj meshed, plain;
  const SInitInfoClick meshInfo = ClickInfo("SampleBox_click", 1);
  SInitInfoClick plainInfo;
  plainInfo.dRect = kyrmath::Rect2(-1, -1, 1, 1);
  ASSERT_TRUE(meshed.Init(&meshInfo));
  ASSERT_TRUE(plain.Init(&plainInfo));
  ASSERT_NE(meshed.pClick, nullptr);
  meshed.SetPositionXYZ(0, 0, 0);
  plain.SetPositionXYZ(0, 0, 0);
  struct Case {
    uint8_t visible, show;
    bool hit;
  } cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    for (CClickGameObj* o : {&meshed, &plain}) {
      o->bVisible = c.visible;
      o->bShow = c.show;
      float depth = 0;
      // The flags are bytes, which a stream would print as characters, hence the casts to int.
      EXPECT_EQ(o->HitTest(Vec3(0, 0, 0), depth), c.hit) << int(c.visible) << int(c.show);
      EXPECT_EQ(o->HitTestPoint(Vec3(0, 0, 0)), c.hit) << int(c.visible) << int(c.show);
    }
  }
}

// A missing click mesh is logged and leaves pClick null, but Init still succeeds. The count set
// beforehand stays at 1, because Init takes the limit from the record and leaves the current
// number alone.
TEST_F(SceneObjects, ClickInitCopiesCountersAndSurvivesAMissingMesh) {
  LogRecorder log;
  SInitInfoClick info = ClickInfo("NoSuchClick", 3);
  info.ItemType = 12;
  info.ItemType2 = 13;
  info.Cost = 40;
  CClickGameObj o;
  o.nCount = 1;
  ASSERT_TRUE(o.Init(&info));
  EXPECT_TRUE(log.Has("Init Click"));
  EXPECT_EQ(o.pClick, nullptr);
  EXPECT_EQ(o.nItemType, 12);
  EXPECT_EQ(o.nItemType2, 13);
  EXPECT_EQ(o.nCost, 40);
  EXPECT_EQ(o.nMaxCount, 3);
  EXPECT_EQ(o.nCount, 1);
  // A plain click object has no action of its own, so Use returns false.
  EXPECT_FALSE(o.Use());

  SInitInfoSelection selection;  // a click object needs a click record
  EXPECT_FALSE(o.Init(&selection));
  EXPECT_TRUE(log.Has("Base class Init failed"));
}

// PutItem is refused at nMaxCount and TakeItem at zero, and a refused call leaves the count
// unchanged. With a limit of 2, "++---" gives "11110": the third take finds nothing left.
TEST_F(SceneObjects, ItemCountStaysWithinItsLimits) {
  struct Case {
    int maxCount;
    const char* calls;  // '+' PutItem, '-' TakeItem
    const char* results;
    int count;
  } cases[] = {
      {0, "+-", "00", 0},
      {2, "+++", "110", 2},
      {2, "++---", "11110", 0},
      {1, "-+-", "011", 0},
  };
  for (const Case& c : cases) {
    // The object is used without Init; the two counters are all that these calls need.
    CClickGameObj o;
    o.nMaxCount = c.maxCount;
    std::string results;
    for (const char* call = c.calls; *call; ++call)
      results += (*call == '+' ? o.PutItem() : o.TakeItem()) ? '1' : '0';
    EXPECT_EQ(results, c.results) << c.calls;
    EXPECT_EQ(o.nCount, c.count) << c.calls;
  }
}
