#pragma once
// CMinigameShow02: the TV quiz of footprints: which footprint belongs to the one pet on the stage. Seven
// pets come on one after another, the next sliding in as the last slides out. It carries the TV shows'
// tutorial: on its first question a hint explains the game and a sparkle marks the right TV set until
// the first click.
#include "base/HintIds.h"
#include "minigames/QuizShow.h"

class CMinigameShow02 : public CQuizShow {
public:
  enum { STATE_SWAP = STATE_OWN };
  static constexpr int kFootprints = 12;
  static const char* const kFootprintParts[kFootprints];

  explicit CMinigameShow02(kyrcore::CCore* core);
  ~CMinigameShow02() override;

  long Release(int flag) override;
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  int Hide() override;
  void LoadTextures() override;
  void UnloadTextures() override;

  kyrcore::CMesh mFootprintMeshes[kFootprints];
  // The pet leaving the stage while the next comes on.
  CSimpleObject mOutgoing;
  // Where the pet on stage stands.
  kyrmath::Vec3 vHome{0.0f, 0.0f, 0.0f};

protected:
  void LoadQuizMeshes() override;
  void ResetQuiz() override;
  void CastStage() override;
  const char* StartDialog() const override { return "show02_start"; }
  const char* EndDialog() const override { return "show02_end"; }
  void PlaySubjectVoice() override;
  SAnswers ChooseAnswers() override;
  bool IsLastQuestion() const override;
  int AfterVerdict() override;
  int StepOwnState(float dt) override;
  void EnterOwnState(int state) override;
  void OnIntroEnd() override;
  void OnValidClick() override;
  bool ClockAdvances() const override;
  bool TintsPets() const override { return nState != STATE_SWAP; }
  int OnCurtainOpened() override { return nState; }
  void RenderEffects() override;

private:
  int StepSwap(float dt);
};

// Which footprint belongs to which pet: [pet type][footprint]: 1 right, 0 wrong, -1 never offered.
extern int gFootprintRelation[CQuizShow::kPetTypes][CMinigameShow02::kFootprints];

extern CMinigameShow02* gMinigameShow02;
