// The returning player's friend recommendation: the state is taken only with its configuration
// and for a returning player, a result without a record changes nothing; the page lists the
// offered friends still on the friend list at the configured level, shows names and guilds as
// plain text, sends nothing without a choice, sends the chosen friend's role id, and shows the
// recommendation once made or given up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/kinds/old_user_recommend_kind.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_back_view.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_recommend_page.h"
#include "game/society/society_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// The required level of 50 is chosen to fall on the middle one of the three friends' levels set up
// below.
constexpr const char* kRecommendCfg =
    "{act_name = '推荐好友', act_desc = '推荐一位活跃好友', end_time = 4102444800,"
    " config = {CallBackConfig = {needLevel = 50}}}";

// Builds the full state as the server sends it. Offered friends carry only role ids; their names,
// levels and guilds come from the local friend list. A relate of 0 means nobody is recommended
// yet.
BsActData Recommend(int is_back, std::vector<std::int64_t> friends, int relate = 0, std::string name = {}) {
  BsActData d;
  d.set_act_id(ID::OLDUSERBACK_RECOMMEND);
  d.set_cmd_id(4);
  d.set_is_backplayer(is_back);
  BsOldUserRecommendData* r = d.mutable_olduser_recommend();
  for (std::int64_t id : friends) r->add_active_friendlist()->set_role_id(id);
  r->set_relate(relate);
  r->set_recom_name(std::move(name));
  return d;
}

// Builds the reply to a recommendation, which says only who was recommended and how it stands. It
// carries no friend list, so the stored one has to survive it.
BsActResult Recommended(int relate, std::int64_t role_id, std::string name) {
  BsActResult r;
  r.set_act_id(ID::OLDUSERBACK_RECOMMEND);
  r.set_cmd_id(4);
  r.mutable_olduser_recommend()->set_relate(relate);
  r.mutable_olduser_recommend()->set_recom_roleid(role_id);
  r.mutable_olduser_recommend()->set_recom_name(std::move(name));
  return r;
}

class OldUserRecommendTest : public BackStageTest {
 protected:
  void SetUp() override {
    BackStageTest::SetUp();
    ASSERT_TRUE(SocietyData::Instance);
    // Levels 60, 50 and 49 lie above, exactly at and just below the required 50. One name and one
    // guild contain markup, to show that the rows don't interpret it, and the first friend has no
    // guild at all.
    SocietyData::Instance->SetFriendList({{501, "甲<font color='#ff0000'>", 0, 1, 60, ""},
                                          {502, "乙", 0, 1, 50, "{openlink;x}"},
                                          {503, "丙", 0, 1, 49, "低级帮"}});
  }
  BackStageOldUserBackView* Back() { return ctrl->GetOldUserBackView(); }
  // The record is sent after the configuration because the model drops it otherwise, and before
  // the page opens, so the page is built from a stored state. Returns null if the view holds no
  // page of this type, which callers check.
  BackStageOldUserRecommendFriendPage* Open(const BsActData& d) {
    OpenActs({{ID::OLDUSERBACK_RECOMMEND, 4}});
    Config(ID::OLDUSERBACK_RECOMMEND, 4, kRecommendCfg);
    Data(d);
    Back()->Open(ID::OLDUSERBACK_RECOMMEND);
    h.Step(6);
    return dynamic_cast<BackStageOldUserRecommendFriendPage*>(Back()->GetPage(ID::OLDUSERBACK_RECOMMEND));
  }
  // A missing node yields a marker with its name instead of an empty string, so the checks that
  // expect empty text can't pass on a node that isn't there.
  std::string Text(std::string_view node) {
    auto* t = Back()->GetNode<engine::Text>(node);
    return t ? t->GetString() : "<missing " + std::string(node) + ">";
  }
  // False for a hidden node and for an absent one alike.
  bool Shown(std::string_view node) {
    engine::Node* n = Back()->GetNode(node);
    return n && n->IsVisible();
  }
  // Role ids in row order. A picker whose list doesn't exist yet gives the same empty result as
  // one without rows.
  std::vector<std::int64_t> Listed(BackStageOldUserRecommendFriendPage* page) {
    std::vector<std::int64_t> ids;
    if (!page->GetList()) return ids;
    for (BaseRender* cell : page->GetList()->GetAllItems())
      if (const auto* f = cell->GetDataAs<SocietyRole>()) ids.push_back(f->role_id);
    return ids;
  }
  // Consumes the gathered requests and returns the act operations among them, so each call covers
  // only the time since the previous one.
  std::vector<CSBackStageActivityReq> Handles() {
    std::vector<CSBackStageActivityReq> out;
    for (CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
};

TEST_F(OldUserRecommendTest, TheStateNeedsItsConfigurationAndAReturningPlayer) {
  OpenActs({{ID::OLDUSERBACK_RECOMMEND, 4}});
  // The result comes first on purpose: it may update a stored record but must not create one.
  Result(Recommended(1, 501, "甲"));
  EXPECT_FALSE(data->Kind<BsOldUserRecommendKind>().GetOldUserRecommendData())
      << "a result without a record makes none";
  Data(Recommend(1, {501}));
  EXPECT_FALSE(data->Kind<BsOldUserRecommendKind>().GetOldUserRecommendData()) << "no configuration yet";
  EXPECT_EQ(data->is_backplayer, 0) << "nor is the category stored";
  Config(ID::OLDUSERBACK_RECOMMEND, 4, kRecommendCfg);
  Data(Recommend(2, {501}));
  // With the configuration present the category is stored even for an active player, though the
  // recommendation record is not. Before the configuration, neither was.
  EXPECT_EQ(data->is_backplayer, 2);
  EXPECT_FALSE(data->Kind<BsOldUserRecommendKind>().GetOldUserRecommendData()) << "an active player keeps nothing";
  EXPECT_TRUE(data->Kind<BsOldUserRecommendKind>().GetOldUserRecommendFriendList().empty());

  // The explicit length is the three UTF-8 bytes of the character plus one stray 0xFF byte, which
  // is not valid UTF-8. Role 999 is on no friend list, yet the model still keeps it; filtering is
  // left to the page.
  Data(Recommend(1, {503, 501, 999}, 0, std::string("名\xff", 4)));
  const auto* rec = data->Kind<BsOldUserRecommendKind>().GetOldUserRecommendData();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->need_lv, 50);
  std::vector<std::int64_t> ids;
  for (const auto& f : data->Kind<BsOldUserRecommendKind>().GetOldUserRecommendFriendList()) ids.push_back(f.role_id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{503, 501, 999})) << "the server's order";
  // The stray byte becomes EF BF BD, the encoding of the replacement character U+FFFD, and the
  // valid character before it is untouched.
  EXPECT_EQ(rec->recom_name, "名\xEF\xBF\xBD") << "made valid UTF-8";

  Result(Recommended(1, 501, "甲"));
  // Fetched again rather than reusing the earlier pointer, so the check doesn't depend on the
  // result updating the record in place.
  rec = data->Kind<BsOldUserRecommendKind>().GetOldUserRecommendData();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->relate, 1);
  EXPECT_EQ(rec->recom_roleid, 501);
  EXPECT_EQ(rec->recom_name, "甲");
  EXPECT_EQ(rec->active_friendlist.size(), 3u) << "a result replaces only whom was recommended";
}

// A hit returns the friend with its guild text unaltered; an unknown role id gives null rather
// than an empty entry, so callers must check.
TEST_F(OldUserRecommendTest, TheFriendLookupFindsOnlyFriends) {
  const SocietyRole* f = SocietyData::Instance->GetOneFriendDataByRoleId(502);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->guild_name, "{openlink;x}");
  EXPECT_EQ(SocietyData::Instance->GetOneFriendDataByRoleId(777), nullptr);
}

TEST_F(OldUserRecommendTest, WithEveryFriendBelowTheLevelThePickerIsEmptyAndShowsItsTip) {
  // Role 503 is a friend but one level short at 49, and 999 is not a friend, so both are filtered
  // out for different reasons.
  BackStageOldUserRecommendFriendPage* page = Open(Recommend(1, {503, 999}));
  ASSERT_TRUE(page);
  EXPECT_TRUE(Listed(page).empty());
  EXPECT_TRUE(Shown("txt_olduser_recommend_no_tip"));
  Data(Recommend(1, {503, 502, 999, 501, 502}));
  h.Step(1);
  // From 503, 502, 999, 501, 502 the page drops 503 and 999 and lists the repeated 502 once, at
  // its first place. Level 50 meets the requirement exactly, and the offered order is kept, not
  // sorted by id or level.
  EXPECT_EQ(Listed(page), (std::vector<std::int64_t>{502, 501})) << "the level and the friend list decide";
  EXPECT_FALSE(Shown("txt_olduser_recommend_no_tip"));
}

TEST_F(OldUserRecommendTest, RowsShowNamesAndGuildsAsPlainTextAndAChoiceIsACopy) {
  BackStageOldUserRecommendFriendPage* page = Open(Recommend(1, {501, 502}));
  ASSERT_TRUE(page && page->GetList());
  h.Step(1);
  struct Case {
    int row;
    std::string name, guild;
  };
  // The label is the name, three spaces and the level. An empty guild shows the placeholder, while
  // markup in a name or guild appears character for character.
  for (const Case& c : {Case{1, "甲<font color='#ff0000'>   Lv.60", "暂无"}, Case{2, "乙   Lv.50", "{openlink;x}"}}) {
    SCOPED_TRACE(c.row);
    BaseRender* cell = page->GetList()->GetItemAt(c.row);
    ASSERT_TRUE(cell);
    auto* name = dynamic_cast<engine::Text*>(cell->FindDescendantByName("txt_name"));
    auto* guild = dynamic_cast<engine::Text*>(cell->FindDescendantByName("txt_guild"));
    ASSERT_TRUE(name && guild) << "plain text nodes";
    EXPECT_EQ(name->GetString(), c.name);
    EXPECT_EQ(guild->GetString(), c.guild);
  }
  // Recommending without a choice sends nothing.
  EXPECT_EQ(Text("txt_recommend_name"), "点击选择好友推荐");
  Requests();
  // The requests sent while opening were dropped just above, so an empty result here speaks for
  // this click alone.
  ASSERT_TRUE(h.Click(Back()->GetNode("btn_olduser_recommend_1")));
  h.Step(1);
  EXPECT_TRUE(Handles().empty());

  // Clicking the choose area opens the picker; choosing a row closes it again and puts the
  // friend's name on the page.
  ASSERT_TRUE(h.Click(Back()->GetNode("img_choose_recommend")));
  h.Step(1);
  ASSERT_TRUE(Shown("layout_olduser_recommendfriend_list"));
  // Positions start at 1, so the second row is role 502.
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2)->FindDescendantByName("btn_chose")));
  h.Step(1);
  EXPECT_FALSE(Shown("layout_olduser_recommendfriend_list"));
  ASSERT_TRUE(page->GetChosen());
  EXPECT_EQ(page->GetChosen()->role_id, 502);
  EXPECT_EQ(Text("txt_recommend_name"), "乙");
  // The choice is the page's own copy: the friend list may change under it.
  SocietyData::Instance->SetFriendList({});
  // The friend list is now empty, so a pointer into it would no longer be usable here.
  EXPECT_EQ(page->GetChosen()->name, "乙");
  // A data refresh keeps the choice while nobody is recommended.
  Data(Recommend(1, {501, 502}));
  h.Step(1);
  // The refresh offers the same friends, but none is on the friend list any more. The choice must
  // still stand, since it no longer depends on the rows.
  EXPECT_EQ(Text("txt_recommend_name"), "乙");

  ASSERT_TRUE(h.Click(Back()->GetNode("btn_olduser_recommend_1")));
  h.Step(1);
  const std::vector<CSBackStageActivityReq> sent = Handles();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::OLDUSERBACK_RECOMMEND);
  EXPECT_EQ(sent[0].cmd_id(), 4);
  // The request is built from the copied choice, so it still names 502 although the friend list
  // was cleared in between.
  EXPECT_EQ(sent[0].role_id(), 502);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_FALSE(sent[0].has_oper_type());
  EXPECT_EQ(sent[0].oper_time(), 1);
}

TEST_F(OldUserRecommendTest, ARecommendationShowsWhomAndStopsTheChoice) {
  BackStageOldUserRecommendFriendPage* page = Open(Recommend(1, {501}));
  ASSERT_TRUE(page);
  struct Case {
    int relate;
    std::string name, done;
  };
  // Both cases run on the same open page, so the second also shows that the text left by the first
  // is cleared. State 1 shows the bare name and the done text; state 2 puts the name into a
  // sentence and leaves the done text empty.
  for (const Case& c : {Case{1, "甲", "你已推荐"}, Case{2, "你推荐的甲已放弃参与", ""}}) {
    SCOPED_TRACE(c.relate);
    // The page reads the model's record as the result leaves it.
    Result(Recommended(c.relate, 501, "甲"));
    h.Step(1);
    EXPECT_EQ(Text("txt_recommend_name"), c.name);
    EXPECT_EQ(Text("txt_olduser_recommend_allready"), c.done);
    EXPECT_FALSE(Shown("btn_olduser_recommend_1"));
    EXPECT_FALSE(Shown("img_olduser_recommend_tip"));
    ASSERT_TRUE(Back()->GetNode("img_choose_recommend"));
    // The area stays in place, because it now displays who was recommended; only its touch is
    // switched off.
    EXPECT_FALSE(Back()->GetNode("img_choose_recommend")->IsTouchEnabled()) << "the choose area stops reacting";
  }
  // Back to nobody recommended: the choice opens again.
  Data(Recommend(1, {501}, 0));
  // A full record with relate 0 replaces the recommended state, so the page has to undo what it
  // hid and disabled, not merely leave it alone.
  h.Step(1);
  EXPECT_TRUE(Shown("btn_olduser_recommend_1"));
  EXPECT_TRUE(Back()->GetNode("img_choose_recommend")->IsTouchEnabled());
  EXPECT_EQ(Text("txt_olduser_recommend_allready"), "");
}

}  // namespace
