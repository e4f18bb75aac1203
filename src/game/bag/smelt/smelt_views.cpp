/*
 * Fills two windows: a pair of smelt record lists drawn as rich text, and a set of cells with the
 * rewards for the current open-server day. Both build their nodes on the first load, refill on a
 * flush or a bound global event, and drop nodes and handles on release. Record rows come from
 * BagData and get their text from LineText, while the preview list is worked out from the table at
 * each refill.
 */
#include "game/bag/smelt/smelt_views.h"

#include <cstdio>

#include "config/server_tables.h"
#include "config/table.h"
#include "game/bag/bag_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_card_change_event.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
constexpr double kLineFontSize = 16;
// These zeros sit between the item id and fumo_property in LineText. Eight arguments come before
// them, so fumo_property is the 30th; another count would move it to a different place.
constexpr int kZeros = 21;

// Keeps the low 24 bits and pads to six digits, so 0xff00ff00 gives 00ff00.
std::string Hex6(std::uint32_t colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(colour & 0xffffffu));
  return buf;
}
}  // namespace

// A record without a role name shows the player's own name, yet in FFFF00: the CCCCCC colour needs
// a name that is present and equal to the player's own.
std::string SmeltWorldRecordListItem::LineText(const SmeltRecordEntry& record) {
  ItemConfigPtr cfg = ItemData::Config(record.item_id);
  if (!cfg) return {};
  const std::string own = RoleData::Instance ? RoleData::Instance->GetName() : std::string();
  const std::string role_colour = !record.role_name.empty() && record.role_name == own ? "CCCCCC" : "FFFF00";
  // A player's name is their own text: never markup.
  const std::string name = RichTextUtil::Escape(record.role_name.empty() ? own : record.role_name);
  std::vector<FormatArg> args = {role_colour,
                                 role_colour,
                                 name,
                                 role_colour,
                                 Language::Text("XunBao", "Prefix"),
                                 Hex6(cfg->color),
                                 RichTextUtil::Escape(cfg->name),
                                 std::int64_t{record.item_id}};
  for (int i = 0; i < kZeros; ++i) args.emplace_back(std::int64_t{0});
  args.emplace_back(record.fumo_property);
  return FormatTextArgs(Language::Text("XunBao", "Txt"), args);
}

void SmeltWorldRecordListItem::CreateChild() {
  BuildFromLayout();
  text_ = FindNode<engine::RichText>("rich_record_text");
}

// A row whose record is gone is given empty text. The node name follows the index, which may
// change as rows are refilled.
void SmeltWorldRecordListItem::OnFlush() {
  SetName("smelt_record_" + std::to_string(GetIndex()));
  if (!text_) return;
  const SmeltRecordEntry* record = GetDataAs<SmeltRecordEntry>();
  RichTextUtil::ParseRichText(text_, record ? LineText(*record) : std::string(), kLineFontSize);
}

SmeltRecordView::SmeltRecordView() : SinglePageView(ViewName::SmeltRecordView) {
  config_tab = {XuiConfigEntry{"bag_ui_cfg", 8, {0}}};
}

SmeltRecordView::~SmeltRecordView() = default;

// Both lists share the row class and the parent layout and differ only in their placeholders and
// name.
std::unique_ptr<ListView> SmeltRecordView::MakeList(const char* area_name, const char* row_name, const char* name) {
  return MakeLayoutList<SmeltWorldRecordListItem>(*this, GetNode("layout_record"), area_name, row_name,
                                                  {.name = name, .interval = 10, .margin = 5, .z = 10});
}

void SmeltRecordView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Running the rest again would bind both events a second time and overwrite the handles needed
  // to unbind the first pair.
  if (loaded_times > 1) return;
  my_list_ = MakeList("ph_my_list", "ph_my_record", "smelt_my_list");
  world_list_ = MakeList("ph_world_list", "ph_world_record", "smelt_world_list");
  XUI::AddClickEventListener(GetNode("btn_close_window"), [this](engine::Node*) { Close(); });
  record_event_ = GlobalEventSystem::Bind(SmeltEquipment::Smelt_Record, [this] { Refresh(); });
  result_event_ = GlobalEventSystem::Bind(SmeltEquipment::Smelt_Personal_result, [this] { Refresh(); });
}

void SmeltRecordView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { Refresh(); }

// The event handlers capture this, so they must be unbound before the window goes away. A zero
// handle means not bound, which makes a release before loading, or a second one, harmless.
void SmeltRecordView::ReleaseCallBack() {
  my_list_.reset();
  world_list_.reset();
  for (EventHandle* e : {&record_event_, &result_event_}) {
    if (*e) GlobalEventSystem::UnBind(*e);
    *e = 0;
  }
}

// Either event reloads both lists and sends them back to the top, so a scroll position is not kept
// when a record arrives. The row pointers refer to BagData's own lists and are used only within
// this call.
void SmeltRecordView::Refresh() {
  if (!BagData::Instance) return;
  for (auto [list, rows] : {std::pair{my_list_.get(), &BagData::Instance->GetMyRecordList()},
                            std::pair{world_list_.get(), &BagData::Instance->GetWorldRecordList()}}) {
    if (!list) continue;
    list->SetDataList(*rows);
    list->ChangeToIndex(1);
    list->JumpToTop();
  }
}

SmeltRewardPreView::SmeltRewardPreView() : SinglePageView(ViewName::SmeltRewardPreView) {
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"bag_ui_cfg", 9, {0}}};
}

SmeltRewardPreView::~SmeltRewardPreView() = default;

// The first band whose day range holds today decides the result, both ends included: with bands 1
// to 3 and 4 to 7, day 4 takes the second. Without OtherData the day is 0, and if no band matches
// the list is empty.
std::vector<ItemDataWrapper> SmeltRewardPreView::GetPreviewList() {
  std::vector<ItemDataWrapper> out;
  TablePtr cfg = GetServerTable("EquipRecyclePointCfg");
  if (!cfg || !cfg->is_object()) return out;
  auto bands = cfg->find("exchangeItem");
  if (bands == cfg->end() || !bands->is_array()) return out;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  for (const nlohmann::json& band : *bands) {
    if (!band.is_object()) continue;
    auto range = band.find("openServerDay");
    const auto days = range == band.end() ? std::nullopt : ReadIntPair(*range);
    // A band without a readable range is passed over like one for other days.
    if (!days || day < days->first || day > days->second) continue;
    auto exchange = band.find("exchange");
    // The matching band ends the search even when it has no exchange array; later bands are not
    // tried.
    if (exchange == band.end() || !exchange->is_array()) return out;
    for (const nlohmann::json& row : *exchange) {
      // The limit counts accepted rewards, not table rows, so an unreadable row uses up no cell.
      if (static_cast<int>(out.size()) >= kMaxCells) break;
      auto add = row.is_object() ? row.find("addItem") : row.end();
      if (!row.is_object() || add == row.end()) continue;
      const std::optional<ServerAward> a = ReadAward(*add);
      if (!a) continue;
      out.push_back(ItemData::AwardToItem(ToAward(*a)));
    }
    return out;
  }
  return out;
}

void SmeltRewardPreView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Node* parent = GetNode("layout_preview");
  for (int k = 1; k <= kMaxCells; ++k) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_cell_" + std::to_string(k));
    // A placeholder absent from the layout yields no cell, so show_cells may hold fewer than
    // kMaxCells. Refill therefore goes by place in the vector, not by k.
    if (!ph || !parent) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetIndex(k);
    cell->SetName("smelt_preview_cell_" + std::to_string(k));
    cell->SetAnchorPoint({0, 0});
    cell->SetPosition(ph->x, ph->y);
    parent->AddChild(cell, 10);
    show_cells.push_back(std::move(cell));
  }
  XUI::AddClickEventListener(GetNode("btn_shouqi"), [this](engine::Node*) { Close(); });
  // The handler ignores which property changed and refills on each such event.
  role_event_ =
      GlobalEventSystem::Bind(ROLECARDCHANGEEVENT::ROLE_PROPERTY_CHANGE, [this](int, std::int64_t) { Refill(); });
}

void SmeltRewardPreView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { Refill(); }

void SmeltRewardPreView::ReleaseCallBack() {
  if (role_event_) GlobalEventSystem::UnBind(role_event_);
  role_event_ = 0;
  show_cells.clear();
}

// Hiding all cells first keeps leftovers of a longer list from showing: with 3 rewards and 8
// cells, the last five stay hidden, though they keep their old data.
void SmeltRewardPreView::Refill() {
  for (auto& cell : show_cells) cell->SetVisible(false);
  const std::vector<ItemDataWrapper> list = GetPreviewList();
  for (std::size_t k = 0; k < list.size() && k < show_cells.size(); ++k) {
    show_cells[k]->SetVisible(true);
    show_cells[k]->SetData(list[k]);
  }
}
