/*
 * Checks that name lookups match a whole text exactly, with letter case and trailing spaces
 * counting. Two names are compared with their constants while compiling, so a mismatch stops the
 * build. The tests then walk tables of cases, one for names that map to a number and one for plain
 * membership in a list. Failure messages put the text in brackets so that a stray space can be
 * seen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "game/common/client_common_button_dic.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"

namespace {

// A keyword tab keeps its text name; only its constant carries the underscore.
static_assert(TabIndex::Find("friend") == TabIndex::friend_);
// These asserts compile only while Find can be used in constant expressions.
static_assert(TabIndex::Find("bag_bag") == TabIndex::bag_bag);

TEST(TabIndex, FindAnswersListedNamesOnlyAndExactly) {
  struct Case {
    std::string_view name;
    std::optional<int> number;
  };
  const Case cases[] = {
      {"bag_bag", 1},
      {"bag_storage", TabIndex::bag_storage},
      {"consign_my_item", 2},
      {"friend", 1},
      {"Wardrobe_base", 1},
      {"zonghengdalu_rank_page3", TabIndex::zonghengdalu_rank_page3},
      {"", std::nullopt},
      {"friend_", std::nullopt},  // the constant's spelling is not a table name
      {"Bag_bag", std::nullopt},
      {"BAG_BAG", std::nullopt},
      {"bag_bag ", std::nullopt},
      {"bag_", std::nullopt},
      {"bag_bag_", std::nullopt},
      {"wardrobe_base", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TabIndex::Find(c.name), c.number) << "[" << c.name << "]";
    // Known must mean the same as having a number, so both answers are checked against one
    // expected value.
    EXPECT_EQ(TabIndex::IsKnown(c.name), c.number.has_value()) << "[" << c.name << "]";
  }
}

TEST(NameLists, KnownTextsAreExactlyTheListedValues) {
  struct Case {
    // A plain function pointer lets one table cover four name lists, so each IsKnown has to be
    // callable without an object.
    bool (*is_known)(std::string_view);
    std::string_view text;
    bool known;
  };
  const Case cases[] = {
      {ViewName::IsKnown, "Bag", true},
      {ViewName::IsKnown, "ZhuMoBoss", true},
      {ViewName::IsKnown, "bag", false},
      {ViewName::IsKnown, "Bag ", false},
      {ViewName::IsKnown, "", false},
      {RemindName::IsKnown, "ZongHengDaLu_Mineral", true},
      {RemindName::IsKnown, "X", true},
      {RemindName::IsKnown, "VipView", false},  // a group, not a red dot
      {RemindGroupName::IsKnown, "VipView", true},
      {RemindGroupName::IsKnown, "ArenaCanFight", false},
      {CommonButtonType::IsKnown, "btn_close_window", true},
      {CommonButtonType::IsKnown, "COMMON_CLOSE_BTN", false},  // the key's value is the node name
      {CommonButtonType::IsKnown, "NAV_CS_ChiJi_BTN", true},
      {CommonButtonType::IsKnown, "NAV_CS_CHIJI_BTN", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.is_known(c.text), c.known) << "[" << c.text << "]";
}

}  // namespace
