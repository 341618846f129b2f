// The form framework on the test form: the load pipeline joining the description and the layout file,
// the drop-in, input through the 3D buttons, picking, a change of video mode, and releasing.
#include "interface/FormModel.h"

#include "base/Sounds.h"
#include "core/Status.h"
#include "game/MouseCursor.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/SubFormProxy.h"
#include "scene/LoadProgress.h"
#include "scene/RenderList.h"
#include "sound/Sound.h"
#include "src/interface/TestForm.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

using namespace interface_test;
using kyrmath::Vec3;

namespace {

// Points on the ground plane over the two 3D buttons, and one that hits neither a button nor a
// click mesh.
const Vec3 kOnOk(-6.0f, 0.0f, -4.0f);
const Vec3 kOnCancel(6.0f, 0.0f, -4.0f);
const Vec3 kNowhere(0.0f, 0.0f, 12.0f);
constexpr float kFrame = 0.07f;  // does not divide the drop-in's 0.6 s

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class FormModelTest : public InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    gOkClicks = gBackClicks = 0;
  }

  // The result is checked with EXPECT because ASSERT cannot be used in a function that returns a
  // value. A form whose load failed is therefore still handed to the test.
  std::unique_ptr<CTestForm> LoadForm(bool dropIn = true) {
    auto form = std::make_unique<CTestForm>(&Core, dropIn);
    EXPECT_EQ(form->Load(TestLayout().c_str(), nullptr), S_OK);
    return form;
  }

  // Runs one frame with the mouse at the given point. A press of 1 puts the left button down, 0
  // lets it go, and -1 does neither.
  void Step(CFormModel& form, const Vec3& mouse, int press = -1) {
    Frame(
        mouse, [&] { form.Update(kFrame, gMouseCursor); }, press);
  }

  // Runs the drop-in to its end; the number of frames it took.
  int Settle(CFormModel& form) {
    int frames = 0;
    // The limit of 100 frames turns a drop-in that never ends into a failed test instead of a
    // hang.
    while (form.bAnimating && frames < 100) {
      Step(form, kNowhere);
      ++frames;
    }
    return frames;
  }

  // Where every label, 2D button and 3D button caption is now.
  struct SPlaces {
    std::vector<Vec3> labels;
    Vec3 back;
    std::vector<kyrmath::Rect2> captions;
  };
  // A missing label is entered as a zero position so that the list index stays equal to the
  // label's slot, whereas missing 3D buttons are left out. Two forms compare well only if they
  // lack the same parts.
  SPlaces Places(const CFormModel& form) const {
    SPlaces places;
    for (int i = 0; i < form.nLabels; ++i)
      places.labels.push_back(form.GetLabel(i) ? form.GetLabel(i)->GetPosition() : Vec3(0, 0, 0));
    places.back = form.GetButton(0)->GetPosition();
    for (int i = 0; i < form.nButtonModels; ++i)
      if (form.GetButtonModel(i)) places.captions.push_back(form.GetButtonModel(i)->mTextRect);
    return places;
  }
  void ExpectPlaces(const SPlaces& actual, const SPlaces& expected) {
    // The sizes are asserted before the loop because it indexes both lists with the same i.
    ASSERT_EQ(actual.labels.size(), expected.labels.size());
    for (std::size_t i = 0; i < actual.labels.size(); ++i)
      ExpectNear(actual.labels[i], expected.labels[i], 0.01f);
    ExpectNear(actual.back, expected.back, 0.01f);
    ASSERT_EQ(actual.captions.size(), expected.captions.size());
    for (std::size_t i = 0; i < actual.captions.size(); ++i) {
      // Captions get a whole pixel of tolerance, against 0.01 for labels, and only their top left
      // corner is compared.
      EXPECT_NEAR(actual.captions[i].left, expected.captions[i].left, 1.0f);
      EXPECT_NEAR(actual.captions[i].top, expected.captions[i].top, 1.0f);
    }
  }
};

}  // namespace

TEST_F(FormModelTest, LoadsTheDescribedPartsByName) {
  auto form = LoadForm();
  EXPECT_EQ(form->nAfterLoads, 1);
  EXPECT_TRUE(form->bHadForm);

  // Labels: document order fills the two "Note" slots; the lower-case "label" and the unknown element
  // are no labels, and the label the description does not name is not made.
  ASSERT_NE(form->GetLabel(LABEL_TITLE), nullptr);
  EXPECT_STREQ(form->GetLabel(LABEL_TITLE)->GetText(), "Test form");
  EXPECT_STREQ(form->GetLabel(LABEL_NOTE_1)->GetText(), "First note");
  EXPECT_STREQ(form->GetLabel(LABEL_NOTE_2)->GetText(), "Second note");
  EXPECT_EQ(form->GetLabel(LABEL_MISSING), nullptr);
  EXPECT_EQ(form->GetLabel(LABEL_UNFIT), nullptr);
  EXPECT_TRUE(Logged("Init label Unfit."));
  ASSERT_NE(form->GetButton(0), nullptr);

  // Models from the form's mesh file; an empty name leaves an empty holder.
  ASSERT_NE(form->GetModel(MODEL_PANEL)->pModel, nullptr);
  ExpectNear(form->GetModel(MODEL_PANEL)->pModel->GetPosition(), Vec3(0, 1, 0));
  EXPECT_NE(form->GetModel(MODEL_BACK)->pModel, nullptr);
  // The holder itself exists and only its pModel is null, so callers have to check both levels.
  EXPECT_EQ(form->GetModel(MODEL_EMPTY)->pModel, nullptr);

  // 3D buttons: "Ok" from its own files, "Cancel" (written in lower case) from the form's files; the
  // described "Help" has no element.
  CButtonModel* ok = form->GetButtonModel(BUTTON_OK);
  CButtonModel* cancel = form->GetButtonModel(BUTTON_CANCEL);
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(form->GetButtonModel(BUTTON_HELP), nullptr);
  // The index is the button's slot in the description, which an absent "Help" must not shift.
  EXPECT_EQ(ok->nIndex, BUTTON_OK);
  EXPECT_EQ(cancel->nIndex, BUTTON_CANCEL);
  ExpectNear(cancel->GetPosition(), Vec3(6, 2, -4));
  EXPECT_NE(ok->mClickMesh, nullptr);
  EXPECT_NE(cancel->mClickMesh, nullptr);
  EXPECT_EQ(ok->mCallbacks[kCallbackClick], OnOk);
  EXPECT_EQ(cancel->mCallbacks[kCallbackClick], nullptr);
  // The Cancel element names no sound, font or style: it keeps those of the Ok element.
  EXPECT_NE(cancel->mSounds[kButtonSoundClick], nullptr);
  EXPECT_TRUE(cancel->mFonts[kButtonDefault].IsCreated());
  EXPECT_EQ(cancel->mTextInfo[kButtonActive].Color, 0xFFFFFF80u);
  EXPECT_EQ(cancel->mText, "Cancel");

  // Click meshes; the empty name is an empty slot.
  EXPECT_NE(form->GetClick(CLICK_LOW), nullptr);
  EXPECT_EQ(form->GetClick(CLICK_EMPTY), nullptr);

  // The render list holds the models (loaded or not) and the 3D buttons by ascending depth.
  const auto& list = form->mRenderList.mObjects;
  // The empty holder counts among MODEL_COUNT, and the 2 are "Ok" and "Cancel". "Help" was never
  // made and has no entry.
  EXPECT_EQ(list.size(), static_cast<std::size_t>(MODEL_COUNT + 2));
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1]->GetDepth(), list[i]->GetDepth());
  EXPECT_EQ(list.back()->GetDepth(), 2.0f);
}

TEST_F(FormModelTest, BrokenOrMissingLayoutFailsTheLoad) {
  for (const std::string& file : {TestLayout("Broken.xml"), TestLayout("NoSuchForm.xml")}) {
    // Without this, the message left by the first file could satisfy the check for the second one.
    Log.clear();
    CTestForm form(&Core);
    EXPECT_EQ(form.Load(file.c_str(), nullptr), E_FAIL) << file;
    EXPECT_TRUE(Logged("No load xml file " + file)) << file;
    EXPECT_EQ(form.nAfterLoads, 0);
    // A form whose load failed must still survive being drawn and updated, here even with no
    // cursor.
    form.Render();
    form.Update(kFrame, nullptr);
  }
}

TEST_F(FormModelTest, LayoutWithoutFormRootStillLoadsTheModels) {
  CTestForm form(&Core);
  EXPECT_EQ(form.Load(TestLayout("NoFormRoot.xml").c_str(), nullptr), S_OK);
  EXPECT_TRUE(Logged("NULL pointer Element"));
  EXPECT_TRUE(Logged("Null pointer Element"));
  EXPECT_FALSE(form.bHadForm);
  EXPECT_EQ(form.GetLabel(LABEL_TITLE), nullptr);
  EXPECT_EQ(form.GetButtonModel(BUTTON_OK), nullptr);
  // Models and click meshes come from the description's mesh files, not from the layout, so they
  // load even when the layout has no form element.
  EXPECT_NE(form.GetModel(MODEL_PANEL)->pModel, nullptr);
  EXPECT_NE(form.GetClick(CLICK_SIDE), nullptr);
}

TEST_F(FormModelTest, FailedAfterLoadFailsTheLoad) {
  CTestForm form(&Core);
  form.nAfterLoadResult = E_FAIL;
  EXPECT_EQ(form.Load(TestLayout().c_str(), nullptr), E_FAIL);
  EXPECT_TRUE(Logged("AfterLoad failed"));
  // Nothing after AfterLoad ran: no rest positions were recorded.
  EXPECT_TRUE(form.mModelRest.empty());
}

TEST_F(FormModelTest, FormWithoutMeshFileHasNoModels) {
  CTestForm form(&Core);
  // The mesh file has to be cleared before Load, which reads the description.
  form.mFormInfo.MeshFile = "";
  EXPECT_EQ(form.Load(TestLayout().c_str(), nullptr), S_OK);
  EXPECT_EQ(form.mModels, nullptr);
  // Here GetModel itself gives null because there is no array of holders at all, unlike an empty
  // model name, which leaves a holder without a model.
  EXPECT_EQ(form.GetModel(MODEL_PANEL), nullptr);
  // The buttons fall back to the empty mesh file: "Cancel" has no models, "Ok" has its own.
  EXPECT_EQ(form.GetButtonModel(BUTTON_CANCEL)->mStateModels[kButtonDefault].pModel, nullptr);
  EXPECT_NE(form.GetButtonModel(BUTTON_OK)->mStateModels[kButtonDefault].pModel, nullptr);
}

TEST_F(FormModelTest, ShowRunsTheDropInToItsRestPositions) {
  auto form = LoadForm();
  // The rest positions are read before Show, which moves the parts away from them at once.
  const Vec3 panelRest = form->GetModel(MODEL_PANEL)->pModel->GetPosition();
  const Vec3 okRest = form->GetButtonModel(BUTTON_OK)->GetPosition();
  const Vec3 titleRest = form->GetLabel(LABEL_TITLE)->GetPosition();

  ASSERT_EQ(form->Show(), 1);
  EXPECT_TRUE(form->bAnimating);
  // The parts start 28 units above their rest, the labels as far in pixels, transparent.
  ExpectNear(form->GetModel(MODEL_PANEL)->pModel->GetPosition(), panelRest + Vec3(0, 0, 28));
  ExpectNear(form->GetButtonModel(BUTTON_OK)->GetPosition(), okRest + Vec3(0, 0, 28));
  // Screen y grows downwards while world z points up the screen, so 28 units above becomes 28 *
  // 25.6 = 716.8 pixels subtracted.
  ExpectNear(form->GetLabel(LABEL_TITLE)->GetPosition(), titleRest - Vec3(0, 28 * 25.6f, 0), 0.01f);
  EXPECT_FLOAT_EQ(form->GetLabel(LABEL_TITLE)->GetAlpha(), 0.0f);

  // Halfway the parts have passed below their rest (the lowest point is at 70 %).
  Step(*form, kNowhere);
  Step(*form, kNowhere);
  Step(*form, kNowhere);
  Step(*form, kNowhere);
  Step(*form, kNowhere);
  Step(*form, kNowhere);
  // Six frames of 0.07 s make 0.42 s, which is 70 % of the 0.6 s drop-in.
  EXPECT_LT(form->GetButtonModel(BUTTON_OK)->GetPosition().z, okRest.z);

  const int frames = 6 + Settle(*form);
  // Eight frames reach only 0.56 s, so a ninth is needed, and it ends past the drop-in at 0.63 s.
  EXPECT_EQ(frames, 9);  // 0.6 s in frames of 0.07 s
  // The tight tolerance shows that the overshoot of the last frame is not played: the parts land
  // on the recorded rest position itself.
  ExpectNear(form->GetModel(MODEL_PANEL)->pModel->GetPosition(), panelRest, 1e-5f);
  ExpectNear(form->GetButtonModel(BUTTON_OK)->GetPosition(), okRest, 1e-5f);
  ExpectNear(form->GetLabel(LABEL_TITLE)->GetPosition(), titleRest, 1e-3f);
  EXPECT_FLOAT_EQ(form->GetLabel(LABEL_TITLE)->GetAlpha(), 1.0f);
  // Shown again, it starts over.
  form->Show();
  ExpectNear(form->GetButtonModel(BUTTON_OK)->GetPosition(), okRest + Vec3(0, 0, 28));
}

TEST_F(FormModelTest, ModelsWhoseFlagIsClearedStayAtRest) {
  auto form = LoadForm();
  const Vec3 backRest = form->GetModel(MODEL_BACK)->pModel->GetPosition();
  // The flags are kept per model and have to be changed before Show, which places the parts at
  // their start.
  form->mModelAnimated[MODEL_BACK] = false;
  form->Show();
  ExpectNear(form->GetModel(MODEL_BACK)->pModel->GetPosition(), backRest);
  // The panel rests at z = 0, so any other value proves that the drop-in did start for the models
  // still flagged.
  EXPECT_NE(form->GetModel(MODEL_PANEL)->pModel->GetPosition().z, 0.0f);
}

TEST_F(FormModelTest, NoInputDuringTheDropIn) {
  auto form = LoadForm();
  form->Show();
  // Pressed and released over "Ok" while it falls (it passes its rest around 70 % of the time).
  for (int i = 0; i < 8; ++i) Step(*form, kOnOk, i % 2 == 0 ? 1 : 0);
  // Eight frames are 0.56 s, so every press and release so far fell inside the drop-in.
  EXPECT_TRUE(form->bAnimating);
  Step(*form, kOnOk, 1);  // the last step of the drop-in
  EXPECT_FALSE(form->bAnimating);
  EXPECT_EQ(form->GetButtonModel(BUTTON_OK)->GetState(), kButtonDefault);
  // The keyboard is held back as well: the count stays at zero until the first frame after the
  // drop-in.
  EXPECT_EQ(form->nKeyboards, 0);
  Step(*form, kOnOk, 0);
  // The press came during the drop-in and was not taken up, so this release has no press to
  // complete and makes no click.
  EXPECT_EQ(gOkClicks, 0);
  EXPECT_EQ(form->nKeyboards, 1);
}

TEST_F(FormModelTest, DropInPlaysWindowFromEachTimeItStarts) {
  kyrsound::CSound sound(0, 0);
  if (Core.GetSound()->LoadSound("Window_From.ogg", sound, 0) == 0) GTEST_SKIP() << "no audio device";
  // The drop-in takes its sound from this slot of the global table, so the slot is filled before
  // Show and emptied again before the local sound is destroyed.
  gSounds[57] = &sound;
  auto form = LoadForm();
  form->Show();
  // A state of 0 means that the sound is playing.
  EXPECT_EQ(sound.IsState(), 0);
  // Stopping it first makes the second check prove a new start and not the tail of the first one.
  sound.Stop(0.0f);
  form->Show();
  EXPECT_EQ(sound.IsState(), 0);
  gSounds[57] = nullptr;
}

TEST_F(FormModelTest, EveryLoadAdvancesTheLoadingScreenFourTimes) {
  CLoadProgress progress;
  gLoadProgress = &progress;
  LoadForm();
  EXPECT_EQ(progress.GetStep(), 4);
  CTestForm failing(&Core);
  failing.nAfterLoadResult = E_FAIL;
  failing.Load(TestLayout().c_str(), nullptr);
  // The failed load adds only three steps, 4 + 3 = 7, so the fourth step comes after AfterLoad has
  // succeeded.
  EXPECT_EQ(progress.GetStep(), 7);
  gLoadProgress = nullptr;
}

TEST_F(FormModelTest, TwoDimensionalButtonRunsItsCallback) {
  auto form = LoadForm(false);
  kyrgame::CMouseCursor cursor(&Core);
  auto step = [&](int press) {
    // The 2D button is hit through the cursor's pixel position, while the 3D mouse point stays
    // away from the 3D buttons. Only the 2D path can react.
    Input().InjectMouseMove(512.0f, 700.0f);
    Frame(
        kNowhere,
        [&] {
          // The cursor is updated first so that the form sees this frame's position and button and
          // not those of the frame before.
          cursor.Update();
          form->Update(kFrame, &cursor);
        },
        press);
  };
  step(1);
  step(0);
  EXPECT_EQ(gBackClicks, 1);
  EXPECT_EQ(gOkClicks, 0);
}

TEST_F(FormModelTest, FormWithoutDropInTakesInputAtOnce) {
  auto form = LoadForm(false);
  EXPECT_EQ(form->Show(), 1);
  EXPECT_FALSE(form->bAnimating);
  // Without a drop-in no rest positions are recorded, as nothing will ever move the labels away
  // from them.
  EXPECT_TRUE(form->mLabelRest.empty());
  Step(*form, kOnOk, 1);
  Step(*form, kOnOk, 0);
  EXPECT_EQ(gOkClicks, 1);
}

TEST_F(FormModelTest, PressAndReleaseOverAButtonClicksOnce) {
  auto form = LoadForm();
  form->Show();
  Settle(*form);
  Step(*form, kOnOk);
  EXPECT_EQ(form->GetButtonModel(BUTTON_OK)->GetState(), kButtonActive);
  Step(*form, kOnOk, 1);
  EXPECT_EQ(form->GetButtonModel(BUTTON_OK)->GetState(), kButtonDown);
  const kyrsound::CSound* click = form->GetButtonModel(BUTTON_OK)->mSounds[kButtonSoundClick];
  // Without an audio device the sound is not loaded and has no state worth checking.
  if (click->IsLoaded()) {
    EXPECT_EQ(click->IsState(), 0);
  }
  Step(*form, kOnOk, 0);
  // One more idle frame over the button would expose a click that is repeated after the release.
  Step(*form, kOnOk);
  EXPECT_EQ(gOkClicks, 1);

  // Pressed beside it and released over it: no click.
  Step(*form, kNowhere, 1);
  // A click needs both halves on the same button. A release alone, even over "Ok", does not count.
  Step(*form, kOnOk, 0);
  Step(*form, kOnOk);
  EXPECT_EQ(gOkClicks, 1);
  // The other button has no click callback and leaves the count alone.
  Step(*form, kOnCancel, 1);
  Step(*form, kOnCancel, 0);
  EXPECT_EQ(gOkClicks, 1);
}

TEST_F(FormModelTest, DisabledButtonIgnoresInputAndStaysDisabledWhenShown) {
  auto form = LoadForm(false);
  CButtonModel* ok = form->GetButtonModel(BUTTON_OK);
  ok->SetStateNow(kButtonDisabled);
  // A button left down by an earlier showing is the contrast: Show puts it back to default but
  // leaves the disabled one alone.
  form->GetButtonModel(BUTTON_CANCEL)->SetStateNow(kButtonDown);
  form->Show();
  EXPECT_EQ(ok->GetState(), kButtonDisabled);
  EXPECT_EQ(form->GetButtonModel(BUTTON_CANCEL)->GetState(), kButtonDefault);
  Step(*form, kOnOk, 1);
  Step(*form, kOnOk, 0);
  EXPECT_EQ(gOkClicks, 0);
  EXPECT_EQ(ok->GetState(), kButtonDisabled);
}

TEST_F(FormModelTest, HoverFadesTheDrawnModelAtTheLayoutsSpeed) {
  auto form = LoadForm(false);
  CButtonModel* cancel = form->GetButtonModel(BUTTON_CANCEL);
  Step(*form, kOnCancel);  // 0.07 s at 8 per second
  EXPECT_EQ(cancel->GetState(), kButtonDefault);
  // 0.07 s * 8 per second = 0.56. The state stays default while the fade is under way, so the
  // drawn look runs ahead of the state.
  EXPECT_NEAR(cancel->mAlpha[kButtonActive], 0.56f, 1e-4f);
  Step(*form, kOnCancel);
  Step(*form, kOnCancel);
  // The second frame would bring the alpha to 1.12, past the full value, so the fade is over by
  // now and the state has followed.
  EXPECT_EQ(cancel->GetState(), kButtonActive);
  EXPECT_FLOAT_EQ(cancel->mAlpha[kButtonDefault], 0.0f);
}

TEST_F(FormModelTest, PickClickPrefersTheHighestHitAndThenTheLowerIndex) {
  auto form = LoadForm();
  struct Case {
    Vec3 point;
    int expected;
  };
  // The third and fourth points give -1: one hits nothing, and the other lies over a 3D button,
  // which is not a click mesh. The empty click slot must be passed over in the search.
  const Case cases[] = {{Vec3(-8, 0, 5), CLICK_HIGH}, {Vec3(8, 0, 5), CLICK_SIDE}, {kNowhere, -1}, {kOnOk, -1}};
  for (const Case& c : cases) EXPECT_EQ(form->PickClick(c.point), c.expected) << c.point.x << " " << c.point.z;
}

TEST_F(FormModelTest, LabelTextIsSetOnlyForAnExistingLabel) {
  auto form = LoadForm();
  form->SetLabelText(LABEL_NOTE_2, "Changed");
  EXPECT_STREQ(form->GetLabel(LABEL_NOTE_2)->GetText(), "Changed");
  // The cases are a negative index, a described label that was never made, one past the last slot,
  // and a number far outside. Each call must do nothing.
  for (int index : {-1, int(LABEL_MISSING), int(LABEL_COUNT), 100}) form->SetLabelText(index, "Nowhere");
  EXPECT_STREQ(form->GetLabel(LABEL_TITLE)->GetText(), "Test form");
}

TEST_F(FormModelTest, WidgetPlacementIsOnTheVirtualScreen) {
  auto form = LoadForm();
  ExpectNear(form->GetLabel(LABEL_TITLE)->GetPosition(), Vec3(512, 215, 0));
  // A direction (1, 0, 0) turns the label a quarter turn: its x axis becomes (0, -1), its y axis (1, 0).
  const kyrmath::Mat4& side = form->GetLabel(LABEL_SIDE)->GetWorld();
  // Elements 0 and 1 hold the label's x axis, 4 and 5 its y axis, and 12 the x of its position.
  EXPECT_NEAR(side[0], 0.0f, 1e-6f);
  EXPECT_NEAR(side[1], -1.0f, 1e-6f);
  EXPECT_NEAR(side[4], 1.0f, 1e-6f);
  EXPECT_NEAR(side[5], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(side[12], 120.0f);
  // A direction without x and y keeps the upright placement.
  const kyrmath::Mat4& level = form->GetLabel(LABEL_LEVEL)->GetWorld();
  for (int i : {0, 5, 10, 15}) EXPECT_FLOAT_EQ(level[i], 1.0f);
  for (int i : {1, 4}) EXPECT_FLOAT_EQ(level[i], 0.0f);

  ChangeScreen(800, 600);
  // Placement is worked out when a form is loaded, so a second form is loaded after the change of
  // screen.
  CTestForm small(&Core);
  ASSERT_EQ(small.Load(TestLayout().c_str(), nullptr), S_OK);
  // Layout positions are for 1024 x 768 and are scaled per axis: 512 * 800 / 1024 = 400, and 215 *
  // 600 / 768 is about 168.
  ExpectNear(small.GetLabel(LABEL_TITLE)->GetPosition(), Vec3(400, 215.0f * 600 / 768, 0));
  ExpectNear(small.GetLabel(LABEL_NOTE_2)->GetPosition(), Vec3(400, 345.0f * 600 / 768, 0));
}

TEST_F(FormModelTest, ReInitKeepsEveryWidgetInPlaceBeforeAndAfterADropIn) {
  auto form = LoadForm();
  form->Show();
  Settle(*form);
  const SPlaces large = Places(*form);

  ChangeScreen(800, 600);
  // A form loaded fresh at the new size gives the expected places, so the test needs no copy of
  // the scaling rules.
  CTestForm reference(&Core);
  ASSERT_EQ(reference.Load(TestLayout().c_str(), nullptr), S_OK);
  const SPlaces small = Places(reference);
  EXPECT_NEAR(small.labels[LABEL_TITLE].x, 400.0f, 1e-3f);

  EXPECT_EQ(form->ReInit(nullptr), S_OK);
  ExpectPlaces(Places(*form), small);
  // A second drop-in ends on the recorded rest positions. Had ReInit moved only the widgets, they
  // would now land on their places for the old screen.
  form->Show();
  Settle(*form);
  ExpectPlaces(Places(*form), small);

  // Going back to the first size shows that nothing is lost or scaled twice over two changes.
  ChangeScreen(1024, 768);
  EXPECT_EQ(form->ReInit(nullptr), S_OK);
  ExpectPlaces(Places(*form), large);
  form->Show();
  Settle(*form);
  ExpectPlaces(Places(*form), large);
}

TEST_F(FormModelTest, ReleaseLeavesEveryPartMissingAndEveryOperationSafe) {
  auto form = LoadForm();
  // The drop-in is started so that the release happens in the middle of it, with rest positions
  // recorded and parts in motion.
  form->Show();
  EXPECT_EQ(form->Release(0), S_OK);
  // The counts keep their values after the release while the slots are empty, so every loop over
  // them has to check for null.
  EXPECT_EQ(form->nLabels, LABEL_COUNT);
  EXPECT_EQ(form->GetLabel(LABEL_TITLE), nullptr);
  EXPECT_EQ(form->GetButtonModel(BUTTON_OK), nullptr);
  EXPECT_EQ(form->GetModel(MODEL_PANEL), nullptr);
  EXPECT_EQ(form->GetClick(CLICK_LOW), nullptr);
  EXPECT_TRUE(form->mRenderList.mObjects.empty());
  form->Render();
  Step(*form, kOnOk, 1);
  form->SetLabelText(LABEL_TITLE, "x");
  // This point hits a click mesh on a loaded form, so -1 here comes from the release.
  EXPECT_EQ(form->PickClick(Vec3(-8, 0, 5)), -1);
  form->PrepareShowAnimation();
  form->StartShowAnimation();
  form->LoadTextures();
  form->UnloadTextures();
  EXPECT_EQ(form->ReInit(nullptr), S_OK);
  EXPECT_EQ(form->Show(), 1);
  EXPECT_EQ(form->Hide(), 1);
}

TEST_F(FormModelTest, CreateCopiesTheDescriptionAndLoads) {
  CTestForm described(&Core);
  // A plain form takes over the description of another one, so a form can be built without a class
  // of its own.
  CFormModel form(&Core);
  EXPECT_EQ(form.Create(TestLayout().c_str(), described.mFormInfo), S_OK);
  EXPECT_EQ(form.nButtonModels, BUTTON_MODEL_COUNT);
  EXPECT_NE(form.GetButtonModel(BUTTON_OK), nullptr);
  EXPECT_NE(form.GetLabel(LABEL_TITLE), nullptr);
}

namespace {
// A panel that counts how often it is drawn.
class CCountingForm : public CFormModel {
public:
  using CFormModel::CFormModel;
  // Draws nothing and only counts, so the panel can be used without ever being loaded.
  long Render() override {
    ++nRenders;
    return 0;
  }
  int nRenders = 0;
};
}  // namespace

TEST_F(FormModelTest, SubFormProxyDrawsItsFormAtItsDepth) {
  // The panel and the proxy are declared before the form whose list will point to the proxy, so
  // they are destroyed after it.
  CCountingForm panel(&Core);
  CSubFormProxy proxy;
  // A proxy with no form set must accept being drawn.
  proxy.Render();
  proxy.Set(&panel, 40.0f);
  EXPECT_FLOAT_EQ(proxy.GetDepth(), 40.0f);
  // The proxy is there for drawing only and takes no hits, even at a point where a button lies.
  EXPECT_FALSE(proxy.HitTestPoint(kOnOk));

  auto form = LoadForm(false);
  form->mRenderList.Add(&proxy);
  form->mRenderList.SortByDepth();
  // Its depth of 40 is beyond the form's own greatest depth of 2, so sorting puts it last.
  EXPECT_EQ(form->mRenderList.mObjects.back(), &proxy);
  form->Render();
  EXPECT_EQ(panel.nRenders, 1);
  // Release only detaches the panel. The proxy stays in the list, and drawing it from then on does
  // nothing.
  proxy.Release();
  form->Render();
  EXPECT_EQ(panel.nRenders, 1);
}
