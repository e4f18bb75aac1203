/*
 * Sits between the server connection and the guild interface as a single shared controller object.
 * Requests go out through methods that return no data; replies arrive later through handlers that
 * each take one message, so a caller cannot read a result straight after asking. Windows and
 * alerts live in private fields, and the public getters lend raw pointers to them without giving
 * up ownership. Player menu entries and prompts lead to the Open methods and requests declared
 * here. Field order is part of the design, because members are destroyed in reverse order of
 * declaration.
 */
#pragma once
// The guild controller: owns the model, the guild window and its pop-ups, mirrors the server's
// guild messages into the model, sends the guild's requests, keeps the five guild red dots and
// the chat-strip prompts, and follows the role's guild membership.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/alert.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/guild/guild_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

// Names are enough in this header, since windows are held through ViewPtr and messages are passed
// by reference. Code that calls into one of these types has to include its own header.
class GuildView;
class UpGuildView;
class GuildDonateView;
class GuildRobRedView;
class FubenGuildBossInspireView;
class XuiBaseView;
class ItemSerial;
class SCGuildDetailedInfo;
class SCCreateGuildResult;
class SCCurServerGuildList;
class SCJoinGuildReqList;
class SCGuildMemberList;
class SCOpenCallGuildMember;
class SCQualifiedInvitePlayer;
class SCJoinGuildInvite;
class SCUpdateGuildInfo;
class SCOnWarGuildList;
class SCGuildListUpdate;
class SCGuildLeagueReq;
class SCGuildEventList;
class SCOneGuildEvent;
class SCEditGuildMemberInfo;
class SCGuildMemberInfoChange;
class SCGuildTitleResult;
class SCGuildPositionChange;
class SCFeedbackSomebodyReqJoinGuild;
class SCFireSomeMemberResult;
class SCReturnAutoShouRen;
class SCSendTargetGuildInfo;
class SCSouresGuildSendInfo;
class SCHadAlignmentGuildInfo;
class SCGuildChangeNameResult;
class SCGuildStorageItem;
class SCMoveToGuildStorageFromBag;
class SCGuildDonateVal;
class SCRobGuildEnvelopeResult;
class SCGuildRedEnvelopeInfo;
class SCGuildShengjiResult;
class SCGuildRedEnvelopeData;
class SCHadGetRedEnvelope;
class SCGuildActivityBossState;
class SCBossInjureRankingList;
class SCGuildActivityBossShouWeiState;
class SCGuildZhuFuLevel;
class SCSponsorshipMap;
class SCPersonalGetGuildInfo;
class SCGuildActivityMiJingState;
class SCRoleGetRedEnvlopeData;
class SCGuildTaskInfo;
class SCGuildDonateDataBack;

class GuildCtrl : public BaseController, public Singleton<GuildCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildCtrl]:Attempt to create singleton twice!";
  // Matches the handlers below that take a message: 25 for guild, membership and alliances plus 18
  // for activities, envelopes, storage and funds. Adding or removing a message handler changes
  // this number too.
  static constexpr int kHandlerCount = 43;

  GuildCtrl();
  // Defined out of line, so the window fields are destroyed where the full window types can be
  // included; an inline destructor would demand them from every file that includes this header.
  ~GuildCtrl() override;

  GuildView* GetView() const { return view_.get(); }
  // The result has the base type, so a caller that needs a particular pop-up's own methods must
  // cast it. The windows with typed getters below are held in separate fields.
  XuiBaseView* GetPopup(std::string_view view_name) const;
  UpGuildView* GetUpGuildView() const { return up_guild_view_.get(); }
  GuildDonateView* GetDonateView() const { return donate_view_.get(); }
  GuildRobRedView* GetRobRedView() const { return red_envelope_.get(); }
  FubenGuildBossInspireView* GetBossInspireView() const { return boss_inspire_.get(); }
  Alert* GetInviteAlert() const { return invite_alert_.get(); }
  Alert* GetBlackAlert() const { return black_alert_window_.get(); }
  Alert* GetJieMengAlert() const { return jiemeng_alert_.get(); }
  Alert* GetCallAlert() const { return call_alert_.get(); }
  Alert* GetLeagueAlert() const { return league_req_alert_.get(); }
  // Counting leaves the set unchanged, so asking about an unknown scene adds nothing, and an empty
  // set answers false for every id.
  bool CheckGuildBossScene(int scene_id) const { return guildBossMap.count(scene_id) > 0; }

  void OnRecvMainRoleInfo() { InitGuild(); }
  void InitGuild();
  // The new value comes before the old one. Both have the same type, so swapping them compiles
  // without complaint and reverses any comparison between them.
  void RoleDataChangeCallback(int key, std::int64_t new_value, std::int64_t old_value);
  void RemindGroupChange(const std::string& group, int count);
  int GetRemindSign(std::string_view remind_name) const;

  // ---- chat-strip prompts ----
  void CheckGuildApplyTip();
  void CheckGuildInviteTip();
  void CheckCallGuildMemberTip();
  void CheckGuildLeagueTip();
  void CheckGuildInviteJieMengTip();
  // An envelope nobody sent lights the combine-server button; otherwise the tip counts them.
  void CheckGuildRedBag();
  void CheckBlessTips();
  // What the prompts' clicks do.
  void OpenInviteAlert();
  void OpenJieMengAlert();
  void OpenCallAlert();
  void OpenLeagueAlert();

  void OpenUpGuildView();
  void OpenDonateView(int donate_kind);
  void SetRobRedEn(int red_envelope_pos);

  // ---- requests: guild, membership, alliances ----
  static void GetAllGuildInfo();
  // Being static, this and the other static requests cannot touch the instance's fields directly;
  // whatever a request needs comes from its arguments or from state reached elsewhere.
  static void GetGuildDetailedInfo();
  static void GetGuildMemberList();
  static void GetGuildList();
  static void GetJoinGuildReqInfo();
  static void CreateGuild(int cost_type, std::string_view guild_name);
  static void SubmitJoinGuildReq(std::int64_t guild_id = 0);
  // The applicant's two ids share a type and stand on either side of the result, so exchanging
  // them compiles silently. The same holds for the adjacent guild and object ids in
  // GuildInviteAnswer.
  static void SentGuildAuditingResult(std::int64_t obj_id, int result, std::int64_t role_id);
  static void SendGuildautoShouRen(int circle_level);
  static void SearchGuildQualifiedPlayer(std::string_view player_name);
  static void InviteJoinGuildReq(std::string_view role_name);
  static void GuildInviteAnswer(int answer, std::int64_t guild_id, std::int64_t obj_id);
  static void CallGuildMember(int call_type, std::int64_t obj_id, std::string_view role_name);
  static void GuildCallAnswer(int scene_id, int x, int y);
  static void SetGuildAffiche(int type, std::string_view content);
  static void LeaveGuild();
  static void DeleteGuildReq();
  // The player menu's entry that expels the member of its record (a member row's menu).
  static constexpr int kExpelMenuIndex = 35;
  // The player menu's blacklist entry, whose label the invitation's middle button takes.
  static constexpr int kBlacklistMenuIndex = 9;
  // Its appoint entry opens a second menu of the posts the player may give that member: entry
  // kPostMenuBase + post sets the post, the leader's post (kYieldMenuIndex) hands over the lead.
  static constexpr int kAppointMenuIndex = 36;
  // Keeps post entries clear of the fixed entries 9, 35 and 36. A post numbered 3 becomes entry
  // 1003, and subtracting the base gives the post back; this works while the fixed entries stay
  // below 1000 and posts are not negative.
  static constexpr int kPostMenuBase = 1000;
  static constexpr int kYieldMenuIndex = kPostMenuBase + SOCIAL_MASK_DEF::GUILD_LEADER;
  // The posts offered to appoint `member`, highest first: those below the player's own, other
  // than the member's; a leader also offers the lead (GUILD_LEADER).
  static std::vector<int> AppointablePosts(const GuildMember& member);
  Alert* GetYieldAlert() const { return yield_alert_.get(); }
  static void GuildExpelMember(std::int64_t role_id);
  static void GuildPositionChange(std::int64_t role_id, int position);
  static void GuildLeaderYield(std::int64_t role_id);
  static void SendImpeachSocietyLeader();
  static void GuildBidRank();
  static void GuildDeclarationWar(std::int64_t guild_id);
  static void SetGuildRelationship(int relationship, std::int64_t guild_id);
  static void GuildLeaguesAnswer(int answer, std::int64_t guild_id);
  // The lone argument is the guild, not the answer: GuildLeaguesAnswer(7) sends answer 2 for guild
  // 7. To send another answer, pass both arguments, answer first.
  static void GuildLeaguesAnswer(std::int64_t guild_id) { GuildLeaguesAnswer(2, guild_id); }
  static void SendReqJieMengData();
  static void GetMySendJiMengInfo();
  static void GetGuildEvents();
  // One of four requests that need the controller object, with GuildDonateDataReq,
  // GuildInspireBoss and GetGuildTaskData; the other requests can be called on the class alone.
  void ChangeGuildNameReq(std::string_view name);

  // ---- requests: activities, envelopes, storage, funds ----
  static void DonateGuildBankroll(int opt_type = 0, int donate_num = 0);
  void GuildDonateDataReq();
  static void GetGuildStorageList();
  static void MoveToGuildStorageFromBag(const ItemSerial& item_guid);
  static void MoveToBagFromGuildStorage(const ItemSerial& item_guid);
  static void DelGuildStorageItem(const ItemSerial& item_guid);
  static void GetGuildStorageRecord();
  // A range starting at 0 means every tier: 1 to 999.
  static void RecylceItem(int minCircle, int maxCircle);
  static void GuildUpgrade(int type);
  static void GetGuildActivityBossState();
  static void OpenGuildBoss(int index);
  static void EnterGuildBossCarbon();
  void GuildInspireBoss();
  static void OpenGuildShouWeiFuBen();
  static void EnterGuildShouWeiFuBen();
  static void ReqGetGuildShouWeiAtctivityBossState();
  static void ReqOpenGuildMiJing();
  static void ReqEnterGuildMiJing();
  static void GuildMiJingActivity(int select_type);
  static void ReqGuildActivityState(int activity_id);
  void GetGuildTaskData();
  static void ReqGuildBlessing();
  static void SendGetGuildRedEnvelopeDataReq();
  static void SendGuildRedEnvelope(std::int64_t gold, int count, std::string_view remarks);
  static void GetRedEnvelope(int red_envelope_pos);
  // Gold comes before the count, as in SendGuildRedEnvelope, whose name is easily confused with
  // this one but which also takes remarks. Swapped literal arguments would still compile.
  static void SentRedEnvelope(std::int64_t gold_num, int num);
  static void RobRedEnvelope();
  static void GetGuildRedEnvelopeInfo();
  static void ReqPersonalGuildTransmit();
  static void ReqUseGuildTransmit(int guild_transmit_id);
  // Asks the maps guilds sponsor.
  static void GuildGuanMingMapInfo();

  // ---- handlers: guild, membership, alliances ----
  void OnGuildDetailedInfo(const SCGuildDetailedInfo& msg);
  // As in every message handler here, the message is only borrowed for the call. Whatever the
  // model or a window needs afterwards must be copied out, not kept as a reference.
  void OnCreateGuildResult(const SCCreateGuildResult& msg);
  void OnCurServerGuildList(const SCCurServerGuildList& msg);
  void OnJoinGuildReqList(const SCJoinGuildReqList& msg);
  void OnGuildMemberList(const SCGuildMemberList& msg);
  void OnOpenCallGuildMember(const SCOpenCallGuildMember& msg);
  void OnQualifiedInvitePlayer(const SCQualifiedInvitePlayer& msg);
  void OnJoinGuildInvite(const SCJoinGuildInvite& msg);
  void OnUpdateGuildInfo(const SCUpdateGuildInfo& msg);
  void OnOnWarGuildList(const SCOnWarGuildList& msg);
  void OnGuildListUpdate(const SCGuildListUpdate& msg);
  void OnGuildLeagueReq(const SCGuildLeagueReq& msg);
  void OnGuildEventList(const SCGuildEventList& msg);
  void OnOneGuildEvent(const SCOneGuildEvent& msg);
  void OnEditGuildMemberInfo(const SCEditGuildMemberInfo& msg);
  void OnGuildMemberInfoChange(const SCGuildMemberInfoChange& msg);
  void OnGuildTitleResult(const SCGuildTitleResult& msg);
  void OnGuildPositionChange(const SCGuildPositionChange& msg);
  void OnFeedbackSomebodyReqJoinGuild(const SCFeedbackSomebodyReqJoinGuild& msg);
  void OnFireSomeMemberResult(const SCFireSomeMemberResult& msg);
  void OnReturnAutoShouRen(const SCReturnAutoShouRen& msg);
  void OnSendTargetGuildInfo(const SCSendTargetGuildInfo& msg);
  void OnGetSouresGuildInfo(const SCSouresGuildSendInfo& msg);
  void OnHadAlignmentGuildInfo(const SCHadAlignmentGuildInfo& msg);
  void OnGuildChangeNameResult(const SCGuildChangeNameResult& msg);

  // ---- handlers: activities, envelopes, storage, funds ----
  void OnGuildStorageItem(const SCGuildStorageItem& msg);
  void OnMoveToGuildStorageFromBag(const SCMoveToGuildStorageFromBag& msg);
  void OnGuildDonateVal(const SCGuildDonateVal& msg);
  void OnRobGuildEnvelopeResult(const SCRobGuildEnvelopeResult& msg);
  void OnGuildRedEnvelopeInfo(const SCGuildRedEnvelopeInfo& msg);
  void OnOnGuildShengjiResult(const SCGuildShengjiResult& msg);
  void OnGuildRedEnvelopeData(const SCGuildRedEnvelopeData& msg);
  void OnHadGetRedEnvelope(const SCHadGetRedEnvelope& msg);
  void OnGuildActivityBossState(const SCGuildActivityBossState& msg);
  void OnBossInjureRankingList(const SCBossInjureRankingList& msg);
  void OnGuildActivityBossShouWeiState(const SCGuildActivityBossShouWeiState& msg);
  // A handler in spite of lacking the On prefix: it receives a message from the server and counts
  // toward kHandlerCount. The outgoing request about blessings is ReqGuildBlessing.
  void GuildZhuFuLevel(const SCGuildZhuFuLevel& msg);
  void OnSponsorshipMap(const SCSponsorshipMap& msg);
  void OnPersonalGetGuildInfo(const SCPersonalGetGuildInfo& msg);
  void OnGuildActivityMiJingState(const SCGuildActivityMiJingState& msg);
  void OnRoleGetRedEnvlopeData(const SCRoleGetRedEnvlopeData& msg);
  void OnGuildTaskInfo(const SCGuildTaskInfo& msg);
  void OnGuildDonateDataBack(const SCGuildDonateDataBack& msg);
  void OnGuildStorageOptRecord() {}

 private:
  void RegisterAllProtocals();
  // The list does not own its elements, so the tabs must be used during the call; a stored copy of
  // the list would refer to an array that is already gone.
  void FlushTabs(std::initializer_list<int> tabs);
  static void DoRemind(std::string_view name);

  // Declared first and therefore destroyed last, after the windows, alerts and subscriptions
  // below. Moving it further down would let some of them outlive the model they may still read.
  std::unique_ptr<GuildData> data_;
  ViewPtr<GuildView> view_;
  std::vector<ViewPtr<XuiBaseView>> popups_;
  ViewPtr<UpGuildView> up_guild_view_;
  ViewPtr<GuildDonateView> donate_view_;
  ViewPtr<GuildRobRedView> red_envelope_;
  // Each question has its own alert, so an invitation and an alliance request can be pending
  // together without sharing one window's text and buttons.
  ViewPtr<Alert> invite_alert_, black_alert_window_, call_alert_, league_req_alert_, jiemeng_alert_;
  // Follows the model and most windows, so it is destroyed before them, which keeps a notification
  // from reaching fields that are already gone.
  ScopedNotify role_data_event_;
  ScopedNotify expel_menu_, appoint_menu_;
  // A list, because the number of posts on offer varies: AppointablePosts drops the member's
  // present post and those not below the player's own, and adds the lead for a leader.
  std::vector<ScopedNotify> post_menus_;
  ViewPtr<Alert> yield_alert_;
  void OpenPostMenu(const GuildMember& member);
  // The player answers after this call has returned, so a callback needs its own copy of the
  // member's id; the referenced record may have been replaced by then.
  void AskYield(const GuildMember& member);
  // Holds bare scene ids, with no values attached despite the name. Inserting an id twice leaves
  // one entry, so CheckGuildBossScene is unaffected by duplicates.
  std::set<int> guildBossMap;
  ScopedBinding remind_updata_evt_;
  // Starts false and belongs to the controller, so its value survives the closing and reopening of
  // windows.
  bool isShowBlessTips = false;
  ViewPtr<FubenGuildBossInspireView> boss_inspire_;
};
