/*
 * Drives the mount dungeon's three windows: the floor list with entry and sweep, the result of a
 * cleared run, and the pane shown during a run. Tables, stars and counts come from MountFubenData,
 * the clear and run records from FubenData, and player choices leave through MountFubenCtrl.
 * Events refresh the floor window and the boss notice, while a timer drives the pane's countdown.
 * Widgets are built on the first load; ReleaseCallBack drops the cells, bindings and timer, so
 * handlers that capture the window do not outlive its nodes.
 */
#include "game/mount_fuben/mount_fuben_views.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/audio_manager.h"
#include "core/game_math.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_event_type.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/mainui/mainui_data.h"
#include "game/mount_fuben/mount_fuben_ctrl.h"
#include "game/mount_fuben/mount_fuben_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "game/role/wardrobe_show.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

// Seconds per frame of a running model.
constexpr double kMountRunFrameTime = 0.1;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::SetText;

using node_util::Show;

// Gives null when the parent node or the placeholder is missing from the layout; ShowPair skips
// such cells, so a gap in the layout costs a picture and not a crash. The caller's reference and
// the parent both keep the cell.
engine::RefPtr<BaseCell> CellAt(XuiBaseView& view, std::string_view parent, const std::string& ph,
                                const std::string& name) {
  engine::Node* host = view.GetNode(parent);
  const std::optional<XuiPlaceholder> at = view.GetPlaceholder(ph);
  if (!host || !at) return nullptr;
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(name);
  cell->SetAnchorPoint({0, 0});
  cell->SetPosition(at->x, at->y);
  host->AddChild(cell, 10);
  return cell;
}

// Two cells of awards: hidden when missing, a single award centred between the two places.
void ShowPair(const std::array<engine::RefPtr<BaseCell>, 2>& cells, const std::vector<AwardRecord>* awards, double x0,
              double y0) {
  const std::vector<ItemDataWrapper> items = awards ? ItemData::AwardsToItems(*awards) : std::vector<ItemDataWrapper>{};
  for (std::size_t k = 0; k < cells.size(); ++k) {
    BaseCell* c = cells[k].get();
    if (!c) continue;
    c->SetVisible(k < items.size());
    if (k < items.size()) c->SetData(items[k]);
    // With x0 = 100, two awards stand at 105 and 195 and a single one at 150, midway between them.
    // Positions are set again on each call because the same cells serve floors with one award and
    // floors with two.
    c->SetPosition(items.size() == 1 ? x0 + 50 : x0 + 5 + 90.0 * static_cast<double>(k), y0);
  }
}

// A table with too few lists gives null, which ShowPair treats as no awards and hides both cells.
const std::vector<AwardRecord>* At(const std::vector<std::vector<AwardRecord>>& list, std::size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}

// The bubble needs both the request flag and a blessing buy state of 0.
// MountFubenView::CloseCallBack clears the flag, so closing the window ends the bubble until the
// flag is set again.
bool BubbleWanted() {
  const GoddessBlessingData* b = GoddessBlessingData::Instance;
  return b && b->is_need_show_qipao == 1 && b->GetGoddessBlessingBuyState() == 0;
}

// Makes a new box at each call. Callers create theirs on first use and keep it, then change its
// text and handler before each opening.
ViewPtr<Alert> Confirm() {
  ViewPtr<Alert> a = MakeView<Alert>();
  a->SetShowCheckBox(true);
  return a;
}

}  // namespace

// ---- the floor cell ----

void MountFloorBtnCell::CreateChild() { BuildFromLayout(); }

void MountFloorBtnCell::OnFlush() {
  const MountFloorEntry* e = GetDataAs<MountFloorEntry>();
  if (!e) return;
  SetName("mount_floor_" + std::to_string(e->floor));
  // The clamp keeps the name within star_0 to star_3 whatever count the server pushed.
  if (auto* star = FindNode<engine::ImageView>("img_floor_star"))
    star->LoadTexture(ResPath::GetMountFbPath("star_" + std::to_string(std::clamp(e->star, 0, 3))));
  if (auto* name = FindNode<engine::Text>("txt_floor_name")) {
    name->SetString(e->name);
    name->SetTextColor(e->open ? engine::Color3B{0xff, 0xe3, 0x8c} : engine::Color3B{0x87, 0x87, 0x87});
  }
  if (engine::Node* lock = FindNode("no_open")) lock->SetVisible(!e->open);
  // Redraws the mark from the cell's own state, since a flush can put new data into a cell that is
  // already selected; OnSelectChange covers changes between flushes.
  if (engine::Node* sel = FindNode("selectbg")) sel->SetVisible(IsSelect());
}

void MountFloorBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* sel = FindNode("selectbg")) sel->SetVisible(selected);
}

// ---- the floor window ----

MountFubenView::MountFubenView() : XuiBaseView(ViewName::MountFubenView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/mount_fuben.png", "res/xui/shilian.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"mount_fuben_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}},
                E{"mount_fuben_ui_cfg", 3, {0}, false}};
  title_path = ResPath::GetMountFbPath("title");
}

MountFubenView::~MountFubenView() = default;

void MountFubenView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later calls for the same load must not add a second set of cells, listeners and bindings.
  if (loaded_times != 1) return;
  engine::Node* page = GetNode("layout_mount_fuben");
  // The list's own placeholder carries the row template.
  list_ = MakeLayoutList<MountFloorBtnCell>(*this, page, "ph_floor_list", "ph_floor_list", {.interval = 10, .z = 10});
  if (list_) list_->SetSelectCallBack([this](BaseRender* cell, int i) { OnSelect(cell, i); });
  if (page) {
    // The floor's mount runs facing right above the awards, in the wearer's sex.
    const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
    mount_show_ = std::make_unique<ModelAnimate>(
        page, engine::Vec2{595, 330}, 1.0, GameMath::DirRight, kMountRunFrameTime,
        [sex](int model, int dir) { return ResPath::GetMountAnimPath(model, "run", dir, sex); });
  }
  for (std::size_t k = 0; k < 2; ++k) {
    award_cells_[k] =
        CellAt(*this, "layout_mount_awards", "ph_mount_award", "mount_award_cell_" + std::to_string(k + 1));
    // r is the sweep kind, normal then double, and k the place in the pair. OnSelect uses the same
    // r for sweepAwards and sweepPrices.
    for (std::size_t r = 0; r < 2; ++r)
      sweep_cells_[r][k] = CellAt(*this, "layout_mount_sweep", "ph_mount_sweep_" + std::to_string(r + 1),
                                  "mount_sweep_cell_" + std::to_string(r + 1) + "_" + std::to_string(k + 1));
  }
  for (const char* go : {"go_btn", "go_btn_2"})
    XUI::AddClickEventListener(GetNode(go), [this](engine::Node*) { OnEnter(); });
  XUI::AddClickEventListener(GetNode("sweep_btn"), [this](engine::Node*) { ShowSweepPanel(true); });
  // The sign sent is the sweep row plus one: 1 for the normal sweep, 2 for the double.
  XUI::AddClickEventListener(GetNode("sweep_btn_1"), [this](engine::Node*) { OnSweep(1); });
  XUI::AddClickEventListener(GetNode("sweep_btn_2"), [this](engine::Node*) { OnSweep(2); });
  for (const char* close : {"btn_close", "img_mount_sweep_bg"})
    XUI::AddClickEventListener(GetNode(close), [this](engine::Node*) { ShowSweepPanel(false); });
  XUI::AddClickEventListener(GetNode("btn_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("MountFuben", "HelpContent"),
                                    Language::Text("MountFuben", "HelpTitle"));
  });
  XUI::AddClickEventListener(GetNode("go_text"), [this](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GoddessBlessingView);
    Close();
  });
  if (auto* link = GetNode<engine::Text>("go_text")) link->SetUnderline(true);
  SetText(*this, "txt_qipao_num", Language::Text("GoddessBlessing", "NumText2"));
  Show(*this, "layout_qipao", false);
  // Both handlers capture this window, so the bindings are members that ReleaseCallBack can drop.
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(MountFbEventType::MOUNT_FB_DATA_CHANGE, [this] { UpdateData(); }));
  num_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::MOUNT_FUBEN_NUM, [this] { MountFubenNumChangeCallback(); }));
  // The events report later changes; these direct calls fill the window with what is known
  // already. They come last because they need the list, cells and mount made above.
  MountFubenNumChangeCallback();
  UpdateData();
}

void MountFubenView::OpenCallBack() { PlaySound(); }

void MountFubenView::ShowIndexCallBack(int tab) { Flush(tab); }

// A flush folds the sweep panel away and, through UpdateData, puts the selection back on the first
// floor.
void MountFubenView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  Show(*this, "layout_qipao", BubbleWanted());
  ShowSweepPanel(false);
  UpdateData();
}

// Rebuilds the rows from the floor table, not from the star list, so floors the server has sent no
// stars for still appear with 0. Row numbers start at 1 to match GetStar and GetFloor. Without the
// data model the first floor alone is open, the same rule IsFloorOpen keeps; that makes floor 1 a
// selection that OnSelect cannot refuse.
void MountFubenView::UpdateData() {
  if (!list_) return;
  const MountFubenData* data = MountFubenData::Instance;
  std::vector<MountFloorEntry> rows;
  int i = 0;
  for (const RideFloorRow& f : MountFubenData::GetMountFubenCfg().fubens) {
    ++i;
    rows.push_back({i, f.fubenName, data ? data->GetStar(i) : 0, data ? data->IsFloorOpen(i) : i == 1});
  }
  list_->SetDataList(rows);
  list_->SelectIndex(1);
}

// Keeps idx_ on an open floor: a closed one gives a tip and the list goes back to the last
// accepted index. OnEnter and OnSweep send idx_ without checking it again, so it must not be set
// before this test.
void MountFubenView::OnSelect(BaseRender* cell, int index) {
  const MountFloorEntry* e = cell ? cell->GetDataAs<MountFloorEntry>() : nullptr;
  if (!e) return;
  if (!e->open) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("MountFuben", "tips"));
    if (list_) list_->ChangeToIndex(idx_);
    return;
  }
  idx_ = index;
  // The two button groups exclude each other: a floor with exactly three stars gets the second,
  // any other count the first.
  Show(*this, "layout_btn_1", e->star != 3);
  Show(*this, "layout_btn_2", e->star == 3);
  const RideFloorRow* row = MountFubenData::GetFloor(index);
  if (!row) return;
  ShowMount(row->showMountFashionId);
  // Index 2 is the three-star list: the window shows the best clear's awards whatever stars the
  // player holds on the floor.
  if (const std::optional<XuiPlaceholder> at = GetPlaceholder("ph_mount_award"))
    ShowPair(award_cells_, At(row->starAwards, 2), at->x, at->y);
  for (std::size_t r = 0; r < 2; ++r)
    if (const std::optional<XuiPlaceholder> at = GetPlaceholder("ph_mount_sweep_" + std::to_string(r + 1)))
      ShowPair(sweep_cells_[r], At(row->sweepAwards, r), at->x, at->y);
  // A price missing from the table is written as 0, so the number of the floor selected before
  // does not stay on screen.
  for (std::size_t r = 0; r < 2; ++r)
    SetText(*this, "gold_num_" + std::to_string(r + 1),
            std::to_string(r < row->sweepPrices.size() ? row->sweepPrices[r] : 0));
}

void MountFubenView::ShowMount(int fashion_id) {
  if (!mount_show_) return;
  // A floor without a display record keeps the mount shown before.
  if (const std::optional<int> model = WardrobeShowModel(FASHION_TYPE::Mount, fashion_id)) mount_show_->Show(*model);
}

// Shows free entries as left over maximum, red at 0 and green otherwise. The two price labels
// appear when the next entry is paid and its price is known, which is also what makes reading
// *c.price valid below.
void MountFubenView::MountFubenNumChangeCallback() {
  const MountEntryCounts c = MountFubenData::GetEntryCounts();
  if (auto* t = GetNode<engine::Text>("cishu")) {
    t->SetString(std::to_string(c.free) + "/" + std::to_string(c.free_max));
    const COLOR3B col = c.free == 0 ? COLOR3B::RED : COLOR3B::GREEN;
    t->SetTextColor({col.r, col.g, col.b});
  }
  const bool priced = c.buy && c.price;
  for (const char* name : {"gold_enter_text", "gold_enter_text_2"}) {
    Show(*this, name, priced);
    if (priced) SetText(*this, name, FormatText(Language::Text("MountFuben", "CostEnterText"), *c.price));
  }
}

// Counts are read again at the click, not taken from the label. A free entry is sent at once, and
// so is one with neither free entries nor purchases left, since buy is false there too. A paid
// entry waits for the confirm box, and without a known price it ends in a log line.
void MountFubenView::OnEnter() {
  const MountEntryCounts c = MountFubenData::GetEntryCounts();
  MountFubenCtrl* ctrl = MountFubenCtrl::Instance;
  if (!ctrl) return;
  if (!c.buy) {
    ctrl->MountFubenEnterReq(idx_);
    return;
  }
  if (!c.price) {
    Log("MountFubenView: no price row for the bought entry, nothing sent");
    return;
  }
  if (!enter_alert_) enter_alert_ = Confirm();
  // The box is reused but the price moves with the purchases made, so the text is written at each
  // opening.
  enter_alert_->SetLableString(FormatText(Language::Text("MountFuben", "CostEnterTips"), *c.price));
  enter_alert_->SetOkFunc([this] {
    if (MountFubenCtrl::Instance) MountFubenCtrl::Instance->MountFubenEnterReq(idx_);
  });
  enter_alert_->Open();
}

// Follows the same three ways as OnEnter: send at once, refuse for want of a price, or ask first.
// A paid sweep costs one bought entry, so the price shown comes from the day's fee table and not
// from the floor's sweepPrices.
void MountFubenView::OnSweep(int sign) {
  const MountEntryCounts c = MountFubenData::GetEntryCounts();
  MountFubenCtrl* ctrl = MountFubenCtrl::Instance;
  if (!ctrl) return;
  if (!c.buy) {
    ctrl->MountFubenSweepReq(idx_, sign);
    return;
  }
  if (!c.price) {
    Log("MountFubenView: no price row for the bought sweep, nothing sent");
    return;
  }
  // Stored before the box opens because its handler reads the member, and one box serves both
  // sweep kinds.
  sweep_sign_ = sign;
  if (!sweep_alert_) sweep_alert_ = Confirm();
  sweep_alert_->SetLableString(FormatText(Language::Text("MountFuben", "CostSweepText"), *c.price));
  sweep_alert_->SetOkFunc([this] {
    if (MountFubenCtrl::Instance) MountFubenCtrl::Instance->MountFubenSweepReq(idx_, sweep_sign_);
  });
  sweep_alert_->Open();
}

void MountFubenView::ShowSweepPanel(bool shown) { Show(*this, "layout_mount_sweep", shown); }

void MountFubenView::CloseCallBack() {
  PlaySound();
  if (GoddessBlessingData::Instance) GoddessBlessingData::Instance->is_need_show_qipao = 0;
}

// The bindings go first, so no event reaches UpdateData while its widgets are being dropped.
// UpdateData's test of list_ covers the time after that.
void MountFubenView::ReleaseCallBack() {
  data_binding_ = ScopedBinding();
  num_binding_ = ScopedBinding();
  list_.reset();
  mount_show_.reset();
  award_cells_ = {};
  sweep_cells_ = {};
}

// ---- the clear result ----

MountFubenResultView::MountFubenResultView() : XuiBaseView(ViewName::MountFubenResultView) {
  is_modal = true;
  is_any_click_close = false;
  texture_path_list = {"res/xui/mount_fuben.png"};
  config_tab = {XuiConfigEntry{"mount_fuben_ui_cfg", 2, {0}}};
}

MountFubenResultView::~MountFubenResultView() = default;

void MountFubenResultView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  for (std::size_t k = 0; k < 2; ++k)
    cells_[k] = CellAt(*this, "layout_mount_result", "ph_result_award", "mount_result_cell_" + std::to_string(k + 1));
  XUI::AddClickEventListener(GetNode("btn_get"), [this](engine::Node*) {
    if (MountFubenCtrl::Instance) MountFubenCtrl::Instance->MountFubenGetAwardReq(1);
    Close();
  });
  // The request goes out whatever the gold. The window closes when the gold covers the price and
  // otherwise stays: at a price of 50, a player with 30 can still take the plain award. cost_num_
  // is the price OnFlush last displayed.
  XUI::AddClickEventListener(GetNode("btn_get_double"), [this](engine::Node*) {
    if (MountFubenCtrl::Instance) MountFubenCtrl::Instance->MountFubenGetAwardReq(2);
    const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
    if (gold >= cost_num_) Close();
  });
}

void MountFubenResultView::OpenCallBack() { PlaySound(); }

void MountFubenResultView::ShowIndexCallBack(int tab) { Flush(tab); }

void MountFubenResultView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const std::optional<MountFbClearRecord>* record =
      FubenData::Instance ? &FubenData::Instance->GetMountFbData() : nullptr;
  // Two tests in one: the model may be absent, or present without a clear record. Either way the
  // window is left as it was.
  if (!record || !*record) return;
  const MountFbClearRecord& r = **record;
  // A floor missing from the table still shows its stars and awards, with a price of 0; the log
  // line is written once per floor number.
  const RideFloorRow* floor = MountFubenData::GetFloor(r.activity_id_child);
  if (!floor && engine::logging::FirstTime("[MountFubenResultView] floor " + std::to_string(r.activity_id_child)))
    Log("MountFubenResultView: no floor ", r.activity_id_child, ", no price");
  cost_num_ = floor ? floor->doublePrice : 0;
  SetText(*this, "recv_cost", FormatText(Language::Text("MountFuben", "costText"), cost_num_));
  // Starts at 1, unlike the floor list: a record with 0 stars loads big_star_1.
  if (auto* img = GetNode<engine::ImageView>("img_score"))
    img->LoadTexture(ResPath::GetMountFbPath("big_star_" + std::to_string(std::clamp(r.tongguang_star, 1, 3))));
  // The awards come from the clear record, not from the floor table.
  if (const std::optional<XuiPlaceholder> at = GetPlaceholder("ph_result_award"))
    ShowPair(cells_, &r.reward_data, at->x, at->y);
}

void MountFubenResultView::CloseCallBack() { PlaySound(); }

void MountFubenResultView::ReleaseCallBack() { cells_ = {}; }

// ---- the in-run pane ----

FubenMountFubenChuanSongView::FubenMountFubenChuanSongView() {
  is_modal = false;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 18, {0}}};
}

FubenMountFubenChuanSongView::~FubenMountFubenChuanSongView() = default;

void FubenMountFubenChuanSongView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  // The box is made at the first click, and its fee text is read from the table at every click.
  XUI::AddClickEventListener(GetNode("chuansong_btn"), [this](engine::Node*) {
    if (!boss_alert_) boss_alert_ = Confirm();
    boss_alert_->SetLableString(
        FormatText(Language::Text("MountFuben", "FindBossTips"), MountFubenData::GetMountFubenCfg().teleToBossFee));
    boss_alert_->SetOkFunc([] {
      if (MountFubenCtrl::Instance) MountFubenCtrl::Instance->MountFubenFlyToBossReq();
    });
    boss_alert_->Open();
  });
  // This handler covers a boss that appears while the pane is loaded; ShowBossNotice covers one
  // that came earlier, from the flag kept in MountFubenData.
  boss_binding_ = ScopedBinding(GlobalEventSystem::Bind(OtherEventType::MOUNT_FB_BOSS_CHANGE, [this] {
    SysMsgCtrl::Float(Language::Text("MountFuben", "FindBossText"));
    Show(*this, "find_boss_text", true);
  }));
  ShowBossNotice();
  // Fills the text now, as the timer's first tick comes a second later.
  CountDown();
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CountDown(); }, 1));
}

void FubenMountFubenChuanSongView::OpenCallBack() {
  // The record is read at each opening: a pane reopened for another floor counts for that one.
  ReadRecord();
  ShowBossNotice();
  CountDown();
  if (Scene::Instance && Scene::Instance->GetMainRole()) Scene::Instance->GetMainRole()->SetIsAutoFight(true);
}

void FubenMountFubenChuanSongView::ShowBossNotice() {
  // Load and opening both call this, so it must do nothing until the nodes exist. It also hides
  // the text when the flag was cleared for a new run.
  if (IsLoaded()) Show(*this, "find_boss_text", MountFubenData::Instance && MountFubenData::Instance->IsBossAppeared());
}

// Clears the end time first, so every early return leaves it empty and CountDown shows a blank
// text instead of the previous run's time.
void FubenMountFubenChuanSongView::ReadRecord() {
  remain_time_.reset();
  const auto record = FubenData::Instance ? FubenData::Instance->GetFubenInitShowData() : nullptr;
  if (!record || record->actId != ActiveFbID::MountFuben) return;
  const RideFloorRow* floor = MountFubenData::GetFloor(record->page);
  // star is read at indexes 0 to 2 below, so a shorter list counts as a missing floor.
  if (!floor || floor->star.size() < 3) {
    if (engine::logging::FirstTime("[FubenMountFubenChuanSongView] floor " + std::to_string(record->page)))
      Log("FubenMountFubenChuanSongView: no star times for floor ", record->page);
    return;
  }
  remain_time_ = record->remainTime;
  // Turns clear times into marks of time remaining. With a limit of 300, a two-star time of 200
  // and a three-star time of 120, the marks are 180 and 100.
  three_star_mark_ = floor->star[0] - floor->star[2];
  two_star_mark_ = floor->star[0] - floor->star[1];
}

// Shows how long the best rating still within reach will last. With marks 180 and 100, 200 seconds
// remaining show 20, 150 show 50 towards the two-star mark, and under 100 the text is empty.
void FubenMountFubenChuanSongView::CountDown() {
  if (!IsLoaded()) return;
  std::string text;
  if (remain_time_) {
    // remain_time_ is a moment on the Status::NowTime clock, not a length, so nothing has to be
    // counted down between ticks.
    const double remaining = *remain_time_ - Status::NowTime;
    if (remaining >= three_star_mark_) {
      text = FormatText(Language::Text("MountFuben", "text5"), TimeUtil::FormatSecond(remaining - three_star_mark_, 2));
    } else if (remaining >= two_star_mark_) {
      text = FormatText(Language::Text("MountFuben", "text5"), TimeUtil::FormatSecond(remaining - two_star_mark_, 2));
    }
  }
  // Written even when empty, which wipes the last figure once both marks have passed.
  SetText(*this, "time_text", text);
}

void FubenMountFubenChuanSongView::ReleaseCallBack() {
  // The timer and the boss handler both capture this pane, so both must stop when its nodes are
  // released.
  timer_.Cancel();
  boss_binding_ = ScopedBinding();
}
