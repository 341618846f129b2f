#pragma once
// CClientPetGame: what the three client's-pet games of the world map share (the cats, the pig and the
// dog game): a client asks the heroine to find 17 things around her pet, and the player clicks them
// against the clock. The counter of things still to find is the form's one label; every model comes from
// the game's own model file. Escape pauses the game (kStateMinigamePause); the results window and the
// pause menu are drawn over it, behind the dimmer.
#include "interface/FormModel.h"

class CClientPetGame : public CFormModel {
public:
  enum { LABEL_COUNT_LEFT, LABEL_COUNT };
  static constexpr int kTargetCount = 17;

  // The game's model file and its background.
  CClientPetGame(kyrcore::CCore* core, const char* modelFile, const char* background);
  ~CClientPetGame() override;

  // The game, then the dimmer.
  long Render() override;
  long Release(int flag) override;
  long HandleKeyboard() override;
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  int Hide() override;
  // The game's own models only.
  void LoadTextures() override;
  void UnloadTextures() override;

  // 0 while the opening dialog runs, 1 while the player plays.
  int nPhase = 0;
  // Things found so far.
  int nCount = 0;
  CSimpleObject objBack;

private:
  void FillFormInfo();

  MString mModelFile;
  MString mBackground;
};
