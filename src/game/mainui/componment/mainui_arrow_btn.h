#pragma once
// A two-state arrow: each click flips the state and then calls the owner back. The picture is
// mirrored in one of the states, which the mirrored flag picks.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/widgets.h"

class MainUIArrowBtn {
 public:
  MainUIArrowBtn(engine::Node* parent, const std::string& path, bool is_plist, double width, double height,
                 bool is_flap_true);
  ~MainUIArrowBtn();
  MainUIArrowBtn(const MainUIArrowBtn&) = delete;
  MainUIArrowBtn& operator=(const MainUIArrowBtn&) = delete;

  void OnToggleHandler();
  void SetCallBack(std::function<void()> callback) { callback_ = std::move(callback); }
  // Sets the state without calling back.
  void SetIsOn(bool on);
  bool GetInOn() const { return is_on_; }
  engine::Layout* GetView() const { return container_.get(); }
  // The clickable picture (the walk and the tutorial find it by its name).
  engine::ImageView* GetArrow() const { return arrow_btn_.get(); }
  void SetRemindVis(bool flag);
  bool GetRemindVis() const { return remind_bg_img_ && remind_bg_img_->IsVisible(); }

 private:
  double width_, height_;
  bool is_flap_true_;
  bool is_on_ = true;
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::ImageView> arrow_btn_;
  engine::RefPtr<engine::ImageView> remind_bg_img_;
  std::function<void()> callback_;
};
