/*
 * Runs the role selection and creation windows against pushed role lists and checks what they show
 * and which requests they send. RoleList turns short rows into the server message; after it is
 * pushed and the harness stepped, clicks on named nodes lead to create or delete requests, which
 * h.Sent returns. AuditRoleWindowsTest works with the review setting on and gets the audit views,
 * while RoleSelectDeleteTest checks the same delete rules in the ordinary view. List rows count
 * from 1, and a create row follows the roles.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/login/audit/audit_combine_select_role_view.h"
#include "game/login/audit/audit_role_create_view.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/role_create_view.h"
#include "login.pb.h"
#include "runtime/script_globals.h"
#include "game/login/find_node.h"
#include "game/login/role_window_test.h"
#include "support/in_game_test.h"

namespace {

struct RoleRow {
  std::int64_t id;
  int prof, sex, level;
  std::string guild;
};

// Builds the server's answer from short rows. Names get the prefix "s12.", so role 11 becomes
// "s12.r11". The job level is 2 for each role, which lets a test see whether a view leaves out the
// job-change name.
SCRoleListAck RoleList(const std::vector<RoleRow>& roles) {
  SCRoleListAck msg;
  // Taken from the list itself, so the count field and the number of entries agree.
  msg.set_role_count(static_cast<int>(roles.size()));
  msg.set_account_id(77);
  for (const RoleRow& r : roles) {
    auto* role = msg.add_role_list();
    role->set_role_id(r.id);
    role->set_role_name("s12.r" + std::to_string(r.id));
    role->set_prof(r.prof);
    role->set_sex(r.sex);
    role->set_level(r.level);
    role->set_job_lv(2);
    role->set_guild_name(r.guild);
  }
  return msg;
}

// Joins the text of a rich-text node. A null node or one of another type gives an empty string,
// because dynamic_cast yields null for both.
std::string Plain(engine::Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<engine::RichText*>(node))
    for (const auto& s : rich->GetElements()) out += s.text;
  return out;
}

// Accepts a null alert as well, so a missing alert shows up as a text mismatch and not as a crash.
std::string AlertText(Alert* alert) { return alert ? Plain(alert->GetNode("rich_alert_content")) : ""; }

// The store-review switch, set through the settings before the client starts.
struct AuditSetting {
  // The last argument makes setenv replace a value already present in the environment.
  AuditSetting() { setenv("CLIENT_SETTING_AUDIT", "1", 1); }
  ~AuditSetting() { unsetenv("CLIENT_SETTING_AUDIT"); }
};

}  // namespace

// AuditSetting is the first base, so the variable is set before RoleWindowTest is constructed and
// removed only after it is destroyed. With the bases swapped, the fixture's constructor would run
// without the switch.
class AuditRoleWindowsTest : private AuditSetting, public RoleWindowTest {
 protected:
  // Null both when there is no selection view and when it is the ordinary one, so a null check
  // also tells which kind was built.
  AuditCombineSelectRoleView* Select() { return dynamic_cast<AuditCombineSelectRoleView*>(ctrl().GetSelectRoleView()); }
  BaseRender* Row(int i) { return Select() ? Select()->GetRoleList()->GetItemAt(i) : nullptr; }
};

TEST_F(AuditRoleWindowsTest, RowsShowSmallHeadLevelAndProfessionAndCreateRowsShowNone) {
  ASSERT_TRUE(Globals().IS_AUDIT_VERSION);
  h.Push(RoleList({{11, 1, 1, 30, ""}, {12, 2, 0, 45, ""}}));
  h.Step(2);
  AuditCombineSelectRoleView* select = Select();
  ASSERT_NE(select, nullptr);
  ASSERT_TRUE(select->IsOpen());
  // Two roles plus one create row.
  ASSERT_EQ(select->GetRoleList()->GetCount(), 3);
  EXPECT_EQ(select->GetSelectRole()->role_id, 11);
  EXPECT_EQ(select->GetNode("btn_del"), nullptr);
  EXPECT_EQ(select->GetModel(), nullptr);  // no preview

  const struct {
    int row;
    const char* head;  // empty: hidden
    const char* level;
    const char* prof;
  } rows[] = {
      {1, "small_head_2", "LV.30", "战士"},  // profession 1, female; no job-change name
      {2, "small_head_3", "LV.45", "法师"},  // profession 2, male
      {3, "", "", ""},
  };
  for (const auto& r : rows) {
    BaseRender* cell = Row(r.row);
    ASSERT_NE(cell, nullptr);
    auto* head = dynamic_cast<engine::ImageView*>(FindNamed(cell, "img_prof"));
    ASSERT_NE(head, nullptr);
    // An empty head name marks the create row, which hides the head and the stamp, shows the
    // create label and leaves both texts empty.
    const bool create = std::string(r.head).empty();
    EXPECT_EQ(head->IsVisible(), !create) << r.row;
    if (!create) {
      EXPECT_NE(head->GetPath().find(r.head), std::string::npos) << head->GetPath();
    }
    EXPECT_EQ(FindNamed(cell, "del_stamp")->IsVisible(), !create) << r.row;
    // Expected hidden on row 1 too, although its role is the selected one.
    EXPECT_FALSE(FindNamed(cell, "img_select")->IsVisible());
    EXPECT_EQ(FindNamed(cell, "lbl_create_role")->IsVisible(), create);
    EXPECT_EQ(Plain(FindNamed(cell, "rich_server_name")), r.level);
    EXPECT_EQ(Plain(FindNamed(cell, "rich_prof")), r.prof);
  }
}

// In the review build an account without roles is given one at once (job 1, a random sex and
// a random name), and no creation window shows.
TEST_F(AuditRoleWindowsTest, AnAccountWithoutRolesIsGivenOneWithoutTheCreationWindow) {
  h.Push(RoleList({}));
  h.Step(2);
  const auto sent = h.Sent<CSCreateRoleReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].prof(), 1);
  EXPECT_TRUE(sent[0].sex() == 0 || sent[0].sex() == 1) << sent[0].sex();
  const std::string name = GameVoManager::Instance->GetMainRoleVo().name;
  EXPECT_FALSE(name.empty());
  // The main role's record holds the bare name while the request carries the server prefix: a
  // local name "abc" is sent as "s12.abc".
  EXPECT_EQ(sent[0].name(), "s12." + name);
  RoleCreateView* create = ctrl().GetRoleCreateView();
  // Two outcomes are accepted: the window was not made at all, or it exists but is closed.
  EXPECT_TRUE(create == nullptr || !create->IsOpen());
}

// Role 12 has a guild, so its stamp brings up a notice whose OK button sends nothing. Role 11 has
// none, so its OK button sends one delete request, for 11.
TEST_F(AuditRoleWindowsTest, DeleteStampDeletesItsOwnRowsRoleUnlessItIsInAGuild) {
  h.Push(RoleList({{11, 1, 0, 30, ""}, {12, 1, 1, 40, "青龙会"}}));
  h.Step(2);
  AuditCombineSelectRoleView* select = Select();
  ASSERT_NE(select, nullptr);

  ASSERT_TRUE(h.Click(FindNamed(Row(2), "del_stamp")));
  h.Step();
  ASSERT_NE(select->GetDelAlert(), nullptr);
  EXPECT_EQ(AlertText(select->GetDelAlert()), "该角色已加入行会，请先退出行会再删除");
  ASSERT_TRUE(h.Click(select->GetDelAlert()->GetNode("btn_alert_ok")));
  EXPECT_TRUE(h.Sent<CSDelRoleReq>().empty());

  // Row 2 is not the selected row: its stamp still names its own role.
  EXPECT_EQ(select->GetSelectRole()->role_id, 11);
  ASSERT_TRUE(h.Click(FindNamed(Row(1), "del_stamp")));
  h.Step();
  // The alert is asked for again after the second click, not kept from the first, as the view
  // could hold another one by now.
  EXPECT_EQ(AlertText(select->GetDelAlert()), "确定删除该角色吗？");
  ASSERT_TRUE(h.Click(select->GetDelAlert()->GetNode("btn_alert_ok")));
  const auto sent = h.Sent<CSDelRoleReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].role_id(), 11);
}

// Ending a scroll moves the list to the nearest whole row, with 163 as the row step in these
// cases. From -200, 200 / 163 is about 1.23, so one row, -163; from -80 it is about 0.49, so 0;
// -163 already fits and stays.
TEST_F(AuditRoleWindowsTest, ListSnapsToWholeRowsAfterAScroll) {
  h.Push(RoleList({{11, 1, 0, 1, ""}, {12, 1, 0, 2, ""}, {13, 1, 0, 3, ""}, {14, 1, 0, 4, ""}, {15, 1, 0, 5, ""}}));
  h.Step(2);
  AuditCombineSelectRoleView* select = Select();
  ASSERT_NE(select, nullptr);
  engine::ListView* list = select->GetRoleList()->GetView();
  const struct { double from, to; } cases[] = {{-200, -163}, {-80, 0}, {-163, -163}};
  for (const auto& c : cases) {
    list->SetInnerContainerPosition({0, c.from});
    select->OnScrollChange(AuditCombineSelectRoleView::kScrollEventEnded);
    // Gives the snap time to finish before the position is read.
    h.Advance(0.6);
    EXPECT_DOUBLE_EQ(list->GetInnerContainerPosition().y, c.to) << c.from;
  }
  // Other scroll events leave the list where it stands.
  list->SetInnerContainerPosition({0, -200});
  // The same -200 went to -163 on the ended event, so staying put shows that the kind of event
  // decides.
  select->OnScrollChange(4);
  h.Advance(0.6);
  EXPECT_DOUBLE_EQ(list->GetInnerContainerPosition().y, -200);
}

TEST_F(AuditRoleWindowsTest, CreationOffersTwoRolesOfProfessionOneAndReturningOnlyHidesIt) {
  h.Push(RoleList({{11, 1, 0, 30, ""}}));
  h.Step(2);
  ASSERT_TRUE(h.Click(Row(2)));  // a create row
  h.Step();
  auto* create = dynamic_cast<AuditRoleCreateView*>(ctrl().GetRoleCreateView());
  ASSERT_NE(create, nullptr);
  ASSERT_TRUE(create->IsOpen());
  // Opening chooses button 2: female.
  EXPECT_EQ(create->role_sex, 1);
  EXPECT_EQ(create->prof_index, 1);
  auto mark = [create](int i) { return create->GetNode("img_select_" + std::to_string(i))->IsVisible(); };
  EXPECT_FALSE(mark(1));
  EXPECT_TRUE(mark(2));
  EXPECT_FALSE(create->GetNameText().empty());
  EXPECT_EQ(create->GetModel(), nullptr);

  // Button 1 changes the sex to 0 and leaves the profession at 1; the visible mark moves along
  // with it.
  ASSERT_TRUE(h.Click(create->GetNode("role_btn_1")));
  EXPECT_EQ(create->role_sex, 0);
  EXPECT_EQ(create->prof_index, 1);
  EXPECT_TRUE(mark(1));
  EXPECT_FALSE(mark(2));
  create->SetNameText("审核");
  ASSERT_TRUE(h.Click(create->GetNode("btn_enter")));
  const auto sent = h.Sent<CSCreateRoleReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].sex(), 0);
  EXPECT_EQ(sent[0].prof(), 1);

  // A window that is only hidden keeps its object, so returning also has to undo the choices made:
  // sex goes back to 1 and the typed name is emptied.
  ASSERT_TRUE(h.Click(create->GetNode("btn_return")));
  h.Step();
  EXPECT_TRUE(create->IsOpen());  // hidden, not closed
  EXPECT_FALSE(create->GetRootNode()->IsVisible());
  EXPECT_EQ(create->role_sex, 1);
  EXPECT_TRUE(create->GetNameText().empty());
  EXPECT_TRUE(Select()->IsOpen());
}

// Has no AuditSetting base, so this fixture does not turn the review switch on and gets the
// ordinary selection view.
class RoleSelectDeleteTest : public RoleWindowTest {};

TEST_F(RoleSelectDeleteTest, RoleListKeepsJobLevelAndGuildAndAGuildRoleIsNotDeleted) {
  h.Push(RoleList({{11, 1, 0, 30, "青龙会"}, {12, 1, 1, 31, ""}}));
  h.Step(2);
  ASSERT_EQ(User().GetRoleList().size(), 2u);
  EXPECT_EQ(User().GetRoleList()[0].job_lv, 2);
  EXPECT_EQ(User().GetRoleList()[0].guild_name, "青龙会");
  CombineSelectRoleView* select = ctrl().GetSelectRoleView();
  ASSERT_EQ(dynamic_cast<AuditCombineSelectRoleView*>(select), nullptr);
  // This button acts on the selected role, unlike the audit view's stamps, which act on their own
  // row. The first role is selected at the start and, being in a guild, is refused.
  ASSERT_TRUE(h.Click(select->GetNode("btn_del")));
  h.Step();
  EXPECT_EQ(AlertText(select->GetDelAlert()), "该角色已加入行会，请先退出行会再删除");
  ASSERT_TRUE(h.Click(select->GetDelAlert()->GetNode("btn_alert_ok")));
  EXPECT_TRUE(h.Sent<CSDelRoleReq>().empty());

  // Index 2 is the second role, 12, which has no guild; the request checked at the end must name
  // it.
  select->GetRoleList()->SelectIndex(2);
  ASSERT_TRUE(h.Click(select->GetNode("btn_del")));
  h.Step();
  EXPECT_EQ(AlertText(select->GetDelAlert()), "确定删除该角色吗？");
  ASSERT_TRUE(h.Click(select->GetDelAlert()->GetNode("btn_alert_ok")));
  ASSERT_EQ(h.Sent<CSDelRoleReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSDelRoleReq>()[0].role_id(), 12);
}
