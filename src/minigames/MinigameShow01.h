#pragma once
// CMinigameShow01: the TV quiz of two game states: which food a pet eats (kStateQuizFood, mode 0) and
// which silhouette belongs to a pet (kStateQuizSilhouette, mode 1). Five pets stand on the stage at a
// time; fifteen come on in three groups of five, and each pet of a group is asked about once. Between
// two groups the lamps run along the stage, go dark one by one, and the show's picture covers the stage
// while the next five pets take their places. Mind the numbers: the windows are counted 01 to 03 but the
// quizzes' dialogs 01 to 04, one number a quiz, so the food quiz speaks "show01_start" and "show01_end"
// and the silhouette quiz "show03_start" and "show03_end"; the "show03" dialogs are this class's, not
// CMinigameShow03's.
#include "minigames/QuizShow.h"

class CMinigameShow01 : public CQuizShow {
public:
  enum { MODE_FOOD = 0, MODE_SILHOUETTE = 1 };
  enum { STATE_STAGE_OFF = STATE_OWN, STATE_CURTAIN_IN, STATE_CURTAIN_HOLD, STATE_CURTAIN_OUT };
  static constexpr int kFoods = 20;
  static constexpr int kSilhouettes = 25;
  static constexpr int kStagePets = 5;
  static constexpr int kPoolSize = 15;
  static const char* const kFoodParts[kFoods];
  static const char* const kSilhouetteParts[kSilhouettes];

  explicit CMinigameShow01(kyrcore::CCore* core);
  ~CMinigameShow01() override;

  long Release(int flag) override;
  void LoadTextures() override;
  void UnloadTextures() override;

  kyrcore::CMesh mFoodMeshes[kFoods];
  kyrcore::CMesh mSilhouetteMeshes[kSilhouettes];

protected:
  void LoadQuizMeshes() override;
  void ResetQuiz() override;
  void CastStage() override;
  const char* StartDialog() const override;
  const char* EndDialog() const override;
  void PlaySubjectVoice() override;
  SAnswers ChooseAnswers() override;
  bool IsLastQuestion() const override;
  int AfterVerdict() override;
  int StepOwnState(float dt) override;
  void EnterOwnState(int state) override;
  void OnCurtainClosed() override;
  void OnCurtainFade(float shown) override;
  int OnCurtainOpened() override;

private:
  // The next five pets of the pool, in a shuffled order, and a new order of questions.
  void CastNextGroup();
};

// Which foods and silhouettes belong to which pet: [pet type][item]: 1 right, 0 wrong, -1 never offered.
extern int gFoodRelation[CQuizShow::kPetTypes][CMinigameShow01::kFoods];
extern int gSilhouetteRelation[CQuizShow::kPetTypes][CMinigameShow01::kSilhouettes];

extern CMinigameShow01* gMinigameShow01;
