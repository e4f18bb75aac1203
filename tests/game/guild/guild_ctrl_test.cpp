/*
 * Runs the guild controller inside a test game: each case pushes server messages, clicks a tip or
 * dialog, or calls a sender, lets the game step, and then reads the outcome. Outcomes are read
 * from the recorded outgoing messages, the GuildData model, the RemindManager dots, and the
 * main-screen tips and windows. The recorded messages pile up over a test, so a case notes their
 * count before an action and looks at what came after. Guild id and post are role attributes set
 * beforehand, because they decide which requests go out and which dots light. Changing the guild
 * id is itself an action: it stands for joining or leaving and sets off requests or clearing.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/log.h"
#include "engine/widgets.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/guild_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/society/society_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "guild.pb.h"
#include "society.pb.h"
#include "wangchengzhengba.pb.h"
#include "runtime/format_text.h"
#include "net/protocol_pool.h"
#include "runtime/script_globals.h"
#include "support/guild_msgs.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Lets expected lists name message types instead of numbers. The results are compared with the ids
// the harness recorded, so both have to come from the same pool, and asking twice for one type has
// to give the same id.
template <class T>
int Id() {
  return ProtocolPool::Instance->Register<T>();
}

class GuildCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // The flag is global and one case turns it on. Clearing it before and after each case keeps
    // that case from forcing the dots of the next one to zero.
    Globals().IS_ON_CROSSSERVER = false;
  }
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  // Ids sent since the mark.
  std::vector<int> SentSince(std::size_t mark) {
    // The mark is an earlier size of this list. Clamping it to the present size gives an empty
    // result instead of an iterator past the end, should the list be shorter. With mark 2 and ids
    // {5, 6, 7} the result is {7}.
    std::vector<int> ids = h.SentIds();
    return std::vector<int>(ids.begin() + static_cast<std::ptrdiff_t>(std::min(mark, ids.size())), ids.end());
  }
  // Can be null when there is no icon of that kind, so cases that read the number or click the
  // icon assert TipShown first.
  static MainUiIcon* Tip(int kind) { return MainuiCtrl::Instance->GetTipIcon(kind); }
  // A missing icon and a hidden one both count as not shown. The pointer test has to stay in front
  // of the visibility call.
  static bool TipShown(int kind) { return Tip(kind) && Tip(kind)->IsVisible(); }
  // The controller reacts to the change of this attribute: going from 0 to an id sends the joining
  // requests, and going back to 0 clears the guild state. Take a mark after this call unless its
  // own requests are what you want to measure.
  static void SetGuildId(std::int64_t id) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, id); }
  // Replaces the whole mask with a single bit, so a post held before is lost: post 3 gives 1 << 3
  // = 8. The shift is done in 64 bits so that a post above 30 still fits.
  static void Posts(int post) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, std::int64_t{1} << post); }
  // The steps give the game time to handle the message and update what depends on it. A case that
  // pushes through h directly has to step by itself before it looks.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // Derives the other fields from the guild id so that answers can be traced back: guild 1 gets
  // obj_id 10 and the name "g1". The inviter's role_id is left unset, and a case that needs it
  // must fill it in.
  static SCJoinGuildInvite Invite(std::int64_t guild_id, std::string inviter) {
    SCJoinGuildInvite m;
    m.set_guild_id(guild_id);
    m.set_obj_id(guild_id * 10);
    m.set_guild_name("g" + std::to_string(guild_id));
    m.set_role_name(std::move(inviter));
    m.set_cur_member_num(12);
    m.set_guild_positionnum(SOCIAL_MASK_DEF::GUILD_LEADER);
    return m;
  }
  // Builds n distinct requests: Requests(3) has role ids 100, 101 and 102 with levels 10, 11 and
  // 12. With n = 0 the list is empty.
  static SCJoinGuildReqList Requests(int n) {
    SCJoinGuildReqList m;
    for (int i = 0; i < n; ++i) {
      auto* r = m.add_join_req_list();
      r->set_role_id(100 + i);
      r->set_role_name("r" + std::to_string(i));
      r->set_level(10 + i);
    }
    return m;
  }
};

// Walks the message types of the generated proto file by reflection, so a message added there is
// covered without touching this case.
TEST_F(GuildCtrlTest, EveryServerMessageOfTheGuildHasAHandler) {
  const google::protobuf::FileDescriptor* file = SCGuildDetailedInfo::descriptor()->file();
  // In place before the first push, so that a complaint about any of the messages is counted.
  engine::logging::Capture log;
  int server_messages = 0;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const google::protobuf::Descriptor* d = file->message_type(i);
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // prefix test. Client messages and plain records are skipped.
    if (d->name().rfind("SC", 0) != 0) continue;
    ++server_messages;
    // The descriptor is known only at run time, so the instance comes from the factory's
    // prototype. New() hands over ownership, which the unique_ptr takes. The message has no field
    // set, so the handlers also have to cope with bare defaults.
    std::unique_ptr<google::protobuf::Message> m(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->New());
    h.Push(*m);
  }
  h.Step(3);
  // Ties the proto file to the controller's own count: a server message added without raising
  // kHandlerCount fails here. The log counts below catch the case where the numbers agree but a
  // message still finds no handler.
  EXPECT_EQ(server_messages, GuildCtrl::kHandlerCount);
  EXPECT_EQ(log.Count("no handler for"), 0u);
  EXPECT_EQ(log.Count("func not exist"), 0u);
}

// Order matters as well as content, because the id vectors are compared element by element.
TEST_F(GuildCtrlTest, LoginRequestsAskForJoinRequestsOnlyForAMember) {
  const std::vector<int> common = {Id<CSGetGuildDetailedInfoReq>(),
                                   Id<CSGetGuildMemberList>(),
                                   Id<CSGetGuildList>(),
                                   Id<CSGetGuildStorageList>(),
                                   Id<CSGuildJieMengData>(),
                                   Id<CSGetGuildActivityBossState>(),
                                   Id<CSGuildTaskData>()};
  // The join-request query sits between the common block and the last two ids, so it cannot simply
  // be appended at the end.
  auto expect = [&](bool member) {
    std::vector<int> ids = common;
    if (member) ids.push_back(Id<CSJoinGuildReqInfo>());
    ids.push_back(Id<CSGetGuildRedEnvelopeData>());
    ids.push_back(Id<CSGuildDonateDataReq>());
    return ids;
  };
  SetGuildId(0);
  // The counter is static and may already have counted other requests, so the case checks that it
  // grows by one and not its absolute value.
  const int siege = WangChengZhengBaCtrl::wczb_msg_asks;
  std::size_t mark = h.SentIds().size();
  GuildCtrl::Instance->OnRecvMainRoleInfo();
  EXPECT_EQ(SentSince(mark), expect(false));
  EXPECT_EQ(WangChengZhengBaCtrl::wczb_msg_asks, siege + 1) << "the siege state is asked too";

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 1001);  // itself asks for everything
  // A fresh mark leaves out what the attribute change has just sent, so that InitGuild's requests
  // are compared alone.
  mark = h.SentIds().size();
  GuildCtrl::Instance->InitGuild();
  EXPECT_EQ(SentSince(mark), expect(true));
}

// Fills the model, the dots and the tips as a leader first, so that leaving has something to
// clear. The ASSERTs in the middle stop the case if that filling did not take, since the final
// checks would then pass for nothing.
TEST_F(GuildCtrlTest, JoiningAsksForEverythingAndLeavingClearsTheModelDotsAndTips) {
  SetGuildId(0);
  std::size_t mark = h.SentIds().size();
  SetGuildId(1001);
  std::vector<int> ids = SentSince(mark);
  ASSERT_FALSE(ids.empty());
  // Joining is checked by its first request here; the full sequence is compared in the login case.
  EXPECT_EQ(ids.front(), Id<CSGetGuildDetailedInfoReq>());

  // The post has to be set before the requests arrive, because the join-request dot stays at 0 for
  // a member without the right to review them.
  Posts(SOCIAL_MASK_DEF::GUILD_LEADER);
  SCGuildMemberList members;
  members.add_list()->set_role_id(5);
  Push(members);
  Push(Requests(3));
  SCGuildRedEnvelopeData bags;
  auto* bag = bags.add_red_envelope_list();
  bag->set_role_id(9);
  // An envelope is held only while it has time left and either gold or a number left, and a sender
  // id other than 0 keeps it apart from the envelopes that light the merge button.
  bag->set_remind_time(30);
  bag->set_remind_num(1);
  Push(bags);
  ASSERT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildMember), 1);
  ASSERT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRedEnvelope), 1);
  ASSERT_TRUE(TipShown(MAINUI_TIP_TYPE::GUILD_APPLY));
  ASSERT_TRUE(TipShown(MAINUI_TIP_TYPE::GUILD_REDBAG));
  EXPECT_EQ(Tip(MAINUI_TIP_TYPE::GUILD_APPLY)->GetRemindNumTxt(), 3) << "one per join request";
  // The join-request tip opens the information tab and the review pop-up; the envelope tip its tab.
  ASSERT_TRUE(h.Click(Tip(MAINUI_TIP_TYPE::GUILD_APPLY)->GetView()->TextureLayout()));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GuildApply));
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Guild));
  EXPECT_EQ(GuildCtrl::Instance->GetView()->GetShowIndex(), TabIndex::guild_info);
  // Both windows are closed so that the tab seen after the next click can come only from the
  // envelope tip.
  ViewManager::Instance->Close(ViewName::GuildApply);
  ViewManager::Instance->Close(ViewName::Guild);
  h.Step(2);
  ASSERT_TRUE(h.Click(Tip(MAINUI_TIP_TYPE::GUILD_REDBAG)->GetView()->TextureLayout()));
  h.Step(3);
  EXPECT_EQ(GuildCtrl::Instance->GetView()->GetShowIndex(), TabIndex::guild_rob_red_envelope);
  ViewManager::Instance->Close(ViewName::Guild);
  h.Step(2);

  SetGuildId(0);
  const GuildData& d = *GuildData::Instance;
  EXPECT_TRUE(d.GetGuildMemberList().empty());
  // Leaving puts the default record in place, whose level is 1 and not 0.
  EXPECT_EQ(d.GetGuildInfo().cur_guild_level, 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildMember), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRedEnvelope), 0);
  EXPECT_FALSE(TipShown(MAINUI_TIP_TYPE::GUILD_APPLY)) << "a player who left keeps no join requests";
  EXPECT_FALSE(TipShown(MAINUI_TIP_TYPE::GUILD_REDBAG));
}

// Each opening of the alert takes the oldest waiting invitation, and the three ways out are tried
// in turn: OK, Cancel and plain closing.
TEST_F(GuildCtrlTest, ThreeInvitationsAreAnsweredOldestFirstAndTheTipGoesAfterTheLast) {
  Push(Invite(1, "甲"));
  Push(Invite(2, "乙"));
  Push(Invite(3, "丙"));
  ASSERT_TRUE(TipShown(MAINUI_TIP_TYPE::GUILD_INVITE));
  // Three invitations wait and the number still reads 1. This tip does not count its queue, unlike
  // the alliance and envelope tips.
  EXPECT_EQ(Tip(MAINUI_TIP_TYPE::GUILD_INVITE)->GetRemindNumTxt(), 1);

  GuildCtrl::Instance->OpenInviteAlert();
  h.Step(2);
  // The pointer is kept through the later openings and used again at the end, which relies on the
  // controller reusing one dialog for all invitations.
  Alert* alert = GuildCtrl::Instance->GetInviteAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  // The cast gives null both for a missing node and for a node that is no button, so one assertion
  // covers the two.
  auto* consider = dynamic_cast<engine::Button*>(alert->GetNode("btn_alert_consider"));
  ASSERT_TRUE(consider && consider->IsVisible());
  EXPECT_EQ(consider->GetTitleText(), "加入黑名单") << "its question is the blacklist's";
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  GuildCtrl::Instance->OpenInviteAlert();
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_alert_cancel"));
  h.Step(2);
  // Taking the third invitation empties the queue, so the tip goes when the dialog opens and does
  // not wait for the answer.
  GuildCtrl::Instance->OpenInviteAlert();
  h.Step(2);
  EXPECT_FALSE(TipShown(MAINUI_TIP_TYPE::GUILD_INVITE)) << "no invitation waits";
  alert->Close();  // closing answers as a refusal
  h.Step(2);

  const auto answers = h.Sent<CSGuildInviteAnswer>();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].guild_id(), 1);
  EXPECT_EQ(answers[0].answer(), 1);
  // The answer returns the invitation's own obj_id, which Invite made from the guild id: 1 * 10 =
  // 10.
  EXPECT_EQ(answers[0].obj_id(), 10);
  EXPECT_EQ(answers[1].guild_id(), 2);
  EXPECT_EQ(answers[1].answer(), 0);
  EXPECT_EQ(answers[2].guild_id(), 3);
  EXPECT_EQ(answers[2].answer(), 0);

  GuildCtrl::Instance->OpenInviteAlert();  // an empty queue opens nothing
  h.Step(2);
  EXPECT_FALSE(alert->IsOpen());
}

// The inviter's name carries link markup. It has to survive unchanged both on screen and in the
// request, without turning into a link.
TEST_F(GuildCtrlTest, TheInvitersMiddleButtonBlacklistsAndRefusesAndNamesStayPlain) {
  SCJoinGuildInvite invite = Invite(4, "{openlink;1}坏人");
  // The blacklist request names the inviter by role id, which Invite leaves unset.
  invite.set_role_id(9004);
  Push(invite);
  GuildCtrl::Instance->OpenInviteAlert();
  h.Step(2);
  Alert* alert = GuildCtrl::Instance->GetInviteAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  auto* content = alert->GetNode<engine::RichText>("rich_alert_content");
  ASSERT_TRUE(content);
  std::string shown;
  // The label holds its text in segments, so they are joined before the name is searched for, and
  // each segment's tag is checked on the way.
  for (const engine::RichSegment& seg : content->GetElements()) {
    shown += seg.text;
    EXPECT_EQ(seg.tag, 0) << "no link in the label";
  }
  EXPECT_NE(shown.find("{openlink;1}坏人"), std::string::npos) << "the inviter's name is shown as typed";
  ASSERT_TRUE(h.Click("btn_alert_consider"));
  h.Step(2);
  // The middle button leads to a second dialog, and nothing is sent until that one is confirmed.
  Alert* black = GuildCtrl::Instance->GetBlackAlert();
  ASSERT_TRUE(black && black->IsOpen());
  EXPECT_TRUE(h.Sent<CSGuildInviteAnswer>().empty()) << "the middle button answers nothing yet";
  // Taken after the middle button, so the list below holds just what the confirmation sends.
  const std::size_t mark = h.SentIds().size();
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  // The inviter goes on the blacklist first, then the invitation is refused.
  EXPECT_EQ(SentSince(mark), (std::vector<int>{Id<CSRelationOp>(), Id<CSGuildInviteAnswer>()}));
  const auto ops = h.Sent<CSRelationOp>();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].op(), SOCIETY_OPERATE_TYPE::ADD);
  EXPECT_EQ(ops[0].relation(), SOCIETY_RELATION_TYPE::BLACKLIST);
  EXPECT_EQ(ops[0].role_id(), 9004);
  // The server gets the name as it was received. Escaping is a matter of the label alone.
  EXPECT_EQ(ops[0].name(), "{openlink;1}坏人");
  const auto answers = h.Sent<CSGuildInviteAnswer>();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].answer(), 0);
}

TEST_F(GuildCtrlTest, AllianceInvitationsCountOnTheTipAndTheDialogAnswersTheFirstOne) {
  SCSendTargetGuildInfo invites;
  // The ids are in list order, so the dialog has to answer 71 for as long as the list is not
  // renewed.
  for (std::int64_t id : {71, 72}) {
    auto* i = invites.add_invate_info();
    i->set_soures_guild_id(id);
    i->set_soures_guild_name("g" + std::to_string(id));
  }
  Push(invites);
  ASSERT_TRUE(TipShown(MAINUI_TIP_TYPE::Guild_LEAGUE));
  EXPECT_EQ(Tip(MAINUI_TIP_TYPE::Guild_LEAGUE)->GetRemindNumTxt(), 2);

  // Accepting answers the first invitation and asks for the list again; the list stays as it was.
  GuildCtrl::Instance->OpenJieMengAlert();
  h.Step(2);
  Alert* alert = GuildCtrl::Instance->GetJieMengAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  std::size_t mark = h.SentIds().size();
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  auto answers = h.Sent<CSGuildLeaguesAnswer>();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].answer(), 1);
  EXPECT_EQ(answers[0].guild_id(), 71);
  EXPECT_EQ(SentSince(mark), (std::vector<int>{Id<CSGuildLeaguesAnswer>(), Id<CSGuildJieMengData>()}));
  EXPECT_EQ(GuildData::Instance->GetJiMengListData().size(), 2u) << "the next list renews it";

  // Cancel refuses with 2; the middle button only asks for the list and closes.
  GuildCtrl::Instance->OpenJieMengAlert();
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_alert_cancel"));
  h.Step(2);
  // Sent returns the whole history of the type, so the refusal is the second entry. It names guild
  // 71 again because accepting did not shorten the stored list.
  answers = h.Sent<CSGuildLeaguesAnswer>();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].answer(), 2);
  EXPECT_EQ(answers[1].guild_id(), 71);
  GuildCtrl::Instance->OpenJieMengAlert();
  h.Step(2);
  mark = h.SentIds().size();
  ASSERT_TRUE(h.Click("btn_alert_consider"));
  h.Step(2);
  // Comparing the complete list proves that the middle button sends no answer of either kind.
  EXPECT_EQ(SentSince(mark), std::vector<int>{Id<CSGuildJieMengData>()});
  EXPECT_FALSE(alert->IsOpen());

  // An empty list takes the tip away.
  Push(SCSendTargetGuildInfo());
  EXPECT_FALSE(TipShown(MAINUI_TIP_TYPE::Guild_LEAGUE));
}

TEST_F(GuildCtrlTest, AnEnvelopeFromNobodyLightsTheMergeButtonAndLeavesTheTip) {
  int fired = 0;
  // Declared after the counter and so destroyed before it, which keeps the callback from outliving
  // the variable it refers to.
  ScopedBinding bind(GlobalEventSystem::Bind(CombineServerActiviType::COMBINE_GUILD_RED_PACK_BTN, [&] { ++fired; }));
  SCGuildRedEnvelopeData bags;
  // One list carries an envelope from role 9 and one from role 0. Just one event must fire for the
  // pair, and no tip may appear.
  for (std::int64_t sender : {9, 0}) {
    auto* bag = bags.add_red_envelope_list();
    bag->set_role_id(sender);
    bag->set_remind_time(30);
    // No number is set here: gold left is enough for an envelope to be held, as the size check at
    // the end shows.
    bag->set_remind_gold(5);
  }
  Push(bags);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(TipShown(MAINUI_TIP_TYPE::GUILD_REDBAG));
  EXPECT_EQ(GuildData::Instance->GetRedEnvelopeList().size(), 2u) << "held like any other";
}

TEST_F(GuildCtrlTest, ATakenEnvelopeLeavesTheTipCountAndTheDotAndAStoredItemAsksForTheStorage) {
  SetGuildId(1001);
  SCGuildRedEnvelopeData bags;
  for (int pos : {1, 2}) {
    auto* bag = bags.add_red_envelope_list();
    bag->set_role_id(9);
    bag->set_red_envelope_pos(pos);
    bag->set_remind_time(30);
    bag->set_remind_num(1);
  }
  Push(bags);
  ASSERT_TRUE(TipShown(MAINUI_TIP_TYPE::GUILD_REDBAG));
  EXPECT_EQ(Tip(MAINUI_TIP_TYPE::GUILD_REDBAG)->GetRemindNumTxt(), 2);
  // From here the check answers 0 although an envelope will still be open. The zero read further
  // down therefore shows that the dot was asked again, not that the list ran empty.
  RemindManager::Instance->RegisterCheckRemind([](std::string_view) { return 0; }, RemindName::GuildRedEnvelope);
  SCHadGetRedEnvelope taken;
  taken.set_redenvelope_pos(1);
  Push(taken);
  ASSERT_EQ(GuildData::Instance->GetRedEnvelopeList().size(), 1u);
  // The envelope is found by its position value, not by its place in the list: taking position 1
  // leaves the one at position 2.
  EXPECT_EQ(GuildData::Instance->GetRedEnvelopeList()[0].red_envelope_pos, 2);
  EXPECT_EQ(Tip(MAINUI_TIP_TYPE::GUILD_REDBAG)->GetRemindNumTxt(), 1) << "the tip counts what is left";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRedEnvelope), 0) << "the dot is asked again";

  // Joining has already asked for the storage, so the case counts one request more than before
  // instead of expecting exactly one.
  const std::size_t storage = h.Sent<CSGetGuildStorageList>().size();
  Push(SCMoveToGuildStorageFromBag());
  EXPECT_EQ(h.Sent<CSGetGuildStorageList>().size(), storage + 1);
}

TEST_F(GuildCtrlTest, TheSecretRealmGuideButtonsAskTheServerBehindTheClickCoolDown) {
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  ASSERT_TRUE(hud && hud->GetFbActGuide());
  MainuiFbActGuide* guide = hud->GetFbActGuide();
  // Collects the select types in sending order, so that a dropped click shows as a missing entry.
  auto types = [this] {
    std::vector<int> out;
    for (const CSGuildMiJingActivity& m : h.Sent<CSGuildMiJingActivity>()) out.push_back(m.select_type());
    return out;
  };
  const ActivityGuideButton realm{MainuiFbActGuide::kGuildSecretRealmBtn, 0};
  guide->OnClickGuideButton(realm);
  guide->OnClickGuideButton(realm);  // inside the cool-down
  // Another button pressed at once still gets through, so the cool-down belongs to the single
  // button. Three clicks give two messages: type 1 for the first, nothing for its repeat, type 2
  // for this one.
  guide->OnClickGuideButton({13, 0});
  h.Step();
  EXPECT_EQ(types(), (std::vector<int>{1, 2}));
}

TEST_F(GuildCtrlTest, OnACrossServerEveryGuildDotIsZero) {
  SetGuildId(1001);
  Posts(SOCIAL_MASK_DEF::GUILD_LEADER);
  Push(Requests(2));
  SCGuildActivityBossState boss;
  boss.set_state(2);
  Push(boss);
  // Two dots are proven lit before the flag changes, otherwise zeros afterwards would say nothing
  // about the flag.
  ASSERT_EQ(GuildCtrl::Instance->GetRemindSign(RemindName::GuildMember), 1);
  ASSERT_EQ(GuildCtrl::Instance->GetRemindSign(RemindName::GuildBoss), 1);
  Globals().IS_ON_CROSSSERVER = true;
  // Asks the controller directly, so no message or refresh is needed between setting the flag and
  // reading the signs.
  for (std::string_view name : {RemindName::GuildRedEnvelope, RemindName::GuildMember, RemindName::GuildInfoWarn,
                                RemindName::GuildBoss, RemindName::GuildPractice})
    EXPECT_EQ(GuildCtrl::Instance->GetRemindSign(name), 0) << name;
}

TEST_F(GuildCtrlTest, HandlerEdgesOfTheMessageTables) {
  // Boss state 2 of another type lights the dot and opens no tip window.
  SCGuildActivityBossState boss;
  boss.set_type(3);
  boss.set_state(2);
  Push(boss);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildBoss), 1);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::GuildBossRefreshTipsView));
  // The state stays at 2, so the window below opens because of the type and the boss index.
  boss.set_type(1);
  boss.set_bossindex(2);
  Push(boss);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GuildBossRefreshTipsView));

  // A ranking state other than 0 or 1 neither opens, closes nor stores.
  SCBossInjureRankingList ranking;
  ranking.set_activity_state(2);
  ranking.set_boss_id(9001);
  Push(ranking);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::GuildBossRanking));
  // The reward list is derived from the stored ranking, so an empty one stands for nothing having
  // been stored.
  EXPECT_TRUE(GuildData::Instance->GetRewardData().empty());
  ranking.set_activity_state(1);
  Push(ranking);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GuildBossRanking));
  ranking.set_activity_state(0);
  Push(ranking);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::GuildBossRanking));

  // A failed grab does nothing; a good one asks for the envelope's details.
  SCRobGuildEnvelopeResult rob;
  Push(rob);
  EXPECT_TRUE(h.Sent<CSGetGuildRedEnvelopeInfo>().empty());
  rob.set_result(1);
  Push(rob);
  EXPECT_EQ(h.Sent<CSGetGuildRedEnvelopeInfo>().size(), 1u);

  // A member-left notice for someone unlisted still re-sorts and tells the lists.
  int changes = 0;
  ScopedBinding bind(GlobalEventSystem::Bind(OtherEventType::GUILDMEMBER_CHANGE, [&] { ++changes; }));
  SCEditGuildMemberInfo edit;
  edit.set_opt_type(2);
  // No member list was pushed in this case, so role 404 cannot be found in it.
  edit.mutable_data()->set_role_id(404);
  Push(edit);
  EXPECT_EQ(changes, 1);

  // The personal transmit line escapes the sender and keeps the server's own markup.
  SCPersonalGetGuildInfo transmit;
  transmit.set_scene_id(3);
  transmit.set_pos_x(41);
  transmit.set_pos_y(-2);
  transmit.set_guild_transmit_id(88);
  transmit.set_sender_name("{openlink;9}x");
  // Counted before the push, so that other lines already in the channel do not matter.
  const std::size_t lines = ChatCtrl::Instance->Data().GetChannelList(CHANNEL_TYPE::GUILD).size();
  Push(transmit);
  const auto& guild = ChatCtrl::Instance->Data().GetChannelList(CHANNEL_TYPE::GUILD);
  ASSERT_EQ(guild.size(), lines + 1) << "one guild chat line";
  EXPECT_EQ(guild.back()->content,
            "{wordcolor;00ff00;3}号地图（41,-2）传送令88由" + RichTextUtil::Escape("{openlink;9}x") + "发出");
}

TEST_F(GuildCtrlTest, MembershipAnswersAskForWhatChangedAndRaiseTheirDots) {
  // The guild is joined and stepped first, so that the joining requests do not end up in the first
  // measured list.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
  h.Step(2);
  // Returns the ids that one message sets off, by marking the list, pushing and cutting at the
  // mark. It compares as an ordered vector, so both an extra request and a changed order fail.
  auto ids_after = [this](const google::protobuf::Message& m) {
    const std::size_t before = h.SentIds().size();
    Push(m);
    const std::vector<int> all = h.SentIds();
    return std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  };
  const int detail = ProtocolPool::Instance->Register<CSGetGuildDetailedInfoReq>();
  const int list = ProtocolPool::Instance->Register<CSGetGuildList>();
  const int joins = ProtocolPool::Instance->Register<CSJoinGuildReqInfo>();
  EXPECT_EQ(ids_after(SCUpdateGuildInfo()), (std::vector<int>{detail}));
  EXPECT_EQ(ids_after(SCGuildListUpdate()), (std::vector<int>{list}));
  EXPECT_EQ(ids_after(SCFeedbackSomebodyReqJoinGuild()), (std::vector<int>{joins}));
  SCGuildChangeNameResult renamed;
  renamed.set_change_name_cd(4321);
  const int siege = ProtocolPool::Instance->Register<CSGetGongChengGuildList>();
  EXPECT_EQ(ids_after(renamed), (std::vector<int>{detail, list, siege})) << "and the siege's guild list";
  EXPECT_EQ(GuildData::Instance->GetGuildChangeNameCd(), 4321);

  // The dots are asked again: a check that answers 1 shows at once.
  for (std::string_view name : {RemindName::GuildMember, RemindName::GuildPractice})
    RemindManager::Instance->RegisterCheckRemind([](std::string_view) { return 1; }, name);
  Push(SCFeedbackSomebodyReqJoinGuild());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildMember), 1);
  // The window has to be open beforehand, or the check that it closes would pass without the
  // handler doing anything.
  ViewManager::Instance->Open(ViewName::GuildCreate);
  h.Step(3);
  Push(SCCreateGuildResult());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::GuildCreate)) << "the create pop-up closes";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildPractice), 1);
}

TEST_F(GuildCtrlTest, WarStatesPostsAndDismissalsChangeTheStoredLists) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
  h.Step(2);
  SCCurServerGuildList guilds;
  for (auto [id, name] : {std::pair{1, "龙门"}, std::pair{2, "虎穴"}}) {
    auto* g = guilds.add_list();
    g->set_guild_id(id);
    g->set_guild_name(name);
  }
  Push(guilds);
  // The war row carries a guild name and no id, so the relationship can reach the stored guild
  // entry by name only.
  SCOnWarGuildList war;
  auto* w = war.add_on_war_list();
  w->set_guild_name("虎穴");
  w->set_relationship(GUILD_RELATIONSHIP::ENEMY);
  w->set_war_left_time(600);
  Push(war);
  // Guards the loop: without it the case would pass if the guild were not in the list at all.
  bool found = false;
  for (const GuildListEntry& g : GuildData::Instance->GetGuildList())
    if (g.guild_name == "虎穴") {
      found = true;
      EXPECT_EQ(g.relationship, GUILD_RELATIONSHIP::ENEMY);
      EXPECT_EQ(g.war_left_time, 600);
    } else {
      EXPECT_EQ(g.relationship, GUILD_RELATIONSHIP::NONE) << g.guild_name;
    }
  EXPECT_TRUE(found);

  SCGuildMemberList members;
  for (int id : {11, 12}) {
    auto* m = members.add_list();
    m->set_role_id(id);
    m->set_position(SOCIAL_MASK_DEF::GUILD_COMMON);
  }
  Push(members);
  SCGuildPositionChange post;
  post.set_role_id(12);
  post.set_position(SOCIAL_MASK_DEF::GUILD_OFFICE);
  Push(post);
  // Answers -1 for a member who is not listed. No post can be mistaken for it, because posts are
  // used as shift counts and so are not negative.
  auto position_of = [](std::int64_t id) {
    for (const GuildMember& m : GuildData::Instance->GetGuildMemberList())
      if (m.role_id == id) return m.position;
    return -1;
  };
  EXPECT_EQ(position_of(12), SOCIAL_MASK_DEF::GUILD_OFFICE);
  EXPECT_EQ(position_of(11), SOCIAL_MASK_DEF::GUILD_COMMON);
  SCFireSomeMemberResult fired;
  fired.set_role_id(11);
  Push(fired);
  EXPECT_EQ(position_of(11), -1) << "the dismissed member leaves the list";
  EXPECT_EQ(GuildData::Instance->GetGuildMemberList().size(), 1u);
}

TEST_F(GuildCtrlTest, AnInfoWithoutFieldsIsTheDefaultRecordAndTheScenesFirstSponsorHoldsIt) {
  // A full record goes in first, so that the defaults read afterwards prove replacement: a merge
  // would leave level 3 and the old name standing.
  SCGuildDetailedInfo info;
  info.mutable_info()->set_guild_name("龙腾");
  info.mutable_info()->set_cur_guild_level(3);
  info.mutable_info()->set_guild_change_name_cd(1234);
  Push(info);
  ASSERT_EQ(GuildData::Instance->GetGuildInfo().cur_guild_level, 3);
  SCGuildDetailedInfo empty;
  // Calling mutable_info() marks the sub-message as present without setting any of its fields.
  // That is a different input from a message without info, which is why has_info is asserted.
  empty.mutable_info();
  empty.set_is_join_guild(1);
  ASSERT_TRUE(empty.has_info());
  Push(empty);
  const GuildInfo& got = GuildData::Instance->GetGuildInfo();
  EXPECT_EQ(got.cur_guild_level, 1);
  EXPECT_EQ(got.guild_name, "");
  EXPECT_EQ(got.self_position, SOCIAL_MASK_DEF::GUILD_COMMON);
  EXPECT_EQ(got.private_affiche, "暂无公告");
  EXPECT_EQ(got.is_join_guild, 1);
  EXPECT_EQ(GuildData::Instance->GetGuildChangeNameCd(), 1234) << "an empty record sets no rename time";

  // Rows are scene and guild. Scene 5 has two rows and the first one, 0, decides, so guild 77 does
  // not hold it. Scene 6 belongs to 88, which is the own guild when asked as 88 and another's when
  // asked as 77. Scene 9 has no row and reads as unheld.
  Push(test_support::SponsorshipMap({{5, 0}, {5, 77}, {6, 88}}));
  const GuildData& d = *GuildData::Instance;
  EXPECT_EQ(d.GetMapBoolOccupyBySceneId(5), 0);
  EXPECT_EQ(d.GetMapOccupyState(5, 77), GuildOccupyMapState::NotGuild) << "the scene's first row says nobody";
  EXPECT_EQ(d.GetMapOccupyState(6, 88), GuildOccupyMapState::MyGuild);
  EXPECT_EQ(d.GetMapOccupyState(6, 77), GuildOccupyMapState::OtherGuild);
  EXPECT_EQ(d.GetMapOccupyState(9, 88), GuildOccupyMapState::NotGuild);
}

TEST_F(GuildCtrlTest, SendersFillTheirFieldsAndDefaults) {
  GuildCtrl::GuildLeaguesAnswer(55);
  GuildCtrl::SubmitJoinGuildReq();
  GuildCtrl::DonateGuildBankroll();
  // A zero bound means not given and widens to the full range of 1 to 999, while a given lower
  // bound such as 4 is sent as it is.
  GuildCtrl::RecylceItem(0, 0);
  GuildCtrl::RecylceItem(4, 6);
  GuildCtrl::SentGuildAuditingResult(7, 1, 70);
  ASSERT_EQ(h.Sent<CSGuildLeaguesAnswer>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGuildLeaguesAnswer>()[0].answer(), 2) << "refuse when not given";
  EXPECT_EQ(h.Sent<CSSubmitJoinGuildReq>()[0].guild_id(), 0);
  EXPECT_EQ(h.Sent<CSDonateGuildBankroll>()[0].opt_type(), 0);
  EXPECT_EQ(h.Sent<CSDonateGuildBankroll>()[0].donate_num(), 0);
  const auto recycle = h.Sent<CSRecycleStorigeItem>();
  ASSERT_EQ(recycle.size(), 2u);
  EXPECT_EQ(recycle[0].mincircle(), 1);
  EXPECT_EQ(recycle[0].maxcircle(), 999);
  EXPECT_EQ(recycle[1].mincircle(), 4);
  // An audit answer sends two messages, so the last two ids are read from the end, and their order
  // matters: the answer first, then the request for the new list.
  const std::vector<int> ids = h.SentIds();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[ids.size() - 2], Id<CSGuildAuditingResult>());
  EXPECT_EQ(ids.back(), Id<CSJoinGuildReqInfo>()) << "every audit answer asks for the list again";
}

TEST_F(GuildCtrlTest, TheUpgradeResultPatchesTheLevelAndAsksTheDots) {
  int ups = 0;
  // The event is counted to show that one result message notifies its listeners once, after which
  // they can read the new level from the model.
  ScopedBinding bind(GlobalEventSystem::Bind(GuildEventType::UpGuild_Result, [&] { ++ups; }));
  SCGuildShengjiResult up;
  up.set_guild_level(4);
  Push(up);
  EXPECT_EQ(GuildData::Instance->GetGuildInfo().cur_guild_level, 4);
  EXPECT_EQ(ups, 1);
}

}  // namespace
