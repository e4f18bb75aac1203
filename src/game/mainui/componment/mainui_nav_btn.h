/*
 * Holds the nodes of one button and the window data its owner needs when it is clicked. The button
 * opens nothing itself: the owner places the container from GetView, attaches the click handler
 * there and reads the window name and index back. Those values are fixed at construction, while
 * the setters change only what is drawn.
 */
#pragma once
// One square button of the navigation panel: background, picture, word image, red dot and a tip
// plate. A button with a window is that window's entry icon (kind Floor).
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"

class MainuiNavBtn {
 public:
  static constexpr double kWidth = 90;
  static constexpr double kHeight = 95;

  MainuiNavBtn(engine::Node* parent, std::string view_name, std::string group = {},
               std::optional<int> index = std::nullopt);
  ~MainuiNavBtn();
  MainuiNavBtn(const MainuiNavBtn&) = delete;
  MainuiNavBtn& operator=(const MainuiNavBtn&) = delete;

  void SetImageIcon(const std::string& icon_id, const std::string& word_id);
  void SetBtnBg(const std::string& name);
  void SetIconVis(bool flag);
  const std::string& GetViewName() const { return view_name_; }
  const std::string& GetGroup() const { return group_; }
  std::optional<int> GetViewIndex() const { return index_; }
  engine::Layout* GetView() const { return container_.get(); }
  void SetTipText(const std::string& text);
  void SetFlagTip(int count);
  // Read from the node itself, so there is no second copy of the state to keep in step with
  // SetFlagTip.
  bool GetFlagTipVis() const { return flag_bg_->IsVisible(); }
  engine::ImageView* GetIconImg() const { return icon_img_.get(); }

 private:
  std::string view_name_;
  std::string group_;
  // Empty means no particular tab is asked for when the window is opened.
  std::optional<int> index_;
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::ImageView> icon_img_;
  engine::RefPtr<engine::ImageView> title_text_;
  engine::RefPtr<engine::ImageView> tip_text_bg_;
  engine::RefPtr<engine::Text> tip_text_;
  engine::RefPtr<engine::ImageView> flag_bg_;
};
