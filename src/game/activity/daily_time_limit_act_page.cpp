/*
 * Lists the time-limited activities, running ones first, and shows the details of the selected
 * one. UpdateActList sorts the records, gives the list copies and reselects the stored place.
 * Selecting a row copies it into cur_act_data_, from which FlushContentView draws the texts,
 * rewards and join button. UpdateData can also pick an activity by its id, looking up its place in
 * res_. InitPage has to run before any of this, and DeleteMe returns the page to its state before
 * InitPage.
 */
#include "game/activity/daily_time_limit_act_page.h"

#include <algorithm>
#include <limits>

#include "engine/list_view.h"
#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"

namespace {

constexpr double kRuleWidth = 455;
constexpr double kRuleSpace = 10;
// The scores only need to be distinct and in this order; KeyTime also switches on them to tell the
// groups apart.
constexpr int kScoreRunning = 10000;
constexpr int kScoreComing = 1000;
constexpr int kScoreEnded = 100;
constexpr int kScoreOtherDay = 10;

using Row = ActivityOpenRecord;

bool RunningNow(const Row& r) { return r.is_open_today == 1 && r.is_over == 0 && r.is_open == 1; }

using node_util::Show;

}  // namespace

// ---- row ----

void DailyTimeLimitActItemRender::CreateChild() { BuildFromLayout(); }

void DailyTimeLimitActItemRender::OnFlush() {
  // The list holds records by value, so the lookup type is Row and not a pointer to it.
  const auto* r = GetDataAs<Row>();
  if (!r) return;
  if (auto* bg = FindNode<engine::ImageView>("img_act_bg")) {
    bg->LoadTexture(ResPath::GetBigPainting("activity_bg_" + std::to_string(r->icon), true));
    bg->SetGrey(!RunningNow(*r));
  }
  const bool lev = r->is_lev == 1, today = r->is_open_today == 1;
  // The conditions of the first four marks exclude one another, so a row shows at most one of
  // them. A row with its level met and a non-zero act_max_num gets no end mark.
  Show(FindNode("img_end"), today && r->is_over == 1 && !(lev && r->act_max_num != 0));
  Show(FindNode("img_not_open"), !today && lev && r->act_max_num == 0);
  Show(FindNode("img_not_start"), lev && today && r->is_over == 0 && r->is_open == 0);
  Show(FindNode("img_notlev"), !lev && r->is_over != 1);
  // Independent of the marks above: with notification on, a remaining count of 1 out of 3 shows
  // the flag, 3 out of 3 does not.
  Show(FindNode("img_flag"), lev && r->act_max_num != 0 && r->act_isNotify && r->act_remain_num < r->act_max_num);
}

void DailyTimeLimitActItemRender::OpenView() {
  const auto* r = GetDataAs<Row>();
  if (r && ActivityCtrl::Instance) ActivityCtrl::Instance->OpenTip(*r);
}

// ---- sorting ----

int DailyTimeLimitActPage::GroupScore(const Row& r) {
  // is_over is tested before is_open, so a finished activity counts as ended even if is_open is
  // still 1. The level matters only for activities of another day.
  if (r.is_open_today == 1) {
    if (r.is_over == 1) return kScoreEnded;
    return r.is_open == 1 ? kScoreRunning : kScoreComing;
  }
  return r.is_lev == 1 ? kScoreOtherDay : 0;
}

// Gives the time that orders rows within one group, the smaller first. It starts from the first
// window's start, and the cases below replace that where another window fits better. Without
// windows it is 0.
int DailyTimeLimitActPage::KeyTime(const Row& r, int now) {
  const auto& w = r.time_info;
  if (w.empty()) return 0;
  int key = w.front().first;
  switch (GroupScore(r)) {
    case kScoreRunning:
      // Takes the start of the window now lies in, both ends excluded. With windows 1000 to 1100
      // and 1900 to 2000, a now of 1930 gives 1900.
      for (const auto& [start, end] : w)
        if (start < now && now < end) key = start;
      break;
    case kScoreComing:
      // Between the first two starts the second is next: with starts 1000 and 1900, a now of 1200
      // gives 1900, while 900 keeps 1000.
      if (w.size() >= 2 && w[0].first < now && now < w[1].first) key = w[1].first;
      break;
    // Picks the latest start already passed.
    case kScoreEnded:
      for (const auto& win : w)
        if (now > win.first && key < win.first) key = win.first;
      break;
    case kScoreOtherDay:
      // Takes the earliest start, in whatever order the windows are stored.
      for (const auto& win : w) key = std::min(key, win.first);
      break;
    default:
      break;
  }
  return key;
}

std::vector<const Row*> DailyTimeLimitActPage::SortedRows(std::vector<const Row*> rows, int now) {
  // Null rows must go before the sort, because the comparison dereferences both sides.
  std::erase_if(rows, [](const Row* r) { return !r || r->is_all_day; });
  // The stable sort keeps the incoming order for equal keys. Using one fixed now for all
  // comparisons keeps the ordering consistent while it runs.
  std::stable_sort(rows.begin(), rows.end(), [now](const Row* a, const Row* b) {
    const int sa = GroupScore(*a), sb = GroupScore(*b);
    if (sa != sb) return sa > sb;
    return KeyTime(*a, now) < KeyTime(*b, now);
  });
  return rows;
}

// An activity with act_max_num 0 must also be open today; a non-zero act_max_num lifts that
// condition.
bool DailyTimeLimitActPage::CanJoin(const Row& r) {
  return r.is_lev == 1 && r.is_open == 1 && r.is_over == 0 && (r.act_max_num != 0 || r.is_open_today == 1);
}

// ---- page ----

void DailyTimeLimitActPage::InitPage(XuiBaseView* view) {
  // A repeated call clears the old state first; otherwise cells_ would grow by another set of
  // cells.
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  for (int i = 1; i <= kRewardCells; ++i) {
    const std::string ph_name = "ph_time_gift_cell_" + std::to_string(i);
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(ph_name);
    engine::Node* parent = view_->GetNode("layout_time_gift_cells");
    // A skipped cell is not stored, so cells_ can be shorter than kRewardCells.
    if (!ph || !parent) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("time_gift_cell_" + std::to_string(i));
    cell->SetAnchorPoint({0.5, 0.5});
    // The anchor is the cell's centre, so it goes to the placeholder's centre: x 10 and width 80
    // give 50.
    cell->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    cell->SetVisible(false);
    parent->AddChild(cell, 5);
    cells_.push_back(cell);
  }
  list_ = MakeLayoutList<DailyTimeLimitActItemRender>(
      *view_, view_->GetNode("layout_activity_dailytime"), "ph_activity_time_limited_list",
      "ph_activity_time_limited_item", {.name = "time_limited_list", .interval = 3, .margin = 3, .z = 5});
  if (list_) {
    list_->SetTailMaskImg(engine::ImageView::Create(ResPath::GetCommon("list_tail")));
    // Set before the first fill, so that the selection made in UpdateActList can reach the detail
    // panel.
    list_->SetSelectCallBack([this](BaseRender* cell, int) { SelectActivityTypeCallback(cell); });
    UpdateActList();
  }
  for (const char* name : {"rich_time_acti_lev", "rich_time_acti_time"})
    if (engine::Node* n = view_->GetNode(name)) n->SetAnchorPoint({0, 0.5});
  if (engine::Node* join = view_->GetNode("btn_time_join"))
    XUI::AddClickEventListener(join, [this](engine::Node*) { OnAcitiviJoinBtn(); });
}

void DailyTimeLimitActPage::UpdateActList() {
  if (!list_ || !ActivityData::Instance) return;
  const auto& all = ActivityData::Instance->GetTotalShowActCfgs(default_act_type);
  // res_ keeps pointers in display order, which lets UpdateData turn an activity id into a place
  // in the list.
  res_ = SortedRows(std::vector<const Row*>(all.begin(), all.end()), ActivityData::GetNowShortTime());
  std::vector<Row> rows;
  rows.reserve(res_.size());
  for (const Row* r : res_) rows.push_back(*r);
  list_->SetDataList(rows);
  list_->JumpToTop();
  for (BaseRender* cell : list_->GetAllItems())
    if (cell) cell->SetName("time_limited_row_" + std::to_string(cell->GetIndex()));
  // A place past a shrunk list selects nothing: the panel keeps what it showed.
  list_->SelectIndex(selec_index_);
}

void DailyTimeLimitActPage::UpdateData(const nlohmann::json& param_t) {
  if (!view_) return;
  UpdateActList();
  if (!param_t.is_object() || !list_) return;
  // The id sits one level down under the same key: {"activityId": {"activityId": 5}}. Any other
  // shape leaves the refreshed list with its stored selection.
  auto it = param_t.find("activityId");
  if (it == param_t.end() || !it->is_object()) return;
  const auto id = it->find("activityId");
  if (id == it->end() || !id->is_number_integer()) return;
  for (std::size_t i = 0; i < res_.size(); ++i)
    if (res_[i]->act_id == id->get<std::int64_t>()) {
      // List places count from 1, so res_[0] is place 1. Storing the place lets later refreshes
      // select it again.
      selec_index_ = static_cast<int>(i) + 1;
      list_->SelectIndex(selec_index_);
      return;
    }
}

void DailyTimeLimitActPage::SelectActivityTypeCallback(BaseRender* cell) {
  const Row* r = cell ? cell->GetDataAs<Row>() : nullptr;
  if (!r) return;
  // A copy, so the panel and the join button do not depend on the row once the list is rebuilt.
  cur_act_data_ = *r;
  FlushContentView();
}

void DailyTimeLimitActPage::FlushContentView() {
  if (!view_ || !cur_act_data_) return;
  const Row& r = *cur_act_data_;
  if (auto* t = view_->GetNode<engine::RichText>("rich_time_acti_lev"))
    RichTextUtil::ParseRichText(t, r.act_condDesc, 20);
  if (auto* t = view_->GetNode<engine::RichText>("rich_time_acti_time"))
    RichTextUtil::ParseRichText(t, r.act_timeDesc, 20);
  if (auto* scroll = view_->GetNode<engine::ScrollView>("scroll_base_rules")) {
    engine::Layout* inner = scroll->GetInnerContainer();
    // The rules text is created on first use and found again by name afterwards.
    auto* rules = dynamic_cast<engine::RichText*>(inner ? inner->GetChildByName("rich_rules") : nullptr);
    if (!rules && inner) {
      auto made = engine::RichText::Create();
      made->SetName("rich_rules");
      made->SetAnchorPoint({0, 1});
      scroll->AddToContainer(made, 1);
      rules = made.get();
    }
    if (rules) {
      // Wrap width and spacing are set before the height is read, since both affect it.
      rules->SetWrapWidth(kRuleWidth);
      rules->SetVerticalSpace(kRuleSpace);
      RichTextUtil::ParseRichText(rules, r.act_ruleDesc, 22, COLOR3B::WHITE);
      const engine::Size view_size = scroll->GetContentSize();
      // The inner area is never lower than the visible one: in a view 200 high, a text of 300
      // gives 310 and one of 100 gives 200. The text hangs from its top edge at h, so short rules
      // also start at the top.
      const double h = std::max(rules->GetLaidOutSize().height + 10, view_size.height);
      scroll->SetInnerContainerSize({view_size.width, h});
      rules->SetPosition(0, h);
      scroll->JumpToTop();
    }
  }
  // Rewards by position; an award without an item to show leaves its cell hidden.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    std::optional<ItemDataWrapper> item;
    if (i < r.act_showAwards.size()) {
      const AwardRecord& a = r.act_showAwards[i];
      const int id = a.id.value_or(0);
      // An award without an id is looked up by its type as a virtual item; a type with no such
      // item gives 0, and the cell stays hidden.
      const int item_id = id == 0 ? ItemData::GetVirtualItemId(a.type).value_or(0) : id;
      if (item_id > 0) {
        ItemDataWrapper w;
        w.item_id = item_id;
        w.num = a.count.value_or(1);
        w.is_bind = 0;
        item = w;
      }
    }
    // Also hides cells beyond the end of the award list, so a shorter list leaves no rewards of
    // the previous activity behind.
    cells_[i]->SetVisible(item.has_value());
    if (item) cells_[i]->SetData(*item);
  }
  if (auto* join = view_->GetNode<engine::Button>("btn_time_join")) {
    join->SetEnabled(CanJoin(r));
    join->SetBright(CanJoin(r));
  }
}

void DailyTimeLimitActPage::OnAcitiviJoinBtn() {
  if (!cur_act_data_) return;
  const int act_id = cur_act_data_->act_id;
  const int tele = cur_act_data_->act_teleId;
  // A teleport id with no answer counts as false and takes the guidance request. The window closes
  // after either route.
  if (ActivityData::IsSwitchToOtherView(tele).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(tele));
  } else if (ActivityCtrl::Instance) {
    ActivityCtrl::Instance->SendActiveGuidanceReq(act_id);
  }
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Activity);
}

void DailyTimeLimitActPage::DeleteMe() {
  list_.reset();
  cells_.clear();
  res_.clear();
  cur_act_data_.reset();
  selec_index_ = 1;
  // With view_ null, UpdateData and FlushContentView return at once until the next InitPage.
  view_ = nullptr;
}
