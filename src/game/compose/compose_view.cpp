/*
 * Drives the compose window: one shared page redrawn for whichever track show_track_ names, plus a
 * separate god pot page. LoadCallBack builds the widgets and event bindings once; showing a tab
 * then flushes it, and OnFlush either hands over to the god pot page or sets show_track_ and
 * redraws the track. Server state is read from the data singletons at each redraw, so events only
 * need to trigger the matching partial refresh. Level-up requests go out through ComposeCtrl, and
 * the page changes when COMPOSE_UPDATE comes back. ReleaseCallBack drops everything that was
 * built, so a later load starts afresh.
 */
#include "game/compose/compose_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_data.h"
#include "game/bag/small_gift_data.h"
#include "game/common/digit_set.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/progress_bar.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/compose/artifact/artifact_equip_tip.h"
#include "game/compose/compose_ctrl.h"
#include "game/compose/compose_event_type.h"
#include "game/compose/compose_tips.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/login/agent_pay.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/skill/skill_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/task/task_data.h"
#include "game/tips/way_row.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

// Ties a tab to its track number and to the reminders that light its dot. TrackOfTab, SetTabDot
// and OnRemindChange all search this table, so a new track tab needs a row here as well as an
// entry in Tabs().
struct TabTrack {
  int tab;
  int track;
  std::string_view remind;
  std::string_view card_remind;  // empty: no card
};
constexpr TabTrack kTabTracks[] = {
    {TabIndex::compose_equipment, 5, RemindName::EqXueHu, RemindName::UnlimitPrivcard3},
    {TabIndex::compose_new_hd, 6, RemindName::EqShenDun, RemindName::UnlimitPrivcard4},
    {TabIndex::compose_new_bs, 7, RemindName::EqWuHun, RemindName::UnlimitPrivcard5},
    {TabIndex::compose_new_hz, 8, RemindName::EqLingZhu, RemindName::UnlimitPrivcard6},
    {TabIndex::compose_new_mb, 9, RemindName::EqRongYu, {}},
};

// An empty name counts as 0, which lets SetTabDot pass the card reminder of a row that has no
// card. Without a reminder manager the result is 0 too.
int Remind(std::string_view name) {
  return RemindManager::Instance && !name.empty() ? RemindManager::Instance->GetRemind(name) : 0;
}

// Reads 0 while there is no role data, so callers can't tell a missing role from an attribute that
// is zero.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Values become doubles here; whole numbers up to 2^53 survive that exactly.
std::vector<CfgAttr> ToCfg(const ComposeAttrList& list) {
  std::vector<CfgAttr> out;
  out.reserve(list.size());
  for (const ComposeAttr& a : list) out.push_back(CfgAttr{a.type, static_cast<double>(a.value), 0, a.add});
  return out;
}

// The list is taken by value because DelAddAttr works on it in place; the caller's list stays as
// it was. A missing list gives no rows, which empties the widget that receives them.
std::vector<RoleData::AttrStr> Formatted(std::optional<ComposeAttrList> list, bool awakened) {
  if (!list) return {};
  if (!awakened) ArtifactEquipTip::DelAddAttr(*list);
  return RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(CommonDataManager::AddAttr({}, ToCfg(*list))));
}

// The power depends on the role's profession as well as on the attributes, so it is worked out at
// each redraw. It is 0 without equipment data.
std::int64_t FightNum(const ComposeAttrList& list) {
  if (!EquipData::Instance) return 0;
  const int prof = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF));
  return static_cast<std::int64_t>(
      EquipData::Instance->GetFightNumByAttrs(prof, CommonDataManager::ToAttrRecords(ToCfg(list))));
}

// The track's awakening price row {diamond, rmb}; nothing without a row.
struct DoubleCfg {
  int diamond = 0;
  int rmb = 0;
};
// The rows are an object keyed by the track number as text, so track 5 is looked up as "5". Every
// missing level of the table ends in the same empty result, and callers must treat that as nothing
// for sale.
std::optional<DoubleCfg> GetDoubleCfg(int track) {
  TablePtr doc = ConfigManager::Instance
                     ? ConfigManager::Instance->GetServerConfig("smith/PropertyUpgrade/PropertyUpgradeDoubleCfg")
                     : nullptr;
  const json* record = doc ? At1(*doc, 1) : nullptr;
  const json* rows = record && record->is_object() && record->contains("doubleCfg") ? &(*record)["doubleCfg"] : nullptr;
  const std::string key = std::to_string(track);
  if (!rows || !rows->is_object() || !rows->contains(key)) {
    Log("[ComposeView] no awakening row for track ", track);
    return std::nullopt;
  }
  // Safe to keep as a reference: doc holds the table until the function returns, and the result is
  // copied out as two ints.
  const json& row = (*rows)[key];
  return DoubleCfg{LooseInt<int>(row, "diamond"), LooseInt<int>(row, "rmb")};
}

// The tasks whose guide points at the upgrade button of this tab.
std::vector<int> TaskGuideOf(int tab) {
  std::vector<int> out;
  TablePtr guide = NamedTables::Get("ClientViewTaskGuide");
  if (!guide || !guide->is_object() || !guide->contains("Compose")) return out;
  const json& compose = (*guide)["Compose"];
  const std::string key = std::to_string(tab);
  if (!compose.is_object() || !compose.contains(key) || !compose[key].is_array()) return out;
  // Entries without an integer task_id are skipped, and the order of the table is kept, which
  // decides the task CheckTaskArrow picks first.
  for (const json& e : compose[key])
    if (std::optional<int> id = FieldInt<int>(e, "task_id")) out.push_back(*id);
  return out;
}

using node_util::Show;

}  // namespace

// The placeholder's name doubles as the list's own node name, so it has to be unique within the
// host.
std::unique_ptr<ListView> MakeComposeList(XuiBaseView& view, std::string_view ph_name, std::string_view host,
                                          RenderFactory factory, double spacing) {
  return MakeLayoutList(view, view.GetNode(host), ph_name, std::move(factory),
                        {.name = ph_name, .interval = spacing, .z = 5});
}

const std::vector<int>& ComposeView::Tabs() {
  // The order counts: CreateTabbar asks for the titles by number of tabs only, so the texts in
  // "TabGroup" must stand in this same order.
  static const std::vector<int> kTabs = {TabIndex::compose_equipment, TabIndex::compose_new_hd,
                                         TabIndex::compose_new_bs,    TabIndex::compose_new_hz,
                                         TabIndex::compose_new_mb,    TabIndex::compose_godpot};
  return kTabs;
}

// The god pot has no row in the table and yields nothing, as does an unknown tab.
std::optional<int> ComposeView::TrackOfTab(int tab) {
  for (const TabTrack& t : kTabTracks)
    if (t.tab == tab) return t.track;
  return std::nullopt;
}

ComposeView::ComposeView() : XuiBaseView(ViewName::Compose) {
  is_modal = true;
  def_index = TabIndex::compose_equipment;
  texture_path_list = {"res/xui/compose.png", "res/xui/skill.png", "res/xui/secretshop.png",
                       "res/xui/role.png",    "res/xui/bag.png",   "res/xui/unlimit_privcard.png",
                       "res/xui/pet_gift.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"compose_ui_cfg", 1, {0}, false},
                E{"compose_ui_cfg", 2, {0}, false},
                E{"compose_ui_cfg", 6, {0}, false},
                E{"compose_ui_cfg", 4, {TabIndex::compose_godpot}},
                E{"compose_ui_cfg", 5, {TabIndex::compose_godpot}},
                E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetCompose("wnd_title");
  // The god pot page lives as a member from construction on, but its widgets are made later, when
  // LoadCallBack reports that tab.
  godpot_page_ = std::make_unique<ComposeGodpotPage>();
  godpot_page_->New();
}

ComposeView::~ComposeView() = default;

// Cells are numbered from 1 as in the layout's "ph_skill_1", while the array starts at 0. Numbers
// outside 1 to kSkillCells give null.
ComposeSkillCell* ComposeView::GetSkillCell(int i) const {
  return i >= 1 && i <= kSkillCells ? skill_cells_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

void ComposeView::LoadCallBack(int tab, int loaded_times) {
  // This stands before the early return because the god pot layout may load after the shared page,
  // when loaded_times is already above 1.
  if (tab == TabIndex::compose_godpot) godpot_page_->InitPage(this);
  // The shared widgets and bindings are made on the first load only; a second pass would add
  // duplicate nodes and listeners.
  if (loaded_times > 1) return;
  CreateTabbar(tab);
  CreateWidgets();
  BindEvents();
}

void ComposeView::CreateTabbar(int tab) {
  ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("Compose", "TabGroup", Tabs().size())};
  setup.style.normal = ResPath::GetCommon("toggle_3");
  setup.style.w = 110;
  setup.style.h = 44;
  setup.style.font_size = 20;
  setup.space = 20;
  // The hidden tab stays in Tabs(), so it still takes up a title and gets its dot computed, which
  // keeps the titles lined up with the tabs.
  setup.hidden = {TabIndex::compose_new_mb};
  // The tab is selected only when Create reports success.
  if (tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); })) tabbar_.SelectTab(tab);
}

void ComposeView::CreateWidgets() {
  const std::string page = "layout_compose_page";
  way_list_ = MakeComposeList(*this, "ph_way_list", page, MakeRenderFactory<ComposeWayItem2>(), 1);
  cur_attr_list_ = MakeComposeList(*this, "ph_cur_attr_list", page, MakeRenderFactory<CurComposeAttrItem>(), 3);
  next_attr_list_ = MakeComposeList(*this, "ph_next_attr_list", page, MakeRenderFactory<NextComposeAttrItem>(), 3);
  shop_list_ = MakeComposeList(*this, "ph_shop_list", page, MakeRenderFactory<ComposeShopItemRender>(), 2);
  gift_list_ =
      MakeComposeList(*this, "ph_gift_list", "layout_compose_gift", MakeRenderFactory<ComposeShopGiftItemRender>(), 3);
  preview_list_ = MakeComposeList(*this, "ph_preview_list", "layout_compose_preview",
                                  MakeRenderFactory<ComposePreviewItemRender>(), 8);
  juexing_grid_ = MakePlaceholderGrid(*this, "ph_juexing_attr", "layout_compose_juexing", "juexing_attr_grid", 2,
                                      ComposeAttrLine::kHeight, MakeRenderFactory<ComposeJueXingAttrRender>());
  // Each cell is held both by its pane and by skill_cells_, so FlushSkills can refill or hide it
  // without searching the tree. A missing placeholder leaves the cell at its default position.
  for (int i = 1; i <= kSkillCells; ++i) {
    auto cell = engine::MakeRef<ComposeSkillCell>();
    cell->Build();
    cell->SetName("compose_skill_cell_" + std::to_string(i));
    if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_skill_" + std::to_string(i)))
      cell->SetPosition(ph->x, ph->y);
    if (engine::Node* pane = GetNode("layout_compose_skill")) pane->AddChild(cell, 5);
    skill_cells_[static_cast<std::size_t>(i - 1)] = cell;
  }
  // Both star rows start hidden; UpdateLvData shows the one that fits the track's star count.
  Show(*this, "layout_star10", false);
  Show(*this, "layout_star5", false);
  power_bar_ = MakeDigitsAt(*this, "ph_compose_power", page, ResPath::GetCommonPath("num_102_"), "compose_power_num",
                            NumberBarGravity::Center);
  juexing_power_bar_ = MakeDigitsAt(*this, "ph_juexing_power", "layout_compose_juexing",
                                    ResPath::GetCommonPath("num_102_"), "juexing_power_num", NumberBarGravity::Center);
  // The panel is narrower than the page: its digits are drawn smaller.
  if (juexing_power_bar_) juexing_power_bar_->SetScale(0.9);
  price_bar_ =
      MakeDigitsAt(*this, "ph_juexing_price", "btn_juexing_buy", DigitSetPrefix(ResPath::GetPetGift("gift_num_")),
                   "juexing_price_num", NumberBarGravity::Right);
  if (auto* link = GetNode<engine::Text>("txt_preview_link")) {
    link->SetString(Language::Text("Compose", "ShowMaxLvText"));
    link->SetUnderline(true);
  }
  Show(*this, "layout_compose_preview", false);
  if (auto* panel = GetNode<engine::Layout>("layout_active")) {
    panel->SetClippingEnabled(true);
    panel->SetTouchEnabled(true);
  }
  // The doors' resting x is noted once, before any slide has moved them. ResetDoors and
  // OnDoorOpened return to it; for a missing door the value stays empty and no position is set.
  if (engine::Node* door = GetNode("img_door_left")) left_door_x_ = door->GetPosition().x;
  if (engine::Node* door = GetNode("img_door_right")) right_door_x_ = door->GetPosition().x;
  if (engine::Node* bg = GetNode("img_juexing_modal")) {
    bg->SetScale(1.5);
    bg->SetTouchEnabled(true);
  }
  // effects_ owns what this makes, and the returned raw pointer is valid only as long as that
  // entry exists. It is null when the node or the effect is missing, so later uses test it.
  auto effect = [this](std::string_view node, std::string_view id, int z) -> engine::Node* {
    if (engine::Node* n = GetNode(node))
      if (auto e = HandleRenderUnit::CreateEffect(id, n, z)) {
        effects_.push_back(e);
        return e.get();
      }
    return nullptr;
  };
  effect("btn_jump_privcard", "37", -1);
  juexing_effect_ = effect("btn_juexing", "50", 10);
  page_effect_ = effect("layout_compose_page", "48", 1);
  if (engine::Node* icon = GetNode("img_step_icon")) {
    if (auto e = HandleRenderUnit::CreateEffect("47", icon, -1)) effects_.push_back(e);
    // Up 20 in one second and down 20 in the next: the moves cancel out, so the picture doesn't
    // drift however often the loop runs.
    icon->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::MoveBy::Create(1, {0, 20}), engine::MoveBy::Create(1, {0, -20})})));
  }
  if (engine::Node* flag = GetNode("img_juexing_recommend")) {
    // Each call builds a new sequence, as a running action carries its own progress and the same
    // object can't stand twice in one sequence. Once looping, the flag makes two hops in a row and
    // then rests for 3 seconds.
    auto hop = [] {
      return engine::Sequence::Create({engine::MoveBy::Create(0.3, {0, 10}), engine::MoveBy::Create(0.3, {0, -10})});
    };
    flag->RunAction(
        engine::RepeatForever::Create(engine::Sequence::Create({hop(), engine::DelayTime::Create(3), hop()})));
  }
  // The returned tokens are kept as members so the registrations last as long as the loaded page;
  // ReleaseCallBack replaces them with empty ones.
  active_token_ = ClientCommonButtonDic::Set(CommonButtonType::COMPOSE_ACTIVE_BTN, GetNode("btn_active"));
  uplv_token_ = ClientCommonButtonDic::Set(CommonButtonType::COMPOSE_UPLV_BTN, GetNode("btn_compose_uplv"));

  // The handlers capture the view and not a track number, so a click acts on the track shown at
  // that moment, though the listener is added once.
  XUI::AddClickEventListener(GetNode("btn_compose_uplv"), [this](engine::Node*) {
    if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(show_track_);
  });
  XUI::AddClickEventListener(GetNode("btn_active"), [this](engine::Node*) { OnClickActive(); });
  XUI::AddClickEventListener(GetNode("btn_juexing"),
                             [this](engine::Node*) { Show(*this, "layout_compose_juexing", true); });
  XUI::AddClickEventListener(GetNode("btn_juexing_close"),
                             [this](engine::Node*) { Show(*this, "layout_compose_juexing", false); });
  XUI::AddClickEventListener(GetNode("btn_juexing_buy"), [this](engine::Node*) { OnClickBuy(); });
  XUI::AddClickEventListener(GetNode("btn_jump_privcard"), [this](engine::Node*) { OnClickPrivcard(); });
  // A text label is given touch explicitly here so that it can act as a link.
  if (engine::Node* link = GetNode("txt_preview_link")) link->SetTouchEnabled(true);
  XUI::AddClickEventListener(GetNode("txt_preview_link"), [this](engine::Node*) { FlushPreview(); });
  XUI::AddClickEventListener(GetNode("btn_preview_close"),
                             [this](engine::Node*) { Show(*this, "layout_compose_preview", false); });
}

// These bindings last from the first load to ReleaseCallBack, unlike the COMPOSE_UPDATE one, which
// lasts from open to close. The list is emptied first so that no handler is bound twice.
void ComposeView::BindEvents() {
  bindings_.clear();
  // Generic in both arguments, because the events differ in the values they carry; each handler's
  // parameters have to match its event.
  auto bind = [this](auto id, auto fn) { bindings_.emplace_back(GlobalEventSystem::Bind(id, std::move(fn))); };
  bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
       [this](int attr, std::int64_t, std::int64_t) { OnRoleAttrChange(attr); });
  bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) { OnRemindChange(name); });
  bind(ShopEventType::FAST_SHOP_DATA_UPDATE, [this] { FlushShop(); });
  bind(OtherEventType::INIT_SKILL_LIST, [this] { FlushSkills(); });
  bind(SmallGiftEvent::SmallGiftDataChange, [this] { FlushGift(); });
  bind(WelfareEventType::UNLIMIT_PRIVCARD_DATA_CHANGE, [this] { FlushPrivcard(); });
}

void ComposeView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Assigning the new binding replaces an earlier one, so at most one COMPOSE_UPDATE handler of
  // this view exists, and its star feedback can't play while the window is closed.
  update_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ComposeEventType::COMPOSE_UPDATE, [this](int type, bool fx) { UpdateLvData(type, fx); }));
}

void ComposeView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  update_binding_ = ScopedBinding();
}

// The bar is told of the tab here too, because a tab can be shown without a click on the bar. Then
// the content and the dots of all tabs are refreshed.
void ComposeView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  Flush(tab, "all");
  FlushTabRemind();
}

void ComposeView::OnFlush(const json& param_t, int tab) {
  // The awakening panel belongs to the track it was opened for, so every flush closes it before
  // another track can be drawn beneath it.
  Show(*this, "layout_compose_juexing", false);
  // The god pot branch returns before show_track_ is touched, so the last track stays remembered.
  // It hides the shared page and the guide arrow, which points at buttons of that page.
  if (tab == TabIndex::compose_godpot) {
    Show(*this, "layout_compose_page", false);
    godpot_page_->UpdateData(param_t);
    if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
    return;
  }
  // A tab without a track leaves show_track_ as it was, and the redraw then repeats the current
  // track.
  if (std::optional<int> track = TrackOfTab(tab)) show_track_ = *track;
  FlushTrack();
}

// Redraws the whole page for show_track_. The order matters in one place: UpdateLvData decides
// whether layout_active is visible, and ResetDoors reads that, so it has to come after.
void ComposeView::FlushTrack() {
  if (!GetRootNode()) return;
  if (way_list_) {
    std::vector<WayTipRow> ways;
    // The track gives a way type, that type gives the source rows, and rows that FromWayRow can't
    // turn into a display row are left out. If any link is missing, the list is set empty, so the
    // last track's ways don't linger.
    if (std::optional<int> way = ComposeData::WayType(show_track_))
      if (std::optional<std::vector<WayRow>> rows = BagData::GetShortageItemFrom(*way, 0))
        for (const WayRow& r : *rows)
          if (std::optional<WayTipRow> row = FromWayRow(r)) ways.push_back(*row);
    way_list_->SetDataList(ways);
  }
  FlushSkills();
  FlushShop();
  FlushGift();
  UpdateLvData(0, false);
  UpdateConsume();
  FlushMoney();
  ResetDoors();
  Show(*this, "layout_compose_page", true);
  // The preview is rebuilt only if it is already open. FlushPreview shows the panel itself, so an
  // unconditional call would pop it up at each change of tab.
  if (engine::Node* panel = GetNode("layout_compose_preview"); panel && panel->IsVisible()) FlushPreview();
  FlushPrivcard();
}

// Redraws level, stars, awakening and attributes. The event's number is ignored: the track drawn
// is always show_track_. Feedback is separate from drawing, so the same method serves tab changes,
// which pass false.
void ComposeView::UpdateLvData(int, bool play_effect) {
  if (!GetRootNode()) return;
  const std::optional<ComposeTrackState> state =
      ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(show_track_) : std::nullopt;
  const int stars = ComposeData::GetMaxStarByType(show_track_);
  // Tracks have one of two star rows with differently named images. A count other than 10 counts
  // as the five-star row here, but further down both rows are hidden unless the count is exactly
  // 10 or 5.
  const std::string row_name = stars == 10 ? "layout_star10" : "layout_star5";
  const std::string star_prefix = stars == 10 ? "img_star_" : "img_star5_";
  if (play_effect) {
    if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kStarSound);
    engine::Node* row = GetNode(row_name);
    // Without track state no star is looked up, and only the sound plays.
    engine::Node* star = state ? GetNode(star_prefix + std::to_string(state->star)) : nullptr;
    if (row && star) {
      // One effect is made on first use and then moved from star to star. Stop comes before
      // SetAnimation so that a quick second level-up restarts the burst at its new place.
      if (!star_effect_) star_effect_ = HandleRenderUnit::CreateEffect({}, row, 50);
      if (star_effect_) {
        star_effect_->SetPosition(star->GetPosition());
        star_effect_->Stop();
        const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(kStarEffect));
        star_effect_->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
        ++star_effect_plays_;
      }
    }
  }
  // Called before the early return; it tests for an empty state itself.
  CheckTaskArrow(state);
  if (!state) return;
  // Step 0 is drawn as step 1, because pictures and config are looked up from step 1. The star
  // keeps its true value, as star 0 selects the activation panel below.
  const int step = state->step > 0 ? state->step : 1;
  const int star = state->star;
  // Star 0 and the stars above it are two faces of the page: at 0 layout_active is shown, and from
  // 1 on the step's picture and the page effect take its place.
  Show(*this, "img_step_icon", star > 0);
  if (page_effect_) page_effect_->SetVisible(star > 0);
  Show(*this, "layout_active", star == 0);
  if (auto* pic = GetNode<engine::ImageView>("img_step"))
    pic->LoadTexture(ResPath::GetCommon("step_" + std::to_string(step)));
  Show(*this, "layout_star10", stars == 10);
  Show(*this, "layout_star5", stars == 5);
  // With 10 stars and star 3, images 1 to 3 get "star_1" and 4 to 10 get "star_0". The count is
  // tested in the loop's condition, so a track with neither row loads nothing.
  for (int i = 1; i <= stars && (stars == 10 || stars == 5); ++i)
    if (auto* img = GetNode<engine::ImageView>(star_prefix + std::to_string(i)))
      img->LoadTexture(ResPath::GetCommon(i <= star ? "star_1" : "star_0"));
  // Awakening.
  const bool awakened = ComposeData::GetIsDoubleAttrByComposeType(show_track_ + 5);
  Show(*this, "img_juexing_effect", awakened);
  if (juexing_effect_) juexing_effect_->SetVisible(awakened);
  Show(*this, "img_double_attr", awakened);
  Show(*this, "img_juexing_recommend", !awakened);
  const std::string icon = ResPath::GetCompose("compose_icon_" + std::to_string(show_track_));
  if (auto* img = GetNode<engine::ImageView>("img_juexing_icon")) {
    img->SetVisible(awakened);
    img->LoadTexture(icon);
  }
  if (auto* img = GetNode<engine::ImageView>("img_juexing_title"))
    img->LoadTexture(ResPath::GetCompose("compose_title_" + std::to_string(show_track_)));
  if (auto* img = GetNode<engine::ImageView>("img_juexing_icon2")) img->LoadTexture(icon);
  if (auto* t = GetNode<engine::RichText>("rich_juexing_name"))
    RichTextUtil::ParseRichText(t, Language::Get("Compose", "JueXingGiftName", show_track_).value_or(""), 20,
                                Str2C3b("ffffd8"));
  if (auto* t = GetNode<engine::RichText>("rich_juexing_explain"))
    RichTextUtil::ParseRichText(t, Language::Get("Compose", "JueXingGiftExplain", show_track_).value_or(""), 20,
                                Str2C3b("ffffd8"));
  // The awakening tables are keyed by the track plus an offset, and the offsets differ: track 5
  // reads its attributes under 11, while the bought test above asks with 10. Passing true keeps
  // the awakening's share in the list.
  if (std::optional<ComposeAttrList> gift = ComposeData::GetComposeJueXingAttrCfg(show_track_ + 6)) {
    if (juexing_grid_) juexing_grid_->SetDataList(Formatted(gift, true));
    if (juexing_power_bar_) juexing_power_bar_->SetNumber(FightNum(*gift));
  }
  const std::optional<DoubleCfg> price = GetDoubleCfg(show_track_);
  if (auto* t = GetNode<engine::Text>("txt_juexing_diamond")) t->SetString(price ? std::to_string(price->diamond) : "");
  if (price_bar_) price_bar_->SetNumber(price ? price->rmb : 0);
  // No price row or no price: nothing to buy.
  Show(*this, "btn_juexing_buy", !awakened && price && price->rmb > 0);
  Show(*this, "img_juexing_bought", awakened);
  // Attributes: the awakening's share is listed only once bought; the power counts it always.
  auto [cur, next] = ComposeData::GetLvPropertyShowAttrList(show_track_, step, star);
  // Either list may be empty, for instance where there is no following level, and then its column
  // is simply cleared.
  if (cur_attr_list_) cur_attr_list_->SetDataList(Formatted(cur, awakened));
  if (next_attr_list_) next_attr_list_->SetDataList(Formatted(next, awakened));
  if (power_bar_) power_bar_->SetNumber(FightNum(ComposeData::GetLvPropertyAttrs(show_track_, step, star)));
  Show(*this, "btn_compose_uplv", !ComposeData::IsFull(show_track_, step, star));
  // The link needs a step after this one: it is hidden when NextLevel gives nothing and when the
  // next step has no config.
  const std::optional<int> next_step = NextLevel(step);
  Show(*this, "txt_preview_link", next_step && ComposeData::GetComposeStepCfg(show_track_, *next_step).has_value());
}

// Shows what the next level costs against what the role has. It is apart from UpdateLvData because
// the role's material changes far more cheaply than a level: OnRoleAttrChange can refresh the cost
// alone.
void ComposeView::UpdateConsume() {
  if (!GetRootNode() || !ComposeData::Instance) return;
  const std::optional<ComposeTrackState> state = ComposeData::Instance->GetComposeDataByType(show_track_);
  if (!state) return;
  // Step and star are both raised to at least 1 for the lookups, so a track at step 0, star 0
  // reads the row of step 1, star 1.
  const int step = state->step > 0 ? state->step : 1;
  const int star = state->star > 0 ? state->star : 1;
  if (std::optional<ComposeStepCfg> cfg = ComposeData::GetComposeStepCfg(show_track_, step);
      cfg && !cfg->icon.empty()) {
    const std::optional<int> n = ComposePictureNumber(cfg->icon);
    if (auto* img = GetNode<engine::ImageView>("img_step_icon"); img && n)
      img->LoadTexture(ResPath::GetComposeInner(*n));
  }
  auto* text = GetNode<engine::Text>("txt_compose_cost");
  auto* bar = GetNode<engine::LoadingBar>("prog_compose_cost");
  if (!ComposeData::IsFull(show_track_, step, star)) {
    // The material is held as a role attribute, a different one for each track, and not as a bag
    // item. Only the first entry of the consume list is shown and compared.
    const std::optional<int> attr = ComposeData::TypeToObjAttr(show_track_);
    const std::int64_t have = attr ? RoleAttr(*attr) : 0;
    const std::optional<ComposeStarCfg> up = ComposeData::GetComposeUpCfg(show_track_, step, star);
    const std::int64_t need = up && !up->consumes.empty() ? up->consumes.front().count : 0;
    if (text) {
      const std::string prefix = Language::Get("Compose", "ConsumeValuePrefix", show_track_).value_or("");
      text->SetString(prefix + ": " + std::to_string(have) + "/" + std::to_string(need));
    }
    // With 150 held and 200 needed the text ends in "150/200" and the button stays dark; at
    // exactly 200 the glow comes on, as the comparison includes equality.
    if (bar) bar->SetPercent(FillPercent(have, need));
    SetUpGlow(need <= have);
  } else {
    // At the top level there is no further price, so the bar is drawn full and the glow is
    // switched off.
    if (text) text->SetString(Language::Text("Compose", "Top_level"));
    if (bar) bar->SetPercent(100);
    SetUpGlow(false);
  }
}

// The effect is made the first time it is needed, centred on the button, and afterwards only shown
// or hidden. A request to switch it off before it exists does nothing.
void ComposeView::SetUpGlow(bool on) {
  engine::Node* btn = GetNode("btn_compose_uplv");
  if (!btn) return;
  if (!up_glow_) {
    if (!on) return;
    const engine::Size s = btn->GetContentSize();
    up_glow_ = HandleRenderUnit::CreateEffect("11", btn, 300, std::nullopt, std::nullopt, s.width / 2, s.height / 2);
    if (up_glow_) up_glow_->SetScaleX(0.95);
  }
  if (up_glow_) up_glow_->SetVisible(on);
}

void ComposeView::FlushSkills() {
  const std::optional<int> id = ComposeData::Skill(show_track_);
  const auto& info = ComposeData::GetSkillInfo();
  // A track without a skill takes the same path as a skill without rows: the iterator is at the
  // end and the pane is hidden. Past that return id is known to hold a value, so it can be
  // dereferenced.
  auto it = id ? info.find(*id) : info.end();
  if (it == info.end()) {
    Show(*this, "layout_compose_skill", false);
    return;
  }
  Show(*this, "layout_compose_skill", true);
  // Null when the role doesn't have the skill. The cell then gets its row with an empty owned
  // part, and otherwise a copy, so it doesn't depend on this pointer later.
  const SkillInfo* owned = SkillData::Instance ? SkillData::Instance->GetSkill(*id) : nullptr;
  for (int i = 0; i < kSkillCells; ++i) {
    ComposeSkillCell* cell = skill_cells_[static_cast<std::size_t>(i)].get();
    if (!cell) continue;
    // Rows beyond kSkillCells are not shown, and cells without a row are hidden so that another
    // track's skill doesn't stay visible.
    if (i < static_cast<int>(it->second.size())) {
      ComposeSkillRow row{it->second[static_cast<std::size_t>(i)],
                          owned ? std::optional<SkillInfo>(*owned) : std::nullopt};
      cell->SetData(row);
      cell->SetVisible(true);
    } else {
      cell->SetVisible(false);
    }
  }
}

void ComposeView::FlushShop() {
  if (!shop_list_) return;
  // A track without a shop type, missing shop data and an empty offer all end as no rows, and all
  // three show the sold-out text.
  std::optional<int> type = ComposeData::TypeToFastShopType(show_track_);
  std::vector<QuickBuyItem> rows =
      type && ShopData::Instance ? ShopData::Instance->GetShopQuickBuyItem(*type) : std::vector<QuickBuyItem>{};
  Show(*this, "txt_shop_sold_out", rows.empty());
  shop_list_->SetDataList(rows);
}

void ComposeView::FlushGift() {
  if (!gift_list_) return;
  // When the gift is gone for good the whole pane is hidden, unlike an offer that has not begun
  // yet, which keeps the pane and shows the advert.
  if (SmallGiftData::IsDelete()) {
    Show(*this, "layout_compose_gift", false);
    return;
  }
  Show(*this, "layout_compose_gift", true);
  std::vector<SmallGiftEntry> offer;
  const std::optional<int> gift = SmallGiftData::GiftTypeOfTrack(show_track_);
  if (gift && SmallGiftData::Instance) offer = SmallGiftData::Instance->GetGiftBuyItem(*gift);
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // The opening day itself counts: with an open day of 3, day 2 shows the advert over an empty
  // list and day 3 shows the offer.
  const bool on_sale = SmallGiftData::GetOpenDay() <= day;
  gift_list_->SetDataList(on_sale ? offer : std::vector<SmallGiftEntry>{});
  Show(*this, "img_gift_advert", !on_sale);
}

// With no argument both amounts are written; with an attribute only the matching one is, so a
// change of gold leaves the coin text alone.
void ComposeView::FlushMoney(std::optional<int> attr) {
  if ((!attr || *attr == OBJ_ATTR::ACTOR_GOLD))
    if (auto* t = GetNode<engine::Text>("txt_compose_gold"))
      t->SetString(std::to_string(RoleAttr(OBJ_ATTR::ACTOR_GOLD)));
  if ((!attr || *attr == OBJ_ATTR::ACTOR_COIN))
    if (auto* t = GetNode<engine::Text>("txt_compose_coin"))
      t->SetString(std::to_string(RoleAttr(OBJ_ATTR::ACTOR_COIN)));
}

void ComposeView::FlushPrivcard() {
  // Tracks 5 to 8 have a card; this must agree with the rows of kTabTracks that name a card
  // reminder.
  const bool card_track = show_track_ >= 5 && show_track_ <= 8;
  Show(*this, "btn_jump_privcard", card_track);
  if (!card_track) {
    Show(*this, "img_privcard_remind", false);
    return;
  }
  // Two different offsets are in play: track 5 uses word picture 2 but card 3, and track 8 uses
  // picture 5 but card 6.
  if (auto* word = GetNode<engine::ImageView>("img_privcard_word"))
    word->LoadTexture(ResPath::GetUnlimitPrivcardPath("icon_word_" + std::to_string(show_track_ - 3)));
  std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(show_track_ - 2);
  Show(*this, "img_privcard_remind",
       card && UnlimitPrivcardData::Instance &&
           UnlimitPrivcardData::Instance->GetUnlimitPrivcardRemindById(card->card_id) > 0);
}

// Uses the same offset as FlushPrivcard, so the click leads to the card whose reminder is shown.
// The view is opened first and then told which entry to select.
void ComposeView::OnClickPrivcard() {
  std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(show_track_ - 2);
  if (!card || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::UnlimitPrivcardView);
  ViewManager::Instance->FlushView(ViewName::UnlimitPrivcardView, 0, "SelectIndex", json{{"index", card->index}});
}

// Lists up to five steps after the current one. It also decides whether the panel is visible, so
// calling it means opening the preview.
void ComposeView::FlushPreview() {
  if (!ComposeData::Instance) return;
  const std::optional<ComposeTrackState> state = ComposeData::Instance->GetComposeDataByType(show_track_);
  if (!state) return;
  std::vector<ComposePreviewRow> rows;
  for (int i = 1; i <= 5; ++i) {
    const std::optional<int> ahead = LevelAhead(state->step, i);
    // The end of the range stops the loop, whereas a step without config or second picture is only
    // skipped, so later steps can still appear.
    if (!ahead) break;
    const int s = *ahead;
    std::optional<ComposeStepCfg> cfg = ComposeData::GetComposeStepCfg(show_track_, s);
    if (!cfg || cfg->icon2.empty()) continue;
    ComposePreviewRow row;
    row.icon = cfg->icon2;
    row.tier = s;
    row.bgquality = cfg->bgquality;
    row.iconeffect = cfg->iconeffect;
    row.compose_star = ComposeData::GetMaxStarByType(show_track_);
    row.compose_type = show_track_;
    row.compose_cfg = *cfg;
    rows.push_back(std::move(row));
  }
  // With nothing ahead to show, the panel is closed instead of standing empty.
  Show(*this, "layout_compose_preview", !rows.empty());
  if (preview_list_) preview_list_->SetDataList(rows);
}

// Brings the activation panel back to its closed state for the track now shown and points the
// guide at its button. If the panel is hidden there is nothing to activate, so the guide is only
// put away.
void ComposeView::ResetDoors() {
  engine::Node* panel = GetNode("layout_active");
  GuideCtrl* guide = GuideCtrl::Instance;
  if (!panel || !panel->IsVisible()) {
    if (guide) guide->SetGuideTaskWndViewVis(false);
    return;
  }
  // OnClickActive hides the button for the length of the slide; a flush in between has to bring it
  // back.
  Show(*this, "btn_active", true);
  for (auto [name, x] : {std::pair{"img_door_left", left_door_x_}, std::pair{"img_door_right", right_door_x_}}) {
    engine::Node* door = GetNode(name);
    if (!door) continue;
    // Actions are stopped before the position is set, or a running slide would push the door on
    // from there. Stopping the left door also cancels its pending OnDoorOpened, so a slide begun
    // on one track doesn't send a request for the next.
    door->StopAllActions();
    if (x) door->SetPosition(*x, door->GetPosition().y);
  }
  if (guide) {
    guide->SetGuideTaskWndArrowPosY(kDoorArrowY);
    guide->OpenGuideTaskWndView(GetNode("btn_active"));
  }
}

// Plays the opening slide; the request itself is sent by OnDoorOpened at the end. The button is
// hidden at once so that a second tap can't start another slide.
void ComposeView::OnClickActive() {
  if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  Show(*this, "btn_active", false);
  engine::Node* left = GetNode("img_door_left");
  engine::Node* right = GetNode("img_door_right");
  if (right) {
    right->StopAllActions();
    // Each door moves by its own width, the right one to the right and the left one to the left,
    // over the same time.
    right->RunAction(engine::MoveBy::Create(kDoorSeconds, {right->GetContentSize().width, 0}));
  }
  // The left door carries the callback that ends the slide. Without it nothing would ever report
  // the end, so the activation goes ahead immediately.
  if (!left) {
    OnDoorOpened();
    return;
  }
  left->StopAllActions();
  left->RunAction(engine::Sequence::Create({engine::MoveBy::Create(kDoorSeconds, {-left->GetContentSize().width, 0}),
                                            engine::CallFunc::Create([this] { OnDoorOpened(); })}));
}

// Sends the request and hides the panel without waiting for the answer; a later UpdateLvData shows
// it again if the star is still 0. The doors and button are restored here while hidden, ready for
// the next use.
void ComposeView::OnDoorOpened() {
  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(show_track_);
  Show(*this, "layout_active", false);
  Show(*this, "btn_active", true);
  for (auto [name, x] : {std::pair{"img_door_left", left_door_x_}, std::pair{"img_door_right", right_door_x_}})
    if (engine::Node* door = GetNode(name); door && x) door->SetPosition(*x, door->GetPosition().y);
}

// Reads the price afresh for the current track and does nothing without a positive one, the same
// condition that hides the buy button.
void ComposeView::OnClickBuy() {
  const std::optional<DoubleCfg> price = GetDoubleCfg(show_track_);
  if (!price || price->rmb <= 0) return;
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string role_name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  // The payment call needs a role, its name and a server. If any of them is unknown, the player
  // gets a message and no payment is started.
  if (role_id <= 0 || role_name.empty() || server_id <= 0) {
    SysMsgCtrl::Float("充值操作失败！");
    return;
  }
  AgentPay(role_id, role_name, price->rmb, server_id);
}

// Points the guide at the upgrade button while a task for this tab is open. At star 0 it stays
// out, because ResetDoors then aims the arrow at the activation button.
void ComposeView::CheckTaskArrow(const std::optional<ComposeTrackState>& state) {
  GuideCtrl* guide = GuideCtrl::Instance;
  if (!guide || !state || state->star <= 0 || !TaskData::Instance) return;
  for (int task : TaskGuideOf(GetShowIndex())) {
    const TaskInfo* info = TaskData::Instance->GetTaskInfo(task);
    // Tasks the role doesn't have and finished ones are passed over; the first one left takes the
    // arrow and ends the search, as there is only one guide window.
    if (!info || info->task_state == TaskState::Complete) continue;
    guide->SetGuideTaskWndArrowPosY(kUpArrowY);
    guide->OpenGuideTaskWndView(GetNode("btn_compose_uplv"));
    return;
  }
}

void ComposeView::OnRoleAttrChange(int attr) {
  // The god pot tab doesn't show the shared page, and returning to a track tab redraws it in full,
  // so changes can be ignored meanwhile.
  if (!GetRootNode() || GetShowIndex() == TabIndex::compose_godpot) return;
  // An empty result never equals a number, so a track without a material attribute is not
  // refreshed here. The tests are independent, and one attribute may trigger more than one
  // refresh.
  if (ComposeData::TypeToObjAttr(show_track_) == attr) UpdateConsume();
  if (attr == OBJ_ATTR::ACTOR_GOLD || attr == OBJ_ATTR::ACTOR_COIN) FlushMoney(attr);
  if (attr == OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME) UpdateLvData(0, false);
}

// Computes the dot from the current reminder values, never from the event, so it can be called at
// any time once the bar exists.
void ComposeView::SetTabDot(int tab) {
  if (!tabbar_.IsCreated()) return;
  bool on = false;
  if (tab == TabIndex::compose_godpot) {
    // The god pot has two reminders for one tab, and either of them lights the dot.
    on = Remind(RemindName::GodPotUpgrade) + Remind(RemindName::GodPotDecompose) > 0;
  } else {
    for (const TabTrack& t : kTabTracks)
      if (t.tab == tab) on = Remind(t.remind) > 0 || Remind(t.card_remind) > 0;
  }
  tabbar_.SetRemind(tab, on);
}

void ComposeView::FlushTabRemind() {
  for (int tab : Tabs()) SetTabDot(tab);
}

void ComposeView::OnRemindChange(const std::string& name) {
  // The test for an empty card name keeps a reminder event with an empty name from matching the
  // row that has no card.
  for (const TabTrack& t : kTabTracks)
    if (t.remind == name || (!t.card_remind.empty() && t.card_remind == name)) SetTabDot(t.tab);
  if (name == RemindName::GodPotUpgrade || name == RemindName::GodPotDecompose) {
    SetTabDot(TabIndex::compose_godpot);
    // The page has tabs of its own with their own dots, which follow the same two reminders.
    godpot_page_->UpdateTabRemind();
  }
}

// Undoes LoadCallBack and CreateWidgets. Every reference and raw pointer to a widget must be
// cleared here, since the nodes go with the layout and the next load makes new ones.
void ComposeView::ReleaseCallBack() {
  tabbar_.Release();
  godpot_page_->DeleteMe();
  // Handlers go before the widgets, so no event can reach a half-released page.
  bindings_.clear();
  update_binding_ = ScopedBinding();
  way_list_.reset();
  cur_attr_list_.reset();
  next_attr_list_.reset();
  shop_list_.reset();
  gift_list_.reset();
  preview_list_.reset();
  juexing_grid_.reset();
  for (auto& cell : skill_cells_) cell = nullptr;
  power_bar_ = juexing_power_bar_ = price_bar_ = nullptr;
  if (up_glow_) up_glow_->Stop();
  up_glow_ = nullptr;
  star_effect_ = nullptr;
  // juexing_effect_ and page_effect_ point into this list without owning anything, so they are
  // cleared together with it.
  effects_.clear();
  juexing_effect_ = nullptr;
  page_effect_ = nullptr;
  // The resting positions belong to the old layout's doors; the next load records them anew.
  left_door_x_.reset();
  right_door_x_.reset();
  active_token_ = ClientCommonButtonDic::Token();
  uplv_token_ = ClientCommonButtonDic::Token();
}
