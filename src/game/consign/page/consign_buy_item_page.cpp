/*
 * Shows the market's listings narrowed by category and name, sorts them, and buys one after a
 * confirmation. Every redraw goes through RereshBuyItem, which fetches the chosen category from
 * ConsignData, filters by name, sorts and replaces the list's data. Category, search text and sort
 * order are members that the callbacks change before calling it; the timer and the server's answer
 * call it with the settings as they stand. UpdateData only sends the request, so new listings
 * appear when the answer's event arrives. InitPage builds it all and DeleteMe takes it down.
 */
#include "game/consign/page/consign_buy_item_page.h"

#include <cstdio>
#include <utility>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_event_type.h"
#include "runtime/format_text.h"
#include "runtime/safe_sort.h"

namespace {

using json = nlohmann::json;

// Every digit of the number, six at the least (the rich text reads eight as alpha and colour).
std::string HexAtLeastSix(std::uint32_t colour) {
  // A 32-bit value has at most eight hex digits, so 16 bytes leave room. 0xff becomes 0000ff,
  // while ffff0000 keeps all its digits.
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(colour));
  return hex;
}

// Can still be null when the id has no config, so callers test the result.
ItemConfigPtr ConfigOf(const ConsignListingInfo& l) {
  return l.item_data.stdItem ? l.item_data.stdItem : ItemData::Config(l.item_data.item_id);
}

// The filter tree's rows: a group {index, name} or a child {consignType, name}.
struct FilterRow {
  // Both levels of the tree share this type, so a callback can read either kind of row. A group
  // row leaves consignType at 0.
  bool child = false;
  // The index from the table, used for the node's name; group_child_ is keyed by the accordion's
  // GetGroupIndex instead.
  int group = 0;
  int consignType = 0;
  std::string name;
};

}  // namespace

// ---- listing cell ----

std::int64_t BuyItemRender::UnitPrice(const ConsignListingInfo& l) {
  // Whole division: 100 for a stack of 3 gives 33. A count of 0 or less gives the full price
  // instead of dividing by it.
  return l.item_data.num > 0 ? l.item_price / l.item_data.num : l.item_price;
}

void BuyItemRender::CreateChild() {
  // Must come first, since the lookups below search the nodes it builds.
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_item_cell")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    cell_->SetName("GRID_TYPE_BAG");
    cell_->SetAnchorPoint({0.5, 0.5});
    const engine::Size s = ph->GetContentSize();
    // The cell is anchored at its centre, so half the placeholder's size is added: an 80 by 80
    // placeholder at (10, 20) puts the cell at (50, 60).
    cell_->SetPosition(ph->GetPosition().x + s.width / 2, ph->GetPosition().y + s.height / 2);
    AddChild(cell_, 2);
  }
  XUI::AddClickEventListener(FindNode("btn_buy"), [this](engine::Node*) {
    // The listing is read at the click, not captured when the cell is made, so a cell given new
    // data buys what it shows now.
    if (const auto* l = GetDataAs<ConsignListingInfo>(); l && on_buy_) on_buy_(*l);
  });
}

void BuyItemRender::OnFlush() {
  SetName("buy_item_" + std::to_string(GetIndex()));
  const auto* l = GetDataAs<ConsignListingInfo>();
  if (!l || !cell_) return;
  ItemDataWrapper item = l->item_data;
  cell_->SetData(item);
  const ItemConfigPtr cfg = ConfigOf(*l);
  if (auto* name = FindNode<engine::RichText>("rich_txt_item_name")) {
    // Escaped so that characters in a name are not read as rich text markup.
    const std::string text = cfg ? RichTextUtil::Escape(cfg->name) : std::string();
    RichTextUtil::ParseRichText(name, text, 20, cfg ? Str2C3b(ColourHexFirstSix(cfg->color)) : COLOR3B::WHITE);
    XUI::RichTextSetCenter(name);
  }
  if (auto* t = FindNode<engine::Text>("txt_price")) t->SetString(std::to_string(l->item_price));
  // Despite its name, this node shows the price per piece.
  if (auto* t = FindNode<engine::Text>("txt_remain_time")) t->SetString(std::to_string(UnitPrice(*l)));
}

// ---- sort option row ----

void OrderChoseItem::CreateChild() { BuildFromLayout(); }

void OrderChoseItem::OnFlush() {
  SetName("order_item_" + std::to_string(GetIndex()));
  // Even positions flip the arrow. This matches SortListings, where 1 and 3 sort upwards and 2 and
  // 4 downwards.
  if (auto* img = FindNode<engine::ImageView>("img_order")) img->SetScaleY(GetIndex() % 2 == 0 ? -1 : 1);
  const auto* text = GetDataAs<std::string>();
  if (auto* t = FindNode<engine::Text>("txt_name")) t->SetString(text ? *text : std::string());
}

void ChoiceRender::CreateChild() { BuildFromLayout(); }

void ChoiceRender::OnFlush() {
  const auto* entry = GetDataAs<ConsignChoiceEntry>();
  // The label is cleared when there is no entry, so no old text stays behind.
  if (auto* t = FindNode<engine::Text>("lbl_choice_name")) t->SetString(entry ? entry->name : std::string());
}

// ---- category tree row ----

ConsignFilterAccordionRender::ConsignFilterAccordionRender(double width, bool child) : width_(width) {
  is_child = child;
  const double w = child ? width - kChildNarrower : width;
  // A child row is narrower by kChildNarrower; the width stops at 0 when the holder is narrower
  // than that.
  SetContentSize({w > 0 ? w : 0, kRowHeight});
}

void ConsignFilterAccordionRender::CreateChild() {
  const engine::Size s = GetContentSize();
  auto image = [&](const std::string& path, const char* name, bool visible, int z) {
    auto img = engine::ImageView::Create(path);
    // Nine-part scaling stretches the middle of the image and keeps its corners in shape at any
    // row size.
    img->SetScale9Enabled(true);
    img->SetContentSize(s);
    img->SetName(name);
    img->SetVisible(visible);
    AddChild(img, z);
    return img;
  };
  // The normal image stays visible throughout. The selected one lies above it, and OnSelectChange
  // only turns that upper one on or off.
  normal_ = image(ResPath::GetCommon("toggle_4_normal"), "filter_normal", true, 0);
  select_ = image(ResPath::GetCommon("toggle_4_select"), "filter_select", false, 1);
  title_ = engine::Text::Create("", 22);
  title_->SetAnchorPoint({0.5, 0.5});
  title_->SetPosition(s.width / 2, s.height / 2);
  title_->SetTextColor({COLOR3B::OLIVE.r, COLOR3B::OLIVE.g, COLOR3B::OLIVE.b});
  title_->SetName("filter_title");
  AddChild(title_, 2);
  arrow_ = engine::ImageView::Create(ResPath::GetCommon("btn_up"));
  arrow_->SetAnchorPoint({0.5, 0.5});
  arrow_->SetContentSize({24, 24});
  arrow_->SetPosition(s.width - 20, s.height / 2);
  // Child rows have nothing to expand, so only groups show the arrow.
  arrow_->SetVisible(!is_child);
  arrow_->SetName("filter_arrow");
  AddChild(arrow_, 2);
  auto flag = engine::ImageView::Create(ResPath::GetMainui("remind_flag"));
  flag->SetAnchorPoint({0.5, 0.5});
  flag->SetPosition(s.width - 20, s.height - 20);
  flag->SetVisible(false);
  flag->SetName("filter_remind_flag");
  AddChild(flag, 3);
}

void ConsignFilterAccordionRender::OnFlush() {
  const auto* row = GetDataAs<FilterRow>();
  if (!row) return;
  // Named by the table's numbers rather than by position, so a row keeps its name when the order
  // of the table changes.
  SetName(row->child ? "filter_child_" + std::to_string(row->consignType)
                     : "filter_group_" + std::to_string(row->group));
  if (title_) title_->SetString(row->name);
  // A child's background is swapped on its first flush only, while a group's arrow is loaded on
  // each flush because is_expanded may have changed.
  if (is_child && first_refresh_ && normal_) normal_->LoadTexture(ResPath::GetCommon("bg_12"));
  if (!is_child && arrow_) arrow_->LoadTexture(ResPath::GetCommon(is_expanded ? "btn_down" : "btn_up"));
  first_refresh_ = false;
}

void ConsignFilterAccordionRender::OnSelectChange(bool selected) {
  if (select_) select_->SetVisible(selected);
}

// ---- page ----

void ConsignBuyItemPage::InitPage(XuiBaseView* view) {
  // Clears what an earlier InitPage built; without this a second call would put another list,
  // search box and tree on the same layouts. A null view therefore leaves the page empty.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = view_->GetNode("layout_buy_item");
  order_layer_ = view_->GetNode("layout_consign_order");
  if (order_layer_) {
    order_layer_->SetVisible(false);
    order_layer_->SetLocalZOrder(kOrderZ);
  }
  // Listings.
  const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_consign_list");
  const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_list_consign_item");
  if (root && area) {
    // The factory below keeps its own copy of the template, because it outlives this call and its
    // local placeholder.
    const json tpl = cell ? cell->template_node : json();
    const double cw = cell ? cell->w : 320, ch = cell ? cell->h : 110;
    buy_item_list_ = std::make_unique<GridScroll>();
    buy_item_list_->Create(
        root, area->x, area->y, area->w, area->h, 2, cw, ch,
        [this, tpl] {
          return engine::RefPtr<BaseRender>(
              engine::MakeRef<BuyItemRender>(tpl, [this](const ConsignListingInfo& l) { OnBuy(l); }));
        },
        5);
    if (buy_item_list_->GetView()) buy_item_list_->GetView()->SetName("buy_item_list");
    buy_item_list_->JumpToTop();
  }
  // Sort options.
  const std::optional<XuiPlaceholder> order_area = view_->GetPlaceholder("ph_order_chose_list");
  const std::optional<XuiPlaceholder> order_cell = view_->GetPlaceholder("ph_consign_order_item");
  if (order_layer_ && order_area) {
    const json tpl = order_cell ? order_cell->template_node : json();
    order_chose_list_ = std::make_unique<ListView>();
    order_chose_list_->Create(order_layer_, order_area->x, order_area->y, order_area->w, order_area->h,
                              [tpl] { return engine::RefPtr<BaseRender>(engine::MakeRef<OrderChoseItem>(tpl)); });
    order_chose_list_->SetItemsInterval(3);
    if (order_chose_list_->GetView()) order_chose_list_->GetView()->SetName("order_chose_list");
    std::vector<std::string> options;
    if (const json* list = Language::GetRaw("Consign", "OrderType"); list && list->is_array())
      for (const json& t : *list)
        if (t.is_string()) options.push_back(t.get<std::string>());
    order_chose_list_->SetDataList(options);
    order_chose_list_->SetSelectCallBack([this](BaseRender*, int i) { OnOrderChosen(i); });
  }
  // Search box.
  if (const std::optional<XuiPlaceholder> edit = view_->GetPlaceholder("ph_consign_edit_1"); root && edit) {
    edit_search_ = engine::EditBox::Create({edit->w, edit->h}, ResPath::GetCommon("bg_4"));
    edit_search_->SetPlaceHolder(Language::Text("Common", "EditPlaceHolder1"));
    edit_search_->SetAnchorPoint({0, 0});
    edit_search_->SetPosition(edit->x, edit->y);
    edit_search_->SetName("edit_search");
    root->AddChild(edit_search_, 5);
  }
  // Category tree.
  if (engine::Node* holder = view_->GetNode("scroll_tabbar_consign")) {
    const engine::Size s = holder->GetContentSize();
    tabbar_ = std::make_unique<Accordion>();
    tabbar_->Create(holder, 0, -3, s.width, s.height, [](double width, bool child) {
      return engine::RefPtr<AccordionItemRender>(engine::MakeRef<ConsignFilterAccordionRender>(width, child));
    });
    tabbar_->SetItemsInterval(8);
    tabbar_->SetChildrenInterval(4);
    std::vector<AccordionRow> rows;
    for (const ConsignFilterGroup& g : ConsignFilterGroups()) {
      // Groups carry consignType 0. Only child rows set a category, through OnChildSelected, or
      // OnGroupSelected when a group is picked again.
      AccordionRow row{FilterRow{false, g.index, 0, g.name}, {}};
      for (const ConsignFilterChild& c : g.child)
        row.child.emplace_back(FilterRow{true, g.index, c.consignType, c.name});
      rows.push_back(std::move(row));
    }
    tabbar_->SetData(std::move(rows));
    tabbar_->SetTreeItemSelectCallBack([this](AccordionItemRender* r) { OnChildSelected(r); });
    tabbar_->SetGroupSelectCallBack([this](AccordionItemRender* r) { OnGroupSelected(r); });
    tabbar_->SetExpandCallBack([this](AccordionItemRender* r) {
      if (!r || !tabbar_) return;
      // Opening a group marks the child last picked in it; a group with no pick yet is left as it
      // is.
      auto it = group_child_.find(r->GetGroupIndex());
      if (it != group_child_.end()) tabbar_->SetSelectChildIndex(it->first, it->second);
    });
    // Comes after the rows and callbacks are set, since the selection needs the rows and may be
    // reported to OnChildSelected.
    tabbar_->SetSelectChildIndex(1, 1);
  }
  alert_ = MakeView<Alert>();
  // The timer redraws from the stored results without a new request, so listings drop out as they
  // near their expiry.
  flush_timer_quest = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { RereshBuyItem(); }, kFlushSeconds));
  search_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::GET_COSIGN_SEARCH_INFO, [this] { RereshBuyItem(); }));
  XUI::AddClickEventListener(view_->GetNode("btn_consign_search_1"), [this](engine::Node*) { OnSearch(); });
  XUI::AddClickEventListener(view_->GetNode("btn_cost_order"), [this](engine::Node*) {
    if (order_layer_) order_layer_->SetVisible(true);
  });
  XUI::AddClickEventListener(view_->GetNode("layout_touch_modal_1"), [this](engine::Node*) {
    // Touching the layer behind the options closes them and leaves order_type as it was.
    if (order_layer_) order_layer_->SetVisible(false);
  });
  // Set last because selecting the first child above may have changed consignType. Category 0
  // stands for all listings, so the page starts with no category, no search text and the default
  // order.
  consignType = 0;
  search_name.clear();
  order_type = 0;
}

void ConsignBuyItemPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (ConsignCtrl::Instance) ConsignCtrl::Instance->SendSearchConsignItemsReq();
}

void ConsignBuyItemPage::DeleteMe() {
  // The event and the timer go first: both call RereshBuyItem on this page, which must not run
  // while its parts are being removed.
  search_binding_ = ScopedBinding();
  flush_timer_quest = TimerHandle();
  // These nodes hang under layouts that belong to the view, so dropping the wrapper alone could
  // leave them on screen. Each is taken off its parent first.
  if (tabbar_ && tabbar_->GetView()) tabbar_->GetView()->RemoveFromParent();
  tabbar_.reset();
  if (order_chose_list_ && order_chose_list_->GetView()) order_chose_list_->GetView()->RemoveFromParent();
  order_chose_list_.reset();
  if (buy_item_list_ && buy_item_list_->GetView()) buy_item_list_->GetView()->RemoveFromParent();
  buy_item_list_.reset();
  if (edit_search_) edit_search_->RemoveFromParent();
  edit_search_ = nullptr;
  alert_.reset();
  // The remembered picks are positions in the tree just removed and would mean nothing in a new
  // one.
  group_child_.clear();
  order_layer_ = nullptr;
  search_name.clear();
  view_ = nullptr;
}

std::vector<ConsignListingInfo> ConsignBuyItemPage::FilterListings(std::vector<ConsignListingInfo> list,
                                                                   const std::string& search_name) {
  if (search_name.empty()) return list;
  // A plain, case-sensitive search within the name: "sword" finds "Longsword" but not "Sword". A
  // listing without config has no name to test and is dropped, though with an empty search it
  // stays.
  std::erase_if(list, [&](const ConsignListingInfo& l) {
    const ItemConfigPtr cfg = ConfigOf(l);
    return !cfg || cfg->name.find(search_name) == std::string::npos;
  });
  return list;
}

void ConsignBuyItemPage::SortListings(std::vector<ConsignListingInfo>& list, int order_type) {
  // Optional, so that a missing config is not taken for a quality of 0.
  auto quality = [](const ConsignListingInfo& l) -> std::optional<int> {
    const ItemConfigPtr cfg = ConfigOf(l);
    return cfg ? std::optional<int>(cfg->bgquality) : std::nullopt;
  };
  switch (order_type) {
    case 1:
      SafeSort(list,
               [](const ConsignListingInfo& a, const ConsignListingInfo& b) { return a.item_price < b.item_price; });
      break;
    case 2:
      SafeSort(list,
               [](const ConsignListingInfo& a, const ConsignListingInfo& b) { return a.item_price > b.item_price; });
      break;
    case 3:
    case 4: {
      const bool up = order_type == 3;
      // Listings without a config go last either way.
      SafeSort(list, [&](const ConsignListingInfo& a, const ConsignListingInfo& b) {
        const std::optional<int> qa = quality(a), qb = quality(b);
        // With a config only on a, a comes first; with one only on b, or on neither, the answer is
        // false. Two listings without config thus count as equal, which keeps the comparison
        // consistent, as a sort requires.
        if (!qa || !qb) return qa.has_value() && !qb.has_value();
        return up ? *qa < *qb : *qa > *qb;
      });
      break;
    }
    default:
      // Also covers 0, the state before a sort is chosen: the higher item id comes first.
      SafeSort(list, [](const ConsignListingInfo& a, const ConsignListingInfo& b) {
        return a.item_data.item_id > b.item_data.item_id;
      });
      break;
  }
}

void ConsignBuyItemPage::RereshBuyItem() {
  if (!ConsignData::Instance) return;
  // SetShopDivision returns a list by value, so the name filter and the sort work on a copy, and
  // clearing the search brings the hidden listings back without a new request.
  SetBuyItemData(FilterListings(ConsignData::Instance->SetShopDivision(consignType), search_name));
}

void ConsignBuyItemPage::SetBuyItemData(std::vector<ConsignListingInfo> list) {
  SortListings(list, order_type);
  if (buy_item_list_) buy_item_list_->SetDataList(list);
}

void ConsignBuyItemPage::OnSearch() {
  // The text is taken over only here, so typing alone changes nothing. An empty box removes the
  // name filter.
  search_name = edit_search_ ? edit_search_->GetText() : std::string();
  RereshBuyItem();
}

void ConsignBuyItemPage::OnOrderChosen(int position) {
  const std::optional<std::string> text = Language::Get("Consign", "OrderType", position);
  if (view_)
    if (auto* tip = view_->GetNode<engine::Text>("txt_consign_order_tip")) tip->SetString(text.value_or(""));
  // The position is itself the sort order, so the entries of OrderType must stay in step with the
  // cases of SortListings. It has to be stored before the refresh below, which sorts by it.
  order_type = position;
  if (order_layer_) order_layer_->SetVisible(false);
  if (view_)
    if (auto* arrow = view_->GetNode<engine::ImageView>("img_consign_order"))
      arrow->SetScaleY(order_type % 2 == 0 ? -1 : 1);
  RereshBuyItem();
}

void ConsignBuyItemPage::OnBuy(const ConsignListingInfo& listing) {
  if (!alert_) return;
  // Kept as a copy because the timer or a server answer can replace the list's data while the
  // dialog is open, and the reference may belong to a cell's data.
  pending_buy_ = listing;
  alert_->SetShowCheckBox(false);
  // Desc takes price, colour, name and count in this order. The price is that of the whole stack,
  // not the price per piece.
  if (const ItemConfigPtr cfg = ConfigOf(listing))
    alert_->SetLableString(FormatText(Language::Text("Consign", "Desc"), listing.item_price, HexAtLeastSix(cfg->color),
                                      RichTextUtil::Escape(cfg->name), listing.item_data.num));
  // Reads pending_buy_ when OK is pressed, so the request carries the listing the dialog was last
  // opened for.
  alert_->SetOkFunc([this] {
    if (ConsignCtrl::Instance) ConsignCtrl::Instance->SendBuyConsignItem(pending_buy_);
  });
  alert_->SetCancelFunc([] {});
  alert_->Open();
}

void ConsignBuyItemPage::OnChildSelected(AccordionItemRender* row) {
  const auto* r = row ? row->GetDataAs<FilterRow>() : nullptr;
  if (!r || !tabbar_) return;
  const int group = row->GetGroupIndex();
  auto it = group_child_.find(group);
  const int pos = tabbar_->GetSelectChildIndex(group);
  // If the group remembers child 2 and the player picks 3, child 2 loses its mark here. This must
  // happen before the new position is stored, or the old one would be lost.
  if (it != group_child_.end() && it->second != pos)
    if (AccordionItemRender* old = tabbar_->GetChildItem(group, it->second)) old->SetSelect(false);
  group_child_[group] = pos;
  consignType = r->consignType;
  // Redraws from the stored results; changing category sends no request.
  RereshBuyItem();
}

void ConsignBuyItemPage::OnGroupSelected(AccordionItemRender* row) {
  if (!row || !tabbar_) return;
  auto it = group_child_.find(row->GetGroupIndex());
  // A group with no child picked yet leaves the category and the list unchanged.
  if (it == group_child_.end()) return;
  // Going back to a group restores the category of its last pick: if child 2 was chosen there, its
  // consignType applies again.
  AccordionItemRender* child = tabbar_->GetChildItem(it->first, it->second);
  const auto* r = child ? child->GetDataAs<FilterRow>() : nullptr;
  if (!r) return;
  consignType = r->consignType;
  RereshBuyItem();
}
