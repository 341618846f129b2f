#pragma once
// CQuizShow: what the three TV quizzes of the world map share (food and silhouettes, footprints, cat or
// dog items): a TV studio with pets on a stage, each under its own pair of lamps, two hosts, four TV
// sets showing the answers (the form's click meshes) and the studio lights, all from one model file;
// every quiz names its own studio models. Escape pauses the quiz (kStateMinigamePause); the results
// window and the pause menu are drawn over it, behind the dimmer.
#include "interface/FormModel.h"

#include <vector>

class CQuizShow : public CFormModel {
public:
  static constexpr int kAnswerSlots = 4;

  // models: the quiz's studio models in its order.
  CQuizShow(kyrcore::CCore* core, const std::vector<MString>& models);
  ~CQuizShow() override;

  // The studio's model list, built from the stage places that have lamps (numbers 1 .. 5) and whether
  // the show's banner (or an empty slot in its place) follows the red lamps.
  static std::vector<MString> StudioModels(const std::vector<int>& places, bool banner);

  // The studio, then the dimmer.
  long Render() override;
  long HandleKeyboard() override;

private:
  void FillFormInfo(const std::vector<MString>& models);
};
