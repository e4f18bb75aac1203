#pragma once
// The road at the role list: the account logged in on server 12 and connected, so a test pushes
// the role list and meets the role windows.
#include "support/in_game_test.h"

class RoleWindowTest : public LoginRoadTest {
 protected:
  using LoginRoadTest::LoginRoadTest;
  void SetUp() override {
    LoginRoadTest::SetUp();
    ctrl().LoginPlatSucc("tester");
    User().plat_server_id = 12;
    User().real_server_id = 12;
    ASSERT_TRUE(h.Connect());
  }
};
