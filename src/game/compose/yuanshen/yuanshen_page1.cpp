/*
 * Draws the growth-track pages that are paid in money, and the door that covers the
 * primordial-spirit page before activation. The artifact track base drives the refresh and calls
 * the overrides here for set-up, attribute lists, cost line and power digits, which read the
 * points shown_ and next_. A change in one of a page's listed role attributes starts a new
 * refresh. On the door page, a tap slides the halves apart, and the upgrade request goes out when
 * that movement ends.
 */
#include "game/compose/yuanshen/yuanshen_page1.h"

#include <algorithm>
#include <limits>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/action.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/artifact/artifact_equip_tip.h"
#include "game/compose/compose_ctrl.h"
#include "game/compose/compose_event_type.h"
#include "game/equip/equip_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_data.h"

namespace {

using json = nlohmann::json;

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

using node_util::Show;

using node_util::SetText;

std::optional<ComposeTrackState> State(int type) {
  return ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(type) : std::nullopt;
}

// The first award's count of a star row; the track rows keep awards the model does not read.
std::optional<std::int64_t> StarAwardCount(int type, int step, int star) {
  if (!ConfigManager::Instance) return std::nullopt;
  TablePtr doc = ConfigManager::Instance->GetServerConfig("smith/PropertyUpgrade/PropertyUpgrade" +
                                                          std::to_string(type) + "Config");
  // The path runs through record 1, the step's row, the star's entry and its first award; a gap at
  // any level yields nothing, which CostLine shows as a hidden reward.
  const json* rec = doc ? At1(*doc, 1) : nullptr;
  const json* row = rec ? At1(*rec, step) : nullptr;
  if (!row || !row->is_object() || !row->contains("stars")) return std::nullopt;
  const json* entry = At1((*row)["stars"], star);
  if (!entry || !entry->is_object() || !entry->contains("awards")) return std::nullopt;
  const json* first = At1((*entry)["awards"], 1);
  if (!first || !first->is_object()) return std::nullopt;
  return FieldInt<std::int64_t>(*first, "count");
}

std::string MoneyName(int award_type) {
  // Money type 3 is looked up as item 10003. An unknown item gives an empty name.
  ItemConfigPtr cfg = ItemData::Config(award_type + 10000);
  return cfg ? cfg->name : std::string();
}

std::vector<AttrRecord> Records(const ComposeAttrList& list) {
  std::vector<AttrRecord> out;
  for (const ComposeAttr& a : list) out.push_back({a.type, static_cast<double>(a.value)});
  return out;
}

}  // namespace

// ---- money-cost track page --------------------------------------------------------------------

SpiritTrackPage::SpiritTrackPage(int type, std::string suffix, std::initializer_list<int> attrs)
    : ArtifactTrackPage(type, std::move(suffix)), attrs_(attrs) {}

engine::LoadingBar* SpiritTrackPage::GetExpBar() const { return dynamic_cast<engine::LoadingBar*>(Find(N("exp_bar"))); }

void SpiritTrackPage::SetUp() {
  ArtifactTrackPage::SetUp();
  // A repeated set-up keeps the digits already made instead of adding a second set.
  if (num_bar) return;
  engine::Node* panel = Find(N("layout_power"));
  std::optional<XuiPlaceholder> ph = view->GetPlaceholder(N("ph_power_number"));
  // Without the panel or the placeholder num_bar stays null, and AfterRefresh then skips the
  // power.
  if (!panel || !ph) return;
  num_bar = NumberBar::Create();
  num_bar->SetName(N("power_number"));
  num_bar->SetRootPath(ResPath::GetCommonPath("num_100_"));
  num_bar->SetSpace(-2);
  num_bar->SetGravity(NumberBarGravity::Center);
  num_bar->SetPosition(ph->x, ph->y);
  // This number stands until the first AfterRefresh puts in the real power.
  num_bar->SetNumber(100);
  panel->AddChild(num_bar, 10);
}

void SpiritTrackPage::AfterRefresh(const ComposeTrackState&) {
  if (!num_bar) return;
  const int job = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF));
  const double power = EquipData::Instance
                           ? EquipData::Instance->GetFightNumByAttrs(
                                 job, Records(ComposeData::GetLvPropertyAttrs(cur_type, shown_.step, shown_.star)))
                           : 0;
  // The clamp turns a negative power into 0, and its upper bound keeps the cast well inside the
  // 64-bit range.
  num_bar->SetNumber(static_cast<std::int64_t>(std::clamp<double>(power, 0, 1e15)));
}

void SpiritTrackPage::UpdataActivateAttrs() {
  // When one of these conditions fails, both lists keep the lines they had.
  if (!view || !VisibilityGate() || !State(cur_type)) return;
  // The share marked `add` never counts on these tracks.
  auto shown = [this](Point p) {
    // DelAddAttr edits the list it is given, so it works on this local one before the lines are
    // made.
    ComposeAttrList list = ComposeData::GetLvPropertyAttrs(cur_type, p.step, p.star);
    ArtifactEquipTip::DelAddAttr(list);
    return Lines(list);
  };
  if (cur_attr_list) cur_attr_list->SetDataList(shown(shown_));
  if (nxt_attr_list) nxt_attr_list->SetDataList(shown(next_));
}

void SpiritTrackPage::CostLine(Point shown, bool has_next) {
  auto* bar = GetExpBar();
  engine::Node* award_txt = Find(N("awardTxt"));
  Show(Find(N("img_max")), !has_next);
  Show(Find(N("layout_stars")), has_next);
  Show(Find(N("layout_arrow_page")), has_next);
  // At the top of the track the bar is drawn full and the reward nodes are hidden, since there is
  // no further star to pay for.
  if (!has_next) {
    SetBtnEffec(false);
    SetText(Find(N("txt_up_cost")), Language::Text("Compose", "Top_level"));
    if (bar) bar->SetPercent(100);
    SetText(award_txt, "");
    Show(Find(N("text_awardTxt")), false);
    Show(Find(N("img_tianfuPoint")), false);
    return;
  }
  // The upgrade row of the shown point gives the cost; a point without one uses the cost of
  // activation.
  std::optional<ComposeStarCfg> entry = ComposeData::GetComposeUpCfg(cur_type, shown.step, shown.star);
  if (!entry || entry->consumes.empty()) entry = ComposeData::GetComposeActiveCfg(cur_type, 1);
  // Without a cost row the line keeps what it showed.
  if (!entry || entry->consumes.empty()) return;
  const ComposeConsume& cost = entry->consumes.front();
  const std::string name = MoneyName(cost.type);
  SetText(Find(N("costName")), "消耗" + name + "：");
  // The reward is read at next_, the star being bought, while the cost above belongs to the point
  // the track stands on.
  const std::optional<std::int64_t> award = StarAwardCount(cur_type, next_.step, next_.star);
  SetText(award_txt, award ? " +" + std::to_string(*award) : std::string());
  Show(Find(N("text_awardTxt")), award.has_value());
  Show(Find(N("img_tianfuPoint")), award.has_value());
  // A money kind the money table names no attribute for is the track's own attribute.
  std::optional<int> key = RoleData::GetAttrKey(cost.type);
  if (!key) key = ComposeData::TypeToObjAttr(cur_type);
  // Without a matching attribute the holding counts as 0, so a positive cost shows red.
  const std::int64_t have = key ? RoleAttr(*key) : 0;
  const bool covered = cost.count <= have;
  if (auto* t = dynamic_cast<engine::Text*>(Find(N("txt_cost_")))) {
    t->SetFontSize(22);
    t->SetString(std::to_string(cost.count));
    t->SetTextColor(Colour(covered ? COLOR3B::GREEN : COLOR3B::RED));
  }
  SetBtnEffec(covered);
  // A need of 0 draws the bar full.
  const double percent =
      cost.count <= 0 ? 100 : std::clamp(static_cast<double>(have) / static_cast<double>(cost.count) * 100, 0.0, 100.0);
  // With 30 held and 120 needed the bar stands at 25; with 150 held the clamp stops it at 100.
  if (bar) bar->SetPercent(percent);
  SetText(Find(N("txt_up_cost")), name + ": " + std::to_string(have) + "/" + std::to_string(cost.count));
}

void SpiritTrackPage::RoleDataChange(int key) {
  // A page built with an empty list, such as the item-paid sword page, is not redrawn by role
  // attributes through this path.
  if (std::find(attrs_.begin(), attrs_.end(), key) != attrs_.end()) UpdateInfo(false);
}

// ---- primordial spirit, track 14 --------------------------------------------------------------

YuanShenPage1::YuanShenPage1()
    : SpiritTrackPage(14, "1", {OBJ_ATTR::PROP_ACTOR_PERSON_SPIRIT, OBJ_ATTR::PROP_ACTOR_CHAOS}) {}

std::string_view YuanShenPage1::TutorialKey() const { return CommonButtonType::CUT_UP_BTN; }

void YuanShenPage1::SetUp() {
  // The door is prepared before the base set-up, so its rest positions are recorded from the
  // layout before an opening can move it.
  CreateDoorElement();
  SpiritTrackPage::SetUp();
}

void YuanShenPage1::CreateDoorElement() {
  if (auto* door = dynamic_cast<engine::Layout*>(Find("layout_active"))) {
    door->SetLocalZOrder(900);
    // Clipping cuts off the halves as they slide past the edge of the layout.
    door->SetClippingEnabled(true);
    // The door takes the touches meant for the page it covers.
    door->SetTouchEnabled(true);
  }
  // PutDoorsBack returns the halves to these positions, so they must be read while the doors are
  // at rest. A missing half leaves its value empty and is skipped later.
  if (engine::Node* l = Find("door_l")) origl_pos_x = l->GetPosition().x;
  if (engine::Node* r = Find("door_r")) origr_pos_x = r->GetPosition().x;
}

void YuanShenPage1::BindEvents() {
  ArtifactTrackPage::BindEvents();
  XUI::AddClickEventListener(Find("btn_active"), [this](engine::Node*) { OnClickActive(); });
}

void YuanShenPage1::UpdateData(const json&) {
  // The door is reset first, so an opening that was interrupted does not leave the halves apart;
  // UpdateInfo then refreshes the page.
  ResetDoor();
  UpdateInfo(false);
}

void YuanShenPage1::DeleteMe() {
  // The running sequence calls back into this page, so it is stopped before the base lets go of
  // the page, while Find can still reach the doors.
  for (std::string_view name : {"door_l", "door_r"})
    if (engine::Node* d = Find(name)) d->StopAllActions();
  origl_pos_x.reset();
  origr_pos_x.reset();
  SpiritTrackPage::DeleteMe();
}

void YuanShenPage1::AfterRefresh(const ComposeTrackState& state) {
  // Star 0 stands for a track not yet activated: the door and its note show and the model is
  // hidden. With a higher star it is the other way round.
  const bool closed = state.star == 0;
  Show(Find("layout_active"), closed);
  Show(Find(N("txt_not_active_")), closed);
  Show(model.get(), !closed);
  SpiritTrackPage::AfterRefresh(state);
}

void YuanShenPage1::OnClickActive() {
  if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  PlayEffect();
}

void YuanShenPage1::PlayEffect() {
  engine::Node* l = Find("door_l");
  engine::Node* r = Find("door_r");
  // Hiding the button keeps a second tap from starting another run and sending another request.
  Show(Find("btn_active"), false);
  if (!l) return;
  const double width = l->GetContentSize().width;
  // Both halves travel the width of the left one: at 200 wide, the left moves by -200 and the
  // right by +200 in the same time.
  if (r) r->RunAction(engine::MoveBy::Create(kDoorSeconds, {width, 0}));
  l->RunAction(
      engine::Sequence::Create({engine::MoveBy::Create(kDoorSeconds, {-width, 0}), engine::CallFunc::Create([this] {
                                  // The request waits until the doors are open. Then the layer is
                                  // hidden, and the button and halves are restored behind it,
                                  // ready for the next time the door is shown.
                                  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(cur_type);
                                  Show(Find("layout_active"), false);
                                  Show(Find("btn_active"), true);
                                  PutDoorsBack();
                                })}));
}

void YuanShenPage1::PutDoorsBack() {
  engine::Node* l = Find("door_l");
  engine::Node* r = Find("door_r");
  // Only the x is restored, as the opening moves the halves sideways.
  if (l && origl_pos_x) l->SetPositionX(*origl_pos_x);
  if (r && origr_pos_x) r->SetPositionX(*origr_pos_x);
}

void YuanShenPage1::ResetDoor() {
  Show(Find("btn_active"), true);
  for (std::string_view name : {"door_l", "door_r"})
    if (engine::Node* d = Find(name)) d->StopAllActions();
  PutDoorsBack();
}

void YuanShenPage1::OnClickHelp() {
  if (!DescTip::Instance) return;
  // Entry 2 is the body and entry 1 the title; a missing text becomes empty.
  DescTip::Instance->SetContent(Language::Get("YuanShen", "PeiYangTips", 2).value_or(""),
                                Language::Get("YuanShen", "PeiYangTips", 1).value_or(""));
}
