#pragma once
// The preloader screen: the loading picture over the empty stage, from boot until every
// controller exists, with the share of controllers made so far.
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"

class HandleRenderUnit;

class MainLoader {
 public:
  // Opens over the stage's top group at once.
  explicit MainLoader(HandleRenderUnit& stage);
  ~MainLoader();
  MainLoader(const MainLoader&) = delete;
  MainLoader& operator=(const MainLoader&) = delete;

  // `done` of `total` controllers made; a total of 0 or less reads as nothing made yet.
  void SetProgress(int done, int total);
  // Takes the screen off the stage; a second call does nothing.
  void CloseView();
  bool IsOpen() const { return root_ != nullptr; }

  engine::Node* GetRoot() const { return root_.get(); }
  engine::Text* GetProgressText() const { return text_.get(); }

 private:
  engine::RefPtr<engine::Layout> root_;
  engine::RefPtr<engine::Text> text_;
};
