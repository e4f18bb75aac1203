/*
 * Builds the sword-system window out of two growth-track pages. The view's constructor hands the
 * shared tab window its tabs and reminders, then names the textures and layouts and makes one page
 * per tab. Both pages take their refresh from the spirit track page. The first also keeps its
 * money cost line, while the second replaces that with a cost paid from the bag.
 */
#include "game/compose/sword_system/sword_system_view.h"

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"

namespace {

void Help(int entry) {
  if (!DescTip::Instance) return;
  DescTip::Instance->SetContent(Language::Get("SwordSystem", "HelpContent", entry).value_or(""),
                                Language::Get("SwordSystem", "HelpTitle", entry).value_or(""));
}

}  // namespace

SwordSystemPage1::SwordSystemPage1() : SpiritTrackPage(15, "15", {OBJ_ATTR::PROP_ACTOR_SWORD_VALUE}) {}

void SwordSystemPage1::OnClickHelp() { Help(1); }

SwordSystemPage2::SwordSystemPage2() : SpiritTrackPage(16, "16", {}) {}

void SwordSystemPage2::OnClickHelp() { Help(2); }

void SwordSystemPage2::CostLine(Point shown, bool has_next) {
  if (engine::Node* max = Find(N("img_max"))) max->SetVisible(!has_next);
  if (engine::Node* stars = Find(N("layout_stars"))) stars->SetVisible(has_next);
  engine::Node* arrow = Find(N("layout_arrow_page"));
  if (!has_next) {
    // At the top there is no next cost, so glow and arrow go off and the cost text is left
    // untouched.
    SetBtnEffec(false);
    if (arrow) arrow->SetVisible(false);
    return;
  }
  std::optional<ComposeStarCfg> entry = ComposeData::GetComposeUpCfg(cur_type, shown.step, shown.star);
  // A point without an upgrade cost falls back to the activation row. If that has no cost either,
  // the cost text, glow and arrow stay as they were.
  if (!entry || entry->consumes.empty()) entry = ComposeData::GetComposeActiveCfg(cur_type, 1);
  if (!entry || entry->consumes.empty()) return;
  const ComposeConsume& cost = entry->consumes.front();
  ItemConfigPtr cfg = ItemData::Config(cost.id);
  if (auto* icon = dynamic_cast<engine::ImageView*>(Find(N("cost_icon_"))); icon && cfg)
    icon->LoadTexture(ResPath::GetItem(cfg->icon));
  const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
  if (auto* t = dynamic_cast<engine::Text*>(Find(N("txt_cost_")))) {
    const COLOR3B& c = cost.count <= have ? COLOR3B::GREEN : COLOR3B::RED;
    t->SetFontSize(22);
    t->SetString(std::to_string(cost.count));
    t->SetTextColor({c.r, c.g, c.b});
  }
  // The glow and the colour use different tests: with 2 held and 5 needed, the number is red and
  // the button still glows.
  SetBtnEffec(have > 0);
  if (arrow) arrow->SetVisible(true);
}

SwordSystemView::SwordSystemView()
    : TrackTabsView(
          ViewName::SwordSystemView, {TabIndex::sword_sys_pg1, TabIndex::sword_sys_pg2},
          {{RemindName::SwordSystem1, TabIndex::sword_sys_pg1}, {RemindName::SwordSystem2, TabIndex::sword_sys_pg2}},
          "SwordSystem") {
  texture_path_list = {"res/xui/sword_system.png", "res/xui/compose.png"};
  title_path = ResPath::GetSwordSystemRes("title");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"sword_system_ui_cfg", 1, {TabIndex::sword_sys_pg1}},
                E{"sword_system_ui_cfg", 2, {TabIndex::sword_sys_pg2}}, E{"common_ui_cfg", 2, {0}}};
  page_list[TabIndex::sword_sys_pg1] = std::make_unique<SwordSystemPage1>();
  page_list[TabIndex::sword_sys_pg2] = std::make_unique<SwordSystemPage2>();
  // The window reaches a page later, when LoadCallBack passes it to InitPage.
  for (auto& [tab, page] : page_list) page->New();
}
