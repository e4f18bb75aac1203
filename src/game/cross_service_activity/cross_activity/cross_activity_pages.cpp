/*
 * Builds two tab pages on nodes owned by a host window, which they hold as a bare pointer between
 * InitPage and DeleteMe. InitPage clears earlier state, creates the widgets and hooks up the
 * buttons; UpdateData then fills them from the activity data or the config tables. On the first
 * page the chosen list position decides which rewards and time text are shown. On the second, the
 * rewards are read when their pane is opened. Both share the cell helpers below, and both go
 * buttons use the same teleport id.
 */
#include "game/cross_service_activity/cross_activity/cross_activity_pages.h"

#include <algorithm>
#include <set>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/game_scene.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cell/cross_activity_cell.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"

using json = nlohmann::json;

namespace {

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The reward cells in rows under `parent`, hidden until filled.
template <std::size_t N>
void MakeCells(engine::Node* parent, std::array<engine::RefPtr<BaseCell>, N>& cells, int per_row, double step,
               const std::string& prefix) {
  // Cells are placed by their centres, filling rows from the top left. With 4 per row and a step
  // of 90, index 5 is column 1 of row 1, so x is 45 + 90 = 135 and y is height - 45 - 90. per_row
  // is a divisor and must not be zero.
  if (!parent) return;
  const double top = parent->GetContentSize().height - step / 2;
  for (std::size_t i = 0; i < N; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + std::to_string(i + 1));
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetPosition(step / 2 + step * static_cast<double>(i % per_row),
                      top - step * static_cast<double>(i / per_row));
    cell->SetVisible(false);
    parent->AddChild(cell);
    cells[i] = cell;
  }
}

template <std::size_t N>
void FillCells(std::array<engine::RefPtr<BaseCell>, N>& cells, const std::vector<AwardRecord>& awards) {
  // Awards beyond the N cells are not shown, and cells beyond the awards are hidden, so an empty
  // list clears what an earlier selection left.
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  for (std::size_t i = 0; i < N; ++i) {
    if (!cells[i]) continue;
    cells[i]->SetVisible(i < items.size());
    if (i < items.size()) cells[i]->SetData(items[i]);
  }
}

template <std::size_t N>
void DropCells(std::array<engine::RefPtr<BaseCell>, N>& cells) {
  for (auto& c : cells) {
    // The cell is detached first because letting go of this reference alone would leave it in the
    // parent's tree.
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
}

void GoAndClose(XuiBaseView* view) {
  ActivityCtrl::DoTelActionByTelId(CrossActivityPage::kTeleId);
  if (view) view->Close();
}

// Pads 0 to 9 with a zero, so 5 gives "05" and 30 stays "30".
std::string TwoDigits(int m) { return (m >= 0 && m < 10 ? "0" : "") + std::to_string(m); }

}  // namespace

// ---- today ----

std::vector<CrossTodayEntry> CrossActivityPage::TodayList(const CrossActivityData& data) {
  // Hidden rows are copied too and erased later, once the filler has joined them. front() needs a
  // row with at least one activity, and a row without a state counts as closed.
  std::vector<CrossTodayEntry> out;
  for (const auto& row : data.GetRows()) {
    CrossTodayEntry e;
    e.id = row->activities.front().id;
    e.showAwards = row->showAwards;
    e.timeText = Language::GetByKey("CrossActivity", "ActivityTime", std::to_string(e.id)).value_or("");
    e.noshow = row->noshow;
    e.state = CrossActivityData::GetRowState(*row).value_or(CrossSchedule::kClosed);
    e.sortIndex = CrossActivityData::GetSortIndex(*row, e.state);
    out.push_back(std::move(e));
  }
  // The filler keeps sort index 0 and is added last, so the stable sort leaves it behind rows that
  // also have 0. Sort indexes 5, 0 and 7 come out as 7, 5, 0 and then the filler.
  CrossTodayEntry filler;
  filler.id = kFillerId;
  out.push_back(filler);
  std::erase_if(out, [](const CrossTodayEntry& e) { return e.noshow; });
  std::stable_sort(out.begin(), out.end(),
                   [](const CrossTodayEntry& a, const CrossTodayEntry& b) { return a.sortIndex > b.sortIndex; });
  // Numbering waits for the final order, so index matches the 1-based positions that OnSelect
  // takes.
  for (std::size_t i = 0; i < out.size(); ++i) out[i].index = static_cast<int>(i) + 1;
  return out;
}

void CrossActivityPage::InitPage(XuiBaseView* view) {
  // Initialising again starts from nothing, so a second call adds no second set of cells or text.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<CrossActivityCell>(*view_, view_->GetNode("itemPane"), "ph_cross_act_list",
                                            "ph_cross_act_item", {.name = "cross_act_list", .interval = 6});
  if (list_) list_->SetSelectCallBack([this](BaseRender*, int i) { OnSelect(i); });
  if (auto* pane = view_->GetNode<engine::ScrollView>("messageTextPane")) {
    message_ = engine::RichText::Create();
    message_->SetName("cross_act_message");
    // The anchor is the top left corner, which is why OnSelect positions the text by its top edge.
    message_->SetAnchorPoint({0, 1});
    message_->SetWrapWidth(470);
    message_->SetContentSize({470, 150});
    pane->AddToContainer(message_);
  }
  MakeCells(view_->GetNode("itemList"), cells_, 4, 90, "cross_act_award_");
  XUI::AddClickEventListener(view_->GetNode("goBtn"), [this](engine::Node*) { GoAndClose(view_); });
}

void CrossActivityPage::UpdateData(const json& /*param_t*/) {
  // Does nothing until InitPage has made the list and the activity data exists.
  if (!list_ || !CrossActivityData::Instance) return;
  list_->SetDataList(TodayList(*CrossActivityData::Instance));
  list_->JumpToTop();
  list_->SelectIndex(1);
}

void CrossActivityPage::OnSelect(int position) {
  if (!list_) return;
  const auto& rows = list_->GetDataList();
  // Positions count from 1, so position 3 reads rows[2].
  if (position < 1 || static_cast<std::size_t>(position) > rows.size()) return;
  // The pointer form of any_cast gives null for another type instead of throwing, and such a row
  // is ignored.
  const CrossTodayEntry* e = std::any_cast<CrossTodayEntry>(&rows[static_cast<std::size_t>(position - 1)]);
  if (!e) return;
  // The filler cannot stay selected: the list goes back to the last real position, and the rewards
  // and text are left as they were.
  if (e->id == kFillerId) {
    list_->ChangeToIndex(nowSelectIndex);
    return;
  }
  FillCells(cells_, e->showAwards);
  if (message_) {
    message_->ClearElements();
    message_->PushBackElement(engine::RichSegment::MakeText(e->timeText, Colour(COLOR3B::OLIVE), 20));
    auto* pane = view_ ? view_->GetNode<engine::ScrollView>("messageTextPane") : nullptr;
    // The scrolled area is at least 150 high, so short text still starts at the top. A text 80
    // high gives h = 150 and one 220 high gives 220; its top edge is put at h in both cases.
    const double h = std::max(150.0, message_->GetLaidOutSize().height);
    if (pane) {
      pane->SetInnerContainerSize({pane->GetContentSize().width, h});
      message_->SetPosition(0, h);
      pane->JumpToTop();
    }
  }
  // Recorded only for a real row, as this is the position the filler branch returns to.
  nowSelectIndex = position;
}

BaseCell* CrossActivityPage::GetRewardCell(int n) const {
  return n >= 1 && n <= kRewardCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// Leaves nowSelectIndex alone. With list_ and view_ empty, UpdateData and OnSelect return early
// until the next InitPage.
void CrossActivityPage::DeleteMe() {
  list_.reset();
  if (message_) message_->RemoveFromParent();
  message_ = nullptr;
  DropCells(cells_);
  view_ = nullptr;
}

// ---- land war ----

ZongHengDaLuTimeLine CrossZongHengDaLuPage::TimeLine(int open_server_day, int open_day, std::array<int, 4> w, int hour,
                                                     int minute) {
  // Times become minutes of the day: 19:30 to 20:00 is 1170 to 1200, so 19:30 is inside and 20:00
  // is not. The end must be later on the same day than the start, since a range over midnight
  // matches no minute.
  const int now = hour * 60 + minute;
  const bool inside = open_server_day >= open_day && now >= w[0] * 60 + w[1] && now < w[2] * 60 + w[3];
  std::string text =
      FormatText(Language::Text("ZongHengDalu", "OpenTime"), w[0], TwoDigits(w[1]), w[2], TwoDigits(w[3]));
  // Before the open day the day notice is put in front of the hours, and the colour is red
  // whatever the clock says.
  if (open_server_day < open_day) text = FormatText(Language::Text("ZongHengDalu", "OpenTimeDay"), open_day) + text;
  return {text, inside ? "00ff00" : "ff0000"};
}

std::vector<AwardRecord> CrossZongHengDaLuPage::RewardList() {
  std::vector<AwardRecord> out;
  TablePtr rows = NamedTables::Get("CrossZongHengDaLuActivityGuideCfg");
  if (!rows || !rows->is_array()) return out;
  // One cell per award id whatever its type; an award without an id has nothing to repeat.
  std::set<int> seen;
  for (const json& row : *rows) {
    // Rows that are not objects or have no showAwards are skipped without dropping the rest.
    if (!row.is_object() || !row.contains("showAwards")) continue;
    for (const AwardRecord& a : ReadAwardRecords(row["showAwards"], "CrossZongHengDaLuActivityGuideCfg showAwards"))
      if (!a.id || seen.insert(*a.id).second) out.push_back(a);
  }
  return out;
}

void CrossZongHengDaLuPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  // Fifteen cells at eight per row make two rows, the second with seven. They stay empty until
  // ShowRewards fills them.
  MakeCells(view_->GetNode("showRewardPane"), cells_, kCellsPerRow, 80, "zhdl_award_");
  if (engine::Node* pane = view_->GetNode("zhdlShowRewardPane")) pane->SetVisible(false);
  XUI::AddClickEventListener(view_->GetNode("zhdlGoBtn"), [this](engine::Node*) { GoAndClose(view_); });
  XUI::AddClickEventListener(view_->GetNode("zhdlHelpBtn"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossServiceZongHengDaLuView);
  });
  XUI::AddClickEventListener(view_->GetNode("showRewardBtn"), [this](engine::Node*) { ShowRewards(); });
}

void CrossZongHengDaLuPage::UpdateData(const json& /*param_t*/) {
  if (!view_) return;
  TablePtr cfg = NamedTables::Get("CrossZongHengDaLuActivityOpenCfg");
  if (!cfg || !cfg->is_object()) return;
  const int open_day = cfg->contains("openDay") ? ReadInt((*cfg)["openDay"]).value_or(0) : 0;
  // Four zeros stand when openTime is missing or either pair cannot be read. That is an opening
  // from 0:00 to 0:00, which holds no minute, so the line is red.
  std::array<int, 4> w{};
  if (auto it = cfg->find("openTime"); it != cfg->end() && it->is_array() && it->size() == 2) {
    const auto a = ReadIntPair((*it)[0]), b = ReadIntPair((*it)[1]);
    if (a && b) w = {a->first, a->second, b->first, b->second};
  }
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const TimeCtrl::ClockTime clock = TimeCtrl::ClockOf(CrossActivityData::NowTime());
  const ZongHengDaLuTimeLine line = TimeLine(day, open_day, w, clock.hour, clock.minute);
  if (auto* t = view_->GetNode<engine::Text>("zhdlTimeText")) {
    t->SetString(line.text);
    const COLOR3B c = Str2C3b(line.colour);
    t->SetTextColor(Colour(c));
  }
  std::pair<int, int> need{0, 0};
  if (auto it = cfg->find("needCircleLv"); it != cfg->end()) need = ReadIntPair(*it).value_or(need);
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  if (auto* t = view_->GetNode<engine::Text>("zhdllvText")) {
    t->SetString(FormatText(Language::Text("ZongHengDalu", "NeedLvText"), need.first, need.second));
    // The pair holds the circle first and the level second, and both must be reached. With {2,
    // 80}, level 85 at circle 1 is still red.
    const bool met = level >= need.second && circle >= need.first;
    t->SetTextColor(Colour(met ? COLOR3B::BRIGHT_GREEN : COLOR3B{0xff, 0x00, 0x00}));
  }
}

void CrossZongHengDaLuPage::ShowRewards() {
  engine::Node* pane = view_ ? view_->GetNode("zhdlShowRewardPane") : nullptr;
  if (!pane) return;
  // The layer is made on the first showing and reused after that, hidden in between. Without a
  // parent for the pane there is no layer, but the pane still opens.
  if (!touch_layer_ && pane->GetParent()) {
    // A click anywhere outside the pane hides it.
    touch_layer_ = engine::Layout::Create();
    touch_layer_->SetName("zhdl_touch_layer");
    const engine::Size screen =
        engine::GameScene::Current() ? engine::GameScene::Current()->GetScreenSize() : engine::Size{1136, 640};
    touch_layer_->SetContentSize(screen);
    touch_layer_->SetAnchorPoint({0.5, 0.5});
    // The screen centre is converted into the parent's coordinates, so the centred layer covers
    // the screen wherever the parent lies.
    touch_layer_->SetPosition(pane->GetParent()->ConvertToNodeSpace({screen.width / 2, screen.height / 2}));
    touch_layer_->SetTouchEnabled(true);
    XUI::AddClickEventListener(touch_layer_.get(), [this](engine::Node*) {
      if (engine::Node* p = view_ ? view_->GetNode("zhdlShowRewardPane") : nullptr) p->SetVisible(false);
      if (touch_layer_) touch_layer_->SetVisible(false);
    });
    // One below the pane in z order, so the layer lies under the rewards.
    pane->GetParent()->AddChild(touch_layer_, pane->GetLocalZOrder() - 1);
  }
  if (touch_layer_) touch_layer_->SetVisible(true);
  pane->SetTouchEnabled(true);
  pane->SetVisible(true);
  FillCells(cells_, RewardList());
}

BaseCell* CrossZongHengDaLuPage::GetRewardCell(int n) const {
  return n >= 1 && n <= kRewardCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// Dropping the layer matters for reuse: ShowRewards creates one only when touch_layer_ is empty,
// and the next one must hang under the new view's pane.
void CrossZongHengDaLuPage::DeleteMe() {
  DropCells(cells_);
  if (touch_layer_) touch_layer_->RemoveFromParent();
  touch_layer_ = nullptr;
  view_ = nullptr;
}
