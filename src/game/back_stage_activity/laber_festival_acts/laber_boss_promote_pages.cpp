/*
 * Fills a shared page for the promote acts and a configurable page for two boss acts. InitPage
 * builds the nodes, binds the events and starts the timers; UpdateData writes the description and
 * may request data; OnDataChange then redraws from the activity data. The promote page looks up
 * the selected act at each refresh, while a boss page takes its act and node names from its row.
 * Clicks send a request or leave for another scene, and they change no activity data here.
 * DeleteMe undoes InitPage and clears view_, which the refresh methods test before they draw.
 */
#include "game/back_stage_activity/laber_festival_acts/laber_boss_promote_pages.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/laber_random_boss_kind.h"
#include "game/back_stage_activity/kinds/promote_ability_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = DAILY_CHARGE_FETCH_ST;
using namespace bs_row;
using Tier = BsPromoteAbilityKind::PromoteTier;

// The big type groups the promote acts, so a new act of that type passes here without a change to
// this page.
bool IsPromote(int act_id) {
  return BackStageActivityData::GetBackStageActBigType(act_id) ==
         BackStageActivityData::BackStageActBigType::PROMOTE_ABILITY;
}

// A null view or an absent node writes nothing. Without a configuration the surrounding text is
// still shown, formatted with an empty description.
void ShowDesc(XuiBaseView* view, int act_id, std::string_view node) {
  auto* r = view ? view->GetNode<engine::RichText>(node) : nullptr;
  if (!r) return;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  RichTextUtil::ParseRichText(r, FormatText(Lang("LaberActInterp"), cfg ? cfg->act_desc : std::string()), 22,
                              COLOR3B::YELLOW);
}

// Rows built from a layout hold their nodes below the layout's root.
using node_util::Show;

}  // namespace

// ---- Tier row ----

std::string BackStageActLaberPromoteAbilityRender::ConditionText(int act_id, std::int64_t cond) {
  // With no activity data a null record goes to PromoteConditionText; an empty result makes
  // OnFlush leave the label alone.
  const BackStageActivityData* d = Data();
  return PromoteConditionText(d ? d->Kind<BsPromoteAbilityKind>().GetPromoteAbilityAllDataByActId(act_id) : nullptr,
                              cond);
}

void BackStageActLaberPromoteAbilityRender::CreateChild() {
  BuildFromLayout();
  // The placeholder gives the award list its position and size. Without it cells_ stays null,
  // which OnFlush checks.
  if (engine::Node* ph = FindNode("ph_list")) {
    cells_ = std::make_unique<ListView>();
    cells_->Create(this, ph->GetPosition().x, ph->GetPosition().y, ph->GetContentSize().width,
                   ph->GetContentSize().height, MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 99);
    cells_->SetItemsInterval(2);
  }
  if (engine::Node* b = FindNode("btn_get_reward"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickGet(); });
}

void BackStageActLaberPromoteAbilityRender::OnFlush() {
  const auto* t = GetDataAs<Tier>();
  if (!t) return;
  // The name follows the tier index, so a row given another tier is renamed, and one refreshed
  // with the same tier is not.
  if (std::string name = "promote_tier_" + std::to_string(t->idx); GetName() != name) SetName(std::move(name));
  Show(*this, "btn_get_reward", t->state == ST::CAN);
  if (auto* stamp = FindNode<engine::ImageView>("Image_dabiao")) {
    // A claimable tier shows the button and no stamp. Otherwise the stamp tells an unreached tier
    // (stamp_3) from the remaining case (stamp_9).
    stamp->SetVisible(t->state != ST::CAN);
    stamp->LoadTexture(ResPath::GetCommon(t->state == ST::CNNOT ? "stamp_3" : "stamp_9"));
  }
  if (cells_) cells_->SetDataList(t->awards);
  const std::string cond = ConditionText(t->act_id, t->cond);
  // The condition text comes last because this return ends the refresh; a step added below would
  // be skipped for rows whose condition cannot be told.
  if (cond.empty()) return;
  if (auto* r = FindNode<engine::RichText>("txt_name")) RichTextUtil::ParseRichText(r, cond, 18, COLOR3B::WHITE);
}

// The tier is read at the click, so the request names the act and index the row holds now. The act
// id has to come from the tier because several acts share this row type.
void BackStageActLaberPromoteAbilityRender::OnClickGet() {
  if (const auto* t = GetDataAs<Tier>()) Operate(t->act_id, t->idx);
}

// ---- Promote page ----

BackStageLaberPromoteAbilityPage::~BackStageLaberPromoteAbilityPage() { DeleteMe(); }

// Gives 0 when the view is null or is not an ActivitySetWindow, and callers pass that through
// IsPromote or a lookup.
int BackStageLaberPromoteAbilityPage::SelectedAct() const {
  const auto* w = dynamic_cast<const ActivitySetWindow*>(view_);
  return w ? w->GetSelecActId() : 0;
}

void BackStageLaberPromoteAbilityPage::InitPage(XuiBaseView* view) {
  // One page serves every promote tab: a second tab's load finds it built.
  if (view_) return;
  // A null view leaves the page unbuilt, so a later call with a real view can still build it.
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<BackStageActLaberPromoteAbilityRender>(
      *view_, view_->GetNode("layout_laber_promote_ability"), "ph_laber_promote_ability_list",
      "ph_laber_promote_ability_item", {.name = "laber_promote_ability_list", .interval = 5, .z = 20});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::PROMOTE_ABILITY_DATA_CHANGE, [this] { OnDataChange(); }));
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
}

void BackStageLaberPromoteAbilityPage::FlushTime() {
  // Once the timer has been cancelled, the call from OnDataChange also ends here and the last text
  // stays.
  if (!view_ || !timer_.Active()) return;
  const BackStageActivityData* d = Data();
  const int act = SelectedAct();
  // Before a promote tab is selected there is no act to time.
  if (!d || !IsPromote(act)) return;
  std::string text = d->GetActRemainTimeStrByActId(act).first;
  if (text.empty()) {
    timer_.Cancel();
    return;
  }
  // The text is replaced just when it differs, so ticks that give the same string leave the node
  // untouched.
  if (auto* t = view_->GetNode<engine::Text>("txt_laber_promote_ability_time"); t && t->GetString() != text)
    t->SetString(std::move(text));
}

// Needs a built page and an open promote act; otherwise neither the description nor the request
// goes out. The rows are filled in OnDataChange, not here.
void BackStageLaberPromoteAbilityPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const int act = SelectedAct();
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !IsPromote(act) || !d->CheckActIsOpen(act)) return;
  ShowDesc(view_, act, "rich_laber_promote_ability_des");
  AskData(act);
}

// The binding goes first so that no event reaches a half-removed page. The scroll must be
// cancelled before the list is released, since its pending callback holds a raw pointer to that
// list. Clearing view_ lets InitPage build again.
void BackStageLaberPromoteAbilityPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  scroll_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void BackStageLaberPromoteAbilityPage::OnDataChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !list_) return;
  FlushTime();
  const std::vector<Tier>* tiers = d->Kind<BsPromoteAbilityKind>().GetPromoteAbilityDataByActId(SelectedAct());
  // No tiers for the selected act: the list keeps its rows and no scroll is asked.
  if (!tiers) return;
  list_->SetDataList(*tiers);
  // Rows count from 1. With the second and third tiers claimable, the loop stops at i = 1 and the
  // target is 2; with none claimable it stays 1.
  int target = 1;
  for (std::size_t i = 0; i < tiers->size(); ++i)
    if ((*tiers)[i].state == ST::CAN) {
      target = static_cast<int>(i + 1);
      break;
    }
  scroll_.Ask(list_.get(), target);
}

// ---- Boss pages ----

const LaberBossRow BackStageLaberOnTimeBossPage::kRow{ID::SPRING_MONSTER_COME,
                                                      "layout_laber_ontime_boss",
                                                      "ph_laber_ontime_boss_cell",
                                                      "btn_laber_ontime_boss_go",
                                                      "rich_laber_ontime_boss_des",
                                                      "txt_laber_ontime_boss_time",
                                                      false};
// The names are views of string literals, which last for the whole run, so the copy of the row
// each page keeps stays valid.
const LaberBossRow BackStageLaberRandomBossPage::kRow{ID::LABER_RANDOM_BOSS,
                                                      "layout_laber_random_boss",
                                                      "ph_laber_random_boss_cell",
                                                      "btn_laber_random_boss_go",
                                                      "rich_laber_daily_random_boss_des",
                                                      "txt_laber_daily_random_boss_time",
                                                      true};

// A virtual call in a destructor runs this class's version. The two derived pages override
// nothing, so no clean-up is missed; one that overrides DeleteMe would need its own call.
BackStageLaberBossPage::~BackStageLaberBossPage() { DeleteMe(); }

void BackStageLaberBossPage::InitPage(XuiBaseView* view) {
  // Clearing first lets the page be loaded again without a second set of cells on the same parent.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(row_.act_id) : nullptr;
  // The cells show the configuration held now; a later one shows at the next load.
  const std::vector<ItemDataWrapper> awards =
      cfg ? bs_cfg::Items(&cfg->config, "award", "labour boss awards") : std::vector<ItemDataWrapper>{};
  engine::Node* parent = view_->GetNode(row_.parent);
  for (int i = 1; parent && i <= 6; ++i) {
    const std::string ph_name = std::string(row_.cell_ph) + std::to_string(i);
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(ph_name);
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(ph_name + "_cell");
    cell->SetPosition(ph->x, ph->y);
    parent->AddChild(cell.get(), 6);
    // The award follows the placeholder's number, not the count of cells built: cell 3 takes
    // awards[2]. With four awards, cells 5 and 6 are emptied and hidden.
    const std::size_t at = static_cast<std::size_t>(i - 1);
    if (at < awards.size()) {
      cell->SetData(awards[at]);
    } else {
      cell->ClearData();
      cell->SetVisible(false);
    }
    // The page keeps a reference besides the parent's, so that DeleteMe can take the cell off the
    // parent.
    cells_.push_back(cell);
  }
  if (engine::Node* b = view_->GetNode(row_.go_btn))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickGo(); });
  if (row_.random) {
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_laber_random_boss_num"); ph && parent) {
      number_ = NumberBar::Create();
      number_->SetName("laber_random_boss_num");
      number_->SetRootPath(ResPath::GetFightRoot("y_"));
      number_->SetSpace(-5);
      number_->SetGravity(NumberBarGravity::Center);
      // The middle of the placeholder: x 100 and width 40 put the bar at 120.
      number_->SetPosition({ph->x + ph->w / 2, ph->y + ph->h / 2});
      number_->SetNumber(cfg ? bs_cfg::Int(&cfg->config, "index", 1) : 1);
      parent->AddChild(number_.get(), 300);
    }
    binding_ = ScopedBinding(GlobalEventSystem::Bind(E::LABER_RADOM_BOSS_DATA, [this] { OnDataChange(); }));
  }
  remain_.Start(view_, row_.act_id, std::string(row_.time));
  // Shows the count already held, without waiting for the next event.
  if (row_.random) OnDataChange();
}

// The on-time page has no data of its own to request, so it writes the description alone.
void BackStageLaberBossPage::UpdateData(const nlohmann::json& /*param_t*/) {
  ShowDesc(view_, row_.act_id, row_.desc);
  if (row_.random) AskData(row_.act_id);
}

void BackStageLaberBossPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  // Dropping the references alone would leave the nodes on the parent, so each is removed from it
  // first.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  if (number_) number_->RemoveFromParent();
  number_.reset();
  view_ = nullptr;
}

void BackStageLaberBossPage::OnDataChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  remain_.Flush();
  // Until the boss data has arrived the count text is left as it is.
  if (const auto& boss = d->Kind<BsLaberRandomBossKind>().GetLaberRandomBossData())
    if (auto* t = view_->GetNode<engine::Text>("txt_random_boss_rest_cnt")) t->SetString(std::to_string(boss->num));
}

void BackStageLaberBossPage::OnClickGo() {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(row_.act_id) : nullptr;
  // Without a configuration there is no destination, so the window stays open.
  if (!cfg || !view_) return;
  // The configuration was looked up before closing, and nothing after this line reads a member of
  // the page.
  view_->Close();
  if (Scene::Instance)
    Scene::Instance->CommonSwitchTransmitSceneReq(static_cast<int>(bs_cfg::Int(&cfg->config, "teleId")));
}
