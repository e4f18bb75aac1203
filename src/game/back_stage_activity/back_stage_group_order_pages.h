#pragma once
// The group orders of the hub: the current order of every gift type and the player's finished
// orders on two tabs, and the friends window that invites into an order.
#include <memory>
#include <vector>

#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

struct BsPinDanFriend;

// What both order cells show: the gift's first three awards and name, the opener and three
// member slots.
class BsPinDanRowBase : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 170;
  static constexpr int kSlots = 3;
  static constexpr double kCellGap = 96;

 protected:
  void CreateSelectEffect() override {}
  void BuildCommon();
  // The gift of the order's type, drawn; null (nothing drawn) without its configuration.
  const BsPinDanGiftCfg* DrawCommon(const BsPinDanOrderRec& o);
  static std::vector<const BsPinDanMemberRec*> Joined(const BsPinDanOrderRec& o);
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class BackStagePinDanRender : public BsPinDanRowBase {
 public:
  const char* Kind() const override { return "BackStagePinDanRender"; }
  void OnOpenOrder();
  void OnJoin();
  void OnInvite();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class BackStageMyPinDanRender : public BsPinDanRowBase {
 public:
  const char* Kind() const override { return "BackStageMyPinDanRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class BackStagePinDanQiangGouPage : public ActivityPage {
 public:
  ~BackStagePinDanQiangGouPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void SelectTab(int tab);
  int GetTab() const { return tab_; }
  ListView* GetCurList() const { return cur_.get(); }
  ListView* GetMyList() const { return mine_.get(); }

 private:
  void Refresh();
  XuiBaseView* view_ = nullptr;
  int tab_ = 1;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> cur_, mine_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};

class BackStageFriendPinDanView : public XuiBaseView {
 public:
  static constexpr int kEntry = 31;
  BackStageFriendPinDanView();
  ~BackStageFriendPinDanView() override;
  // The friends as the flush parameters carry them: {data = [{role_id, name, is_in, dindan_id}, …]}.
  static nlohmann::json FriendsParam(const std::vector<BsPinDanFriend>& friends);
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override { Flush(index); }
  void OnFlush(const nlohmann::json& param_t, int index) override;
  void ReleaseCallBack() override { list_.reset(); }

 private:
  std::unique_ptr<ListView> list_;
};
