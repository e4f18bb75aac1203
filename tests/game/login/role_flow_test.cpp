#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/table.h"
#include "core/login_event_type.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "engine/text.h"
#include "runtime/format_text.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/settings.h"
#include "engine/services.h"
#include "game/chat/chat_filter.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/local_role_info.h"
#include "game/login/login_view.h"
#include "game/login/role_create_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "login.pb.h"
#include "game/login/role_window_test.h"
#include "support/in_game_test.h"
#include "scene.pb.h"

namespace {

std::string LastError() {
  auto texts = SysMsgCtrl::Instance->GetErrorTexts();
  if (texts.empty()) return {};
  std::string out;
  for (const auto& s : texts.back()->GetElements()) out += s.text;
  return out;
}

SCRoleListAck RoleList(std::vector<std::pair<std::int64_t, std::string>> roles) {
  SCRoleListAck msg;
  msg.set_role_count(static_cast<int>(roles.size()));
  msg.set_account_id(77);
  for (const auto& r : roles) {
    auto* role = msg.add_role_list();
    role->set_role_id(r.first);
    role->set_role_name(r.second);
    role->set_prof(1);
    role->set_level(30);
  }
  return msg;
}
}  // namespace

class RoleFlowTest : public RoleWindowTest {};

TEST_F(RoleFlowTest, EmptyRoleListOpensCreationAndCreateSendsThePrefixedName) {
  h.Push(RoleList({}));
  h.Step(2);
  RoleCreateView* create = ctrl().GetRoleCreateView();
  ASSERT_TRUE(create->IsOpen());
  EXPECT_TRUE(create->RoleCreateViewIsShow());
  EXPECT_FALSE(create->GetNameText().empty());  // a random name is offered
  EXPECT_EQ(User().account_id, 77);
  EXPECT_EQ(engine::Services::Get().data_cache->Get("PRVE_ACCOUNT_ID"), "77");
  create->SetNameText("abc");
  {
    engine::logging::Capture cap;
    create->EnterCreateRole();
    // The funnel hears of the creation with the user id, the server and the name in Base64.
    EXPECT_EQ(cap.Count("MainProber step2 PHP_PUSH_CREATE_ROLE_START er 12 YWJj"), 1u);
  }
  User().merge_id = 7;
  create->SetNameText("def");
  create->EnterCreateRole();  // within the second: nothing
  h.Advance(1.5);
  create->EnterCreateRole();
  auto sent = h.Sent<CSCreateRoleReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name(), "s12.abc");
  EXPECT_EQ(sent[0].prof(), 1);
  EXPECT_EQ(sent[0].spid(), "dev");
  EXPECT_EQ(sent[1].name(), "s7.def");  // merged servers take the merge id
  // The server's answers.
  struct Case {
    int result;
    const char* text_key;
  } refusals[] = {{1, "InvalidName"}, {4, "OccupiedName"}};
  for (const Case& c : refusals) {
    SCCreateRoleAck ack;
    ack.set_result(c.result);
    h.Push(ack);
    h.Step(2);
    EXPECT_EQ(LastError(), Language::Get("Login", c.text_key).value_or(""));
    EXPECT_TRUE(create->IsOpen());
  }
  SCCreateRoleAck ok;
  ok.set_result(0);
  ok.set_role_id(501);
  h.Push(ok);
  h.Step(2);
  EXPECT_FALSE(create->IsOpen());
  EXPECT_EQ(User().GetNowRole(), 501);
  EXPECT_EQ(ctrl().GetLoginState(), LOGIN_STATE_LOADING);
  auto enter = h.Sent<CSLoginRoleReq>();
  ASSERT_EQ(enter.size(), 1u);
  EXPECT_EQ(enter[0].role_id(), 501);
  EXPECT_EQ(enter[0].account_id(), 77);
}

TEST_F(RoleFlowTest, NameChecksBeforeAnyRequest) {
  h.Push(RoleList({}));
  h.Step(2);
  RoleCreateView* create = ctrl().GetRoleCreateView();
  // The chat feature owns the filter.
  ASSERT_NE(ChatFilter::Instance, nullptr);
  ChatFilter::Instance->SetFilterList({"坏蛋"});
  ChatFilter::Instance->SetUserNameFilterList({"官方"});
  struct Case {
    const char* name;
    const char* module;
    const char* key;  // nullptr: accepted
  } cases[] = {
      {"", "Login", "EditName"},
      {"   ", "Common", "IllegalContent"},
      {"abcdefg", "Login", "NameToLong"},  // 7 narrow characters
      {"七个字的名字啊", "Login", "NameToLong"},
      {"大坏蛋", "Common", "IllegalContent"},  // the chat filter puts stars in
      {"官方人", "Common", "IllegalContent"},  // role-name list only
      {"a*b", "Common", "IllegalContent"},
      {"a b", "Common", "IllegalContent"},
      {"六个字的名字", nullptr, nullptr},  // 6 characters, 12 units
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.Advance(1.1);
    const std::size_t before = h.Sent<CSCreateRoleReq>().size();
    create->SetNameText(c.name);
    create->EnterCreateRole();
    if (c.key) {
      EXPECT_EQ(LastError(), Language::Get(c.module, c.key).value_or("")) << c.name;
      EXPECT_EQ(h.Sent<CSCreateRoleReq>().size(), before);
    } else {
      EXPECT_EQ(h.Sent<CSCreateRoleReq>().size(), before + 1);
    }
  }
  EXPECT_EQ(create->GetNameText(), "六个字的名字");
  create->SetNameText("大坏蛋");
  create->EnterCreateRole();
  EXPECT_EQ(create->GetNameText(), "大**");
  // The box's return takes out spaces (ideographic ones too) and cuts a long name.
  auto* box = dynamic_cast<engine::EditBox*>(create->GetNode("edit_name_1"));
  ASSERT_NE(box, nullptr);
  box->SetText(" a\u3000b ");
  box->Return();
  EXPECT_EQ(box->GetText(), "ab");
  box->SetText("一二三四五六七八九十一二三");
  box->Return();
  EXPECT_EQ(box->GetText(), "一二三四五六");
  EXPECT_EQ(LastError(), FormatText(Language::Get("Chat", "ContentToLong").value_or(""), 12));
  // Creation closed by the start-up switch.
  UseConfig(
      R"({"server_info": {"server_list": []}, "param_list": {"switch_list": {"open_CharacterCreation": false}}})");
  h.Advance(1.1);
  create->SetNameText("好名字");
  create->EnterCreateRole();
  EXPECT_EQ(LastError(), Language::Get("Common", "NotCreateRoleTip").value_or(""));
}

TEST_F(RoleFlowTest, RoleListNamesAreBoundedAndARepeatedRoleReplacesItsRow) {
  engine::logging::Capture cap;
  const std::string longest(kMaxNameBytes, 'n');
  h.Push(RoleList({{11, std::string(300, 'x')}, {12, "s12.two"}, {13, longest}, {12, "s12.again"}}));
  h.Step(2);
  std::vector<std::pair<std::int64_t, std::string>> got;
  for (const RoleListEntry& r : User().GetRoleList()) got.push_back({r.role_id, r.role_name});
  EXPECT_EQ(got, (std::vector<std::pair<std::int64_t, std::string>>{{11, ""}, {12, "s12.again"}, {13, longest}}));
  EXPECT_EQ(cap.Count("SCRoleListAck role_name: 300 bytes, longer than 256, refused"), 1u);
}

TEST_F(RoleFlowTest, RoleListOpensSelectionAndChoosingEnters) {
  h.Push(RoleList({{11, "s12.one"}, {12, std::string("s12.t\xffo")}}));
  h.Step(2);
  CombineSelectRoleView* select = ctrl().GetSelectRoleView();
  ASSERT_TRUE(select->IsOpen());
  ASSERT_NE(select->GetRoleList(), nullptr);
  EXPECT_EQ(select->GetRoleList()->GetCount(), 3);  // two roles and a create row
  ASSERT_TRUE(select->GetSelectRole().has_value());
  EXPECT_EQ(select->GetSelectRole()->role_id, 11);
  EXPECT_EQ(User().GetRoleList()[1].role_name, "s12.t\xEF\xBF\xBDo");  // made valid UTF-8
  select->GetRoleList()->SelectIndex(2);
  select->ClickEnter();
  auto sent = h.Sent<CSLoginRoleReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].role_id(), 12);
  EXPECT_EQ(engine::Services::Get().data_cache->Get("LAST_SELECT_ROLE"), "12");
  // Deleting: only a success removes the role.
  SCDelRoleAck refused;
  refused.set_role_id(11);
  refused.set_result(3);
  h.Push(refused);
  h.Step(2);
  EXPECT_EQ(User().GetRoleList().size(), 2u);
  SCDelRoleAck del;
  del.set_role_id(11);
  h.Push(del);
  h.Step(2);
  EXPECT_EQ(User().GetRoleList().size(), 1u);
  EXPECT_EQ(select->GetSelectRole()->role_id, 12);
}

TEST_F(RoleFlowTest, ReturnFromSelectionDropsTheConnectionSilently) {
  h.Push(RoleList({{11, "s12.one"}}));
  h.Step(2);
  std::vector<std::optional<DisconnectReason>> reasons;
  ScopedBinding b(GlobalEventSystem::Bind(
      LoginEventType::GAME_SERVER_DISCONNECTED,
      [&reasons](std::optional<DisconnectReason> r, const std::string&) { reasons.push_back(r); }));
  ctrl().GetSelectRoleView()->ClickReturn();
  h.Step(2);
  EXPECT_FALSE(GameNet::Instance->IsGameServerConnected());
  ASSERT_EQ(reasons.size(), 1u);
  EXPECT_EQ(reasons[0], DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
  EXPECT_EQ(ctrl().GetLoginState(), LOGIN_STATE_SERVER_LIST);
  EXPECT_EQ(ctrl().GetDisconnectAlert(), nullptr);
}

TEST_F(RoleFlowTest, OldServerRefusesNewRolesForAnAccountWithout) {
  User().SetCreateRoleLimitInfo({{UserVo::kAnyServer, {7, 0}}});
  User().open_time = 1700000000 - 8 * 86400;
  h.Push(RoleList({}));
  h.Step(2);
  EXPECT_FALSE(ctrl().GetRoleCreateView()->IsOpen());
  EXPECT_FALSE(GameNet::Instance->IsGameServerConnected());
  EXPECT_EQ(ctrl().GetDisconnectAlert(), nullptr);  // closed silently
}

TEST_F(RoleFlowTest, RolesSeenOnThisDeviceMakeTheHasRoleGroup) {
  h.Push(RoleList({{11, "s12.一|二"}, {12, "s12.a;b=c|d"}}));
  h.Step(2);
  // Stored whole: names with the text form's separators come back as they were.
  std::vector<LocalRole> stored = LoadRoleLocalInfo(12);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].name, "s12.一|二");
  EXPECT_EQ(stored[1].name, "s12.a;b=c|d");
  EXPECT_EQ(stored[1].id, 12);
  std::vector<LocalRole> roles = DecodeRoleLocalInfo(GetRoleLocalInfo(12));
  ASSERT_EQ(roles.size(), 2u);
  EXPECT_EQ(roles[1].name, "s12.a_b_c_d");
  roles.resize(1);
  ASSERT_EQ(roles.size(), 1u);
  EXPECT_EQ(roles[0].id, 11);
  EXPECT_EQ(roles[0].level, 30);
  EXPECT_EQ(roles[0].name, "s12.一_二");
  EXPECT_EQ(roles[0].sex, 0);
  EXPECT_TRUE(HasRoleLocalInfo(12));
  EXPECT_FALSE(HasRoleLocalInfo(1));
  std::vector<LocalRole> bad = DecodeRoleLocalInfo("head|x;i=bad;p=2");
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_EQ(bad[0].id, 0);  // a bad number counts as absent
  EXPECT_EQ(bad[0].prof, 2);
  // The next server list of this account starts with the has-role group.
  UseConfig(R"({"server_info": {"server_time": 1700000000, "server_list": [
    {"id": 12, "name": "十二", "ip": "127.0.0.1", "port": 9000, "flag": 2}]}})");
  ctrl().GetLoginView()->OnLoginPlatSucc();
  ASSERT_FALSE(ctrl().GetLoginView()->GetServerDataList().empty());
  EXPECT_EQ(ctrl().GetLoginView()->GetServerDataList()[0].marker, kGroupHasRole);
}

TEST_F(RoleFlowTest, FillPayRequestCarriesTheRoleNameAsOneValueSignedRaw) {
  User().fill_pay_url = "http://pay.test/fill";
  h.Push(RoleList({}));
  h.Step(2);
  http.clear();
  const std::string name = "a&role_id=1 +";
  ctrl().SendCreateRole(name, 1, 0);
  SCCreateRoleAck ok;
  ok.set_result(0);
  ok.set_role_id(501);
  h.Push(ok);
  h.Step(2);
  std::string url;
  for (const auto& p : http)
    if (p.url.rfind("http://pay.test/fill?", 0) == 0) url = p.url;
  ASSERT_FALSE(url.empty());
  auto parts = engine::UrlParts::Parse(url);
  ASSERT_TRUE(parts.has_value());
  const std::size_t t = parts->query.find("&time=") + 6;
  const std::string time = parts->query.substr(t, parts->query.find('&', t) - t);
  const std::string key = engine::Services::Get().settings->web_api_key.Reveal();
  const std::string sign = Sign::Md5Hex("dev" + std::string("12") + "dev_tester" + "501" + time + key);
  EXPECT_EQ(parts->query, "spid=dev&server_id=12&user_id=dev_tester&role_id=501&time=" + time + "&sign=" + sign +
                              "&role_name=" + UrlQuery::Encode(name));
}

// Only the account's first role reports its fill-pay: a second role's creation sends none.
TEST_F(RoleFlowTest, ASecondRoleOfTheAccountSendsNoFillPay) {
  User().fill_pay_url = "http://pay.test/fill";
  h.Push(RoleList({{9001, "s12.甲"}}));
  h.Step(2);
  http.clear();
  ctrl().SendCreateRole("乙", 1, 0);
  SCCreateRoleAck ok;
  ok.set_result(0);
  ok.set_role_id(502);
  h.Push(ok);
  h.Step(2);
  ASSERT_FALSE(h.Sent<CSLoginRoleReq>().empty());
  EXPECT_EQ(h.Sent<CSLoginRoleReq>().back().role_id(), 502);  // the new role still enters
  for (const auto& p : http) EXPECT_NE(p.url.rfind("http://pay.test/fill", 0), 0u) << p.url;
}

// A server confirmed on the built-in background opens through the door; the black it ends in
// takes every touch and clears in half a second, while the role list goes on at once.
TEST_F(RoleFlowTest, TheDoorOpensIntoBlackThatClearsInHalfASecond) {
  engine::SetDataCacheFlag("IS_CLICK_LOGIN_ENTER", true);
  h.Push(RoleList({{9001, "s12.甲"}}));
  h.Step(2);
  EXPECT_FALSE(engine::DataCacheFlag("IS_CLICK_LOGIN_ENTER"));  // emptied as the door starts
  CombineSelectRoleView* select = ctrl().GetSelectRoleView();
  EXPECT_FALSE(select->IsOpen());
  engine::Node* ui = XuiBaseView::GetUiRoot();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->GetChildByName("login_door_cover"), nullptr);
  for (int i = 0; i < 60 && !select->IsOpen(); ++i) h.Advance(0.05);
  ASSERT_TRUE(select->IsOpen());
  engine::Node* cover = ui->GetChildByName("login_door_cover");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->GetBoundingBoxInWorld(), engine::Rect(0, 0, 1136, 640));
  EXPECT_TRUE(cover->IsTouchEnabled());
  EXPECT_GT(cover->GetOpacity(), 200);
  h.Advance(0.25);
  EXPECT_LT(cover->GetOpacity(), 200);
  EXPECT_GT(cover->GetOpacity(), 50);
  h.Advance(0.3);
  EXPECT_EQ(ui->GetChildByName("login_door_cover"), nullptr);
}

namespace {
std::string Plain(const engine::RichText* r) {
  std::string out;
  if (r)
    for (const auto& seg : r->GetElements()) out += seg.text;
  return out;
}
}  // namespace

// A tap on a create row opens the creation window unless the channel's limit refuses new roles
// on a server that has been open longer than its days to an account below its level.
TEST_F(RoleFlowTest, ACreateRowTapOpensCreationUnlessTheChannelsLimitRefuses) {
  const struct {
    const char* name;
    int days, level;
    std::int64_t open_age;  // seconds the server has been open; -1: no open time
    bool refused;
  } cases[] = {
      {"eight days at level 30 below 60", 7, 60, 8 * 86400, true},
      {"exactly seven days", 7, 60, 7 * 86400, false},
      {"no days", 0, 60, 8 * 86400, false},
      {"no open time", 7, 60, -1, false},
      {"level reached", 7, 30, 8 * 86400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ctrl().GetRoleCreateView()->Close();
    h.Push(RoleList({{11, "s12.one"}}));
    h.Step(2);
    CombineSelectRoleView* select = ctrl().GetSelectRoleView();
    ASSERT_TRUE(select->IsOpen());
    User().SetCreateRoleLimitInfo({{UserVo::kAnyServer, {c.days, c.level}}});
    // The server clock of this frame, rounded up, so that "exactly" is not a fraction over.
    const auto now = static_cast<std::int64_t>(std::ceil(TimeCtrl::ServerNow()));
    User().open_time = c.open_age < 0 ? 0 : now - c.open_age;
    BaseRender* create_row = select->GetRoleList()->GetItemAt(2);
    ASSERT_NE(create_row, nullptr);
    ASSERT_TRUE(create_row->GetDataAs<SelectRoleRow>()->is_create);
    ASSERT_TRUE(h.Click(create_row));
    h.Step(2);
    EXPECT_EQ(ctrl().GetRoleCreateView()->IsOpen(), !c.refused);
    EXPECT_EQ(select->IsOpen(), c.refused);
    Alert* alert = select->GetLimitAlert();
    EXPECT_EQ(alert && alert->IsOpen(), c.refused);
    if (c.refused) {
      EXPECT_EQ(Plain(alert->GetNode<engine::RichText>("rich_alert_content")),
                Language::Text("Common", "CreateRoleLimitTip"));
      alert->Close();
      h.Step();
    }
  }
}

// Each role row names the profession (a changed job of profession 1 is the fourth), the title
// picture follows the job change, the row's texts wear a black outline, and entering needs a
// chosen role.
TEST_F(RoleFlowTest, RoleRowsNameTheProfessionAndTheTitleFollowsTheJobChange) {
  SCRoleListAck list = RoleList({{11, "s12.甲"}, {12, "s12.乙"}, {13, "s12.丙"}});
  const struct {
    int prof, job_lv;
    const char *prof_name, *title;
  } rows[] = {{1, 2, "战神", "title_prof1_1"}, {1, 0, "战士", "title_prof1"}, {2, 2, "法师", "title_prof1_2"}};
  for (int i = 0; i < 3; ++i) {
    list.mutable_role_list(i)->set_prof(rows[i].prof);
    list.mutable_role_list(i)->set_job_lv(rows[i].job_lv);
  }
  h.Push(list);
  h.Step(2);
  CombineSelectRoleView* select = ctrl().GetSelectRoleView();
  ASSERT_TRUE(select->IsOpen());
  ASSERT_EQ(select->GetRoleList()->GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    BaseRender* row = select->GetRoleList()->GetItemAt(i + 1);
    ASSERT_NE(row, nullptr);
    auto* info = dynamic_cast<engine::RichText*>(row->FindDescendantByName("rich_server_name"));
    auto* name = dynamic_cast<engine::RichText*>(row->FindDescendantByName("rich_role_name"));
    ASSERT_TRUE(info && name);
    EXPECT_EQ(Plain(info), std::string(rows[i].prof_name) + " Lv.30");
    for (const engine::Node* text : {static_cast<engine::Node*>(info), static_cast<engine::Node*>(name),
                                     row->FindDescendantByName("lbl_create_role")}) {
      ASSERT_NE(text, nullptr);
      const std::optional<engine::TextOutline> outline = engine::OutlineOf(*text);
      ASSERT_TRUE(outline.has_value()) << text->GetName();
      EXPECT_EQ(outline->color, (engine::Color3B{0, 0, 0}));
      EXPECT_DOUBLE_EQ(outline->size, 1);
    }
    ASSERT_TRUE(h.Click(row));
    h.Step();
    auto* title = select->GetNode<engine::ImageView>("role_desc_layout");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetPath(), ResPath::GetRoleCreate(rows[i].title));
  }
  // Without a chosen role the enter button only asks for one.
  select->select_role_vo.reset();
  ASSERT_TRUE(h.Click(select->GetNode("btn_enter")));
  h.Step();
  EXPECT_TRUE(h.Sent<CSLoginRoleReq>().empty());
  EXPECT_EQ(LastError(), "请选择角色");
  ASSERT_TRUE(h.Click(select->GetRoleList()->GetItemAt(2)));
  ASSERT_TRUE(h.Click(select->GetNode("btn_enter")));
  ASSERT_TRUE(h.Click(select->GetNode("btn_enter")));
  const auto sent = h.Sent<CSLoginRoleReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].role_id(), 12);
  EXPECT_EQ(engine::Services::Get().data_cache->Get("LAST_SELECT_ROLE"), "12");
}

// Only the first row made in a run shows the selection mark; it does not follow the selection,
// and a window built again after its release shows it on no row.
TEST_F(RoleFlowTest, OnlyTheRunsFirstRowShowsTheMarkAndAReopenedWindowShowsNone) {
  h.Push(RoleList({{11, "s12.one"}, {12, "s12.two"}}));
  h.Step(2);
  CombineSelectRoleView* select = ctrl().GetSelectRoleView();
  ASSERT_TRUE(select->IsOpen());
  auto marks = [select] {
    std::vector<bool> shown;
    for (int i = 1; i <= select->GetRoleList()->GetCount(); ++i) {
      const engine::Node* mark = select->GetRoleList()->GetItemAt(i)->FindDescendantByName("select_effect");
      shown.push_back(mark && mark->IsVisible());
    }
    return shown;
  };
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(h.Click(select->GetRoleList()->GetItemAt(2)));
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));

  select->Close();
  h.Advance(select->release_delay_time + 1);
  ASSERT_EQ(select->GetRoleList(), nullptr);  // released
  h.Push(RoleList({{11, "s12.one"}, {12, "s12.two"}}));
  h.Step(2);
  ASSERT_TRUE(select->IsOpen());
  ASSERT_NE(select->GetRoleList(), nullptr);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
}

// After the last role is deleted every row offers a new role, and the first one, selected
// again, opens the creation window.
TEST_F(RoleFlowTest, DeletingTheLastRoleLeavesCreateRowsAndTheFirstOpensCreation) {
  h.Push(RoleList({{11, "s12.one"}}));
  h.Step(2);
  CombineSelectRoleView* select = ctrl().GetSelectRoleView();
  ASSERT_TRUE(select->IsOpen());
  SCDelRoleAck del;
  del.set_role_id(11);
  h.Push(del);
  h.Step(2);
  ASSERT_EQ(select->GetRoleList()->GetCount(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(select->GetRoleList()->GetItemAt(i)->GetDataAs<SelectRoleRow>()->is_create);
  // The rebuilt rows select row 1, whose create rule opens the creation window.
  h.Step(2);
  EXPECT_TRUE(ctrl().GetRoleCreateView()->IsOpen());
  EXPECT_FALSE(select->IsOpen());
}
