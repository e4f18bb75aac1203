/*
 * Draws the honour page and keeps it current while it is open. InitPage builds the widgets, fills
 * the award cells and the shop list and binds the events; the points and steps appear only once
 * UpdateData runs. UpdateData turns the role's attributes into a grade and star, finds that step's
 * ladder row and draws it beside the row after it. A change of the glory attribute runs UpdateData
 * again, and a bag change of an award item refills the cells. The counts stored by FillAwards
 * decide what a tap on a cell does. DeleteMe releases the bindings and widgets, after which
 * UpdateData returns at once.
 */
#include "game/equip_forge/pages/eqp_honor_page.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "config/global_config.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/cell/compose_shop_cells.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/pages/forge_page_kit.h"
#include "game/events/object_event_type.h"
#include "game/role/role_card_change_event.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_glory_step.h"
#include "game/shop/shop_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/tips/way_row.h"
#include "runtime/format_text.h"

namespace {

// The tip of an award item the bag lacks, as a plain look.
void ShowAwardTip(int item_id) {
  ItemDataWrapper shown;
  shown.item_id = item_id;
  shown.num = 1;
  shown.is_bind = 0;
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(shown, EquipTip::FROM_NORMAL);
}
// The current and next step's four lines.
constexpr std::array<const char*, 4> kLines = {"gj", "fy", "zssh", "mbgl"};

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Collects the thresholds by asking for rows 1, 2, 3 and on until one is missing, so a gap in the
// numbering hides the rows after it. A row without a value counts as 0 and still takes its place:
// row i sits at index i - 1.
std::vector<std::int64_t> Thresholds() {
  std::vector<std::int64_t> out;
  if (!EquipForgeData::Instance) return out;
  for (int i = 1; i < 1000; ++i) {
    TablePtr row = EquipForgeData::Instance->GetActorGloryRule(i);
    if (!row) break;
    out.push_back(FieldInt<std::int64_t>(*row, "value").value_or(0));
  }
  return out;
}

// The grade row's value of the honour rule (its entry [1][2]).
std::int64_t GradeScore(int grade) {
  TablePtr rec = GetServerRecord("rule/ActorHonorRuleConfig");
  const nlohmann::json* grades = rec ? TableAt(*rec, 2) : nullptr;
  const nlohmann::json* row = grades ? TableAt(*grades, grade) : nullptr;
  return row && row->is_object() ? FieldInt<std::int64_t>(*row, "value").value_or(0) : 0;
}

// A fraction as a percentage: 0.125 -> "12.5%".
std::string Percent(double fraction) {
  std::ostringstream out;
  // Scaling by 100 twice before rounding keeps two decimals: 0.12344 becomes 1234.4, then 1234,
  // and prints as 12.34%.
  out << std::round(fraction * 100 * 100) / 100 << "%";
  return out.str();
}

std::string HonorName(int grade, int value) {
  return FormatText(Language::Get("EquipForge", "HonorName", grade).value_or(std::string()), value);
}

// Places a digit bar at a view placeholder inside layout_honor, starting at 0. The result is null
// when the placeholder or the parent is missing, so the bars must be tested before use. The node
// name drops the "ph_" prefix: ph_honor_star gives honor_star_num.
engine::RefPtr<NumberBar> Digits(XuiBaseView* view, const char* ph_name, std::string prefix, double space,
                                 NumberBarGravity gravity) {
  std::optional<XuiPlaceholder> ph = view->GetPlaceholder(ph_name);
  engine::Node* parent = view->GetNode("layout_honor");
  if (!ph || !parent) return nullptr;
  auto bar = NumberBar::Create();
  bar->SetName(std::string(ph_name).substr(3) + "_num");
  bar->SetRootPath(std::move(prefix));
  bar->SetSpace(space);
  bar->SetGravity(gravity);
  bar->SetNumber(0);
  bar->SetPosition(ph->x, ph->y);
  parent->AddChild(bar, 20);
  return bar;
}
}  // namespace

// Measures p against the next threshold, counting from zero and not from the threshold already
// passed. With thresholds 100 and 300, p = 150 gives "150/300" and 50 percent; p = 300 has no next
// threshold and gives "300/--" and 100.
EqpHonorPage::Progress EqpHonorPage::GetProgress(std::int64_t p) {
  const std::vector<std::int64_t> rows = Thresholds();
  const std::string points = std::to_string(p);
  if (rows.empty()) {
    if (engine::logging::FirstTime("EqpHonorPage.thresholds")) Log("[EqpHonorPage] the honour rule has no thresholds");
    return {points + "/--", 0};
  }
  // r is one more than the index of the last threshold reached, so as an index it names the next
  // one; it equals the list size once the final threshold is reached.
  std::size_t r = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i] <= p) r = i + 1;
  const std::int64_t t = r < rows.size() ? rows[r] : rows.back();
  if (r == rows.size() && t <= p) return {points + "/--", 100};
  const double percent = t > 0 ? std::clamp(static_cast<double>(p) / static_cast<double>(t) * 100, 0.0, 100.0) : 100;
  return {points + "/" + std::to_string(t), percent};
}

// Rows count from 1. A missing table or row gives nothing, while a missing field in a present row
// only reads as 0.
std::optional<EqpHonorPage::LadderStep> EqpHonorPage::LadderAt(int row) {
  TablePtr ladder = NamedTables::Get("ClientHonorStepStar");
  const nlohmann::json* r = ladder && row >= 1 ? At1(*ladder, row) : nullptr;
  if (!r || !r->is_object()) return std::nullopt;
  return LadderStep{FieldInt<int>(*r, "type1").value_or(0), FieldInt<int>(*r, "type2").value_or(0),
                    FieldInt<int>(*r, "value").value_or(0)};
}

// Returns the first match from row 1 up to kTopRow; a missing row ends the search, so a match
// behind a gap is not found. Test the result for 0 before using it as a row.
int EqpHonorPage::LadderRow(int grade, int star) {
  for (int i = 1; i <= kTopRow; ++i) {
    const std::optional<LadderStep> step = LadderAt(i);
    if (!step) break;
    if (step->grade == grade && step->star == star) return i;
  }
  return 0;
}

// Filters by profession first, then converts and formats what is left. The order of the result
// matters, because FillLines matches lines by position.
std::vector<RoleData::AttrStr> EqpHonorPage::StepAttrs(int grade, int star) {
  if (!EquipForgeData::Instance) return {};
  const std::vector<CfgAttr> kept = CommonDataManager::DelAttrByProf(
      EquipForgeData::Instance->GetHonorAttrList(grade, star), static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF)));
  return RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(kept));
}

// k runs from 1 to 4. The result is also null when InitPage found no place for that cell, and
// after DeleteMe.
BaseCell* EqpHonorPage::GetAwardCell(int k) const {
  return k >= 1 && k <= 4 ? cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

void EqpHonorPage::SetText(const std::string& name, const std::string& text) {
  if (auto* t = view_ ? view_->GetNode<engine::Text>(name) : nullptr) t->SetString(text);
}

void EqpHonorPage::Show(const std::string& name, bool on) {
  if (engine::Node* n = view_ ? view_->GetNode(name) : nullptr) n->SetVisible(on);
}

// A second call tears the page down first: the event handles are overwritten below, so the old
// bindings could no longer be released.
void EqpHonorPage::InitPage(XuiBaseView* view) {
  if (view_) DeleteMe();
  view_ = view;
  cishu = 1;
  star_bar_ = Digits(view, "ph_honor_star", ResPath::GetFightRoot("o_"), 0, NumberBarGravity::Center);
  wangzhe_bar_ = Digits(view, "ph_honor_wangzhe", ResPath::GetFightRoot("o_"), 0, NumberBarGravity::Center);
  power_ = Digits(view, "ph_honor_power", ResPath::GetCommonPath("num_102_"), -4, NumberBarGravity::Left);
  if (auto* bar = view->GetNode<engine::LoadingBar>("exp_bar")) bar->SetPercent(50);
  shop_list_ = ForgePageKit::MakeCellList(view, "ph_honor_shop_list", "layout_honor_shop",
                                          MakeRenderFactory<ComposeShopItemRender>(), ComposeShopItemRender::kWidth, 5);
  way_list_ = ForgePageKit::MakeCellList(view, "ph_honor_way_list", "layout_honor_way",
                                         MakeRenderFactory<ComposeWayItem>(), ComposeWayItem::kWidth, 3);
  if (way_list_) {
    std::vector<WayTipRow> ways;
    // Rows that FromWayRow cannot turn into a tip row are left out.
    for (const WayRow& row : BagData::GetShortageItemFrom(kWayItemType, 0).value_or(std::vector<WayRow>{}))
      if (std::optional<WayTipRow> way = FromWayRow(row)) ways.push_back(std::move(*way));
    way_list_->SetDataList(ways);
  }
  if (auto* rich = view->GetNode<engine::RichText>("rich_honor_interp"))
    RichTextUtil::ParseRichText(rich, Language::Text("EquipForge", "HonorExplain"), 20, COLOR3B{168, 165, 139});
  engine::Node* parent = view->GetNode("layout_honor");
  for (int k = 1; k <= 4; ++k) {
    std::optional<XuiPlaceholder> ph = view->GetPlaceholder("award_" + std::to_string(k));
    // Without a placeholder this award gets neither a cell nor a tap on its picture; the loop goes
    // on with the others.
    if (!ph || !parent) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetIndex(k);
    cell->SetName("honor_award_" + std::to_string(k));
    cell->SetCellBg(ResPath::GetCommon("cell_100"));
    cell->SetPosition(ph->x, ph->y);
    XUI::AddClickEventListener(cell.get(), [this, k](engine::Node*) { OnAwardPressed(k); });
    parent->AddChild(cell, 10);
    cells_[static_cast<std::size_t>(k - 1)] = cell;
    // The greyed picture of an item the bag lacks is named after the id before it.
    const int item = kAwardItems[static_cast<std::size_t>(k - 1)];
    XUI::AddClickEventListener(view->GetNode("item_" + std::to_string(item - 1)),
                               [item](engine::Node*) { ShowAwardTip(item); });
  }
  XUI::AddClickEventListener(view->GetNode("layout_rank"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RankingList, TabIndex::rank_honor);
  });
  if (auto* link = view->GetNode<engine::Text>("txt_no_cost_way")) link->SetUnderline(true);
  // cishu is read at the tap, so the tip shows the latest value the property event delivered, or 1
  // before any has arrived.
  XUI::AddClickEventListener(view->GetNode("txt_no_cost_way"), [this](engine::Node*) {
    if (!DescTip::Instance) return;
    DescTip::Instance->SetContent(FormatText(Language::Text("EquipForge", "NoCostHonorWayContent"), cishu,
                                             GlobalConfig::Int("notDelHonorWeekCombat").value_or(0)),
                                  Language::Text("EquipForge", "NoCostHonorWayTitle"));
  });
  FillAwards();
  FillShop();
  shop_event_ = GlobalEventSystem::Bind(ShopEventType::FAST_SHOP_DATA_UPDATE, [this] { FillShop(); });
  attr_event_ =
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::PROP_ACTOR_GLORY_RULE) UpdateData(nullptr);
      });
  // Stores the property kind that UpdateData requests, clamped before it is narrowed to int.
  // Nothing is redrawn here: calling UpdateData would send the request again and could loop.
  property_event_ =
      GlobalEventSystem::Bind(ROLECARDCHANGEEVENT::ROLE_PROPERTY_CHANGE, [this](int kind, std::int64_t v) {
        if (kind == kRuleProperty) cishu = static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
      });
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& change) {
      if (change.item_id && std::find(kAwardItems.begin(), kAwardItems.end(), *change.item_id) != kAwardItems.end())
        FillAwards();
    });
}

// The event handlers capture this, so they are unbound before the widgets they use are released.
// The handles go back to 0, so a second call unbinds nothing.
void EqpHonorPage::DeleteMe() {
  if (attr_event_) GlobalEventSystem::UnBind(attr_event_);
  if (property_event_) GlobalEventSystem::UnBind(property_event_);
  if (shop_event_) GlobalEventSystem::UnBind(shop_event_);
  attr_event_ = property_event_ = shop_event_ = 0;
  shop_list_.reset();
  way_list_.reset();
  bag_token_.Reset();
  star_bar_.reset();
  wangzhe_bar_.reset();
  power_.reset();
  for (auto& c : cells_) c.reset();
  view_ = nullptr;
}

// Recounts the four items. counts is updated even where the picture or cell is missing, as
// OnAwardPressed relies on it. With none of item 2052 in the bag, the grey picture item_2051 shows
// and the cell is empty; with one or more, the picture hides and the cell is filled.
void EqpHonorPage::FillAwards() {
  for (std::size_t k = 0; k < kAwardItems.size(); ++k) {
    const int item = kAwardItems[k];
    counts[k] = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item) : 0;
    auto* placeholder = view_ ? view_->GetNode<engine::ImageView>("item_" + std::to_string(item - 1)) : nullptr;
    if (placeholder) {
      placeholder->SetVisible(counts[k] <= 0);
      placeholder->SetGrey(true);
    }
    BaseCell* cell = cells_[k].get();
    if (!cell) continue;
    if (counts[k] > 0) {
      ItemDataWrapper shown;
      shown.item_id = item;
      // The bag count is 64-bit and num is an int, so a larger count is capped instead of
      // wrapping.
      shown.num = static_cast<int>(std::min<std::int64_t>(counts[k], INT32_MAX));
      shown.is_bind = 0;
      cell->SetData(shown);
    } else {
      cell->ClearData();
    }
  }
}

void EqpHonorPage::FillShop() {
  if (!shop_list_) return;
  shop_list_->SetDataList(ShopData::Instance ? ShopData::Instance->GetShopQuickBuyItem(QuicklyBuyType::Type_7)
                                             : std::vector<QuickBuyItem>{});
}

void EqpHonorPage::OnAwardPressed(int k) {
  if (k < 1 || k > 4) return;
  const int item_id = kAwardItems[static_cast<std::size_t>(k - 1)];
  // An empty cell lies over its greyed picture and takes its taps: it shows that item's tip.
  if (counts[static_cast<std::size_t>(k - 1)] <= 0) {
    ShowAwardTip(item_id);
    return;
  }
  if (!ItemData::Instance || !BagCtrl::Instance) return;
  // The item is looked up afresh at the tap; when the bag returns none, nothing is sent.
  if (ItemPtr item = ItemData::Instance->GetOneItem(item_id)) BagCtrl::Instance->SendUseItemByItem(*item);
}

// Side 1 is the current step and side 2 the next. Line i takes rows[i], so the first row's label
// goes to word_gj_1 and its value to word_gj_1_sz. An empty list clears the side. zero_values
// keeps the labels but prints 0, for a role that has no step yet.
void EqpHonorPage::FillLines(int side, const std::vector<RoleData::AttrStr>& rows, bool zero_values) {
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const std::string label = std::string("word_") + kLines[i] + "_" + std::to_string(side);
    if (i >= rows.size()) {
      // A step with fewer lines than the page leaves the line empty.
      SetText(label, "");
      SetText(label + "_sz", "");
      continue;
    }
    SetText(label, rows[i].type_str + ":");
    std::string value = rows[i].value_str;
    // The third and fourth lines are fractions, so their ready-made string is replaced by a
    // percentage of the raw value: 0.05 reads 5%.
    if (i >= 2) value = Percent(rows[i].value);
    SetText(label + "_sz", zero_values ? "0" : value);
  }
}

// Redraws the steps and points from the role's attributes. The parameter is unused, which is why
// the attribute handler can pass null.
void EqpHonorPage::UpdateData(const nlohmann::json& /*params*/) {
  if (!view_) return;
  if (RoleCtrl::Instance) RoleCtrl::Instance->SendReqSimplePropertyData(kRuleProperty);
  const Progress progress = GetProgress(RoleAttr(OBJ_ATTR::PROP_ACTOR_GLORY_RULE));
  SetText("txt_up_cost", progress.text);
  if (auto* bar = view_->GetNode<engine::LoadingBar>("exp_bar")) bar->SetPercent(progress.percent);

  const GloryStep step = RoleData::Instance ? GetActorGloryRule2(*RoleData::Instance) : GloryStep{};
  int g = step.grade;
  const int s = step.star;
  // The top test and the next step both work by row number, so the grade and star are turned into
  // a row before anything is drawn from them.
  const int row = g > 0 ? LadderRow(g, s) : 0;
  if (g > 0 && row == 0) {
    if (engine::logging::FirstTime("EqpHonorPage.off_ladder"))
      Log("[EqpHonorPage] grade ", g, " star ", s, " is off the ladder; drawn as grade 0");
    // With g reset, an unknown step takes the grade 0 path below. From here on g > 0 guarantees a
    // row on the ladder, so row + 1 means the next step.
    g = 0;
  }
  auto* img_step = view_->GetNode<engine::ImageView>("img_step");
  if (g > 0) {
    if (img_step) img_step->LoadTexture(ResPath::GetEquipForge("honor_img_" + std::to_string(g)));
    if (auto* word = view_->GetNode<engine::ImageView>("word_step"))
      word->LoadTexture(ResPath::GetEquipForge("honor_word_" + std::to_string(g)));
  } else if (img_step) {
    img_step->LoadTexture(ResPath::GetEquipForge("honor_img_1"));
  }
  SetText("cost_honor_score",
          FormatText(Language::Text("EquipForge", "CostHonorScore"), g > 0 ? GradeScore(g) : std::int64_t{0}));
  Show("img_wangzhe_star", g == 6);
  // Grade 6 shows a rank that falls as the stars rise: star 1 shows 10, star 3 shows 8, star 10
  // shows 1. The range test keeps the index inside the table.
  if (wangzhe_bar_) {
    wangzhe_bar_->SetVisible(g == 6);
    if (g == 6 && s >= 1 && s <= static_cast<int>(WangZheRank.size()))
      wangzhe_bar_->SetNumber(WangZheRank[static_cast<std::size_t>(s - 1)]);
  }
  if (star_bar_) {
    star_bar_->SetVisible(g != 6);
    star_bar_->SetNumber(s);
  }
  // At most one star layout is visible, the one numbered s; grade 0 and grade 6 hide all six.
  for (int i = 1; i <= 6; ++i) Show("layout_star_" + std::to_string(i), g >= 1 && g <= 5 && i == s);

  if (g > 0) {
    const std::vector<RoleData::AttrStr> cur = StepAttrs(g, s);
    FillLines(1, cur, false);
    if (power_ && EquipData::Instance) {
      // The power is worked out from the same filtered attributes the lines show, using their raw
      // values and not the formatted text.
      std::vector<AttrRecord> attrs;
      for (const RoleData::AttrStr& a : cur) attrs.push_back({a.type, a.value});
      power_->SetNumber(static_cast<std::int64_t>(
          EquipData::Instance->GetFightNumByAttrs(static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF)), attrs)));
    }
    const std::optional<LadderStep> here = LadderAt(row);
    SetText("now_honor_title", HonorName(g, here ? here->value : 0));
    // At row 33 no next step is looked up and the next side is cleared; a missing row further down
    // the ladder clears it the same way.
    const bool top = row >= kTopRow;
    Show("top_honor", top);
    const std::optional<LadderStep> next = top ? std::nullopt : LadderAt(row + 1);
    if (next) {
      FillLines(2, StepAttrs(next->grade, next->star), false);
      SetText("next_honor_title", HonorName(next->grade, next->value));
    } else {
      FillLines(2, {}, false);
      SetText("next_honor_title", "");
    }
    return;
  }
  // For grade 0 the next step is grade 1 star 1. The current side borrows that step's labels with
  // values of 0, so both sides list the same attributes.
  const std::vector<RoleData::AttrStr> first = StepAttrs(1, 1);
  FillLines(2, first, false);
  SetText("next_honor_title", HonorName(1, 1));
  Show("top_honor", false);
  SetText("now_honor_title", HonorName(1, 0));
  FillLines(1, first, true);
}
