#pragma once
// The movie guide's letterboxed overlay on the UI root: a dimmed click layer, two black bars,
// the speaker portraits sliding in from the sides, the speaker's name and the spoken line. A
// plain object, not a window: it builds its nodes when it opens and hands them to the node
// cleaner when it closes. A tap on the click layer or the end of the 5-s timer advances.
#include <functional>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/timer_quest.h"

struct MovieGuideStep;

class MovieGuideView {
 public:
  static constexpr const char* kRootName = "movie_guide";
  static constexpr const char* kClickLayerName = "movie_guide_click_layer";
  static constexpr double kBarHeight = 150;
  static constexpr double kFaceOffset = 128;
  static constexpr double kSlideTime = 0.2;
  static constexpr double kAutoNextTime = 5;
  static constexpr int kClickLayerOpacity = 127;

  // `on_next` runs at a tap on the click layer and when a step's timer ends.
  explicit MovieGuideView(std::function<void()> on_next) : on_next_(std::move(on_next)) {}
  ~MovieGuideView();
  MovieGuideView(const MovieGuideView&) = delete;
  MovieGuideView& operator=(const MovieGuideView&) = delete;

  // Builds the overlay when it is not built, and puts both portraits outside the screen.
  void Open();
  void DoStep(const MovieGuideStep& step);
  void Close();
  bool IsOpen() const { return static_cast<bool>(root_); }

  engine::Node* GetRoot() const { return root_.get(); }
  engine::Layout* GetClickLayer() const { return click_layer_; }
  engine::ImageView* GetLeftFace() const { return left_face_; }
  engine::ImageView* GetRightFace() const { return right_face_; }
  engine::Text* GetNameText() const { return name_text_; }
  engine::RichText* GetSayText() const { return say_text_; }
  bool HasTimer() const { return timer_.Active(); }

 private:
  void Build();
  void OnTimer();

  std::function<void()> on_next_;
  engine::RefPtr<engine::Node> root_;
  double width_ = 0;
  engine::Layout* click_layer_ = nullptr;
  engine::ImageView* left_face_ = nullptr;
  engine::ImageView* right_face_ = nullptr;
  engine::Text* name_text_ = nullptr;
  engine::RichText* say_text_ = nullptr;
  TimerHandle timer_;
};
