// Who may use a compose recipe, on the road's role with the server-age counters set by hand
// (1040, the product of the base recipe, needs level 80 and circle 2).
#include <gtest/gtest.h>

#include <functional>

#include "game/bag/compose/compose_item_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"

// Sets up a role and day counters that satisfy a base recipe, then alters the recipe or the role
// and asks CheckCaneUse for the verdict. That check is static and reads the role and server
// singletons, so the fixture must fill them first. It also applies the use conditions of the
// product itself, so a recipe's own ranges are not the whole answer.
class ComposeItemCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    RoleData& role = *RoleData::Instance;
    role.SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);
    // Level 90 and real level 5 are far apart, so a range that fits one cannot fit the other by
    // accident.
    role.SetAttr(OBJ_ATTR::ACTOR_REAL_LEVEL, 5);
    role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
    role.SetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL, 3);
    OtherData::Instance->open_server_day = 10;
    OtherData::Instance->combined_server_day = 0;
  }

  // Returns a fresh recipe whose open day 10 and lowest circle 2 sit exactly on the role's values,
  // so both limits are inclusive. The fields left unset add no condition.
  static ComposeRecipe Base() {
    ComposeRecipe r;
    r.award_id = 1040;
    r.openday = 10;
    r.circle = {2, 5};
    r.level = std::pair{80, 100};
    return r;
  }
};

TEST_F(ComposeItemCtrlTest, ARecipeIsUsableOnlyWhenEveryConditionHolds) {
  struct Case {
    const char* what;
    std::function<void(ComposeRecipe&)> change;
    bool usable;
  } cases[] = {
      {"all met", [](ComposeRecipe&) {}, true},
      {"open day tomorrow", [](ComposeRecipe& r) { r.openday = 11; }, false},
      {"needs a merge", [](ComposeRecipe& r) { r.combineday = 1; }, false},
      {"circle above",
       [](ComposeRecipe& r) {
         r.circle = {3, 5};
       },
       false},
      {"circle below",
       [](ComposeRecipe& r) {
         r.circle = {0, 1};
       },
       false},
      {"level above the range",
       [](ComposeRecipe& r) {
         r.level = std::pair{1, 89};
       },
       false},
      {"no level range is {0, 0}", [](ComposeRecipe& r) { r.level.reset(); }, false},
      {"real level replaces level",
       [](ComposeRecipe& r) {
         // Level 90 would fail 1-10, so this passes only because real level 5 is tested instead.
         r.level = std::pair{1, 10};
         r.reallevel = std::pair{5, 10};
       },
       true},
      {"real level below",
       [](ComposeRecipe& r) {
         // The level range 80-100 still fits, yet real level 5 is under 6 and decides.
         r.reallevel = std::pair{6, 10};
       },
       false},
      {"a wider circle range",
       [](ComposeRecipe& r) {
         r.circle = {0, 5};
       },
       true},
      {"job and job level",
       [](ComposeRecipe& r) {
         // The values are job, lowest job level and an optional cap. Job level 3 meets the minimum
         // of 3, and nullopt sets no upper limit.
         r.joblevel = ComposeRecipe::JobLevel{2, 3, std::nullopt};
       },
       true},
      {"another job",
       [](ComposeRecipe& r) {
         // The minimum of 0 leaves the job as the only mismatch.
         r.joblevel = ComposeRecipe::JobLevel{1, 0, std::nullopt};
       },
       false},
      {"job level too low",
       [](ComposeRecipe& r) {
         r.joblevel = ComposeRecipe::JobLevel{2, 4, std::nullopt};
       },
       false},
      {"job level above its cap",
       [](ComposeRecipe& r) {
         // Job level 3 passes the minimum of 1 but exceeds the cap of 2.
         r.joblevel = ComposeRecipe::JobLevel{2, 1, 2};
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComposeRecipe r = Base();
    c.change(r);
    EXPECT_EQ(ComposeItemCtrl::CheckCaneUse(r), c.usable);
  }
}

TEST_F(ComposeItemCtrlTest, TheProductsUseConditionsAndTheMergeDayCount) {
  ComposeRecipe r = Base();
  // Widened so that the recipe itself accepts circle 1 and only the product's condition can
  // refuse.
  r.circle = {0, 5};
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  EXPECT_FALSE(ComposeItemCtrl::CheckCaneUse(r));  // 1040 needs circle 2
  r.award_id = 1001;
  EXPECT_TRUE(ComposeItemCtrl::CheckCaneUse(r));
  r.combineday = 3;
  // Reaching the required merge day is enough: 3 against 3 passes.
  OtherData::Instance->combined_server_day = 3;
  EXPECT_TRUE(ComposeItemCtrl::CheckCaneUse(r));
}
