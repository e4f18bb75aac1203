#pragma once
// Gift-pack states pushed as the server sends them, and the gift window opened as a player
// opens it.
#include <array>
#include <initializer_list>

#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/pet/pretty_gift/pet_pretty_gift_view.h"
#include "game/role/role_data.h"
#include "pet.pb.h"
#include "pet_fixture.h"

class PetGiftTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    OtherData::Instance->open_server_day = 3;  // longzhuashouopenday
    JobLevel(1);
    // The first job change pops the job-change progress up; it is not what these tests look at.
    h.Step(2);
    ViewManager::Instance->CloseAllView();
    h.Step(2);
  }
  void JobLevel(int n) { RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL, n); }
  // A full list of these (group, index, state).
  void Gifts(std::initializer_list<std::array<int, 3>> packs) {
    SCPetPrettyGiftInfoIss msg;
    for (const auto& [group, index, state] : packs) {
      auto* e = msg.add_gift_info_list();
      e->set_group(group);
      e->set_index(index);
      e->set_state(state);
      auto* n = msg.add_gift_buy_num_list();
      n->set_group(group);
      n->set_index(index);
      n->set_buy_num(0);
    }
    h.Push(msg);
    h.Step();
  }
  // One pack's answer to a purchase or a fetch.
  void Bought(int group, int index, int state, int buy_num = 0) {
    SCBuyPetPrettyGiftIss msg;
    msg.set_group(group);
    msg.set_index(index);
    msg.set_state(state);
    msg.set_buy_num(buy_num);
    h.Push(msg);
    h.Step();
  }
  // Opened on a tab as every feature does: the open, then the flush naming the tab.
  PetPrettyGiftView* Open(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::PetPrettyGift, tab);
    if (tab)
      ViewManager::Instance->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                                       nlohmann::json{{"page", *tab >= 8 ? 2 : 1}, {"index", *tab}});
    h.Step(8);
    return h.Window<PetPrettyGiftView>(ViewName::PetPrettyGift);
  }
  static bool Shown(engine::Node* n) { return n && n->IsVisible(); }
  // The shown toggles of the tab bar.
  std::vector<int> ShownTabs(PetPrettyGiftView* v) {
    std::vector<int> out;
    for (int t = 1; t <= PetPrettyGiftView::kTabs; ++t)
      if (Shown(v->GetTabbar()->GetToggleByIndex(t))) out.push_back(t);
    return out;
  }
};
