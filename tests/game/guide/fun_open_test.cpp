#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/window_fixture.h"
#include "game/guide/fun_open.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"

namespace {

class FunOpenTest : public WindowTest {
 protected:
  ~FunOpenTest() override { Globals().IS_ON_CROSSSERVER = false; }
  GameVoManager vo_;
  RoleData role_;
  OtherData other_;
};

TEST_F(FunOpenTest, RowsRefuseByLevelAndOpenDayWithTheirTexts) {
  struct Case {
    const char* view;
    int level;
    int day;
    bool ok;
    bool says_something;
  };
  const Case cases[] = {
      {"Welfare", 49, 9, false, true}, {"Welfare", 50, 9, true, false}, {"Boss", 99, 4, false, true},
      {"Boss", 99, 5, true, false},    {"Bag", 1, 1, true, false},  // a malformed row is skipped
      {"Role", 1, 1, true, false},                                  // no row
  };
  for (const Case& c : cases) {
    role_.SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    other_.open_server_day = c.day;
    const auto answer = FunOpen::CheckFunOpen(c.view);
    EXPECT_EQ(answer.ok, c.ok) << c.view << " level " << c.level << " day " << c.day;
    EXPECT_EQ(!answer.message.empty(), c.says_something) << c.view;
  }
}

TEST_F(FunOpenTest, TheModalButtonWaitsForItsSecondDay) {
  struct Case {
    const char* view;
    int day;
    bool shown;
  };
  for (const Case& c :
       {Case{"Boss", 3, false}, Case{"Boss", 4, true}, Case{"Activity", 1, true}, Case{"Role", 1, true}}) {
    other_.open_server_day = c.day;
    EXPECT_EQ(FunOpen::CheckModalBtnShow(c.view), c.shown) << c.view << " day " << c.day;
  }
  // On a cross server the role's own server day counts.
  Globals().IS_ON_CROSSSERVER = true;
  other_.open_server_day = 9;
  role_.SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, 3);
  EXPECT_FALSE(FunOpen::CheckModalBtnShow("Boss"));
}

TEST_F(FunOpenTest, TheCheckBecomesTheRegistrysOnlyWhenNoneIs) {
  EXPECT_TRUE(FunOpen::CheckFunOpen("").ok);

  int mine = 0;
  views_->RegisterCheckFunOpen([&mine](std::string_view, std::optional<int>) {
    ++mine;
    return ViewManager::FunOpenAnswer{};
  });
  FunOpen::RegisterAsUnlockCheck();
  views_->CanShowUi("Welfare");
  EXPECT_EQ(mine, 1);  // the earlier check stays
  views_->RegisterCheckFunOpen(nullptr);
  FunOpen::RegisterAsUnlockCheck();
  role_.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
  EXPECT_FALSE(views_->CanShowUi("Welfare"));
}

}  // namespace
