/*
 * Fills the window that lists the records of ActivityData's list 1 and shows the texts and rewards
 * of the selected one. The rows hold pointers to records that ActivityData owns and updates, and
 * derive their stamps, colour and join button from the state flags in them. A selection runs
 * through OnSelect, which copies the record into cur_act_data and asks for a flush with the key
 * "content"; OnFlush then calls FlushContent to fill the detail texts and reward cells.
 * LoadCallBack has to build the list and the cells before they can show anything, and
 * ReleaseCallBack drops them together with the copy.
 */
#include "game/activity/activity_daily_limited_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/format_text.h"

namespace {

constexpr double kTimeFontSize = 22;
constexpr double kLineSpacing = 5;
constexpr double kListSpacing = 3;

using node_util::Show;

engine::Color3B C(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The cells read their record as a pointer to const.
std::vector<const ActivityOpenRecord*> DailyList() {
  // The pointers are copied into a list of their own, so a later sort of ActivityData's vector
  // does not reorder this one; without ActivityData it is empty.
  std::vector<const ActivityOpenRecord*> out;
  if (ActivityData::Instance)
    for (const ActivityOpenRecord* r : ActivityData::Instance->GetTotalShowActCfgs(1))
      if (r) out.push_back(r);
  return out;
}

}  // namespace

// ---- cell ----

DayLimitedTypeRender::Marks DayLimitedTypeRender::MarksOf(const ActivityOpenRecord& r) {
  const bool t = r.is_open_today == 1, o = r.is_open == 1, v = r.is_over == 1;
  const bool counted = r.act_max_num != 0;
  Marks m;
  // A level that is too low outranks the rest: the row can show end or notlev, and join stays off.
  // A record that is over but not open today gets no stamp here.
  if (r.is_lev != 1) {
    m.end = t && v;
    m.notlev = !v;
    return m;
  }
  // A record with a count limit gets no end or not_open stamp. With act_max_num 3 and
  // act_remain_num 2 the flag shows if act_isNotify is set; at 3 of 3 it goes out, and for a
  // record open today ActivityData::RefreshRecord then sets is_over, which takes join away.
  if (counted) {
    m.join = o && !v;
    m.not_start = t && !o && !v && !r.is_all_day;
    m.flag = r.act_isNotify && r.act_remain_num < r.act_max_num;
    return m;
  }
  // These four tests exclude each other and cover every case, so exactly one mark is set.
  m.join = t && o && !v;
  m.not_start = t && !o && !v;
  m.end = t && v;
  m.not_open = !t;
  return m;
}

COLOR3B DayLimitedTypeRender::ColourOf(const ActivityOpenRecord& r) {
  if (r.is_open_today != 1) return COLOR3B::GRAY;
  if (r.is_over == 1) return COLOR3B::GRAY;
  // Green needs both an open window and a sufficient level; a record still waiting, or open above
  // the player's level, stays white.
  return r.is_open == 1 && r.is_lev == 1 ? COLOR3B::BRIGHT_GREEN : COLOR3B::WHITE;
}

const char* DayLimitedTypeRender::RankImage(int rank) {
  if (rank == 1 || rank == 2) return "rank_12";
  if (rank == 3 || rank == 4) return "rank_34";
  return "rank_5";
}

const ActivityOpenRecord* DayLimitedTypeRender::Record() const {
  // The cell's data is itself a pointer, so GetDataAs yields a pointer to it and one more step
  // reaches the record. Callers have to allow for null.
  const ActivityOpenRecord* const* r = GetDataAs<const ActivityOpenRecord*>();
  return r ? *r : nullptr;
}

void DayLimitedTypeRender::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("btn_limited_join"), [this](engine::Node*) { OnAcitiviJoinBtn(); });
}

void DayLimitedTypeRender::OnFlush() {
  SetName("daily_limited_row_" + std::to_string(GetIndex()));
  const ActivityOpenRecord* r = Record();
  if (!r) return;
  const COLOR3B colour = ColourOf(*r);
  // One line of times goes to the first text, more to the second.
  std::vector<std::string> lines;
  std::string::size_type from = 0;
  // The split serves only to count the lines; the full text is what gets shown. The test is <= so
  // that an empty text still counts as one line. Two times on separate lines give 2, and one time
  // followed by a line break also gives 2.
  while (from <= r->act_timeDesc.size()) {
    const auto nl = r->act_timeDesc.find('\n', from);
    lines.push_back(r->act_timeDesc.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  auto* one = FindNode<engine::RichText>("rich_open_time");
  auto* two = FindNode<engine::RichText>("rich_open_time_2");
  // Both texts are emptied first, since the row may have shown a record with another number of
  // lines before and would otherwise keep that text too.
  if (one) RichTextUtil::ParseRichText(one, "", kTimeFontSize, colour);
  if (two) RichTextUtil::ParseRichText(two, "", kTimeFontSize, colour);
  if (lines.size() <= 1) {
    if (one) RichTextUtil::ParseRichText(one, r->act_timeDesc, kTimeFontSize, colour);
  } else if (two) {
    two->SetVerticalSpace(kLineSpacing);
    RichTextUtil::ParseRichText(two, r->act_timeDesc, kTimeFontSize, colour);
  }
  if (auto* img = FindNode<engine::ImageView>("img_limited_icon"))
    img->LoadTexture(ResPath::GetActIcon("act_icon_" + std::to_string(r->icon)));
  if (auto* img = FindNode<engine::ImageView>("img_limited_name"))
    img->LoadTexture(ResPath::GetActIcon("act_word_" + std::to_string(r->icon)));
  if (auto* t = FindNode<engine::Text>("txt_lv_cond")) {
    t->SetString(FormatText(Language::Text("Activity", "LevCond"), r->act_levelLimit.first, r->act_levelLimit.second));
    t->SetTextColor(C(colour));
  }
  const Marks m = MarksOf(*r);
  Show(FindNode("btn_limited_join"), m.join);
  Show(FindNode("img_limited_not_start"), m.not_start);
  Show(FindNode("img_limited_end"), m.end);
  Show(FindNode("img_limited_not_open"), m.not_open);
  Show(FindNode("img_limited_notlev"), m.notlev);
  Show(FindNode("img_limited_flag"), m.flag);
  if (const std::optional<ActivityData::AchieveRow> a = ActivityData::GetOneAchieveCfgByAchiID(r->act_acheveid)) {
    const int done = AchieveData::Instance ? AchieveData::Instance->GetAchieveFinishCount(a->eventId) : 0;
    const std::string progress = std::to_string(done) + "/" + std::to_string(a->count);
    auto* rest = FindNode<engine::RichText>("txt_rest_join_time");
    auto* degree = FindNode<engine::RichText>("txt_activedegree");
    const bool finished = r->is_finish == 1;
    if (rest)
      RichTextUtil::ParseRichText(rest,
                                  finished ? Language::Text("Activity", "Descfinish")
                                           : FormatText(Language::Text("Activity", "Descfinish_2"), progress),
                                  22);
    if (degree)
      RichTextUtil::ParseRichText(
          degree, FormatText(Language::Text("Activity", finished ? "Descachieve" : "Descachieve_2"), a->award_count),
          24);
  }
  if (auto* img = FindNode<engine::ImageView>("rank_limited_icon"))
    img->LoadTexture(ResPath::GetActivityPic(RankImage(r->act_rank)));
}

void DayLimitedTypeRender::CreateSelectEffect() {
  engine::Node* bg = FindNode("img9_limited_bg");
  if (!bg) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  auto frame = engine::MakeRef<engine::ImageView>();
  frame->LoadTexture(ResPath::GetCommon("img9_173"));
  frame->SetScale9Enabled(true);
  frame->SetContentSize(bg->GetContentSize());
  frame->SetAnchorPoint(bg->GetAnchorPoint());
  frame->SetPosition(bg->GetPosition().x, bg->GetPosition().y);
  frame->SetName("daily_limited_select");
  AddChild(frame, 999);
  select_effect = frame;
}

void DayLimitedTypeRender::OnAcitiviJoinBtn() {
  const ActivityOpenRecord* r = Record();
  if (!r || !ActivityCtrl::Instance) return;
  // The record belongs to ActivityData and is rewritten by its refresh, so GoToActivity gets a
  // copy whose values cannot change under it. The window closes after the jump has been asked for.
  const ActivityOpenRecord copy = *r;
  ActivityCtrl::Instance->GoToActivity(copy);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::DailyLimitedActivity);
}

void DayLimitedTypeRender::OpenView() {
  const ActivityOpenRecord* r = Record();
  if (r && ActivityCtrl::Instance) ActivityCtrl::Instance->OpenTip(*r);
}

// ---- window ----

ActivityDailyLimitedView::ActivityDailyLimitedView() {
  is_modal = true;
  texture_path_list = {"res/xui/shangcheng.png", "res/xui/activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"activity_ui_cfg", 7, {0}}, E{"common_ui_cfg", 2, {0}}};
}

ActivityDailyLimitedView::~ActivityDailyLimitedView() = default;

BaseCell* ActivityDailyLimitedView::GetRewardCell(int i) const {
  // Slots count from 1 to 6, the array from 0. Null comes back for 0 or 7, and also for a slot
  // whose placeholder was missing or whose cell is not built yet.
  return i >= 1 && i <= kRewardCells ? cell_gift_list[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

void ActivityDailyLimitedView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  act_type_list = MakeLayoutList<DayLimitedTypeRender>(
      *this, GetNode("layout_daily_limited"), "ph_daily_limited_list", "ph_daily_limited_item",
      {.name = "daily_limited_list", .interval = kListSpacing, .z = 10});
  if (act_type_list) {
    // Set before SelectIndex further down, because the first selection has to reach OnSelect to
    // fill the detail part.
    act_type_list->SetSelectCallBack([this](BaseRender* cell, int) { OnSelect(cell); });
  }
  engine::Node* cells = GetNode("layout_daily_limited_gifts");
  for (int i = 1; i <= kRewardCells; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_daily_limited_gift_" + std::to_string(i));
    if (!ph || !cells) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("daily_limited_gift_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    cells->AddChild(cell, 300);
    cell_gift_list[static_cast<std::size_t>(i - 1)] = std::move(cell);
  }
  if (act_type_list) {
    act_type_list->SetDataList(DailyList());
    act_type_list->JumpToTop();
    act_type_list->SelectIndex(selec_index);
  }
}

void ActivityDailyLimitedView::OpenCallBack() {
  if (ActivityCtrl::Instance) ActivityCtrl::Instance->SendActiveTimesReq();
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityDailyLimitedView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityDailyLimitedView::OnSelect(BaseRender* cell) {
  const ActivityOpenRecord* const* r = cell ? cell->GetDataAs<const ActivityOpenRecord*>() : nullptr;
  if (!r || !*r) return;
  // A copy rather than the pointer: the detail texts then do not depend on how long the record
  // lives or on later changes to it.
  cur_act_data = **r;
  Flush(0, "content");
}

void ActivityDailyLimitedView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  if (!param_t.is_object()) return;
  // Both keys may come in one call. "all" fetches the rows again in ActivityData's present order,
  // and "content" redraws the detail texts from the stored copy.
  if (param_t.contains("all") && act_type_list) act_type_list->SetDataList(DailyList());
  if (param_t.contains("content")) FlushContent();
}

void ActivityDailyLimitedView::FlushContent() {
  if (!cur_act_data) return;
  const ActivityOpenRecord& r = *cur_act_data;
  if (auto* t = GetNode<engine::RichText>("rich_limited_lev")) RichTextUtil::ParseRichText(t, r.act_condDesc, 20);
  if (auto* t = GetNode<engine::RichText>("rich_limited_time")) RichTextUtil::ParseRichText(t, r.act_timeDesc, 18);
  if (auto* t = GetNode<engine::RichText>("rich_limited_descrip"))
    RichTextUtil::ParseRichText(t, r.act_ruleDesc, 20, COLOR3B::G_W2);
  std::vector<ItemDataWrapper> items;
  for (const AwardRecord& a : r.act_showAwards) {
    // An award without an id, or with id 0, is shown by the virtual item of its type. If that
    // gives 0 too, the award is left out and the ones behind it move up a place.
    const int id = a.id.value_or(0) != 0 ? *a.id : ItemData::GetVirtualItemId(a.type).value_or(0);
    if (id == 0) continue;
    ItemDataWrapper item;
    item.item_id = id;
    item.num = a.count.value_or(0);
    item.is_bind = 0;
    items.push_back(item);
  }
  ShowItemsInCells(cell_gift_list, items);
}

void ActivityDailyLimitedView::ReleaseCallBack() {
  selec_index = 1;
  cur_act_data.reset();
  act_type_list.reset();
  for (auto& c : cell_gift_list) c.reset();
}
