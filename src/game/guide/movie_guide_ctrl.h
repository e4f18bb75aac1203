#pragma once
// The server-started movie guide: windows close, the HUD hides, and the lines of a MovieGuide
// entry play one at a time on the letterboxed overlay; a tap or 5 s moves on. After the last
// line the server hears the end (a console start stays silent) and the screen comes back.
#include <memory>
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/guide/movie_guide_data.h"
#include "runtime/singleton_slot.h"

class MovieGuideData;
class MovieGuideView;
class SCBeginMovieGuide;

class MovieGuideCtrl : public BaseController, public Singleton<MovieGuideCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MovieGuideCtrl]:Attempt to create singleton twice!";

  MovieGuideCtrl();
  ~MovieGuideCtrl() override;

  void OnBeginMovieGuide(const SCBeginMovieGuide& msg);
  // Plays the guide of that id unless one plays already; an id without steps does nothing.
  // Returns whether the guide started.
  bool StartGuide(int guide_id);
  bool IsGuiding() const { return cur_guide_.has_value(); }
  void OnClick();
  void DoStep(int index);
  static void SendEndMovieGuide(int guide_id);

  int GetStepIndex() const { return step_index_; }
  // The id the end reports, -1 for none.
  int GetReportId() const { return report_id_; }
  MovieGuideView* GetView() const { return view_.get(); }

 private:
  void SetHudVisible(bool flag);

  std::unique_ptr<MovieGuideData> data_;
  std::unique_ptr<MovieGuideView> view_;
  std::optional<MovieGuideEntry> cur_guide_;
  int step_index_ = 1;
  int report_id_ = -1;
};
