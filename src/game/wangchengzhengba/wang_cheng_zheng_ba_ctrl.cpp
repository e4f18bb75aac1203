/*
 * Receives the siege's messages, cleans their values and passes them on to the data object and the
 * main HUD. Guide messages become "sbk_act_open", "sbk_act_update" and "sbk_act_close" flushes of
 * the main view, with guide_open_ making sure the panel is opened before its first update and only
 * once until a close. Guild lists go into data_ and are announced with GONGCHENG_GUILD_LIST, which
 * a guide message also fires when it brings a new holder name.
 */
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/sysmsg/sys_msg_ctrl.h"

WangChengZhengBaCtrl::WangChengZhengBaCtrl() {
  // An object that did not become Instance stays inert: it has no data_, handles no messages and
  // sends nothing at login.
  if (Instance != this) return;
  data_ = std::make_unique<WangChengZhengBaData>();
  REGISTER_PROTOCOL(SCGongChengGuideInfo, OnGongChengGuideInfo);
  REGISTER_PROTOCOL(SCGongChengGuideClose, OnGongChengGuideClose);
  REGISTER_PROTOCOL(SCGongChengGuildList, OnGongChengGuildList);
  // The HUD's sign-up reminder tells guild leaders apart by these lists, long before any guild
  // window asks for them.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendGetGongChengGuildList(); });
}

WangChengZhengBaCtrl::~WangChengZhengBaCtrl() = default;

void WangChengZhengBaCtrl::SendManagerReq() { Log("[WangChengZhengBaCtrl] no siege manager request yet"); }

void WangChengZhengBaCtrl::GetWCZBMsg() {
  ++wczb_msg_asks;
  Log("[WangChengZhengBaCtrl] no siege state request yet");
}

void WangChengZhengBaCtrl::SendGetGongChengGuildList() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSGetGongChengGuildList>());
}

void WangChengZhengBaCtrl::showCityCompetiTips() {
  SysMsgCtrl::Float(Language::Get("Guild", "GuildGongChengTips", 2).value_or(""));
}

namespace {
// Seconds as the panel counts them: negatives as 0, capped at a week.
std::int64_t GuideSeconds(std::int64_t s) { return std::clamp<std::int64_t>(s, 0, 7 * 86400); }
}  // namespace

void WangChengZhengBaCtrl::OnGongChengGuideInfo(const SCGongChengGuideInfo& msg) {
  ViewManager* vm = ViewManager::Instance;
  // Without a view manager the whole message is dropped, the holder's name included.
  if (!vm) return;
  nlohmann::json record{{"remain_time", GuideSeconds(msg.remain_time())},
                        {"temporary_time", GuideSeconds(msg.temporary_time())}};
  // A message without a holder yields an empty name, which is still stored. The record gets
  // "cur_guild_name" only when the field was sent, so the panel can tell the two apart.
  const std::string holder = msg.has_shoucheng_guild() ? engine::utf8::Valid(msg.shoucheng_guild()) : "";
  if (msg.has_shoucheng_guild()) record["cur_guild_name"] = holder;
  if (data_->SetShouchengGuildName(holder)) Fire(GongchengEventType::GONGCHENG_GUILD_LIST);
  if (msg.has_rows() || msg.rows_size() > 0) {
    nlohmann::json rows = nlohmann::json::array();
    for (const GuildRankRow& r : msg.rows())
      rows.push_back({{"guild_name", engine::utf8::Valid(r.guild_name())}, {"jifen", r.jifen()}});
    record["other_guild_list"] = std::move(rows);
  }
  // The panel has to be opened before the update below reaches it. Later messages skip this until
  // a close resets the flag.
  if (!guide_open_) {
    guide_open_ = true;
    vm->FlushView(ViewName::MainUi, 0, "sbk_act_open");
  }
  vm->FlushView(ViewName::MainUi, 0, "sbk_act_update", record);
}

void WangChengZhengBaCtrl::OnGongChengGuideClose(const SCGongChengGuideClose& /*msg*/) {
  guide_open_ = false;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "sbk_act_close");
}

void WangChengZhengBaCtrl::OnGongChengGuildList(const SCGongChengGuildList& msg) {
  auto guild = [](const GongChengGuild& g) { return SiegeGuild{g.guild_id(), engine::utf8::Valid(g.guild_name())}; };
  // A defender id of 0 or less counts as no defender, and an empty SiegeGuild is stored.
  SiegeGuild defender =
      msg.has_defend_guild() && msg.defend_guild().guild_id() > 0 ? guild(msg.defend_guild()) : SiegeGuild{};
  std::vector<SiegeGuild> attackers;
  for (const GongChengGuild& g : msg.siege_guild_list()) {
    if (g.guild_id() <= 0) {
      Log("[WangChengZhengBaCtrl] siege guild without an id refused: ", engine::utf8::Valid(g.guild_name()));
      continue;
    }
    attackers.push_back(guild(g));
  }
  // Stored before the event fires, so that listeners read the new lists.
  data_->SetGongChengGuildList(std::move(defender), std::move(attackers));
  Fire(GongchengEventType::GONGCHENG_GUILD_LIST);
}
