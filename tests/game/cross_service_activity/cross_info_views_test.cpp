// The two cross information windows: their texts, at most six rewards drawn on each showing from
// their tables, and a go button that asks nothing.
#include "game/cross_service_activity/cross_activity/cross_info_views.h"

#include <gtest/gtest.h>

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

// Opens the two windows in turn and compares the cells they draw with the table behind them. For a
// window the sequence is the shipped table, then a table of eight rewards, then one of a single
// reward. It is closed before every change, so the next opening has to read the table again. The
// helpers open by name, count visible cells and build the replacement table.
class CrossInfoViewsTest : public InGameTest {
 protected:
  XuiBaseView* Open(std::string_view name) {
    ViewManager::Instance->Open(name);
    h.Step(2);
    return h.Window<XuiBaseView>(name);
  }
  // Counts direct children of itemPane and skips those that are hidden or not a BaseCell, so a
  // spare cell left in the pane does not add to the result.
  static int ShownCells(XuiBaseView* v) {
    int shown = 0;
    for (const auto& c : v->GetNode("itemPane")->GetChildren())
      if (dynamic_cast<BaseCell*>(c.get()) && c->IsVisible()) ++shown;
    return shown;
  }
  static TablePtr Awards(int n) {
    nlohmann::json list = nlohmann::json::array();
    // Counts run from 1 to n, so no two rewards are equal.
    for (int i = 0; i < n; ++i) list.push_back({{"type", 0}, {"id", 2075}, {"count", i + 1}, {"bind", 1}});
    return std::make_shared<const nlohmann::json>(nlohmann::json{{"showAwards", list}});
  }
};

TEST_F(CrossInfoViewsTest, EachWindowShowsItsTextAndItsTablesRewardsAgainOnEveryShowing) {
  const struct {
    std::string_view view;
    const char* table;
    const char* key;
    int shipped;
  } cases[] = {{ViewName::CrossChanJinGeView, "CrossPataConfig", "CJGMessageText", 2},
               {ViewName::CrossPatrolBossView, "CrossPatroBossConfig", "XLBossMessageText", 3}};
  for (const auto& c : cases) {
    XuiBaseView* v = Open(c.view);
    ASSERT_NE(v, nullptr) << c.view;
    EXPECT_EQ(v->texture_path_list, std::vector<std::string>{"res/xui/cross_activity.png"}) << c.view;
    auto* message = v->GetNode<engine::Text>("messageText");
    ASSERT_NE(message, nullptr) << c.view;
    EXPECT_EQ(message->GetString(), Language::Text("CrossActivity", c.key));
    EXPECT_EQ(ShownCells(v), c.shipped) << c.view;
    // Taken after the window has opened, so requests sent by the opening itself are not blamed on
    // the button.
    const std::size_t sent = h.SentIds().size();
    ASSERT_TRUE(h.Click(v->GetNode("goBtn")));
    h.Step();
    EXPECT_EQ(h.SentIds().size(), sent) << c.view << ": go asks nothing";
    ViewManager::Instance->Close(c.view);
    h.Step(2);
    // Created after the shipped count has been checked, since the test rewards take the table's
    // place from here.
    ScopedNamedTable table{c.table};
    table.Set(Awards(8));
    v = Open(c.view);
    EXPECT_EQ(ShownCells(v), 6) << c.view << ": eight rewards in six cells";
    ViewManager::Instance->Close(c.view);
    h.Step(2);
    table.Set(Awards(1));
    v = Open(c.view);
    EXPECT_EQ(ShownCells(v), 1) << c.view << ": the cells left over hide";
    ViewManager::Instance->Close(c.view);
    h.Step(2);
  }
}

}  // namespace
