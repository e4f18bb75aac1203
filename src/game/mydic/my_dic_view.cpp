/*
 * Builds the game guide window from the Secretary table: book 1 feeds the first tab, book 2 the
 * second. LoadCallBack sets up the shared header once and each tab's page once, and later flushes
 * go to the page of the shown tab. On the first tab, picking a topic fills either a text list or a
 * list of advice rows; on the second, an accordion pick fills the item cells and the button.
 * Selecting a flagged topic also writes its seen flag, and the settings event then refreshes the
 * dots. ReleaseCallBack tears all of this down and resets the load flags so that a later load
 * starts afresh.
 */
#include "game/mydic/my_dic_view.h"

#include <algorithm>
#include <limits>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/setting_event_type.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/rankinglist/ranking_list_ctrl.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_data.h"

using nlohmann::json;

namespace {

engine::Color3B C3(COLOR3B c) { return {c.r, c.g, c.b}; }
engine::Color3B Hex(std::string_view hex) { return XuiParseColor(hex).value_or(engine::Color3B{255, 255, 255}); }
// Without role data each attribute reads as 0, so a condition with a threshold above 0 counts as
// not met.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Accepts null and returns null for a missing or non-array field, which lets lookups be chained
// without checks between them. The result points into `row` and lives no longer than it does.
const json* ListField(const json* row, std::string_view name) {
  if (!row || !row->is_object()) return nullptr;
  auto it = row->find(name);
  return it != row->end() && it->is_array() ? &*it : nullptr;
}

// Entry n (from 1) of the book's typeList.
const json* Topic(int book, int n) {
  const json* list = ListField(SecretaryBook(book), "typeList");
  return list ? At1(*list, n) : nullptr;
}

using node_util::Show;

// Suit family 3 is the eight-piece equipment set of the second section.
constexpr int kSectionSuitFamily = 3;

// True when all eight slots hold an item and the lowest suit level among them is exactly 3. Levels
// of seven 3s and one 4 give 3 and pass; one piece at 2 gives 2 and fails.
bool SuitFamilyWornAtLevel3() {
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(kSectionSuitFamily);
  if (!slots || slots->size() != 8 || !EquipData::Instance) return false;
  const std::map<int, ItemPtr> worn = EquipData::Instance->GetDataList2(*slots);
  // Fewer entries than slots means a piece is missing, so the levels need not be compared.
  if (worn.size() != slots->size()) return false;
  int lowest = std::numeric_limits<int>::max();
  for (const auto& [key, item] : worn) {
    ItemConfigPtr cfg = item ? (item->stdItem ? item->stdItem : ItemData::Config(item->item_id)) : nullptr;
    // A piece without a config counts as level 0, which pulls the minimum down and fails the whole
    // set.
    lowest = std::min(lowest, cfg ? cfg->suitLevel : 0);
  }
  return lowest == 3;
}

}  // namespace

const json* SecretaryBook(int book) {
  // Keeps the table alive behind the pointer returned below. A later call on the same thread may
  // replace it, so callers should use the result at once and not store it.
  static thread_local TablePtr keep;
  keep = NamedTables::Get("Secretary");
  if (!keep) {
    if (engine::logging::FirstTime("mydic-no-secretary")) Log("MyDicView: no Secretary table");
    return nullptr;
  }
  return At1(*keep, book);
}

// The opening day is a hard gate, while the entries of `conds` are alternatives, one of which is
// enough. With conds of vip 3 and level 60, a level 65 role without VIP passes; with openday 5 on
// day 4 the same role is refused.
bool IsAdviceAvailable(const json& row) {
  auto conds = row.find("conds");
  // A row without `conds` is available at once; its openday is not read.
  if (conds == row.end()) return true;
  if (const auto day = FieldInt<int>(row, "openday"))
    if (*day > (OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0)) return false;
  if (!conds->is_array()) return false;
  // An empty list runs no check and falls through to false, unlike a missing list.
  for (const json& c : *conds) {
    if (const auto vip = FieldInt<std::int64_t>(c, "vip"); vip && *vip <= RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE))
      return true;
    if (const auto lv = FieldInt<std::int64_t>(c, "level"); lv && *lv <= RoleAttr(OBJ_ATTR::CREATURE_LEVEL))
      return true;
    if (const auto ci = FieldInt<std::int64_t>(c, "circle"); ci && *ci <= RoleAttr(OBJ_ATTR::ACTOR_CIRCLE)) return true;
  }
  return false;
}

// ---- Cells ----

std::optional<int> MyDicBtnCell::FlagKey() const {
  // Ties topics 2 and 3 to their flags by the row's number. An unbound cell or another topic has
  // no flag, and so gets no dot and writes nothing.
  const MyDicTopicRow* row = GetDataAs<MyDicTopicRow>();
  if (!row) return std::nullopt;
  if (row->number == 2) return MY_DIC_REMIND_TYPE::Remind_Page_2;
  if (row->number == 3) return MY_DIC_REMIND_TYPE::Remind_Page_3;
  return std::nullopt;
}

void MyDicBtnCell::CreateChild() {
  BuildFromLayout();
  label_ = FindNode<engine::Text>("eqName");
  tips_ = FindNode("tipsPic");
  select_bg_ = FindNode("selectbg");
  zan_ = FindNode("zan");
  eff_parent_ = FindNode("btnEff");
}

void MyDicBtnCell::CheckRemind() {
  const std::optional<int> key = FlagKey();
  std::optional<bool> seen;
  if (key && SettingData::Instance) seen = SettingData::Instance->GetGameDicRemindSetting(*key);
  // The dot needs a known flag that is false; an unknown flag hides it.
  Show(tips_, seen && !*seen);
}

void MyDicBtnCell::OnFlush() {
  const MyDicTopicRow* row = GetDataAs<MyDicTopicRow>();
  if (!row) return;
  if (label_) label_->SetString(row->label);
  // Flush can run many times on one cell, so the effect is made once and afterwards just shown or
  // hidden.
  if (!eff_ && eff_parent_) {
    eff_ = HandleRenderUnit::CreateEffect("11", eff_parent_, 300);
    if (eff_) eff_->SetScaleX(1.95);
  }
  // Depends on the cell's position in the list, counted from 1, and not on the row's number.
  const bool top = GetIndex() >= 1 && GetIndex() <= 3;
  Show(eff_.get(), top);
  Show(zan_, top);
  CheckRemind();
  // Applies the selected look again now that the row is bound. This can also mark the topic as
  // seen, because FlagKey needs the row's data.
  if (IsSelect()) OnSelectChange(true);
}

void MyDicBtnCell::OnSelectChange(bool selected) {
  Show(select_bg_, selected);
  if (label_) label_->SetTextColor(Hex(selected ? "ffe38c" : "877a69"));
  if (!selected) return;
  const std::optional<int> key = FlagKey();
  if (!key || !SettingData::Instance || !SettingCtrl::Instance) return;
  const std::optional<bool> seen = SettingData::Instance->GetGameDicRemindSetting(*key);
  // Writes only on the change from false to true, so selecting the topic again sends nothing. An
  // unknown flag is left alone.
  if (seen && !*seen) SettingCtrl::Instance->SetGameDicRemindData({{*key, true}});
}

void MyDicBeStrongDescCell::CreateChild() {
  BuildFromLayout();
  name_ = FindNode<engine::Text>("name");
  desc_ = FindNode<engine::Text>("desc");
  stars_ = FindNode("layout_stars");
  go_ = FindNode<engine::Button>("goBtn");
  XUI::AddClickEventListener(go_, [this](engine::Node*) {
    // The row is read at the moment of the click, so a cell that has been given new data acts on
    // its current row. The window closes even if the row has no teleId.
    const json* row = GetDataAs<json>();
    if (!row) return;
    if (const auto tele = FieldInt<int>(*row, "teleId")) ActivityCtrl::DoTelActionByTelId(*tele);
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::MyDicView);
  });
}

void MyDicBeStrongDescCell::OnFlush() {
  const json* row = GetDataAs<json>();
  if (!row) return;
  if (name_) name_->SetString("【" + FieldText(*row, "itemName").value_or("") + "】");
  if (desc_) desc_->SetString(FieldText(*row, "itemContent").value_or(""));
  if (stars_ && name_) {
    const engine::Size size = name_->GetContentSize();
    // Finds the right edge of the name whatever its anchor. At x 100 with width 80 and anchor 0.5
    // it is 100 + 80 * 0.5 = 140, which puts the stars at 150. The name's text must be set before
    // this, as its width is measured here.
    const double right = name_->GetPosition().x + size.width * (1 - name_->GetAnchorPoint().x);
    stars_->SetPosition(right + 10, stars_->GetPosition().y);
    const int star = FieldInt<int>(*row, "star").value_or(0);
    // A star value of 3 shows star1 to star3 and hides the other two; a missing value counts as 0
    // and hides all five.
    for (int i = 1; i <= 5; ++i) Show(stars_->GetChildByName("star" + std::to_string(i)), i <= star);
  }
  // Two separate states: without a teleId the button is hidden, while an unmet condition leaves it
  // visible but disabled and turns the description red.
  const bool has_tele = FieldInt<int>(*row, "teleId").has_value();
  Show(go_, has_tele);
  const bool ok = IsAdviceAvailable(*row);
  XUI::SetButtonEnabled(go_, ok);
  if (desc_) desc_->SetTextColor(C3(ok ? COLOR3B::GREEN : COLOR3B::RED));
}

void MyDicRightContentCell::CreateChild() {
  rich_ = engine::RichText::Create();
  // The anchor is the top left corner, which OnFlush relies on when it places the text at the
  // cell's full height.
  rich_->SetAnchorPoint({0, 1});
  AddChild(rich_);
}

void MyDicRightContentCell::OnFlush() {
  const std::string* text = GetDataAs<std::string>();
  if (!text || !rich_) return;
  // An unsized cell falls back to a width of 560. The wrap width has to be known before the height
  // is measured, as it decides the number of lines.
  const double width = GetContentSize().width > 0 ? GetContentSize().width : 560;
  rich_->SetWrapWidth(width);
  RichTextUtil::ParseRichText(rich_.get(), *text, 22, COLOR3B::WHITE);
  const double h = rich_->GetLaidOutSize().height;
  // The cell takes the height of its text. With a height of 90 the text's top left corner goes to
  // y 90, so it fills the cell from the top down.
  SetContentSize({width, h});
  rich_->SetPosition(0, h);
}

void MyDicPage2BtnCell::CreateChild() {
  // Entries are 16 narrower than their section row: a pane width of 230 gives 214.
  const double w = IsChild() ? width_ - 16 : width_;
  SetContentSize({w, kHeight});
  bg_ = engine::ImageView::Create(ResPath::GetCommon("toggle_4_normal"));
  bg_->SetScale9Enabled(true);
  bg_->SetContentSize({w, kHeight});
  AddChild(bg_);
  label_ = engine::MakeRef<engine::Text>();
  label_->SetFontSize(22);
  label_->SetTextColor(C3(COLOR3B::OLIVE));
  label_->SetPosition(w / 2, kHeight / 2);
  AddChild(label_, 10);
  // Section rows alone get an arrow, so arrow_ stays null on entries and has to be checked before
  // use.
  if (!IsChild()) {
    arrow_ = engine::ImageView::Create(ResPath::GetCommon("btn_up"));
    arrow_->SetAnchorPoint({0.5, 0.5});
    arrow_->SetPosition(w - 20, kHeight / 2);
    AddChild(arrow_, 99);
  }
}

void MyDicPage2BtnCell::OnFlush() {
  const json* row = GetDataAs<json>();
  if (!row) return;
  label_->SetString(FieldText(*row, IsChild() ? "itemName" : "subTypeName").value_or(""));
  // Entries swap their background on the first flush; refreshed_ keeps later flushes from loading
  // the texture again.
  if (IsChild() && !refreshed_) bg_->LoadTexture(ResPath::GetCommon("bg_12"));
  refreshed_ = true;
  OnSelectChange(IsSelect());
}

void MyDicPage2BtnCell::OnSelectChange(bool selected) {
  if (arrow_) arrow_->LoadTexture(ResPath::GetCommon(selected ? "btn_down" : "btn_up"));
}

// ---- Tab one ----

void MyDicPage1::InitPage(MyDicView* view) {
  view_ = view;
  // Shared builder for the page's three lists: parent node, area placeholder, cell placeholder and
  // cell factory. Missing placeholders fall back to a default one. The cell template is captured
  // by value, because the list holds on to the factory after this call has ended.
  auto make = [view](const char* parent, const char* area, const char* cell_ph, auto factory) {
    auto list = std::make_unique<ListView>();
    const XuiPlaceholder ph = view->GetPlaceholder(area).value_or(XuiPlaceholder{});
    const json tpl = view->GetPlaceholder(cell_ph).value_or(XuiPlaceholder{}).template_node;
    list->Create(
        view->GetNode(parent), ph.x, ph.y, ph.w, ph.h, [tpl, factory] { return factory(tpl); },
        ListView::Direction::Vertical, 20);
    if (list->GetView()) list->GetView()->SetName(area);
    return list;
  };
  topics_ = make("leftPane", "ph_btn_list", "btn_cell",
                 [](const json& t) { return engine::RefPtr<BaseRender>(engine::MakeRef<MyDicBtnCell>(t)); });
  topics_->SetItemsInterval(5);
  topics_->SetSelectCallBack([this](BaseRender* cell, int) {
    if (const auto* row = cell ? cell->GetDataAs<MyDicTopicRow>() : nullptr) ShowTopic(row->number);
  });
  advice_ = make("rightPane", "ph_desc_list", "ph_desc_cell",
                 [](const json& t) { return engine::RefPtr<BaseRender>(engine::MakeRef<MyDicBeStrongDescCell>(t)); });
  content_ = make("layout_content", "ph_content_list", "ph_content_cell",
                  [](const json&) { return engine::RefPtr<BaseRender>(engine::MakeRef<MyDicRightContentCell>()); });
  // Once a seen flag changes, the dots are brought up to date in place, without setting the list's
  // data again and losing the selection.
  dic_change_ = ScopedBinding(GlobalEventSystem::Bind(SettingEventType::MY_DIC_CHANGE, [this] {
    if (!topics_) return;
    for (BaseRender* cell : topics_->GetAllItems())
      if (auto* btn = dynamic_cast<MyDicBtnCell*>(cell)) btn->CheckRemind();
  }));
  // Numbers rows from 1 in table order, so that a row's number can be passed to Topic as it is. An
  // entry without a name still gets a row, which keeps the numbers in step with the table.
  std::vector<MyDicTopicRow> rows;
  if (const json* list = ListField(SecretaryBook(1), "typeList"))
    for (std::size_t i = 0; i < list->size(); ++i)
      rows.push_back({FieldText((*list)[i], "subTypeName").value_or(""), static_cast<int>(i + 1)});
  topics_->SetDataList(rows);
  topics_->JumpToTop();
  // Comes last because the select callback leads to ShowTopic, which fills the two lists made
  // above.
  topics_->SelectIndex(1);
}

void MyDicPage1::UpdateData(const json& params) {
  if (!topics_) return;
  // The key's presence is enough, its value is not read. With it topic 6 is selected; any other
  // flush goes back to topic 1.
  const bool map = params.is_object() && params.contains("openMapBtn");
  topics_->SelectIndex(map ? 6 : 1);
}

// Topics 1 to 3 are plain text, later ones are advice rows. Each branch fills its own list and
// empties the other, so no rows of the previous topic stay behind.
void MyDicPage1::ShowTopic(int n) {
  if (!view_) return;
  const json* topic = Topic(1, n);
  const json* sub = ListField(topic, "subTypeList");
  // The text page's list lies over the advice rows: hidden with its page, it takes no taps.
  if (content_) Show(content_->GetView(), n <= 3);
  if (n <= 3) {
    Show(view_->GetNode("mainContent"), true);
    std::vector<std::any> rows;
    // Text comes from the first sub-topic alone, one cell per string; entries that are not strings
    // are skipped. If the table lacks the topic, the list is simply set empty.
    if (const json* first = sub ? At1(*sub, 1) : nullptr)
      if (const json* content = ListField(first, "itemContent"))
        for (const json& t : *content)
          if (t.is_string()) rows.emplace_back(t.get<std::string>());
    if (content_) {
      content_->SetDataList(std::move(rows));
      content_->JumpToTop();
    }
    if (advice_) advice_->SetDataList(std::vector<std::any>{});
    return;
  }
  Show(view_->GetNode("mainContent"), false);
  if (content_) content_->SetDataList(std::vector<std::any>{});
  std::vector<std::any> rows;
  if (sub)
    for (const json& r : *sub)
      if (r.is_object()) rows.emplace_back(r);
  if (advice_) {
    advice_->SetDataList(std::move(rows));
    advice_->JumpToTop();
  }
}

void MyDicPage1::DeleteMe() {
  topics_.reset();
  advice_.reset();
  content_.reset();
  // Assigning an empty binding drops the event handler, which captures this page. Until then its
  // check of topics_ covers the lists already being gone.
  dic_change_ = ScopedBinding();
}

// ---- Tab two ----

void MyDicPage2::InitPage(MyDicView* view) {
  view_ = view;
  engine::Node* pane = view->GetNode("eq_leftPane");
  tree_ = std::make_unique<Accordion>();
  // Falls back to 230 by 420 without a pane. The width is also captured by the row factory, so
  // rows match the tree.
  const double width = pane ? pane->GetContentSize().width : 230;
  const double height = pane ? pane->GetContentSize().height : 420;
  tree_->Create(pane, 0, -3, width, height, [width](bool) {
    return engine::RefPtr<AccordionItemRender>(engine::MakeRef<MyDicPage2BtnCell>(width));
  });
  tree_->SetItemsInterval(8);
  tree_->SetChildrenInterval(4);
  // Maps a section to its last chosen entry, both counted from 1. It is cleared here so that
  // choices from an earlier load do not carry over.
  chosen_.clear();
  tree_->SetTreeItemSelectCallBack([this](AccordionItemRender* item) {
    if (item && item->IsChild()) ChooseEntry(item->GetGroupIndex(), item->GetIndex());
  });
  // Picking a section that already has a choice shows that entry again; a section without one
  // leaves the right side as it is.
  tree_->SetGroupSelectCallBack([this](AccordionItemRender* row) {
    auto it = row ? chosen_.find(row->GetGroupIndex()) : chosen_.end();
    if (it != chosen_.end()) ShowEntry(it->first, it->second);
  });
  // Selecting the row turns its arrow, and then the entry remembered for this section is selected
  // again in the tree.
  tree_->SetExpandCallBack([this](AccordionItemRender* row) {
    row->SetSelect(true);
    auto it = chosen_.find(row->GetGroupIndex());
    if (it != chosen_.end()) tree_->SetSelectChildIndex(it->first, it->second);
  });
  tree_->SetCollapseCallBack([](AccordionItemRender* row) { row->SetSelect(false); });
  engine::Node* layout = view->GetNode("layout_cells");
  cells_.clear();
  // Makes exactly kCells cells, which ShowEntry counts on when it indexes them without a bounds
  // check. A missing placeholder leaves a cell at its default position.
  for (int i = 1; i <= kCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("gift_cell_" + std::to_string(i));
    if (auto ph = view->GetPlaceholder("ph_gift_cell_" + std::to_string(i))) cell->SetPosition(ph->x, ph->y);
    if (layout) layout->AddChild(cell, 300);
    cells_.push_back(std::move(cell));
  }
  XUI::AddClickEventListener(view->GetNode("btn_get"), [this](engine::Node*) { OnGet(); });
  std::vector<AccordionRow> rows;
  if (const json* list = ListField(SecretaryBook(2), "typeList"))
    for (const json& section : *list) {
      // Each section becomes a group row and its subTypeList the children. The JSON is copied into
      // the rows, so they do not depend on the table staying loaded.
      AccordionRow row{section, {}};
      if (const json* entries = ListField(&section, "subTypeList"))
        for (const json& e : *entries) row.child.emplace_back(e);
      rows.push_back(std::move(row));
    }
  tree_->SetData(std::move(rows));
  // Has to follow SetData and the callbacks set above: the first entry can be picked only once the
  // rows exist, and the callback is what fills the right side.
  if (tree_->GetGroupCount() > 0) tree_->SetSelectChildIndex(1, 1);
}

BaseCell* MyDicPage2::GetCell(int i) const {
  // Counts from 1, so 1 gives the first cell; 0, negative or too large values give null.
  return i >= 1 && i <= static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

void MyDicPage2::ChooseEntry(int section, int entry) {
  // The tree keeps one selection; each section here keeps its own chosen entry marked.
  chosen_[section] = entry;
  for (int g = 1; g <= tree_->GetGroupCount(); ++g) {
    auto it = chosen_.find(g);
    // The inner loop ends at the first null child. With choices {1: 2, 2: 1}, entry 2 of section 1
    // and entry 1 of section 2 are marked, and sections without a choice have none.
    for (int c = 1; AccordionItemRender* row = tree_->GetChildItem(g, c); ++c)
      row->SetSelect(it != chosen_.end() && it->second == c);
  }
  ShowEntry(section, entry);
}

void MyDicPage2::ShowEntry(int section, int entry) {
  if (!view_) return;
  const json* entries = ListField(Topic(2, section), "subTypeList");
  const json* row = entries ? At1(*entries, entry) : nullptr;
  // Leaves before any state is changed, so an unknown entry keeps the previous items and teleport
  // target.
  if (!row) return;
  section_ = section;
  tele_id_ = FieldInt<int>(*row, "teleId");
  auto* desc = view_->GetNode<engine::RichText>("desc");
  // Cleared for every entry, because just section 5 writes a text below and it would otherwise
  // stay on screen.
  if (desc) desc->ClearElements();
  std::vector<int> ids;
  if (const json* items = ListField(row, "itemList"))
    for (const json& id : *items)
      if (auto n = NumberAs<int>(id, "itemList")) ids.push_back(*n);
  // Walks all the cells, not the ids, so leftovers of a longer list are emptied. With two ids the
  // first two cells are filled and the rest hidden; ids beyond kCells are dropped.
  for (int i = 0; i < kCells; ++i) {
    BaseCell* cell = cells_[static_cast<std::size_t>(i)].get();
    if (static_cast<std::size_t>(i) < ids.size()) {
      ItemDataWrapper item;
      item.item_id = ids[static_cast<std::size_t>(i)];
      item.num = 1;
      item.stdItem = ItemData::Config(item.item_id);
      cell->SetData(item);
      cell->SetVisible(true);
    } else {
      cell->ClearData();
      cell->SetVisible(false);
    }
  }
  engine::Node* get = view_->GetNode("btn_get");
  // In section 2 the button goes away once the suit check passes, that is, when the full set is
  // worn with a lowest level of 3.
  if (section == 1 || section == 3) Show(get, true);
  else if (section == 2) Show(get, !SuitFamilyWornAtLevel3());
  if (section == 5 && desc)
    RichTextUtil::ParseRichText(desc, Language::Get("MyDic", "SiXiangDesc", entry).value_or(""), 20, COLOR3B::OLIVE);
}

void MyDicPage2::OnGet() {
  // Uses the target stored by the last ShowEntry. Without one nothing is teleported, but the
  // window still closes.
  if (tele_id_) ActivityCtrl::DoTelActionByTelId(*tele_id_);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::MyDicView);
}

void MyDicPage2::DeleteMe() {
  // The tree goes first: its callbacks lead to ShowEntry, which indexes cells_ and needs them all
  // present.
  tree_.reset();
  cells_.clear();
}

// ---- The window ----

MyDicView::MyDicView() : XuiBaseView(ViewName::MyDicView) {
  is_modal = true;
  def_index = TabIndex::my_dic_1;
  // The guide's own pictures are single files under res/xui/mydic/.
  texture_path_list = {"res/xui/personalization_head_qipao.png"};
  title_path = ResPath::GetMyDicPath("title");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"my_dic_ui_cfg", 1, {TabIndex::my_dic_1}},
                E{"my_dic_ui_cfg", 2, {TabIndex::my_dic_2}}, E{"my_dic_ui_cfg", 3, {0}}, E{"common_ui_cfg", 2, {0}}};
}

MyDicView::~MyDicView() = default;

void MyDicView::LoadHeader() {
  // LoadCallBack runs this for each tab, but the header is shared; the guard prevents a second tab
  // bar, VIP number and set of listeners.
  if (header_loaded_) return;
  header_loaded_ = true;
  std::vector<std::string> titles;
  for (int i = 1; i <= 2; ++i) titles.push_back(Language::Get("MyDic", "TabGrop", i).value_or(std::to_string(i)));
  if (engine::Node* tab_node = GetNode("layout_tab")) {
    tabbar_ = std::make_unique<Tabbar>();
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_2_normal");
    style.font_size = 23;
    tabbar_->CreateWithNameList(
        tab_node, 0, 0, [this](int tab) { ChangeToIndex(tab); }, titles, false, style);
    tabbar_->SetSpaceInterval(15);
    tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, std::vector<int>{TabIndex::my_dic_1, TabIndex::my_dic_2});
    // The base class and ViewManager get plain pointers while tabbar_fun_ui_ keeps ownership, so
    // ReleaseCallBack must withdraw both before the object is destroyed.
    tabbar = tabbar_fun_ui_.get();
    if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::MyDicView, tabbar_fun_ui_.get());
  }
  if (engine::Node* vip = GetNode("vipNum")) {
    vip_num_ = NumberBar::Create();
    vip_num_->SetRootPath(ResPath::GetMainuiRoot() + "v_num_");
    vip_num_->SetSpace(-5);
    vip_num_->SetContentSize({17, 20});
    vip->AddChild(vip_num_, 2);
    vip_num_->SetNumber(RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE));
  }
  // Bound before the request goes out, so that the reply finds its handler.
  rank_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(RankingListType::MY_RANK_DATA_BACK, [this](int) { UpdateMyRanking(); }));
  RankingListCtrl::SendMyRankingListDataReq(RANKING_TYPE::RANKING_TYPE_WARRIOR_LV);
  if (auto* name = GetNode<engine::Text>("name"))
    name->SetString(RoleData::Instance ? RoleData::Instance->GetName() : std::string());
  // Avatar id and sex are added as numbers before the text is made: 10 and 1 give "big_head_11",
  // not "big_head_101".
  if (auto* head = GetNode<engine::ImageView>("headIcon"))
    head->LoadTexture(ResPath::GetRoleHead(
        "big_head_" + std::to_string(RoleAttr(OBJ_ATTR::ENTITY_AVATAR_ID) + RoleAttr(OBJ_ATTR::ACTOR_SEX))));
  if (auto* level = GetNode<engine::Text>("level"))
    level->SetString(std::to_string(RoleAttr(OBJ_ATTR::CREATURE_LEVEL)));
  if (auto* power = GetNode<engine::Text>("power"))
    power->SetString(std::to_string(RoleData::Instance ? RoleData::Instance->GetBattle() : 0));
  XUI::AddClickEventListener(GetNode("gotoRechargeBtn"), [this](engine::Node*) { GotoRecharge(); });
}

void MyDicView::LoadCallBack(int tab, int /*loaded_times*/) {
  LoadHeader();
  // Each page is set up on the first load of its own tab, so a tab that is not visited costs
  // nothing.
  if (page_inited_[tab]) return;
  page_inited_[tab] = true;
  if (tab == TabIndex::my_dic_1) page1_.InitPage(this);
  else if (tab == TabIndex::my_dic_2) page2_.InitPage(this);
}

void MyDicView::UpdateMyRanking() {
  auto* rank = GetNode<engine::Text>("rank");
  if (!rank || !RankingListData::Instance) return;
  // A missing rank and a rank of 0 are treated alike: both show the language text in place of a
  // number.
  const int mine = RankingListData::Instance->GetMyData().value_or(0);
  rank->SetString(mine == 0 ? Language::Text("RankingList", "MyRanking") : std::to_string(mine));
}

void MyDicView::GotoRecharge() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

void MyDicView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void MyDicView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void MyDicView::ShowIndexCallBack(int tab) {
  // Keeps the tab bar in step when the tab was changed by something other than a tap on it.
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  Flush(tab);
}

void MyDicView::OnFlush(const json& params, int tab) {
  if (tab == TabIndex::my_dic_1) page1_.UpdateData(params);
  else if (tab == TabIndex::my_dic_2) page2_.UpdateData(params);
}

void MyDicView::ReleaseCallBack() {
  // Order matters: registrations and the base pointer go first, then the adapter, which was built
  // on a reference to the tab bar, and the tab bar itself last.
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::MyDicView);
  tabbar = nullptr;
  tabbar_fun_ui_.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  vip_num_.reset();
  rank_binding_ = ScopedBinding();
  page1_.DeleteMe();
  page2_.DeleteMe();
  // With both flags reset, the next load builds the header and the pages again on the new nodes.
  page_inited_.clear();
  header_loaded_ = false;
}
