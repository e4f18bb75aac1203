// The chat's pickers, horn window and blacklist windows.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/common/view_name.h"
#include "society.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Pushes a three-item bag and a two-name blacklist, then shoots each chat window by view name. The
// fixture repeats this for each test, so the face picker and the horn window are shot with the
// same data loaded as the item picker and the blacklist windows.
class ChatPickerScreenshotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    SCRoleBagItemList bag;
    int code = 1;
    for (const int id : {1041, 2005, 2001}) {
      ItemRecord* r = bag.add_item_list();
      r->mutable_series()->set_date(9);
      r->mutable_series()->set_code(static_cast<std::uint32_t>(code));
      r->set_item_id(id);
      r->set_num(1);
      // The code has already been written when it is advanced here. Codes therefore run 1, 2, 3
      // while the indexes run 0, 1, 2; moving this line above set_code would shift the codes.
      r->set_index(code++ - 1);
    }
    h.Push(bag);
    SCBlackList black;
    // The two roles differ only in id and name; profession and level are the same for both.
    for (const auto& [id, name] : {std::pair{21, "s1.坏人"}, std::pair{22, "s1.捣乱"}}) {
      RelationRole* r = black.add_roles();
      r->set_role_id(id);
      r->set_name(name);
      r->set_prof(1);
      r->set_level(45);
    }
    h.Push(black);
    // One pair of steps serves both pushed messages.
    h.Step(2);
  }
};

TEST_F(ChatPickerScreenshotTest, ChatFace) { ExpectWindowScreenshot(ViewName::ChatFace, 1, "chat_face"); }
TEST_F(ChatPickerScreenshotTest, ChatItem) { ExpectWindowScreenshot(ViewName::ChatItem, std::nullopt, "chat_item"); }
TEST_F(ChatPickerScreenshotTest, ChatTrupet) {
  ExpectWindowScreenshot(ViewName::ChatTrupet, std::nullopt, "chat_trupet");
}
TEST_F(ChatPickerScreenshotTest, BlacklistView) {
  ExpectWindowScreenshot(ViewName::BlacklistView, std::nullopt, "blacklist_view");
}
TEST_F(ChatPickerScreenshotTest, AddBlacklistView) {
  ExpectWindowScreenshot(ViewName::AddBlacklistView, std::nullopt, "add_blacklist_view");
}

}  // namespace
