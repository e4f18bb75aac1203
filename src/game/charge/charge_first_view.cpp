/*
 * Runs the first-charge window with its tier buttons, day bar, reward cells, claim button and look
 * preview. list_index holds the chosen tier (4 is the extra reward) and award_index the chosen
 * day. Taps, the first load and NEW_FIRST_CHARGE_DATA all lead to OnFirstChangeSclectCallBack,
 * which applies a choice and flushes; OnFlush then redraws from those two fields. A claim just
 * sends a request, and the window moves on when the stored reply makes DataEvt choose again. A
 * timer that re-arms itself each second counts down the extra offer.
 */
#include "game/charge/charge_first_view.h"

#include <algorithm>
#include <string>

#include "config/config_manager.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_first_ctrl.h"
#include "game/charge/charge_pay.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/common/digit_set.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/guide/fun_open_key.h"
#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"
#include "game/role/role_data.h"
#include "game/role/role_display.h"
#include "game/role/try_on_fashion.h"
#include "game/role/wardrobe_show.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
constexpr int kLookEffect = 922;

using node_util::Show;

std::int64_t Lifetime() { return RoleData::Instance ? RoleData::Instance->GetRoleDrawGoldCount() : 0; }

const ChargeFirstData* Data() { return ChargeFirstData::Instance; }

int ChangeOf(int tier) { return Data() ? Data()->GetChangeData(tier) : 0; }

const std::vector<int>& Days(int tier) {
  // Lets the function return a reference even when there is no data object.
  static const std::vector<int> kNone;
  return Data() ? Data()->TierDays(tier) : kNone;
}

// The first day (from 1) whose state is `state`; nothing when none.
std::optional<int> FirstDay(int tier, int state) {
  const std::vector<int>& days = Days(tier);
  auto it = std::find(days.begin(), days.end(), state);
  if (it == days.end()) return std::nullopt;
  // Turns the position into a day number: for {2,1,0}, state 1 is found at position 1, which is
  // day 2.
  return static_cast<int>(it - days.begin()) + 1;
}

// The model of a reward's look, as the wardrobe shows it for the role.
std::optional<std::pair<int, int>> LookOf(const ChargeFirstReward& r) {
  if (!r.fashion_cfg) return std::nullopt;
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  const std::optional<int> model = WardrobeShowModelForRole(r.fashion_cfg->first, r.fashion_cfg->second, sex);
  // Some looks may have no model for this role; callers then leave the figure as it is.
  if (!model) return std::nullopt;
  return std::pair{r.fashion_cfg->first, *model};
}

// Whether the function-open table gates any tab of the window.
bool HasTabEntries() {
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig(kFunOpenAutoName) : nullptr;
  // Without the table nothing counts as gated, so LoadCallBack leaves the tier buttons visible.
  if (!doc) return false;
  for (const FunOpenCfg& c : ReadFunOpenList(*doc))
    if (c.ui_type == FunOpenUiType::Tab && c.view_name == ViewName::ChargeFirst) return true;
  return false;
}

std::string TipText(int tab) { return Language::Get("Charge", "ChargeTips", tab).value_or(std::string()); }
}  // namespace

ChargeFirstView::ChargeFirstView() : ChargeFirstWindow(ViewName::ChargeFirst) {
  def_index = TabIndex::charge_first_shenbingtehui;
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/charge.png", "res/xui/role_create.png", "res/xui/vip.png"};
  const std::vector<int> tabs = {TabIndex::charge_first_shenbingtehui, TabIndex::charge_first_zidongshiqu,
                                 TabIndex::charge_first_zhisheng300, TabIndex::charge_first_xianshijiangli};
  config_tab = {XuiConfigEntry{"charge_ui_cfg", 2, tabs}, XuiConfigEntry{"charge_ui_cfg", 4, tabs, false}};
}

ChargeFirstView::~ChargeFirstView() = default;

ChargeFirstRender* ChargeFirstView::GetTierButton(int tier) const {
  auto it = btns_t.find(tier);
  return it == btns_t.end() ? nullptr : it->second.get();
}

int ChargeFirstView::DayState(int tier, int day) const {
  // The extra reward has one state and no days, so the day is ignored for it.
  if (tier == ChargeFirstData::kExtraTier) return Data() ? Data()->ex_reward_state : 0;
  const std::vector<int>& days = Days(tier);
  // A day outside the list reads as 0, the same as a day not reached.
  return day >= 1 && static_cast<std::size_t>(day) <= days.size() ? days[static_cast<std::size_t>(day - 1)] : 0;
}

void ChargeFirstView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Once the cells exist a further load must not build the page again, or nodes and listeners
  // would be doubled.
  if (loaded_times > 1 && !cells_.empty()) return;
  engine::Node* page = GetNode("layout_first_charge");
  if (engine::Node* anchor = page ? page->GetChildByName("role_modal") : nullptr) {
    showcase_ = engine::AnimSprite::Create();
    showcase_->SetName("first_charge_showcase");
    anchor->AddChild(showcase_.get(), 5);
  }
  MakeCells(page, "ph_cell_", "first_charge_cell_", kCells);
  const bool gated = HasTabEntries();
  for (int tier = 1; tier <= ChargeFirstData::kExtraTier; ++tier) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_tab_" + std::to_string(tier));
    // A tier without a placeholder gets no button. Its entry is then missing from btns_t, and
    // GetTierButton gives null, which the callers check.
    if (!ph || !page) continue;
    auto btn = engine::MakeRef<ChargeFirstRender>();
    btn->SetIndex(tier);
    btn->Build();
    btn->SetName("first_charge_tab_" + std::to_string(tier));
    btn->SetPosition(ph->x, ph->y);
    page->AddChild(btn.get(), 10);
    // The tier is captured by value, because the loop variable is gone when the click comes.
    XUI::AddClickEventListener(btn.get(), [this, tier](engine::Node*) { OnFirstChangeSclectCallBack(tier); });
    if (gated && ViewManager::Instance) btn->SetVisible(ViewManager::Instance->CanShowUi(ViewName::ChargeFirst, tier));
    btns_t[tier] = btn;
  }
  XUI::AddClickEventListener(GetNode("btn_charge"), [this](engine::Node*) { ChargeFirstMoney(); });
  XUI::AddClickEventListener(GetNode("btn_first_charge_close"), [this](engine::Node*) { Close(); });
  // Button numbers start at 1 and the price arrays at 0, so btn_1 pays kRow1Yuan[0] and btn_5 pays
  // kRow1Yuan[4].
  if (engine::Node* row = GetNode("layout_btn_charge"))
    for (int i = 1; i <= 5; ++i)
      XUI::AddClickEventListener(row->GetChildByName("btn_" + std::to_string(i)),
                                 [i](engine::Node*) { ChargePayYuan(kRow1Yuan[i - 1]); });
  if (engine::Node* row = GetNode("layout_btn_charge2")) {
    for (int i = 1; i <= 3; ++i)
      XUI::AddClickEventListener(row->GetChildByName("btn_" + std::to_string(i)),
                                 [i](engine::Node*) { ChargePayYuan(kRow2Yuan[i - 1]); });
    // The fourth button of this row has no fixed price and leads to the recharge window instead.
    XUI::AddClickEventListener(row->GetChildByName("btn_4"), [](engine::Node*) {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    });
  }
  XUI::AddClickEventListener(GetNode("fashion_look"), [this](engine::Node*) {
    // The figure is dressed before the panel is shown, so it opens on the reward now selected.
    OneFashionLook();
    Show(GetNode("layout_fashion_look"), true);
  });
  engine::Node* look = GetNode("layout_fashion_look");
  engine::Node* look_btn = look ? look->GetChildByName("btn_close") : nullptr;
  XUI::AddClickEventListener(look_btn, [this](engine::Node*) { Show(GetNode("layout_fashion_look"), false); });
  XUI::AddClickEventListener(GetNode("one_look"), [this](engine::Node*) { OneFashionLook(); });
  XUI::AddClickEventListener(GetNode("all_look"), [this](engine::Node*) { AllFashionLook(); });
  if (engine::Node* bg = look ? look->GetChildByName("bg") : nullptr) bg->SetTouchEnabled(true);  // swallows touches
  // Bound after the cells and tier buttons are made, since DataEvt selects a tier and fills them.
  data_evt_ = GlobalEventSystem::Bind(OtherEventType::NEW_FIRST_CHARGE_DATA, [this] { DataEvt(); });
  if (engine::Node* bar = GetNode("scroll_bar")) {
    day_bar_ = std::make_unique<TabbarTwo>();
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_13");
    style.selected = ResPath::GetCommon("toggle_13");
    day_bar_->Create(
        bar, 0, 0, [this](int day) { SelectTabCallback(day); }, ViewTabbar::Titles("Charge", "BtnGroup", kDays), style);
  }
  if (engine::Node* pane = GetNode("moneyPane")) {
    money_bar_ = NumberBar::Create();
    money_bar_->SetRootPath(DigitSetPrefix(ResPath::GetVipResPath("vip_")));
    pane->AddChild(money_bar_.get());
  }
  if (auto* link = GetNode<engine::Button>("fashion_look")) link->SetTitleUnderline(true);
  if (engine::Node* anchor = look ? look->GetChildByName("role_modal") : nullptr) {
    display_ = std::make_unique<RoleDisplay>(anchor, engine::Vec2{0, 0});
    ResetDisplay();
  }
  // Runs once the buttons, day bar, money number and figure exist, because choosing a tier updates
  // them.
  CheckShowIndex();
  for (const char* name : {"one_look", "all_look"})
    if (engine::Node* n = GetNode(name)) {
      if (auto e = HandleRenderUnit::CreateEffect(std::to_string(kLookEffect), n, 20)) {
        // OneFashionLook and AllFashionLook find the effects by these names, so the suffix must
        // stay the same in all three places.
        e->SetName(std::string(name) + "_effect");
        effects_.push_back(e);
      }
    }
  // Must be hidden before FlushLimitChargeCd runs, because CloseTabGap may show it there.
  Show(GetNode("layout_shuxian_2"), false);
  // Comes after the effects are created, as it also lights the one of "all_look" and hides the
  // other.
  AllFashionLook();
  FlushLimitChargeCd();
}

void ChargeFirstView::ReleaseCallBack() {
  // The timer's callback uses this window's nodes, so it is stopped before anything is released.
  cd_timer_.Cancel();
  ReleaseCells();
  if (showcase_) showcase_->Stop();
  showcase_.reset();
  if (display_) display_->DeleteMe();
  display_.reset();
  if (day_bar_) day_bar_->DeleteMe();
  day_bar_.reset();
  money_bar_.reset();
  btns_t.clear();
  // A tier left here would look like the current one on the next load, and the selection would
  // then skip its choice of a day.
  first_nex_index.reset();
  // The next load puts the buttons back on their own placeholders, so the shift and the end of the
  // offer have to be handled anew.
  gap_closed_ = false;
  extra_ended_ = false;
}

void ChargeFirstView::CheckShowIndex() {
  // A claimable day in any tier goes before a day not yet reached. With tier 1 {2,2}, tier 2 {0,0}
  // and tier 3 {1,0}, the first loop finds tier 3. If both loops find nothing, no tier is chosen
  // here.
  std::optional<int> tier;
  for (int t = 1; t <= ChargeFirstData::kTiers && !tier; ++t)
    if (FirstDay(t, 1)) tier = t;
  for (int t = 1; t <= ChargeFirstData::kTiers && !tier; ++t)
    if (FirstDay(t, 0)) tier = t;
  if (tier) OnFirstChangeSclectCallBack(*tier);
  // A claimable extra reward is chosen last and so overrides the tier. The day picked for that
  // tier stays in award_index.
  if (Data() && Data()->ex_reward_state == 1) OnFirstChangeSclectCallBack(ChargeFirstData::kExtraTier);
}

void ChargeFirstView::OnFirstChangeSclectCallBack(int tier) {
  if (tier < 1 || tier > ChargeFirstData::kExtraTier) return;
  // A tier whose days are all fetched cannot be entered; the present selection stays untouched.
  if (ChangeOf(tier) == ChargeFirstData::kTaken) return;
  const bool extra = tier == ChargeFirstData::kExtraTier;
  // The extra reward has no days, so the day toggles from the second on are dimmed for it and lit
  // again for a normal tier.
  if (day_bar_)
    for (int d = 2; d <= kDays; ++d)
      if (TabbarToggle* t = day_bar_->GetToggleByIndex(d)) t->SetBright(!extra);
  Show(GetNode("layout_text"), false);
  if (!extra) {
    // A day is chosen only on entering another tier. Entering tier 2 with {2,1,0} picks day 2; a
    // tap on day 3 comes back here with the same tier and keeps day 3. A tier without day states
    // keeps the previous day.
    if (tier != first_nex_index) {
      if (std::optional<int> d = FirstDay(tier, 1)) award_index = *d;
      else if (std::optional<int> d0 = FirstDay(tier, 0)) award_index = *d0;
    }
    if (day_bar_) day_bar_->ChangeToIndex(award_index);
  }
  list_index = tier;
  // first_nex_index still names the previous tier here and is updated after both buttons have
  // changed, otherwise the old one would stay selected.
  if (first_nex_index && first_nex_index != tier)
    if (ChargeFirstRender* old = GetTierButton(*first_nex_index)) old->SetSelect(false);
  if (ChargeFirstRender* now = GetTierButton(tier)) now->SetSelect(true);
  first_nex_index = tier;
  const std::vector<ChargeFirstReward> rewards = ChargeFirstData::GetRewardCfg(tier, award_index).first;
  // Cells past the rewards are emptied, so no other tier's items stay behind.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    ChargeFirstCell* cell = cells_[i].get();
    if (i < rewards.size()) {
      cell->SetData(rewards[i]);
      cell->SetVisible(true);
    } else {
      cell->SetData(std::any());
      // The cell's own refresh returns early on empty data, so the item picture has to be cleared
      // directly.
      if (cell->GetItemCell()) cell->GetItemCell()->ClearData();
      cell->SetVisible(false);
    }
  }
  // The preview link depends on the first reward alone, which is also the one that OneFashionLook
  // puts on.
  Show(GetNode("fashion_look"), !rewards.empty() && rewards.front().fashion_cfg.has_value());
  Show(GetNode("layout_fashion_look"), false);
  // Comes after list_index and award_index are set, since OnFlush takes its whole content from
  // them.
  Flush();
  for (int b = 1; b <= 2; ++b) {
    engine::Node* bubble = GetNode("layout_bubble_" + std::to_string(b));
    if (!bubble) continue;
    bubble->SetVisible(!extra);
    if (extra) continue;
    const nlohmann::json* tips = Language::GetRaw("Charge", "SmallTipsText");
    // Texts are looked up by tier and then by bubble. A missing one becomes an empty string, so
    // the text of the previous tier does not remain.
    const nlohmann::json* row = tips ? At1(*tips, tier) : nullptr;
    const nlohmann::json* text = row ? At1(*row, b) : nullptr;
    if (auto* label = dynamic_cast<engine::Text*>(bubble->GetChildByName("text")))
      label->SetString(text && text->is_string() ? text->get<std::string>() : std::string());
  }
  PlayShowcase(tier);
}

void ChargeFirstView::PlayShowcase(int tier) {
  if (!showcase_) return;
  // The extra reward has no showcase of its own and borrows that of tier 1.
  const int from = tier == ChargeFirstData::kExtraTier ? 1 : tier;
  // The model comes from the first reward of day 2, whichever day is selected. Without rewards or
  // a look the animation already playing goes on.
  const std::vector<ChargeFirstReward> rewards = ChargeFirstData::GetRewardCfg(from, 2).first;
  if (rewards.empty()) return;
  const std::optional<std::pair<int, int>> look = LookOf(rewards.front());
  if (!look) return;
  AnimPath anim;
  // The kind of animation follows the tier and not the fashion kind in the table, so another kind
  // of look on day 2 of a tier needs a change here too.
  if (from == 2) anim = ResPath::GetRoleBigAnimPath(look->second, "stand");
  else if (from == 3) anim = ResPath::GetWuqiBigAnimPath(look->second, "stand");
  else anim = ResPath::GetChibangBigAnimPath(look->second, "stand");
  showcase_->SetAnimation(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

void ChargeFirstView::SelectTabCallback(int day) {
  // Set before the call, which keeps the day because the tier is the same.
  award_index = day;
  OnFirstChangeSclectCallBack(list_index);
}

std::optional<int> ChargeFirstView::DayLimitDays(int day, const std::vector<int>& days, int change) {
  auto state = [&days](int d) {
    return d >= 1 && static_cast<std::size_t>(d) <= days.size() ? days[static_cast<std::size_t>(d - 1)] : 0;
  };
  // There is a wait only for a later day still at 0 in a tier that is partly reached. Day 1, a
  // claimable or fetched day, and a tier at 0 or 2 give none.
  if (day <= 1 || state(day) != 0 || change != 1) return std::nullopt;
  if (day == 2) return 1;
  // Day 3 counts from day 2: with {1,0,0} day 2 is not reached and the wait is 2 days, with
  // {2,1,0} it is 1 day.
  return state(2) == 0 ? 2 : 1;
}

void ChargeFirstView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  // Takes off any looks being tried on, so a flush returns the figure to the role's real
  // appearance.
  ResetDisplay();
  const bool extra = list_index == ChargeFirstData::kExtraTier;
  // For the extra reward this is its single state; for a tier it is the state of the selected day.
  const int state = DayState(list_index, award_index);
  auto* claim_pic = GetNode<engine::ImageView>("img_bg_2");
  if (claim_pic)
    claim_pic->LoadTexture(state == ChargeFirstData::kTaken ? ResPath::GetCommon("stamp_47")
                                                            : ResPath::GetCharge("bg_10"));
  if (auto* tips = GetNode<engine::RichText>("text_showTips"))
    RichTextUtil::ParseRichText(tips, TipText(list_index), 20, COLOR3B::G_Y);
  auto* day_text = GetNode<engine::Text>("day_text");
  const std::optional<int> wait =
      extra ? std::nullopt : DayLimitDays(award_index, Days(list_index), ChangeOf(list_index));
  if (day_text) {
    day_text->SetVisible(wait.has_value());
    if (wait) day_text->SetString(FormatText(Language::Text("Charge", "DayLimitText"), *wait));
  }
  if (auto* title = GetNode<engine::ImageView>("charge_bg"))
    title->LoadTexture(ResPath::GetCharge("txt_charge_" + std::to_string(list_index)));
  const bool can_claim = extra ? (Data() && Data()->ex_reward_state == 1) : state == 1;
  if (claim_pic) claim_pic->SetGrey(!can_claim);
  // The button can be visible for a partly reached tier while the selected day is not claimable,
  // so it is disabled here to keep such a claim from being sent.
  if (auto* btn = GetNode<engine::Button>("btn_charge")) btn->SetEnabled(can_claim);
  if (money_bar_ && !extra)
    money_bar_->SetNumber(ItemData::DiamondToRmbYuan(ChargeFirstData::GetRewardCfg(list_index, award_index).second));
  Show(GetNode("moneyPane"), false);
  const std::int64_t lifetime = Lifetime();
  auto* add = GetNode<engine::RichText>("add_channge");
  if (add) {
    // Shown for tiers 2 and 3 at first; the branch for a low lifetime total below hides it again,
    // so that branch has to run later.
    add->SetVisible(list_index == 2 || list_index == 3);
    RichTextUtil::ParseRichText(
        add, FormatText(Language::Text("Charge", "AddChange"), ItemData::DiamondToRmbYuan(lifetime)), 20, COLOR3B::G_Y);
  }
  engine::Node* row1 = GetNode("layout_btn_charge");
  engine::Node* row2 = GetNode("layout_btn_charge2");
  const int change = ChangeOf(list_index);
  // From kSecondRowDiamonds on, the state of the tier decides: 0 shows the second price row, 1 the
  // claim button and its picture, 2 neither. Below that total the first price row is shown and
  // claiming is hidden, whatever the state.
  if (lifetime >= kSecondRowDiamonds) {
    Show(row2, change == 0);
    Show(GetNode("btn_charge"), change == 1);
    Show(claim_pic, change == 1);
    Show(row1, false);
  } else {
    Show(row1, true);
    Show(row2, false);
    Show(GetNode("btn_charge"), false);
    Show(claim_pic, false);
    Show(add, false);
  }
  // The buttons work out their greying when flushed, so a tier that has just been finished turns
  // grey with this pass.
  for (auto& [tier, btn] : btns_t)
    if (btn) btn->Flush();
  const ChargePlatFormData* shop = ChargePlatFormData::Instance;
  for (int id = 2; id <= 5; ++id) {
    const std::optional<ChargeRebateCfg> cfg = shop ? shop->GetChargeRebateCfg(id) : std::nullopt;
    // cfg can hold a value only when shop exists, so testing it also protects the shop access.
    // With a count of 3, 2 used rebates show the tip and 3 hide it.
    const bool left = cfg && shop->GetRebateNum(id) < cfg->count;
    if (row2) Show(row2->GetChildByName("tips_" + std::to_string(id)), left);
    // Rebate 5 also decides about the general tip text. Without its row the text keeps its
    // visibility.
    if (id == 5 && cfg) Show(GetNode("text_showTips"), left);
  }
}

void ChargeFirstView::CloseTabGap() {
  if (gap_closed_) return;
  gap_closed_ = true;
  // The extra tab sits between tiers 2 and 3: tier 2 takes its place and tier 1 tier 2's.
  const std::optional<XuiPlaceholder> at2 = GetPlaceholder("ph_tab_2");
  const std::optional<XuiPlaceholder> at4 = GetPlaceholder("ph_tab_4");
  // The targets are placeholders and not the buttons' present positions, so moving tier 1 first
  // does not affect where tier 2 goes. Tier 3 stays in place.
  if (ChargeFirstRender* b1 = GetTierButton(1); b1 && at2) b1->SetPosition(at2->x, at2->y);
  if (ChargeFirstRender* b2 = GetTierButton(2); b2 && at4) b2->SetPosition(at4->x, at4->y);
  Show(GetNode("layout_shuxian_1"), false);
  Show(GetNode("layout_shuxian_2"), true);
}

void ChargeFirstView::FlushLimitChargeCd() {
  // The method is called from loading as well as from its own timer; cancelling first leaves one
  // timer at most.
  cd_timer_.Cancel();
  engine::Node* row1 = GetNode("layout_btn_charge");
  engine::Node* ten = row1 ? row1->GetChildByName("btn_5") : nullptr;
  engine::Node* caption = row1 ? row1->GetChildByName("btn_text_1") : nullptr;
  auto* time_text = GetNode<engine::Text>("time_text");
  auto hide_offer = [&] {
    Show(time_text, false);
    Show(ten, false);
    Show(caption, false);
  };
  // With the extra tab locked there is nothing to count down, so the method ends without arming
  // the timer.
  if (ViewManager::Instance &&
      !ViewManager::Instance->CanShowUi(ViewName::ChargeFirst, TabIndex::charge_first_xianshijiangli)) {
    hide_offer();
    CloseTabGap();
    return;
  }
  // Without data both values are 0, which is handled below like an offer that has ended.
  const std::int64_t left = Data() ? Data()->GetExtraLeftSeconds() : 0;
  const int ex = Data() ? Data()->ex_reward_state : 0;
  // An offer that ran out unclaimed loses its button once per load. extra_ended_ keeps later calls
  // from choosing a tier again over the player's own choice. A reward already claimable or fetched
  // keeps its button.
  if (left <= 0 && ex == 0 && !extra_ended_) {
    extra_ended_ = true;
    Show(GetTierButton(ChargeFirstData::kExtraTier), false);
    CloseTabGap();
    CheckShowIndex();
  }
  if (left > 0 && ex == 0) {
    if (time_text) {
      time_text->SetVisible(true);
      time_text->SetString(TimeUtil::FormatSecond2Str(static_cast<double>(left)));
    }
    Show(ten, false);
    Show(caption, false);
    // Keeps ticking only while time is left and the extra state is 0. With 1 second left, the next
    // call normally finds 0 and takes the ended branch above.
    cd_timer_ = GlobalTimerQuest::AddDelayTimer([this] { FlushLimitChargeCd(); }, 1);
  } else {
    hide_offer();
  }
}

void ChargeFirstView::ChargeFirstMoney() {
  if (!ChargeFirstCtrl::Instance) return;
  // The extra reward is tier 4 in this window but type 0 in the request. Day 3 of tier 2 is sent
  // as type 2, index 3.
  if (list_index == ChargeFirstData::kExtraTier) ChargeFirstCtrl::Instance->SendGetFirstChargeRewardReq(0, award_index);
  else ChargeFirstCtrl::Instance->SendGetFirstChargeRewardReq(list_index, award_index);
}

void ChargeFirstView::DataEvt() {
  const int shown = list_index;
  const bool tier_open = shown >= 1 && shown <= ChargeFirstData::kTiers && ChangeOf(shown) != ChargeFirstData::kTaken;
  // The shown tier has priority, so a player with another claimable day there is not moved away.
  if (tier_open)
    if (std::optional<int> d = FirstDay(shown, 1)) {
      // The day is set by hand because selecting the tier already shown does not choose one.
      award_index = *d;
      OnFirstChangeSclectCallBack(shown);
      return;
    }
  if (Data() && Data()->ex_reward_state == 1) {
    OnFirstChangeSclectCallBack(ChargeFirstData::kExtraTier);
    return;
  }
  for (int t = 1; t <= ChargeFirstData::kTiers; ++t)
    if (FirstDay(t, 1)) {
      OnFirstChangeSclectCallBack(t);
      return;
    }
  if (tier_open) {
    // Nothing is claimable anywhere at this point. After claiming day 1 of {1,0,0} the list is
    // {2,0,0}, so the window stays on this tier and moves to day 2.
    if (std::optional<int> d = FirstDay(shown, 0)) {
      award_index = *d;
      OnFirstChangeSclectCallBack(shown);
      return;
    }
  } else {
    // Used when the shown tier is finished or the extra reward was shown: the first tier with a
    // day still to come takes over.
    for (int t = 1; t <= ChargeFirstData::kTiers; ++t)
      if (FirstDay(t, 0)) {
        OnFirstChangeSclectCallBack(t);
        return;
      }
  }
  // Reached when the searches above found neither a claimable day nor one to wait for, so the
  // window sends its last request and closes.
  if (OneYuanGiftCtrl::Instance) OneYuanGiftCtrl::Instance->SendTenYuanGiftOpReq(2);
  Close();
}

void ChargeFirstView::ResetDisplay() {
  // Starts again from the role's own attributes, which is how tried-on looks are removed.
  if (display_ && RoleData::Instance) display_->SetRoleVo(RoleData::Instance->role_vo().attrs);
}

void ChargeFirstView::WearLook(const ChargeFirstReward& reward) {
  if (!display_) return;
  // Adds the look to what the figure wears now and does not reset it, so callers decide whether
  // looks add up.
  if (const std::optional<std::pair<int, int>> look = LookOf(reward))
    TryOnFashion(*display_, look->first, look->second);
}

void ChargeFirstView::OneFashionLook() {
  // The reset comes first so that the selected reward's look is seen without those tried before.
  ResetDisplay();
  const std::vector<ChargeFirstReward> rewards = ChargeFirstData::GetRewardCfg(list_index, award_index).first;
  if (!rewards.empty()) WearLook(rewards.front());
  if (engine::Node* n = GetNode("one_look")) Show(n->GetChildByName("one_look_effect"), true);
  if (engine::Node* n = GetNode("all_look")) Show(n->GetChildByName("all_look_effect"), false);
}

void ChargeFirstView::AllFashionLook() {
  // No reset between the tiers, so their looks are worn together. Day 2 is used for all of them,
  // the same day the showcase takes its model from.
  for (int t = 1; t <= ChargeFirstData::kTiers; ++t) {
    const std::vector<ChargeFirstReward> rewards = ChargeFirstData::GetRewardCfg(t, 2).first;
    if (!rewards.empty()) WearLook(rewards.front());
  }
  if (engine::Node* n = GetNode("one_look")) Show(n->GetChildByName("one_look_effect"), false);
  if (engine::Node* n = GetNode("all_look")) Show(n->GetChildByName("all_look_effect"), true);
}
