/*
 * Runs the help table and the help window inside a test harness. The HelpTable cases build their
 * own harness, while the HelpTest cases use the fixture's h and reach the window through OpenHelp.
 * Expected rows come from HelpData, so the window is compared with the table and the table itself
 * with fixed counts. Results are read back from the widgets, from the messages h.Sent collects and
 * from the recorded audio calls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/help/help_ctrl.h"
#include "game/help/help_data.h"
#include "game/help/help_view.h"
#include "game/time/time_ctrl.h"
#include "scene.pb.h"
#include "game/login/find_node.h"
#include "support/in_game_test.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"

namespace {

// Joins the element texts in order and leaves their styling out. A null pointer gives an empty
// string.
std::string Plain(const engine::RichText* rich) {
  std::string out;
  if (rich)
    for (const auto& s : rich->GetElements()) out += s.text;
  return out;
}

// Stands in for a window a help row opens; it keeps the tabs it was shown at.
class ProbeView : public XuiBaseView {
 public:
  explicit ProbeView(std::string_view name) : XuiBaseView(name) {}
  std::vector<int> shown;

 protected:
  void ShowIndexCallBack(int tab) override { shown.push_back(tab); }
};

// The server time is the same in each message, so tests vary just the GM level and the opening
// time. The clock check below relies on the fixed 1800000000.
SCServerTime ServerTime(int gm_level, std::int64_t open_time) {
  SCServerTime msg;
  msg.set_server_time(1800000000);
  msg.set_open_server_time(open_time);
  msg.set_gm_level(gm_level);
  msg.set_logic_short_time("1h");
  return msg;
}

}  // namespace

class HelpTest : public InGameTest {
 protected:
  // A failed open is recorded but does not stop the test, so callers check the returned pointer
  // before use. The steps let the window build first.
  HelpView* OpenHelp(int tab) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Help, tab));
    h.Step(3);
    return h.Window<HelpView>(ViewName::Help);
  }
  // Rows count from 1 here, so row i shows element i - 1 of the HelpData list. A missing view or
  // list gives null.
  BaseRender* Row(HelpView* view, int i) { return view && view->GetList() ? view->GetList()->GetItemAt(i) : nullptr; }
};

TEST(HelpTable, FiveTopicsAndTheirRowsInTableOrder) {
  test_support::Harness h;
  ASSERT_TRUE(h.WaitStarted());
  EXPECT_EQ(HelpData::GetHelpNameList(),
            (std::vector<std::string>{"我要升级", "我要装备", "我要变强", "我要赚钱", "我要材料"}));
  // Row counts for topics 1 to 5. They add up to 44, and the 23 teleports counted below leave 21
  // rows that open a window.
  const int expected[] = {8, 9, 9, 8, 10};
  int teleports = 0;
  for (int type = 1; type <= 5; ++type) {
    const std::vector<HelpRow> rows = HelpData::GetHelpListByType(type);
    EXPECT_EQ(static_cast<int>(rows.size()), expected[type - 1]) << type;
    for (const HelpRow& r : rows) {
      EXPECT_EQ(r.type, type);
      EXPECT_NE(r.open_view.empty(), r.fly_id == 0) << r.title;  // exactly one of the two
      EXPECT_EQ(r.btn_name, r.open_view.empty() ? "前往" : "查看");
      teleports += r.open_view.empty() ? 1 : 0;
    }
  }
  EXPECT_EQ(teleports, 23);
  // A type past the last topic gives an empty list, not an error.
  EXPECT_TRUE(HelpData::GetHelpListByType(6).empty());
}

// A row whose window or tab the game does not know opens nothing, or the window's default tab.
TEST(HelpTable, EveryWindowRowNamesAWindowAndTabOfTheGame) {
  test_support::Harness h;
  ASSERT_TRUE(h.WaitStarted());
  // Rows for windows the game does not build (the README lists them), kept as shipped.
  const std::set<std::string> kept = {"JiFenEquipment", "Zhanjiang", "EqCompose#tz", "Role#role_inner",
                                      "Role#role_ls_title"};
  int checked = 0;
  for (int type = 1; type <= 5; ++type)
    for (const HelpRow& r : HelpData::GetHelpListByType(type)) {
      // The whole reference has to match, so "Role#role_inner" excuses that tab alone and another
      // tab of Role would still be checked.
      if (r.open_view.empty() || kept.count(r.open_view)) continue;
      const std::size_t hash = r.open_view.find('#');
      // Without a '#', hash is npos and substr takes the whole string. "Boss#boss_personal" splits
      // into "Boss" and "boss_personal".
      const std::string view = r.open_view.substr(0, hash);
      EXPECT_TRUE(ViewName::IsKnown(view)) << r.title << ": " << r.open_view;
      if (hash != std::string::npos) {
        EXPECT_TRUE(TabIndex::IsKnown(r.open_view.substr(hash + 1))) << r.title << ": " << r.open_view;
      }
      ++checked;
    }
  // Keeps the test from passing on an empty table, or with nearly all rows skipped.
  EXPECT_GT(checked, 10);
}

TEST_F(HelpTest, TabListsItsTopicsRowsWithAlternatingBackgroundsAndStars) {
  HelpView* view = OpenHelp(3);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsOpen());
  ASSERT_NE(view->GetList(), nullptr);
  const std::vector<HelpRow> rows = HelpData::GetHelpListByType(3);
  ASSERT_EQ(view->GetList()->GetCount(), static_cast<int>(rows.size()));
  ASSERT_NE(view->GetTabbar(), nullptr);
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), 3);
  for (int i = 1; i <= 2; ++i) {
    BaseRender* cell = Row(view, i);
    ASSERT_NE(cell, nullptr);
    // A reference into the local rows vector; the count check above keeps this index in range.
    const HelpRow& want = rows[static_cast<std::size_t>(i - 1)];
    auto* name = dynamic_cast<engine::Text*>(FindNamed(cell, "lbl_name"));
    auto* go = dynamic_cast<engine::Button*>(FindNamed(cell, "btn_go"));
    auto* star = dynamic_cast<engine::RichText*>(FindNamed(cell, "rich_star"));
    ASSERT_TRUE(name && go && star);
    EXPECT_EQ(name->GetString(), want.title);
    EXPECT_EQ(go->GetTitleText(), want.btn_name);
    EXPECT_FALSE(star->GetElements().empty());
    const engine::Color3B tint = FindNamed(cell, "img9_bg")->GetColor();
    // Row 1 is tinted grey and row 2 keeps plain white, which is the alternation at its smallest.
    EXPECT_EQ(tint, i == 1 ? (engine::Color3B{128, 128, 128}) : (engine::Color3B{255, 255, 255})) << i;
  }

  // Another tab takes its own rows.
  ASSERT_TRUE(h.Click(view->GetTabbar()->GetToggleByIndex(5)));
  h.Step(2);
  EXPECT_EQ(view->GetShowIndex(), 5);
  // The same 10 that the table test expects for topic 5.
  EXPECT_EQ(view->GetList()->GetCount(), 10);
}

TEST_F(HelpTest, OpenTimeLineShowsForGameMastersOnly) {
  // Sent before the window opens, so the line has to be hidden from its first drawing.
  h.Push(ServerTime(0, 1790000000));
  h.Step();
  HelpView* view = OpenHelp(1);
  ASSERT_NE(view, nullptr);
  auto* line = view->GetNode<engine::RichText>("rich_gm_opentime");
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->IsVisible());

  // The window is already open: the same line must appear on the message alone, without reopening.
  h.Push(ServerTime(1, 1790000000));
  h.Step(3);
  EXPECT_EQ(HelpData::Instance->GetOpenServerInfo().logic_short_time, "1h");
  EXPECT_TRUE(line->IsVisible());
  // The expected text goes through the game clock's local time, so it is not tied to one time
  // zone.
  const std::tm tm = engine::Clock::Current()->LocalTime(1790000000);
  char want[64];
  std::strftime(want, sizeof want, "%Y-%m-%d %X", &tm);
  EXPECT_EQ(Plain(line), want);
  // The clock took the same message.
  EXPECT_NEAR(TimeCtrl::ServerNow(), 1800000000, 1);

  h.Push(ServerTime(0, 1790000000));
  h.Step(3);
  EXPECT_FALSE(line->IsVisible());
}

TEST_F(HelpTest, WindowRowsOpenTheirWindowAndTabTeleportRowsAskForTheFlight) {
  // The probe takes the Boss name, so the row's button has a window to open and its tab can be
  // read.
  ViewPtr<ProbeView> boss = MakeView<ProbeView>(ViewName::Boss);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 75);  // the personal boss tab opens from level 75
  HelpView* view = OpenHelp(2);
  ASSERT_NE(view, nullptr);
  const std::vector<HelpRow> rows = HelpData::GetHelpListByType(2);
  // Rows count from 1, so 0 means not found and the two checks after the loop catch a row gone
  // from the table.
  int boss_row = 0, fly_row = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].open_view == "Boss#boss_personal") boss_row = static_cast<int>(i) + 1;
    if (rows[i].fly_id == 9) fly_row = static_cast<int>(i) + 1;
  }
  ASSERT_GT(boss_row, 0);
  ASSERT_GT(fly_row, 0);

  ASSERT_TRUE(h.Click(FindNamed(Row(view, boss_row), "btn_go")));
  h.Step();
  EXPECT_TRUE(boss->IsOpen());
  EXPECT_EQ(boss->GetShowIndex(), TabIndex::boss_personal);
  EXPECT_TRUE(h.Sent<CSQuicklyTransport>().empty());
  // Closed here so that the last check speaks about the teleport row alone.
  boss->Close();

  ASSERT_TRUE(h.Click(FindNamed(Row(view, fly_row), "btn_go")));
  const std::vector<CSQuicklyTransport> sent = h.Sent<CSQuicklyTransport>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id(), 9);
  EXPECT_FALSE(boss->IsOpen());
}

TEST_F(HelpTest, OpeningAndClosingPlayTheWindowSound) {
  const std::string sound = AudioManager::GetAudioEffectResPath(AudioEffect::CloseWindow);
  h.Advance(11);  // past any earlier play of the same sound
  h.Audio().ClearCalls();
  HelpView* view = OpenHelp(1);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 1u);
  // The opening has just played this sound, so the wait is needed again before the closing plays
  // it.
  h.Advance(11);
  view->Close();
  // Counted since ClearCalls: one play for opening and one for closing.
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 2u);
}
