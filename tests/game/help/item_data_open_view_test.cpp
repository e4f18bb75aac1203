/*
 * Feeds references of the form window#tab to ItemData::OpenViewByCfg and reads from a probe
 * standing in for the Boss window whether it opened and at which tab. An unknown tab still opens
 * the window, while a missing window name opens nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "game/bag/item_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "support/in_game_test.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"

namespace {
class ProbeView : public XuiBaseView {
 public:
  explicit ProbeView(std::string_view name) : XuiBaseView(name) {}
};
}  // namespace

class OpenViewByCfgTest : public InGameTest {};

TEST_F(OpenViewByCfgTest, ReferenceSplitsIntoWindowAndTabKey) {
  ViewPtr<ProbeView> boss = MakeView<ProbeView>(ViewName::Boss);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 75);  // the personal boss tab opens from level 75
  const struct {
    const char* ref;
    bool opens;
    int tab;  // the shown tab; the window's default when the key is empty or unknown
  } cases[] = {
      {"Boss#boss_personal", true, TabIndex::boss_personal},
      {"Boss", true, 0},
      {"Boss#", true, 0},
      {"Boss#no_such_tab", true, 0},
      {"", false, 0},
      {"#boss_personal", false, 0},
  };
  for (const auto& c : cases) {
    ItemData::OpenViewByCfg(c.ref);
    h.Step();
    EXPECT_EQ(boss->IsOpen(), c.opens) << c.ref;
    if (c.opens) {
      EXPECT_EQ(boss->GetShowIndex(), c.tab) << c.ref;
    }
    // Each case must start closed. The two that open nothing come last and would otherwise find
    // the probe still open.
    boss->Close();
    h.Step();
  }
}
