#pragma once
// The road's role with every window offered and an empty bag, for the primordial-spirit and
// sword-system windows.
#include <array>
#include <initializer_list>

#include "bag.pb.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "support/compose_msgs.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

class GrowthWindowTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    h.Push(SCRoleBagItemList{});
    h.Step();
  }
  void Tracks(std::initializer_list<std::array<int, 3>> tracks) {
    h.Push(test_support::ComposeTracks(tracks));
    h.Step(2);
  }
};
