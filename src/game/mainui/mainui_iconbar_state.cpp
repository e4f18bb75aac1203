/*
 * Keeps the bar icons that depend on feature data in step with it. The constructor binds game
 * events to handlers; a handler looks its icon up by node name through the bar, reads the config
 * tables and data singletons, and rewrites the icon's text, badge or effect, or returns when the
 * bar has no such icon. Two pieces run on timers: the discount picture's pulse and the welfare
 * rotation, whose page counters live on the bar. The guild envelope icon is made and owned here,
 * so it exists only after Init, and DeleteMe gives back bindings, timers and nodes.
 */
#include "game/mainui/mainui_iconbar_state.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/login_event_type.h"
#include "engine/action.h"
#include "game/charge/charge_every_day_data.h"
#include "game/charge/charge_first_data.h"
#include "game/charge_award/charge_award_data.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/completebag/complete_bag_data.h"
#include "game/completebag/complete_bag_event.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/explore/explore_data.h"
#include "game/mainui/mainui_hero_gift_tips.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/other/other_data.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/time_discount/time_discount_data.h"
#include "game/time_discount/time_discount_event.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/script_globals.h"

// Indexed by page - 1 and parallel to WelfareShowIconResID, so both arrays must keep the same
// order and length. A rotation page is a position here, not the number in the tab's name: page 3
// is charge_award_page5.
const std::array<int, 4> MainUiIconbarState::WelfareCheckTabIndex{
    TabIndex::charge_award_page1, TabIndex::charge_award_page2, TabIndex::charge_award_page5,
    TabIndex::charge_award_page6};
const std::array<std::string_view, 4> MainUiIconbarState::WelfareShowIconResID{"180", "181", "182", "183"};

namespace {

// Without the data singleton the day is 0, so a positive opening day in a table counts as not yet
// reached.
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// A number field of a named table, or of one of its members.
std::optional<int> TableInt(std::string_view table, std::string_view field, std::string_view member = {}) {
  // The local pointer holds the document while row points into it. A missing table, member or
  // field gives nullopt, and the caller picks the fallback.
  TablePtr doc = NamedTables::Get(table);
  if (!doc || !doc->is_object()) return std::nullopt;
  const nlohmann::json* row = doc.get();
  if (!member.empty()) {
    auto it = doc->find(member);
    if (it == doc->end() || !it->is_object()) return std::nullopt;
    row = &*it;
  }
  return FieldInt<int>(*row, field);
}

// A missing table or field gives 0, the same answer as an empty list.
int ListSize(std::string_view table, std::string_view field) {
  TablePtr doc = NamedTables::Get(table);
  if (!doc || !doc->is_object()) return 0;
  auto it = doc->find(field);
  return it != doc->end() && it->is_array() ? static_cast<int>(it->size()) : 0;
}

// `openServerDay` of the first entry of the second row of `LockBossConfig`.
std::optional<int> LockBossOpenDay() {
  TablePtr doc = NamedTables::Get("LockBossConfig");
  if (!doc) return std::nullopt;
  // At1 counts from one, so 2 is the second row and 1 below is its first entry.
  const nlohmann::json* row = At1(*doc, 2);
  const nlohmann::json* entry = row ? At1(*row, 1) : nullptr;
  return entry && entry->is_object() ? FieldInt<int>(*entry, "openServerDay") : std::nullopt;
}

// The largest discount among the gift groups open today with a current gift.
int LargestDiscount(int day) {
  // Result 0 means that no group qualifies. A group's day range is read from its first entry alone
  // and holds for the whole group, both ends included. On day 5, a group with range [3, 7] and
  // giftIndex 2 offers the discount of its second entry; a group with range [6, 9] is passed over.
  TablePtr doc = NamedTables::Get("DailyGiftBagConfig");
  if (!doc || !doc->is_object() || !TimeDiscountData::Instance) return 0;
  auto gift = doc->find("giftData");
  if (gift == doc->end() || !gift->is_object()) return 0;
  const auto& groups = TimeDiscountData::Instance->GetAllData();
  int best = 0;
  for (auto it = gift->begin(); it != gift->end(); ++it) {
    const nlohmann::json* first = At1(*it, 1);
    if (!first || !first->is_object()) continue;
    auto range = first->find("openDay");
    if (range == first->end() || !range->is_array() || range->size() != 2) continue;
    const std::optional<int> from = NumberAs<int>((*range)[0], "openDay");
    const std::optional<int> to = NumberAs<int>((*range)[1], "openDay");
    if (!from || !to || day < *from || day > *to) continue;
    // The table's key also names the group in the player's data. A group without data there, or
    // with giftIndex 0 or less, has no current gift and adds nothing.
    auto g = groups.find(it.key());
    if (g == groups.end() || g->second.giftIndex <= 0) continue;
    const nlohmann::json* row = At1(*it, g->second.giftIndex);
    const std::optional<int> discount = row && row->is_object() ? FieldInt<int>(*row, "discount") : std::nullopt;
    if (discount) best = std::max(best, *discount);
  }
  return best;
}

}  // namespace

MainUiIconbarState::MainUiIconbarState(MainUiIconbar* bar) : bar_(bar) {
  // The callbacks capture this, so each handle is kept for DeleteMe to unbind before the object
  // goes.
  auto bind = [this](const auto& id, auto fn) { handles_.push_back(GlobalEventSystem::Bind(id, std::move(fn))); };
  bind(CrossServiceEvent::CrossServiceActivityStateChange, [this] { CheckCrossActivityState(); });
  bind(OtherEventType::ROLE_JOB_CHANGE_DATA_BACK, [this] { SetFirstChangeJobIconProgressState(); });
  bind(PetEventType::PET_GIFT_DATA_CHANGE, [this](int, int) { UpatePetGiftIconState(); });
  bind(PetEventType::SHOW_PET_GIFT_GONGGAO, [this] { ShowPetGuanGao(); });
  bind(TimeDiscountEvent::TimeDiscountDataChange, [this] { OnTimeDiscountDataBack(); });
  bind(CombineServerActiviType::COMBINE_GUILD_RED_PACK_BTN, [this] { OnGuildRedPackBtn(); });
  bind(CompleteBagEvent::COMPLETE, [this](int, int) { OnCompleteBag(); });
  bind(WelfareEventType::SEVEN_DAYS_LOGIN_DATA_CHANGE, [this] { OnSevenDayLogin(); });
  bind(OtherEventType::TIME_DAY, [this] {
    SetFirstChangeJobIconState();
    UpatePetGiftIconState();
  });
  bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Restart(); });
}

MainUiIconbarState::~MainUiIconbarState() { DeleteMe(); }

void MainUiIconbarState::DeleteMe() {
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
  time_discount_timer_.Cancel();
  welfare_timer_.Cancel();
  hero_gift_tips_.reset();
  // The picture is a child of the discount icon's texture layer, so dropping the reference here
  // would not take it off the screen.
  if (time_discount_pic_) time_discount_pic_->RemoveFromParent();
  time_discount_pic_ = nullptr;
  // The token registers the guild icon's texture layer under its node name, so it has to go before
  // the icon that owns the layer.
  guild_token_.Reset();
  guild_icon_.reset();
}

void MainUiIconbarState::Init() {
  SetExploreIcon();
  CheckCrossActivityState();
  CreateGuildIcon();
}

// Looked up on every use instead of cached, so no handler holds a pointer to an icon the bar has
// dropped.
MainUiIcon* MainUiIconbarState::Icon(std::string_view key) const { return bar_->GetIconByNodeName(key); }

void MainUiIconbarState::Restart() {
  // The first step has no delay; after that each step schedules the next one with kWelfareTurn.
  welfare_timer_ = GlobalTimerQuest::AddDelayTimer([this] { ChangeWelfareIconFlushCd(); }, 0);
}

// ---- cross activities ----

void MainUiIconbarState::CheckCrossActivityState() {
  const int home_day = SaturatingInt(RoleAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY));
  auto state = [](int id) {
    return CrossActivityData::Instance ? CrossActivityData::Instance->GetActivityState(id) : 0;
  };
  // Reports state 0 until the table's openDay is reached, and also when the table has no such day.
  // With openDay 10, home day 9 gives 0 and home day 10 gives the real state.
  auto gated = [&](std::string_view table, int id) {
    const std::optional<int> open = TableInt(table, "openDay");
    return open && home_day >= *open ? state(id) : 0;
  };
  // The 3V3 and ChiJi icons both read activity 5 and differ only in the table that gates them.
  const std::pair<std::string_view, int> rows[] = {
      {CommonButtonType::NAV_CS_KUNSHOUZHIDOU_BTN, state(1)},
      {CommonButtonType::NAV_CS_LEAGUE_BTN, state(2)},
      {CommonButtonType::NAV_CS_FENGSHANWARFARE_BTN, state(3)},
      {CommonButtonType::NAV_CS_ENDLESSTRAIN_BTN, state(4)},
      {CommonButtonType::NAV_CS_3V3_BTN, gated("CrossMutilArenaCfg", 5)},
      {CommonButtonType::NAV_CS_ChiJi_BTN, gated("CrossEatChickenCfg", 5)},
      {CommonButtonType::NAV_CS_BOSSMIJING_BTN, state(7)},
      {CommonButtonType::NAV_CS_DAILYREWD_BTN, state(8)},
      {CommonButtonType::NAV_CS_VIOLENTCHA_BTN, state(9)},
  };
  for (const auto& [key, s] : rows)
    if (MainUiIcon* icon = Icon(key)) SetCrossActivityState(icon, s);
  if (MainUiIcon* icon = Icon(CommonButtonType::NAV_CS_HUANMIEMOGONG_NPC_BTN)) {
    // This icon follows the calendar, not an activity state. An unreadable table counts as day 0
    // and therefore as open. With opening day 8 and home day 5 the text is "3" followed by the
    // DayAfter wording.
    const int open = LockBossOpenDay().value_or(0);
    if (home_day >= open) SetCrossActivityState(icon, CrossActivityData::kRunning);
    else
      ShowIconText(icon, std::to_string(SaturatingSub(open, home_day)) + Language::Text("WangChengZhengBa", "DayAfter"),
                   COLOR3B::GREEN);
  }
}

void MainUiIconbarState::SetCrossActivityState(MainUiIcon* icon, int state) {
  if (!icon) return;
  // Text entries count from one: state 0 takes entry 1, state 1 entry 2, and any other value entry
  // 3. Only state 1 is shown in bright green.
  const int entry = state == 0 ? 1 : state == 1 ? 2 : 3;
  ShowIconText(icon, Language::Get("CrossActivity", "BtnStateText", entry).value_or(""),
               state == 1 ? COLOR3B::BRIGHT_GREEN : COLOR3B::RED);
}

// ---- first job change ----

int MainUiIconbarState::FirstJobChangeDaysLeft() const {
  // Zero or less means the feature has opened. With openDay 7, day 4 gives 3 and day 9 gives -2; a
  // missing table value is taken as 0 and so never holds the feature back.
  return SaturatingInt(SaturatingSub(TableInt("VocationExchangeConfig", "openDay").value_or(0), OpenDay()));
}

void MainUiIconbarState::SetFirstChangeJobIconState() {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_FIRST_JOBCHANGE_BTN);
  if (!icon) return;
  const int days = FirstJobChangeDaysLeft();
  if (days > 0) {
    icon->SetBottomContent(FormatText(Language::Text("Guide", "OpenDayTimeText"), days));
    icon->SetBottomBgVisible(true);
  } else {
    icon->SetBottomContent({});
    icon->SetBottomBgVisible(false);
  }
  icon->SetBottomContentColor(COLOR3B::RED);
}

void MainUiIconbarState::SetFirstChangeJobIconProgressState() {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_FIRST_JOBCHANGE_BTN);
  if (!icon || !RoleData::Instance) return;
  const RoleData::JobChangeData& data = RoleData::Instance->GetJobChangeData();
  icon->SetProgressInfo(data.progress, TableInt("VocationExchangeConfig", "totalProgress", "preVocation").value_or(0));
  // The bar shows only when the countdown is over, a job has been picked (non-zero) and the
  // vocation level is still 0.
  icon->SetProgressVis(FirstJobChangeDaysLeft() <= 0 && data.job != 0 &&
                       RoleAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL) == 0);
}

// ---- pet gifts ----

void MainUiIconbarState::UpatePetGiftIconState() {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_PET_SKILL_BUY_BTN);
  if (!icon) return;
  const IconbarTimedSources& src = TimedSources();
  // Only state 2 counts as done; without a reader installed nothing is done, so the effect keeps
  // playing.
  auto done = [&src](int group) { return src.pet_pretty_gift_state && src.pet_pretty_gift_state(group) == 2; };
  const int day = OpenDay();
  bool all_done = false;
  // The lieyan stage is tested first because it asks for more: groups 7 and 8, where the longzhua
  // stage asks for 7 alone. With longzhua at day 5 and lieyan at day 10, day 7 checks group 7, day
  // 12 checks both, and day 3 leaves the icon untouched.
  if (const std::optional<int> lieyan = TableInt("HeroItemGiftBagConfig", "lieyanchongfengopenday");
      lieyan && day >= *lieyan) {
    all_done = done(7) && done(8);
  } else if (const std::optional<int> longzhua = TableInt("HeroItemGiftBagConfig", "longzhuashouopenday");
             longzhua && day >= *longzhua) {
    all_done = done(7);
  } else {
    return;
  }
  icon->SetBottomPath(ResPath::GetMainui("icon_125_word"));
  if (all_done) icon->RemoveIconEffect();
  else icon->PlayIconEffect(MainUiIconbar::icon_effecId);
}

void MainUiIconbarState::ShowPetGuanGao() {
  // An unknown open day reads as 0 and passes this test, so the tip can still show then.
  if (Globals().IS_AUDIT_VERSION || OpenDay() > 3) return;
  MainUiIcon* icon = Icon(CommonButtonType::NAV_CHARGE_AWARD_BTN);
  if (!icon) return;
  // The tip is made once, inside the topLeft area's text layer; later notices only move it beside
  // the icon and show it again.
  if (!hero_gift_tips_) {
    MainuiMultiLayout* top_left = bar_->GetAreaLayout("topLeft");
    if (!top_left) return;
    hero_gift_tips_ = std::make_unique<MainuiHeroGiftTips>();
    hero_gift_tips_->Init(top_left->TextLayout());
  }
  // The icon's own position is used unconverted as a position in the topLeft text layer.
  const engine::Vec2 p = icon->GetPosition();
  hero_gift_tips_->SetPos(p.x + 100, p.y - 85);
  hero_gift_tips_->SetShow();
}

// ---- time discount ----

void MainUiIconbarState::OnTimeDiscountDataBack() {
  if (Globals().IS_ON_CROSSSERVER) return;
  MainUiIcon* icon = Icon(CommonButtonType::NAV_TIME_DISCOUNT_BTN);
  if (!icon) return;
  const int value = LargestDiscount(OpenDay());
  // With no discount to show, a picture from an earlier call stays as it is.
  if (value <= 0) return;
  // The node is created once; later data only swaps its texture. The bar's flag lets this path
  // start the pulse a single time, after which the timer restarts it.
  if (!time_discount_pic_) {
    time_discount_pic_ = engine::ImageView::Create();
    time_discount_pic_->SetName("time_discount_pic");
    time_discount_pic_->SetPosition(18, icon->GetContentSize().height - 18);
    if (engine::Node* layer = icon->GetView()->TextureLayout()) layer->AddChild(time_discount_pic_, 100);
    if (bar_->isCanPlayDiscountPicEff) {
      bar_->isCanPlayDiscountPicEff = false;
      playDiscountMinDiscountPicEff();
    }
  }
  time_discount_pic_->LoadTexture(ResPath::GetMainui("shop_zhe_" + std::to_string(value)));
  // Data may come back many times. A second running timer would count the ticks twice as fast and
  // shorten both pulse and rest.
  if (!time_discount_timer_.Active())
    time_discount_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTimeDiscountMinDiscountPic(); }, 1);
}

void MainUiIconbarState::playDiscountMinDiscountPicEff() {
  // Both counters are reloaded together, so each start begins a full pulse phase followed by a
  // full rest phase. One shrink and grow takes a second (0.5 + 0.5).
  playDiscountPicEffCdTime = kPulseTicks;
  stopPlayDiscountPicEffCdTime = kRestTicks;
  if (!time_discount_pic_) return;
  time_discount_pic_->StopAllActions();
  time_discount_pic_->RunAction(engine::RepeatForever::Create(
      engine::Sequence::Create({engine::ScaleTo::Create(0.5, 0.6), engine::ScaleTo::Create(0.5, 1.1)})));
}

// Runs once a second. If kPulseTicks were 3 and kRestTicks 2, ticks 1 to 3 would use up the pulse,
// tick 4 would stop it and leave one rest tick, and tick 5 would start the next pulse.
void MainUiIconbarState::FlushTimeDiscountMinDiscountPic() {
  if (!time_discount_pic_) return;
  if (playDiscountPicEffCdTime > 0) {
    --playDiscountPicEffCdTime;
    return;
  }
  // The pulse repeats forever, so it has to be stopped by hand; the picture rests at whatever
  // scale it had reached.
  time_discount_pic_->StopAllActions();
  if (--stopPlayDiscountPicEffCdTime <= 0) playDiscountMinDiscountPicEff();
}

// ---- guild red envelope ----

void MainUiIconbarState::CreateGuildIcon() {
  if (guild_icon_) return;
  // This icon has no row in the icon table, so its record is filled in here. is_pos_spec marks it
  // as keeping a fixed place outside the rows.
  auto cfg = std::make_shared<FunIconCfg>();
  cfg->area = "top2";
  cfg->click_no_eff = true;
  cfg->is_pos_spec = true;
  cfg->res = "78";
  cfg->view_name = ViewName::Guild;
  cfg->view_index = TabIndex::guild_rob_red_envelope;
  cfg->node_name = CommonButtonType::NAV_GUILD_REDPACK_BTN;
  guild_icon_ = MakeLooseIcon(*bar_, cfg, "icon_guild_redpack", MainUiIconbar::kGuildRedPackPos);
  if (guild_icon_) guild_token_ = ClientCommonButtonDic::Set(cfg->node_name, guild_icon_->GetView()->TextureLayout());
}

void MainUiIconbarState::OnGuildRedPackBtn() {
  // While the guild window is open, on whichever tab, the envelope notice is ignored.
  if (!guild_icon_ || (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Guild))) return;
  guild_icon_->SetVisible(true);
  guild_icon_->PlayIconEffect(kGuildRedPackEffect, std::nullopt, -1, 0.8, true);
  // The icon takes up room beside top1's row above the role, so the bar must be told on showing
  // and on hiding alike.
  bar_->OnFixedIconShown();
}

void MainUiIconbarState::CloseGuildRedPackBtn(std::string_view view, std::optional<int> tab) {
  // Only the guild window's red envelope tab hides the icon. An empty tab compares unequal to the
  // index, so a call without a tab changes nothing.
  if (!guild_icon_ || view != ViewName::Guild || tab != TabIndex::guild_rob_red_envelope) return;
  guild_icon_->SetVisible(false);
  guild_icon_->RemoveIconEffect();
  bar_->OnFixedIconShown();
}

// ---- once at build, and feature notices ----

void MainUiIconbarState::SetExploreIcon() {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_XUNBAO_BTN);
  if (!icon) return;
  icon->SetCornerImgPath(ResPath::GetMainui("double"));
  icon->PlayCornerIconAnim();
  // The corner image is fetched after its path is set and may still be null. It shows while the
  // global dig count is below the maximum, and is hidden when there is no explore data.
  if (engine::ImageView* corner = icon->GetCornerImg())
    corner->SetVisible(ExploreData::Instance &&
                       ExploreData::Instance->GetGlobalDigCount() < ExploreData::GetMaxDigCount());
}

void MainUiIconbarState::OnCompleteBag() {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_COMPLETE_BAG_BTN);
  if (!icon) return;
  const CompleteBagData* d = CompleteBagData::Instance;
  // Complete once the loaded count reaches the total, which includes 0 of 0; without a data object
  // the text is cleared.
  if (d && d->total_file <= d->has_loaded) {
    icon->SetBottomContent(Language::Text("Common", "CompleteComplete"));
    icon->SetBottomBgVisible(true);
  } else {
    ClearIconText(icon);
  }
  icon->SetBottomContentColor(COLOR3B::GREEN);
}

void MainUiIconbarState::OnSevenDayLogin() {
  if (MainUiIcon* icon = Icon(CommonButtonType::NAV_WELFARE_BTN))
    icon->SetIconTxtName({}, std::nullopt, std::nullopt, COLOR3B::GREEN, false);
}

// ---- welfare rotation ----

bool MainUiIconbarState::CheckCanGoWelfareIndex(int page) const {
  // Tells whether the rotation may show a page: its window tab must be allowed and something on it
  // still unclaimed. Missing award data counts as unclaimed, so a page is not dropped merely
  // because its data has not arrived.
  if (page < 1 || page > 4) return false;
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(
                                   ViewName::ChargeAwardView, WelfareCheckTabIndex[static_cast<std::size_t>(page - 1)]))
    return false;
  const ChargeAwardData* award = ChargeAwardData::Instance;
  switch (page) {
    case 1: {
      // The conditional yields a temporary optional, and binding it to a const reference keeps it
      // alive to the end of the block.
      const auto& rec = ChargeEveryDayData::Instance ? ChargeEveryDayData::Instance->GetChargeData() : std::nullopt;
      return !rec || rec->state != 2;
    }
    case 2: {
      // The list sizes serve as the index of the last award, so only the final step of each list
      // is examined: with 7 day awards the call is GetGiftState(7). The page stays eligible while
      // that one, the last total award or gift 0 is still at state 0.
      const int days = ListSize("ChargeDaysConfig", "chargeDayAwards");
      const int totals = ListSize("TotalChargeConfig", "totalChargeAwards");
      const bool day_award = !award || award->GetGiftState(days) == 0;
      const bool total_award =
          !ChargeFirstData::Instance || ChargeFirstData::Instance->CheckIsGetGiftByIndex(totals) == 0;
      return day_award || total_award || !award || award->GetGiftState(0) == 0;
    }
    case 3: {
      if (!award) return true;
      // No entry under key 3 means the same as a stored 0: not taken yet.
      auto it = award->GetDiscountGiftData().find(3);
      return it == award->GetDiscountGiftData().end() || it->second == 0;
    }
    default:
      return !award || award->GetDailyDoubleGiftBagIdx() == 0;
  }
}

void MainUiIconbarState::ChangeWelfareIconFlushCd() {
  // Drops a pending step first, so that only one chain of timers runs.
  welfare_timer_.Cancel();
  // Four tries visit each page once. With check_welfare_index at 3 and only page 1 eligible, pages
  // 3 and 4 are skipped, page 1 is shown with picture "180", and the index is left at 2 for the
  // next turn. If no page qualifies, the index is back where it began and the icon keeps its
  // picture.
  for (int tried = 0; tried < 4; ++tried) {
    const int page = bar_->check_welfare_index;
    bar_->check_welfare_index = page % 4 + 1;
    if (!CheckCanGoWelfareIndex(page)) continue;
    // Records the page whose picture is now on the icon, while check_welfare_index already points
    // at the next candidate.
    bar_->can_go_welfare_index = page;
    bar_->ChangeIconShow(std::string(CommonButtonType::NAV_CHARGE_AWARD_BTN),
                         std::string(WelfareShowIconResID[static_cast<std::size_t>(page - 1)]));
    break;
  }
  // Scheduled even when no page qualified, so the rotation picks up again once one does.
  welfare_timer_ = GlobalTimerQuest::AddDelayTimer([this] { ChangeWelfareIconFlushCd(); }, kWelfareTurn);
}
