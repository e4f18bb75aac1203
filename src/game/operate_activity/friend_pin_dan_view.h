#pragma once
// The invite pop-up of a group order: the player's friends, each joined already or with an
// invite button. The row that opens it hands over the list; a click outside closes it.
#include <memory>
#include <vector>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/group_draw_kinds.h"

class FriendPinDanView : public XuiBaseView {
 public:
  static constexpr int kEntry = 31;
  FriendPinDanView();
  ~FriendPinDanView() override;
  ListView* GetList() const { return friend_list_.get(); }
  const std::vector<PinDanFriend>& GetFriends() const { return friends_; }
  // The friends of a flush's "data" parameter.
  static std::vector<PinDanFriend> FriendsOf(const nlohmann::json& param_t);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> friend_list_;
  std::vector<PinDanFriend> friends_;
};
