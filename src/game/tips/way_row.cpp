/*
 * Reads the ways table's rows into WayTipRow records and runs the one whose button is tapped. A
 * row that does not read is dropped by itself, so the rest of its list survives. ShortageListItem
 * draws a row and passes it to WayTips::OpenView, which tries an activity, then a teleport, then a
 * window. Going somewhere closes the shortage tips; a refusal returns early and leaves the
 * shortage window open.
 */
#include "game/tips/way_row.h"

#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/compose/equip_synthesis_cfg.h"
#include "game/boss/boss_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guide/guide_ctrl.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/sysmsg/system_hint.h"
#include "game/tips/tips_ctrl.h"
#include "game/vip/super_vip_cfg.h"
#include "runtime/script_globals.h"

namespace {

constexpr std::string_view kGuideView2 = "GuideView2";
constexpr std::string_view kLongDunUpTips = "LongDunUpTips";

// The table may give a tab by name or by number; a name is resolved through TabIndex.
std::optional<int> TabOf(const nlohmann::json& v) {
  if (v.is_string()) return TabIndex::Find(v.get<std::string>());
  return ReadInt(v);
}

void CloseIfOpen(std::string_view view) {
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(view)) ViewManager::Instance->Close(view);
}

void CloseGetWayTip() {
  if (TipsCtrl::Instance) TipsCtrl::Instance->CloseGetWayTipTip();
}

// WayTips::OpenView has the same name and hides this one inside itself, hence the :: on its calls
// there. Without it the call would look up the member instead.
bool OpenView(std::string_view view, std::optional<int> tab) {
  if (!ViewManager::Instance) return false;
  if (ViewManager::Instance->Open(view, tab)) return true;
  Log("WayTips: the row's window [", view, "] did not open");
  return false;
}

void FlushView(std::string_view view, int tab, std::string_view key, const nlohmann::json& params) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(view, tab, key, params);
}

void CrossServerTip() {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
}

// The table's rows of the key, as the tips read them.
std::vector<WayTipRow> RowsOf(int item_type, int item_id) {
  std::vector<WayTipRow> out;
  // A key without table rows gives an empty list.
  for (const WayRow& w : BagData::GetShortageItemFrom(item_type, item_id).value_or(std::vector<WayRow>{}))
    if (std::optional<WayTipRow> row = FromWayRow(w)) out.push_back(std::move(*row));
  return out;
}

}  // namespace

// A missing key keeps its default, but a key present with a bad value rejects the row, except for
// the optional parts of fun.
std::optional<WayTipRow> ReadWayTipRow(const nlohmann::json& v) {
  if (!v.is_object()) return std::nullopt;
  WayTipRow row;
  row.name = LooseText(v, "name");
  if (auto it = v.find("teleId"); it != v.end()) {
    auto n = ReadInt(*it);
    if (!n) return std::nullopt;
    row.teleId = *n;
  }
  if (auto it = v.find("fun"); it != v.end()) {
    // The order is view, tab, a, b, c and only the view is required: ["Bag", "bag_compose", 2, 1,
    // 5] gives a=2, b=1, c=5. A later part that does not read stays nullopt.
    if (!it->is_array() || it->empty() || !(*it)[0].is_string()) return std::nullopt;
    const nlohmann::json& fun = *it;
    row.view = fun[0].get<std::string>();
    if (fun.size() > 1) row.tab = TabOf(fun[1]);
    if (fun.size() > 2) row.a = ReadInt(fun[2]);
    if (fun.size() > 3) row.b = ReadInt(fun[3]);
    if (fun.size() > 4) row.c = ReadInt(fun[4]);
  }
  if (auto it = v.find("activityId"); it != v.end()) {
    row.activityId = ReadInt(*it);
    // Rejected rather than cleared, since a row without its activityId would pass for a teleport
    // or window row.
    if (!row.activityId) return std::nullopt;
  }
  if (auto it = v.find("openServerDay"); it != v.end()) {
    row.openServerDay = ReadIntPair(*it);
    if (!row.openServerDay) return std::nullopt;
  }
  return row;
}

std::optional<WayTipRow> FromWayRow(const WayRow& row) {
  std::optional<WayTipRow> read = ReadWayTipRow(row.raw);
  if (!read) Log("WayTips: way row [", row.name, "] does not read");
  return read;
}

std::vector<WayTipRow> ReadWayTipRows(const nlohmann::json& list) {
  return ReadRows<WayTipRow>(list, "ItemWayTipsConfig way", ReadWayTipRow);
}

// Items and awards share one lookup with half of the key at 0: item 50 asks for (0, 50), award
// type 3 for (3, 0).
std::vector<WayTipRow> WayTips::ItemWays(int item_id) { return RowsOf(0, item_id); }

std::vector<WayTipRow> WayTips::AwardWays(int award_type) { return RowsOf(award_type, 0); }

// Both ends count: a range of 3 to 7 keeps the row on days 3 and 7 and drops it on day 8. A row
// without a range is kept on every day.
std::vector<WayTipRow> WayTips::OnDay(const std::vector<WayTipRow>& rows, int day) {
  std::vector<WayTipRow> out;
  for (const WayTipRow& r : rows)
    if (!r.openServerDay || (r.openServerDay->first <= day && day <= r.openServerDay->second)) out.push_back(r);
  return out;
}

// The ways tips close even for a null row, so a tap on an empty cell still dismisses them.
void WayTips::OpenView(const WayTipRow* row) {
  CloseGetWayTip();
  CloseIfOpen(ViewName::GodPotShortageWayTip);
  CloseIfOpen(kLongDunUpTips);
  if (!row) return;
  const bool cross = Globals().IS_ON_CROSSSERVER;
  if (row->IsActivity()) {
    if (cross) {
      CrossServerTip();
      return;
    }
    // An id of 0 or below sends no request, yet the row still counts as handled and the tips close
    // below.
    if (*row->activityId > 0 && ActivityCtrl::Instance) ActivityCtrl::Instance->SendActiveGuidanceReq(*row->activityId);
  } else if (row->teleId > 0) {
    if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(row->teleId);
  } else {
    const std::string& view = row->view;
    if (view.empty()) return;
    // On a cross server the shop is the only window a row may open.
    if (cross && view != ViewName::Shop) {
      CrossServerTip();
      return;
    }
    // c completes the recipe's address, so a compose row without it skips this branch and opens
    // the plain tab. Missing a or b count as 0.
    if (view == ViewName::Bag && row->tab == TabIndex::bag_compose && row->c) {
      const std::optional<ComposeRecipe> recipe =
          EquipSynthesisCfg::GetRecipe(row->a.value_or(0), row->b.value_or(0), *row->c);
      if (recipe && ComposeItemCtrl::CheckCaneUse(*recipe)) {
        if (ComposeItemCtrl::Instance) {
          // The pages are chosen before the window opens, so that it can start on the recipe.
          ComposeItemCtrl::Instance->SetPage1Index(row->a.value_or(0));
          ComposeItemCtrl::Instance->SetPage2Index(row->b.value_or(0));
        }
        ::OpenView(ViewName::Bag, TabIndex::bag_compose);
        CloseIfOpen(ViewName::ShortageItem);
        CloseGetWayTip();
      } else if (SystemHint::Instance) {
        SystemHint::Instance->FloatingLayoutText(Language::Text("Common", "NotOpenTips"));
      }
      return;
    }
    if (view == ViewName::Bag && row->tab == TabIndex::bag_decompose) {
      ::OpenView(ViewName::Bag, TabIndex::bag_decompose);
      FlushView(ViewName::Bag, TabIndex::bag_decompose, "tabbarIndex", nlohmann::json::array({row->a.value_or(0)}));
      CloseIfOpen(ViewName::ShortageItem);
      return;
    }
    if (view == ViewName::Boss && (row->tab == TabIndex::boss_rare || row->tab == TabIndex::boss_rare2)) {
      int tab = *row->tab;
      // With a boss id the page comes from the boss data; the row's own tab is only the fallback.
      if (row->a && BossData::Instance) {
        BossData::Instance->SetOpenBossViewByBossId(*row->a);
        tab = BossData::Instance->GetBossPage(*row->a);
      }
      ::OpenView(ViewName::Boss, tab);
      CloseIfOpen(ViewName::ShortageItem);
      return;
    }
    if (view == ViewName::Vip && row->tab == TabIndex::vip_svip) {
      if (SuperVipCfg::CanOpen()) {
        ::OpenView(ViewName::Vip, TabIndex::vip_svip);
        CloseIfOpen(ViewName::ShortageItem);
      } else if (SysMsgCtrl::Instance) {
        SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Tip", "GongNengTip"));
      }
      return;
    }
    if (view == kGuideView2) {
      // Only tab 1 has a button to point at. Any other tab, or a button not registered now, leaves
      // no node and no guide.
      engine::Node* node =
          row->tab == 1 ? ClientCommonButtonDic::GetNode(CommonButtonType::NAV_TIMEFREEAWARD_BTN) : nullptr;
      if (node && GuideCtrl::Instance) GuideCtrl::Instance->SetGuideBy2(node);
      return;
    }
    // A window that is not there leaves the tips as they are.
    if (!::OpenView(view, row->tab)) return;
    // A sub-page needs both values. With a=7 the shop receives {"buy_id": 7} under "all", and any
    // other window [7] under "sub_index".
    if (row->tab && row->a) {
      if (view == ViewName::Shop) {
        FlushView(view, *row->tab, "all", nlohmann::json{{"buy_id", *row->a}});
      } else {
        FlushView(view, *row->tab, "sub_index", nlohmann::json::array({*row->a}));
      }
    }
  }
  // Reached after an activity, a teleport or a plain window; the special windows above return
  // before this and do their own closing.
  CloseIfOpen(ViewName::ShortageItem);
  CloseIfOpen(ViewName::EqpShortageWayTip);
  CloseGetWayTip();
}

// The background sits at z 0 and is stretched to the cell, so callers add their content above it,
// at 1.
void SizeRowCell(BaseRender& cell, engine::Size size) {
  cell.SetContentSize(size);
  auto bg = engine::ImageView::Create();
  bg->LoadTexture("res/xui/common/bg_list_row.png");
  bg->SetScale9Enabled(true);
  bg->SetAnchorPoint({0, 0});
  bg->SetContentSize(size);
  cell.AddChild(bg, 0);
}

void ShortageListItem::CreateChild() {
  SizeRowCell(*this, {kWidth, kHeight});
  name_ = engine::RichText::Create();
  name_->SetName("rich_way_name");
  name_->SetAnchorPoint({0, 0.5});
  name_->SetPosition(16, kHeight / 2);
  name_->SetWrapWidth(kWidth - 160);
  AddChild(name_, 1);
  enter_ = engine::Button::Create();
  enter_->SetName("btn_enter");
  enter_->LoadTextures("res/xui/common/btn_105.png");
  enter_->SetScale9Enabled(true);
  enter_->SetContentSize({110, 44});
  enter_->SetAnchorPoint({0.5, 0.5});
  enter_->SetPosition(kWidth - 70, kHeight / 2);
  enter_->SetTitleText(Language::Text("Bag", "WayGo"));
  enter_->SetTitleFontSize(20);
  AddChild(enter_, 1);
  // Row() is read at the tap and not captured here, so a cell that has been given another row
  // opens the current one.
  XUI::AddClickEventListener(enter_.get(), [this](engine::Node*) { WayTips::OpenView(Row()); });
}

void ShortageListItem::OnFlush() {
  const WayTipRow* row = Row();
  // The name is escaped so that markup characters in it cannot break the surrounding color
  // segment. A null row draws an empty name and hides the button.
  const std::string text = "{wordcolor;ff8533;" + RichTextUtil::Escape(row ? row->name : "") + "}";
  RichTextUtil::ParseRichText(name_.get(), text, 22, COLOR3B::WHITE);
  if (enter_) enter_->SetVisible(row && row->HasGoButton());
}
