/*
 * Builds and refreshes the two windows that show BrowseData's record of an inspected role.
 * LoadCallBack creates the child widgets and subscribes to item configuration changes; such a
 * change calls Flush, and OnFlush pushes the current record into the widgets. The attribute lists
 * receive only rows of ids and the row cells look up the values, so a refresh hands over the same
 * rows again. ReleaseCallBack drops the widgets and the subscription together, which leaves null
 * pointers that the refresh code tests for.
 */
#include "game/browse/browse_view.h"

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/browse/browse_data.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"

namespace {

using namespace OBJ_ATTR;

// Label colours of the selected and the unselected pane button, applied by ShowPane.
const engine::Color3B kPaneOn{232, 206, 127};
const engine::Color3B kPaneOff{134, 122, 105};

void HideTexts(RoleInfoView& widget) {
  for (engine::Text* t : widget.GetTextNodes()) t->SetVisible(false);
}

// Builds the role widget on the window's placeholder under `parent` at z-order 200.
std::unique_ptr<RoleInfoView> MakeRoleWidget(XuiBaseView& view, engine::Node* parent, bool simple) {
  auto widget = std::make_unique<RoleInfoView>();
  // A layout without this placeholder still gets a widget, built from a default placeholder.
  const XuiPlaceholder ph = view.GetPlaceholder("ph_role_info_widget").value_or(XuiPlaceholder{});
  // The widget is returned even when its view could not be built, so callers get a non-null
  // pointer that may not be attached to the window.
  if (!parent || !widget->CreateViewByUIConfig(ph, BrowseView::kRoleWidgetLayout, simple)) return widget;
  parent->AddChild(engine::RefPtr<engine::Node>(widget->GetView()), 200);
  HideTexts(*widget);
  return widget;
}

// A flush that comes before the widget is built or after it is released passes null here and is
// ignored.
void ShowRecord(RoleInfoView* widget) {
  if (widget && BrowseData::Instance) widget->SetRoleData(BrowseData::Instance->GetRoleInfo());
}

}  // namespace

const std::vector<BrowseAttrRow>& BrowseView::MainGroup() {
  // Each row pairs a current value with its maximum, which is what the row's bar needs to work out
  // its fill.
  static const std::vector<BrowseAttrRow> rows = {{CREATURE_HP, CREATURE_MAX_HP}, {CREATURE_MP, CREATURE_MAX_MP}};
  return rows;
}

const std::vector<BrowseAttrRow>& BrowseView::SecondaryGroup() {
  // The one-id rows rely on BrowseAttrRow's int constructor not being explicit; making it explicit
  // would stop these lists from compiling.
  static const std::vector<BrowseAttrRow> rows = {
      {CREATURE_ATTACK_MIN, CREATURE_ATTACK_MAX},
      {CREATURE_DEFENCE_MIN, CREATURE_DEFENCE_MAX},
      {PROP_ACTOR_ACTUAL_DAMAGE},
      {CREATURE_HP_RENEW},
      {CREATURE_MP_RENEW},
      {CREATURE_HITVALUE},
      {CREATURE_DODVALUE},
      {ACTOR_CRITRATE},
      {ACTOR_RESISTANCECRIT},
      {PROP_CREATURE_CRITRESISTVALUE},
  };
  return rows;
}

// These rows fill the list in otherAttrPane. LoadCallBack hides the button that opens that pane,
// yet the list is still built and refreshed with the others.
const std::vector<BrowseAttrRow>& BrowseView::OtherGroup() {
  static const std::vector<BrowseAttrRow> rows = {
      {CREATURE_LUCK},
      {PROP_ACTOR_ATTACK_POWER},
      {PROP_ACTOR_DEFENCE_POWER},
      {PROP_ACTOR_DAMAGE_POWER},
      {PROP_ACTOR_DAMAGEREDUCE_POWER},
      {PROP_ACTOR_IGNORE_DEFENCE_POWER},
      {PROP_ACTOR_MONSTER_DAMAGE_POWER},
      {PROP_CREATURE_DIZZYRATE},
      {PROP_CREATURE_DEFDIZZYRATE},
      {PROP_ACTOR_DEF_FROZEN_RATE},
      {PROP_ACTOR_FROZEN_RATE},
      {CREATURE_DROP_ADD},
      {PROP_ACTOR_MONSTER_DAMAGEREDUCE},
      {PROP_ACTOR_PK_DAMAGE_POWER},
      {PROP_ACTOR_PK_DAMAFEREDUCE_POWER},
  };
  return rows;
}

BrowseView::BrowseView() : SinglePageView(ViewName::Browse) {
  is_modal = true;
  def_index = 1;
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}},
                XuiConfigEntry{std::string(kLayout), 1, {0}}};
  texture_path_list = {"res/xui/role.png", "res/xui/equipbg.png", "res/xui/equip_forge.png"};
}

BrowseView::~BrowseView() = default;

// Creates one attribute list, fills it and scrolls it to the top. The result is null when the list
// cannot be made, and OnFlush skips a null list.
std::unique_ptr<ListView> BrowseView::MakeList(const char* node, double spacing,
                                               const std::vector<BrowseAttrRow>& rows) {
  // The node name also picks the parent: role_otherfuattr_list goes to otherAttrPane, while
  // role_zhuattr_list and role_fuattr_list share attrPane.
  engine::Node* pane = GetNode(std::string_view(node) == "role_otherfuattr_list" ? "otherAttrPane" : "attrPane");
  auto list = MakeLayoutList<BrowseRoleAttrItem>(*this, pane, node, "ph_role_attr_item",
                                                 {.name = node, .interval = spacing, .z = 100});
  if (!list) return nullptr;
  list->SetDataList(rows);
  list->JumpToTop();
  return list;
}

void BrowseView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The rest must run once per set of widgets, since a second pass would add another power bar to
  // the pane and build the lists again.
  if (loaded_times > 1) return;
  if (auto* bg = GetNode<engine::ImageView>("roleBg")) bg->LoadTexture(ResPath::GetBigPainting("role_bg_1", true));
  role_info_ = MakeRoleWidget(*this, GetNode("layout_role_info"), false);
  // No null test is needed because MakeRoleWidget returns an object on each path. The callback
  // captures this, so the widget must not outlive the window that owns it.
  role_info_->SetBgCallBack([this](bool on) { SelectGoldBtnCallback(on); });
  main_list_ = MakeList("role_zhuattr_list", 8, MainGroup());
  fu_list_ = MakeList("role_fuattr_list", 5, SecondaryGroup());
  other_list_ = MakeList("role_otherfuattr_list", 5, OtherGroup());
  // Sets the starting state of both panes, their selection marks and their label colours in one
  // call.
  OnShowAttrPane();
  if (engine::Node* pane = GetNode("attrPane")) {
    power_ = NumberBar::Create();
    power_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    power_->SetSpace(-4);
    // The bar is placed relative to the caption image: a caption at (200, 50) puts it at (108,
    // 38). Without that node the bar keeps its default position.
    if (engine::Node* cap = GetNode("img_role_cap"))
      power_->SetPosition(cap->GetPosition().x - 92, cap->GetPosition().y - 12);
    power_->SetName("power_bar");
    pane->AddChild(power_, 300);
    // Shows 0 until the first flush reads the real value from the record.
    power_->SetNumber(0);
  }
  // The callback captures this, so its token is kept in a member and reset on release. The
  // argument is ignored, as a change to one item refreshes the whole window.
  if (ItemData::Instance)
    item_config_token_ = ItemData::Instance->NotifyItemConfigCallBack([this](int) { ItemConfigCallback(); });
  XUI::AddClickEventListener(GetNode("attrBtn"), [this](engine::Node*) { OnShowAttrPane(); });
  XUI::AddClickEventListener(GetNode("otherAttrBtn"), [this](engine::Node*) { OnShowOtherAttrPane(); });
  // Only the attribute pane is offered.
  if (engine::Node* n = GetNode("otherAttrBtn")) n->SetVisible(false);
  if (engine::Node* n = GetNode("otherTextBtn")) n->SetVisible(false);
}

void BrowseView::OnShowAttrPane() { ShowPane(true); }

void BrowseView::OnShowOtherAttrPane() { ShowPane(false); }

// One flag drives both halves, so the panes and their selection marks are set to opposite states.
// Nodes absent from the layout are skipped.
void BrowseView::ShowPane(bool attr) {
  auto set = [this](const char* name, bool on) {
    if (engine::Node* n = GetNode(name)) n->SetVisible(on);
  };
  set("attrBtnSelect", attr);
  set("attrPane", attr);
  set("otherBtnSelect", !attr);
  set("otherAttrPane", !attr);
  if (auto* t = GetNode<engine::Text>("attrTextBtn")) t->SetTextColor(attr ? kPaneOn : kPaneOff);
  if (auto* t = GetNode<engine::Text>("otherTextBtn")) t->SetTextColor(attr ? kPaneOff : kPaneOn);
}

// Reached through the callback given to the role widget; it swaps only the large background
// painting behind the role.
void BrowseView::SelectGoldBtnCallback(bool on) {
  if (auto* bg = GetNode<engine::ImageView>("roleBg"))
    bg->LoadTexture(ResPath::GetBigPainting(on ? "role_bg_1_2" : "role_bg_1", true));
}

// Goes through Flush instead of touching widgets, which keeps OnFlush the one place that writes
// the record into them.
void BrowseView::ItemConfigCallback() { Flush(); }

void BrowseView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  // Without the data object nothing is touched, and the widgets keep what they last showed.
  if (!BrowseData::Instance) return;
  const BrowseData& data = *BrowseData::Instance;
  ShowRecord(role_info_.get());
  if (main_list_) main_list_->SetDataList(MainGroup());
  if (fu_list_) fu_list_->SetDataList(SecondaryGroup());
  if (other_list_) other_list_->SetDataList(OtherGroup());
  // An attribute the record lacks is shown as 0.
  if (power_) power_->SetNumber(data.GetAttr(ACTOR_BATTLE_POWER).value_or(0));
  if (auto* level = GetNode<engine::Text>("levelText")) {
    const std::int64_t circle = data.GetAttr(ACTOR_CIRCLE).value_or(0);
    std::string text;
    // The circle part is written only above 0. Circle 2 with level 80 gives "2", the Zhuan text,
    // "80" and the Ji text; circle 0 starts directly with the level.
    if (circle > 0) text = std::to_string(circle) + Language::Text("Common", "Zhuan");
    text += std::to_string(data.GetAttr(CREATURE_LEVEL).value_or(0)) + Language::Text("Common", "Ji");
    level->SetString(text);
  }
}

void BrowseView::ReleaseCallBack() {
  role_info_.reset();
  power_.reset();
  main_list_.reset();
  fu_list_.reset();
  other_list_.reset();
  // Ends the item notifications, whose callback would otherwise still point at this window.
  item_config_token_.Reset();
}

// ---- The simple window ----

BrowseViewSimple::BrowseViewSimple() : SinglePageView(ViewName::SimpleBrowse) {
  is_modal = true;
  def_index = 1;
  config_tab = {XuiConfigEntry{std::string(kLayout), 1, {0}}};
  texture_path_list = {"res/xui/role.png", "res/xui/equipbg.png"};
}

BrowseViewSimple::~BrowseViewSimple() = default;

void BrowseViewSimple::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  // The true flag asks for the widget's simple form. No background callback is set here, unlike in
  // the full window.
  role_info_ = MakeRoleWidget(*this, GetNode("layout_simple"), true);
  if (ItemData::Instance)
    item_config_token_ = ItemData::Instance->NotifyItemConfigCallBack([this](int) { ItemConfigCallback(); });
}

void BrowseViewSimple::ItemConfigCallback() { Flush(); }

// The window has no lists or texts of its own, so handing the record to the widget is the whole
// refresh.
void BrowseViewSimple::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { ShowRecord(role_info_.get()); }

void BrowseViewSimple::ReleaseCallBack() {
  role_info_.reset();
  item_config_token_.Reset();
}
