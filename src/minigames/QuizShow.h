#pragma once
// CQuizShow: what the three TV quizzes of the world map share (food and silhouettes, footprints, cat or
// dog items): a TV studio with pets on a stage, each under its own pair of lamps, two hosts, four TV
// sets showing the answers (the form's click meshes) and the studio lights, all from one model file.
// Host 1 walks in and opens the show with a speech dialog; then each question lights one pet (its
// voice sounds) and the player clicks the TV set with the thing that belongs to it. A highlight runs
// round the sets and stops on the one clicked, which lights green or red; a right answer sends 20 to
// the panel. When the questions are over host 2 closes the show, and once the last coin has landed
// the results window opens over the dimmed studio. Escape or "Menu" pauses the quiz. Each quiz
// supplies its studio list, its pets and things, and what happens between two questions.
#include "interface/FormModel.h"
#include "interface/SubFormProxy.h"
#include "minigames/PanelShow.h"
#include "render/Mesh.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CQuizShow : public CFormModel {
public:
  static constexpr int kAnswerSlots = 4;
  static constexpr int kMaxPlaces = 5;
  static constexpr int kCeilingLights = 7;
  static constexpr int kWaveLights = 3;
  static constexpr int kRightPay = 20;
  // The pets' buyer types in their table order; a pet's model is its code followed by "Z".
  static constexpr int kPetTypes = 10;
  static const char* const kPetCodes[kPetTypes];
  enum { PET_SX_W, PET_TO_M, PET_YA_M, PET_YA_W, PET_CH_M, PET_BI_M, PET_SX_M, PET_CH_W, PET_GR_W, PET_BI_W };

  // The states every quiz has; a quiz numbers its own from STATE_OWN on.
  enum {
    STATE_HOST_IN,
    STATE_INTRO,
    STATE_ASK,
    STATE_WRONG,
    STATE_RIGHT,
    STATE_RUN_TO_WRONG,
    STATE_RUN_TO_RIGHT,
    STATE_SET_DONE,
    STATE_HOST_OUT,
    STATE_FINISH,
    STATE_OWN
  };

  // What tells the quizzes' studios and shows apart.
  struct SSetup {
    std::vector<int> lamps;  // the stage places' lamp numbers (1 .. 5), one per stage position
    bool curtain;            // the show's picture covers the stage between two groups of questions
    int curtainState;        // the first of the three curtain states; -1 without a curtain
    bool spotlight;          // a random spotlight runs over the stage after each answer
    float goldTime;
    float silverTime;
    const char* source;      // where this quiz's failures are logged from
  };

  CQuizShow(kyrcore::CCore* core, SSetup setup);
  ~CQuizShow() override;

  // The studio's model list, built from the stage places that have lamps (numbers 1 .. 5) and whether
  // the show's banner (or an empty slot in its place) follows the red lamps.
  static std::vector<MString> StudioModels(const std::vector<int>& places, bool banner);
  // The same shuffle everywhere: entry i swaps with entry rand() mod (i + 1), i from 1 up.
  static void Shuffle(std::vector<int>& list);

  // The studio, then the dimmer (shown while the results or the pause menu lie over it).
  long Render() override;
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // The running dialog begins again; the panel fits the new screen.
  long ReInit(const kyrmath::Rect2* rect) override;
  long HandleKeyboard() override;
  // The quiz's meshes first (LoadQuizMeshes), then the stage, the answers, the hosts and the panel.
  long AfterLoad(TiXmlElement* form) override;
  // The studio with its pets, answers and panel, then the dialog bubbles.
  void RenderModels() override;
  // Starts the show afresh; 0 (and the main menu) without the studio.
  int Show() override;
  int Hide() override;
  void InitLayout() override {}

  // Makes a stage position the subject of the next question and fills the TV sets for it.
  void SetRoundSubject(int position);
  void BuildQuestion();

  // Studio model indices.
  int LampModel(int position) const { return 1 + position; }
  int SecondLampModel(int position) const { return 1 + nPlaces + position; }
  int HostModel(int host) const { return 1 + 2 * nPlaces + host; }
  int GreenLampModel(int slot) const { return 3 + 2 * nPlaces + kAnswerSlots + slot; }
  int RedLampModel(int slot) const { return 3 + 2 * nPlaces + 2 * kAnswerSlots + slot; }
  int CurtainModel() const { return 3 + 2 * nPlaces + 3 * kAnswerSlots; }
  int CeilingModel(int light) const { return CurtainModel() + 1 + light; }
  int GreyLampModel(int slot) const { return CeilingModel(kCeilingLights) + slot; }
  int InnerLightModel(int light) const { return GreyLampModel(kAnswerSlots) + light; }
  int OuterLightModel(int light) const { return InnerLightModel(kWaveLights) + light; }

  const int nPlaces;
  int nMode = 0;
  int nState = STATE_HOST_IN;
  int nLightsMode = 3;
  uint8_t bCycling = 0;
  float fCycleTimer = 0.0f;
  int nLastLit = 0;
  float fLightsTimer = 0.0f;
  int nSubject = -1;
  int nRightSlot = -1;
  int nChosenSlot = -1;
  float fCeiling[kCeilingLights] = {};
  float fLampTarget[kMaxPlaces] = {};
  float fLamp[kMaxPlaces] = {};
  float fItemAlphaTarget[kAnswerSlots] = {};
  float fItemAlpha[kAnswerSlots] = {};
  float fTint[kMaxPlaces] = {};
  float fTintTarget[kMaxPlaces] = {};
  int nHoverSlot = -1;
  float fHighlight[kAnswerSlots] = {};
  float fStageAlpha = 1.0f;
  CSimpleObject mStage[kMaxPlaces];
  CSimpleObject mAnswers[kAnswerSlots];
  int nSlotItem[kAnswerSlots] = {-1, -1, -1, -1};
  std::vector<int> mCast;
  std::vector<int> mPool;
  int nPoolIndex = 0;
  std::vector<int> mRoundOrder;
  int nRound = 0;
  int nStep = 0;
  float fStateTimer = 0.0f;
  float fElapsed = 0.0f;
  uint8_t bClockRunning = 0;
  int nRight = 0;
  int nWrong = 0;
  std::deque<int> mRunAround;
  float fBlinkTimer = 0.0f;
  uint8_t bWave = 0;
  float fWaveTimer = 0.0f;
  float fInner[kWaveLights] = {};
  float fOuter[kWaveLights] = {};
  std::unique_ptr<CPanelShow> pPanel;
  CSubFormProxy mPanelProxy;

protected:
  // The chosen answers of a question: the right one first, then three wrong ones.
  struct SAnswers {
    const kyrcore::CMesh* meshes[kAnswerSlots] = {};
    int items[kAnswerSlots] = {-1, -1, -1, -1};
  };

  // Loads one part of the studio's model file into mesh; logs message when it is missing.
  void LoadPart(kyrcore::CMesh& mesh, const char* part, const char* message);
  // The ten pets' meshes, in type order.
  void LoadPetMeshes(const char* message);
  void LoadPetTextures();
  void UnloadPetTextures();
  // The stage pet at position gets the mesh of pet type.
  void CastPet(int position, int type);
  void SetPetColour(int position, float level, float alpha);
  // The next question, or -1 when the quiz has none left here.
  int NextQuestion();
  CSimpleObject* Model(int index) const { return GetModel(index); }
  void SetHostX(int host, float x);

  // The quiz's own steps.
  virtual void LoadQuizMeshes() = 0;
  // The stage pets' objects (empty ones, filled by CastPet, unless the quiz loads its own).
  virtual void CreateStage();
  // The pool and question lists, shuffled afresh for a new show.
  virtual void ResetQuiz() = 0;
  // The first pets on stage.
  virtual void CastStage() {}
  virtual const char* StartDialog() const = 0;
  virtual const char* EndDialog() const = 0;
  virtual void PlaySubjectVoice() = 0;
  virtual SAnswers ChooseAnswers() = 0;
  // Whether this click answers the last question (the clock stops).
  virtual bool IsLastQuestion() const = 0;
  // A verdict is over: the next state.
  virtual int AfterVerdict() = 0;
  // The steps of SetDone and of the quiz's own states; -1 keeps the state.
  virtual int StepOwnState(float dt) = 0;
  virtual void EnterOwnState(int /*state*/) {}
  virtual void OnIntroEnd() {}
  virtual void OnValidClick() {}
  virtual bool ClockAdvances() const { return true; }
  // While pets swap the quiz colours them itself.
  virtual bool TintsPets() const { return true; }
  // The curtain has closed (the pets may change behind it) and opened again (the next state).
  virtual void OnCurtainClosed() {}
  virtual void OnCurtainFade(float /*shown*/) {}
  virtual int OnCurtainOpened() = 0;
  virtual void RenderEffects() {}

  SSetup mSetup;
  kyrcore::CMesh mPetMeshes[kPetTypes];

private:
  void FillFormInfo();
  int StepState(float dt);
  int StepAsk();
  int StepRunAround(float dt);
  int StepVerdict(float dt);
  int StepCurtain(float dt);
  void EnterState(int state);
  void UpdateSpotlight(float dt);
  void UpdateWave(float dt);
  void UpdateLamps(float dt);
  void UpdateSlots(float dt);
  void UpdateCeiling(float dt);
  void EndWhenDone();
  void ResetSlots();
  void ResetCeiling();
  void SetLevel(int model, float level);
};
