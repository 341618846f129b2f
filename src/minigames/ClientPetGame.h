#pragma once
// CClientPetGame: what the three client's-pet games of the world map share (the cats, the pig and the
// dog game). A client asks the heroine to deal with 17 things around her pet, and the player clicks
// them one by one against the clock. The game opens with the client's dialog; when it is over the
// second dialog plays while the clock runs. Each thing found is worth 15 and sends a coin to the
// panel; a click on nothing raises the miss score, and too many misses in a short time cost 10 s. The
// panel's "Hint" puts a glow on one thing still to find for 15 s more. Once the 17th thing is found and
// its coin has landed, the results window opens over the dimmed game. Escape or "Menu" pauses it.
// Each game supplies its things (what makes one takeable, what taking it does, how it moves), every
// model from its own model file; the counter of things still to find is the form's one label.
#include "interface/FormModel.h"
#include "interface/SubFormProxy.h"
#include "minigames/PanelMCF.h"

#include <memory>
#include <vector>

namespace kyrgame {
class CTriangleObject3D;
}

class CClientPetGame : public CFormModel {
public:
  enum { LABEL_COUNT_LEFT, LABEL_COUNT };
  enum { PHASE_DIALOG, PHASE_PLAY };
  static constexpr int kTargetCount = 17;
  static constexpr int kTargetValue = 15;
  static constexpr float kGoldTime = 60.0f;
  static constexpr float kSilverTime = 120.0f;
  static constexpr float kHintPenalty = 15.0f;

  // What differs between the three games' files and dialogs.
  struct SGameFiles {
    const char* models;       // ".KYRM"
    const char* clicks;       // ".KYRT"
    const char* background;
    const char* target;       // the things' model and click-mesh names, with %02d for the number
    const char* targetClick;
    std::vector<int> piecesNotMade;     // numbers 1..17
    std::vector<int> piecesWithoutClick;
    const char* firstDialog;
    const char* secondDialog;
  };

  CClientPetGame(kyrcore::CCore* core, SGameFiles files);
  ~CClientPetGame() override;

  // The game, then the dimmer (shown while the results or the pause menu lie over it).
  long Render() override;
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // The running dialog begins again; the panel fits the new screen.
  long ReInit(const kyrmath::Rect2* rect) override;
  long HandleKeyboard() override;
  // The background, the things and their click meshes, the pieces, the panel.
  long AfterLoad(TiXmlElement* form) override;
  // The dialog bubbles over the game.
  void RenderGUI() override;
  int Show() override;
  int Hide() override;
  void LoadTextures() override;
  void UnloadTextures() override;

  // A uniform number in 0..1 from the game's generator.
  static float Random01();

  int nPhase = PHASE_DIALOG;
  // Things found so far.
  int nCount = 0;
  CSimpleObject objBack;
  CSimpleObject objTarget[kTargetCount];
  std::unique_ptr<kyrgame::CTriangleObject3D> objClickCat[kTargetCount];
  // Pieces of the scene that lie over the things (a bush, a cushion); a click on one takes the thing
  // of its number.
  CSimpleObject objKusok[kTargetCount];
  std::unique_ptr<kyrgame::CTriangleObject3D> objClickKusok[kTargetCount];
  float fMissCount = 0.0f;
  float fMissPenalty = 10.0f;
  std::unique_ptr<CPanelMCF> pPanelMCF;
  CSubFormProxy mPanelProxy;

protected:
  // Whether thing index (0..16) can still be clicked.
  virtual bool IsTakeable(int index) const = 0;
  // The game's own step when thing index is taken; true (with where its coin starts) when it pays a coin.
  virtual bool TakeTarget(int index, kyrmath::Vec3& coinFrom) = 0;
  // Where the hint glow may go for thing index; false when it may not.
  virtual bool HintPosition(int index, kyrmath::Vec3& at) const = 0;
  // Every thing back in its place, as the game opens.
  virtual void ResetTargets() = 0;
  // Play's own motion, before the click (things in the air).
  virtual void UpdateMotion(float /*dt*/) {}
  // The game's animations that run in every phase.
  virtual void UpdateAnimations(float /*dt*/) {}
  // The opening dialog is over and play begins.
  virtual void OnPlayStart() {}
  // The last step of every update.
  virtual void AfterUpdate() {}
  // The piece models and click meshes of the numbers the game makes; the things' models are the
  // game's to load (each places them its own way).
  void LoadPieces(float y, bool place);
  void LoadTargetClicks();
  void LoadPanel();

  SGameFiles mFiles;

private:
  void FillFormInfo();
  void HandleClick();
  // The thing under the mouse (a piece on top names its own), or -1.
  int PickTarget() const;
  void ServeHintRequest();
  void EndWhenDone();
  bool IsPieceMade(int number) const;
  bool HasPieceClick(int number) const;

  // The press that ends the opening dialog is not also a click of play.
  bool bSkipClick = false;
};
