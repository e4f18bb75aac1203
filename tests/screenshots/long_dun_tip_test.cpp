// The dragon-shield tip drawn alone on a test host: a short one, and one cut at 524 whose pane
// scrolls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/xui_base_view.h"
#include "game/role/cell/long_dun_tips_cell.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Draws the dragon-shield tip straight on the UI root, with no window around it. Shoot builds an
// item config and the tip data in memory, hangs a cell on the root, fills it, shoots it and takes
// it off again. The tests differ only in the number of attribute lines, 4 or 30, and that is what
// makes the tip short or tall.
class LongDunTipShotTest : public WindowScreenshotTest {
 protected:
  void Shoot(int attrs, const std::string& name) {
    auto cfg = std::make_shared<ItemConfig>();
    cfg->id = cfg->item_id = cfg->icon = 1001;
    cfg->name = "青龙盾";
    cfg->color = 0xff8800;
    cfg->tier = 3;
    cfg->bgquality = 45;
    cfg->conds = {{UseCondition::ucLevel, 30}};
    // Types cycle through 1 to 4 while values climb by 10 from 100, so i = 5 gives type 2 with
    // value 150.
    for (int i = 0; i < attrs; ++i) cfg->staitcAttrs.push_back({1 + i % 4, 100.0 + 10 * i});
    LongDunTipData data;
    data.item.item_id = 1001;
    data.item.is_bind = 1;
    data.item.stdItem = cfg;
    data.nowLv = 2;
    data.longdun_cfg.desc = "龙盾之力护佑其主。";
    auto cell = engine::MakeRef<LongDunTipsCell>();
    cell->SetIndex(1);
    cell->fromView = EquipTip::FROM_NORMAL;
    cell->SetPosition(300, 100);
    XuiBaseView::GetUiRoot()->AddChild(cell, 500);
    cell->SetData(data);
    ExpectNodeScreenshot(*cell, name);
    // The root would otherwise keep the cell after the shot; the local reference holds it until
    // Shoot returns.
    cell->RemoveFromParent();
  }
};

TEST_F(LongDunTipShotTest, AShortTip) { Shoot(4, "long_dun_tip"); }

TEST_F(LongDunTipShotTest, ATallTipThatScrolls) { Shoot(30, "long_dun_tip_scroll"); }

}  // namespace
