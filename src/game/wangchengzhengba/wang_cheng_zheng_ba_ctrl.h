#pragma once
#include <memory>
#include <optional>

#include "game/browse/browse_data.h"
#include "game/common/base_controller.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "runtime/singleton_slot.h"
#include "wangchengzhengba.pb.h"

class WangChengZhengBaCtrl : public BaseController,
                             public Singleton<WangChengZhengBaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WangChengZhengBaCtrl]:Attempt to create singleton twice!";

  WangChengZhengBaCtrl();
  ~WangChengZhengBaCtrl() override;

  // Asks for the siege's post holders; the siege feature has no such request yet, so nothing
  // is sent (one log line).
  static void SendManagerReq();
  // The siege's state; the siege feature has no such request yet, so each call is logged and
  // counted.
  static void GetWCZBMsg();
  static inline int wczb_msg_asks = 0;
  // Asks for the guilds of the next siege (answered by SCGongChengGuildList).
  static void SendGetGongChengGuildList();
  // Announces that the siege has begun (a floating message).
  static void showCityCompetiTips();

  // The siege statue's player record, from an offline inspection of show type GONG_CHENG.
  void OnSbkRoleVo(const BrowseRoleRecord& record) { sbk_role_vo_ = record; }

  // The siege guide: the first info opens the HUD's siege panel ("sbk_act_open"), every info
  // updates it ("sbk_act_update" with the record), the close ends it ("sbk_act_close").
  void OnGongChengGuideInfo(const SCGongChengGuideInfo& msg);
  void OnGongChengGuideClose(const SCGongChengGuideClose& msg);
  // The castle's holder and the guilds signed up: stored, then GONGCHENG_GUILD_LIST.
  void OnGongChengGuildList(const SCGongChengGuildList& msg);
  bool IsGuideOpen() const { return guide_open_; }
  const std::optional<BrowseRoleRecord>& GetSbkRoleVo() const { return sbk_role_vo_; }

 private:
  std::unique_ptr<WangChengZhengBaData> data_;
  std::optional<BrowseRoleRecord> sbk_role_vo_;
  bool guide_open_ = false;
};
