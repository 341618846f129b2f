#pragma once
// CMinigameShow03: the TV quiz of cat and dog items: two cats and two dogs stand on the stage for the
// whole show, and the player picks, among four things, the one that belongs to the pet asked about: a
// cat's thing for a cat, a dog's for a dog; the three others are everyday objects. Twelve questions come
// in three groups of four, cat and dog by turns, with the show's picture over the stage between groups.
// Mind the numbers: it is the third quiz window but the fourth quiz, and it speaks the "show04_start"
// and "show04_end" dialogs; the "show03" ones belong to the silhouette quiz of CMinigameShow01.
#include "minigames/QuizShow.h"

class CMinigameShow03 : public CQuizShow {
public:
  enum { STATE_CURTAIN_IN = STATE_OWN, STATE_CURTAIN_HOLD, STATE_CURTAIN_OUT };
  static constexpr int kCatItems = 6;
  static constexpr int kDogItems = 6;
  static constexpr int kOtherItems = 12;
  static constexpr int kQuestions = 12;
  static constexpr int kGroup = 4;
  static const char* const kCatParts[kCatItems];
  static const char* const kDogParts[kDogItems];
  static const char* const kOtherParts[kOtherItems];
  // The pets on stage: two cats, then two dogs.
  static const int kStagePets[kGroup];

  explicit CMinigameShow03(kyrcore::CCore* core);
  ~CMinigameShow03() override;

  long Release(int flag) override;
  void LoadTextures() override;
  void UnloadTextures() override;

  // Answer items are numbered cats' 0 .. 5, dogs' 6 .. 11, the others 12 .. 23.
  static bool IsCatItem(int item) { return item >= 0 && item < kCatItems; }
  static bool IsDogItem(int item) { return item >= kCatItems && item < kCatItems + kDogItems; }

  kyrcore::CMesh mCatMeshes[kCatItems];
  kyrcore::CMesh mDogMeshes[kDogItems];
  kyrcore::CMesh mOtherMeshes[kOtherItems];
  std::vector<int> mOtherOrder;
  std::vector<int> mCatOrder;
  std::vector<int> mDogOrder;
  int nCatNext = 0;
  int nDogNext = 0;

protected:
  void LoadQuizMeshes() override;
  void CreateStage() override;
  void ResetQuiz() override;
  const char* StartDialog() const override { return "show04_start"; }
  const char* EndDialog() const override { return "show04_end"; }
  void PlaySubjectVoice() override;
  SAnswers ChooseAnswers() override;
  bool IsLastQuestion() const override { return nRound >= kQuestions; }
  int AfterVerdict() override;
  int StepOwnState(float dt) override;
  int OnCurtainOpened() override;
};

extern CMinigameShow03* gMinigameShow03;
