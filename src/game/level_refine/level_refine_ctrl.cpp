/*
 * Keeps the server's count of bought refinings per level band and derives from it, the config
 * table and the role's attributes whether the offer runs, what the next refining gives and costs,
 * and whether the reminder lights. Requests leave through LevelRefineCtrlOpr; the answer replaces
 * the counts in OnRefineLevelUpBack, which then refreshes the icon, the reminder and the window.
 * Until the first answer the feature counts as closed. Bands are numbered from 1 by their position
 * in GetBands, and the server's counts are looked up by that number.
 */
#include "game/level_refine/level_refine_ctrl.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/level_refine/level_refine_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "level_refine.pb.h"
#include "runtime/format_text.h"
#include "runtime/fun_open_rules.h"
#include "runtime/saturating.h"

namespace {
// The last day is the second element of the OpenDay array. The pointer into the table stays valid
// because cfg holds the table until the function returns. A missing or unreadable day is logged
// once, not at each call.
std::optional<int> LastOpenDay() {
  TablePtr cfg = NamedTables::Get("LevelRefiningConfig");
  const nlohmann::json* days = nullptr;
  if (cfg && cfg->is_object()) {
    if (auto it = cfg->find("OpenDay"); it != cfg->end() && it->is_array() && it->size() >= 2) days = &(*it)[1];
  }
  std::optional<int> last = days ? NumberAs<int>(*days, "OpenDay") : std::nullopt;
  if (!last && engine::logging::FirstTime("LevelRefiningConfig.OpenDay"))
    Log("[LevelRefineCtrl] LevelRefiningConfig.OpenDay has no last day; the offer counts as over");
  return last;
}

// A band needs a level range and a maxLevel, or it is rejected. One without a Refining list is
// kept with nothing to sell, while a list element that is not an object rejects the whole band, so
// that later refinings cannot shift to a wrong position.
std::optional<LevelRefineCtrl::Band> ReadBand(const nlohmann::json& row) {
  if (!row.is_object()) return std::nullopt;
  LevelRefineCtrl::Band band;
  auto cond = row.find("cond");
  const auto range = cond != row.end() ? ReadIntPair(*cond) : std::nullopt;
  const auto max_level = FieldInt<int>(row, "maxLevel");
  if (!range || !max_level) return std::nullopt;
  band.low = range->first;
  band.high = range->second;
  band.maxLevel = *max_level;
  auto list = row.find("Refining");
  if (list == row.end() || !list->is_array()) return band;
  for (const nlohmann::json& r : *list) {
    if (!r.is_object()) return std::nullopt;
    LevelRefineCtrl::Refining refining;
    refining.addlevel = FieldInt<int>(r, "addlevel").value_or(0);
    auto consume = r.find("consume");
    // The price may be a single object or an array of them, of which the first counts. Without a
    // readable count the refining costs 0.
    const nlohmann::json* price = nullptr;
    if (consume != r.end() && consume->is_object()) price = &*consume;
    if (consume != r.end() && consume->is_array() && !consume->empty()) price = &(*consume)[0];
    refining.price = price ? FieldInt<std::int64_t>(*price, "count").value_or(0) : 0;
    band.refinings.push_back(refining);
  }
  return band;
}

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

LevelRefineCtrl::LevelRefineCtrl() {
  // A second instance stops here, so it neither creates a window nor registers handlers over those
  // of the live one.
  if (Instance != this) return;
  view_ = MakeView<LevelRefineView>();
  REGISTER_PROTOCOL(SCRefineLevelUpBack, OnRefineLevelUpBack);
  // The HUD icon, the unlock check and the level race page all ask this one rule.
  FunOpenRules::Set(ViewName::LevelRefineView,
                    [] { return LevelRefineCtrl::Instance && LevelRefineCtrl::Instance->GetLevelUpFunIsOpen(); });
  // The state is asked for once the main role's info is in.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { LevelRefineCtrlOpr(kAskState); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL) {
      RefreshIcon();
      DoRemind();
      FlushView();
    } else if (key == OBJ_ATTR::ACTOR_GOLD) {
      DoRemind();
    }
  });
  // The check goes through Instance instead of capturing this, so it answers 0 once the controller
  // is gone.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view name) {
          return LevelRefineCtrl::Instance ? LevelRefineCtrl::Instance->GetRemindNum(name) : 0;
        },
        RemindName::LevelRefineLevelUp);
}

LevelRefineCtrl::~LevelRefineCtrl() {
  view_.reset();
  level_data.reset();
}

// With a last day of 7, day 5 gives two days left, day 7 gives the last day with the seconds to
// midnight, and day 8 is over. A day below 1 is over too, since LeftTime starts as kOver.
std::optional<LevelRefineCtrl::LeftTime> LevelRefineCtrl::GetLeftTime() {
  if (!OtherData::Instance) return std::nullopt;
  const int day = OtherData::Instance->GetOpenServerDays();
  const std::optional<int> last = LastOpenDay();
  LeftTime out;
  if (!last) return out;
  // Table days may sit at the int ends.
  const int left = SaturatingInt(std::int64_t{*last} - day);
  if (day >= 1 && left > 0) {
    out.state = kDaysLeft;
    out.text = FormatText(Language::Text("Common", "leftDay"), left);
  } else if (day >= 1 && left == 0) {
    out.state = kLastDay;
    out.seconds = GetTargetTime(24, 0);
  }
  return out;
}

// At 22:30 the day is 81000 seconds old, so hour 24 gives 86400 - 81000 = 5400. A time already
// past today gives a negative number.
std::int64_t LevelRefineCtrl::GetTargetTime(int hour, int minute) {
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  const std::int64_t zero = TimeCtrl::ZeroTimeOf(now);
  return static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 - (now - zero);
}

std::vector<LevelRefineCtrl::Band> LevelRefineCtrl::GetBands() {
  TablePtr cfg = NamedTables::Get("LevelRefiningConfig");
  if (!cfg || !cfg->is_object()) return {};
  auto it = cfg->find("LevelRefining");
  if (it == cfg->end()) return {};
  return ReadRows<Band>(*it, "LevelRefiningConfig.LevelRefining", ReadBand);
}

std::optional<int> LevelRefineCtrl::GetBandDone(int band) const {
  if (!level_data) return std::nullopt;
  auto it = level_data->find(band);
  if (it == level_data->end()) return std::nullopt;
  return it->second;
}

// The feature is open while the offer runs, the role is below the last band's maxLevel and more
// than one refining of that band is unbought. With five refinings there, 3 bought gives 4 < 5 and
// stays open; 4 bought gives 5 < 5 and closes.
bool LevelRefineCtrl::GetLevelUpFunIsOpen() const {
  const std::optional<LeftTime> left = GetLeftTime();
  if (!left || left->state == kOver) return false;
  const std::vector<Band> bands = GetBands();
  if (bands.empty() || RoleAttr(OBJ_ATTR::CREATURE_LEVEL) >= bands.back().maxLevel) return false;
  // The counts come only from the server, so the feature stays closed until its first answer.
  if (!level_data) return false;
  const std::optional<int> done = GetBandDone(static_cast<int>(bands.size()));
  if (!done) {
    if (engine::logging::FirstTime("LevelRefine.last_band_entry"))
      Log("[LevelRefineCtrl] the refining state has no entry for the last band");
    return false;
  }
  // One refining of the last band is still unbought when the feature closes.
  return static_cast<std::int64_t>(*done) + 1 < static_cast<std::int64_t>(bands.back().refinings.size());
}

// The first band that holds the level decides the offer. When none does, price and left stay
// empty, which tells the window to leave those texts alone.
LevelRefineCtrl::Offer LevelRefineCtrl::GetOffer(std::int64_t level, std::int64_t diamonds) const {
  Offer offer;
  offer.next_level = level;
  const std::vector<Band> bands = GetBands();
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const Band& band = bands[i];
    if (band.Holds(level)) {
      offer.known = true;
      const std::optional<int> done = GetBandDone(static_cast<int>(i) + 1);
      if (!done) {
        // A band the server sent nothing for: nothing to buy, nothing to count.
        offer.price = 0;
        return offer;
      }
      // The count of bought refinings is also the index of the next one: with 2 of 5 bought, next
      // is 3, refinings[2] is offered and 3 are left. With 5 bought, next is 6 and nothing can be
      // bought. A negative count blocks buying as well.
      const std::int64_t next = static_cast<std::int64_t>(*done) + 1;
      const auto count = static_cast<std::int64_t>(band.refinings.size());
      if (*done >= 0 && next <= count) {
        const Refining& r = band.refinings[static_cast<std::size_t>(next - 1)];
        // The gain is capped at the band's maxLevel: level 78 plus 3 with a maxLevel of 80 shows
        // 80.
        offer.next_level = std::min<std::int64_t>(level + r.addlevel, band.maxLevel);
        offer.price = r.price;
        offer.can_buy = true;
        (void)diamonds;
      } else {
        offer.price = 0;
      }
      offer.left = static_cast<int>(std::max<std::int64_t>(0, count - std::max(0, *done)));
      return offer;
    }
    // A level above the last band shows that band's maxLevel. Below the bands or in a gap between
    // them, next_level stays the role's own level.
    if (i + 1 == bands.size() && level > band.high) offer.next_level = band.maxLevel;
  }
  return offer;
}

// Sends kAskState or kBuy. The message carries no band or price, and does nothing without a
// controller.
void LevelRefineCtrl::LevelRefineCtrlOpr(int index) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSRefineLevelUpReq>();
  req.set_index(index);
  Instance->SendProtocol(req);
}

// Gives 1 when the feature is open and the role's diamonds cover the next refining of its band,
// otherwise 0. A price equal to the diamonds counts as covered.
int LevelRefineCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::LevelRefineLevelUp || !GetLevelUpFunIsOpen() || !level_data) return 0;
  const std::int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  const std::vector<Band> bands = GetBands();
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (!bands[i].Holds(level)) continue;
    const std::optional<int> done = GetBandDone(static_cast<int>(i) + 1);
    // This check keeps the index below within the list: a fully bought band or a negative count
    // ends with 0.
    if (!done || *done < 0 || static_cast<std::size_t>(*done) >= bands[i].refinings.size()) return 0;
    return bands[i].refinings[static_cast<std::size_t>(*done)].price <= RoleAttr(OBJ_ATTR::ACTOR_GOLD) ? 1 : 0;
  }
  return 0;
}

void LevelRefineCtrl::OnRefineLevelUpBack(const SCRefineLevelUpBack& msg) {
  // The answer is collected in a new map that replaces the old one whole, so a band it does not
  // mention loses its earlier count.
  std::map<int, int> data;
  const int count = msg.level_list_size();
  for (int i = 0; i < count; ++i) {
    const RefineBand& e = msg.level_list(i);
    // An entry without its band number stands at its position.
    const int band = e.band() > 0 ? e.band() : i + 1;
    // When a band number comes twice, the later entry wins.
    data[band] = e.has_level_index();
  }
  level_data = std::move(data);
  // These three read level_data, so they must run after it is replaced.
  RefreshIcon();
  DoRemind();
  FlushView();
}

void LevelRefineCtrl::DoRemind() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::LevelRefineLevelUp);
}

void LevelRefineCtrl::RefreshIcon() {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::LevelRefineView);
}

void LevelRefineCtrl::FlushView() {
  if (view_) view_->Flush();
}
