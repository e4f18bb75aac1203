/*
 * Shows one attribute row of the inspected player. Describe turns a row of one or two attribute
 * ids into a name, a value text and possibly a bar with its percentage, reading the figures from
 * BrowseData without touching any node. OnFlush puts that result on the nodes CreateChild looked
 * up, adds the bar the first time a row needs one, and restarts the countdown. Between flushes the
 * timer rewrites just the value text, working from the stored end time.
 */
#include "game/browse/browse_role_attr_item.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/log.h"
#include "game/browse/browse_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

using namespace OBJ_ATTR;

// Held in hundredths of a percent: 1250 is shown as "12.50%".
constexpr int kPercentAttrs[] = {ACTOR_CRITRATE,
                                 ACTOR_RESISTANCECRITRATE,
                                 PROP_CREATURE_DIZZYRATE,
                                 PROP_CREATURE_DEFDIZZYRATE,
                                 CREATURE_HITVALUE,
                                 CREATURE_DODVALUE,
                                 PROP_ACTOR_ATTACK_POWER,
                                 PROP_ACTOR_DEFENCE_POWER,
                                 PROP_ACTOR_DAMAGE_POWER,
                                 PROP_ACTOR_DAMAGEREDUCE_POWER,
                                 PROP_ACTOR_MONSTER_DAMAGE_POWER,
                                 PROP_ACTOR_MONSTER_DAMAGEREDUCE,
                                 PROP_ACTOR_PK_DAMAGE_POWER,
                                 PROP_ACTOR_PK_DAMAFEREDUCE_POWER};
// Held in whole percent: 15 is shown as "15%".
constexpr int kPlainPercentAttrs[] = {PROP_ACTOR_MAXHP_POWER, CREATURE_DROP_ADD, ACTOR_BOSSCRITRATE};

template <std::size_t N>
bool In(const int (&list)[N], int id) {
  return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// A missing attribute, or no BrowseData at all, reads as 0, so the row shows a zero and not a
// blank.
std::int64_t Value(int id) { return BrowseData::Instance ? BrowseData::Instance->GetAttr(id).value_or(0) : 0; }

std::string Name(int id) { return Language::GetByKey("Role", "AttrNameList", std::to_string(id)).value_or(""); }

// A time already past is shown as zero, never as a negative span.
std::string Seconds(std::int64_t left) {
  return TimeUtil::FormatSecond(static_cast<double>(std::max<std::int64_t>(left, 0)), 3);
}

// Text that doesn't parse as a colour falls back to white.
engine::Color3B Colour(std::string_view hex) { return XuiParseColor(hex).value_or(engine::Color3B{255, 255, 255}); }

std::int64_t ServerNow() { return TimeCtrl::ServerNowSeconds(); }

}  // namespace

BrowseAttrText BrowseRoleAttrItem::Describe(const BrowseAttrRow& row) {
  BrowseAttrText out;
  const int id = row.first;
  if (row.second) {
    const int second = *row.second;
    const std::int64_t a = Value(id);
    const std::int64_t b = Value(second);
    if (id == CREATURE_LUCK || id == CREATURE_CURSE) {
      // Luck and curse offset each other: the larger one gives the name and the difference is the
      // value. Luck 3 against curse 5 shows curse's name with "2"; a tie keeps the row's first id
      // and shows "0".
      out.name = Name(b > a ? second : id);
      // Saturating: the server's numbers are not trusted to stay small.
      const __int128 diff = static_cast<__int128>(a) - b;
      const __int128 mag = diff < 0 ? -diff : diff;
      out.value = std::to_string(static_cast<std::int64_t>(std::min<__int128>(mag, INT64_MAX)));
    } else if (id == JOBATTACK_MIN) {
      // The profession's own attack: warriors (and their second job) physical, mages magic, the
      // rest wizard.
      const int job = BrowseData::Instance ? BrowseData::Instance->GetJob() : 0;
      const bool physical = job == GameEnum::ROLE_PROF_1 || job == GameEnum::ROLE_PROF_4;
      const bool magic = job == GameEnum::ROLE_PROF_2;
      out.name = Name(physical ? PROP_CREATURE_PHYSICAL_ATTACK_MIN
                      : magic  ? PROP_CREATURE_MAGIC_ATTACK_MIN
                               : PROP_CREATURE_WIZARD_ATTACK_MIN);
      // The row's own ids merely select this branch; the figures are read from the attack pair
      // chosen here. The name is looked up under the PROP_ ids, the values under the ones without
      // that prefix.
      const int min = physical ? CREATURE_PHYSICAL_ATTACK_MIN
                      : magic  ? CREATURE_MAGIC_ATTACK_MIN
                               : CREATURE_WIZARD_ATTACK_MIN;
      const int max = physical ? CREATURE_PHYSICAL_ATTACK_MAX
                      : magic  ? CREATURE_MAGIC_ATTACK_MAX
                               : CREATURE_WIZARD_ATTACK_MAX;
      out.value = std::to_string(Value(min)) + "-" + std::to_string(Value(max));
    } else if (id == CREATURE_HP || id == CREATURE_MP || id == ACTOR_INNER) {
      out.name = Name(id);
      out.value = std::to_string(a) + "/" + std::to_string(b);
      out.bar = id == CREATURE_HP ? "prog_4_progress" : id == CREATURE_MP ? "prog_5_progress" : "prog_6_progress";
      // A maximum of 0 or less gives an empty bar and avoids the division. 150 of 200 gives 75;
      // 250 of 200 is held at 100 for the bar, while the text still reads "250/200".
      out.percent = b > 0 ? std::clamp(static_cast<double>(a) / static_cast<double>(b) * 100, 0.0, 100.0) : 0;
    } else {
      out.name = Name(id);
      out.value = std::to_string(a) + "-" + std::to_string(b);
    }
    return out;
  }
  out.name = Name(id);
  const std::int64_t v = Value(id);
  // This attribute holds an end time, not a duration, and 0 stands for no cooldown, so it is
  // tested before the remaining time is worked out.
  if (id == ACTOR_DIERRFRESHCD) {
    out.value = Seconds(v == 0 ? 0 : SecondsUntil(v, ServerNow()));
  } else if (In(kPercentAttrs, id)) {
    out.value = FormatText("%.2f%%", static_cast<double>(v) / 100);
  } else if (In(kPlainPercentAttrs, id)) {
    out.value = std::to_string(v) + "%";
  } else {
    out.value = std::to_string(v);
  }
  return out;
}

void BrowseRoleAttrItem::CreateChild() {
  BuildFromLayout();
  name_ = FindNode<engine::Text>("lbl_attr_name");
  value_ = FindNode<engine::Text>("lbl_attr_value");
  bg1_ = FindNode("img9_bg1");
  bg2_ = FindNode("img9_bg2");
}

void BrowseRoleAttrItem::OnFlush() {
  const BrowseAttrRow* row = GetDataAs<BrowseAttrRow>();
  if (!row) return;
  const BrowseAttrText text = Describe(*row);
  if (name_) {
    name_->SetString(text.name);
    name_->SetTextColor(Colour(kNameColour));
  }
  if (value_) {
    value_->SetString(text.value);
    value_->SetTextColor(Colour(kValueColour));
  }
  const bool with_bar = !text.bar.empty();
  // The bar is created once and kept, so later flushes just resize, show or hide it.
  if (with_bar && !bar_ && bg2_) {
    // A nine-sliced fill that grows from the left edge of a centred track.
    const engine::Size box = bg2_->GetContentSize();
    // Leaves 3 units free at either end: a track 206 wide gives a full width of 200 starting at x
    // = 3. A track narrower than 6 gives 0, not a negative width.
    bar_width_ = std::max(box.width - 6, 0.0);
    bar_ = engine::ImageView::Create(ResPath::GetCommon(text.bar));
    bar_->SetName("attr_bar");
    bar_->SetScale9Enabled(true);
    bar_->SetCapInsets({5, 6, 5, 4});
    bar_->SetAnchorPoint({0, 0.5});
    bar_->SetPosition((box.width - bar_width_) / 2, box.height / 2);
    bg2_->AddChild(bar_);
  }
  if (bar_) {
    // At 0 percent the fill is hidden as well as shrunk. With a full width of 200, 75 percent
    // makes it 150 wide.
    bar_->SetVisible(with_bar && text.percent > 0);
    if (with_bar) bar_->SetContentSize({bar_width_ * text.percent / 100, 24});
  }
  // The bar hangs under bg2_, so hiding that background hides it too; rows without a bar show bg1_
  // in its place.
  if (bg2_) bg2_->SetVisible(with_bar);
  if (bg1_) bg1_->SetVisible(!with_bar);

  // Cancelled on each flush that has row data, before deciding on a new timer. Otherwise a row
  // that showed the cooldown and now holds another attribute would have its value overwritten by
  // the old timer.
  countdown_.Cancel();
  if (!row->second && row->first == ACTOR_DIERRFRESHCD) {
    // Kept in a member because the timer callback reads it after this method has returned.
    end_time_ = Value(ACTOR_DIERRFRESHCD);
    const std::int64_t left = SecondsUntil(end_time_, ServerNow());
    // The timer gets as many ticks as seconds remain, 90 for a cooldown with 90 left, capped to
    // what an int can hold.
    if (end_time_ != 0 && left > 0)
      countdown_ = GlobalTimerQuest::AddTimesTimer([this] { UpdateBtnCd(); }, 1,
                                                   static_cast<int>(std::min<std::int64_t>(left, INT32_MAX)));
  }
}

// The remaining time is worked out afresh from the end time at each tick and not counted down, so
// a late or lost tick causes no drift.
void BrowseRoleAttrItem::UpdateBtnCd() {
  if (value_) value_->SetString(Seconds(SecondsUntil(end_time_, ServerNow())));
}
