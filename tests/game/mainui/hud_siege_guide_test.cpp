/*
 * Drives the HUD's siege guide panel with pushed server messages, direct data updates and clicks
 * on its arrows, then reads back its texts, visibility and positions. A pushed info switches the
 * view to the siege kind and a close message returns it to the task kind. The countdowns and the
 * slides run on the clock that h.Advance moves, so what the panel shows depends on how far a test
 * has advanced it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/widgets.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_sbk_act_guide.h"
#include "game/mainui/mainui_view.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "runtime/time_util.h"
#include "support/hold_touch.h"
#include "support/in_game_test.h"
#include "wangchengzhengba.pb.h"

namespace {

class HudSiegeGuideTest : public InGameTest {
 protected:
  MainuiSbkActGuide* siege() { return MainuiCtrl::Instance->GetView()->GetSbkActGuide(); }

  // The flag for rows is separate from the list because a protobuf repeated field cannot tell an
  // empty list from one that was not sent.
  void PushInfo(std::int64_t remain, std::int64_t temporary, std::vector<std::string> guilds, bool with_rows = true) {
    SCGongChengGuideInfo msg;
    msg.set_remain_time(remain);
    msg.set_temporary_time(temporary);
    msg.set_shoucheng_guild("龙城");
    msg.set_has_rows(with_rows);
    std::int64_t score = 1000;
    for (const std::string& g : guilds) {
      GuildRankRow* r = msg.add_rows();
      r->set_guild_name(g);
      // The subtraction happens before the value is passed, so the first guild gets 900, the
      // second 800 and the fifth 500.
      r->set_jifen(score -= 100);
    }
    h.Push(msg);
    h.Step(2);
  }
};

TEST_F(HudSiegeGuideTest, TheFirstInfoOpensThePanelWithTheTopThreeGuildsNumbered) {
  PushInfo(120, 0, {"甲", "乙", "丙", "丁", "戊"});
  EXPECT_EQ(MainuiCtrl::Instance->GetView()->GetActivityFbType(), ActiveFbType::Gongcheng);
  EXPECT_TRUE(siege()->IsVisible());
  EXPECT_EQ(siege()->GetHolderText(), "龙城");
  // Five texts come back but only three are filled: the guilds with 600 and 500 were sent and are
  // left out.
  EXPECT_EQ(siege()->GetRowTexts(), (std::vector<std::string>{"1 甲 900", "2 乙 800", "3 丙 700", "", ""}));
  EXPECT_NE(siege()->GetHeaderText().find("行会排名"), std::string::npos);

  // An update without a guild list keeps the rows.
  PushInfo(100, 0, {}, false);
  EXPECT_EQ(siege()->GetRowTexts()[0], "1 甲 900");

  SCGongChengGuideClose close;
  h.Push(close);
  h.Step(2);
  EXPECT_FALSE(siege()->IsVisible());
  EXPECT_FALSE(siege()->IsCounting());
  EXPECT_EQ(siege()->GetHolderText(), "");
  EXPECT_EQ(siege()->GetHeaderText(), "");
  // A cleared panel still reports five rows, all blank, so the count does not change with the
  // data.
  EXPECT_EQ(siege()->GetRowTexts(), (std::vector<std::string>(5, "")));
  EXPECT_EQ(MainuiCtrl::Instance->GetView()->GetActivityFbType(), ActiveFbType::Task);
}

TEST_F(HudSiegeGuideTest, TheSiegeAndTheHoldingCountDownOnTheirOwn) {
  // Zero times start no countdown, and the holding text stays empty instead of showing a formatted
  // zero.
  siege()->UpdateData(nlohmann::json{{"remain_time", 0}, {"temporary_time", 0}});
  EXPECT_FALSE(siege()->IsCounting());
  EXPECT_EQ(siege()->GetTemporaryText(), "");

  // From 2, the first tick shows 1 and the second shows 0; the third ends the count, so four ticks
  // also cover what remains afterwards.
  siege()->UpdateData(nlohmann::json{{"remain_time", 2}, {"temporary_time", 2}});
  std::vector<std::string> rest, hold;
  for (int i = 0; i < 4; ++i) {
    h.Advance(1);
    rest.push_back(siege()->GetRestTimeText());
    hold.push_back(siege()->GetTemporaryText());
  }
  // The expected texts come from TimeUtil, so this checks the counting and not the time format.
  const std::string one = TimeUtil::FormatSecond(1, 2), zero = TimeUtil::FormatSecond(0, 2);
  EXPECT_EQ(rest, (std::vector<std::string>{one, zero, zero, zero}));
  // The siege's end on the third tick stops the holding too, which keeps its last text.
  EXPECT_EQ(hold, (std::vector<std::string>{one, zero, zero, zero}));
  EXPECT_FALSE(siege()->IsCounting());

  // With 60 seconds left on the siege, the holding reaches its own end: it shows 1, then 0, and
  // its third tick blanks the text.
  siege()->UpdateData(nlohmann::json{{"remain_time", 60}, {"temporary_time", 2}});
  hold.clear();
  for (int i = 0; i < 4; ++i) {
    h.Advance(1);
    hold.push_back(siege()->GetTemporaryText());
  }
  EXPECT_EQ(hold, (std::vector<std::string>{one, zero, "", ""}));
}

TEST_F(HudSiegeGuideTest, SimpleModeOnlyRecordsTheKindAndTheCollapseOutlivesAClose) {
  MainuiView* view = MainuiCtrl::Instance->GetView();
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  // The change made in simple mode must be remembered, since nothing repeats it before the panel
  // is expected on leaving that mode.
  view->ChangeQuestActivity(ActiveFbType::Gongcheng);
  EXPECT_FALSE(siege()->IsVisible());
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_TRUE(siege()->IsVisible());

  siege()->OnClickArrawLeft();
  // Long enough for the slide to finish before the kind changes.
  h.Advance(0.4);
  view->ChangeQuestActivity(ActiveFbType::Task);
  // Cleaning drops the siege's data but not the collapsed state, so a panel the player folded away
  // comes back folded.
  siege()->CleanData();
  view->ChangeQuestActivity(ActiveFbType::Gongcheng);
  EXPECT_TRUE(siege()->IsCollapsed());
}

TEST_F(HudSiegeGuideTest, NamesAndScoresShowAsTheServerWroteThem) {
  // Braces, a semicolon and a backslash in a name must come through unchanged. A score may be a
  // number or text; a name that is a number and a null score both turn blank, which leaves "3"
  // followed by the two separating spaces.
  siege()->UpdateData(nlohmann::json{{"remain_time", 10},
                                     {"other_guild_list",
                                      {{{"guild_name", "a{b;c}\\d"}, {"jifen", 12.5}},
                                       {{"guild_name", "乙"}, {"jifen", "九百"}},
                                       {{"guild_name", 7}, {"jifen", nullptr}}}}});
  EXPECT_EQ(siege()->GetRowTexts(), (std::vector<std::string>{"1 a{b;c}\\d 12.5", "2 乙 九百", "3  ", "", ""}));
}

TEST_F(HudSiegeGuideTest, TheArrowsSlideThePanelOutAndBackAndTheExpandArrowIsTheCollapseOneMirrored) {
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Gongcheng);
  h.Step();
  engine::Node* root = MainuiCtrl::Instance->GetView()->GetRootNode();
  // The cast gives null both for a missing node and for one that is not a button, so the assert
  // below covers both.
  auto* left = dynamic_cast<engine::Button*>(root->FindDescendantByName("sbk_arrow_left"));
  auto* right = dynamic_cast<engine::Button*>(root->FindDescendantByName("sbk_arrow_right"));
  ASSERT_TRUE(left && right);
  EXPECT_EQ(right->GetNormalPath(), left->GetNormalPath());
  EXPECT_DOUBLE_EQ(right->GetScaleX(), -1);
  {
    // The inner block bounds the touch: the scale is read as 1.05 while it is held and as 1 again
    // once the holder is gone.
    test_support::HoldTouch hold(left);
    ASSERT_TRUE(hold.Held());
    EXPECT_DOUBLE_EQ(left->GetScaleY(), 1.05) << "pressed";
  }
  EXPECT_DOUBLE_EQ(left->GetScaleY(), 1);
  const double l = VIEW_BORDER_RECT.l;
  // The position is optional; an unset one reads as -1 and goes into the comparison instead of
  // throwing.
  auto x = [](MainuiMultiLayout* m) { return m->getPositionX().value_or(-1); };
  EXPECT_DOUBLE_EQ(x(siege()->GetButtonColumn()), l + 293);

  ASSERT_TRUE(h.Click(left));
  // Half of the 0.4 seconds allowed for the slide, so the panel is still on its way.
  h.Advance(0.2);
  EXPECT_FALSE(right->IsVisible()) << "shown once the move is done";
  h.Advance(0.2);
  EXPECT_TRUE(right->IsVisible());
  EXPECT_DOUBLE_EQ(x(siege()->GetLayout()), -303);
  // The layout has gone 303 to the left but the button column only 293, from l + 293 to l, which
  // leaves it at the view's left border.
  EXPECT_DOUBLE_EQ(x(siege()->GetButtonColumn()), l);

  ASSERT_TRUE(h.Click(right));
  // No time is advanced between the click and this check, unlike the way out, where the arrow
  // waits for the slide to end.
  EXPECT_FALSE(right->IsVisible()) << "hidden at once";
  h.Advance(0.4);
  EXPECT_DOUBLE_EQ(x(siege()->GetLayout()), 0);
  EXPECT_DOUBLE_EQ(x(siege()->GetButtonColumn()), l + 293);
  EXPECT_FALSE(siege()->IsCollapsed());
}

}  // namespace
