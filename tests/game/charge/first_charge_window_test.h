#pragma once
// The fixture the first-charge and free first-charge window tests share: in game with every
// window allowed, the role below the level that opens windows by itself, and lookups on the
// window under test.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/node.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

template <class Window>
class FirstChargeWindowTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);  // below the automatic opening
  }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  Window* OpenWindow(std::string_view view, std::optional<int> tab = std::nullopt) {
    EXPECT_TRUE(ViewManager::Instance->Open(view, tab));
    h.Step(2);
    return h.Window<Window>(view);
  }
  static bool Shown(Window* /*v*/, engine::Node* n) { return n && n->IsVisible(); }
  static bool Shown(Window* v, const char* name) { return Shown(v, v->GetNode(name)); }
  static engine::Node* InRow(Window* v, const char* row, const char* name) {
    engine::Node* r = v->GetNode(row);
    return r ? r->GetChildByName(name) : nullptr;
  }
};
