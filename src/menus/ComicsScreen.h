#pragma once
// CComicsScreen: a comic told in full-screen pages between two screens. The pages fly in one after
// another: a click, a key or 12 idle seconds bring the next one; after the last page a click, a key or
// "Next" leave for the comic's next state. Apart from the two intro comics, a comic the player has
// seen is skipped. The nine comics share the layout; their pages come from their own model files, and
// each page's line of the story, from the layout, is written on it once it has landed.
#include "interface/FormModel.h"

#include <memory>
#include <vector>

class CComicsScreen : public CFormModel {
public:
  enum { MODEL_BACKDROP, MODEL_COUNT };
  enum { BUTTON_NEXT, BUTTON_COUNT };
  // One caption label per page, at most this many pages.
  static constexpr int kMaxPages = 5;
  static constexpr float kFlightSeconds = 0.25f;
  static constexpr float kIdleSeconds = 12.0f;

  explicit CComicsScreen(kyrcore::CCore* core);
  ~CComicsScreen() override;

  static void OnComicsNext(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // The backdrop, and the story lines of every comic ("Story" elements).
  long AfterLoad(TiXmlElement* form) override;
  // 0 when the comic was seen and is skipped (the next state is requested instead); else the first page
  // flies in, and each caption gets its page's line, placed where its page rests.
  int Show() override;
  void InitLayout() override;
  // Page i is "Object%02d" (i + 1) of file, flying in from "Object%02d_copy"; always true.
  virtual bool LoadPages(MString file, int pageCount);

  int mPage = 0;
  int mPageCount = 0;
  std::vector<kyrmath::Vec3> mStartPos;
  std::vector<kyrmath::Vec3> mStartDir;
  std::vector<kyrmath::Vec3> mEndPos;
  std::vector<kyrmath::Vec3> mEndDir;
  std::unique_ptr<CSimpleObject[]> mPages;
  int mNextState = 11;
  float mPageTime = 0.0f;
  float mIdleTime = 0.0f;
  int mIndex = 0;
  // The story lines of the layout: comic n's (Story Comic="n") in entry n - 1, a line per page.
  std::vector<std::vector<MString>> mStories;

private:
  void FillFormInfo();
  void PlacePage(int page, float k);
  bool AnyInput() const;
  void ReadStories(TiXmlElement* form);
  void PlaceCaptions();
  // A caption shows once its page has landed.
  void ShowCaptions();
  void ReleasePages();
};

// -1 while the comic stays, 0 once it is to be left.
extern int gComicsExit;

constexpr int kComicsScreenCount = 9;
extern CComicsScreen* gComicsScreens[kComicsScreenCount];
