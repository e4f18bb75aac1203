// The dragon-shield tip on a test host: its height cut at 524 with the arrows of a scrolling
// pane, the scroll view that a long description leaves no room, the requirement texts and
// colours, the quality picture, the inspected role's profession and the close event.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/file_system.h"
#include "engine/services.h"
#include "engine/text.h"
#include "game/bag/bag_tip_calls.h"
#include "game/browse/browse_data.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_messages.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/role/cell/long_dun_tips_cell.h"
#include "game/role/role_data.h"
#include "game/tips/tips_test_support.h"
#include "runtime/event_system.h"
#include "support/cell_host.h"

namespace {

// Built channel by channel so that they compare directly with the engine colour a label returns.
const engine::Color3B kRed{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b};
const engine::Color3B kGreen{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};

// Describes the shield a test needs. The defaults give a short tip with three attributes, no
// requirements and no quality picture.
struct Shield {
  int attrs = 3;
  std::string desc = "龙盾护主";
  std::vector<UseCondRecord> conds;
  int bgquality = 0;
  // The setters return the object itself, so a test can chain just the values it changes.
  Shield& Attrs(int n) { return attrs = n, *this; }
  Shield& Desc(std::string d) { return desc = std::move(d), *this; }
  Shield& Conds(std::vector<UseCondRecord> c) { return conds = std::move(c), *this; }
  Shield& Quality(int q) { return bgquality = q, *this; }
};

// Builds the tip data around a fresh item config, so a test cannot alter the shield of another.
LongDunTipData Tip(const Shield& s) {
  auto cfg = std::make_shared<ItemConfig>();
  cfg->id = cfg->item_id = 7001;
  cfg->name = "青龙盾";
  cfg->color = 0xff00ff;
  cfg->tier = 3;
  cfg->conds = s.conds;
  cfg->bgquality = s.bgquality;
  // The attribute ids cycle through 1 to 4 while the values rise, so i = 4 gives id 1 with 104.
  // The count is what the tests use to make the pane taller.
  for (int i = 0; i < s.attrs; ++i) cfg->staitcAttrs.push_back({1 + i % 4, 100.0 + i});
  LongDunTipData data;
  data.item.item_id = 7001;
  data.item.stdItem = cfg;
  data.nowLv = 1;
  data.longdun_cfg.desc = s.desc;
  return data;
}

class LongDunTipsCellTest : public CellHostTest {
 protected:
  // Places the cell at index 1, which the tip treats as worn. The origin and the cool-down flag
  // are set before SetData so that the first layout already uses them.
  engine::RefPtr<LongDunTipsCell> Host(const Shield& s, int from = EquipTip::FROM_NORMAL, bool cd = false) {
    auto cell = Place(engine::MakeRef<LongDunTipsCell>(), 1);
    cell->fromView = from;
    cell->has_cd_time = cd;
    cell->SetData(Tip(s));
    return cell;
  }
};

TEST_F(LongDunTipsCellTest, ATallTipIsCutTo524AndScrollsStartingWithTheDownArrow) {
  // The part of the height that does not depend on the content.
  const double top_and_fight = LongDunTipsCell::kTopHeight + LongDunTipsCell::kFightHeight;
  auto short_tip = Host(Shield());
  const double d = short_tip->GetTipsDesc();
  // The description must take real room, or the sums below would not show whether it is counted.
  EXPECT_GT(d, 5);
  // A tip that fits is as tall as its parts: top, power bar, pane and description, plus 18. The
  // pane is then shown in full and needs no arrows.
  EXPECT_DOUBLE_EQ(short_tip->itemtipsAllHeight, top_and_fight + short_tip->GetPaneHeight() + d + 18);
  EXPECT_LE(short_tip->itemtipsAllHeight, 524);
  EXPECT_FALSE(short_tip->CanScroll());
  EXPECT_DOUBLE_EQ(short_tip->GetScrollHeight(), short_tip->GetPaneHeight());
  EXPECT_FALSE(short_tip->GetUpArrow()->IsVisible());
  EXPECT_FALSE(short_tip->GetDownArrow()->IsVisible());

  // Thirty attributes push the sum of the parts past 524.
  auto tall = Host(Shield().Attrs(30));
  EXPECT_DOUBLE_EQ(tall->itemtipsAllHeight, 524);
  // The pane bears the whole cut: its view is what is left of 524 after the fixed parts, the
  // description and the 18.
  EXPECT_DOUBLE_EQ(tall->GetScrollHeight(), 524 - top_and_fight - tall->GetTipsDesc() - 18);
  ASSERT_TRUE(tall->CanScroll());
  EXPECT_FALSE(tall->GetUpArrow()->IsVisible());
  EXPECT_TRUE(tall->GetDownArrow()->IsVisible());
  // Scrolled to the end only the up arrow shows, in between both; the edge reports change nothing.
  LongDunTipScroll* scroll = tall->GetScroll();
  scroll->JumpToBottom();
  // The jump moves the pane, and the scrolling event passed by hand makes the tip set its arrows
  // for the new position.
  tall->ScrollHandler(scroll, LongDunTipScroll::kScrolling);
  EXPECT_TRUE(tall->GetUpArrow()->IsVisible());
  EXPECT_FALSE(tall->GetDownArrow()->IsVisible());
  // The inner position runs from minus the hidden height at the top to 0 at the bottom, so half of
  // that is the middle.
  scroll->SetInnerContainerPosition({0, -(tall->GetPaneHeight() - tall->GetScrollHeight()) / 2});
  // The pane is already in the middle, yet the arrows stay as they were at the bottom until a
  // scrolling event comes.
  tall->ScrollHandler(scroll, LongDunTipScroll::kScrollToTop);
  EXPECT_FALSE(tall->GetDownArrow()->IsVisible());
  tall->ScrollHandler(scroll, LongDunTipScroll::kScrolling);
  EXPECT_TRUE(tall->GetUpArrow()->IsVisible());
  EXPECT_TRUE(tall->GetDownArrow()->IsVisible());
  // A drag of the pane reports its own steps.
  scroll->JumpToTop();
  tall->ScrollHandler(scroll, LongDunTipScroll::kScrolling);
  // The up arrow has to be hidden first, so that its return below can come from the drag alone.
  ASSERT_FALSE(tall->GetUpArrow()->IsVisible());
  engine::Touch touch;
  touch.start = touch.previous = {0, 0};
  // The finger moves 40 up, which carries the content away from its top.
  touch.location = {0, 40};
  scroll->OnTouchMoved(touch);
  EXPECT_TRUE(tall->GetUpArrow()->IsVisible());

  // The cool-down line reserves 55 more and takes 30 off the pane's view.
  auto cd = Host(Shield(), EquipTip::FROM_NORMAL, true);
  EXPECT_DOUBLE_EQ(cd->itemtipsAllHeight, short_tip->itemtipsAllHeight + 55);
  // The net effect is a view 25 taller than the pane's content.
  EXPECT_DOUBLE_EQ(cd->GetScrollHeight(), cd->GetPaneHeight() + 55 - 30);
}

TEST_F(LongDunTipsCellTest, ALongDescriptionLeavesThePaneAViewOfNoHeightThatScrolls) {
  std::string desc;
  // Forty lines are more than the whole tip can hold.
  for (int i = 0; i < 40; ++i) desc += "龙盾之力护佑其主，万法不侵。\n";
  auto tip = Host(Shield().Attrs(4).Desc(desc));
  EXPECT_DOUBLE_EQ(tip->itemtipsAllHeight, 524);
  // After such a description the room left for the pane would be negative; it is held at 0.
  EXPECT_DOUBLE_EQ(tip->GetScrollHeight(), 0);
  EXPECT_DOUBLE_EQ(tip->GetScroll()->GetContentSize().height, 0);
  // The pane still has content and its view has no height, so it counts as scrollable and shows
  // the down arrow.
  EXPECT_TRUE(tip->CanScroll());
  EXPECT_TRUE(tip->GetDownArrow()->IsVisible());
  // No description: nothing is drawn and it takes no room.
  const std::optional<engine::TextOutline> ring = engine::OutlineOf(*tip->GetDescText());
  ASSERT_TRUE(ring) << "the description wears a ring";
  EXPECT_DOUBLE_EQ(ring->size, 1);
  auto plain = Host(Shield().Desc(""));
  EXPECT_TRUE(plain->GetDescText()->GetElements().empty());
  // The description's term drops out of the sum entirely; no minimum gap is left in its place.
  EXPECT_DOUBLE_EQ(plain->itemtipsAllHeight,
                   LongDunTipsCell::kTopHeight + LongDunTipsCell::kFightHeight + plain->GetPaneHeight() + 18);
}

TEST_F(LongDunTipsCellTest, TheRequirementLineNamesTheCircleFirstAndColoursByThePlayer) {
  // The player all the cases are measured against: level 50, circle 2, profession 2 and no
  // vocation level yet.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL, 0);
  using UC = UseCondRecord;
  struct Case {
    std::vector<UC> conds;
    std::string need;
    engine::Color3B colour;
  };
  // A circle requirement replaces the level in the text and decides the colour: with circle 3
  // asked and 2 reached the line is red, although level 40 is met. Equality is enough, so level 50
  // against 50 is green. No requirement at all reads as met.
  const std::vector<Case> cases = {
      {{{UseCondition::ucLevel, 40}, {UseCondition::ucMinCircle, 2}}, "2转", kGreen},
      {{{UseCondition::ucLevel, 40}, {UseCondition::ucMinCircle, 3}}, "3转", kRed},
      {{{UseCondition::ucLevel, 60}}, "60级", kRed},
      {{{UseCondition::ucLevel, 50}}, "50级", kGreen},
      {{}, "无要求", kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.need);
    auto tip = Host(Shield().Conds(c.conds));
    EXPECT_EQ(tip->GetLabel("top_txt1")->GetString(), c.need);
    EXPECT_EQ(tip->GetLabel("top_txt1")->GetTextColor(), c.colour);
    EXPECT_FALSE(tip->GetLabel("top_txt4")->IsVisible());
  }
  // A job line needs both the job and its level; job 1 is named by the fourth profession.
  auto job = Host(Shield().Conds({{UseCondition::ucJob, 1}, {UseCondition::ucJobLv, 1}}));
  ASSERT_TRUE(job->GetLabel("top_txt4")->IsVisible());
  EXPECT_TRUE(job->GetLabel("text4")->IsVisible());
  EXPECT_EQ(job->GetLabel("top_txt4")->GetString(), "1转战神");
  EXPECT_EQ(job->GetLabel("top_txt4")->GetTextColor(), kRed);  // vocation level 0
  // Nothing but the vocation level changes, from 0 to the required 1, and the redrawn line turns
  // green. The profession is still 2.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL, 1);
  job->Flush();
  EXPECT_EQ(job->GetLabel("top_txt4")->GetTextColor(), kGreen);
  // A job without a job level gives no line.
  EXPECT_FALSE(Host(Shield().Conds({{UseCondition::ucJob, 1}}))->GetLabel("top_txt4")->IsVisible());
}

TEST_F(LongDunTipsCellTest, TheHeaderShowsNameTierQualityAndTheInspectedRolesPower) {
  struct Case {
    int bgquality;
    bool shown;
    std::string path;
  };
  // The tens digit picks the picture: 35 gives 3 and so tips_bg_103, 55 gives tips_bg_105. Below
  // 10 the digit is 0 and no picture is shown, as with 9.
  for (const Case& c :
       {Case{0, false, ""}, Case{9, false, ""}, Case{35, true, "res/xui/common/tips_bg_103.png"},
        Case{25, true, "res/xui/common/tips_bg_102.png"}, Case{55, true, "res/xui/common/tips_bg_105.png"}}) {
    SCOPED_TRACE(c.bgquality);
    auto tip = Host(Shield().Quality(c.bgquality));
    EXPECT_EQ(tip->GetQualityPic()->IsVisible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(tip->GetQualityPic()->GetImage().path, c.path);
      // The path is put together from a number, so the test also makes sure that such a file
      // exists.
      EXPECT_TRUE(engine::Services::Get().files->Exists(c.path)) << "the picture ships";
    }
  }
  // The player's profession differs from the inspected role's 3 below, so taking the wrong one
  // would show.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  auto own = Host(Shield());
  EXPECT_EQ(tips_test::Plain(own->GetNameText()), "青龙盾");
  ASSERT_FALSE(own->GetNameText()->GetElements().empty());
  EXPECT_EQ(own->GetNameText()->GetElements()[0].color, (engine::Color3B{0xff, 0x00, 0xff}));
  EXPECT_TRUE(engine::OutlineOf(*own->GetNameText())) << "the name wears its ring";
  EXPECT_EQ(own->GetLabel("top_txt3")->GetString(), "3阶");
  EXPECT_EQ(own->GetLabel("top_txt2")->GetString(), "龙盾");
  EXPECT_TRUE(own->GetTakeOnPic()->IsVisible());  // index 1, worn
  EXPECT_EQ(own->GetFightProf(), 1);
  // From the inspection window the power is valued for the inspected role's profession.
  BrowseRoleRecord other;
  other.attrs[OBJ_ATTR::ACTOR_PROF] = 3;
  BrowseData::Instance->SetRoleInfo(other);
  auto browsed = Host(Shield(), EquipTip::FROME_BROWSE_ROLE);
  EXPECT_EQ(browsed->GetFightProf(), 3);
  // The expected power is worked out from the item's own attributes for profession 3, so the test
  // holds no fixed score.
  EXPECT_EQ(browsed->GetFightBar()->GetNumber(),
            ItemData::Instance->GetAttrCfgScore(browsed->GetDataAs<LongDunTipData>()->item.stdItem->staitcAttrs, 3));
}

TEST_F(LongDunTipsCellTest, TheItemCellMarksAWornGodPieceForTheSlotItWasOpenedFrom) {
  ItemRecord god;
  god.mutable_series()->set_date(3);
  god.mutable_series()->set_code(5);
  god.set_item_id(1601);
  god.set_num(1);
  god.set_deport_id(41);  // the god slot paired with slot 3
  // The worn piece must have arrived before the cells are made, since they look it up when their
  // data is set.
  h.Push(EquipList({god}));
  h.Step();
  struct Case {
    std::optional<int> from_index;
    bool marked;
  };
  // The piece in god slot 41 belongs to slot 3, so opening from slot 3 marks the cell. Slot 2 has
  // no such piece, and without a slot there is nothing to match.
  for (const Case& c : {Case{3, true}, Case{2, false}, Case{std::nullopt, false}}) {
    SCOPED_TRACE(c.from_index.value_or(-1));
    auto cell = Place(engine::MakeRef<LongDunTipsCell>(), 1);
    // Left unset in the last case, which stands for a tip opened without any slot. It is set
    // before SetData, as the mark is decided there.
    if (c.from_index) cell->handle_param_t = LongDunTipsCell::HandleParam{c.from_index};
    cell->SetData(Tip(Shield()));
    EXPECT_EQ(cell->GetGodMark()->IsVisible(), c.marked);
    // The mark hangs on the item cell even while hidden; just its visibility changes.
    EXPECT_EQ(cell->GetGodMark()->GetParent(), cell->GetItemCell());
  }
}

TEST_F(LongDunTipsCellTest, TheCloseButtonAsksTheWindowToClose) {
  auto tip = Host(Shield());
  int closes = 0;
  ScopedBinding b(GlobalEventSystem::Bind(EquipForgeEventType::LongDun_CloseWin, [&] { ++closes; }));
  ASSERT_TRUE(h.Click(tip->GetCloseBtn()));
  // The event has fired by the time the click returns; no further step is needed.
  EXPECT_EQ(closes, 1);
  // The button is back at its normal size once the touch is over.
  EXPECT_DOUBLE_EQ(tip->GetCloseBtn()->GetScaleX(), 1);
}

}  // namespace
