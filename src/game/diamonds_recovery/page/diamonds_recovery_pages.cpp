/*
 * Turns config, bag contents and use counts into sorted rows for the window's grids. Each InitPage
 * tears down earlier state, builds a grid and subscribes to a change event; UpdateData then draws
 * from the data at hand, and the pages for tabs 1 to 5 follow with a request for fresh counts.
 * Change events rebuild the rows through the same functions, so no page patches single rows. The
 * suit page adds a popup listing one suit's items, opened by an event of its own. DeleteMe must
 * release bindings and nodes, because the callbacks hold a plain pointer to the page.
 */
#include "game/diamonds_recovery/page/diamonds_recovery_pages.h"

#include <ctime>

#include "core/render_unit.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/consign/consign_data.h"
#include "game/consign/consign_event_type.h"
#include "game/diamonds_recovery/diamonds_recovery_event.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"
#include "runtime/safe_sort.h"
#include "runtime/saturating.h"

namespace {

using json = nlohmann::json;

// Counts as zero when ItemData does not exist, which ranks the item as not owned in the band
// sorts.
std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// Common source of counts for the rows and sorts below. Without DiamondsRecoveryData it returns a
// fixed record carrying the id, so callers need no null check.
UseTimeInfo Use(int type, int id) {
  return DiamondsRecoveryData::Instance ? DiamondsRecoveryData::Instance->GetServerUseTime(type, id)
                                        : UseTimeInfo{id, 1, 0};
}

struct Ymd {
  int y = 1970, m = 1, d = 1;
};
Ymd LocalDate(std::int64_t t) {
  // Clamped to the span from the epoch to the last second of year 9999 in UTC, so negative or
  // saturated times still give a printable date.
  const std::time_t tt = static_cast<std::time_t>(std::clamp<std::int64_t>(t, 0, 253402300799));
  std::tm tm{};
  // On failure the date falls back to the defaults of Ymd, 1 January 1970.
  if (!localtime_r(&tt, &tm)) return {};
  // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void ShowTip(const char* content_key) {
  if (DescTip::Instance)
    DescTip::Instance->SetContent(Language::Text("DiamondsRecovery", content_key),
                                  Language::Text("DiamondsRecovery", "Title_desc"));
}

}  // namespace

// ---- shared ----

void DiamondsRecoveryPageBase::MakeGrid(XuiBaseView* view, const char* pane, const char* cell, int col, double cell_h,
                                        std::function<engine::RefPtr<BaseRender>(json)> make) {
  // A missing pane leaves grid_ null, and the functions that fill it test for that.
  engine::Node* parent = view->GetNode(pane);
  if (!parent) return;
  const std::optional<XuiPlaceholder> ph = view->GetPlaceholder(cell);
  const json tpl = ph ? ph->template_node : json();
  const engine::Size s = parent->GetContentSize();
  // Without a usable placeholder width the columns share the pane equally: 900 wide with 3 columns
  // gives 300 each.
  const double cell_w = ph && ph->w > 0 ? ph->w : s.width / col;
  grid_ = std::make_unique<GridScroll>();
  // The factory holds copies of make and the template, because both are gone from this scope when
  // the grid asks for a cell later.
  grid_->Create(parent, 0, 0, s.width, s.height, col, cell_w, cell_h, [make, tpl] { return make(tpl); });
  if (grid_->GetView()) grid_->GetView()->SetName(std::string(pane) + "_grid");
  grid_->JumpToTop();
}

// The binding goes first so that no event can reach a page without its grid. Clearing view_ turns
// later calls to SetPeriodLine into no-ops. It also works on a page that was never initialised,
// which InitPage relies on.
void DiamondsRecoveryPageBase::ReleaseGrid() {
  change_binding_ = ScopedBinding();
  if (grid_ && grid_->GetView()) grid_->GetView()->RemoveFromParent();
  grid_.reset();
  view_ = nullptr;
}

void DiamondsRecoveryPageBase::SetPeriodLine(const char* node, int last_day) {
  auto* t = view_ ? view_->GetNode<engine::Text>(node) : nullptr;
  if (!t) return;
  // The opening day is day 1, so the end lies last_day - 1 days later: a server opened on 1 May
  // with a last day of 7 adds 6 days and shows 1 May to 7 May.
  const std::int64_t t0 = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  // An open time near either end of the clock stays there.
  const std::int64_t t1 = SaturatingAdd(t0, SaturatingMul(std::int64_t{last_day} - 1, 24 * 3600));
  const Ymd a = LocalDate(t0), b = LocalDate(t1);
  t->SetString(FormatText(Language::Text("DiamondsRecovery", "DiamondsTimeText"), a.y, a.m, a.d, b.y, b.m, b.d));
}

// A page holds one change binding at a time; assigning here replaces the earlier one.
void DiamondsRecoveryPageBase::BindChange(std::function<void()> fn) {
  change_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(DiamondsRecoveryEvent::DiamondsRecoveryDataChange, std::move(fn)));
}

// ---- tab 1 ----

std::vector<RecoveryEqRow> DiamondsRecoveryEqPage::Rows(const YuanBaoRecycleCfg& cfg) {
  std::vector<RecoveryEqRow> rows;
  for (std::size_t i = 0; i < cfg.firstDropItems.size(); ++i) {
    const int id = cfg.firstDropItems[i];
    if (!ItemData::Config(id)) {
      Log("DiamondsRecovery: first-drop item ", id, " without item config left out");
      continue;
    }
    // The index is the place in the config list, not in the result. If the second of three items
    // is left out, the rows carry 1 and 3.
    RecoveryEqRow row{static_cast<int>(i) + 1, id, Use(DiamondsRecoveryType::FirstDrop, id), {}};
    // An item without an awards entry is still listed, with empty awards.
    if (auto it = cfg.firstDropAwards.find(id); it != cfg.firstDropAwards.end()) row.awards = it->second;
    rows.push_back(std::move(row));
  }
  // Taken entries after the others, each part in list order.
  SafeSort(rows, [](const RecoveryEqRow& a, const RecoveryEqRow& b) {
    // An entry is taken once either count is exactly zero, whether the player's or the server's.
    // With entry 1 taken and 2 and 3 open, the order becomes 2, 3, 1.
    const bool ta = a.useData.roleNum == 0 || a.useData.serverNum == 0;
    const bool tb = b.useData.roleNum == 0 || b.useData.serverNum == 0;
    if (ta != tb) return !ta;
    return a.index < b.index;
  });
  return rows;
}

void DiamondsRecoveryEqPage::InitPage(XuiBaseView* view) {
  // Lets InitPage run again on the same page without leaving a second grid or binding behind.
  DeleteMe();
  view_ = view;
  MakeGrid(view, "eqRecoveryPane", "eqRecoveryItemCell", 3, 250, [](json tpl) {
    return engine::RefPtr<BaseRender>(engine::MakeRef<DiamondsRecoveryEqCell>(std::move(tpl)));
  });
  // The callback captures the page itself, so DeleteMe has to run before the page's view goes
  // away.
  BindChange([this] { FlushPageView(); });
  XUI::AddClickEventListener(view->GetNode("btn_tip"), [](engine::Node*) { ShowTip("Title_content"); });
}

void DiamondsRecoveryEqPage::UpdateData(const json&) {
  FlushPageView();
  DiamondsRecoveryCtrl::ReqServerUseTime(DiamondsRecoveryType::FirstDrop);
}

void DiamondsRecoveryEqPage::FlushPageView() {
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  // Without a config the grid is emptied rather than left with old rows.
  if (grid_) grid_->SetDataList(cfg ? Rows(*cfg) : std::vector<RecoveryEqRow>{});
  SetPeriodLine("eqRecoveryTimeText", cfg ? cfg->firstDropDay : 0);
}

void DiamondsRecoveryEqPage::DeleteMe() { ReleaseGrid(); }

// ---- tabs 2 and 3 ----

std::vector<RecoveryItemRow> DiamondsRecoveryOnePage::Rows(bool circle) {
  std::vector<RecoveryItemRow> rows;
  if (!DecomposeCtrl::Instance) return rows;
  // Two separate numbers are needed: recycle picks the entries from DecomposeCtrl, while type
  // picks which use counts belong to them.
  const int recycle = circle ? DiamondsRecoveryData::kCircleRecycleType : DiamondsRecoveryData::kItemRecycleType;
  const int type = circle ? DiamondsRecoveryType::CircleList : DiamondsRecoveryType::ItemList;
  for (const RecycleEntry* e : DecomposeCtrl::Instance->GetRecycleItemsByType(recycle)) {
    if (!ItemData::Config(e->item_id)) {
      Log("DiamondsRecovery: recycle entry ", e->item_id, " without item config left out");
      continue;
    }
    // The row stores the entry's pointer, not a copy, so it stays valid only as long as
    // DecomposeCtrl keeps that entry.
    rows.push_back({e, type});
  }
  SafeSort(rows, [](const RecoveryItemRow& a, const RecoveryItemRow& b) {
    // The band is worked out from the use counts and from whether the bag holds at least one of
    // the item; lower bands come first and the item id breaks ties. Items 5, 9, 7 in bands 1, 0, 0
    // end up as 7, 9, 5.
    const int ba = diamonds_recovery::Band(Use(a.type, a.entry->item_id), BagCount(a.entry->item_id) > 0);
    const int bb = diamonds_recovery::Band(Use(b.type, b.entry->item_id), BagCount(b.entry->item_id) > 0);
    if (ba != bb) return ba < bb;
    return a.entry->item_id < b.entry->item_id;
  });
  return rows;
}

void DiamondsRecoveryOnePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  // A local copy lets the cell factory capture the flag without capturing the page.
  const bool circle = circle_;
  MakeGrid(view, circle ? "onePane2" : "onePane", circle ? "oneItemCell2" : "oneItemCell", 3, 250, [circle](json tpl) {
    return engine::RefPtr<BaseRender>(engine::MakeRef<DiamondsRecoveryOneCell>(std::move(tpl), circle));
  });
  // Only the list depends on the changed data; the period line is set when the tab is shown.
  BindChange([this] { SetItemList(); });
}

void DiamondsRecoveryOnePage::UpdateData(const json&) {
  FlushPageView();
  DiamondsRecoveryCtrl::ReqServerUseTime(circle_ ? DiamondsRecoveryType::CircleList : DiamondsRecoveryType::ItemList);
}

void DiamondsRecoveryOnePage::FlushPageView() {
  SetItemList();
  // The circle list has no period, so its time text is blanked and no config is read.
  if (circle_) {
    if (auto* t = view_ ? view_->GetNode<engine::Text>("oneTimeText2") : nullptr) t->SetString("");
    return;
  }
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  SetPeriodLine("oneTimeText", cfg ? cfg->itemRecycleDay : 0);
}

void DiamondsRecoveryOnePage::SetItemList() {
  if (!grid_) return;
  grid_->SetDataList(Rows(circle_));
  // A rebuild can reorder the rows, so the view returns to the first band instead of keeping an
  // offset that now shows other items.
  grid_->JumpToTop();
}

void DiamondsRecoveryOnePage::DeleteMe() { ReleaseGrid(); }

// ---- tab 4 ----

std::vector<RecoverySuitRow> DiamondsRecoveryTaoZhuangPage::Rows(const YuanBaoRecycleCfg& cfg) {
  std::vector<RecoverySuitRow> rows = DiamondsRecoveryCtrl::GetSuitRows(cfg);
  // Same ranking as the item lists, but with the suit id for the counts and IsSuitInBag for
  // ownership.
  auto band = [](const RecoverySuitRow& r) {
    return diamonds_recovery::Band(Use(DiamondsRecoveryType::Suit, r.suits.suitId),
                                   DiamondsRecoveryCtrl::IsSuitInBag(r.suits));
  };
  SafeSort(rows, [&](const RecoverySuitRow& a, const RecoverySuitRow& b) {
    const int ba = band(a), bb = band(b);
    if (ba != bb) return ba < bb;
    return a.suits.suitId < b.suits.suitId;
  });
  return rows;
}

void DiamondsRecoveryTaoZhuangPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  MakeGrid(view, "taozhuangPane", "taozhuangItemCell", 1, 75, [](json tpl) {
    return engine::RefPtr<BaseRender>(engine::MakeRef<DiamondsRecoveryTaoZhuanCell>(std::move(tpl)));
  });
  BindChange([this] { SetItemList(); });
  // The popup list is optional: without its pane popup_grid_ stays null and the popup opens
  // without rows.
  if (engine::Node* pane = view->GetNode("tzlistPane")) {
    const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("zoahzuancell");
    const json tpl = ph ? ph->template_node : json();
    const engine::Size s = pane->GetContentSize();
    popup_grid_ = std::make_unique<GridScroll>();
    // One column as wide as the pane. The row height must stay kRowHeight, since PopupHeight sizes
    // the background from it.
    popup_grid_->Create(pane, 0, 0, s.width, s.height, 1, s.width, kRowHeight, [tpl] {
      return engine::RefPtr<BaseRender>(engine::MakeRef<DiamondsRecoveryTaoZhuangNameCell>(tpl));
    });
    if (popup_grid_->GetView()) popup_grid_->GetView()->SetName("tz_item_grid");
  }
  // Needs view_, so it has to follow the assignment above.
  HidePopup();
  // Kept in its own member because change_binding_ already holds the data change subscription.
  suit_binding_ = ScopedBinding(GlobalEventSystem::Bind(DiamondsRecoveryEvent::DiamondsRecoveryTaoZhuanChange,
                                                        [this](int index) { OnRecoveryTaoZhuanChange(index); }));
}

void DiamondsRecoveryTaoZhuangPage::HidePopup() {
  if (engine::Node* popup = view_ ? view_->GetNode("layout_taozaunlist") : nullptr) popup->SetVisible(false);
}

void DiamondsRecoveryTaoZhuangPage::UpdateData(const json&) {
  // Showing the tab again closes a popup left open earlier.
  HidePopup();
  SetItemList();
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  SetPeriodLine("taozhuanTimeText", cfg ? cfg->suitRecycleDay : 0);
  DiamondsRecoveryCtrl::ReqServerUseTime(DiamondsRecoveryType::Suit);
}

void DiamondsRecoveryTaoZhuangPage::SetItemList() {
  if (!grid_) return;
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  grid_->SetDataList(cfg ? Rows(*cfg) : std::vector<RecoverySuitRow>{});
  grid_->JumpToTop();
}

void DiamondsRecoveryTaoZhuangPage::OnRecoveryTaoZhuanChange(int suit_index) {
  engine::Node* popup = view_ ? view_->GetNode("layout_taozaunlist") : nullptr;
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  // suit_index counts from 1 in config order, not in the sorted order of the grid; an index
  // outside the list is ignored.
  if (!popup || !cfg || suit_index < 1 || suit_index > static_cast<int>(cfg->suits.size())) return;
  // Refers into the local config copy, so it must not be kept beyond this call.
  const RecoverySuit& suit = cfg->suits[static_cast<std::size_t>(suit_index - 1)];
  // The full-screen click layer is created at the first opening and reused until DeleteMe. A click
  // on it hides the popup.
  if (!popup_layer_) {
    const engine::Size screen =
        HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetSize() : engine::Size{1280, 720};
    popup_layer_ = engine::MakeRef<engine::Layout>();
    popup_layer_->SetContentSize(screen);
    popup_layer_->SetTouchEnabled(true);
    popup_layer_->SetName("tz_popup_layer");
    // Order -1 puts the layer behind the popup's own contents.
    popup->AddChild(popup_layer_, -1);
    XUI::AddClickEventListener(popup_layer_.get(), [this](engine::Node*) { HidePopup(); });
  }
  // The layer is a child of the popup but has to start at the screen's origin. For an unscaled
  // popup whose own origin is at (300, 200) this gives (-300, -200). It is worked out at each
  // opening, so a moved popup is still covered.
  popup_layer_->SetPosition(popup->ConvertToNodeSpace({0, 0}));
  popup->SetVisible(true);
  if (popup_grid_) {
    popup_grid_->SetDataList(suit.items);
    popup_grid_->JumpToTop();
  }
  // Five items give 5 * 41 + 10 = 215 for the background. The grid is then placed at 215 / 2 - 5 =
  // 102.5, half the height of the rows alone.
  const double h = PopupHeight(suit.items.size());
  if (engine::Node* bg = view_->GetNode("tzbgPic")) bg->SetContentSize({kPopupWidth, h});
  if (popup_grid_ && popup_grid_->GetView()) {
    engine::Node* v = popup_grid_->GetView();
    v->SetPosition(v->GetPosition().x, h / 2 - 5);
  }
}

void DiamondsRecoveryTaoZhuangPage::DeleteMe() {
  // Released before the popup parts, so a suit event cannot open a popup that is being taken
  // apart.
  suit_binding_ = ScopedBinding();
  if (popup_grid_ && popup_grid_->GetView()) popup_grid_->GetView()->RemoveFromParent();
  popup_grid_.reset();
  // The popup node also holds a reference to the layer, so dropping ours alone would leave it in
  // the scene with a click handler pointing at this page.
  if (popup_layer_) popup_layer_->RemoveFromParent();
  popup_layer_ = nullptr;
  ReleaseGrid();
}

// ---- tab 5 ----

std::vector<RecoveryBossRow> DiamondsRecoveryBossPage::Rows(const YuanBaoRecycleCfg& cfg) {
  std::vector<RecoveryBossRow> rows;
  // Bosses marked isDelete in the config are not listed.
  for (const RecoveryBoss& b : cfg.bosses)
    if (!b.isDelete) rows.push_back({b});
  SafeSort(rows, [](const RecoveryBossRow& a, const RecoveryBossRow& b) {
    auto taken = [](const RecoveryBossRow& r) {
      const UseTimeInfo u = Use(DiamondsRecoveryType::FirstKill, r.config.bossId);
      // Here a count below zero also means taken. Taken bosses go last, and each group is ordered
      // by boss id.
      return u.roleNum <= 0 || u.serverNum <= 0;
    };
    const bool ta = taken(a), tb = taken(b);
    if (ta != tb) return !ta;
    return a.config.bossId < b.config.bossId;
  });
  return rows;
}

void DiamondsRecoveryBossPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  MakeGrid(view, "bossPane", "bossItemCell", 1, 75, [](json tpl) {
    return engine::RefPtr<BaseRender>(engine::MakeRef<DiamondsRecoveryBossCell>(std::move(tpl)));
  });
  BindChange([this] { FlushPageView(); });
  XUI::AddClickEventListener(view->GetNode("bossBtn_tip"), [](engine::Node*) { ShowTip("BossTitle_content"); });
}

void DiamondsRecoveryBossPage::UpdateData(const json&) {
  FlushPageView();
  DiamondsRecoveryCtrl::ReqServerUseTime(DiamondsRecoveryType::FirstKill);
}

void DiamondsRecoveryBossPage::FlushPageView() {
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  if (grid_) grid_->SetDataList(cfg ? Rows(*cfg) : std::vector<RecoveryBossRow>{});
  SetPeriodLine("bossTimeText", cfg ? cfg->firstKillDay : 0);
}

void DiamondsRecoveryBossPage::DeleteMe() { ReleaseGrid(); }

// ---- tab 6 ----

void DiamondsRecoveryLogPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  MakeGrid(view, "logPane", "logItemCell", 1, 75, [](json tpl) {
    return engine::RefPtr<BaseRender>(engine::MakeRef<DiamondsRecoveryLogCell>(std::move(tpl)));
  });
  // The log changes with the consign records, not with the use counts, so BindChange is not used.
  // Storing the binding in the same member lets ReleaseGrid drop it as for the other pages.
  change_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_DATA_UPDATE, [this] { SetItemList(); }));
}

void DiamondsRecoveryLogPage::UpdateData(const json&) { SetItemList(); }

// Records appear in the order ConsignData returns them, and without ConsignData the grid keeps
// what it shows.
void DiamondsRecoveryLogPage::SetItemList() {
  if (grid_ && ConsignData::Instance)
    grid_->SetDataList(ConsignData::Instance->GetRecordList(ConsignData::kRecycleLogList));
}

void DiamondsRecoveryLogPage::DeleteMe() { ReleaseGrid(); }
