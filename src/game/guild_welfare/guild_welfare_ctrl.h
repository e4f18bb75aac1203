/*
 * Declares the controller that owns the welfare data and sends its requests; the pages read the
 * data through GuildWelfareData::Instance, so they must expect null when no controller exists.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/guild_welfare/guild_welfare_data.h"
#include "runtime/singleton_slot.h"

class GuildWelfareCtrl : public BaseController, public Singleton<GuildWelfareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildWelfareCtrl] Attemp to create a singleton twice !";
  GuildWelfareCtrl();
  ~GuildWelfareCtrl() override;

  void SendGuildShopOpReq(int op_type);
  void SendGuildGroupBuyDataReq();
  void SendGuildPrivilegeDataReq(int task_type);

 private:
  std::unique_ptr<GuildWelfareData> data_;
};
