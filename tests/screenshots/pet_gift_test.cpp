// The pet gift-pack window on each kind of page, the cheap-pack window and the advert pop-up.
#include <gtest/gtest.h>

#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_gift_bag.h"
#include "pet.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the pet gift window at five of its tabs, the cheap-pack window and the advert. SetUp
// opens up the windows and pushes state and purchase count for 27 packs, nine groups of three, so
// each test only has to select its page. Tab does this by flushing the page and index before the
// picture is taken.
class PetGiftShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    OtherData::Instance->open_server_day = 99999;  // every tab, the skin offers too
    SCPetPrettyGiftInfoIss msg;
    for (int group = 1; group <= 9; ++group)
      for (int index = 1; index <= 3; ++index) {
        // Each pack gets an entry in both lists under the same group and index. Only the first
        // pack of group 3 has state 1, and only the packs of group 7 count as bought once.
        auto* e = msg.add_gift_info_list();
        e->set_group(group);
        e->set_index(index);
        e->set_state(group == 3 && index == 1 ? 1 : 0);
        auto* n = msg.add_gift_buy_num_list();
        n->set_group(group);
        n->set_index(index);
        n->set_buy_num(group == 7 ? 1 : 0);
      }
    h.Push(msg);
    h.Step(2);
  }
  // Tabs from 8 up are asked for on page 2 and lower ones on page 1, so 7 gives page 1 and 8 gives
  // page 2.
  void Tab(int tab, const std::string& name) {
    ViewManager::Instance->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                                     nlohmann::json{{"page", tab >= 8 ? 2 : 1}, {"index", tab}});
    ExpectWindowScreenshot(ViewName::PetPrettyGift, tab, name);
  }
};

TEST_F(PetGiftShotTest, OnePackPage) { Tab(TabIndex::pet_pretty_gift_1, "pet_gift_one"); }
TEST_F(PetGiftShotTest, GroupPage) { Tab(TabIndex::pet_pretty_gift_3, "pet_gift_group"); }
TEST_F(PetGiftShotTest, SixRewardPage) { Tab(TabIndex::pet_pretty_gift_5, "pet_gift_six"); }
TEST_F(PetGiftShotTest, SkinOffers) { Tab(TabIndex::pet_pretty_gift_7, "pet_gift_skins"); }
TEST_F(PetGiftShotTest, RepeatPackPage) { Tab(TabIndex::pet_pretty_gift_8, "pet_gift_repeat"); }

TEST_F(PetGiftShotTest, CheapPack) {
  // This window takes only an index, without the page that Tab sends.
  ViewManager::Instance->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", 1}});
  ExpectWindowScreenshot(ViewName::PetGiftBag, std::nullopt, "pet_cheap_pack");
}

TEST_F(PetGiftShotTest, Advert) {
  ExpectWindowScreenshot(*PetCtrl::Instance->GetAdverts(), 1, "pet_gift_advert");
}

}  // namespace
