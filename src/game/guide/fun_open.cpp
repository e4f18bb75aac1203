/*
 * Decides whether a window or tab is open to the player and reacts when a level or circle change
 * opens more. The constructor hooks the check into ViewManager, listens for role attribute changes
 * and indexes the table's rows by window and tab. A query passes the audit and cross-server tests,
 * the window's own entry, the entry for the exact tab, and last the coded rules in kWindowRules;
 * the first refusal ends it. A level or circle change first tests the show-up rows, which may pop
 * a window open, then refreshes the tabs, icons and red dots of satisfied entries. Server messages
 * separately maintain two maps of open and closed timed activities.
 */
#include "game/guide/fun_open.h"

#include <array>

#include "agent/agent_adapter.h"
#include "config/config_manager.h"
#include "config/named_tables.h"
#include "core/login_event_type.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/back_stage_timer_activity_id.h"
#include "game/limited_activity/limited_activity_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"

namespace {

// Which queries a per-window rule matches by their tab.
enum class TabMatch { Any, Is, NotEither };

// Answer and Negated leave the message unset while Silent refuses with an empty one. Direct
// callers can tell these apart, but the callback given to ViewManager turns both into an empty
// string.
enum class RuleKind {
  Answer,          // the flag alone, no message
  Silent,          // a false flag refuses with "", a true one opens
  Negated,         // the negation of the flag, no message
  WithText,        // the flag with the row's text either way
  AuditSilent,     // refused with "" in the store-review build, else Silent
  AuditAnswer,     // refused with "" in the store-review build, else Answer
  WingEquipLevel,  // answered here from the wing level
};

// The match kind decides which tab fields count: Is reads tab, NotEither reads both, Any reads
// neither. The rule name is kept apart from the window name because two rows of one window may ask
// different rules, as the page4 row of ChargeAwardView asks the one named Gift648View.
struct WindowRule {
  std::string_view view;
  TabMatch match = TabMatch::Any;
  int tab = 0;
  int other_tab = 0;
  RuleKind kind = RuleKind::Answer;
  std::string_view rule;  // the FunOpenRules name
  std::string_view text_module = {};
  std::string_view text_key = {};
};

// Covers the common case, where the window's name doubles as the rule's name and the tab does not
// matter.
constexpr WindowRule Row(std::string_view view, RuleKind kind) { return {view, TabMatch::Any, 0, 0, kind, view}; }

// Tried from the top; the first row that matches the query decides.
constexpr auto kWindowRules = std::to_array<WindowRule>({
    {ViewName::Pet, TabMatch::Is, TabIndex::pet_spirit, 0, RuleKind::WithText, "Pet:pet_spirit", "Pet",
     "OpenSpiritTip"},
    Row(ViewName::PetPrettyGift, RuleKind::Answer),
    Row(ViewName::PetZuLin, RuleKind::Answer),
    Row(ViewName::OpenServiceAcitivity, RuleKind::Negated),
    Row(ViewName::OperateActivity, RuleKind::Answer),
    Row(ViewName::WeekendsActivity, RuleKind::Answer),
    Row(ViewName::TimeLimitTaskView, RuleKind::Answer),
    Row(ViewName::ChargeEveryDay, RuleKind::Silent),
    Row(ViewName::InvestPlan, RuleKind::Silent),
    Row(ViewName::CombineServerActivity, RuleKind::Silent),
    Row(ViewName::TurntableView, RuleKind::Silent),
    Row(ViewName::ChargeFirst, RuleKind::Silent),
    Row(ViewName::NewChargeFirstView, RuleKind::AuditSilent),
    Row(ViewName::CompleteBag, RuleKind::Silent),
    Row(ViewName::LevelRefineView, RuleKind::Silent),
    Row(ViewName::BackStageActivity, RuleKind::Answer),
    Row(ViewName::VorlanZhanLingView, RuleKind::Answer),
    Row(ViewName::BackStageFestivalActivityView, RuleKind::Answer),
    Row(ViewName::FirstChangeJobView, RuleKind::Answer),
    Row(ViewName::TimeDiscountView, RuleKind::Silent),
    Row(ViewName::ChangeJobGiftView, RuleKind::Answer),
    {ViewName::ChargeAwardView, TabMatch::NotEither, TabIndex::charge_award_page4, TabIndex::charge_award_page6,
     RuleKind::Answer, ViewName::ChargeAwardView},
    Row(ViewName::QQService, RuleKind::Answer),
    Row(ViewName::FcmIdent, RuleKind::Answer),
    Row(ViewName::DoubleKnifeAdvertsView, RuleKind::Answer),
    Row(ViewName::SpringFestival, RuleKind::Answer),
    Row(ViewName::RoleJobBackView, RuleKind::Answer),
    Row(ViewName::LimitGiftBagView, RuleKind::Answer),
    Row(ViewName::CombineServerSprintView, RuleKind::Answer),
    {ViewName::Wing, TabMatch::Is, TabIndex::wing_equip, 0, RuleKind::WingEquipLevel, {}},
    Row(ViewName::HunJiEqView, RuleKind::Answer),
    Row(ViewName::XinQuTeHuiView, RuleKind::Answer),
    Row(ViewName::ShangJinZhanLingView, RuleKind::Answer),
    Row(ViewName::LaberFestivalView, RuleKind::Answer),
    Row(ViewName::Gift648View, RuleKind::AuditAnswer),
    {ViewName::ChargeAwardView, TabMatch::Is, TabIndex::charge_award_page4, 0, RuleKind::AuditAnswer,
     ViewName::Gift648View},
    Row(ViewName::OldUserBackView, RuleKind::Answer),
    Row(ViewName::OldUserActiveView, RuleKind::Answer),
    Row(ViewName::BackStageWorshipTree, RuleKind::Answer),
    Row(ViewName::NationalDayActs, RuleKind::Answer),
    Row(ViewName::BackStageWishExplore, RuleKind::Answer),
    Row(ViewName::GodGiftView, RuleKind::Answer),
    Row(ViewName::FreeFashionView, RuleKind::Answer),
    Row(ViewName::CollectTaskView, RuleKind::Answer),
    Row(ViewName::OpenServerSevenTargetView, RuleKind::Answer),
    Row(ViewName::OpenServerFreeGiveView, RuleKind::Answer),
    Row(ViewName::GoddessBlessingView, RuleKind::Answer),
    Row(ViewName::PrivilegeView, RuleKind::Answer),
});

// ChargeAwardView shows how the kinds combine. Its NotEither row takes a query without a tab, or
// with any tab but page4 and page6; page4 falls through to the later Is row, and page6 has no row
// of its own.
constexpr bool Matches(const WindowRule& r, std::string_view view, std::optional<int> tab) {
  if (r.view != view) return false;
  switch (r.match) {
    case TabMatch::Any:
      return true;
    case TabMatch::Is:
      // An empty optional never equals a number, so a query without a tab cannot match an Is row.
      return tab == r.tab;
    case TabMatch::NotEither:
      // The empty case must be tested first, since the comparisons dereference the optional.
      return !tab || (*tab != r.tab && *tab != r.other_tab);
  }
  return false;
}

// Shorter name lists leave the remaining slots as empty views, which ApplyOpened skips. A seventh
// name would need a larger array.
struct RemindRow {
  std::string_view view;
  std::array<std::string_view, 6> names;
};

// The first-open red dots a level or circle rise asks for once per run.
constexpr auto kFirstOpenReminds = std::to_array<RemindRow>({
    {ViewName::ActiveDegree, {RemindName::ActiveDegree}},
    {ViewName::Compose,
     {RemindName::EqXueHu, RemindName::EqShenDun, RemindName::EqWuHun, RemindName::EqLingZhu, RemindName::EqRongYu}},
    {ViewName::Achieve, {RemindName::AchieveMedal, RemindName::AchieveAchievement}},
    {ViewName::Role, {RemindName::InnerUpGrade}},
    {ViewName::InvestPlan, {RemindName::InvestPlan}},
    {ViewName::Exploit, {RemindName::Exploit}},
    {ViewName::Artifact,
     {RemindName::EqKuangJi, RemindName::EqQieGe, RemindName::EqMoDian, RemindName::EqDoubleKnife, RemindName::EqRongYu,
      RemindName::EqHuanHun}},
    {ViewName::Equipment,
     {RemindName::EqSpriteVein, RemindName::EqStrengthen, RemindName::EqGodPlate, RemindName::EqBless}},
    {ViewName::Pet, {RemindName::PetGodWeapon}},
    {ViewName::YuanShenView, {RemindName::YuanShenLevelUp, RemindName::YuanShenTianFu}},
});

// Reads 0 until the role data exists, so any positive circle or level requirement refuses during
// that time.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// An empty string gives a message that is present but blank, while std::nullopt gives none;
// Answer's equality treats the two as different.
FunOpen::Answer Refuse(std::optional<std::string> message) { return {false, std::move(message)}; }

// The arguments go in as circle, then level, so the language text has to expect them in that
// order.
std::string LevelLimitText(int circle, int level) {
  return FormatText(Language::Get("Common", "FunOpenRoleLevelLimit").value_or(""), circle, level);
}

}  // namespace

// Gives 0 while OtherData does not exist, which refuses every entry that sets a positive open_day.
int FunOpenServerDay() {
  if (Globals().IS_ON_CROSSSERVER) return static_cast<int>(RoleAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY));
  return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
}

FunOpen::FunOpen() {
  if (ViewManager::Instance)
    ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int> tab) {
      // The callback captures nothing and looks the instance up on each call, so it gives a
      // default answer when there is none.
      if (!FunOpen::Instance) return ViewManager::FunOpenAnswer{};
      Answer a = FunOpen::Instance->CheckFunOpen(view, tab);
      return ViewManager::FunOpenAnswer{a.ok, a.message.value_or("")};
    });
  // Only the object that holds the singleton slot takes the server messages and the login event.
  if (Instance == this) {
    REGISTER_PROTOCOL(SCCommonBackStageActOpenIss, OnCommonBackStageActOpenIss);
    REGISTER_PROTOCOL(SCCommonBackStageActCloseIss, OnCommonBackStageActCloseIss);
    Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  }
  // The lambda captures this, so the subscription must not outlive the object; the token is kept
  // as a member for that reason.
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { OnRoleAttrChange(key, value, old); });
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig(kFunOpenAutoName) : nullptr;
  // Without the table the index stays empty and no entry refuses anything, but the hooks
  // registered above and the coded window rules still work.
  if (!table) {
    Log("[FunOpen] no ", kFunOpenAutoName, " table");
    return;
  }
  IndexEntries(ReadFunOpenList(*table));
}

// Replaces the whole index, so any pointer obtained from Find before this call is dangling
// afterwards.
void FunOpen::IndexEntries(std::vector<FunOpenCfg> rows) {
  funopen_cfg_.clear();
  for (FunOpenCfg& cfg : rows) {
    // The key is built from cfg before cfg is moved into the map. A row that yields no key is left
    // out of the index.
    auto key = FunOpenKey(cfg.view_name, cfg.index);
    if (!key) continue;
    funopen_cfg_.insert_or_assign(std::move(*key), std::move(cfg));
  }
}

FunOpen::~FunOpen() {
  remind_cache_.clear();
  back_stage_timer_acts_open_t_.clear();
  back_stage_timer_act_close_t_.clear();
}

// The match is exact: a query with a tab does not fall back to the window's entry, and an empty
// tab finds only the window-level one. The pointer refers into funopen_cfg_ and stays valid until
// the index is rebuilt.
const FunOpenCfg* FunOpen::Find(std::string_view view_name, std::optional<int> tab) const {
  auto it = funopen_cfg_.find(std::pair<std::string_view, std::optional<int>>(view_name, tab));
  return it == funopen_cfg_.end() ? nullptr : &it->second;
}

// The order of the tests decides which text the player sees: a role that is short of the level on
// too early a day is told about the level, not the day.
FunOpen::Answer FunOpen::TestEntry(const FunOpenCfg& cfg, bool with_channel) const {
  if (with_channel && !cfg.spid_not_show.empty()) {
    const std::string spid = AgentAdapter::Current() ? AgentAdapter::Current()->GetSpid() : std::string();
    for (const std::string& s : cfg.spid_not_show)
      if (s == spid) return Refuse("");
  }
  // With trigger_param {1, 80}, a role of circle 2 and level 70 is refused and the text names 1
  // and 80. Entries with another trigger type skip this test.
  if (cfg.trigger_type == FunOpenTriggerType::UpLevel) {
    const auto [circle, level] = cfg.trigger_param;
    // Each is tested on its own: a higher circle does not make up for a lower level.
    if (RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) < circle || RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < level)
      return Refuse(LevelLimitText(circle, level));
  }
  // An open_day of 3 refuses on days 1 and 2 and passes from day 3 on. Zero or less means no day
  // limit.
  if (cfg.open_day > 0 && FunOpenServerDay() < cfg.open_day)
    return Refuse(FormatText(Language::Get("Common", "FunOpenDayLimit").value_or(""), cfg.open_day));
  return {};
}

// Being open is the default: a window with neither an entry nor a matching rule passes every
// stage.
FunOpen::Answer FunOpen::CheckFunOpen(std::string_view view_name, std::optional<int> tab) const {
  if (view_name.empty()) return {};
  if (ViewManager::IsAuditByViewName(view_name)) return Refuse("");
  if (ViewManager::IsCrossHideByViewName(view_name)) return Refuse(std::nullopt);
  // In the audit build the shop opens here, ahead of its table entries and rules, but still after
  // the two hiding tests above.
  if (Globals().IS_AUDIT_VERSION && view_name == ViewName::Shop) return {};
  // The window's entry is tested for tab queries too, so a tab cannot be open while its window's
  // circle, level or day requirement is unmet.
  if (Answer a = CheckModalOpen(view_name); !a.ok) return a;
  // For a query without a tab this is the same entry again, now with the channel test added.
  if (const FunOpenCfg* cfg = Find(view_name, tab))
    if (Answer a = TestEntry(*cfg, true); !a.ok) return a;
  return CheckWindowRules(view_name, tab);
}

// For example, Pet with the pet_spirit tab gets its rule's flag, while any other Pet query matches
// no row and is open as far as this stage goes.
FunOpen::Answer FunOpen::CheckWindowRules(std::string_view view_name, std::optional<int> tab) const {
  for (const WindowRule& r : kWindowRules) {
    if (!Matches(r, view_name, tab)) continue;
    const bool audit = Globals().IS_AUDIT_VERSION;
    switch (r.kind) {
      case RuleKind::Answer:
        return {FunOpenRules::Check(r.rule), std::nullopt};
      case RuleKind::Negated:
        return {!FunOpenRules::Check(r.rule), std::nullopt};
      case RuleKind::WithText:
        // The text is attached even when the flag is true, so callers must read ok and not take a
        // message as a sign of refusal.
        return {FunOpenRules::Check(r.rule), Language::Get(r.text_module, r.text_key).value_or("")};
      case RuleKind::AuditSilent:
        // The rule itself is not consulted in the audit build.
        if (audit) return Refuse("");
        [[fallthrough]];
      case RuleKind::Silent:
        return FunOpenRules::Check(r.rule) ? Answer{} : Refuse("");
      case RuleKind::AuditAnswer:
        if (audit) return Refuse("");
        return {FunOpenRules::Check(r.rule), std::nullopt};
      case RuleKind::WingEquipLevel:
        return CheckWingEquip();
    }
  }
  return {};
}

// The threshold comes from a server record instead of the function-open table, and it is compared
// with ACTOR_SWING_ID.
FunOpen::Answer FunOpen::CheckWingEquip() const {
  TablePtr record = GetServerRecord(kSwingEquipTable);
  std::optional<int> open_lv;
  if (record && record->is_object())
    if (auto it = record->find("swingEquipOpenLv"); it != record->end())
      open_lv = NumberAs<int>(*it, "swingEquipOpenLv");
  // A missing record or an unreadable field leaves the tab open instead of locking it for every
  // player.
  if (!open_lv) {
    if (engine::logging::FirstTime("fun-open-swing-equip"))
      Log("[FunOpen] ", kSwingEquipTable, " has no swingEquipOpenLv");
    return {};
  }
  // With a threshold of 5, a value of 4 is refused with a text naming 5, and 5 itself passes.
  if (RoleAttr(OBJ_ATTR::ACTOR_SWING_ID) < *open_lv)
    return Refuse(FormatText(Language::Get("Wing", "WingEquipOpenTip").value_or(""), *open_lv));
  return {};
}

// The channel list is not consulted here; CheckFunOpen applies it in its next step. A window
// without an entry is open.
FunOpen::Answer FunOpen::CheckModalOpen(std::string_view view_name) const {
  const FunOpenCfg* cfg = Find(view_name, std::nullopt);
  return cfg ? TestEntry(*cfg, false) : Answer{};
}

// openDay2 is separate from the open_day that TestEntry reads. With openDay2 at 5 the result is
// false on day 4 and true from day 5; no entry, or a value of zero or less, gives true.
bool FunOpen::CheckModalBtnShow(std::string_view view_name) const {
  const FunOpenCfg* cfg = Find(view_name, std::nullopt);
  return !cfg || cfg->openDay2 <= 0 || cfg->openDay2 <= FunOpenServerDay();
}

// This matches the row's name field, which the index does not cover since it is keyed by window
// and tab, so each call walks the full list. An unknown name or a missing table counts as open.
FunOpen::Answer FunOpen::CheckOpenByName(std::string_view name) const {
  if (ViewManager::IsAuditByViewName(name)) return Refuse("");
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig(kFunOpenAutoName) : nullptr;
  if (!table) return {};
  for (const FunOpenCfg& cfg : ReadFunOpenList(*table))
    if (cfg.name == name)
      if (Answer a = TestEntry(cfg, false); !a.ok) return a;
  return {};
}

// Returns a copy because the list it searches is a temporary. A missing table gives nothing
// without a log line, while a missing row is logged.
std::optional<FunOpenCfg> FunOpen::GetFunopenCfg(std::string_view name) const {
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig(kFunOpenAutoName) : nullptr;
  if (!table) return std::nullopt;
  std::optional<FunOpenCfg> last;
  for (FunOpenCfg& cfg : ReadFunOpenList(*table))
    if (cfg.name == name) last = std::move(cfg);
  if (!last) Log("[FunOpen] no function-open row named \"", name, "\"");
  return last;
}

// The show-up test needs the old value to detect a crossing, whereas ApplyOpened needs only the
// current circle and level. The attribute that changed is taken from the arguments and the other
// one from the role data.
void FunOpen::OnRoleAttrChange(int key, std::int64_t new_value, std::int64_t old_value) {
  if (key == OBJ_ATTR::CREATURE_LEVEL) {
    CheckShowUpWndToRemind(key, new_value, old_value, true);
    ApplyOpened(RoleAttr(OBJ_ATTR::ACTOR_CIRCLE), new_value);
  } else if (key == OBJ_ATTR::ACTOR_CIRCLE) {
    CheckShowUpWndToRemind(key, new_value, old_value, false);
    ApplyOpened(new_value, RoleAttr(OBJ_ATTR::CREATURE_LEVEL));
  }
}

void FunOpen::ApplyOpened(std::int64_t circle, std::int64_t level) {
  for (const auto& [key, cfg] : funopen_cfg_) {
    if (cfg.trigger_type != FunOpenTriggerType::UpLevel) continue;
    if (cfg.trigger_param.first > circle || cfg.trigger_param.second > level) continue;
    // Every satisfied entry again, so a tab bar registered since gets its state too.
    if (key.second) {
      if (ViewManager::Instance) ViewManager::Instance->SetFunOpenTabVisible(cfg.view_name, *key.second, cfg.tab_param);
    } else if (MainuiCtrl::Instance) {
      MainuiCtrl::Instance->UpdateIconListByViewName(cfg.view_name);
    }
    // The cache is keyed by window, so the first satisfied entry of a window, tab or not, asks for
    // all its red dots and later entries add nothing.
    if (remind_cache_.contains(cfg.view_name)) continue;
    for (const RemindRow& row : kFirstOpenReminds) {
      if (row.view != cfg.view_name) continue;
      for (std::string_view name : row.names)
        if (!name.empty() && RemindManager::Instance) RemindManager::Instance->DoRemind(name);
      // Only windows listed in kFirstOpenReminds enter the cache; the rest are simply looked up
      // again on the next rise.
      remind_cache_.insert(cfg.view_name);
    }
  }
}

namespace {

// A missing or non-array field gives an empty list, which no change can match. Elements that do
// not read as numbers are dropped and the others keep their order.
std::vector<int> IntList(const nlohmann::json& row, std::string_view name) {
  std::vector<int> out;
  auto it = row.find(name);
  if (it == row.end() || !it->is_array()) return out;
  for (const auto& v : *it)
    if (auto n = NumberAs<int>(v, name)) out.push_back(*n);
  return out;
}

// For role 12 and row "a" the key is "show_wnd_remind12a". The role id keeps the counts of several
// roles on one device apart, and changing this layout would orphan the counts already stored.
std::string ShowUpCountKey(std::string_view row_key) {
  const std::int64_t role_id = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().cur_role_id : 0;
  return std::string(FunOpen::kShowUpCountKey) + std::to_string(role_id) + std::string(row_key);
}

}  // namespace

// Fields that are absent fall back to defaults, and those defaults disable a row: cond_type 0
// matches no condition kind, and show_time 0 is already used up at a count of 0.
std::vector<ShowUpWndRow> FunOpen::ReadShowUpRows() {
  std::vector<ShowUpWndRow> rows;
  TablePtr table = NamedTables::Get(kShowUpTable);
  if (!table || !table->is_object()) return rows;
  for (const auto& [key, row] : table->items()) {
    if (!row.is_object()) {
      Log("[FunOpen] show-up row ", key, " is not a record");
      continue;
    }
    ShowUpWndRow r;
    r.key = key;
    r.view_name = FieldText(row, "view_name").value_or("");
    r.view_index = FieldInt<int>(row, "view_index").value_or(0);
    r.cond_type = FieldInt<int>(row, "cond_type").value_or(0);
    r.levels = IntList(row, "levels");
    r.circles = IntList(row, "circles");
    r.show_time = FieldInt<int>(row, "show_time").value_or(0);
    rows.push_back(std::move(r));
  }
  return rows;
}

// The predicates live in the global slot and not in a FunOpen object, so features can register
// without an instance. Registering the same key again replaces the predicate, while an empty
// function leaves the present one in place.
void FunOpen::RegisterClietShowUpWndIconCheckFunc(std::string_view key, std::function<bool()> fn) {
  if (!fn) return;
  TablePtr table = NamedTables::Get(kShowUpTable);
  if (!table || !table->is_object() || !table->contains(key)) return;
  Globals().Slot<ShowUpHooks>().check_icon_func.insert_or_assign(std::string(key), std::move(fn));
}

// With thresholds {30, 50}, a change from 28 to 30 matches, 30 to 31 does not, and 28 to 55
// matches once for both. Without an old value it counts from 0, which asks whether some positive
// threshold has been reached at all.
bool FunOpen::CheckShowUpMatchHelper(const std::vector<int>& thresholds, std::int64_t new_value,
                                     std::optional<std::int64_t> old_value) {
  const std::int64_t old = old_value.value_or(0);
  for (int t : thresholds)
    if (old < t && t <= new_value) return true;
  return false;
}

// Without a user-defaults store each row reads as never shown.
int FunOpen::GetShowUpCount(std::string_view row_key) {
  engine::UserDefaults* ud = engine::Services::Get().user_defaults;
  return ud ? ud->GetIntegerForKey(ShowUpCountKey(row_key)) : 0;
}

void FunOpen::CheckShowUpWndToRemind(int /*key*/, std::int64_t new_value, std::int64_t old_value, bool is_level) {
  if (Globals().IS_ON_CROSSSERVER) return;
  const std::int64_t other = RoleAttr(is_level ? OBJ_ATTR::ACTOR_CIRCLE : OBJ_ATTR::CREATURE_LEVEL);
  const auto& hooks = Globals().Slot<ShowUpHooks>().check_icon_func;
  for (const ShowUpWndRow& row : ReadShowUpRows()) {
    const int count = GetShowUpCount(row.key);
    if (count >= row.show_time) continue;
    // A predicate can only veto, and a row without one passes. The veto comes before the count is
    // raised, so it uses up none of the row's show_time.
    if (auto it = hooks.find(row.key); it != hooks.end() && it->second && !it->second()) continue;
    bool match = false;
    switch (row.cond_type) {
      // The changed attribute must cross a threshold now, while the other need only have reached
      // one. With levels {80} and circles {2}, the window pops when a circle 2 role goes from
      // level 79 to 80, and also when a level 80 role goes from circle 1 to 2.
      case ShowUpRemindCheckCondType::Both:
        match = is_level ? CheckShowUpMatchHelper(row.levels, new_value, old_value) &&
                               CheckShowUpMatchHelper(row.circles, other)
                         : CheckShowUpMatchHelper(row.levels, other) &&
                               CheckShowUpMatchHelper(row.circles, new_value, old_value);
        break;
      case ShowUpRemindCheckCondType::Lev:
        match = is_level && CheckShowUpMatchHelper(row.levels, new_value, old_value);
        break;
      case ShowUpRemindCheckCondType::Circ:
        match = !is_level && CheckShowUpMatchHelper(row.circles, new_value, old_value);
        break;
      default:
        break;
    }
    if (!match) continue;
    // The count is stored before the window opens, so anything that opening sets off already sees
    // it raised. A row with an unknown window name uses up its count too.
    if (engine::UserDefaults* ud = engine::Services::Get().user_defaults)
      ud->SetIntegerForKey(ShowUpCountKey(row.key), count + 1);
    if (!ViewName::IsKnown(row.view_name)) {
      Log("[FunOpen] show-up row ", row.key, " names no window \"", row.view_name, "\"");
      continue;
    }
    if (ViewManager::Instance) ViewManager::Instance->Open(row.view_name, row.view_index);
  }
}

// Bound to RECV_MAIN_ROLE_INFO in the constructor, so the activity request goes out only after the
// main role's info has arrived.
void FunOpen::OnRecvMainRoleInfo() {
  CommonAllBackStageActsDataReq();
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName("");
}

void FunOpen::CommonAllBackStageActsDataReq() { SendProtocol(NewProtocol<CSCommonAllBackStageActsDataReq>()); }

void FunOpen::OnCommonBackStageActOpenIss(const SCCommonBackStageActOpenIss& msg) {
  for (const auto& act : msg.open_acts_info())
    back_stage_timer_acts_open_t_.try_emplace(act.act_id(), BackStageTimerActRecord{act.act_id(), act.end_time()});
  // The closed map is rebuilt after the new records are in: it takes each id from DAILY_RECHARGE
  // up to but not including ACT_MAX that has no open record. If those bounds were 1 and 5 and only
  // 2 were recorded, it would hold 1, 3 and 4.
  back_stage_timer_act_close_t_.clear();
  for (int id = BACK_STAGE_TIMER_ACTIVITY_ID::DAILY_RECHARGE; id < BACK_STAGE_TIMER_ACTIVITY_ID::ACT_MAX; ++id)
    if (!back_stage_timer_acts_open_t_.contains(id)) back_stage_timer_act_close_t_.emplace(id, id);
  // Refreshed last, once both maps agree with each other.
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::LimitedActivity);
}

void FunOpen::OnCommonBackStageActCloseIss(const SCCommonBackStageActCloseIss& msg) {
  const int id = msg.act_id();
  // The same half-open range as in the open handler, so the closed map never holds an id outside
  // it.
  if (id < BACK_STAGE_TIMER_ACTIVITY_ID::DAILY_RECHARGE || id >= BACK_STAGE_TIMER_ACTIVITY_ID::ACT_MAX) {
    Log("[FunOpen] closed timed activity ", id, " is outside the known ids");
    return;
  }
  back_stage_timer_act_close_t_.insert_or_assign(id, id);
  // DAILY_RECHARGE is only marked as closed; the other ids are also passed on to
  // LimitedActivityCtrl.
  if (id != BACK_STAGE_TIMER_ACTIVITY_ID::DAILY_RECHARGE && LimitedActivityCtrl::Instance)
    LimitedActivityCtrl::Instance->CloseAct(id);
}
