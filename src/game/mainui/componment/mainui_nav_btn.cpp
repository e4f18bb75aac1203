/*
 * Builds the button as a container with its pictures stacked by z order, then lets the setters
 * swap textures or visibility on those same nodes. The constructor creates each node the setters
 * use, so they can be called in any order and test nothing for null. The container is the one node
 * attached to the outside; removing it takes the whole button off the screen.
 */
#include "game/mainui/componment/mainui_nav_btn.h"

#include <utility>

#include "game/common/colours.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/res_path.h"

MainuiNavBtn::MainuiNavBtn(engine::Node* parent, std::string view_name, std::string group, std::optional<int> index)
    : view_name_(std::move(view_name)), group_(std::move(group)), index_(index) {
  container_ = engine::Layout::Create();
  container_->SetContentSize({kWidth, kHeight});
  container_->SetAnchorPoint({0, 0});
  // A null parent is allowed: the button is built in full but hangs nowhere until someone adds the
  // container.
  if (parent) parent->AddChild(container_);

  bg_ = engine::ImageView::Create(ResPath::GetMainui("icon_bg4"));
  bg_->SetPosition(kWidth / 2, kHeight / 2);
  container_->AddChild(bg_);
  icon_img_ = engine::ImageView::Create(ResPath::GetMainui("icon_01_img"));
  icon_img_->SetPosition(kWidth / 2, kHeight / 2);
  container_->AddChild(icon_img_, 1);
  title_text_ = engine::ImageView::Create(ResPath::GetMainui("icon_01_word"));
  title_text_->SetAnchorPoint({0.5, 0});
  title_text_->SetPosition(45, 10);
  container_->AddChild(title_text_, 2);

  tip_text_bg_ = engine::ImageView::Create(ResPath::GetMainui("remind_flag"));
  tip_text_bg_->SetPosition(70, 70);
  tip_text_bg_->SetVisible(false);
  container_->AddChild(tip_text_bg_, 3);
  tip_text_ = engine::Text::Create({}, 18);
  tip_text_->SetTextAreaSize({50, 20});
  tip_text_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  tip_text_->SetTextColor({COLOR3B::WHITE.r, COLOR3B::WHITE.g, COLOR3B::WHITE.b});
  tip_text_->SetPosition(69, 71);
  container_->AddChild(tip_text_, 4);

  flag_bg_ = engine::ImageView::Create(ResPath::GetMainui("remind_flag"));
  flag_bg_->SetPosition(70, 70);
  flag_bg_->SetVisible(false);
  // The flag shares the plate's picture and place, and its z order of 5 draws it over the plate
  // (3) and the tip text (4) when both show.
  container_->AddChild(flag_bg_, 5);

  // Buttons without a window name are not registered, so they are no window's entry icon.
  if (!view_name_.empty()) EntryIconsDic::Set(view_name_, container_.get(), EntryIconType::Floor);
}

// The listener goes first: a click handler set by the owner may hold a raw pointer to this button,
// while the container can outlive it through another reference.
MainuiNavBtn::~MainuiNavBtn() {
  container_->AddClickEventListener(nullptr);
  container_->RemoveFromParent();
}

void MainuiNavBtn::SetImageIcon(const std::string& icon_id, const std::string& word_id) {
  // The two ids are independent; passing "21" for both loads "icon_21_img" and "icon_21_word".
  icon_img_->LoadTexture(ResPath::GetMainui("icon_" + icon_id + "_img"));
  title_text_->LoadTexture(ResPath::GetMainui("icon_" + word_id + "_word"));
}

void MainuiNavBtn::SetBtnBg(const std::string& name) { bg_->LoadTexture(ResPath::GetMainui(name)); }

void MainuiNavBtn::SetIconVis(bool flag) {
  icon_img_->SetVisible(flag);
  title_text_->SetVisible(flag);
}

void MainuiNavBtn::SetTipText(const std::string& text) {
  tip_text_->SetString(text);
  // The text node itself stays visible; an empty string draws nothing, so just the plate has to be
  // hidden.
  tip_text_bg_->SetVisible(!text.empty());
}

// The number is not displayed: 1 and 50 look the same, zero or less hides the dot.
void MainuiNavBtn::SetFlagTip(int count) { flag_bg_->SetVisible(count > 0); }
