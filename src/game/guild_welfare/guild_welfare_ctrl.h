#pragma once
// Guild welfare: the six server messages, the six requests, the requests after login and at
// every day change (whether or not the role is in a guild), and the three welfare red dots.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class GuildWelfareData;
class GuildWelfareView;
class SCGuildGroupBuyDataBack;
class SCGuildGroupBuyGetAwardBack;
class SCGuildShopDataBack;
class SCGuildShopBuyResult;
class SCGuildPrivilegeDataBack;
class SCGuildPrivilegeGetAwardBack;

class GuildWelfareCtrl : public BaseController, public Singleton<GuildWelfareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildWelfareCtrl] Attemp to create a singleton twice !";

  GuildWelfareCtrl();
  ~GuildWelfareCtrl() override;

  static void SendGuildGroupBuyDataReq();
  // Tier 0 buys the gift bag, tier n claims that tier.
  static void SendGuildGroupBuyGiftOpReq(int giftbag_idx, int tier);
  static void SendGuildShopOpReq(int op_type);
  static void SendGuildShopBuyReq(int item_list_idx);
  static void SendGuildPrivilegeDataReq(int task_type);
  static void SendGuildPrivilegeGetAwardReq(int task_type, int award_type);
  // Every welfare state: group buy, shop, then each privilege task type.
  static void RequestAll();

  GuildWelfareView* GetView() const { return view_.get(); }

 private:
  void OnGuildGroupBuyDataBack(const SCGuildGroupBuyDataBack& msg);
  void OnGuildGroupBuyGetAwardBack(const SCGuildGroupBuyGetAwardBack& msg);
  void OnGuildShopDataBack(const SCGuildShopDataBack& msg);
  void OnGuildShopBuyResult(const SCGuildShopBuyResult& msg);
  void OnGuildPrivilegeDataBack(const SCGuildPrivilegeDataBack& msg);
  void OnGuildPrivilegeGetAwardBack(const SCGuildPrivilegeGetAwardBack& msg);
  int CheckRemind(std::string_view name) const;

  std::unique_ptr<GuildWelfareData> data_;
  ViewPtr<GuildWelfareView> view_;
  EventHandle role_init_ = 0;
};
