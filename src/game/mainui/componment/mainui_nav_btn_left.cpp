/*
 * Lays out a fixed table of window buttons in a row, followed by the diamond and a folding arrow,
 * all under one container. A click on a button or the diamond goes to the ViewManager, and is
 * ignored while there is none. The arrow keeps the folded state; OnArrow just copies it to the
 * row.
 */
#include "game/mainui/componment/mainui_nav_btn_left.h"

#include <string>

#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

MainuiNavBtnLeft::MainuiNavBtnLeft(engine::Node* parent) {
  container_ = engine::Layout::Create();
  container_->SetAnchorPoint({0, 0});
  if (parent) parent->AddChild(container_);
  struct Row {
    std::string_view view;
    std::optional<int> tab;
    const char* id;
  };
  // Only the Society row names a tab, so its click lands on mail; the others pass an empty index.
  const Row rows[] = {{ViewName::Setting, {}, "21"},
                      {ViewName::RankingList, {}, "18"},
                      {ViewName::Society, TabIndex::mail, "23"},
                      {ViewName::Help, {}, "22"}};
  for (const Row& r : rows) {
    auto btn = std::make_unique<MainuiNavBtn>(container_.get(), std::string(r.view), std::string(), r.tab);
    btn->SetImageIcon(r.id, r.id);
    // The size is read before the push, so it is this button's index: x is 0, 87, 174 and 261. The
    // step is 3 less than the button width, so neighbours overlap slightly.
    btn->GetView()->SetPosition(kStep * static_cast<double>(btns_.size()), 0);
    // The raw pointer stays good after the move below: the vector takes over the unique_ptr, while
    // the button keeps its address even if the vector grows.
    MainuiNavBtn* raw = btn.get();
    XUI::AddClickEventListener(btn->GetView(), [raw](engine::Node*) {
      if (ViewManager::Instance) ViewManager::Instance->Open(raw->GetViewName(), raw->GetViewIndex());
    });
    btns_.push_back(std::move(btn));
  }
  diamond_ = engine::ImageView::Create(ResPath::GetMainui("icon_diamond"));
  // With four buttons in the row x is 87 * 4 + 45 = 393, so another table row shifts the diamond
  // along by itself.
  diamond_->SetPosition(kStep * static_cast<double>(btns_.size()) + 45, 47);
  XUI::AddClickEventListener(diamond_.get(), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  });
  container_->AddChild(diamond_);
  arrow_ = std::make_unique<MainUIArrowBtn>(container_.get(), ResPath::GetMainui("big_arrow_1"), true, 65, 65, false);
  arrow_->GetView()->SetPosition(-70, 15);
  arrow_->SetCallBack([this] { OnArrow(); });
}

MainuiNavBtnLeft::~MainuiNavBtnLeft() {
  // The arrow goes first because its callback reaches into the buttons and the diamond; the
  // container they all hang on is removed last.
  arrow_.reset();
  btns_.clear();
  diamond_->AddClickEventListener(nullptr);
  container_->RemoveFromParent();
}

void MainuiNavBtnLeft::OnArrow() {
  // On: the row is out.
  const bool on = arrow_->GetInOn();
  // The arrow itself is left visible, otherwise a folded row could not be brought back.
  for (const auto& btn : btns_) btn->GetView()->SetVisible(on);
  diamond_->SetVisible(on);
}
