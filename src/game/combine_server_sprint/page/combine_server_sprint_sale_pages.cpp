/*
 * Draws the growth sprint page and the gift sale page, which serve several acts each and so keep
 * the chosen button in sprintData. SetPaneData stores the button, requests the act's record and
 * draws at once; later events pass through UpdatePane, which drops those of other acts. UpdatePane
 * fills the shared date and description and then calls the page's ShowRows for the list. The
 * countdown runs on a timer that captures the page, so DeleteMe has to cancel it along with the
 * event handlers.
 */
#include "game/combine_server_sprint/page/combine_server_sprint_sale_pages.h"

#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
using node_util::SetText;
using node_util::Show;
std::string Text(const char* key, int i) {
  return Language::Get("CombineServerSprintActivity", key, i).value_or(std::string());
}
std::string Text(const char* key) { return Language::Text("CombineServerSprintActivity", key); }
const OperateActRawRecord* Record(int id) {
  return OperateActivityData::Instance ? OperateActivityData::Instance->GetOperateActData(id).get() : nullptr;
}
}  // namespace

// ---- the cells ----

void SprintAwardsCellBase::CreateChild() {
  BuildFromLayout();
  items_.Build(FindNode("itemPane"), kItems, kItemStep, "sprint_item_");
}

// A band that names an item uses that item's name, left empty when its config is missing. Without
// an item the text is put together from the growth kind.
std::string CombineServerSprintPage4Cell::NameText(int need_id, int kind) {
  if (need_id > 0) {
    const ItemConfigPtr cfg = ItemData::Config(need_id);
    return FormatText(Text("NeedText2"), cfg ? std::string(cfg->name) : std::string());
  }
  return Text("UpText") + Text("GiftIndexName", kind);
}

void CombineServerSprintPage4Cell::CreateChild() {
  SprintAwardsCellBase::CreateChild();
  XUI::AddClickEventListener(FindNode("btn_get"), [this](engine::Node*) { GetReward(); });
}

void CombineServerSprintPage4Cell::OnFlush() {
  const SprintTargetRow* row = GetDataAs<SprintTargetRow>();
  if (!row) return;
  SetName("sprint_target_" + std::to_string(row->index));
  SetText(FindNode("lvText"), CombineServerSprintData::GetGiftName(row->idIndex, row->needValue));
  // NameText returns plain text, so it is escaped and cannot be read as rich text markup.
  if (auto* name = FindNode<engine::RichText>("nameText"))
    RichTextUtil::ParseRichText(name, RichTextUtil::Escape(NameText(row->needId, row->idIndex)), 20, Str2C3b("ffff00"));
  ShowAwards(row->awards);
  Show(FindNode("img_notFinish"), row->state == 0);
  Show(FindNode("btn_get"), row->state == 1);
  // Any state other than 0 and 1 counts as fetched, so one of the three nodes is always chosen.
  Show(FindNode("img_hasGet"), row->state != 0 && row->state != 1);
}

void CombineServerSprintPage4Cell::GetReward() {
  const SprintTargetRow* row = GetDataAs<SprintTargetRow>();
  // The act id comes from the row, because one cell class serves all growth sprints; index is the
  // target's position within its band.
  if (row && OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->ReqOperateActOpr(2, row->id, row->index);
}

void CombineServerSprintPage5Cell::CreateChild() {
  SprintAwardsCellBase::CreateChild();
  // Hidden until the first flush knows how many are left.
  Show(FindNode("overPic"), false);
  XUI::AddClickEventListener(FindNode("btn_get"), [this](engine::Node*) { GoToBuy(); });
}

void CombineServerSprintPage5Cell::OnFlush() {
  const SprintGiftRow* row = GetDataAs<SprintGiftRow>();
  if (!row) return;
  SetName("sprint_gift_" + std::to_string(row->index));
  if (auto* name = FindNode<engine::RichText>("giftNameText"))
    RichTextUtil::ParseRichText(name, row->name, 20);  // our own table's rich text, not a player's
  ShowAwards(row->awards);
  const std::string icon = RoleData::GetMoneyTypeIconByAwarType(tagAwardType::qatYuanbao);
  for (const char* n : {"img_cost", "img_cost_2"})
    if (auto* i = FindNode<engine::ImageView>(n)) i->LoadTexture(icon);
  XUI::SetStrikethrough(FindNode("oldMoneyText"), std::to_string(row->preNeedGoldNum), {243, 0, 0});
  SetText(FindNode("newMoneyText"), std::to_string(row->needGoldNum));
  // An unknown rest counts as none left, so a gift cannot be bought before its record is there.
  const bool left = row->rest.value_or(0) > 0;
  Show(FindNode("overPic"), !left);
  Show(FindNode("needPane"), left);
}

void CombineServerSprintPage5Cell::GoToBuy() {
  // Tests the rest once more rather than rely on needPane being hidden, so a sold-out row sends no
  // request.
  const SprintGiftRow* row = GetDataAs<SprintGiftRow>();
  if (row && row->rest.value_or(0) > 0 && OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(2, row->id, row->index, 1);
}

// ---- the shared page ----

SprintSalePageBase::~SprintSalePageBase() { DeleteMe(); }

// Counts to the midnight that closes the last day, that day included. With last_day 5, open_day 3
// and 36000 seconds of today gone, it is 86400 * 3 - 36000 = 223200. After the last day the result
// is zero or negative, which FlushTime shows as an empty text.
std::int64_t SprintSalePageBase::SecondsToEnd(int last_day, int open_day, std::int64_t now) {
  const std::int64_t of_day = now - TimeCtrl::ZeroTimeOf(now);
  return 86400 * (std::int64_t{last_day} - open_day + 1) - of_day;
}

// Unlike the ladders' Init, this builds a new list on every call in which the parent node and the
// placeholder are found, replacing the old one. The handlers are unbound before they are bound
// again, so that no event is handled twice.
template <class Cell>
void SprintSalePageBase::Init(XuiBaseView* view) {
  view_ = view;
  if (!view) return;
  {
    engine::Node* parent = view->GetNode(list_node_);
    const std::optional<XuiPlaceholder> ph = view->GetPlaceholder(cell_ph_);
    if (parent && ph) {
      const engine::Size s = parent->GetContentSize();
      my_list = std::make_unique<ListView>();
      my_list->Create(parent, 0, 0, s.width, s.height, LayoutRowFactory<Cell>(ph->template_node));
      my_list->SetItemsInterval(5);
    }
  }
  if (my_list) my_list->JumpToTop();
  if (init_evt_) GlobalEventSystem::UnBind(std::exchange(init_evt_, 0));
  if (update_evt_) GlobalEventSystem::UnBind(std::exchange(update_evt_, 0));
  init_evt_ =
      GlobalEventSystem::Bind(OperateActivityEventType::OperateActivity_InItdata, [this](int id) { UpdatePane(id); });
  update_evt_ =
      GlobalEventSystem::Bind(OperateActivityEventType::OperateActivity_Updata, [this](int id) { UpdatePane(id); });
}

void SprintSalePageBase::SetPaneData(const SprintBtnRecord& record) {
  // Stored before anything else, because UpdatePane returns at once without it and compares event
  // ids with it.
  sprintData = record;
  if (OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->ReqOperateActData(1, record.id);
  // nullopt stands for a redraw asked for by the page itself, which skips the id comparison.
  UpdatePane(std::nullopt);
}

// Redraws the shared header and the rows of the chosen act. An event for another act, or one that
// comes before a button was chosen, changes nothing; neither does an act without a schedule.
void SprintSalePageBase::UpdatePane(std::optional<int> act_id) {
  if (!sprintData || (act_id && *act_id != sprintData->id)) return;
  const TablePtr cfg = CombineServerSprintData::SprintConfig(sprintData->id);
  if (!cfg || !cfg->is_object()) return;
  const std::optional<std::vector<int>> days = [&]() -> std::optional<std::vector<int>> {
    const nlohmann::json* d = FindMember(*cfg, "openday");
    return d ? ReadIntList(*d) : std::nullopt;
  }();
  // Cancelled before the branches, so that neither a second timer nor the former act's countdown
  // goes on changing cdTime and the date text.
  timer.Cancel();
  // A first day of 9999 gets a fixed text in place of a countdown, and no timer is started.
  if (days && !days->empty() && days->front() == 9999) {
    SetText(view_ ? view_->GetNode(date_) : nullptr, FormatText(Text("OpenTime"), 9999));
  } else if (days && days->size() >= 2) {
    const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
    // The second openday entry is the last day. The clock is read here once; from then on
    // FlushTime counts down by itself until the next redraw.
    cdTime = SecondsToEnd((*days)[1], open_day, TimeCtrl::ServerNowSeconds());
    timer = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
    // Called directly as well, so the time appears now and not after the timer's first second.
    FlushTime();
  }
  if (const nlohmann::json* desc = FindMember(*cfg, "act_desc"); desc && desc->is_string())
    SetText(view_ ? view_->GetNode(message_) : nullptr, desc->get<std::string>());
  ShowRows(*cfg);
}

// Shows the value first and lowers it afterwards: from 2 it shows 2, then 1, then an empty text.
// The timer itself is not stopped at zero; further ticks just set the empty text again.
void SprintSalePageBase::FlushTime() {
  engine::Node* date = view_ ? view_->GetNode(date_) : nullptr;
  if (cdTime <= 0) {
    SetText(date, "");
    return;
  }
  SetText(date, TimeUtil::FormatSecond(static_cast<double>(cdTime)));
  --cdTime;
}

// Called on window release and from the destructor, so it has to work on a page that is already
// emptied. Clearing sprintData also makes UpdatePane return early until a button is chosen again.
void SprintSalePageBase::DeleteMe() {
  if (init_evt_) GlobalEventSystem::UnBind(std::exchange(init_evt_, 0));
  if (update_evt_) GlobalEventSystem::UnBind(std::exchange(update_evt_, 0));
  my_list.reset();
  timer.Cancel();
  sprintData.reset();
  view_ = nullptr;
}

// ---- page 4 ----

std::vector<SprintTargetRow> CombineServerSprintPage4::Rows(const nlohmann::json* bands, std::int64_t initial,
                                                            const std::vector<int>& states,
                                                            const SprintBtnRecord& btn) {
  std::vector<SprintTargetRow> rows;
  if (!bands || !bands->is_array()) return rows;
  // Counts the targets not yet fetched across all matching bands and limits how many of them are
  // listed.
  int unfetched = 0;
  for (const nlohmann::json& band : *bands) {
    const nlohmann::json* cond = FindMember(band, "cond");
    const std::optional<std::pair<int, int>> range = cond ? ReadIntPair(*cond) : std::nullopt;
    // The band is chosen by the record's initialNum, not by its current value, so progress during
    // the sprint does not move the role to another band.
    if (!range || initial < range->first || initial > range->second) continue;
    const nlohmann::json* items = FindMember(band, "Items");
    if (!items || !items->is_array()) continue;
    const int need_id = FieldInt<int>(band, "itemId").value_or(0);
    for (std::size_t p = 0; p < items->size(); ++p) {
      const int position = static_cast<int>(p) + 1;
      // A record with fewer states than the band has targets leaves the remaining ones as not
      // reached.
      const int state = p < states.size() ? states[p] : 0;
      if (state != 2) ++unfetched;
      // The count is raised before the test. With a limit of 2, states {2, 0, 0, 0} count 0, 1, 2,
      // 3, so the first three targets are listed and the fourth is not. Any target after that
      // point is skipped too, a fetched one included.
      if (unfetched > kShownUnfetched) continue;
      const nlohmann::json& target = (*items)[p];
      SprintTargetRow row;
      row.index = position;
      row.needValue = FieldInt<int>(target, "needValue").value_or(0);
      if (const nlohmann::json* a = FindMember(target, "awards")) row.awards = ReadAwardRecords(*a, "sprint target");
      row.id = btn.id;
      row.idIndex = btn.idIndex;
      row.state = state;
      row.needId = need_id;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

void CombineServerSprintPage4::InitPage(XuiBaseView* view) { Init<CombineServerSprintPage4Cell>(view); }

void CombineServerSprintPage4::ShowRows(const nlohmann::json& cfg) {
  // sprintData is read without a test here; UpdatePane has returned already if it is empty, so a
  // new caller must make sure of it.
  const OperateActRawRecord* record = Record(sprintData->id);
  if (!record) return;
  if (auto* now = view_ ? view_->GetNode<engine::RichText>("nowLvText") : nullptr) {
    // The heading shows the current value, nowNum, while the rows below depend on initialNum. Two
    // coloured parts are joined into one rich text: the label and the value as the growth kind
    // writes it.
    const std::string text =
        FormatText("{wordcolor;a8a58b;%s}", Text("NowLvText", sprintData->idIndex)) +
        FormatText("{wordcolor;ffecc2;%s}", CombineServerSprintData::GetGiftName(sprintData->idIndex, record->nowNum));
    RichTextUtil::ParseRichText(now, text, 20);
  }
  if (!my_list) return;
  const std::vector<SprintTargetRow> rows =
      Rows(FindMember(cfg, "Awards"), record->initialNum, record->sprintArr, *sprintData);
  my_list->SetDataList(rows);
  my_list->SetSelectItemToTop(static_cast<int>(rows.size()));
}

// ---- page 5 ----

std::vector<SprintGiftRow> CombineServerSprintPage5::Rows(const nlohmann::json* item_list, const std::vector<int>* rest,
                                                          int id) {
  std::vector<SprintGiftRow> rows;
  if (!item_list || !item_list->is_array()) return rows;
  for (std::size_t i = 0; i < item_list->size(); ++i) {
    const nlohmann::json& g = (*item_list)[i];
    // index is the gift's place in the table and goes into the purchase request, so it is fixed
    // here, before the sort.
    SprintGiftRow row;
    row.index = static_cast<int>(i) + 1;
    if (const nlohmann::json* n = FindMember(g, "name"); n && n->is_string()) row.name = n->get<std::string>();
    if (const nlohmann::json* a = FindMember(g, "awards")) row.awards = ReadAwardRecords(*a, "sprint gift");
    row.needGoldNum = FieldInt<int>(g, "needGoldNum").value_or(0);
    row.preNeedGoldNum = FieldInt<int>(g, "preNeedGoldNum").value_or(0);
    row.id = id;
    // Without a record the rest stays unset. With one, a gift beyond its end gets 0 and a negative
    // number is raised to 0.
    if (rest) row.rest = i < rest->size() ? std::max(0, (*rest)[i]) : 0;
    // Moves sold-out gifts behind the others: with gift 2 of 3 sold out the keys are 1, 20000 and
    // 3, which gives the order 1, 3, 2. Within both groups the table order is kept.
    row.sortIndex = row.rest.value_or(0) > 0 ? row.index : row.index * 10000;
    rows.push_back(std::move(row));
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const SprintGiftRow& a, const SprintGiftRow& b) { return a.sortIndex < b.sortIndex; });
  return rows;
}

void CombineServerSprintPage5::InitPage(XuiBaseView* view) { Init<CombineServerSprintPage5Cell>(view); }

void CombineServerSprintPage5::ShowRows(const nlohmann::json& cfg) {
  if (!my_list) return;
  const OperateActRawRecord* record = Record(sprintData->id);
  // The gifts are listed even without a record, all of them marked as sold out; the event that
  // brings the record redraws them with their real rest.
  my_list->SetDataList(Rows(FindMember(cfg, "itemList"), record ? &record->awar_info : nullptr, sprintData->id));
}
