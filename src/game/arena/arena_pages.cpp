/*
 * Links the two arena pages: each InitPage hooks a button that switches the view to the other
 * page's tab. The click handler keeps its own view pointer, so clearing view_ in DeleteMe does not
 * affect it.
 */
#include "game/arena/arena_pages.h"

#include "game/common/tab_index.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"

void ArenaInfoPage::InitPage(XuiBaseView* view) {
  view_ = view;
  XUI::AddClickEventListener(view->GetNode("btn_arena_rank"),
                             [view](engine::Node*) { view->ChangeToIndex(TabIndex::honor_arena_rank); });
}

void ArenaInfoPage::UpdateData(const nlohmann::json& /*params*/) {}

void ArenaRnakPage::InitPage(XuiBaseView* view) {
  view_ = view;
  XUI::AddClickEventListener(view->GetNode("btn_arena_back"),
                             [view](engine::Node*) { view->ChangeToIndex(TabIndex::honor_arena); });
}

void ArenaRnakPage::UpdateData(const nlohmann::json& /*params*/) {}
