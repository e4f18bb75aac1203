/*
 * Tests the age-based login limits, from the plain functions that pick a rule row, filter typed
 * text and validate identity numbers up to the notice and the real-name form in a running client.
 * The client tests depend on shared state: the open_fcm switch, the user's age and the current
 * clock, which LocalHour replaces for a scope. DoFcm or a pushed message may then open the notice,
 * whose state is read through its named nodes.
 */
#include <gtest/gtest.h>

#include "achieve.pb.h"
#include "config/startup_config.h"
#include "engine/clock.h"
#include "engine/http/sign.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "engine/text.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/login/login_fcm_cfg.h"
#include "game/login/login_fcm_view.h"
#include "login.pb.h"
#include "runtime/fun_open_rules.h"
#include "support/in_game_test.h"

namespace {
// A device clock standing at the given local hour.
class LocalHour {
 public:
  // The base time counts as local midnight, so hour 22 adds 79200 seconds. previous_ is declared
  // before clock_ and is therefore set first; the new clock is installed only once both members
  // exist.
  explicit LocalHour(int hour) : previous_(engine::Clock::Current()), clock_(0, 1700006400 + hour * 3600) {
    engine::Clock::SetCurrent(&clock_);
  }
  // Runs before clock_ is destroyed, so the global is not left pointing at a dead clock.
  ~LocalHour() { engine::Clock::SetCurrent(previous_); }

 private:
  engine::Clock* previous_;
  engine::ManualClock clock_;
};

// Gives an empty string for a null view or a node that is not found.
std::string RichText(XuiBaseView* v, const char* name) {
  auto* r = v ? v->GetNode<engine::RichText>(name) : nullptr;
  std::string out;
  if (r)
    for (const auto& s : r->GetElements()) out += s.text;
  return out;
}

// A null view or a missing node counts as not shown.
bool Shown(XuiBaseView* v, const char* name) {
  engine::Node* n = v ? v->GetNode(name) : nullptr;
  return n && n->IsVisible();
}
}  // namespace

// Age 11 lies in both rows and the later one wins; 13 lies only in 0 to 17; 18 is past both, so no
// row is returned. A ban across midnight is written as two spans, 22 to 23 and 0 to 7.
TEST(FcmConfig, LaterRowsWinAndHoursAreInclusive) {
  std::vector<FcmConfigRow> rows(2);
  rows[0].age_low = 0;
  rows[0].age_high = 17;
  rows[0].FcmDescs = {"a"};
  rows[1].age_low = 10;
  rows[1].age_high = 12;
  rows[1].forbid_login_time = {{22, 23}, {0, 7}};
  EXPECT_EQ(PickFcmRow(rows, 11)->age_low, 10);
  EXPECT_EQ(PickFcmRow(rows, 13)->age_low, 0);
  EXPECT_FALSE(PickFcmRow(rows, 18).has_value());
  const struct {
    int hour;
    bool forbidden;
  } hours[] = {{21, false}, {22, true}, {23, true}, {0, true}, {7, true}, {8, false}};
  for (const auto& c : hours) EXPECT_EQ(rows[1].IsForbiddenHour(c.hour), c.forbidden) << c.hour;
  EXPECT_EQ(rows[0].Desc(1), "a");
  // Desc counts from 1, and an index past the list gives an empty text.
  EXPECT_EQ(rows[0].Desc(2), "");
}

// The identity box cuts a longer text to 18 characters, so 19 digits keep the first 18, but it
// empties itself for a shorter text, a letter inside or a capital X. The name box instead drops
// digits, dots, # and brackets one by one, and keeps spaces and the colon.
TEST(FcmConfig, IdentityAndNameBoxesOnReturn) {
  const struct {
    const char* typed;
    const char* kept;
  } ids[] = {{"11010519491231002x", "11010519491231002x"},
             {"11010519491231002X", ""},
             {"1101051949123100211", "110105194912310021"},
             {"1101a5194912310021", ""},
             {"11010519491231002", ""}};
  for (const auto& c : ids) EXPECT_EQ(FilterIdCardInput(c.typed), c.kept) << c.typed;
  EXPECT_EQ(FilterNameInput("Li 3. #Ming:"), "Li  Ming:");
  EXPECT_EQ(FilterNameInput("张三(1)"), "张三");
}

TEST(FcmConfig, IdentityNumberValidation) {
  EXPECT_FALSE(UserVo::GetIDCardValidate("11010519491231002X").valid) << "an upper-case X is refused";
  EXPECT_TRUE(UserVo::GetIDCardValidate("11010519491231002x").valid);
  // In order: a last character other than the accepted number's, month 13, 30 February, only 16
  // characters, and a letter in front. Each refusal must also bring a message.
  for (const char* bad :
       {"110105194912310021", "11010519491331002x", "11010519490230002x", "1101051949123100", "a1010519491231002x"}) {
    const UserVo::IdCardCheck c = UserVo::GetIDCardValidate(bad);
    EXPECT_FALSE(c.valid) << bad;
    EXPECT_FALSE(c.message.empty()) << bad;
  }
}

class LoginFcmTest : public InGameTest {
 protected:
  // Each test starts with the switch on; the one that needs it off changes it itself.
  void SetUp() override {
    InGameTest::SetUp();
    GLOBAL_CONFIG().switch_list["open_fcm"] = true;
  }
  XuiBaseView* Notice() { return ViewManager::Instance->GetView(ViewName::Fcm); }
};

TEST_F(LoginFcmTest, ForbiddenHourAtEitherEndOpensTheNotice) {
  User().user_age = 12;
  for (int hour : {22, 7}) {
    LocalHour at(hour);
    ctrl().DoFcm(1);
    h.Step(4);
    ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Fcm)) << hour;
    EXPECT_NE(RichText(Notice(), "rich_alert_tip").find("不能登录游戏"), std::string::npos);
    // Closed before the next round, or the second hour could pass on the notice left over from the
    // first.
    ViewManager::Instance->Close(ViewName::Fcm);
    h.Step();
  }
  LocalHour noon(12);
  ctrl().DoFcm(1);
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Fcm));
}

// Hour 23 lies between the two hours that open the notice in the test above, so it is the switch,
// the missing age (-1) or the age of 40 that must keep it shut.
TEST_F(LoginFcmTest, NothingOpensWithTheSwitchOffOrWithoutAnAge) {
  LocalHour at(23);
  User().user_age = 12;
  GLOBAL_CONFIG().switch_list["open_fcm"] = false;
  ctrl().DoFcm(1);
  ctrl().DoFcm(3);
  User().user_age = -1;
  GLOBAL_CONFIG().switch_list["open_fcm"] = true;
  ctrl().DoFcm(1);
  User().user_age = 40;
  ctrl().DoFcm(1);
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Fcm));
}

// The notice follows the achievement: a check button while it is unfinished, a reward button once
// it is finished, and the reward image after the server's result has arrived.
TEST_F(LoginFcmTest, UnfinishedAchievementReportsAndOffersTheRewardOnceFinished) {
  User().user_age = 12;
  SCAchieveInfo info;  // 749 unfinished
  // The pushed list alone has to open the notice and send the report; DoFcm is not called here.
  h.Push(info);
  h.Step(4);
  ASSERT_EQ(h.Sent<CSBoolUseLanderLoadingReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSBoolUseLanderLoadingReq>()[0].bool_use(), 2);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Fcm));
  EXPECT_TRUE(Shown(Notice(), "btn_check"));
  EXPECT_FALSE(Shown(Notice(), "btn_reward"));
  SCFinishOneAchieve finish;
  finish.set_achieve_id(749);
  h.Push(finish);
  h.Step();
  EXPECT_TRUE(Shown(Notice(), "btn_reward"));
  EXPECT_FALSE(Shown(Notice(), "btn_check"));
  ASSERT_TRUE(h.Click(Notice()->GetNode("btn_reward")));
  ASSERT_EQ(h.Sent<CSAchieveRewardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>()[0].achieve_id(), 749);
  SCAchieveRewardResult got;
  got.set_achieve_id(749);
  got.set_result(1);
  h.Push(got);
  h.Step();
  EXPECT_TRUE(Shown(Notice(), "img_reward"));
  EXPECT_FALSE(Shown(Notice(), "btn_reward"));
}

// The form is on offer while the age is -1 and no marker is stored; after a successful submission
// the same check turns false.
TEST_F(LoginFcmTest, RealNameFormStoresOnlyAMarker) {
  User().user_age = -1;
  EXPECT_TRUE(FunOpenRules::Check(ViewName::FcmIdent));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::FcmIdent));
  h.Step(4);
  auto* form = h.Window<LoginFcmIndentView>(ViewName::FcmIdent);
  ASSERT_NE(form, nullptr);
  auto* id = form->GetNode<engine::EditBox>("edit_id_card");
  auto* name = form->GetNode<engine::EditBox>("edit_user_name");
  ASSERT_TRUE(id && name);
  id->SetText("11010519491231002x");
  id->Return();
  ASSERT_TRUE(h.Click(form->GetNode("btn_ok")));
  EXPECT_TRUE(form->IsOpen()) << "an empty name keeps the form";
  name->SetText("张三");
  ASSERT_TRUE(h.Click(form->GetNode("btn_ok")));
  EXPECT_FALSE(form->IsOpen());
  const std::string stored = User().GetUserIdCardInfo();
  // The marker is the SHA-256 hex digest of plat_name, "#" and the number, so the typed number
  // does not appear in what is kept.
  EXPECT_EQ(stored, Sign::Sha256Hex(User().plat_name + "#11010519491231002x"));
  EXPECT_EQ(stored.find("11010519491231002x"), std::string::npos);
  EXPECT_FALSE(FunOpenRules::Check(ViewName::FcmIdent));
}

TEST_F(LoginFcmTest, FcmInfoKeepsTheMonthsRecharge) {
  SCFcmInfo info;
  info.set_zuanshi_month(648);
  h.Push(info);
  h.Step();
  EXPECT_EQ(User().recharge_zuanshi_month, 648);
  // The one request counted comes from this call, so receiving the info must not have sent one.
  ctrl().SendFcmReq();
  ASSERT_EQ(h.Sent<CSFcmInfoReq>().size(), 1u);
}
