/*
 * Turns the friend list handed over in a flush into the rows of the invite pop-up. LoadCallBack
 * builds the list widget and wires the close button; OnFlush parses its parameter through
 * FriendsOf, keeps the result in friends_ and passes a copy to the list. The widget exists from
 * LoadCallBack until ReleaseCallBack, so OnFlush checks for it before drawing.
 */
#include "game/operate_activity/friend_pin_dan_view.h"

#include "engine/platform/utf8.h"
#include "game/common/layout_list.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/group_draw_items.h"

FriendPinDanView::FriendPinDanView() : XuiBaseView(ViewName::FriendPinDan) {
  is_modal = true;
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"operate_activity_ui_cfg", kEntry, {0}}};
}

FriendPinDanView::~FriendPinDanView() = default;

void FriendPinDanView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  friend_list_ =
      MakeLayoutList(*this, GetNode("layout_friend_pindan"), "ph_friend_pindan_list",
                     MakeRenderFactory<FriendPinDanRender>(), {.name = "friend_pindan_list", .interval = 5, .z = 10});
  if (friend_list_) friend_list_->JumpToTop();
  if (auto* close = GetNode<engine::Button>("btn_close_window"))
    XUI::AddClickEventListener(close, [this](engine::Node*) { Close(); });
}

void FriendPinDanView::ShowIndexCallBack(int /*tab*/) { Flush(); }

std::vector<PinDanFriend> FriendPinDanView::FriendsOf(const nlohmann::json& param_t) {
  std::vector<PinDanFriend> out;
  auto data = param_t.find("data");
  if (data == param_t.end() || !data->is_object()) return out;
  auto list = data->find("list");
  if (list == data->end() || !list->is_array()) return out;
  for (const nlohmann::json& e : *list) {
    // An entry that is not an object is skipped, so the entries after it still get their rows.
    if (!e.is_object()) continue;
    PinDanFriend f;
    f.role_id = e.value("role_id", std::int64_t{0});
    f.name = engine::utf8::Valid(e.value("name", std::string()));
    f.is_in = e.value("is_in", false);
    // An entry without an order id gets -1, a value below the ids OperActPinDanRender::OnJoin
    // accepts.
    f.dindan_id = e.value("dindan_id", std::int64_t{-1});
    out.push_back(std::move(f));
  }
  return out;
}

void FriendPinDanView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  // A flush without "data" leaves the friends as they are, while "data" without a proper list
  // empties them.
  if (param_t.find("data") == param_t.end()) return;
  friends_ = FriendsOf(param_t);
  if (!friend_list_) return;
  std::vector<std::any> rows;
  for (const PinDanFriend& f : friends_) rows.emplace_back(f);
  friend_list_->SetDataList(rows);
  friend_list_->JumpToTop();
}

void FriendPinDanView::ReleaseCallBack() { friend_list_.reset(); }
