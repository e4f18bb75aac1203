// The role display's single parts and the try-on by fashion kind: which part each kind sets,
// the mount's drop and turn, the return to the origin, and the record putting the own look back.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/game_math.h"
#include "game/common/obj_attr.h"
#include "game/role/entity_state.h"
#include "game/role/role_display.h"
#include "game/role/try_on_fashion.h"

namespace {

// The record names no second weapon and no mount, so a display set from it must keep those two
// parts at their defaults.
const RoleDisplay::RoleVo kOwnLook{{OBJ_ATTR::ENTITY_MODEL_ID, 1001},
                                   {OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, 2001},
                                   {OBJ_ATTR::ACTOR_WING_APPEARANCE, 3001},
                                   {OBJ_ATTR::ACTOR_FOOT_APPEARANCE, 4001}};

TEST(RoleDisplayTryOn, EachKindSetsItsOwnPart) {
  struct Case {
    std::string name;
    int kind;
    RoleDisplayParts want;
  };
  const RoleDisplayParts own{.body = 1001, .weapon = 2001, .wing = 3001, .foot = 4001};
  // The lambda holds its own copy of the look and changes a fresh copy of that on each call, so a
  // wanted result differs from the own look in one part. Comparing whole structs then also catches
  // a kind that touches a second part.
  auto with = [own](auto set) {
    RoleDisplayParts p = own;
    set(p);
    return p;
  };
  // Two kinds share the wing part: with HuanChi or ShuangDao the wing goes from 3001 to 77 while
  // the weapon stays 2001.
  const Case cases[] = {
      {"weapon", FASHION_TYPE::Weapon, with([](RoleDisplayParts& p) { p.weapon = 77; })},
      {"clothes", FASHION_TYPE::Clothes, with([](RoleDisplayParts& p) { p.body = 77; })},
      {"shoes", FASHION_TYPE::Shoes, with([](RoleDisplayParts& p) { p.foot = 77; })},
      {"second weapon", FASHION_TYPE::SecondWeapon, with([](RoleDisplayParts& p) { p.second_weapon = 77; })},
      {"wings", FASHION_TYPE::HuanChi, with([](RoleDisplayParts& p) { p.wing = 77; })},
      {"double knife", FASHION_TYPE::ShuangDao, with([](RoleDisplayParts& p) { p.wing = 77; })},
      {"mount", FASHION_TYPE::Mount, with([](RoleDisplayParts& p) { p.mount = 77; })},
  };
  for (const Case& c : cases) {
    // Each case gets a new display, because looks tried on earlier stay on and would leak into the
    // next comparison.
    RoleDisplay d(nullptr, {10, 20});
    d.SetRoleVo(kOwnLook);
    EXPECT_TRUE(TryOnFashion(d, c.kind, 77)) << c.name;
    EXPECT_EQ(d.GetParts(), c.want) << c.name;
  }
}

TEST(RoleDisplayTryOn, TheKindsAreDistinct) {
  const int kinds[] = {FASHION_TYPE::Weapon,  FASHION_TYPE::Clothes,   FASHION_TYPE::Shoes,       FASHION_TYPE::Mount,
                       FASHION_TYPE::HuanChi, FASHION_TYPE::ShuangDao, FASHION_TYPE::SecondWeapon};
  // A value shared by two kinds would be counted twice and reported for both of them.
  for (int a : kinds) EXPECT_EQ(std::count(std::begin(kinds), std::end(kinds), a), 1) << a;
}

TEST(RoleDisplayTryOn, AnUnknownKindPutsNothingOn) {
  RoleDisplay d(nullptr, {10, 20});
  d.SetRoleVo(kOwnLook);
  const RoleDisplayParts before = d.GetParts();
  EXPECT_FALSE(TryOnFashion(d, 0, 77));
  EXPECT_FALSE(TryOnFashion(d, 99, 77));
  EXPECT_EQ(d.GetParts(), before);
}

TEST(RoleDisplayTryOn, AMountLowersAndTurnsAndTheNextTryOnStartsFromTheOrigin) {
  RoleDisplay d(nullptr, {10, 200});
  d.SetRoleVo(kOwnLook);
  TryOnFashion(d, FASHION_TYPE::Mount, 7);
  EXPECT_DOUBLE_EQ(d.GetPosition().x, 10);
  EXPECT_DOUBLE_EQ(d.GetPosition().y, 200 - kTryOnMountDrop);
  EXPECT_EQ(d.GetDirection(), GameMath::DirDownLeft);
  // A second mount does not drop twice.
  TryOnFashion(d, FASHION_TYPE::Mount, 8);
  // The drop is taken from the origin given to the constructor, not from the current position;
  // otherwise the second mount would end at 200 minus twice the drop.
  EXPECT_DOUBLE_EQ(d.GetPosition().y, 200 - kTryOnMountDrop);

  // Placing the display by hand does not move its origin: the weapon try-on goes back to (10,
  // 200), not to (300, 300), and restores the default direction too.
  d.SetPosition({300, 300});
  TryOnFashion(d, FASHION_TYPE::Weapon, 5);
  EXPECT_DOUBLE_EQ(d.GetPosition().x, 10);
  EXPECT_DOUBLE_EQ(d.GetPosition().y, 200);
  EXPECT_EQ(d.GetDirection(), RoleDisplay::kDefaultDir);
  EXPECT_EQ(d.GetParts().mount, 8) << "looks put on before stay on";
  EXPECT_EQ(d.GetParts().weapon, 5);
}

TEST(RoleDisplayTryOn, TheRecordPutsTheOwnLookBack) {
  RoleDisplay d(nullptr, {0, 0});
  d.SetRoleVo(kOwnLook);
  TryOnFashion(d, FASHION_TYPE::Clothes, 9);
  TryOnFashion(d, FASHION_TYPE::Mount, 7);
  TryOnFashion(d, FASHION_TYPE::SecondWeapon, 6);
  EXPECT_EQ(d.GetModelId(), 9);
  // Setting the record replaces the whole look: the body goes from 9 to 1001, and the mount 7 and
  // second weapon 6, which the record does not name, are cleared.
  d.SetRoleVo(kOwnLook);
  EXPECT_EQ(d.GetParts(), (RoleDisplayParts{.body = 1001, .weapon = 2001, .wing = 3001, .foot = 4001}));
  EXPECT_EQ(d.GetModelId(), 1001);
}

}  // namespace
