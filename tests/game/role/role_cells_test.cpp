// The role window's cells on a test host (the window itself is not built): the place row's go
// button and its three ways, the tutorial hooks, the eight-diagram slot, the job-revert levels
// and the markup of the attribute rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/colours.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/role/cell/role_cells.h"
#include "game/role/cell/vocation_revert_config.h"
#include "game/skill/skill_data.h"
#include "game/tips/tips_test_support.h"
#include "scene.pb.h"
#include "support/cell_host.h"
#include "support/offered_windows.h"

namespace {

// Adds one helper to the cell host, so that a test names the cell type, its data and, where it
// matters, its index, and gets back a cell that is placed and filled.
class RoleCellsTest : public CellHostTest {
 protected:
  // The data travels as std::any, which keeps the exact type it is given. Callers therefore wrap
  // text in std::string, as a bare literal would be held as a const char*. Constructor arguments
  // for the cell come after the index, so passing them means writing the index out too.
  template <class Cell, class... Args>
  engine::RefPtr<Cell> Host(std::any data, int index = 0, Args&&... args) {
    // The cell is placed before it gets its data, so SetData runs on a cell that already sits in
    // the host.
    auto cell = Place(engine::MakeRef<Cell>(std::forward<Args>(args)...), index);
    cell->SetData(std::move(data));
    return cell;
  }
};

std::string Plain(const engine::RichText* t) { return tips_test::Plain(t); }

TEST_F(RoleCellsTest, APlaceRowParsesItsTextAndGlowsForTheTwoMarkedTeleports) {
  struct Case {
    std::string text, name, tele;
    bool glow;
  };
  // Each sample uses another pair of brackets. The first also wraps the name in colour markup and
  // the last has a third field after the id; neither leaks into the result, so the last one gives
  // 沙城 and 9.
  for (const Case& c :
       {Case{"[{wordcolor;00ff00;比奇城},71]", "比奇城", "71", true}, Case{"<盟重,72>", "盟重", "72", true},
        Case{"(土城,5)", "土城", "5", false}, Case{"「沙城,9,尾」", "沙城", "9", false}}) {
    SCOPED_TRACE(c.text);
    auto cell = Host<RoleMapPosCell>(c.text);
    ASSERT_TRUE(cell->GetMoveData());
    EXPECT_EQ(cell->GetMoveData()->tele_id, c.tele);
    EXPECT_EQ(Plain(cell->GetNameText()), c.name);
    // The effect node exists on plain rows as well, and only its visibility tells the marked ones
    // apart.
    ASSERT_TRUE(cell->GetEffect());
    EXPECT_EQ(cell->GetEffect()->IsVisible(), c.glow);
    EXPECT_EQ(cell->GetEffect()->GetParent(), cell->GetGoBtn());
    EXPECT_DOUBLE_EQ(cell->GetEffect()->GetScaleX(), RoleMapPosCell::kEffectScale);
  }
}

TEST_F(RoleCellsTest, TheGoButtonOpensTheWorldBossesOrALinkedWindowOrTeleports) {
  test_support::OpenEveryWindow();
  // Recording windows stand under the real view names and note the tab index of each opening, so
  // the boss tab can be read back from `opened`.
  ViewPtr<tips_test::RecordingWindow> boss = MakeView<tips_test::RecordingWindow>(ViewName::Boss);
  ViewPtr<tips_test::RecordingWindow> role = MakeView<tips_test::RecordingWindow>(ViewName::Role);
  // An ASSERT that fails inside a lambda leaves only the lambda, not the test. The step lets the
  // opening settle before the next click.
  auto open_role = [&] {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Role));
    h.Step();
  };
  // The role window has to be open first, or finding it closed after the click would prove
  // nothing.
  open_role();
  // 86: the boss window on its world tab, the role window closed, nothing sent.
  ASSERT_TRUE(h.Click(Host<RoleMapPosCell>(std::string("[世界BOSS,86]"))->GetGoBtn()));
  h.Step();
  ASSERT_EQ(boss->opened.size(), 1u);
  EXPECT_EQ(boss->opened[0], TabIndex::boss_world);
  EXPECT_FALSE(role->IsOpen());
  EXPECT_TRUE(h.Sent<CSCommonSwitchTransmitScene>().empty());
  // 105 links the bag: it opens and the role window stays.
  open_role();
  ASSERT_TRUE(h.Click(Host<RoleMapPosCell>(std::string("[背包,105]"))->GetGoBtn()));
  h.Step();
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag));
  EXPECT_TRUE(role->IsOpen());
  EXPECT_TRUE(h.Sent<CSCommonSwitchTransmitScene>().empty());
  // Any other teleport asks the scene to move; the role window stays.
  ASSERT_TRUE(h.Click(Host<RoleMapPosCell>(std::string("[土城,5]"))->GetGoBtn()));
  h.Step();
  // The two clicks before this one left the list empty, so the single message must come from the
  // row with id 5, whose text id arrives as a number.
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].tele_id(), 5);
  EXPECT_TRUE(role->IsOpen());
  // A row without a number sends nothing.
  ASSERT_TRUE(h.Click(Host<RoleMapPosCell>(std::string("[坏行,x]"))->GetGoBtn()));
  h.Step();
  // The list of sent messages keeps growing over the test, so a size of 1 still means the message
  // for teleport 5 and none for this row.
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
  // Closes the bag and the role window, both still open here, while `boss` and `role` are in
  // scope.
  ViewManager::Instance->CloseAllView();
}

TEST_F(RoleCellsTest, ATutorialStepFindsTheGoButtonOfTheCellWithItsIndex) {
  std::vector<engine::RefPtr<RoleMapPosCell>> cells;
  // Indices start at 1 while the vector starts at 0, so the cell with index 3 is cells[2].
  for (int i = 1; i <= 4; ++i) cells.push_back(Host<RoleMapPosCell>(std::string("[地图,5]"), i));
  for (const auto& c : cells) {
    // With the indices 1 to 4, the comparison with 3 must hold for the third cell and fail for the
    // other three.
    EXPECT_EQ(c->CompareGuideData(3), c->GetIndex() == 3) << c->GetIndex();
    EXPECT_EQ(c->GetGuideView(), c->GetGoBtn());
  }
  // Through the button registry, as a list step reads it.
  ClientCommonButtonDic::Token token =
      ClientCommonButtonDic::Set("role_map_list", static_cast<GuideElement*>(cells[2].get()));
  // The registry holds the cell as a GuideElement, so the lookup goes through that interface and
  // not through the cell's own type.
  const ClientCommonButtonDic::Entry* entry = ClientCommonButtonDic::Get("role_map_list");
  ASSERT_TRUE(entry && entry->element);
  // The step's index 3 is answered with the button of the registered cell, which was built with
  // that index.
  EXPECT_EQ(entry->element->GetGuideView(3), cells[2]->GetGoBtn());
  EXPECT_EQ(RoleMapPosCell().GetGuideView(), nullptr);  // unbuilt: nothing to point at
}

TEST_F(RoleCellsTest, AnEightDiagramSlotShowsItsPictureAndTierOrAGreyEmptySlot) {
  // Empty slot 2: picture 663, greyed, no digits.
  auto empty = Host<RoleBaGuaCell>(std::any(), 2);
  EXPECT_EQ(empty->GetPicId(), 663);
  ASSERT_TRUE(empty->GetPicture() && empty->GetTierBar());
  EXPECT_EQ(empty->GetPicture()->GetImage().path, "res/xui/bagua/bagua_663.png");
  EXPECT_TRUE(empty->GetPicture()->IsGrey());
  EXPECT_FALSE(empty->GetTierBar()->IsVisible());
  // The tier digits get their position even while they are hidden.
  EXPECT_EQ(empty->GetTierBar()->GetPosition(), (engine::Vec2{110, 60}));
  // Filled: the icon's picture, and the tier of the config the icon names (703 is tier 1).
  ItemDataWrapper item;
  auto cfg = std::make_shared<ItemConfig>();
  cfg->icon = 703;
  item.stdItem = cfg;
  // The cell receives a copy of `item` inside the std::any, so later changes to the local variable
  // reach it only through another SetData.
  auto filled = Host<RoleBaGuaCell>(item, 5);
  EXPECT_EQ(filled->GetPicture()->GetImage().path, "res/xui/bagua/bagua_703.png");
  EXPECT_FALSE(filled->GetPicture()->IsGrey());
  EXPECT_TRUE(filled->GetTierBar()->IsVisible());
  EXPECT_EQ(filled->GetTierBar()->GetNumber(), 1);
  EXPECT_EQ(filled->GetTierBar()->GetPosition(), (engine::Vec2{53, 65}));
  // An icon without a config keeps the number; the nodes are made once.
  engine::ImageView* pic = filled->GetPicture();
  // The copy handed to the cell shares the first config by pointer, and writing a new icon into
  // that one would alter data the cell already has. A fresh config leaves it alone until SetData.
  cfg = std::make_shared<ItemConfig>();
  cfg->icon = 987654;
  item.stdItem = cfg;
  filled->SetData(item);
  // The same pointer as before the second SetData shows that the picture node is reused and only
  // its image changes.
  EXPECT_EQ(filled->GetPicture(), pic);
  EXPECT_EQ(filled->GetPicture()->GetImage().path, "res/xui/bagua/bagua_987654.png");
  EXPECT_EQ(filled->GetTierBar()->GetNumber(), 1);
}

TEST_F(RoleCellsTest, AJobRevertRowTakesTheNewLevelFromTheOldOnesPlace) {
  struct Case {
    int old_skill, old_level, new_level;
  };
  // Skills 101 and 102 share list 1 (1..5 -> 1,1,2,2,3), 103 list 2; 999 has no entry.
  for (const Case& c :
       {Case{101, 3, 2}, Case{102, 5, 3}, Case{101, 9, 0}, Case{103, 2, 2}, Case{999, 1, 0}, Case{101, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.old_skill) + " at " + std::to_string(c.old_level));
    // For skill 101, level 3 takes the third entry of list 1, which is 2, and level 5 takes the
    // fifth, which is 3. Levels 9 and 0 have no place in the list and skill 999 has no list, and
    // these give 0.
    EXPECT_EQ(VocationRevertConfig::NewSkillLevel(c.old_skill, c.old_level), c.new_level);
  }
  // The cell reads the player's level of the old skill.
  ASSERT_TRUE(SkillData::Instance);
  SkillInfo learnt;
  learnt.skill_id = 101;
  learnt.level = 4;
  SkillData::Instance->UpdateSkill(learnt);
  // The row holds only the two skill ids; the level comes from SkillData, so the skill must be
  // updated before the cell is filled.
  auto cell = Host<RoleJobBackCell>(RoleJobBackRow{101, 161});
  // Only the level suffix is matched, which keeps the test independent of the names in front of
  // it. Level 4 is the fourth place in list 1 and gives 2.
  EXPECT_NE(cell->GetOldName()->GetString().find("  Lv4"), std::string::npos) << cell->GetOldName()->GetString();
  EXPECT_NE(cell->GetNewName()->GetString().find("  Lv2"), std::string::npos) << cell->GetNewName()->GetString();
  learnt.level = 7;  // a level list 1 does not hold
  SkillData::Instance->UpdateSkill(learnt);
  // No new data is passed here, so the changed text shows that Flush reads the level from
  // SkillData again.
  cell->Flush();
  EXPECT_NE(cell->GetNewName()->GetString().find("  Lv0"), std::string::npos) << cell->GetNewName()->GetString();
}

TEST_F(RoleCellsTest, SpiritRowsPickTheirColoursByTheirFlags) {
  struct Case {
    RoleLingQiAttrRow row;
    std::string markup;
  };
  // The fields run: name, value, hint, colour, up flag, own-addition flag, font size. Grey for own
  // additions wins over a given colour, and a given colour wins over the defaults. A hint replaces
  // both name and value, but an empty hint counts as none, as the fifth row shows. With no colour
  // given, the up flag turns the value green and leaves the name as it is.
  const std::vector<Case> cases = {
      // Own additions are grey whatever the colour and the up flag say.
      {{"攻击", "10", std::nullopt, "ff0000", true, true, {}}, "{wordcolor;6f6f6f;攻击：}{wordcolor;6f6f6f;10}"},
      {{"攻击", "10", "提示", "ff0000", true, true, {}}, "{wordcolor;6f6f6f;提示}"},
      {{"攻击", "10", "提示", std::nullopt, false, false, {}}, "{wordcolor;ff8533;提示}"},
      {{"攻击", "10", "提示", "123456", false, false, {}}, "{wordcolor;123456;提示}"},
      {{"攻击", "10", "", "123456", false, false, {}}, "{wordcolor;123456;攻击：}{wordcolor;123456;10}"},
      {{"攻击", "10", std::nullopt, std::nullopt, true, false, {}}, "{wordcolor;a8a58b;攻击：}{wordcolor;00ff00;10}"},
      {{"攻击", "10", std::nullopt, std::nullopt, false, false, {}}, "{wordcolor;a8a58b;攻击：}{wordcolor;feffe6;10}"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(RoleLingQiAttrCell::RowMarkup(cases[i].row), cases[i].markup) << i;
  // Drawn at the row's size (20 without one), centred on the row's height.
  RoleLingQiAttrRow big{"防御", "5", std::nullopt, std::nullopt, false, false, 30};
  auto cell = Host<RoleLingQiAttrCell>(big);
  ASSERT_FALSE(cell->GetText()->GetElements().empty());
  EXPECT_DOUBLE_EQ(cell->GetText()->GetElements()[0].font_size, 30);
  // The text's position is the cell's middle plus half of the laid-out height, so it has to follow
  // the font size and cannot be a constant.
  EXPECT_DOUBLE_EQ(cell->GetText()->GetPosition().y,
                   RoleLingQiAttrCell::kHeight / 2 + cell->GetText()->GetLaidOutSize().height / 2);
  // The same cell goes from 30 back to 20, so a row without a size does not inherit the size of
  // the row shown before it.
  cell->SetData(RoleLingQiAttrRow{"防御", "5", std::nullopt, std::nullopt, false, false, std::nullopt});
  EXPECT_DOUBLE_EQ(cell->GetText()->GetElements()[0].font_size, 20);
}

TEST_F(RoleCellsTest, AttributeAndTitleRowsShowTheirParts) {
  const engine::Color3B up{0, 255, 0};
  // Copied channel by channel into the engine's colour type, which is what the text colour is
  // compared with.
  const engine::Color3B plain{COLOR3B::WHITE.r, COLOR3B::WHITE.g, COLOR3B::WHITE.b};
  auto attr = Host<RoleAttrCell>(RoleAttrRow{"攻击", "100", true});
  EXPECT_EQ(attr->GetNameText()->GetString(), "攻击：");
  EXPECT_EQ(attr->GetValueText()->GetString(), "100");
  EXPECT_TRUE(attr->GetUpPic()->IsVisible());
  EXPECT_EQ(attr->GetValueText()->GetTextColor(), up);
  attr->SetData(RoleAttrRow{"防御", std::nullopt, false});  // no value: the old one stays
  EXPECT_EQ(attr->GetValueText()->GetString(), "100");
  // The up flag is applied even when the row brings no value: the old 100 stays but loses its
  // arrow and its green.
  EXPECT_FALSE(attr->GetUpPic()->IsVisible());
  EXPECT_EQ(attr->GetValueText()->GetTextColor(), plain);

  auto title = Host<RoleTitleAttrCell>(RoleTitleAttrRow{"生命", "+50"});
  // Name and value are two elements of one rich text here, whereas the cell tested next keeps them
  // in two separate texts. The size is asserted because the elements are indexed below.
  ASSERT_EQ(title->GetText()->GetElements().size(), 2u);
  EXPECT_EQ(title->GetText()->GetElements()[0].text, "生命：");
  EXPECT_EQ(title->GetText()->GetElements()[0].color, (engine::Color3B{0xff, 0xda, 0xb0}));
  EXPECT_EQ(title->GetText()->GetElements()[1].color, (engine::Color3B{0xfe, 0xff, 0xe6}));
  EXPECT_DOUBLE_EQ(title->GetText()->GetElements()[1].font_size, 19);
  auto have = Host<RoleTitleHaveAttrCell>(RoleTitleAttrRow{"生命", "+50"});
  EXPECT_EQ(Plain(have->GetNameText()), "生命：");
  EXPECT_EQ(Plain(have->GetValueText()), "+50");

  // The 3 is the data and not the index, which stays 0. It picks both pictures by number.
  auto gold = Host<RoleGoldBtnCell>(3);
  EXPECT_EQ(gold->GetPic()->GetImage().path, "res/xui/role/goldBtn3.png");
  EXPECT_EQ(gold->GetTextPic()->GetImage().path, "res/xui/role/goldBtnText3.png");
  EXPECT_FALSE(gold->GetSelectBg()->IsVisible());
  gold->SetSelect(true);
  EXPECT_TRUE(gold->GetSelectBg()->IsVisible());
  gold->SetSelect(false);
  EXPECT_FALSE(gold->GetSelectBg()->IsVisible());
}

TEST_F(RoleCellsTest, SuitRowsShowTitlesNamesOrLinesAsTheirKindSays) {
  // Host is not used here because `is_child` has to be set between making the cell and placing it.
  // The 400 is the width passed to the constructor.
  auto make = [this](bool child, RoleTaoZhuanAttrRow row) {
    auto cell = engine::MakeRef<RoleTaoZhuanAttrCell>(400);
    cell->is_child = child;
    Place(cell, 0);
    cell->SetData(std::move(row));
    return cell;
  };
  // A group row has no attribute data: it shows its own title and a triangle, and keeps the full
  // width.
  auto group = make(false, {"八卦套装", std::nullopt});
  EXPECT_DOUBLE_EQ(group->GetContentSize().width, 400);
  EXPECT_EQ(group->GetTitle()->GetString(), "八卦套装");
  EXPECT_TRUE(group->GetTriangle()->IsVisible());
  EXPECT_FALSE(group->GetAttrValue()->IsVisible());
  group->SetSelect(true);
  // The triangle's image follows the selection, down when selected and up when not.
  EXPECT_EQ(group->GetTriangle()->GetImage().path, "res/xui/common/btn_down_2.png");
  group->SetSelect(false);
  EXPECT_EQ(group->GetTriangle()->GetImage().path, "res/xui/common/btn_up_2.png");

  // A child row is 16 narrower than the width it was made with, 400 giving 384. The name in its
  // attribute data becomes the green title, and the row's own "x" is not shown.
  auto named = make(true, {"x", RoleTaoZhuanAttrRow::AttData{"两件套", "", ""}});
  EXPECT_DOUBLE_EQ(named->GetContentSize().width, 384);
  EXPECT_FALSE(named->GetTriangle()->IsVisible());
  EXPECT_FALSE(named->GetNormalBg()->IsVisible());
  EXPECT_EQ(named->GetTitle()->GetString(), "两件套");
  EXPECT_EQ(named->GetTitle()->GetTextColor(), (engine::Color3B{0, 255, 0}));
  EXPECT_FALSE(named->GetValueBg()->IsVisible());

  // Without a name in the attribute data the child becomes a name and value line, and its title is
  // left empty instead of falling back to "x".
  auto line = make(true, {"x", RoleTaoZhuanAttrRow::AttData{std::nullopt, "攻击", "20"}});
  EXPECT_EQ(line->GetTitle()->GetString(), "");
  EXPECT_EQ(line->GetAttrName()->GetString(), "攻击：");
  EXPECT_EQ(line->GetAttrName()->GetTextColor(), (engine::Color3B{0xa8, 0xa5, 0x8b}));
  EXPECT_EQ(line->GetAttrValue()->GetString(), "20");
  EXPECT_EQ(line->GetAttrValue()->GetTextColor(), (engine::Color3B{0xfe, 0xff, 0xe6}));
  EXPECT_TRUE(line->GetValueBg()->IsVisible());
}

}  // namespace
