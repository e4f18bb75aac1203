#pragma once
// The team pane's timed free-award button: counts down to the moment the award can be fetched,
// then shows the ready look; a tap asks for the award in either look.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/timer_quest.h"

class MainuiTimeAwardItem {
 public:
  static constexpr double kWidth = 100;
  static constexpr double kHeight = 100;

  struct Data {
    int awardIndex = 0;
  };

  MainuiTimeAwardItem(MainuiMultiLayout* parent, int index, int type = 1);
  ~MainuiTimeAwardItem();
  MainuiTimeAwardItem(const MainuiTimeAwardItem&) = delete;
  MainuiTimeAwardItem& operator=(const MainuiTimeAwardItem&) = delete;

  MainuiMultiLayout* GetMtView() const { return view_.get(); }
  void SetPosition(double x, double y);
  void SetVisible(bool flag);
  bool IsVisible() const;
  const std::optional<Data>& GetData() const { return data_; }
  // The award picture follows the first award of the index's entry of RandomAwardConfig.
  void SetData(std::optional<Data> data);
  // Counts down to the award's rest time once a second; the ready look at or past it.
  void StartCountDown();
  void OnClick();

  bool IsCounting() const { return counting_; }
  const std::string& GetCountDownText() const;
  engine::Node* GetFetchWord() const { return fetch_word_.get(); }
  engine::ImageView* GetAwardImg() const { return award_img_.get(); }

 private:
  void ShowLook(bool counting);

  std::unique_ptr<MainuiMultiLayout> view_;
  int index_ = 0;
  int type_ = 1;
  std::optional<Data> data_;
  bool counting_ = false;
  engine::RefPtr<engine::ImageView> btn_img_, online_word_, time_bg_, fetch_word_, award_img_;
  engine::RefPtr<engine::Text> time_text_;
  engine::RefPtr<engine::AnimSprite> effect_;
  TimerHandle flush_timer_quest_;
};
