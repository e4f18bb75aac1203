/*
 * Assembles a two-tab window: the constructor hands the tabs and their reminders to the base
 * class, lists the layouts and creates one page per tab.
 */
#include "game/compose/yuanshen/yuanshen_view.h"

#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/compose/yuanshen/yuanshen_page1.h"
#include "game/compose/yuanshen/yuanshen_page2.h"

YuanShenView::YuanShenView()
    : TrackTabsView(ViewName::YuanShenView, {TabIndex::yuanshen_idx1, TabIndex::yuanshen_idx2},
                    {{RemindName::YuanShenLevelUp, TabIndex::yuanshen_idx1},
                     {RemindName::YuanShenTianFu, TabIndex::yuanshen_idx2}},
                    "YuanShen") {
  texture_path_list = {"res/xui/yuanshen.png", "res/xui/compose.png"};
  title_path = ResPath::GetYuanShen("title");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"yuanshen_ui_cfg", 1, {TabIndex::yuanshen_idx1}},
                E{"yuanshen_ui_cfg", 2, {TabIndex::yuanshen_idx2}}, E{"common_ui_cfg", 2, {0}}};
  page_list[TabIndex::yuanshen_idx1] = std::make_unique<YuanShenPage1>();
  page_list[TabIndex::yuanshen_idx2] = std::make_unique<YuanShenPage2>();
  // Both pages are in page_list before the first New runs.
  for (auto& [tab, page] : page_list) page->New();
}

void YuanShenView::OnFlush(const nlohmann::json& param_t, int tab) {
  // The base flush goes first, so the visibility set below has the last word. The frame is looked
  // up on each flush and skipped while it does not exist.
  TrackTabsView::OnFlush(param_t, tab);
  if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(tab != TabIndex::yuanshen_idx2);
}
