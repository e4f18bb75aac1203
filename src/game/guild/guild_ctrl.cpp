/*
 * Connects the guild's windows, its stored data and the server. Senders fill a request and return
 * at once; the reply arrives later in a handler, which turns the message into plain records,
 * stores them in GuildData and then refreshes tabs, red dots, main-screen tips or event listeners.
 * That order matters, because whatever is refreshed reads the stored data. The Check methods
 * report how many prompts wait, and a tap on the tip opens the matching alert for the first of
 * them. The constructor makes the data before it registers handlers, which use data_ without a
 * test.
 */
#include "game/guild/guild_ctrl.h"

#include <algorithm>
#include <any>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/events/guild_event_type.h"
#include "game/events/other_event_type.h"
#include "game/fuben/fuben_view/fuben_inspire_views.h"
#include "game/guild/guild_child_view/guild_boss_views.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_popups.h"
#include "game/guild/guild_view.h"
#include "game/guild/up_guild_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/role/role_data.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "guild.pb.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

// Passes wire text through the UTF-8 check but does not escape it. Names stored this way still
// need RichTextUtil::Escape where they enter rich text, as the alerts below do.
std::string Text(const std::string& bytes) { return engine::utf8::Valid(bytes); }
// Names other players chose go into rich text as plain characters.
std::string Outside(const std::string& bytes) { return RichTextUtil::Escape(engine::utf8::Valid(bytes)); }

// Copies field by field, with every string going through Text. A field the message lacks arrives
// as its protobuf default, and a field added to the message reaches GuildData only when a line is
// added here.
GuildInfo ToInfo(const SCGuildDetailedInfo::GuildInfo& m) {
  GuildInfo i;
  i.guild_id = m.guild_id();
  i.guild_name = Text(m.guild_name());
  i.cur_guild_level = m.cur_guild_level();
  i.guild_max_level = m.guild_max_level();
  i.self_position = m.self_position();
  i.guild_bankroll = m.guild_bankroll();
  i.guild_exp = m.guild_exp();
  i.leader_name = Text(m.leader_name());
  i.leader_role_id = m.leader_role_id();
  i.founder_name = Text(m.founder_name());
  i.cur_member_num = m.cur_member_num();
  i.max_member_num = m.max_member_num();
  i.guild_affiche = Text(m.guild_affiche());
  i.public_affiche = Text(m.public_affiche());
  i.private_affiche = Text(m.private_affiche());
  i.zhufu_level = m.zhufu_level();
  i.circle_level = m.circle_level();
  i.guild_change_name_cd = m.guild_change_name_cd();
  i.today_donate_val = m.today_donate_val();
  i.contribution = m.contribution();
  i.guild_rank = m.guild_rank();
  i.guild_title_id = m.guild_title_id();
  i.exorcism_times = m.exorcism_times();
  i.transportation_times = m.transportation_times();
  i.personal_guild_integral = m.personal_guild_integral();
  i.personal_guild_integral_rank = m.personal_guild_integral_rank();
  i.guild_join_handle = m.guild_join_handle();
  i.voice_channel_type = m.voice_channel_type();
  i.guild_QQ_id = Text(m.guild_qq_id());
  i.voice_channel_declaration = Text(m.voice_channel_declaration());
  i.voice_channel_id = Text(m.voice_channel_id());
  return i;
}

// The values are matched to GuildMember by position, so their order must follow that struct's
// declaration. Many are plain numbers, and two swapped ones would still compile.
GuildMember ToMember(const SCGuildMemberList::GuildMember& m) {
  return {m.role_id(),  m.obj_id(),    Text(m.name()), m.sex(),      m.prof(),         m.level(),
          m.position(), m.is_online(), m.login_time(), m.capacity(), m.contribution(), m.donate_degree()};
}

// Fills a bag for the list of envelopes and leaves get_gold alone. The same struct also carries
// receivers, for whom other handlers fill just the name and get_gold.
GuildRedBag ToBag(const SCGuildRedEnvelopeData::Envelope& e) {
  GuildRedBag b;
  b.red_envelope_pos = e.red_envelope_pos();
  b.role_id = e.role_id();
  b.role_name = Text(e.role_name());
  b.remind_gold = e.remind_gold();
  b.remind_num = e.remind_num();
  b.remind_time = e.remind_time();
  b.red_remarks = Text(e.red_remarks());
  return b;
}

// Without a controller the request is silently dropped, so the senders built on this can be called
// at any time.
void Send(const google::protobuf::Message& msg) {
  if (GuildCtrl::Instance) GuildCtrl::Instance->SendProtocol(msg);
}

template <class T>
T& New() {
  static T scratch;  // only before the controller exists; SendProtocol then never runs
  if (!GuildCtrl::Instance) {
    scratch.Clear();
    return scratch;
  }
  return GuildCtrl::Instance->NewProtocol<T>();
}

// For requests whose type says everything and which carry no fields.
template <class T>
void SendEmpty() {
  Send(New<T>());
}

// A guild id above 0 means membership; without role data the answer is false.
bool IsMember() { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) > 0; }

void OpenGuild(int tab) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, tab);
}

// The Check methods also pass a count of 0, so that the main screen learns that a list has run
// empty. The result is null while there is no main screen.
MainUiIcon* Tip(int kind, int count, MainuiChat::TipCallback cb) {
  return MainuiCtrl::Instance ? MainuiCtrl::Instance->InvateTip(kind, count, std::move(cb)) : nullptr;
}

}  // namespace

GuildCtrl::GuildCtrl() {
  // Only the object registered as Instance sets itself up; another one stays without data, views
  // or handlers.
  if (Instance != this) return;
  // The data comes before the views and the registrations below, since both may use it.
  data_ = std::make_unique<GuildData>();
  view_ = MakeView<GuildView>();
  popups_.push_back(MakeView<GuildCreateView>());
  popups_.push_back(MakeView<GuildApplyView>());
  popups_.push_back(MakeView<GuildExitView>());
  popups_.push_back(MakeView<GuildBossRankingView>());
  popups_.push_back(MakeView<GuildRedEnVelopeView>());
  popups_.push_back(MakeView<GuildContributionRewardView>());
  popups_.push_back(MakeView<GuildBossHitRewardView>());
  popups_.push_back(MakeView<GuildBossRefreshTipsView>());
  popups_.push_back(MakeView<GuildChangeNameView>());
  RegisterAllProtocals();
  // The attribute callback is attached only here, so RoleData has to exist before this controller
  // for guild changes to be noticed.
  if (RoleData::Instance)
    role_data_event_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { RoleDataChangeCallback(key, value, old); });
  RegisterToDelayReq(this);
  // Gathers the boss scenes into guildBossMap. The rows may be an array or an object, since the
  // loop visits the values of either; rows without a sceneId are passed over and repeated scenes
  // count once.
  if (TablePtr boss = NamedTables::Get("GuildBossConfig")) {
    auto it = boss->is_object() ? boss->find("boss") : boss->end();
    if (boss->is_object() && it != boss->end() && (it->is_array() || it->is_object()))
      for (const nlohmann::json& row : *it)
        if (std::optional<int> scene = FieldInt<int>(row, "sceneId")) guildBossMap.insert(*scene);
  }
  // The binding is kept in a member because the callback captures this controller.
  remind_updata_evt_ = ScopedBinding(GlobalEventSystem::Bind(
      OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string& group, int n) { RemindGroupChange(group, n); }));
  // The player menu a member row opens: its expel entry removes that member.
  if (UiInstanceMgr::Instance) {
    expel_menu_ = UiInstanceMgr::Instance->RegisterCustomMenuAction(kExpelMenuIndex, [](const std::any& record) {
      // Asking for a pointer makes any_cast return null when the menu holds another type, where
      // the value form would throw.
      if (const auto* m = std::any_cast<GuildMember>(&record)) {
        GuildExpelMember(m->role_id);
      } else {
        Log("[GuildCtrl] the expel entry's menu holds no guild member");
      }
    });
    // The appoint entry changes nothing itself: it opens a second menu, whose entries are the post
    // actions registered below.
    appoint_menu_ =
        UiInstanceMgr::Instance->RegisterCustomMenuAction(kAppointMenuIndex, [this](const std::any& record) {
          if (const auto* m = std::any_cast<GuildMember>(&record)) OpenPostMenu(*m);
        });
    // One action is registered per post under kPostMenuBase + post, the same sum OpenPostMenu uses
    // for its entries; the two must stay in step. Each lambda keeps its own copy of post.
    for (int post : {SOCIAL_MASK_DEF::GUILD_COMMON, SOCIAL_MASK_DEF::GUILD_OFFICE, SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER,
                     SOCIAL_MASK_DEF::GUILD_LEADER})
      post_menus_.push_back(
          UiInstanceMgr::Instance->RegisterCustomMenuAction(kPostMenuBase + post, [this, post](const std::any& record) {
            const auto* m = std::any_cast<GuildMember>(&record);
            if (!m) return;
            // Handing over the leadership asks for confirmation first, while the other posts are
            // requested right away.
            if (post == SOCIAL_MASK_DEF::GUILD_LEADER) {
              AskYield(*m);
            } else {
              GuildPositionChange(m->role_id, post);
            }
          }));
  }
}

GuildCtrl::~GuildCtrl() = default;

// Searches popups_ by view name and gives null when none matches. Windows held in members of their
// own, such as the alerts and the donate view, are not found here.
XuiBaseView* GuildCtrl::GetPopup(std::string_view view_name) const {
  for (const auto& p : popups_)
    if (p && p->GetViewName() == view_name) return p.get();
  return nullptr;
}

// Ties each server message to its handler. GuildZhuFuLevel is a handler too, though it lacks the
// On prefix. The handlers are in place before the red-dot part, which is left out when there is no
// RemindManager.
void GuildCtrl::RegisterAllProtocals() {
  REGISTER_PROTOCOL(SCGuildDetailedInfo, OnGuildDetailedInfo);
  REGISTER_PROTOCOL(SCCreateGuildResult, OnCreateGuildResult);
  REGISTER_PROTOCOL(SCCurServerGuildList, OnCurServerGuildList);
  REGISTER_PROTOCOL(SCJoinGuildReqList, OnJoinGuildReqList);
  REGISTER_PROTOCOL(SCGuildMemberList, OnGuildMemberList);
  REGISTER_PROTOCOL(SCOpenCallGuildMember, OnOpenCallGuildMember);
  REGISTER_PROTOCOL(SCQualifiedInvitePlayer, OnQualifiedInvitePlayer);
  REGISTER_PROTOCOL(SCJoinGuildInvite, OnJoinGuildInvite);
  REGISTER_PROTOCOL(SCUpdateGuildInfo, OnUpdateGuildInfo);
  REGISTER_PROTOCOL(SCOnWarGuildList, OnOnWarGuildList);
  REGISTER_PROTOCOL(SCGuildListUpdate, OnGuildListUpdate);
  REGISTER_PROTOCOL(SCGuildLeagueReq, OnGuildLeagueReq);
  REGISTER_PROTOCOL(SCGuildEventList, OnGuildEventList);
  REGISTER_PROTOCOL(SCOneGuildEvent, OnOneGuildEvent);
  REGISTER_PROTOCOL(SCEditGuildMemberInfo, OnEditGuildMemberInfo);
  REGISTER_PROTOCOL(SCGuildMemberInfoChange, OnGuildMemberInfoChange);
  REGISTER_PROTOCOL(SCGuildTitleResult, OnGuildTitleResult);
  REGISTER_PROTOCOL(SCGuildPositionChange, OnGuildPositionChange);
  REGISTER_PROTOCOL(SCFeedbackSomebodyReqJoinGuild, OnFeedbackSomebodyReqJoinGuild);
  REGISTER_PROTOCOL(SCFireSomeMemberResult, OnFireSomeMemberResult);
  REGISTER_PROTOCOL(SCReturnAutoShouRen, OnReturnAutoShouRen);
  REGISTER_PROTOCOL(SCSendTargetGuildInfo, OnSendTargetGuildInfo);
  REGISTER_PROTOCOL(SCSouresGuildSendInfo, OnGetSouresGuildInfo);
  REGISTER_PROTOCOL(SCHadAlignmentGuildInfo, OnHadAlignmentGuildInfo);
  REGISTER_PROTOCOL(SCGuildChangeNameResult, OnGuildChangeNameResult);
  REGISTER_PROTOCOL(SCGuildStorageItem, OnGuildStorageItem);
  REGISTER_PROTOCOL(SCMoveToGuildStorageFromBag, OnMoveToGuildStorageFromBag);
  REGISTER_PROTOCOL(SCGuildDonateVal, OnGuildDonateVal);
  REGISTER_PROTOCOL(SCRobGuildEnvelopeResult, OnRobGuildEnvelopeResult);
  REGISTER_PROTOCOL(SCGuildRedEnvelopeInfo, OnGuildRedEnvelopeInfo);
  REGISTER_PROTOCOL(SCGuildShengjiResult, OnOnGuildShengjiResult);
  REGISTER_PROTOCOL(SCGuildRedEnvelopeData, OnGuildRedEnvelopeData);
  REGISTER_PROTOCOL(SCHadGetRedEnvelope, OnHadGetRedEnvelope);
  REGISTER_PROTOCOL(SCGuildActivityBossState, OnGuildActivityBossState);
  REGISTER_PROTOCOL(SCBossInjureRankingList, OnBossInjureRankingList);
  REGISTER_PROTOCOL(SCGuildActivityBossShouWeiState, OnGuildActivityBossShouWeiState);
  REGISTER_PROTOCOL(SCGuildZhuFuLevel, GuildZhuFuLevel);
  REGISTER_PROTOCOL(SCSponsorshipMap, OnSponsorshipMap);
  REGISTER_PROTOCOL(SCPersonalGetGuildInfo, OnPersonalGetGuildInfo);
  REGISTER_PROTOCOL(SCGuildActivityMiJingState, OnGuildActivityMiJingState);
  REGISTER_PROTOCOL(SCRoleGetRedEnvlopeData, OnRoleGetRedEnvlopeData);
  REGISTER_PROTOCOL(SCGuildTaskInfo, OnGuildTaskInfo);
  REGISTER_PROTOCOL(SCGuildDonateDataBack, OnGuildDonateDataBack);
  if (!RemindManager::Instance) return;
  // One check serves all the names registered here. A new name needs a registration below and a
  // branch in GetRemindSign, or its count stays 0.
  auto check = [this](std::string_view name) { return GetRemindSign(name); };
  RemindManager::Instance->RegisterCheckRemind(check, RemindName::GuildRedEnvelope, true);
  RemindManager::Instance->RegisterCheckRemind(check, RemindName::GuildMember, true);
  RemindManager::Instance->RegisterCheckRemind(check, RemindName::GuildInfoWarn, true, 2);
  RemindManager::Instance->RegisterCheckRemind(check, RemindName::GuildBoss);
  RemindManager::Instance->RegisterCheckRemind(check, RemindName::GuildPractice);
}

// Gives the count behind a red dot from the stored data. On the cross server every dot reads 0, as
// does an unknown name.
int GuildCtrl::GetRemindSign(std::string_view name) const {
  if (Globals().IS_ON_CROSSSERVER || !GuildData::Instance) return 0;
  const GuildData& d = *GuildData::Instance;
  if (name == RemindName::GuildRedEnvelope) return d.GetBoolShowSign();
  if (name == RemindName::GuildMember) return d.GetJoinMenber();
  if (name == RemindName::GuildInfoWarn) return d.GetWarnInfo();
  // Only state 2 lights the boss dot; every other state gives 0.
  if (name == RemindName::GuildBoss) return d.GetGuildBossAcitityData() == 2 ? 1 : 0;
  if (name == RemindName::GuildPractice) return d.IsShowGuildPracticeRemind();
  return 0;
}

void GuildCtrl::DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Redraws just the named tabs, so a reply does not rebuild the whole window. Does nothing without
// a view.
void GuildCtrl::FlushTabs(std::initializer_list<int> tabs) {
  if (view_) view_->Flush(std::vector<int>(tabs));
}

// ---- life ----

void GuildCtrl::InitGuild() {
  // The first load. Join requests are asked for by members only, while the envelope and donation
  // data are requested in any case.
  GetAllGuildInfo();
  if (view_) view_->SetTabVisible();
  if (IsMember()) GetJoinGuildReqInfo();
  SendGetGuildRedEnvelopeDataReq();
  GuildDonateDataReq();
}

// Follows the role's attributes. A guild id above 0 fetches everything again, and 0 clears what
// was stored about the guild.
void GuildCtrl::RoleDataChangeCallback(int key, std::int64_t new_value, std::int64_t /*old_value*/) {
  if (key == OBJ_ATTR::ACTOR_GUILD_ID) {
    if (view_) view_->SetTabVisible();
    if (new_value > 0) {
      GetAllGuildInfo();
    } else if (data_) {
      // The reset comes before the dots and tips below, because GetRemindSign and the Check
      // methods count from this data; the other way round they would report the old guild's
      // numbers.
      data_->InitGuildData();
      // The dots and tips of the guild just left go with it.
      for (std::string_view name : {RemindName::GuildRedEnvelope, RemindName::GuildMember, RemindName::GuildInfoWarn,
                                    RemindName::GuildBoss, RemindName::GuildPractice})
        DoRemind(name);
      CheckGuildApplyTip();
      CheckGuildInviteTip();
      CheckGuildInviteJieMengTip();
      CheckGuildRedBag();
    }
  } else if (key == OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME || key == OBJ_ATTR::ACTOR_GUILD_CON) {
    // Both attributes lead to a fresh look at the practice dot and nothing else.
    DoRemind(RemindName::GuildPractice);
  }
}

void GuildCtrl::RemindGroupChange(const std::string& group, int /*count*/) {
  // A change in the welfare group makes the info warning count again; other groups are ignored.
  if (group == RemindGroupName::GuildWelfareView) DoRemind(RemindName::GuildInfoWarn);
}

// ---- prompts ----

void GuildCtrl::CheckGuildApplyTip() {
  // The count is the number of waiting applicants, 0 without data.
  const int n = data_ ? static_cast<int>(data_->GetJoinReqList().size()) : 0;
  Tip(MAINUI_TIP_TYPE::GUILD_APPLY, n, [](MainUiIcon*) {
    // The guild window opens first and the applicant list after it, so the list comes up over the
    // info tab.
    OpenGuild(TabIndex::guild_info);
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildApply);
  });
}

void GuildCtrl::CheckGuildInviteTip() {
  // The count is at most 1: three waiting invitations still report 1, since they are answered one
  // after another.
  const int n = data_ && !data_->GetGuildInviteList().empty() ? 1 : 0;
  Tip(MAINUI_TIP_TYPE::GUILD_INVITE, n, [this](MainUiIcon*) { OpenInviteAlert(); });
}

void GuildCtrl::OpenInviteAlert() {
  if (!data_ || data_->GetGuildInviteList().empty()) return;
  // Copied before pop_front, because a reference to the front element would dangle once it is
  // removed. The callbacks below hold copies as well, since they run long after this method
  // returns.
  const GuildInvite invite = data_->GetGuildInviteList().front();
  data_->GetGuildInviteList().pop_front();
  // The alert is made once and reused, so its text and callbacks are set at every opening; one
  // left out would still answer the previous invitation.
  if (!invite_alert_) invite_alert_ = MakeView<GuildAlert>();
  const std::string text =
      FormatText(Language::Text("Guild", "InviteAlert"), invite.cur_member_num, RichTextUtil::Escape(invite.guild_name),
                 GuildData::GetGuildPosition(invite.guild_positionNum), RichTextUtil::Escape(invite.role_name));
  invite_alert_->SetLableString(text);
  invite_alert_->SetShowCheckBox(false);
  // Answer 0 refuses and 1 accepts. The refusal serves both cancel and close, so shutting the
  // alert also tells the server no.
  auto refuse = [invite] { GuildInviteAnswer(0, invite.guild_id, invite.obj_id); };
  invite_alert_->SetOkFunc([invite] { GuildInviteAnswer(1, invite.guild_id, invite.obj_id); });
  invite_alert_->SetCancelFunc(refuse);
  invite_alert_->SetCloseFunc(refuse);
  invite_alert_->SetBtnConsiderVisible(true);
  // The player menu's blacklist entry names the button, as its question is the blacklist's.
  invite_alert_->SetMidBtnText(
      Language::Get("Common", "CustomMenuList", std::int64_t{kBlacklistMenuIndex} + 1).value_or(""));
  // The middle button asks about blacklisting the inviter. Confirming adds that player to the
  // blacklist and then sends the same refusal as the cancel button.
  invite_alert_->SetConsiderFunc([this, invite] {
    if (!black_alert_window_) black_alert_window_ = MakeView<GuildAlert>();
    black_alert_window_->SetLableString(
        FormatText(Language::Text("Society", "Blacklist_Alert"), RichTextUtil::Escape(invite.role_name)));
    black_alert_window_->SetShowCheckBox(false);
    black_alert_window_->SetOkFunc([invite] {
      if (SocietyCtrl::Instance)
        SocietyCtrl::Instance->AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::BLACKLIST,
                                                      invite.role_id, invite.role_name);
      GuildInviteAnswer(0, invite.guild_id, invite.obj_id);
    });
    black_alert_window_->SetCancelFunc(nullptr);
    black_alert_window_->Open();
  });
  invite_alert_->Open();
  // Counts again now that one invitation is gone: of two, one remains and the tip keeps its 1;
  // after the last it reports 0.
  CheckGuildInviteTip();
}

void GuildCtrl::CheckGuildInviteJieMengTip() {
  // Reports the real number of alliance offers, unlike the invitations' 0 or 1.
  const int n = data_ ? static_cast<int>(data_->GetJiMengListData().size()) : 0;
  Tip(MAINUI_TIP_TYPE::Guild_LEAGUE, n, [this](MainUiIcon*) { OpenJieMengAlert(); });
}

void GuildCtrl::OpenJieMengAlert() {
  if (!data_ || data_->GetJiMengListData().empty()) return;
  // The offer is copied but stays in the list, unlike an invitation. It goes when a fresh list
  // from the server replaces the stored one in OnSendTargetGuildInfo.
  const GuildJieMeng first = data_->GetJiMengListData().front();
  if (!jiemeng_alert_) jiemeng_alert_ = MakeView<GuildAlert>();
  jiemeng_alert_->SetLableString(
      FormatText(Language::Text("Guild", "GuildAlert"), RichTextUtil::Escape(first.soures_guild_name)));
  jiemeng_alert_->SetShowCheckBox(false);
  jiemeng_alert_->SetBtnConsiderVisible(true);
  // Accepting sends the answer first and then asks for the list, so the request for fresh offers
  // follows the change it should reflect.
  jiemeng_alert_->SetOkFunc([first] {
    GuildLeaguesAnswer(1, first.soures_guild_id);
    SendReqJieMengData();
  });
  jiemeng_alert_->SetCancelFunc([first] { GuildLeaguesAnswer(2, first.soures_guild_id); });
  // The consider button answers neither way and only fetches the list again.
  jiemeng_alert_->SetConsiderFunc([] { SendReqJieMengData(); });
  jiemeng_alert_->Open();
}

void GuildCtrl::CheckCallGuildMemberTip() {
  const int n = data_ ? static_cast<int>(data_->GetCallGuildMemberList().size()) : 0;
  Tip(MAINUI_TIP_TYPE::CALL_GUILD_MEMBER, n, [this](MainUiIcon*) { OpenCallAlert(); });
}

void GuildCtrl::OpenCallAlert() {
  if (!data_ || data_->GetCallGuildMemberList().empty()) return;
  // Copied before the pop, so the text below does not read a removed element.
  const GuildCallMember call = data_->GetCallGuildMemberList().front();
  data_->GetCallGuildMemberList().pop_front();
  if (!call_alert_) {
    call_alert_ = MakeView<GuildAlert>();
    // Set once at creation, since the alert is kept for later calls.
    call_alert_->SetCloseOnOutside(false);
  }
  // The place is written as x:y, so x 12 and y 34 read "12:34". A call type with no wording gives
  // an empty text.
  call_alert_->SetLableString(FormatText(Language::Text("Guild", "CallAlert"), RichTextUtil::Escape(call.role_name),
                                         Language::Get("Guild", "CallObject", call.call_type).value_or(""),
                                         RichTextUtil::Escape(call.scene_name),
                                         std::to_string(call.x) + ":" + std::to_string(call.y)));
  call_alert_->SetShowCheckBox(false);
  call_alert_->SetOkFunc(nullptr);
  call_alert_->Open();
}

void GuildCtrl::CheckGuildLeagueTip() {
  const int n = data_ ? static_cast<int>(data_->GetGuildLeagueList().size()) : 0;
  Tip(MAINUI_TIP_TYPE::GUILD_LEAGUE, n, [this](MainUiIcon*) { OpenLeagueAlert(); });
}

void GuildCtrl::OpenLeagueAlert() {
  if (!data_ || data_->GetGuildLeagueList().empty()) return;
  // The request leaves the queue when it is shown, not when it is answered, so the alert works on
  // this copy.
  const GuildLeagueReq req = data_->GetGuildLeagueList().front();
  data_->GetGuildLeagueList().pop_front();
  if (!league_req_alert_) league_req_alert_ = MakeView<GuildAlert>();
  league_req_alert_->SetLableString(FormatText(Language::Text("Guild", "LeagueAlert"), req.cur_member_num,
                                               RichTextUtil::Escape(req.guild_name),
                                               RichTextUtil::Escape(req.role_name)));
  // The two labels are entries 1 and 2 of the language list; a missing one gives an empty label.
  league_req_alert_->SetOkString(Language::Get("Guild", "LeagueAlertBtn", 1).value_or(""));
  league_req_alert_->SetCancelString(Language::Get("Guild", "LeagueAlertBtn", 2).value_or(""));
  league_req_alert_->SetShowCheckBox(false);
  // Answer 2 refuses an alliance, whether by the cancel button or by closing the alert.
  auto refuse = [req] { GuildLeaguesAnswer(2, req.guild_id); };
  league_req_alert_->SetOkFunc([req] { GuildLeaguesAnswer(1, req.guild_id); });
  league_req_alert_->SetCancelFunc(refuse);
  league_req_alert_->SetCloseFunc(refuse);
  league_req_alert_->Open();
  // Counts what is left, so the tip drops by one with every request opened.
  CheckGuildLeagueTip();
}

void GuildCtrl::CheckGuildRedBag() {
  if (!data_) return;
  // A single bag with role_id 0 is enough to fire the combine-server button's event, and the
  // guild's own tip is then left as it was. Otherwise the tip gets the number of bags.
  for (const GuildRedBag& bag : data_->GetRedEnvelopeList()) {
    if (bag.role_id == 0) {
      Fire(CombineServerActiviType::COMBINE_GUILD_RED_PACK_BTN);
      return;
    }
  }
  Tip(MAINUI_TIP_TYPE::GUILD_REDBAG, static_cast<int>(data_->GetRedEnvelopeList().size()),
      [](MainUiIcon*) { OpenGuild(TabIndex::guild_rob_red_envelope); });
}

void GuildCtrl::CheckBlessTips() {
  if (isShowBlessTips || !data_) return;
  // The flag is set before the conditions are tested, so the check is made once whatever it finds.
  isShowBlessTips = true;
  // The tip needs a guild level above the blessing level: guild 5 with blessing 3 shows it, 5 with
  // 5 does not.
  if (!IsMember() || data_->GetGuildInfo().cur_guild_level <= data_->GetGuildInfo().zhufu_level) return;
  Tip(MAINUI_TIP_TYPE::GUILD_BLESS, 1, [](MainUiIcon*) {
    OpenGuild(TabIndex::guild_zhufu);
    // Tapping the tip also resets its count to 0, as no list exists here that would run empty by
    // itself.
    Tip(MAINUI_TIP_TYPE::GUILD_BLESS, 0, {});
  });
}

// ---- windows the controller opens ----

void GuildCtrl::OpenUpGuildView() {
  // Made at the first use and kept, so later calls just open it again.
  if (!up_guild_view_) up_guild_view_ = MakeView<UpGuildView>();
  up_guild_view_->Open();
}

void GuildCtrl::OpenDonateView(int donate_kind) {
  if (!donate_view_) donate_view_ = MakeView<GuildDonateView>();
  donate_view_->Open();
  // Handed over on every call, because the kept window would otherwise still show the kind it was
  // last opened with.
  donate_view_->SetData(donate_kind);
}

void GuildCtrl::SetRobRedEn(int red_envelope_pos) {
  if (!red_envelope_) red_envelope_ = MakeView<GuildRobRedView>();
  red_envelope_->Open();
  // The position says which envelope the kept window is about, so it is passed at each opening.
  red_envelope_->SetData(red_envelope_pos);
}

// ---- senders: guild, membership, alliances ----

void GuildCtrl::GetAllGuildInfo() {
  // Sends all the requests in one go. The replies come back separately through their handlers,
  // each refreshing its own part, so no handler may count on another's data being there already.
  GetGuildDetailedInfo();
  GetGuildMemberList();
  GetGuildList();
  GetGuildStorageList();
  SendReqJieMengData();
  GetGuildActivityBossState();
  // The task request needs the controller object, unlike the senders above, which cope without
  // one.
  if (Instance) Instance->GetGuildTaskData();
  WangChengZhengBaCtrl::GetWCZBMsg();
}

void GuildCtrl::GetGuildDetailedInfo() { SendEmpty<CSGetGuildDetailedInfoReq>(); }
void GuildCtrl::GetGuildMemberList() { SendEmpty<CSGetGuildMemberList>(); }
void GuildCtrl::GetGuildList() { SendEmpty<CSGetGuildList>(); }
void GuildCtrl::GetJoinGuildReqInfo() { SendEmpty<CSJoinGuildReqInfo>(); }

void GuildCtrl::CreateGuild(int cost_type, std::string_view guild_name) {
  auto& req = New<CSCreateGuildReq>();
  req.set_cost_type(cost_type);
  // The text is copied into the message, so the caller's buffer need not outlive the call.
  req.set_guild_name(std::string(guild_name));
  Send(req);
}

void GuildCtrl::SubmitJoinGuildReq(std::int64_t guild_id) {
  auto& req = New<CSSubmitJoinGuildReq>();
  req.set_guild_id(guild_id);
  Send(req);
}

void GuildCtrl::SentGuildAuditingResult(std::int64_t obj_id, int result, std::int64_t role_id) {
  auto& req = New<CSGuildAuditingResult>();
  req.set_obj_id(obj_id);
  req.set_result(result);
  req.set_role_id(role_id);
  Send(req);
  // The stored list is not edited here. Asking for it again lets OnJoinGuildReqList update the
  // tab, the applicant window, the dot and the tip together.
  GetJoinGuildReqInfo();
}

// Sends the level without storing it; OnReturnAutoShouRen stores the value the server sends and
// refreshes the applicant window.
void GuildCtrl::SendGuildautoShouRen(int circle_level) {
  auto& req = New<CSSetAutoShouRen>();
  req.set_circle_level(circle_level);
  Send(req);
}

void GuildCtrl::SearchGuildQualifiedPlayer(std::string_view player_name) {
  auto& req = New<CSSearchGuildQualifiedPlayer>();
  req.set_player_name(std::string(player_name));
  Send(req);
}

void GuildCtrl::InviteJoinGuildReq(std::string_view role_name) {
  auto& req = New<CSInviteJoinGuildReq>();
  // The object id is sent as 0, so the name alone says who is invited.
  req.set_obj_id(0);
  req.set_role_name(std::string(role_name));
  Send(req);
}

// The answer is 1 to accept and 0 to refuse. Alliance answers use other numbers, see
// GuildLeaguesAnswer.
void GuildCtrl::GuildInviteAnswer(int answer, std::int64_t guild_id, std::int64_t obj_id) {
  auto& req = New<CSGuildInviteAnswer>();
  req.set_answer(answer);
  req.set_guild_id(guild_id);
  req.set_obj_id(obj_id);
  Send(req);
}

void GuildCtrl::CallGuildMember(int call_type, std::int64_t obj_id, std::string_view role_name) {
  auto& req = New<CSCallGuildMember>();
  req.set_call_type(call_type);
  req.set_obj_id(obj_id);
  req.set_role_name(std::string(role_name));
  Send(req);
}

void GuildCtrl::GuildCallAnswer(int scene_id, int x, int y) {
  auto& req = New<CSGuildCallAnswer>();
  req.set_scene_id(scene_id);
  req.set_x(x);
  req.set_y(y);
  Send(req);
}

void GuildCtrl::SetGuildAffiche(int type, std::string_view content) {
  auto& req = New<CSSetGuildAffiche>();
  req.set_type(type);
  req.set_content(std::string(content));
  Send(req);
}

void GuildCtrl::LeaveGuild() { SendEmpty<CSLeaveGuild>(); }
void GuildCtrl::DeleteGuildReq() { SendEmpty<CSDeleteGuildReq>(); }

// Only asks; the member list here changes when the server's messages arrive.
void GuildCtrl::GuildExpelMember(std::int64_t role_id) {
  auto& req = New<CSGuildExpelMember>();
  req.set_role_id(role_id);
  Send(req);
}

// The post is not changed locally: OnGuildPositionChange updates the member's row once the server
// reports it.
void GuildCtrl::GuildPositionChange(std::int64_t role_id, int position) {
  auto& req = New<CSGuildPositionChange>();
  req.set_role_id(role_id);
  req.set_position(position);
  Send(req);
}

void GuildCtrl::GuildLeaderYield(std::int64_t role_id) {
  auto& req = New<CSGuildLeaderYield>();
  req.set_role_id(role_id);
  Send(req);
}

// Lists the posts the player may give to this member, highest first. It draws on the player's own
// post alone, so someone who is neither leader nor assistant gets an empty list.
std::vector<int> GuildCtrl::AppointablePosts(const GuildMember& member) {
  auto has = [](int post) { return RoleData::Instance && RoleData::Instance->IsSocialMask(post); };
  // The leader's post is tested first, so it wins should both flags be set. The 0 for everyone
  // else starts the loop below at -1, under the lowest post.
  const int own = has(SOCIAL_MASK_DEF::GUILD_LEADER)          ? SOCIAL_MASK_DEF::GUILD_LEADER
                  : has(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER) ? SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER
                                                              : 0;
  std::vector<int> posts;
  // Handing over the leadership is offered to leaders alone, and separately, since the loop starts
  // one below the player's own post.
  if (own == SOCIAL_MASK_DEF::GUILD_LEADER) posts.push_back(SOCIAL_MASK_DEF::GUILD_LEADER);
  // Skips the post the member already holds: a leader looking at an office holder gets the
  // handover and the lower posts without office.
  for (int post = own - 1; post >= SOCIAL_MASK_DEF::GUILD_COMMON; --post)
    if (post != member.position) posts.push_back(post);
  return posts;
}

void GuildCtrl::OpenPostMenu(const GuildMember& member) {
  std::vector<CustomMenuEntry> entries;
  for (int post : AppointablePosts(member)) {
    // The leader entry is worded as a handover, the others by the name of the post.
    std::string label = post == SOCIAL_MASK_DEF::GUILD_LEADER ? Language::Text("Guild", "YieldLeader")
                                                              : GuildData::GetGuildPosition(post);
    entries.push_back({kPostMenuBase + post, std::move(label)});
  }
  // The first menu has closed before its action runs, so this one takes its place.
  if (!entries.empty() && UiInstanceMgr::Instance) UiInstanceMgr::Instance->OpenCustomMenu(entries, member);
}

void GuildCtrl::AskYield(const GuildMember& member) {
  if (!yield_alert_) yield_alert_ = MakeView<GuildAlert>();
  yield_alert_->SetLableString(
      FormatText(Language::Text("Guild", "YieldLeaderTip"), RichTextUtil::Escape(guild_ui::PlayerText(member.name))));
  // Only the id is captured. The member reference may be gone by the time the player confirms.
  const std::int64_t role_id = member.role_id;
  yield_alert_->SetOkFunc([role_id] { GuildLeaderYield(role_id); });
  yield_alert_->Open();
}

void GuildCtrl::SendImpeachSocietyLeader() { SendEmpty<CSImpeachSocietyLeaderReq>(); }
void GuildCtrl::GuildBidRank() { SendEmpty<CSGuildBidRank>(); }

void GuildCtrl::GuildDeclarationWar(std::int64_t guild_id) {
  auto& req = New<CSGuildDeclarationWar>();
  req.set_guild_id(guild_id);
  Send(req);
}

// Sets how this guild regards another; like the other senders, it leaves the stored list
// untouched.
void GuildCtrl::SetGuildRelationship(int relationship, std::int64_t guild_id) {
  auto& req = New<CSSetGuildRelationship>();
  req.set_relationship(relationship);
  req.set_guild_id(guild_id);
  Send(req);
}

// The answer is 1 to accept and 2 to refuse, where GuildInviteAnswer refuses with 0. Mixing them
// up would still compile.
void GuildCtrl::GuildLeaguesAnswer(int answer, std::int64_t guild_id) {
  auto& req = New<CSGuildLeaguesAnswer>();
  req.set_answer(answer);
  req.set_guild_id(guild_id);
  Send(req);
}

void GuildCtrl::SendReqJieMengData() { SendEmpty<CSGuildJieMengData>(); }
void GuildCtrl::GetMySendJiMengInfo() { SendEmpty<CSSendGuildJieMengInfo>(); }
void GuildCtrl::GetGuildEvents() { SendEmpty<CSGetGuildEvents>(); }

void GuildCtrl::ChangeGuildNameReq(std::string_view name) {
  auto& req = NewProtocol<CSGuildChangeName>();
  req.set_change_name(std::string(name));
  // The mail flag is always set to 1; callers have no say in it.
  req.set_send_mail(1);
  SendProtocol(req);
}

// ---- senders: activities, envelopes, storage, funds ----

void GuildCtrl::DonateGuildBankroll(int opt_type, int donate_num) {
  auto& req = New<CSDonateGuildBankroll>();
  req.set_opt_type(opt_type);
  req.set_donate_num(donate_num);
  Send(req);
}

// Calls SendProtocol directly and so needs a controller object, as do the other senders here that
// do not go through Send.
void GuildCtrl::GuildDonateDataReq() { SendProtocol(NewProtocol<CSGuildDonateDataReq>()); }
void GuildCtrl::GetGuildStorageList() { SendEmpty<CSGetGuildStorageList>(); }

void GuildCtrl::MoveToGuildStorageFromBag(const ItemSerial& item_guid) {
  // The item is named by its serial, not by its place, so a bag sorted in the meantime does not
  // change which item is meant.
  auto& req = New<CSMoveToGuildStorageFromBag>();
  *req.mutable_item_guid() = item_guid;
  Send(req);
}

void GuildCtrl::MoveToBagFromGuildStorage(const ItemSerial& item_guid) {
  auto& req = New<CSMoveToBagFromGuildStorage>();
  *req.mutable_item_guid() = item_guid;
  Send(req);
}

void GuildCtrl::DelGuildStorageItem(const ItemSerial& item_guid) {
  auto& req = New<CSDelGuildStorageItem>();
  *req.mutable_item_guid() = item_guid;
  Send(req);
}

void GuildCtrl::GetGuildStorageRecord() { SendEmpty<CSGetGuildStorageRecord>(); }

void GuildCtrl::RecylceItem(int minCircle, int maxCircle) {
  auto& req = New<CSRecycleStorigeItem>();
  // A minimum of 0 replaces both bounds, whatever maximum came with it: (0, 0) and (0, 5) are both
  // sent as 1 to 999, while (3, 5) goes out as it is.
  if (minCircle == 0) {
    minCircle = 1;
    maxCircle = 999;
  }
  req.set_mincircle(minCircle);
  req.set_maxcircle(maxCircle);
  Send(req);
}

void GuildCtrl::GuildUpgrade(int type) {
  auto& req = New<CSUpgradeGuild>();
  req.set_type(type);
  Send(req);
}

void GuildCtrl::GetGuildActivityBossState() { SendEmpty<CSGetGuildActivityBossState>(); }

void GuildCtrl::OpenGuildBoss(int index) {
  auto& req = New<CSOpenGuildBoss>();
  req.set_index(index);
  Send(req);
}

void GuildCtrl::EnterGuildBossCarbon() { SendEmpty<CSEnterGuildBossMap>(); }
void GuildCtrl::GuildInspireBoss() { SendProtocol(NewProtocol<CSInspireBoss>()); }
void GuildCtrl::OpenGuildShouWeiFuBen() { SendEmpty<CSOpenGuildShouWei>(); }
void GuildCtrl::EnterGuildShouWeiFuBen() { SendEmpty<CSEnterGuildShouWeiFuBen>(); }
void GuildCtrl::ReqGetGuildShouWeiAtctivityBossState() { SendEmpty<CSGetGuildShouWeiAtctivityBossState>(); }
void GuildCtrl::ReqOpenGuildMiJing() { SendEmpty<CSSendOpenMiJiFuBen>(); }
void GuildCtrl::ReqEnterGuildMiJing() { SendEmpty<CSSendEnterMiJiFuBen>(); }

void GuildCtrl::GuildMiJingActivity(int select_type) {
  auto& req = New<CSGuildMiJingActivity>();
  req.set_select_type(select_type);
  Send(req);
}

void GuildCtrl::ReqGuildActivityState(int activity_id) {
  auto& req = New<CSReqGuildActivityState>();
  req.set_activity_id(activity_id);
  Send(req);
}

void GuildCtrl::GetGuildTaskData() { SendProtocol(NewProtocol<CSGuildTaskData>()); }
void GuildCtrl::ReqGuildBlessing() { SendEmpty<CSGuildBlessing>(); }
void GuildCtrl::SendGetGuildRedEnvelopeDataReq() { SendEmpty<CSGetGuildRedEnvelopeData>(); }

void GuildCtrl::SendGuildRedEnvelope(std::int64_t gold, int count, std::string_view remarks) {
  auto& req = New<CSSendGuildRedEnvelope>();
  req.set_red_envelope_gold_num(gold);
  req.set_send_envelope_num(count);
  req.set_red_remarks(std::string(remarks));
  Send(req);
}

// The position is the red_envelope_pos of a listed bag, not its index in the list.
void GuildCtrl::GetRedEnvelope(int red_envelope_pos) {
  auto& req = New<CSGetGuildRedEnvelope>();
  req.set_red_envelope_pos(red_envelope_pos);
  Send(req);
}

// Sends a different message from SendGuildRedEnvelope above, and one without remarks. The names
// are close, so check which one a caller needs.
void GuildCtrl::SentRedEnvelope(std::int64_t gold_num, int num) {
  auto& req = New<CSSentRedEnvelope>();
  req.set_gold_num(gold_num);
  req.set_num(num);
  Send(req);
}

// Carries no position, unlike GetRedEnvelope, which names one envelope.
void GuildCtrl::RobRedEnvelope() { SendEmpty<CSRobRedEnvelope>(); }
void GuildCtrl::GetGuildRedEnvelopeInfo() { SendEmpty<CSGetGuildRedEnvelopeInfo>(); }
void GuildCtrl::ReqPersonalGuildTransmit() { SendEmpty<CSPersonalGuildTransmit>(); }

void GuildCtrl::ReqUseGuildTransmit(int guild_transmit_id) {
  auto& req = New<CSUseGuildTransmit>();
  req.set_guild_transmit_id(guild_transmit_id);
  Send(req);
}

void GuildCtrl::GuildGuanMingMapInfo() { SendEmpty<CSGuildGuanMingMap>(); }

// ---- handlers: guild, membership, alliances ----

void GuildCtrl::OnGuildDetailedInfo(const SCGuildDetailedInfo& msg) {
  std::optional<GuildInfo> info;
  // A record without a single field is no guild: the default record stands for it.
  if (msg.has_info() && msg.info().ByteSizeLong() > 0) info = ToInfo(msg.info());
  data_->SetGuildInfo(std::move(info), msg.is_join_guild());
  FlushTabs({TabIndex::guild_info, TabIndex::guild_add_member, TabIndex::guild_storage, TabIndex::guild_join_req_list,
             TabIndex::guild_list});
  // The dot is counted after the new record is stored, since GetRemindSign reads it.
  DoRemind(RemindName::GuildInfoWarn);
  // Fired last, so listeners find the record and the tabs already up to date.
  Fire(GuildEventType::Guild_INFO_BACK);
}

void GuildCtrl::OnCreateGuildResult(const SCCreateGuildResult& /*msg*/) {
  // Only the window is closed here. The guild's data is fetched when the role's guild id changes,
  // in RoleDataChangeCallback.
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::GuildCreate);
  DoRemind(RemindName::GuildPractice);
}

void GuildCtrl::OnCurServerGuildList(const SCCurServerGuildList& msg) {
  std::vector<GuildListEntry> list;
  for (const auto& g : msg.list()) {
    GuildListEntry e;
    e.guild_id = g.guild_id();
    e.guild_name = Text(g.guild_name());
    e.guild_level = g.guild_level();
    e.guild_member_num = g.guild_member_num();
    e.guild_total_num = g.guild_total_num();
    e.guild_rank = g.guild_rank();
    e.leader_name = Text(g.leader_name());
    e.relationship = g.relationship();
    e.war_left_time = g.war_left_time();
    list.push_back(std::move(e));
  }
  // The new list replaces the stored one whole, so guilds missing from the message disappear.
  data_->SetGuildList(std::move(list));
  FlushTabs({TabIndex::guild_join_list, TabIndex::guild_list});
}

void GuildCtrl::OnJoinGuildReqList(const SCJoinGuildReqList& msg) {
  std::vector<GuildJoinReq> list;
  for (const auto& r : msg.join_req_list()) list.push_back({r.role_id(), r.obj_id(), Text(r.role_name()), r.level()});
  // Stored before anything is refreshed: the tab, the applicant window, the dot and the tip all
  // depend on this list.
  data_->SetJoinReqList(std::move(list));
  FlushTabs({TabIndex::guild_member});
  if (XuiBaseView* apply = GetPopup(ViewName::GuildApply)) apply->Flush();
  DoRemind(RemindName::GuildMember);
  CheckGuildApplyTip();
}

void GuildCtrl::OnGuildMemberList(const SCGuildMemberList& msg) {
  std::vector<GuildMember> list;
  for (const auto& m : msg.list()) list.push_back(ToMember(m));
  // Replaces every member at once; single changes come through the smaller handlers below.
  data_->SetGuildMemberList(std::move(list));
  FlushTabs({TabIndex::guild_member});
}

void GuildCtrl::OnOpenCallGuildMember(const SCOpenCallGuildMember& msg) {
  data_->AddCallGuildMember(
      {msg.call_type(), Text(msg.role_name()), msg.scene_id(), Text(msg.scene_name()), msg.x(), msg.y()});
}

void GuildCtrl::OnQualifiedInvitePlayer(const SCQualifiedInvitePlayer& msg) {
  std::vector<GuildSearchPlayer> list;
  for (const auto& p : msg.player_list()) list.push_back({Text(p.role_name()), p.level(), p.prof()});
  // Each search replaces the previous results, and an empty answer clears them.
  data_->SetSearchMemberList(std::move(list));
  FlushTabs({TabIndex::guild_add_member});
}

void GuildCtrl::OnJoinGuildInvite(const SCJoinGuildInvite& msg) {
  // The invitation is queued and the tip updated; the alert opens when the player taps the tip.
  // The values are matched by position, so their order must follow the struct.
  data_->AddGuildInvite({msg.guild_id(), msg.role_id(), msg.obj_id(), Text(msg.guild_name()), Text(msg.role_name()),
                         msg.cur_member_num(), msg.guild_total_num(), msg.guild_positionnum()});
  CheckGuildInviteTip();
}

// Treated as a mere signal: the full record is requested again and handled in OnGuildDetailedInfo.
void GuildCtrl::OnUpdateGuildInfo(const SCUpdateGuildInfo& /*msg*/) { GetGuildDetailedInfo(); }

void GuildCtrl::OnOnWarGuildList(const SCOnWarGuildList& msg) {
  std::vector<GuildWarEntry> list;
  // These entries hold a name, the relationship and the time left, with no guild id, so they
  // update the guild list and cannot replace it.
  for (const auto& w : msg.on_war_list()) list.push_back({Text(w.guild_name()), w.relationship(), w.war_left_time()});
  data_->UpdateGuildList(list);
  FlushTabs({TabIndex::guild_list});
}

// A signal as well; the list itself comes with the reply to this request.
void GuildCtrl::OnGuildListUpdate(const SCGuildListUpdate& /*msg*/) { GetGuildList(); }

void GuildCtrl::OnGuildLeagueReq(const SCGuildLeagueReq& msg) {
  data_->AddGuildLeague({msg.guild_id(), msg.role_id(), Text(msg.guild_name()), Text(msg.role_name()),
                         msg.cur_member_num(), msg.max_member_num()});
}

void GuildCtrl::OnGuildEventList(const SCGuildEventList& msg) {
  std::vector<GuildEvent> list;
  // The records in this message have no value for the third field, so it is left empty and not set
  // to 0.
  for (const auto& e : msg.record_list()) list.push_back({e.event_id(), Text(e.content()), std::nullopt});
  data_->SetEventsList(std::move(list));
  FlushTabs({TabIndex::guild_rob_red_envelope});
  FlushTabs({TabIndex::guild_info});
}

void GuildCtrl::OnOneGuildEvent(const SCOneGuildEvent& msg) {
  data_->SetEventInfo(msg.event_id(), msg.remain_time(), Text(msg.guild_event()));
  FlushTabs({TabIndex::guild_rob_red_envelope});
}

void GuildCtrl::OnEditGuildMemberInfo(const SCEditGuildMemberInfo& msg) {
  // The meaning of opt_type is left to ChangeGuildMemberList, which gets the whole member row with
  // it.
  data_->ChangeGuildMemberList(msg.opt_type(), ToMember(msg.data()));
  FlushTabs({TabIndex::guild_info});
  // Only type 1 also has the member dot counted again.
  if (msg.opt_type() == 1) DoRemind(RemindName::GuildMember);
}

void GuildCtrl::OnGuildMemberInfoChange(const SCGuildMemberInfoChange& msg) {
  // Updates one member, found by role id, in place of fetching the whole list.
  data_->FlushGuildMemberInfo(msg.role_id(), msg.is_online(), msg.level(), msg.contribution(), msg.position());
  FlushTabs({TabIndex::guild_info});
}

void GuildCtrl::OnGuildTitleResult(const SCGuildTitleResult& /*msg*/) {}

void GuildCtrl::OnGuildPositionChange(const SCGuildPositionChange& msg) {
  data_->FlushGuildMemberPosition(msg.role_id(), msg.position());
  FlushTabs({TabIndex::guild_info});
}

void GuildCtrl::OnFeedbackSomebodyReqJoinGuild(const SCFeedbackSomebodyReqJoinGuild& /*msg*/) {
  // The message only says that someone applied. The list requested here brings the details, and
  // its handler updates the tab, window, dot and tip.
  GetJoinGuildReqInfo();
  DoRemind(RemindName::GuildMember);
}

void GuildCtrl::OnFireSomeMemberResult(const SCFireSomeMemberResult& msg) {
  data_->SetMemberChangeData(msg.role_id());
  FlushTabs({TabIndex::guild_info});
}

void GuildCtrl::OnReturnAutoShouRen(const SCReturnAutoShouRen& msg) {
  // Stored first, so the applicant window reads the new level when it is flushed.
  data_->SetCircleLevelProtocol(msg.circle_level());
  if (XuiBaseView* apply = GetPopup(ViewName::GuildApply)) apply->Flush();
}

void GuildCtrl::OnSendTargetGuildInfo(const SCSendTargetGuildInfo& msg) {
  std::vector<GuildJieMeng> list;
  for (const auto& i : msg.invate_info())
    list.push_back({i.soures_guild_id(), Text(i.soures_guild_name()), i.soures_info_time()});
  // The full replacement is what removes offers already answered; the tip is then counted from the
  // new list.
  data_->SetJiMengDataList(std::move(list));
  FlushTabs({TabIndex::guild_list});
  CheckGuildInviteJieMengTip();
}

void GuildCtrl::OnGetSouresGuildInfo(const SCSouresGuildSendInfo& msg) {
  std::vector<GuildSentJieMeng> list;
  for (const auto& i : msg.send_invate_info())
    list.push_back({i.target_guild_id(), Text(i.target_guild_name()), i.info_time()});
  data_->SetMySendInfoDataList(std::move(list));
  FlushTabs({TabIndex::guild_list});
}

void GuildCtrl::OnHadAlignmentGuildInfo(const SCHadAlignmentGuildInfo& msg) {
  std::vector<GuildAlignment> list;
  for (const auto& a : msg.guild_alignment_info()) list.push_back({a.guild_id(), a.alignment_state()});
  data_->SetHadAlignmentGuildInfo(std::move(list));
  FlushTabs({TabIndex::guild_list});
}

void GuildCtrl::OnGuildChangeNameResult(const SCGuildChangeNameResult& msg) {
  data_->SetGuildChangeNameCd(msg.change_name_cd());
  // A new name shows in several places, so the guild's own record, the guild list and the siege's
  // guild list are each requested again.
  GetGuildDetailedInfo();
  GetGuildList();
  WangChengZhengBaCtrl::SendGetGongChengGuildList();
}

// ---- handlers: activities, envelopes, storage, funds ----

void GuildCtrl::OnGuildStorageItem(const SCGuildStorageItem& msg) {
  std::vector<ItemDataWrapper> list;
  // Each record becomes a full item wrapper here, so the storage grid works with the same type as
  // the bag.
  for (const ItemRecord& r : msg.item_list()) list.push_back(ItemData::FromRecord(r));
  data_->SetGuildStorageList(std::move(list));
  FlushTabs({TabIndex::guild_storage});
}

// The item is not added locally. The whole storage is fetched, so the grid shows what the server
// holds.
void GuildCtrl::OnMoveToGuildStorageFromBag(const SCMoveToGuildStorageFromBag& /*msg*/) { GetGuildStorageList(); }
void GuildCtrl::OnGuildDonateVal(const SCGuildDonateVal& /*msg*/) {}

void GuildCtrl::OnRobGuildEnvelopeResult(const SCRobGuildEnvelopeResult& msg) {
  // Any result but 1 ends here, with no notice to the view and no further request.
  if (msg.result() != 1) return;
  // The key is matched as text, so its spelling must stay the same as where the view reads it.
  if (view_) view_->Flush(0, "red_envolope_suc");
  GetGuildRedEnvelopeInfo();
}

void GuildCtrl::OnGuildRedEnvelopeInfo(const SCGuildRedEnvelopeInfo& msg) {
  std::vector<GuildRedBag> receivers;
  for (const auto& r : msg.receive_list()) {
    // Receivers get just a name and an amount; the bag's other fields keep their defaults.
    GuildRedBag b;
    b.role_name = Text(r.role_name());
    b.get_gold = r.get_gold();
    receivers.push_back(std::move(b));
  }
  // The summary is filled by position, and most of it is plain numbers, so keep the order when the
  // struct changes.
  data_->SetRedEnvelopeInfo({Text(msg.sender_name()), msg.money(), msg.total_num(), msg.left_time(), msg.left_money(),
                             msg.receive_member_num()},
                            std::move(receivers));
  FlushTabs({TabIndex::guild_rob_red_envelope});
}

void GuildCtrl::OnOnGuildShengjiResult(const SCGuildShengjiResult& msg) {
  data_->SetUpgradeResultData(msg.guild_level());
  FlushTabs({TabIndex::guild_info});
  DoRemind(RemindName::GuildInfoWarn);
}

void GuildCtrl::OnGuildRedEnvelopeData(const SCGuildRedEnvelopeData& msg) {
  std::vector<GuildRedBag> list;
  for (const auto& e : msg.red_envelope_list()) list.push_back(ToBag(e));
  // Stored before CheckGuildRedBag, which counts this very list.
  data_->SetRedEnvelopeData(list);
  CheckGuildRedBag();
  FlushTabs({TabIndex::guild_rob_red_envelope});
  DoRemind(RemindName::GuildRedEnvelope);
}

void GuildCtrl::OnHadGetRedEnvelope(const SCHadGetRedEnvelope& msg) {
  // Records by position that an envelope was taken; the tip and the dot are then counted from what
  // is left.
  data_->SetHadGetRedEnvelopeData(msg.redenvelope_pos());
  CheckGuildRedBag();
  FlushTabs({TabIndex::guild_rob_red_envelope});
  DoRemind(RemindName::GuildRedEnvelope);
}

void GuildCtrl::OnGuildActivityBossState(const SCGuildActivityBossState& msg) {
  // Fields the message does not carry are passed as empty optionals, which lets the data tell an
  // absent value from a real 0.
  data_->SetGuildActivityBossState(msg.state(), msg.enter_time(),
                                   msg.has_clearanceindex() ? std::optional<int>(msg.clearanceindex()) : std::nullopt,
                                   msg.has_bossindex() ? std::optional<int>(msg.bossindex()) : std::nullopt,
                                   msg.has_bosscdtime() ? std::optional<std::int64_t>(msg.bosscdtime()) : std::nullopt);
  Fire(GuildEventType::Guild_Boss_State_BACK);
  // The refresh window opens for type 1 in state 2 only. It is opened before the flush that hands
  // it the boss index.
  if (msg.type() == 1 && msg.state() == 2 && ViewManager::Instance) {
    ViewManager::Instance->Open(ViewName::GuildBossRefreshTipsView);
    ViewManager::Instance->FlushView(ViewName::GuildBossRefreshTipsView, 0, "bossIndex",
                                     nlohmann::json::array({msg.bossindex()}));
  }
  // Runs after the state is stored: state 2 gives the dot a count of 1, any other state 0.
  DoRemind(RemindName::GuildBoss);
}

void GuildCtrl::OnBossInjureRankingList(const SCBossInjureRankingList& msg) {
  // State 1 shows or updates the ranking and state 0 closes it together with the inspire window;
  // any other value does nothing.
  if (msg.activity_state() == 1) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildBossRanking);
    GuildBossRanking ranking{msg.my_ranking(), msg.my_injure(), msg.boss_id(), {}};
    for (const auto& r : msg.rankinglist()) ranking.list.push_back({r.rank(), Text(r.role_name())});
    data_->SetRankingListBossData(std::move(ranking));
    // Opening comes before the data is stored, so this flush is what puts the new ranking on
    // screen.
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::GuildBossRanking);
    // The fight's inspire shows beside its ranking.
    if (!boss_inspire_) boss_inspire_ = MakeView<FubenGuildBossInspireView>();
    // Every ranking message of a running fight passes here, so the window is opened only if it is
    // not open yet.
    if (!boss_inspire_->IsOpen()) boss_inspire_->Open();
  } else if (msg.activity_state() == 0) {
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::GuildBossRanking);
    if (boss_inspire_) boss_inspire_->Close();
  }
}

void GuildCtrl::OnGuildActivityBossShouWeiState(const SCGuildActivityBossShouWeiState& msg) {
  data_->SetEnterTimeShouWei(msg.state(), msg.enter_time());
  FlushTabs({TabIndex::guild_activity});
}

void GuildCtrl::GuildZhuFuLevel(const SCGuildZhuFuLevel& msg) {
  // The tab's level, attributes and cost are all drawn from this stored level, so it is set before
  // the flush.
  data_->SetGuildZhuFuLevel(msg.zhufu_level());
  FlushTabs({TabIndex::guild_zhufu});
}

void GuildCtrl::OnSponsorshipMap(const SCSponsorshipMap& msg) {
  std::vector<GuildData::SponsorShipMapRow> list;
  // The same rows say which guild holds each map: the HUD colours the map name by them.
  std::map<int, std::int64_t> held;
  // With the rows (101, 7) and (101, 9), the list keeps both while held maps scene 101 to guild 7,
  // because emplace leaves an existing key alone.
  for (const auto& row : msg.map_list()) {
    list.push_back({row.scene_id(), row.guild_id()});
    held.emplace(row.scene_id(), row.guild_id());  // the first row of a scene names its sponsor
  }
  data_->SetSponorShipMap(std::move(list));
  data_->SetMapOccupyList(std::move(held));
  // Fired once both stores are filled, so listeners see them in agreement.
  Fire(CrossServiceEvent::CrossServiceEscortMapChange);
}

void GuildCtrl::OnPersonalGetGuildInfo(const SCPersonalGetGuildInfo& msg) {
  // The sender's name is escaped because the line is rich text; the other values are numbers.
  // Their order has to match the placeholders of the language text.
  const std::string line = FormatText(Language::Text("Guild", "GuildInfo"), msg.scene_id(), msg.pos_x(), msg.pos_y(),
                                      msg.guild_transmit_id(), Outside(msg.sender_name()));
  if (ChatCtrl::Instance) ChatCtrl::Instance->AddGuildInfo(line);
}

void GuildCtrl::OnGuildActivityMiJingState(const SCGuildActivityMiJingState& msg) {
  data_->OnGuildActivityMiJingStateData(msg.activity_id(), msg.activity_state(), msg.open_time());
  FlushTabs({TabIndex::guild_activity});
}

void GuildCtrl::OnRoleGetRedEnvlopeData(const SCRoleGetRedEnvlopeData& msg) {
  std::vector<GuildRedBag> list;
  for (const auto& e : msg.get_red_envelope_list()) {
    GuildRedBag b;
    b.role_name = Text(e.role_name());
    b.get_gold = e.get_gold();
    list.push_back(std::move(b));
  }
  // The type goes along with the list, so GuildData can tell which kind of record it received.
  data_->SetHadGetDataInfo(msg.get_type(), list);
  FlushTabs({TabIndex::guild_rob_red_envelope});
}

void GuildCtrl::OnGuildTaskInfo(const SCGuildTaskInfo& msg) {
  // The three numbers are matched by position: team, index, progress.
  data_->SetGuildTaskData({msg.taksdata().taskteamid(), msg.taksdata().taskidindex(), msg.taksdata().progressnum()});
  Fire(GuildEventType::Guild_Task_BACK);
}

void GuildCtrl::OnGuildDonateDataBack(const SCGuildDonateDataBack& msg) {
  std::vector<GuildDonateCount> list;
  for (const auto& d : msg.donate_data_list()) list.push_back({d.donate_type(), d.donate_count()});
  data_->SetGuildDonateData(std::move(list));
  // No tab is flushed here; whoever shows donation counts has to listen for this event.
  Fire(GuildEventType::Guild_DONATE_DATA_CHAGNE);
}
