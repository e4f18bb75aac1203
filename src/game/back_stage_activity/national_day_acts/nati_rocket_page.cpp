/*
 * Runs the rocket-building page: material and fuel counts, the state of the current part, a task
 * list, and two pop-up panels for the daily gift and the exchange. InitPage builds the widgets and
 * binds clicks, events and a timer; UpdateData then asks for data and draws what the model already
 * has. Button clicks send operations, and the page is redrawn from the model when the data event
 * fires. OnDataChange sets the state-dependent parts, while FlushTime keeps the countdown, finish
 * price and remaining time current. Two row classes draw the tasks and the exchange offers.
 */
#include "game/back_stage_activity/national_day_acts/nati_rocket_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/national_day_acts/nati_task_rows.h"
#include "game/back_stage_activity/national_day_acts/quick_buy_rocket_material.h"
#include "game/back_stage_activity/kinds/build_rocket_kind.h"
#include "game/bag/item_data.h"
#include "game/common/tail_mask.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/layout_list.h"
#include "game/common/panel_close_layer.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/achievement_event_type.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

constexpr const char* kPanelGift = "layout_rocket_panel1";
constexpr const char* kPanelExchange = "layout_rocket_panel2";

// Parts count from 1 but the stored list from 0: with three entries, part 3 reads index 2, and
// part 4 or part 0 gives state 0.
int PartAwardState(const BsBuildRocketInfo& s, int part) {
  return part >= 1 && part <= s.part_award_state_t_size() ? s.part_award_state_t(part - 1) : 0;
}

// True when the finish flag is set or the count reaches the first condition: need 5 and count 5
// pass even with finish at 0. A row without conditions relies on the flag alone. Rows already
// claimed also pass, so callers must look at state.reward to tell them apart.
bool Claimable(const BsRocketTaskRow& r) {
  const int need = r.config.conds.empty() ? 0 : r.config.conds.front().count;
  return r.state.finish == 1 || (!r.config.conds.empty() && r.finishCount >= need);
}
}  // namespace

// ---- Page ----

NatiBackStageBuildRocketPage::~NatiBackStageBuildRocketPage() { DeleteMe(); }

void NatiBackStageBuildRocketPage::InitPage(XuiBaseView* view) {
  // Drops the lists, cells and bindings of an earlier view, so a repeated InitPage does not stack
  // a second set.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  CreateElement();
  InitEvent();
}

void NatiBackStageBuildRocketPage::CreateElement() {
  engine::Node* layout = Node(view_, "layout_buildrocket");
  task_list_ =
      MakeLayoutList<BackStageBuildRocketTaskRender>(*view_, layout, "ph_rocket_task_list", "ph_rocket_task_item",
                                                     {.name = "rocket_task_list", .interval = 2, .z = 3});
  TakeTailMask(task_list_.get(), view_->GetNode("img_rocket_arrow"));
  exchange_list_ = MakeLayoutList<BackStageBuilidRocketExchangeRender>(
      *view_, Node(view_, kPanelExchange), "ph_rocket_panel2_list", "ph_rocket_panel2_item",
      {.name = "rocket_exchange_list", .interval = 2, .z = 99});
  // Both panels start hidden and get a high z-order, so that they cover their sibling nodes when
  // opened.
  for (const char* panel : {kPanelGift, kPanelExchange})
    if (engine::Node* p = Node(view_, panel)) {
      p->SetVisible(false);
      p->SetLocalZOrder(1000);
    }
  auto make_cell = [this](engine::Node* parent, std::string_view ph, std::string name, int z) {
    engine::RefPtr<BaseCell> c;
    const std::optional<XuiPlaceholder> p = view_->GetPlaceholder(ph);
    // A missing parent or placeholder yields a null cell, which is why each later use tests the
    // pointer first.
    if (!parent || !p) return c;
    c = engine::MakeRef<BaseCell>();
    c->Build();
    c->SetName(std::move(name));
    c->SetPosition(p->x, p->y);
    parent->AddChild(c.get(), z);
    return c;
  };
  special_cell_ = make_cell(Node(view_, "layout_rocket_firstaward"), "ph_rocket_cell1", "rocket_first_cell", 10);
  part_award_cells_[0] = make_cell(layout, "ph_rocket_cell2", "rocket_part_cell1", 10);
  part_award_cells_[1] = make_cell(layout, "ph_rocket_cell3", "rocket_part_cell2", 10);

  const BackStageActivityData* d = Data();
  if (const nlohmann::json* cfg = d ? d->Kind<BsBuildRocketKind>().GetBuildRocketCfg() : nullptr) {
    std::vector<BsRocketExchangeRow> rows;
    // Config lists are read from 1 upwards. The position is kept as idx, which later picks the
    // row's name and tells the purchase window which offer was clicked.
    if (const std::optional<nlohmann::json> ex = bs_cfg::List(cfg, "exchangeCfg"))
      for (std::size_t i = 1; i <= ex->size(); ++i) {
        const nlohmann::json* row = bs_cfg::At(*ex, i);
        BsRocketExchangeRow r;
        r.idx = static_cast<int>(i);
        // The cost comes from the first consume entry; further entries are not read, and without
        // one the row keeps its default cost.
        if (const std::optional<nlohmann::json> consume = bs_cfg::List(row, "consume"); consume && !consume->empty())
          r.cost = bs_cfg::Int(bs_cfg::At(*consume, 1), "count");
        r.value = bs_cfg::Int(row, "value", 10);
        rows.push_back(r);
      }
    if (exchange_list_) exchange_list_->SetDataList(rows);
    const nlohmann::json* gift = bs_cfg::Field(cfg, "dailyGift");
    SetText(view_, "txt_rocket_panel1_1",
            FormatText(Lang("RocketGiftNeed"), ItemData::DiamondToRmbYuan(bs_cfg::Int(gift, "yuanbao"))));
    SetText(view_, "txt_rocket_panel1_2", "*" + std::to_string(bs_cfg::Int(gift, "build")));
    SetText(view_, "txt_rocket_panel1_3", "*" + std::to_string(bs_cfg::Int(gift, "fuel")));
    const nlohmann::json* parts = bs_cfg::Field(cfg, "buildCfg");
    // The first-rocket award is taken from part 3 of the build config. It does not depend on
    // progress, so it is set once here, while OnDataChange decides whether its layout shows.
    const std::vector<ItemDataWrapper> first =
        bs_cfg::Items(parts ? bs_cfg::At(*parts, 3) : nullptr, "firstAward", "rocket first award");
    if (special_cell_ && !first.empty()) special_cell_->SetData(first.front());
  }
  // These depend on the player's state, so they stay hidden until OnDataChange has both config and
  // info to decide on them.
  for (const char* n :
       {"img_rocket_gift_remind", "layout_rocket_firstaward", "img_rocketstage", "img_rocket_panel1_stamp"})
    Show(view_, n, false);
}

void NatiBackStageBuildRocketPage::InitEvent() {
  struct Op {
    const char* node;
    int oper_type;
  };
  // The number in a button's name is not its operation: btn_buildrocket5 sends 3 and
  // btn_buildrocket1 sends 2. The type is copied into each lambda because op ends with its loop
  // pass.
  for (Op op : {Op{"rocket_materialgift_bg", 1}, Op{"btn_buildrocket1", 2}, Op{"btn_buildrocket5", 3},
                Op{"btn_buildrocket4", 4}, Op{"btn_buildrocket6", 6}})
    XUI::AddClickEventListener(Node(view_, op.node), [this, t = op.oper_type](engine::Node*) { OnClickOperate(t); });
  XUI::AddClickEventListener(Node(view_, "btn_buildrocket2"), [this](engine::Node*) { OnClickMaterialGift(); });
  XUI::AddClickEventListener(Node(view_, "btn_buildrocket3"), [this](engine::Node*) { OnClickExchange(); });
  XUI::AddClickEventListener(Node(view_, "btn_rocket_closepanel1"), [this](engine::Node*) { HidePanel(kPanelGift); });
  XUI::AddClickEventListener(Node(view_, "btn_rocket_closepanel2"),
                             [this](engine::Node*) { HidePanel(kPanelExchange); });
  XUI::AddClickEventListener(Node(view_, "btn_rockethelp"), [this](engine::Node*) { OnHelp(); });
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  data_event_ = ScopedBinding(GlobalEventSystem::Bind(E::BUILD_ROCKET_DATA, [this] { OnDataChange(); }));
  item_change_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
        // Bag changes for other items, or without an item id, do not affect the material count and
        // are skipped.
        if (c.item_id && *c.item_id == cost_itemid_) FlushCostItem();
      }));
  achieve_data_event_ =
      ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { OnAchieveChange(); }));
}

void NatiBackStageBuildRocketPage::RemoveEvent() {
  data_event_ = ScopedBinding();
  item_change_evt_ = ScopedBinding();
  achieve_data_event_ = ScopedBinding();
  timer_.Cancel();
}

void NatiBackStageBuildRocketPage::DeleteMe() {
  // Callbacks go first, as they capture this and use the widgets released below.
  RemoveEvent();
  task_list_.reset();
  exchange_list_.reset();
  // The cell was added to a node of the view, so dropping the reference alone would leave it
  // there, and the next InitPage would put a second cell on top.
  if (special_cell_) special_cell_->RemoveFromParent();
  special_cell_.reset();
  for (auto& c : part_award_cells_) {
    if (c) c->RemoveFromParent();
    c.reset();
  }
  view_ = nullptr;
}

void NatiBackStageBuildRocketPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  AskData(ID::BUILD_ROCKET);
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsBuildRocketKind>().GetBuildRocketCfg() : nullptr;
  // Reset first, so a missing config does not leave the id of an earlier one in use. The first
  // cost item of the first exchange row then stands for the whole panel's stock text.
  cost_itemid_ = 0;
  if (const std::optional<nlohmann::json> ex = bs_cfg::List(cfg, "exchangeCfg"); ex && !ex->empty())
    if (const std::optional<nlohmann::json> consume = bs_cfg::List(bs_cfg::At(*ex, 1), "consume");
        consume && !consume->empty())
      cost_itemid_ = static_cast<int>(bs_cfg::Int(bs_cfg::At(*consume, 1), "id"));
  FlushCostItem();
  // Draws from data the model already holds; the answer to the request above is handled by the
  // bound event.
  OnDataChange();
}

void NatiBackStageBuildRocketPage::FlushCostItem() {
  const std::int64_t n = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost_itemid_) : 0;
  SetText(view_, "txt_rocket_panel2_1", FormatText(Lang("RocketMaterialHave"), n));
}

void NatiBackStageBuildRocketPage::OnDataChange() {
  BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsBuildRocketKind>().GetBuildRocketCfg() : nullptr;
  // Config and player info are both needed; until they are present the widgets keep their current
  // look.
  if (!view_ || !cfg || !d->Kind<BsBuildRocketKind>().GetBuildRocketInfo()) return;
  const BsBuildRocketInfo& s = *d->Kind<BsBuildRocketKind>().GetBuildRocketInfo();
  const int part = d->Kind<BsBuildRocketKind>().GetBuildRocketPart();
  const nlohmann::json* pc = d->Kind<BsBuildRocketKind>().GetBuildRocketPartCfg();
  SetText(view_, "txt_buildrocket1", std::to_string(s.material()));
  SetText(view_, "txt_buildrocket2", std::to_string(bs_cfg::Int(pc, "needBuild")));
  SetText(view_, "txt_buildrocket3", std::to_string(s.fuel()));
  SetText(view_, "txt_buildrocket4", std::to_string(bs_cfg::Int(pc, "needFuel")));
  SetText(view_, "txt_buildrocket5", std::to_string(d->Kind<BsBuildRocketKind>().GetBuildRocketMaterialEarned()));
  SetText(view_, "txt_buildrocket6", std::to_string(d->Kind<BsBuildRocketKind>().GetBuildRocketFuelEarned()));
  SetText(view_, "txt_rocket_award_title", LangAt("BackStageActivity", "RocketPartTitle", part));
  // A rest_time of -1 means no build is running. The value is tested again in FlushTime, so both
  // places must agree on it.
  const bool idle = s.rest_time() == -1;
  const std::optional<int> next_part = NextLevel(s.buildpart());
  // Together with idle this leaves one of three buttons visible: btn_buildrocket1 when idle with
  // nothing to claim, btn_buildrocket4 when idle with a part to claim, btn_buildrocket5 while
  // building.
  const bool part_claimable = next_part && PartAwardState(s, *next_part) == 1;
  Show(view_, "btn_buildrocket1", idle && !part_claimable);
  Show(view_, "layout_rocketquick", idle && !part_claimable);
  // Price of finishing the whole build at once, worked out in doubles so that a fraction survives:
  // minMoney 1 and needTime 90 give 1.5, where integer division would give 1.
  const double whole =
      static_cast<double>(bs_cfg::Int(pc, "minMoney")) * static_cast<double>(bs_cfg::Int(pc, "needTime")) / 60.0;
  SetText(view_, "txt_buildrocket10", FormatText(Lang("DiamondNum"), PlainNumber(whole)));
  if (auto* stage = Node<engine::ImageView>(view_, "img_rocketstage")) {
    stage->SetVisible(s.buildpart() > 0);
    if (s.buildpart() > 0) {
      // The picture follows buildpart, capped at 3. At buildpart 2 it moves on to picture 3 as
      // soon as part 3's award state is 1; otherwise it stays at 2. At 0 the image is hidden and
      // no texture is loaded.
      const int k = s.buildpart() == 2 && PartAwardState(s, 3) == 1 ? 3 : std::min(s.buildpart(), 3);
      stage->LoadTexture(ResPath::GetBigPainting("nationalday_rocket" + std::to_string(k)));
    }
  }
  Show(view_, "txt_rocket_panel1_4", s.material_state() == 1);
  Show(view_, "img_rocket_gift_remind", s.material_state() == 1);
  Show(view_, "img_rocket_panel1_stamp", s.material_state() == 2);
  Show(view_, "layout_rocket_firstaward", s.firstrocket_state() == 0);
  // Part awards: one award stands 56 further right, centred where the two would be.
  const std::vector<ItemDataWrapper> awards = bs_cfg::Items(pc, "awards", "rocket part awards");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_rocket_cell2"); ph && part_award_cells_[0])
    part_award_cells_[0]->SetPosition(ph->x + (awards.size() < 2 ? 56 : 0), ph->y);
  // Cells without a matching award are hidden, and awards beyond the number of cells are not
  // shown.
  for (std::size_t i = 0; i < part_award_cells_.size(); ++i) {
    if (!part_award_cells_[i]) continue;
    part_award_cells_[i]->SetVisible(i < awards.size());
    if (i < awards.size()) part_award_cells_[i]->SetData(awards[i]);
  }
  // Task rows are built from the same info, so they must be redrawn with it as well as on
  // achievement events.
  OnAchieveChange();
  if (idle) {
    // FlushTime leaves these two texts alone when no build is running, so the old countdown and
    // price have to be blanked here.
    SetText(view_, "txt_buildrocket8", "");
    SetText(view_, "txt_buildrocket9", "");
    Show(view_, "btn_buildrocket4", part_claimable);
    Show(view_, "btn_buildrocket5", false);
  } else {
    Show(view_, "btn_buildrocket4", false);
    Show(view_, "btn_buildrocket5", true);
  }
  // Fills the countdown at once after a build starts, without waiting for the next tick.
  FlushTime();
}

void NatiBackStageBuildRocketPage::FlushTime() {
  BackStageActivityData* d = Data();
  if (!view_ || !d || !d->Kind<BsBuildRocketKind>().GetBuildRocketCfg() ||
      !d->Kind<BsBuildRocketKind>().GetBuildRocketInfo())
    return;
  if (d->Kind<BsBuildRocketKind>().GetBuildRocketInfo()->rest_time() != -1) {
    const double left =
        d->Kind<BsBuildRocketKind>().GetBuildRocketDeadline().value_or(Status::NowTime) - Status::NowTime;
    const std::int64_t price = d->Kind<BsBuildRocketKind>().GetBuildRocketFinishPrice(left);
    // The model's timer asks too; the throttle lets one request a second through.
    if (left <= 1e-3) d->RequestActDataThrottled(ID::BUILD_ROCKET);
    // A deadline already passed gives a negative value, which is raised to 0 for display: -2 is
    // formatted as 0.
    const std::string cd = TimeUtil::FormatSecond2Str(std::max(left, 0.0));
    SetText(view_, "txt_buildrocket8", cd.empty() ? "" : FormatText(Lang("BuildRocketCd"), cd));
    SetText(view_, "txt_buildrocket9", price > 0 ? FormatText(Lang("ImmBuildRocketCost"), price) : "");
  }
  const std::string rest = d->GetActRemainTimeStrByActId(ID::BUILD_ROCKET).first;
  // Checked after the build countdown, so that part is still updated on the tick that ends the
  // timer. Afterwards FlushTime runs just through OnDataChange.
  if (rest.empty()) {
    timer_.Cancel();
    return;
  }
  SetText(view_, "txt_buildrocket_rest_time", rest);
}

std::vector<BsRocketTaskRow> NatiBackStageBuildRocketPage::TaskRows(const BsBuildRocketInfo& info,
                                                                    const nlohmann::json& cfg) {
  const nlohmann::json* tele = bs_cfg::Field(&cfg, "achieveTele");
  std::vector<BsRocketTaskRow> out;
  // Counts from 1 while the info's list starts at 0, so the first entry is passed on as number 1.
  // Sorting comes last and may change the order.
  for (int i = 1; i <= info.achieve_list_size(); ++i)
    out.push_back(AchieveTaskRow<BsRocketTaskRow>(info.achieve_list(i - 1), i, tele));
  SortAchieveTaskRows(out);
  return out;
}

// The achievement event brings no id, so the whole list is rebuilt and sorted again instead of
// patching one row.
void NatiBackStageBuildRocketPage::OnAchieveChange() {
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsBuildRocketKind>().GetBuildRocketCfg() : nullptr;
  if (!view_ || !cfg || !d->Kind<BsBuildRocketKind>().GetBuildRocketInfo() || !task_list_) return;
  task_list_->SetDataList(TaskRows(*d->Kind<BsBuildRocketKind>().GetBuildRocketInfo(), *cfg));
}

BaseCell* NatiBackStageBuildRocketPage::GetPartCell(int n) const {
  // Takes 1 or 2 and gives null for other numbers. The result can also be null in range, when the
  // cell's placeholder was missing.
  return n >= 1 && n <= 2 ? part_award_cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// Changes nothing on screen itself; buttons and counts follow once BUILD_ROCKET_DATA fires.
void NatiBackStageBuildRocketPage::OnClickOperate(int oper_type) { Operate(ID::BUILD_ROCKET, 1, oper_type); }

void NatiBackStageBuildRocketPage::ShowPanel(const char* name) { ShowClosablePanel(Node(view_, name)); }

void NatiBackStageBuildRocketPage::HidePanel(const char* name) { Show(view_, name, false); }

void NatiBackStageBuildRocketPage::OnClickMaterialGift() { ShowPanel(kPanelGift); }

void NatiBackStageBuildRocketPage::OnClickExchange() { ShowPanel(kPanelExchange); }

void NatiBackStageBuildRocketPage::OnHelp() {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::BUILD_ROCKET) : nullptr;
  // A missing activity config opens the tip with an empty text.
  if (DescTip::Instance) DescTip::Instance->SetContent(cfg ? cfg->act_desc : std::string(), {});
}

// ---- Task row ----

void BackStageBuildRocketTaskRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_cell1")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    cell_->SetScale(0.8);
    cell_->SetPosition(ph->GetPosition());
    AddChild(cell_.get(), 10);
  }
  XUI::AddClickEventListener(FindNode("btn_1"), [this](engine::Node*) {
    // The row's data is fetched at click time, so a row that has been given another task claims
    // the current one.
    if (const auto* r = GetDataAs<BsRocketTaskRow>(); r && AchieveCtrl::Instance)
      AchieveCtrl::Instance->SendAchieveRewardReq(r->achieveId);
  });
  XUI::AddClickEventListener(FindNode("btn_2"), [this](engine::Node*) {
    if (const auto* r = GetDataAs<BsRocketTaskRow>()) GoToAchieveTaskTarget(r->teleId);
  });
}

void BackStageBuildRocketTaskRender::OnFlush() {
  const auto* r = GetDataAs<BsRocketTaskRow>();
  if (!r) return;
  auto* claim = FindNode<engine::Button>("btn_1");
  engine::Node* go = FindNode("btn_2");
  // Both buttons are hidden first because a row can be flushed again with another task; the
  // branches below turn on just what applies.
  if (claim) claim->SetVisible(false);
  if (go) go->SetVisible(false);
  std::string text = r->config.name;
  if (Claimable(*r)) {
    if (claim) claim->SetVisible(true);
    const bool claimed = r->state.reward == 1;
    text += " " + Lang(claimed ? "TaskDone" : "TaskToClaim");
    if (claim) {
      // A claimed task keeps its button visible but greyed out and not clickable, while an
      // unclaimed one has it fully active.
      claim->SetEnabled(!claimed);
      claim->SetBright(!claimed);
    }
  } else {
    // Progress counts against the first condition, for example (2/5). A row without conditions
    // shows a need of 0.
    const int need = r->config.conds.empty() ? 0 : r->config.conds.front().count;
    text += " (" + std::to_string(r->finishCount) + "/" + std::to_string(need) + ")";
    // The go button appears just for tasks that carry a target, as the click handler needs teleId.
    if (go) go->SetVisible(r->teleId.has_value());
  }
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(r->config.AwardRecords());
  if (cell_) {
    // Clearing matters on reuse: a task without awards would otherwise keep the previous task's
    // item.
    if (items.empty()) cell_->ClearData();
    else cell_->SetData(items.front());
    // The amount is written in txt_count as, for example, X5, so the cell's own number is hidden
    // to avoid showing it twice.
    if (engine::Text* count = cell_->GetCountText()) count->SetVisible(false);
  }
  if (auto* t = FindNode<engine::Text>("txt_count"))
    t->SetString(r->config.awards.empty() ? "" : "X" + std::to_string(r->config.awards.front().count));
  if (auto* rich = FindNode<engine::RichText>("rich_text1"))
    RichTextUtil::ParseRichText(rich, text, 20, COLOR3B::WHITE);
}

// ---- Exchange row ----

void BackStageBuilidRocketExchangeRender::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("btn_1"), [this](engine::Node*) {
    const auto* r = GetDataAs<BsRocketExchangeRow>();
    auto* win =
        ViewManager::Instance
            ? dynamic_cast<QuickBuyRocketMaterial*>(ViewManager::Instance->GetView(ViewName::QuickBuyRocketMaterial))
            : nullptr;
    // Row and window are tested together before opening, so the window does not appear without an
    // offer. The cast also gives null if the registered view is of another class.
    if (!r || !win) return;
    win->Open();
    // Hands over the offer's position in the exchange config, counted from 1, and not a bag item
    // id.
    win->SetItemId(r->idx);
  });
}

void BackStageBuilidRocketExchangeRender::OnFlush() {
  const auto* r = GetDataAs<BsRocketExchangeRow>();
  if (!r) return;
  // The name is looked up by the offer's position, so the language table must keep the order of
  // the exchange config. A missing entry leaves the name blank.
  const std::string name = Language::Get("BackStageActivity", "BuildRocketName", r->idx).value_or("");
  if (auto* rich = FindNode<engine::RichText>("rich_text1"))
    RichTextUtil::ParseRichText(rich, FormatText(Lang("BuildRocketExchange"), r->cost, name, r->value), 20,
                                COLOR3B::WHITE);
}
