/*
 * Drives the HUD's guide panel for a dungeon or activity: title, count-downs, text, awards,
 * buttons and the widgets of single activities. InitShowData takes a shared record and InitContent
 * lays the panel out from it; FlushContent later patches that record in place, and one-second
 * timers redraw from it. Timers, text building and button handlers all read show_data_, so
 * CleanData stops the timers and drops the record together. Init has to run first because it makes
 * the nodes the rest work on. The boss-home exit icon sits in a layer of its own and keeps a
 * separate record.
 */
#include "game/mainui/mainui_fb_act_guide.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "config/named_tables.h"
#include "core/render_unit.h"
#include "engine/json_number.h"
#include "engine/log.h"
#include "game/common/cached_table.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/bag/item_data.h"
#include "game/common/pressed_scale.h"
#include "game/common/activity_ids.h"
#include "game/common/alert.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_line_limit.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/escort/escort_ctrl.h"
#include "game/events/worship_event_type.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/magic_city/magic_city_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/mount_fuben/mount_fuben_data.h"
#include "game/map/map_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
// Shared by the slides and by the delay timer that swaps the arrows, so the swap falls when the
// collapse slide is due to end.
constexpr double kMoveSeconds = 0.3;
constexpr int kDoubleFetchEffect = 909;

// Accepts a text only when the number uses all of it: "12" gives 12, while "12s", " 12", "+12",
// the empty text and a value too big for 64 bits give nothing.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  std::int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
  return v;
}

// A count-down line: its whole number clamped to a day, or nothing when it is no number.
std::optional<int> Seconds(std::string_view text) {
  std::optional<std::int64_t> v = WholeNumber(text);
  if (!v) {
    // The second try takes fractions and whole numbers too long for 64 bits; "inf" and "nan" parse
    // as doubles, so isfinite has to refuse them.
    double d = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, d);
    if (ec != std::errc() || p != end || text.empty() || !std::isfinite(d)) return std::nullopt;
    // Clamped before the cast, because casting a double outside the 64-bit range is undefined.
    // "12.7" becomes 12.
    v = static_cast<std::int64_t>(std::floor(std::clamp(d, -1e9, 1e9)));
  }
  // A negative count becomes 0, and the upper bound keeps the cast to int within range.
  return static_cast<int>(std::clamp<std::int64_t>(*v, 0, 86400 * 30));
}

// Keeps empty fields but gives no field at all for an empty text: "30/120" gives "30" and "120",
// "30/" gives "30" and "", and "" gives an empty vector. Callers therefore check for an empty
// result before they read the first field.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::size_t at = 0;
  while (true) {
    std::size_t next = text.find(sep, at);
    out.emplace_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) break;
    at = next + 1;
  }
  return out;
}

std::string TimeText(double seconds) { return TimeUtil::FormatSecond(seconds, seconds >= 3600 ? 3 : 2); }
// An absent language entry becomes empty text, so callers can join or format the result without a
// check of their own.
std::string Word(std::string_view module, std::string_view key) { return Language::Get(module, key).value_or(""); }
std::string Entry(std::string_view module, std::string_view key, std::int64_t i) {
  return Language::Get(module, key, i).value_or("");
}

// A row of the right-panel button table: the button's title and the NPC its walk leads to.
struct ButtonCfgRow {
  // When absent, CreateBtns takes the title from the language table instead.
  std::optional<std::string> name;
  int npcId = 0;  // 0: the row walks nowhere
  // When absent, the walk asks MapData for the NPC's place in the current scene.
  std::optional<std::pair<int, int>> npcPos;
};

// A whole number that fits an int, or nothing (no log: the caller logs the row once).
std::optional<int> IntOf(const nlohmann::json& v) {
  int out = 0;
  // The type test comes first, so 3.0 and "3" are refused instead of being converted; JsonToNumber
  // then checks that the value fits.
  if (!v.is_number_integer() || engine::JsonToNumber(v, out) != engine::NumberFault::Ok) return std::nullopt;
  return out;
}

// Zero is a valid coordinate here, unlike an NPC id, where 0 stands for no walk.
std::optional<int> TileOf(const nlohmann::json& v) {
  std::optional<int> n = IntOf(v);
  return n && *n >= 0 ? n : std::nullopt;
}

// The row's fields, or why the row is refused.
std::variant<ButtonCfgRow, std::string> ReadButtonRow(const nlohmann::json& r) {
  // An absent field keeps its default, so an empty object is a valid row, but one field of the
  // wrong kind refuses the whole row. The returned text is the middle of a log sentence:
  // ReadButtonRows puts the row's number before it and "skipped" after it.
  if (!r.is_object()) return std::string("is no object");
  ButtonCfgRow row;
  if (auto it = r.find("name"); it != r.end()) {
    if (!it->is_string()) return std::string("has a name that is no text");
    row.name = it->get<std::string>();
  }
  if (auto it = r.find("npcId"); it != r.end()) {
    std::optional<int> id = IntOf(*it);
    if (!id || *id <= 0) return std::string("has an npcId that is no NPC id");
    row.npcId = *id;
  }
  if (auto it = r.find("npcPos"); it != r.end()) {
    std::optional<int> x, y;
    // Both [12, 30] and {"x": 12, "y": 30} give the tile (12, 30). An array of another length or
    // an object with further keys leaves x and y unset, and the row is refused below.
    if (it->is_array() && it->size() == 2) {
      x = TileOf((*it)[0]);
      y = TileOf((*it)[1]);
    } else if (it->is_object() && it->size() == 2 && it->contains("x") && it->contains("y")) {
      x = TileOf((*it)["x"]);
      y = TileOf((*it)["y"]);
    }
    if (!x || !y) return std::string("has an npcPos that is no tile {x, y}");
    row.npcPos = std::pair{*x, *y};
  }
  return row;
}

// The table's rows by button type; a refused row is logged once and counts as no row.
std::map<int, ButtonCfgRow> ReadButtonRows(const nlohmann::json& cfg) {
  std::map<int, ButtonCfgRow> rows;
  if (!cfg.is_object()) {
    Log("MainuiFbActGuide: CommonRightPanelButtonConfig is no map by button type; unread");
    return rows;
  }
  for (const auto& [name, value] : cfg.items()) {
    std::optional<std::int64_t> key = IntKey(name);
    std::variant<ButtonCfgRow, std::string> row = ReadButtonRow(value);
    // The key is judged before the row's content, so a row with a bad key and bad fields is logged
    // for its key alone.
    if (!key || *key < 1 || *key > MainuiFbActGuide::kBtnTypeCount) {
      Log("MainuiFbActGuide: CommonRightPanelButtonConfig row \"", name, "\" names no button type; skipped");
    } else if (const std::string* why = std::get_if<std::string>(&row)) {
      Log("MainuiFbActGuide: CommonRightPanelButtonConfig row ", *key, " ", *why, "; skipped");
    } else {
      rows[static_cast<int>(*key)] = std::get<ButtonCfgRow>(std::move(row));
    }
  }
  return rows;
}

// Read once per stored document.
const ButtonCfgRow* ButtonRow(int type) {
  // The returned pointer leads into the cached map. Both callers use it within one call and do not
  // store it, which matters because the cache follows the stored document.
  const std::map<int, ButtonCfgRow>& rows = CachedOfDocument<std::map<int, ButtonCfgRow>>(
      NamedTables::Get("CommonRightPanelButtonConfig"), 0, ReadButtonRows);
  auto it = rows.find(type);
  return it == rows.end() ? nullptr : &it->second;
}

// The awards a floor of the mount dungeon gives for that many stars, as award cells take them.
std::vector<ActivityGuideAward> MountStarAwards(int floor, int star) {
  std::vector<ActivityGuideAward> out;
  const RideFloorRow* row = MountFubenData::GetFloor(floor);
  // Stars count from 1 while the array counts from 0, so three stars read starAwards[2]. An
  // unknown floor or a star outside the array gives an empty list, and UpdataMountFubenPane then
  // hides its cells.
  if (!row || star < 1 || static_cast<std::size_t>(star) > row->starAwards.size()) return out;
  for (const ItemDataWrapper& item : ItemData::AwardsToItems(row->starAwards[static_cast<std::size_t>(star - 1)]))
    out.push_back({item.item_id, item.num, 0, item.item_id, 0});
  return out;
}

int SceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

std::string SceneName(int scene_id) {
  TablePtr doc = NamedTables::Get("SceneForClientConfig");
  if (!doc || !doc->is_object()) return "";
  // The table is an object whose keys are scene ids in decimal text; an id without a row gives an
  // empty name.
  auto row = doc->find(std::to_string(scene_id));
  if (row == doc->end() || !row->is_object()) return "";
  return row->value("sceneName", "");
}

}  // namespace

// Turns a done and a total text into 0 to 100: "30" of "120" gives 25 and "150" of "100" is held
// at 100. An unreadable done counts as 0. A total that is unreadable, zero or negative gives 0,
// which also keeps the division away from zero.
double Percent(std::string_view done, std::string_view total) {
  std::optional<std::int64_t> t = WholeNumber(total);
  if (!t || *t <= 0) return 0;
  const double d = static_cast<double>(WholeNumber(done).value_or(0));
  return std::clamp(d / static_cast<double>(*t) * 100.0, 0.0, 100.0);
}

// ---- award cell ----

void FbActGuideRewardRender::CreateChild() {
  SetContentSize({kWidth, kHeight});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetScale(0.7);
  cell_->SetAnchorPoint({0.5, 0.5});
  cell_->SetPosition(55, 65);
  AddChild(cell_);
  count_ = engine::Text::Create("", 20);
  count_->SetName("fb_guide_award_count");
  count_->EnableOutline({0, 0, 0}, 1);
  count_->EnableShadow({0, 0, 0}, {2, -2});
  count_->SetContentSize({65, 20});
  count_->SetAnchorPoint({1, 0.5});
  // The anchor is the middle of the right edge, so 48 + 65 puts the 65-wide box between x 48 and x
  // 113.
  count_->SetPosition(48 + 65, 52);
  AddChild(count_, 2);
  stamp_ = engine::ImageView::Create(ResPath::GetCommon("stamp_37"));
  stamp_->SetAnchorPoint({0.5, 0.5});
  stamp_->SetScale(0.7);
  stamp_->SetPosition(55, 65);
  stamp_->SetVisible(false);
  // The higher order draws the stamp over both the icon and the count, which sits at 2.
  AddChild(stamp_, 3);
}

// Works out the amount apart from the item: for a non-zero type, CalcuSpecialExpVal may replace
// the plain count, and an empty result keeps it. An amount of zero or less shows no text. Without
// data of the award type the cell stays as it was.
void FbActGuideRewardRender::OnFlush() {
  const ActivityGuideAward* a = GetDataAs<ActivityGuideAward>();
  if (!a) return;
  std::int64_t amount = a->count;
  if (a->type != 0) {
    AwardRecord r;
    r.type = a->type;
    r.id = a->id;
    r.count = a->count;
    r.quality = a->quality;
    if (std::optional<std::int64_t> exp = ItemData::CalcuSpecialExpVal(r)) amount = *exp;
  }
  count_->SetString(amount > 0 ? CommonDataManager::ConverMoney(amount) : "");
  ItemDataWrapper item;
  item.item_id = a->item_id;
  // The amount is drawn by count_, so the cell itself is given no number.
  item.num = 0;
  cell_->SetData(item);
}

// State 1 shows the stamp and another state takes it off again. Before the cell is built there is
// no stamp and the call does nothing.
void FbActGuideRewardRender::SetAwardState(int state) {
  if (stamp_) stamp_->SetVisible(state == 1);
}

const std::string& FbActGuideRewardRender::GetCountText() const {
  // The method returns a reference, so the empty text has to outlive the call.
  static const std::string kEmpty;
  return count_ ? count_->GetString() : kEmpty;
}

// ---- panel ----

double MainuiFbActGuide::Inset() const { return VIEW_BORDER_RECT.l; }

void MainuiFbActGuide::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // Read once and kept: ExpandNow and InitContent place the panel from this stored height, not
  // from a fresh reading.
  screen_h_ = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  const double top = screen_h_;
  layout_ = MainuiMultiLayout::CreateMultiLayout(Inset(), top - 210, {0, 1}, {Size.width, Size.height}, root, 0);
  layout_->SetName("fb_guide_panel");
  // A sibling of layout_, not a child. That is why the slides move both, and why SetVisible has to
  // switch both.
  btn_column_ =
      MainuiMultiLayout::CreateMultiLayout(Inset() + 294, top - 200, {0, 1}, {Size.width, Size.height}, root, 0);
  boss_home_layer_ = MainuiMultiLayout::CreateMultiLayout(Inset() + 347, top - 80, {0, 1},
                                                          {BossHomeSize.width, BossHomeSize.height}, root, 0);
  boss_home_layer_->setVisible(false);
  engine::Layout* tex = layout_->TextureLayout();
  engine::Layout* text = layout_->TextLayout();
  const double w = Size.width, h = Size.height;

  arrow_left_ = engine::Button::Create(ResPath::GetMainui("task_arrow_left"));
  arrow_left_->SetName("btn_arrow_left");
  arrow_left_->SetPosition(26, h - 26);
  SetPressedScale(*arrow_left_, 1.05);
  // Starts hidden with the expand arrow shown, the same state CleanData leaves behind; ExpandNow
  // swaps them when a new activity is shown.
  arrow_left_->SetVisible(false);
  arrow_left_->AddClickEventListener([this](engine::Node*) { OnClickArrawLeft(); });
  btn_column_->TextureLayout()->AddChild(arrow_left_);
  // The expand arrow is the collapse arrow mirrored.
  arrow_right_ = engine::Button::Create(ResPath::GetMainui("task_arrow_left"));
  arrow_right_->SetName("btn_arrow_right");
  arrow_right_->SetPosition(26, h - 26);
  arrow_right_->SetScaleX(-1);
  SetPressedScale(*arrow_right_, 1.05);
  arrow_right_->AddClickEventListener([this](engine::Node*) { OnClickArrawRight(); });
  btn_column_->TextureLayout()->AddChild(arrow_right_);
  team_.Init(btn_column_.get(), 0, 143);

  title_bg_ = engine::ImageView::Create(ResPath::GetMainui("task_btn_bg1"));
  title_bg_->SetScale9Enabled(true);
  title_bg_->SetAnchorPoint({0.5, 0.5});
  title_bg_->SetContentSize({294, 42});
  title_bg_->SetPosition(w / 2, h - 42);
  tex->AddChild(title_bg_, 1);
  title_ = engine::Text::Create("", 24);
  title_->SetName("fb_guide_title");
  title_->SetContentSize({294, 30});
  title_->SetTextColor({255, 236, 133});
  title_->SetPosition(w / 2, h - 42);
  text->AddChild(title_);
  list_bg_ = engine::ImageView::Create(ResPath::GetMainui("task_bg"));
  list_bg_->SetName("fb_guide_list_bg");
  list_bg_->SetScale9Enabled(true);
  list_bg_->SetAnchorPoint({0, 1});
  list_bg_->SetContentSize({294, kMinListHeight});
  list_bg_->SetPosition(0, h - 62);
  tex->AddChild(list_bg_, 0);
  remain_line_ = engine::RichText::Create();
  remain_line_->SetName("fb_guide_remain");
  remain_line_->SetWrapWidth(280);
  remain_line_->SetAnchorPoint({0, 0.5});
  remain_line_->SetPosition(10, h - 80);
  text->AddChild(remain_line_);
  // Label and time are separate nodes at x 10 and x 180, so a time that changes each second does
  // not shift the label beside it.
  auto make_text = [&](const char* name, double x, double y, engine::Color3B colour) {
    auto t = engine::Text::Create("", 20);
    t->SetName(name);
    t->SetAnchorPoint({0, 0.5});
    t->SetPosition(x, y);
    t->SetTextColor(colour);
    text->AddChild(t);
    return t;
  };
  line2_label_ = make_text("fb_guide_line2_label", 10, h - 100, {0xd3, 0xca, 0xa1});
  line2_time_ = make_text("fb_guide_line2_time", 180, h - 100, {0, 0xff, 0});
  line3_label_ = make_text("fb_guide_line3_label", 10, h - 120, {0xd3, 0xca, 0xa1});
  line3_time_ = make_text("fb_guide_line3_time", 180, h - 120, {0, 0xff, 0});
  line3_label_->SetString("宝箱刷新倒计时：");
  occupation_text_ = make_text("fb_guide_occupation", 10, h - 213, {0xff, 0xff, 0xff});
  text_block_ = engine::RichText::Create();
  text_block_->SetName("fb_guide_text");
  text_block_->SetWrapWidth(298);
  text_block_->SetVerticalSpace(5);
  text_block_->SetAnchorPoint({0, 1});
  text_block_->SetPosition(8, h - 90);
  text->AddChild(text_block_);
  message_block_ = engine::RichText::Create();
  message_block_->SetWrapWidth(298);
  message_block_->SetVerticalSpace(5);
  message_block_->SetAnchorPoint({0, 1});
  message_block_->SetPosition(8, h - 90);
  text->AddChild(message_block_);
  exit_img_ = engine::ImageView::Create(ResPath::GetMainui("btn_exit"));
  exit_img_->SetName("fb_guide_exit");
  exit_img_->SetAnchorPoint({0.5, 0.5});
  exit_img_->SetTouchEnabled(true);
  exit_img_->AddClickEventListener([this](engine::Node*) { ExitFuben(); });
  exit_img_->SetPosition(w - 30, h - 30);
  exit_img_->SetVisible(false);
  tex->AddChild(exit_img_, 5);
  prog_bg_ = engine::ImageView::Create(ResPath::GetCommon("prog_2"));
  prog_bg_->SetScale9Enabled(true);
  prog_bg_->SetAnchorPoint({0.5, 0.5});
  prog_bg_->SetContentSize({210, 22});
  prog_bg_->SetPosition(w / 2, h - 100);
  prog_bg_->SetVisible(false);
  tex->AddChild(prog_bg_, 2);
  prog_bar_ = engine::LoadingBar::Create(ResPath::GetCommon("prog_1_progress"), 100);
  prog_bar_->SetContentSize({178, 13});
  prog_bar_->SetAnchorPoint({0.5, 0.5});
  prog_bar_->SetPosition(w / 2, h - 100);
  prog_bar_->SetVisible(false);
  tex->AddChild(prog_bar_, 3);
  // The stars get no position here, because InitContent places them differently for each of the
  // two star dungeons.
  for (int i = 0; i < 3; ++i) {
    auto star = engine::ImageView::Create(ResPath::GetCommon("star_0_select"));
    star->SetAnchorPoint({0.5, 0.5});
    star->SetVisible(false);
    tex->AddChild(star, 4);
    stars_.push_back(star);
  }
  // Holds no widgets yet. UpdataManyPeoplePkPane fills it on first use, and ClearManyPeoplePkUi
  // empties it but keeps the pane itself.
  pk_pane_ = engine::Layout::Create();
  pk_pane_->SetName("fb_guide_pk_pane");
  pk_pane_->SetVisible(false);
  pk_pane_->SetPosition(10, h - 100);
  text->AddChild(pk_pane_);
}

void MainuiFbActGuide::DeleteMe() {
  // Has to come while layout_ is still set. CleanData returns at once without it, and the timers
  // and event bindings that capture this object would then stay live.
  CleanData();
  team_.DeleteMe();
  cd_exit_btn_.reset();
  alert_window_.reset();
  for (auto* l : {&layout_, &btn_column_, &boss_home_layer_}) {
    if (*l) (*l)->removeFromParent();
    l->reset();
  }
  move_timer_.Cancel();
  MainuiPart::DeleteMe();
}

// Covers the panel and its arrow column; the boss-home layer keeps its own visibility.
void MainuiFbActGuide::SetVisible(bool flag) {
  if (layout_) layout_->setVisible(flag);
  if (btn_column_) btn_column_->setVisible(flag);
}

// Opens the panel without a slide. A running slide has to be stopped first, or it would go on
// moving the layers away from the positions set here, and a pending move_timer_ would bring the
// expand arrow back over an open panel.
void MainuiFbActGuide::ExpandNow() {
  move_timer_.Cancel();
  collapsed_ = false;
  const double top = screen_h_;
  layout_->stopAllActions();
  btn_column_->stopAllActions();
  layout_->setPosition(Inset(), top - 210);
  btn_column_->setPosition(Inset() + Size.width - 10, top - 200);
  arrow_left_->SetVisible(true);
  arrow_right_->SetVisible(false);
}

void MainuiFbActGuide::OnClickArrawLeft() {
  if (!layout_) return;
  // Set at once, while the layer still stands near its open position. InitContent tests this flag
  // along with the position, so a collapse that has just begun already counts as closed.
  collapsed_ = true;
  layout_->stopAllActions();
  btn_column_->stopAllActions();
  layout_->MoveTo(kMoveSeconds, Inset() - Size.width, layout_->getPositionY().value_or(0));
  // The column slides only as far as the inset, so the arrow that opens the panel again stays
  // within reach.
  btn_column_->MoveTo(kMoveSeconds, Inset(), btn_column_->getPositionY().value_or(0));
  // The arrows swap after the slide, not at its start. Both OnClickArrawRight and ExpandNow cancel
  // this timer when the panel opens before it fires.
  move_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        arrow_right_->SetVisible(true);
        arrow_left_->SetVisible(false);
      },
      kMoveSeconds);
}

void MainuiFbActGuide::OnClickArrawRight() {
  if (!layout_) return;
  // Without this, a collapse pressed less than 0.3 s earlier would still fire its arrow swap and
  // leave the expand arrow on an open panel. Here the arrows change at the start of the slide, so
  // no timer is needed.
  move_timer_.Cancel();
  collapsed_ = false;
  layout_->stopAllActions();
  btn_column_->stopAllActions();
  layout_->MoveTo(kMoveSeconds, Inset(), layout_->getPositionY().value_or(0));
  btn_column_->MoveTo(kMoveSeconds, Inset() + Size.width - 10, btn_column_->getPositionY().value_or(0));
  arrow_left_->SetVisible(true);
  arrow_right_->SetVisible(false);
}

void MainuiFbActGuide::InitShowData(std::shared_ptr<ActivityGuidePanelRecord> shared) {
  if (!layout_ || !shared) return;
  // The record stays shared with whoever else holds the pointer: later updates to its lines,
  // awards, buttons and end time are written into that same object.
  show_data_ = std::move(shared);
  const ActivityGuidePanelRecord& record = *show_data_;
  // The old record's count-downs stop before InitContent starts new ones.
  DelCountDownTimer();
  timer2_.Cancel();
  timer3_.Cancel();
  // A record without a remainTitle gets no main timer, so while it is shown TimeCountDown does not
  // run: the text is not rebuilt each second and fuben_sy_time_ gets no reading.
  if (!record.remainTitle.empty()) {
    CreateCountDownTimer();
    remain_line_->SetVisible(true);
  } else {
    remain_line_->SetVisible(false);
  }
  for (auto* t : {&line2_label_, &line2_time_, &line3_label_, &line3_time_}) (*t)->SetString("");
  InitContent();
  area_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(WorShipEventType::Area_Change, [this](const std::string& a) { OnFlushText(a); }));
  floor_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::FUBEN_ENTER_CONDITION_BOOL, [this](int s) { OnFlushBtn(s); }));
}

void MainuiFbActGuide::InitContent() {
  remain_time_cd2_ = remain_time_cd3_ = 0;
  if (!show_data_) return;
  ActivityGuidePanelRecord& d = *show_data_;
  // Bound once and kept when another record is shown; CleanData releases it, as does the handler
  // when it finds no record.
  if (!rest_time_binding_.get())
    rest_time_binding_ = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::ACT_FUBEN_REST_TIME, [this](int id, double end) { RightClienAndSerRestTime(id, end); }));
  const double h = Size.height;
  // These two dungeons, as type 1, trade title and arrows for a time bar with three stars. The
  // other branch has to undo each of those settings, since the same nodes serve both looks.
  const bool star = d.type == 1 && (d.actId == ActiveFbID::StrengthFb || d.actId == ActiveFbID::MagicCity);
  if (star) {
    arrow_left_->SetVisible(false);
    arrow_right_->SetVisible(false);
    title_bg_->SetVisible(false);
    title_->SetVisible(false);
    layout_->setPosition(Inset(), screen_h_ - 210);
    prog_bg_->SetVisible(true);
    prog_bar_->SetVisible(true);
    for (auto& s : stars_) s->SetVisible(true);
    text_block_->SetPositionY(h - 124);
    list_bg_->LoadTexture(ResPath::GetCommon("task_bg"));
    list_bg_->SetOpacity(120);
    line_shift_ = 10;
    now_act_id_ = d.actId;
    const double y = h - 100;
    if (d.actId == ActiveFbID::MagicCity) {
      // Each share is turned into a place along the 178-wide bar plus a per-star offset: a share
      // of 0.5 for the first star gives 0.5 * 178 + 23 = 112.
      const std::array<double, 3> pct = MagicCityData::GetStarPercent(d.page);
      const double offsets[3] = {23, 23, 28};
      for (int i = 0; i < 3; ++i)
        stars_[static_cast<std::size_t>(i)]->SetPosition(pct[static_cast<std::size_t>(i)] * 178 + offsets[i], y);
    } else {
      const double xs[3] = {26, 77.5, 132};
      for (int i = 0; i < 3; ++i) stars_[static_cast<std::size_t>(i)]->SetPosition(xs[i], y);
      // This dungeon's bar does not follow the time: it is set full with three stars here, and
      // FlushMagicCityOther is called just for the other star dungeon.
      prog_bar_->SetPercent(100);
      StarChange(3);
    }
  } else {
    layout_->setPositionY(screen_h_ - 210);
    list_bg_->LoadTexture(ResPath::GetMainui("task_bg"));
    list_bg_->SetOpacity(255);
    for (auto& s : stars_) s->SetVisible(false);
    prog_bg_->SetVisible(false);
    prog_bar_->SetVisible(false);
    title_bg_->SetVisible(true);
    title_->SetVisible(true);
    text_block_->SetPositionY(h - 90);
    // Goes into the background height further down, as room for the lines above the text block.
    line_shift_ = 40;
    // A new activity opens the panel at once, while the same id keeps the state the player left it
    // in.
    if (d.actId != now_act_id_) {
      ExpandNow();
      now_act_id_ = d.actId;
    } else {
      // Half a unit of tolerance allows for rounding after a slide, and collapsed_ rules out a
      // panel that has only begun to close.
      const bool open = std::abs(layout_->getPositionX().value_or(0) - Inset()) < 0.5 && !collapsed_;
      arrow_left_->SetVisible(open);
      arrow_right_->SetVisible(!open);
    }
    if (d.actId == ActiveFbID::CrossEndlessTrain) {
      // The trial's two count-down lines stand at h - 100 and h - 120, so the text block starts
      // below them and the background gets 80 of extra height in place of 40.
      text_block_->SetPositionY(h - 130);
      line_shift_ = 80;
      StartEndlessLines();
    }
    if (d.actId == ActiveFbID::JiQingPaoDian) {
      RichTextUtil::ParseRichText(message_block_.get(), Word("Fuben", "JiQingPaoDianMessage"), 20);
      LimitRichTextLines(message_block_.get(), kTextMaxLines);
    }
  }
  if (d.actId == ActiveFbID::MountFuben) {
    // CreateAwards makes its cells from awardList, so the three-star set decides how many cells
    // exist. When a star is lost, UpdataMountFubenPane refills or hides those cells and makes no
    // new ones.
    d.awardList = MountStarAwards(d.page, 3);
    UpdataMountFubenPane();
  }
  title_->SetString(!d.title.empty() ? d.title : Entry("Fuben", "FbOrAct", d.type));
  // remainTime is an end moment, not a length: an end of 1300 at a NowTime of 1240 leaves 60
  // seconds.
  const double left = d.remainTime - Status::NowTime;
  SetRestTimeText(left);
  if (star && d.actId == ActiveFbID::MagicCity) FlushMagicCityOther(left);
  text_block_->ClearElements();
  // Passing the record's own list copies each line onto itself. What counts is that the pointer is
  // not null, since that starts the count-downs of the single activities.
  AddTextToRichText(&d.contentList, 1);
  // The height rule of the list background.
  double bg_h = text_block_->GetLaidOutSize().height + message_block_->GetLaidOutSize().height + line_shift_ + 45;
  // Follows the text, because the cells hang below the laid-out height of the text block.
  CreateAwards();
  // The division rounds up to full rows of three: 4 awards make (4 + 2) / 3 = 2 rows and add 2 *
  // 52 + 20 = 124.
  if (!award_list_.empty()) bg_h += 52.0 * static_cast<double>((award_list_.size() + 2) / 3) + 20;
  if (d.actId == ActiveFbID::DesertKillGod || d.actId == ActiveFbID::FengShanWarfare) bg_h += 20;
  if (d.actId == ActiveFbID::KunShouZhiDou) bg_h += 30;
  list_bg_->SetContentSize({294, std::max(kMinListHeight, bg_h)});
  // Follows the resize above, because the buttons are placed from the background's height.
  CreateBtns();
  if (kill_text_) {
    // Uses the same base as the buttons in CreateBtns, which add 32 where this adds 75, so the
    // kill bar stands 43 above them whatever the height of the background.
    const double y = h - 62 - GetListBgHeight() + 75;
    for (engine::Node* n : {static_cast<engine::Node*>(kill_text_.get()), static_cast<engine::Node*>(kill_bg_.get()),
                            static_cast<engine::Node*>(kill_bar_.get())})
      n->SetPositionY(y);
  }
}

double MainuiFbActGuide::GetListBgHeight() const { return list_bg_ ? list_bg_->GetContentSize().height : 0; }

// The title is escaped because the line is parsed as markup, where braces in it could be read as
// tags. A negative time is shown as zero.
void MainuiFbActGuide::SetRestTimeText(double seconds) {
  if (!show_data_ || !remain_line_) return;
  RichTextUtil::ParseRichText(
      remain_line_.get(),
      FormatText("{wordcolor;d3caa1;%s}{wordcolor;00ff00;%s}", RichTextUtil::Escape(show_data_->remainTitle),
                 TimeText(std::max(0.0, seconds))),
      20);
}

// Joins the text of the parsed elements, so the result holds the words on screen without colour
// tags. GetTextBlock and GetLeagueText work the same way.
std::string MainuiFbActGuide::GetRemainLine() const {
  std::string out;
  if (remain_line_)
    for (const auto& s : remain_line_->GetElements()) out += s.text;
  return out;
}

std::string MainuiFbActGuide::GetTextBlock() const {
  std::string out;
  if (text_block_)
    for (const auto& s : text_block_->GetElements()) out += s.text;
  return out;
}

void MainuiFbActGuide::CreateCountDownTimer() {
  // The check keeps a second call from starting the count anew while one is running.
  if (!main_timer_.Active()) main_timer_ = GlobalTimerQuest::AddRunQuest([this] { TimeCountDown(); }, 1);
}

void MainuiFbActGuide::DelCountDownTimer() {
  main_timer_.Cancel();
  // The occupation count stops together with the main one, so it also ends when the remaining time
  // runs out.
  occupation_timer_.Cancel();
}

void MainuiFbActGuide::TimeCountDown() {
  if (!show_data_) {
    DelCountDownTimer();
    return;
  }
  const double left = show_data_->remainTime - Status::NowTime;
  // Stored before the text is rebuilt, because UpdataMountFubenPane reads it there to choose the
  // star tier.
  fuben_sy_time_ = left;
  if (left > 0) {
    SetRestTimeText(left);
    if (show_data_->page > 0 && show_data_->type == 1 && show_data_->actId == ActiveFbID::MagicCity)
      FlushMagicCityOther(left);
    text_block_->ClearElements();
    // The null list means redraw from the record as it stands. Passing the lines here would set
    // the escort and league counts back to their starting values each second.
    AddTextToRichText(nullptr, 2);
    return;
  }
  DelCountDownTimer();
}

// Builds the text block from the record, and is used both for new content and for the one-second
// redraw; a non-null lines marks the first case. Lines that carry raw data, such as seconds or
// "30/120", are kept out of the text and handed to the widget of their activity.
void MainuiFbActGuide::AddTextToRichText(const std::vector<std::string>* lines, int pass) {
  if (!show_data_) return;
  ActivityGuidePanelRecord& d = *show_data_;
  // Undoes the hiding done for ManyPeoplePk further down, since one block serves all activities.
  text_block_->SetVisible(true);
  std::string out;
  if (!d.contentTitle.empty()) out += "{wordcolor;d3caa1;" + RichTextUtil::Escape(d.contentTitle) + "}\n";
  if (lines) {
    if (d.actId == ActiveFbID::CrossEndlessTrain) {
      // False only sets the count, so the timers begun by StartEndlessLines keep their rhythm.
      if (!lines->empty()) UpdateEndlessLine(2, (*lines)[0], false);
      if (lines->size() > 1) UpdateEndlessLine(3, (*lines)[1], false);
    }
    // New lines replace old ones by position and the list does not grow: for a record of two
    // lines, a third is dropped, and a single new line leaves the second as it was.
    for (std::size_t i = 0; i < d.contentList.size() && i < lines->size(); ++i) d.contentList[i] = (*lines)[i];
  }
  // Has to run before n is taken, because it writes the two star lines and may lengthen
  // contentList for them.
  if (d.actId == ActiveFbID::MountFuben) UpdataMountFubenPane();
  const std::string indent = d.contentTitle.empty() ? "" : "  ";
  const std::vector<std::string>& c = d.contentList;
  const std::size_t n = c.size();
  std::string body;
  auto add = [&](std::size_t i) { body += indent + c[i] + "\n"; };
  switch (d.actId) {
    case ActiveFbID::DesertKillGod:
    case ActiveFbID::FengShanWarfare:
      // Written as i + 1 < n, because n - 1 would wrap to a huge number for an empty list. The
      // last line is left out here and goes to the widget below.
      for (std::size_t i = 0; i + 1 < n; ++i) add(i);
      if (n > 0) {
        if (d.actId == ActiveFbID::DesertKillGod) {
          SetDesertKillProgInfo(c[n - 1]);
        } else {
          SetFengShanWarfarenInfo(c[n - 1], lines != nullptr);
        }
      }
      break;
    case ActiveFbID::ESCORT:
      // The second line holds the seconds for the auto-walk button, so it is not shown as text.
      for (std::size_t i = 0; i < n; ++i)
        if (i != 1) add(i);
      if (lines && n > 1) {
        if (std::optional<int> s = Seconds(c[1])) {
          SetEscortCdTime(*s);
        } else {
          Log("MainuiFbActGuide: escort line 2 \"", c[1], "\" is no number; not counted");
        }
      }
      break;
    case ActiveFbID::KuaFuLianShai:
      for (std::size_t i = 1; i < n; ++i) add(i);
      // The first line goes to league_text_, which hangs from h - 94; the block therefore moves
      // down to h - 120.
      if (lines && n > 0) SetKuaFuLianShaiCdTime(c[0]);
      text_block_->SetPositionY(Size.height - 120);
      break;
    case ActiveFbID::KunShouZhiDou:
      // Page 1 alone carries a time as its first line; on other pages that line is ordinary text
      // and is shown.
      if (d.page == 1) {
        for (std::size_t i = 1; i < n; ++i) add(i);
        if (lines && n > 0) {
          if (std::optional<int> s = Seconds(c[0])) SetHunShouZhiDouCdTime(*s);
        }
        text_block_->SetPositionY(Size.height - 120);
      } else {
        for (std::size_t i = 0; i < n; ++i) add(i);
        text_block_->SetPositionY(Size.height - 100);
      }
      break;
    case ActiveFbID::CrossEndlessTrain:
      // The first two lines already have their own labels above the block.
      for (std::size_t i = 2; i < n; ++i) add(i);
      break;
    default:
      for (std::size_t i = 0; i < n; ++i) add(i);
      break;
  }
  // Fires on every rebuild, including those of the one-second timer, so a listener has to accept
  // the same line repeatedly.
  if (d.actId == 60 && n >= 4) GlobalEventSystem::Fire(CombineServerActiviType::BOSS_BIG_RANK_KILLER, c[3]);
  out += body;
  if (d.type == 1 && d.actId == ActiveFbID::MagicCity)
    out += "{wordcolor;d3caa1;" + Word("MagicCity", "Guilde_Title") + "}\n  " + Entry("MagicCity", "Content", d.page) +
           "\n";
  if (d.type == 1 && d.actId == ActiveFbID::XuKongShiLian)
    out += "{wordcolor;00ff00;" + Word("Fuben", "FirstTongGuan") + "}\n";
  if (d.type == 1 && d.actId == ActiveFbID::GuildShouWeiBoss)
    out += "{wordcolor;00ff00;" + Word("Fuben", "TipsDesc") + "}\n";
  if (d.type == 1 && d.actId == ActiveFbID::SixProperty)
    out += "{wordcolor;00ff00;" + Word("SixProperty", "SixPropertyDesc") + "}\n";
  if (d.actId == ActiveFbID::MoBaiChengZhu) out = FormatText(Word("Worship", "ActvityDesc"), "") + "\n";
  if (d.actId == ActiveFbID::ManyPeoplePk) {
    // The pane's widgets draw this activity's lines, so the shared block is hidden and its
    // collected text dropped.
    UpdataManyPeoplePkPane(c);
    text_block_->SetVisible(false);
    out.clear();
  }
  // The mount dungeon's heading names the star tier chosen earlier in this call; other activities
  // use the record's own award title.
  const std::string heading =
      d.actId == ActiveFbID::MountFuben ? Entry("MountFuben", "text4", mount_fuben_star_) : d.awardTitle;
  if (!heading.empty()) out += "{wordcolor;d3caa1;" + RichTextUtil::Escape(heading) + "}";
  (void)pass;
  RichTextUtil::ParseRichText(text_block_.get(), out, 20);
  LimitRichTextLines(text_block_.get(), kTextMaxLines);
}

void MainuiFbActGuide::OnFlushText(const std::string& area) {
  if (!text_block_) return;
  RichTextUtil::ParseRichText(text_block_.get(),
                              FormatText(Word("Worship", "ActvityDesc"), RichTextUtil::Escape(area)) + "\n", 20);
}

// Needs show_data_ to be set; InitContent, its caller, has checked that.
void MainuiFbActGuide::StartEndlessLines() {
  const std::vector<std::string>& c = show_data_->contentList;
  if (!c.empty()) UpdateEndlessLine(2, c[0], true);
  if (c.size() > 1) UpdateEndlessLine(3, c[1], true);
}

// Lines 2 and 3 of the endless trial: its circle and chest count-downs, or their stop texts.
void MainuiFbActGuide::UpdateEndlessLine(int which, const std::string& line, bool start) {
  engine::Text* label = which == 2 ? line2_label_.get() : line3_label_.get();
  engine::Text* time = which == 2 ? line2_time_.get() : line3_time_.get();
  int& cd = which == 2 ? remain_time_cd2_ : remain_time_cd3_;
  TimerHandle& timer = which == 2 ? timer2_ : timer3_;
  // Compared as a whole line, so the two texts have to match what the record sends character for
  // character.
  const char* stop = which == 2 ? "不再缩圈" : "宝箱不再刷新";
  if (line == stop) {
    cd = 0;
    timer.Cancel();
    label->SetString(line);
    time->SetString("");
    return;
  }
  // An empty line leaves the label and the running count untouched, whereas a line that is neither
  // a number nor the stop text is shown as it is.
  if (line.empty()) return;
  std::optional<int> s = Seconds(line);
  if (!s) {
    label->SetString(line);
    time->SetString("");
    return;
  }
  cd = *s;
  time->SetString(TimeText(cd));
  // The timer and its label are made at the start alone. A later number just replaces cd, and the
  // running timer counts on from it.
  if (start) {
    label->SetString(which == 2 ? Word("CrossActivity", "EndlessTrainNarrow") : "宝箱刷新倒计时：");
    timer = GlobalTimerQuest::AddRunQuest([this, which] { which == 2 ? TimeCountDown2() : TimeCountDown3(); }, 1);
  }
}

void MainuiFbActGuide::TimeCountDown2() {
  if (!show_data_) {
    timer2_.Cancel();
    return;
  }
  remain_time_cd2_ = std::max(0, remain_time_cd2_ - 1);
  line2_time_->SetString(TimeText(remain_time_cd2_));
  if (remain_time_cd2_ == 0) timer2_.Cancel();
}

void MainuiFbActGuide::TimeCountDown3() {
  if (!show_data_) {
    timer3_.Cancel();
    return;
  }
  remain_time_cd3_ = std::max(0, remain_time_cd3_ - 1);
  line3_time_->SetString(TimeText(remain_time_cd3_));
  if (remain_time_cd3_ == 0) timer3_.Cancel();
}

std::string MainuiFbActGuide::GetLine2Text() const { return line2_label_->GetString() + line2_time_->GetString(); }
std::string MainuiFbActGuide::GetLine3Text() const { return line3_label_->GetString() + line3_time_->GetString(); }

void MainuiFbActGuide::FlushContent(const ActivityGuideUpdateRecord& record) {
  if (!layout_) return;
  // An update with no lines, buttons, award states or state changes nothing. The check stands
  // before the text is cleared, or such an update would blank the block.
  if (record.contentList.empty() && record.btnsTypeT.empty() && record.awardStateT.empty() && record.state == 0) return;
  text_block_->ClearElements();
  if (!show_data_) return;
  AddTextToRichText(&record.contentList, 1);
  // Set after the rebuild above, so UpdataMountFubenPane uses the new count from the next rebuild
  // on.
  nor_content_list_num_ = static_cast<int>(record.contentList.size());
  show_data_->state = record.state;
  // An empty button list also counts as a change when the panel has buttons: a record with two
  // buttons loses both on an update that lists none. To keep them, an update has to name them
  // again.
  bool changed = record.btnsTypeT.size() != show_data_->btnsTypeT.size() || !record.btnsTypeT.empty();
  if (changed) {
    show_data_->btnsTypeT = record.btnsTypeT;
    CreateBtns();
  }
  // Follows CreateBtns, which makes the pointing finger along with the first leave button.
  if (show_data_->type == 1 && (show_data_->actId == ActiveFbID::ShiMuShaoZhu || show_data_->actId == 2) &&
      arrow_point_)
    arrow_point_->SetVisible(show_data_->state == 2);
  for (const ActivityGuideAwardState& s : record.awardStateT) {
    // Positions count from 1, so idx 1 is award_list_[0]. A position without a cell is logged and
    // passed over, and the rest are still applied.
    if (s.idx < 1 || static_cast<std::size_t>(s.idx) > award_list_.size()) {
      Log("MainuiFbActGuide: award state for position ", s.idx, " without a cell; skipped");
      continue;
    }
    award_list_[static_cast<std::size_t>(s.idx - 1)]->SetAwardState(s.state);
  }
}

void MainuiFbActGuide::RightClienAndSerRestTime(int /*act_id*/, double end) {
  if (!show_data_) {
    rest_time_binding_.Reset();
    return;
  }
  // The next tick of the main timer works out the time left from this new end moment.
  show_data_->remainTime = end;
}

void MainuiFbActGuide::CleanData() {
  if (!layout_) return;
  OnClickArrawRight();  // slides back open, so the next opening starts expanded
  rest_time_binding_.Reset();
  occupation_timer_.Cancel();
  beast_timer_.Cancel();
  // Has to follow the slide call above, which shows the collapse arrow.
  arrow_left_->SetVisible(false);
  arrow_right_->SetVisible(true);
  DelCountDownTimer();
  timer2_.Cancel();
  timer3_.Cancel();
  show_data_.reset();
  title_->SetString("");
  for (auto* t : {&line2_label_, &line2_time_, &line3_label_, &line3_time_}) (*t)->SetString("");
  text_block_->ClearElements();
  message_block_->ClearElements();
  for (engine::Node* n : {static_cast<engine::Node*>(kill_text_.get()), static_cast<engine::Node*>(kill_bg_.get()),
                          static_cast<engine::Node*>(kill_bar_.get())})
    if (n) n->RemoveFromParent();
  // A null kill_text_ tells SetDesertKillProgInfo to build the three nodes again, so the pointers
  // have to be dropped once the nodes leave the panel.
  kill_text_ = nullptr;
  kill_bg_ = nullptr;
  kill_bar_ = nullptr;
  ClearManyPeoplePkUi();
  occupation_text_->SetString("");
  ClearAwards();
  ClearBtns();
  if (arrow_point_) arrow_point_->RemoveFromParent();
  arrow_point_ = nullptr;
  point_timer_.Cancel();
  // The icon is hidden and kept, and InitBossHomeShowData uses it again.
  if (cd_exit_btn_) {
    cd_exit_btn_->RemoveCountDown();
    cd_exit_btn_->SetBottomContent("");
    cd_exit_btn_->SetVisible(false);
  }
  area_binding_.Reset();
  floor_binding_.Reset();
  nor_content_list_num_.reset();
  // Without a reading the mount dungeon starts at three stars, so the time of the last dungeon
  // must not carry over.
  fuben_sy_time_.reset();
  escort_timer_.Cancel();
  league_timer_.Cancel();
  escort_cd_ = league_cd_ = beast_cd_ = 0;
  if (league_text_) league_text_->RemoveFromParent();
  league_text_ = nullptr;
  mount_fuben_star_ = 3;
}

// ---- buttons ----

void MainuiFbActGuide::ClearBtns() {
  for (auto& [btn, type] : btns_list_) btn->RemoveFromParent();
  btns_list_.clear();
}

// The raw pointers belong to btns_list_. CreateBtns and CleanData empty that list, so they should
// not be held past the next update.
std::vector<engine::Button*> MainuiFbActGuide::GetButtons() const {
  std::vector<engine::Button*> out;
  for (const auto& [btn, type] : btns_list_) out.push_back(btn.get());
  return out;
}

std::vector<double> MainuiFbActGuide::GetButtonXs() const {
  std::vector<double> out;
  for (const auto& [btn, type] : btns_list_) out.push_back(btn->GetPosition().x);
  return out;
}

// Gives the first button of the type, or null when the panel has none; OnEscortCdTime ends its
// count on null.
engine::Button* MainuiFbActGuide::FindBtn(int type) const {
  for (const auto& [btn, t] : btns_list_)
    if (t == type) return btn.get();
  return nullptr;
}

void MainuiFbActGuide::CreateBtns() {
  if (!show_data_) return;
  const ActivityGuidePanelRecord& d = *show_data_;
  // The star layout leaves through the exit picture, so no button row is built for it.
  if (d.type == 1 && (d.actId == ActiveFbID::StrengthFb || d.actId == ActiveFbID::MagicCity)) {
    exit_img_->SetVisible(true);
    return;
  }
  if (d.actId == ActiveFbID::StrengthFb) return;
  exit_img_->SetVisible(false);
  ClearBtns();
  engine::Layout* tex = layout_->TextureLayout();
  const std::size_t n = d.btnsTypeT.size();
  const double y = Size.height - 62 - GetListBgHeight() + 32;
  const std::string kind_word = Entry("Fuben", "FbOrAct", d.type);
  int i = 0;
  for (const ActivityGuideButton& b : d.btnsTypeT) {
    // The range check also protects the lookups below; a skipped type uses up no position.
    if (b.btnType < 1 || b.btnType > kBtnTypeCount) {
      Log("MainuiFbActGuide: button type ", b.btnType, " unknown; skipped");
      continue;
    }
    ++i;
    auto btn = engine::Button::Create(ResPath::GetCommon("btn_4"), ResPath::GetCommon("btn_4"));
    btn->SetName("fb_guide_btn_" + std::to_string(i));
    btn->SetContentSize({110, 44});
    // A single button stands at 147.5, the middle of the 295-wide row. Two stand at 80 and 80 +
    // 263 / 2 = 211.5; three start at 80 and lie about 87.7 apart.
    const double x = n == 1 ? 147.5 : 80 + static_cast<double>(i - 1) * 263.0 / static_cast<double>(n);
    btn->SetPosition(x, y);
    btn->SetTitleFontSize(18);
    btn->SetTitleColor({255, 255, 255});
    std::string title;
    if (b.btnType == 1) {
      const std::string leave = Entry("Fuben", "BtnsTexts", 1);
      // The leave title is formatted with the word for dungeon or activity just when the entry has
      // a placeholder; otherwise it is used as it is.
      title = leave.find('%') != std::string::npos ? FormatText(leave, kind_word) : leave;
    } else if (b.btnType == 3) {
      title = Entry("Fuben", "BtnsTexts", 3);
    } else if (const ButtonCfgRow* row = ButtonRow(b.btnType)) {
      title = row->name.value_or(Entry("Fuben", "BtnsTexts", b.btnType));
      if (MapData::Instance) MapData::Instance->GetNpcList(SceneId());
    } else {
      title = Entry("Fuben", "BtnsTexts", b.btnType);
    }
    btn->SetTitleText(title);
    // Copied as numbers, because FlushContent replaces the button list that b refers to while the
    // handler lives on with the button.
    const int type = b.btnType, kind = d.type;
    btn->AddClickEventListener([this, type, kind](engine::Node*) { OnOpratBtnClick(type, kind); });
    tex->AddChild(btn, 10);
    btns_list_.emplace_back(btn, b.btnType);
    if (b.btnType == 3) {
      engine::RefPtr<engine::AnimSprite> effect =
          HandleRenderUnit::CreateEffect(std::to_string(kDoubleFetchEffect), btn.get());
      effect->SetScaleX(0.4);
      effect->SetScaleY(0.6);
    }
    // Made once and kept when the buttons are rebuilt. It stays hidden until FlushContent sees
    // state 2 in one of the two activities that use it.
    if (b.btnType == 1 && d.actId != 0 && !arrow_point_) {
      arrow_point_ = engine::ImageView::Create(ResPath::GetGuide("figer_point"));
      arrow_point_->SetAnchorPoint({0, 1});
      arrow_point_->SetPosition(x, y);
      arrow_point_->SetVisible(false);
      tex->AddChild(arrow_point_, 20);
      // The flag is held by shared_ptr so that copies of the callback flip the same one. It makes
      // the finger alternate between its two pictures twice a second.
      auto flip = std::make_shared<bool>(false);
      point_timer_ = GlobalTimerQuest::AddRunQuest(
          [this, flip] {
            *flip = !*flip;
            if (arrow_point_) arrow_point_->LoadTexture(ResPath::GetGuide(*flip ? "figer_point1" : "figer_point"));
          },
          0.5);
    }
  }
}

void MainuiFbActGuide::OnFlushBtn(int state) {
  // The next-floor button can be pressed in state 1 and is greyed out in any other.
  for (auto& [btn, type] : btns_list_)
    if (type == kNextFloorBtn) btn->SetEnabled(state == 1);
}

// Numbers with a fixed action are handled in the switch and return. The rest break out of it and
// are treated as walk buttons, which need a table row with an NPC.
void MainuiFbActGuide::OnOpratBtnClick(int btn_type, int kind) {
  const int act = show_data_ ? show_data_->actId : 0;
  ViewManager* vm = ViewManager::Instance;
  auto open = [vm](std::string_view name) {
    if (vm) vm->Open(name);
  };
  switch (btn_type) {
    case 1:
      CreateAlertView(kind);
      return;
    case 2:
      if (Scene::Instance) Scene::Instance->FbActFetchAwardReq(kFetchRateSingle);
      return;
    case 3:
      if (Scene::Instance) Scene::Instance->FbActFetchAwardReq(kFetchRateDouble);
      return;
    case 4: {
      std::string_view win;
      if (act == ActiveFbID::SpringMonsterCome || act == 39) win = ViewName::BossBattleInjureRank;
      else if (act == 41) win = ViewName::CrossUnionScoreRank;
      else if (act == ActiveFbID::ShaDaoRanking) win = ViewName::ShaDaoRanking;
      else if (act == 35) win = ViewName::SupplyContentionScoreView;
      else if (act == 48) win = ViewName::CrossUnionFourelephantRank;
      else if (act == ACTIVITY_DEFINE_KILLER_DRAGON) win = ViewName::FubenSlayDragonView;
      else if (act == ACTIVITY_DEFINE_NIFHTFIFHTING) win = ViewName::FubenMaskFaceView;
      else if (act == 60) win = ViewName::BossBigRank;
      else if (act == 23) win = ViewName::CrossServiceEscortJiFenRankView;
      else if (act == ActiveFbID::KuaFuLianShai || act == ActiveFbID::KuaFuLianShai2)
        win = ViewName::CrossLeagueJiFenView;
      else if (act == ActiveFbID::FengShanWarfare) win = ViewName::FengshanWarfareJifenRankView;
      else if (act == ActiveFbID::KunShouZhiDou) win = ViewName::KunShouZhiDouRankView;
      else if (act == ActiveFbID::CrossViolentChallenge) win = ViewName::CrossViolentChallengeRankView;
      // An activity without a ranking window leaves win empty, and the press then does nothing.
      if (win.empty()) return;
      open(win);
      // The window is opened first and then given its boss id. show_data_ needs no check, because
      // act can be 60 only when there is a record.
      if (act == 60 && vm) vm->FlushView(ViewName::BossBigRank, 0, "all", nlohmann::json{{"bossid", show_data_->page}});
      return;
    }
    case 5:
    case 7:
      if (EscortCtrl* escort = EscortCtrl::Instance) {
        if (btn_type == 5) {
          escort->SendAutoJumpReq();
        } else {
          escort->SendGiveupReq();
        }
      }
      return;
    case 11:
      open(ViewName::StartPalaceReward);
      return;
    case kGuildSecretRealmBtn: {
      MainuiData* data = MainuiData::Instance;
      // The cooldown begins with a request that is sent, not with a refused press. After a press
      // at 100 the end is 130, so a press at 110 shows just the notice and does not move the end.
      if (data && data->GetOnClickCdIsEnd()) {
        secret_realm_actions_.push_back(1);
        GuildCtrl::GuildMiJingActivity(1);
        data->SetBtnOnclickCdEndTime();
        return;
      }
      SysMsgCtrl::Float(Language::Text("Fuben", "TipsOnclickCD"));
      return;
    }
    case 13:
      secret_realm_actions_.push_back(2);
      GuildCtrl::GuildMiJingActivity(2);
      return;
    case kNextFloorBtn:
      FubenCtrl::OnGuideEnterNextFloor();
      return;
    case 15:
      if (act == ActiveFbID::KuaFuLianShai || act == ActiveFbID::KuaFuLianShai2)
        open(ViewName::CrossLeagueMatchListView);
      return;
    case 16:
      if (act == ActiveFbID::ManyPeoplePk) open(ViewName::ManyPeoplePkRankView);
      return;
    case 18:
      open(ViewName::CrossBossTempleView);
      return;
    case 19:
      open(ViewName::GuildBossHitRewardView);
      if (vm && show_data_)
        vm->FlushView(ViewName::GuildBossHitRewardView, 0, "bossId", nlohmann::json::array({show_data_->page}));
      return;
    case 20:
      open(ViewName::DrgonHaulRankView);
      return;
    default:
      break;
  }
  // The walk buttons: to the NPC of the button's row in the current scene.
  const ButtonCfgRow* row = ButtonRow(btn_type);
  // A type without a row and a row without an NPC both end here, before auto-fight is touched.
  if (!row || row->npcId == 0) return;
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  role->SetIsAutoFight(false);
  const int npc = row->npcId;
  // The table's own tile wins over the map's record of the NPC. When neither gives a place, no
  // walk starts.
  std::optional<std::pair<int, int>> at = row->npcPos;
  if (!at && MapData::Instance) {
    if (std::optional<MapNpcRecord> info = MapData::Instance->GetNpcInfo(SceneId(), npc))
      at = std::pair{info->x, info->y};
  }
  if (at) role->LeaveFor(SceneId(), at->first, at->second, MoveEndType::NpcTask, npc, 1);
}

Alert* MainuiFbActGuide::GetAlert() const { return alert_window_.get(); }

void MainuiFbActGuide::CreateAlertView(int kind) {
  if (!show_data_) return;
  // One window is made on first use and kept; its text and its confirm action are set anew on each
  // opening.
  if (!alert_window_) alert_window_ = MakeView<Alert>();
  std::string subject = show_data_->title;
  if (show_data_->actId == ActiveFbID::ShiMuShaoZhu) subject += "\n" + Word("Tip", "TipsShow");
  if (show_data_->actId == 68) subject = SceneName(SceneId());
  alert_window_->SetLableString(FormatText(Word("Mainui", "Bool_Exit"), RichTextUtil::Escape(subject)));
  // Captures the kind by value and not this object, so confirming still works after the panel has
  // dropped its record.
  alert_window_->SetOkFunc([kind] {
    if (Scene::Instance) Scene::Instance->QuitActiveFubenReq(kind);
  });
  alert_window_->Open();
}

void MainuiFbActGuide::ExitFuben() {
  // Leaves at once without asking. The exit picture is shown just for records of type 1, which is
  // the kind sent here.
  if (Scene::Instance) Scene::Instance->QuitActiveFubenReq(1);
}

void MainuiFbActGuide::OnExitBossHome() {
  if (show_bosshome_data_ && Scene::Instance) Scene::Instance->QuitActiveFubenReq(show_bosshome_data_->type);
}

void MainuiFbActGuide::InitBossHomeShowData(const ActivityGuidePanelRecord& record) {
  if (!boss_home_layer_) return;
  // A copy of its own, so the exit icon does not depend on show_data_ or on the caller's record.
  show_bosshome_data_ = record;
  boss_home_layer_->setVisible(true);
  if (!cd_exit_btn_) {
    cd_exit_btn_ = MainUiIcon::CreateMainuiIcon3(boss_home_layer_.get(), "54", nullptr);
    cd_exit_btn_->SetName("cd_exit_btn");
    cd_exit_btn_->AddClickEventListener([this](MainUiIcon*) { OnExitBossHome(); });
  }
  cd_exit_btn_->SetPosition(record.panel_type == ActivePanelType::TypeTwo ? 22 : 0, 0);
  cd_exit_btn_->SetVisible(true);
  cd_exit_btn_->SetBottomContent("", "icon_text_bg");
  cd_exit_btn_->SetBottomBgVisible(true);
  // Placed once the bottom text exists: the icon makes it with its first content.
  cd_exit_btn_->SetBuTTomTextPos(45, 0);
  cd_exit_btn_->SetBottomContentColor(COLOR3B::RED);
  cd_exit_btn_->SetEndTime(record.remainTime);
}

// ---- awards ----

void MainuiFbActGuide::ClearAwards() {
  for (auto& c : award_list_) c->RemoveFromParent();
  award_list_.clear();
}

void MainuiFbActGuide::CreateAwards() {
  // The old cells go even when the new list is empty, so an activity without awards shows none
  // left over.
  ClearAwards();
  if (!show_data_ || show_data_->awardList.empty()) return;
  const double text_h = text_block_->GetLaidOutSize().height;
  // Rows under the text block, 59 apart (the award height 52 plus 7).
  const double first = text_block_->GetPosition().y - text_h - 10 - AwardItemSize.height;
  int i = 0;
  for (const ActivityGuideAward& a : show_data_->awardList) {
    // Fills rows of three from the left: the fifth award has i = 4, so column 1 and row 1, and
    // stands at x 85, 59 below the first row.
    const int col = i % 3, row = i / 3;
    auto cell = engine::MakeRef<FbActGuideRewardRender>();
    cell->Build();
    cell->SetName("fb_guide_award_" + std::to_string(i + 1));
    cell->SetPosition(15 + 70.0 * col, first - 59.0 * row);
    cell->SetData(a);
    layout_->TextureLayout()->AddChild(cell, 5);
    award_list_.push_back(cell);
    ++i;
  }
}

// ---- activity widgets ----

void MainuiFbActGuide::SetEscortCdTime(int seconds) {
  // The old count is cancelled so that a new number from the server starts afresh. The title first
  // changes on the timer's tick, not in this call.
  escort_timer_.Cancel();
  escort_cd_ = seconds;
  escort_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnEscortCdTime(); }, 1);
}

void MainuiFbActGuide::OnEscortCdTime() {
  // Looked up on each tick, because CreateBtns may have replaced the button since the last one.
  engine::Button* btn = FindBtn(kEscortAutoWalkBtn);
  if (!btn) {
    escort_timer_.Cancel();
    return;
  }
  const std::string plain = Entry("Fuben", "BtnsTexts", kEscortAutoWalkBtn);
  if (escort_cd_ > 0) {
    // Drawn before it is lowered: a count of 3 shows 3, 2 and 1 on successive ticks, and the next
    // tick puts the plain title back.
    btn->SetTitleText(plain + "(" + std::to_string(escort_cd_) + "s)");
    --escort_cd_;
    return;
  }
  btn->SetTitleText(plain);
  escort_timer_.Cancel();
  // The finished count is written into the record, so that laying the panel out again from it does
  // not start the old count over.
  if (show_data_ && show_data_->contentList.size() > 1) show_data_->contentList[1] = "0";
}

void MainuiFbActGuide::SetFengShanWarfarenInfo(const std::string& line, bool given) {
  std::vector<std::string> f = Split(line, '/');
  // Only the field before the first slash is used: "45/3" gives 45, and an unreadable field gives
  // 0.
  const int first = f.empty() ? 0 : Seconds(f[0]).value_or(0);
  // A redraw leaves the running count alone. Taking the stored line again each second would hold
  // the count at its start.
  if (given) occupation_cd_ = first;
  if (!occupation_timer_.Active()) {
    occupation_cd_ = first;
    occupation_timer_ = GlobalTimerQuest::AddRunQuest([this] { FengShanWarfarenTimeCountDown(); }, 1);
    FengShanWarfarenTimeCountDown();
  }
}

void MainuiFbActGuide::FengShanWarfarenTimeCountDown() {
  if (occupation_cd_ <= 0) {
    occupation_timer_.Cancel();
    occupation_text_->SetString("");
    return;
  }
  // Lowered before it is drawn, so a start of 45 first shows 44. The text is cleared one tick
  // after zero was drawn.
  --occupation_cd_;
  occupation_text_->SetString(
      FormatText(Word("FengShanWarfare", "ZhanLinTimeText"), TimeUtil::FormatSecond(occupation_cd_)));
}

const std::string& MainuiFbActGuide::GetOccupationText() const { return occupation_text_->GetString(); }

void MainuiFbActGuide::SetKuaFuLianShaiCdTime(const std::string& line) {
  if (!league_text_) {
    league_text_ = engine::RichText::Create();
    league_text_->SetName("fb_guide_league");
    league_text_->SetWrapWidth(370);
    league_text_->SetAnchorPoint({0, 1});
    league_text_->SetPosition(10, Size.height - 94);
    layout_->TextLayout()->AddChild(league_text_);
  }
  // Stopped even when the new line is plain text, or the old timer would write over that text on
  // its next tick.
  league_timer_.Cancel();
  if (std::optional<int> s = Seconds(line)) {
    league_cd_ = *s;
    league_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnkuaFuLianShaiCdTime(); }, 1);
    // Draws at once; otherwise the line would stay empty or old for a second.
    OnkuaFuLianShaiCdTime();
    return;
  }
  RichTextUtil::ParseRichText(league_text_.get(),
                              FormatText(Word("Fuben", "kuaFuLianShaiTime"), RichTextUtil::Escape(line)), 20);
}

void MainuiFbActGuide::OnkuaFuLianShaiCdTime() {
  if (league_cd_ > 0) {
    RichTextUtil::ParseRichText(
        league_text_.get(), FormatText(Word("Fuben", "kuaFuLianShaiTime"), TimeUtil::FormatSecond(league_cd_, 2)), 20);
    --league_cd_;
    return;
  }
  league_timer_.Cancel();
  // As with the escort count, the record gets "0" so a new layout does not begin the finished
  // count again.
  if (show_data_ && !show_data_->contentList.empty()) show_data_->contentList[0] = "0";
}

std::string MainuiFbActGuide::GetLeagueText() const {
  std::string out;
  if (league_text_)
    for (const auto& s : league_text_->GetElements()) out += s.text;
  return out;
}

void MainuiFbActGuide::SetHunShouZhiDouCdTime(int seconds) {
  // Shares league_text_ with the league activity but has its own timer and count; CleanData
  // removes the node and stops both timers.
  if (!league_text_) {
    league_text_ = engine::RichText::Create();
    league_text_->SetWrapWidth(370);
    league_text_->SetAnchorPoint({0, 1});
    league_text_->SetPosition(10, Size.height - 94);
    layout_->TextLayout()->AddChild(league_text_);
  }
  beast_timer_.Cancel();
  beast_cd_ = seconds;
  beast_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnHunShouZhiDouCdTime(); }, 1);
  OnHunShouZhiDouCdTime();
}

void MainuiFbActGuide::OnHunShouZhiDouCdTime() {
  if (beast_cd_ > 0) {
    RichTextUtil::ParseRichText(league_text_.get(),
                                FormatText(Word("Fuben", "KunShouZhiDouBoss"), TimeUtil::FormatSecond(beast_cd_)), 20);
    --beast_cd_;
    return;
  }
  beast_timer_.Cancel();
  if (show_data_ && !show_data_->contentList.empty()) show_data_->contentList[0] = "0";
}

void MainuiFbActGuide::SetDesertKillProgInfo(const std::string& line) {
  // One pointer stands for all three nodes, since they are made and dropped together. The y of 100
  // is provisional: InitContent moves them once the background height is known.
  if (!kill_text_) {
    const double x = 147;
    kill_bg_ = engine::ImageView::Create(ResPath::GetCommon("prog_2"));
    kill_bg_->SetName("fb_guide_kill_bg");
    kill_bg_->SetScale9Enabled(true);
    kill_bg_->SetAnchorPoint({0.5, 0.5});
    kill_bg_->SetContentSize({210, 26});
    kill_bg_->SetPosition(x, 100);
    layout_->TextureLayout()->AddChild(kill_bg_, 6);
    kill_bar_ = engine::LoadingBar::Create(ResPath::GetCommon("prog_1_progress"), 0);
    kill_bar_->SetName("fb_guide_kill_bar");
    kill_bar_->SetContentSize({205, 18});
    kill_bar_->SetAnchorPoint({0.5, 0.5});
    kill_bar_->SetPosition(x, 100);
    layout_->TextureLayout()->AddChild(kill_bar_, 7);
    kill_text_ = engine::Text::Create("", 18);
    kill_text_->SetName("fb_guide_kill_text");
    kill_text_->SetTextAreaSize({220, 22});
    kill_text_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
    kill_text_->SetPosition(x, 100);
    layout_->TextLayout()->AddChild(kill_text_, 8);
  }
  std::vector<std::string> p = Split(line, '/');
  if (p.empty()) {
    kill_text_->SetString("");
    kill_bar_->SetVisible(false);
    kill_bg_->SetVisible(false);
    return;
  }
  kill_text_->SetString(line);
  kill_bar_->SetVisible(true);
  kill_bg_->SetVisible(true);
  // "30/120" fills the bar to 25. A line without a slash has no total and leaves the bar at 0,
  // though its text is still shown.
  kill_bar_->SetPercent(Percent(p[0], p.size() > 1 ? p[1] : ""));
}

void MainuiFbActGuide::FlushMagicCityOther(double seconds_left) {
  if (!show_data_) return;
  double total = MagicCityData::GetTime(show_data_->page);
  // Keeps the division from a zero total when the page has no time set.
  if (total <= 0) total = 1;
  // The bar shows the share of time left: 60 of 240 seconds give 25.
  prog_bar_->SetPercent(std::clamp(seconds_left / total * 100.0, 0.0, 100.0));
  StarChange(MagicCityData::GetstarNum(show_data_->page, seconds_left));
}

void MainuiFbActGuide::StarChange(int count) {
  // Held to 0 to 3, the number of star pictures. A count of 2 lights the first two and shows the
  // third as locked.
  star_count_ = std::clamp(count, 0, 3);
  for (std::size_t i = 0; i < stars_.size(); ++i)
    stars_[i]->LoadTexture(ResPath::GetCommon(static_cast<int>(i) < star_count_ ? "star_0_select" : "star_0_lock"));
}

void MainuiFbActGuide::UpdataMountFubenPane() {
  if (!show_data_) return;
  ActivityGuidePanelRecord& d = *show_data_;
  TablePtr cfg = NamedTables::Get("RideFubenConfig");
  const nlohmann::json* row = nullptr;
  if (cfg && cfg->is_object())
    if (auto f = cfg->find("fubens");
        f != cfg->end() && f->is_array() && d.page >= 1 && static_cast<std::size_t>(d.page) <= f->size())
      row = &(*f)[static_cast<std::size_t>(d.page - 1)];
  double total = 0, two = 0, three = 0;
  if (row && row->contains("star") && (*row)["star"].is_array() && (*row)["star"].size() >= 3) {
    // The array holds the full time and then the time allowed for two and for three stars. With
    // 300, 200 and 100, t3 is 200 and t2 is 100: 250 seconds left give three stars, 150 give two
    // and 80 give one. Exactly 200 left already gives two, because the comparison is strict.
    const auto& s = (*row)["star"];
    total = s[0].is_number() ? s[0].get<double>() : 0;
    two = s[1].is_number() ? s[1].get<double>() : 0;
    three = s[2].is_number() ? s[2].get<double>() : 0;
  }
  const double t3 = total - three, t2 = total - two;
  // The star lines go right after the lines of the last update, or after one line before any
  // update: with n = 1 the list is lengthened to 3 and positions 1 and 2 are written.
  const std::size_t n = static_cast<std::size_t>(std::max(0, nor_content_list_num_.value_or(1)));
  if (d.contentList.size() < n + 2) d.contentList.resize(n + 2);
  if (!fuben_sy_time_ || *fuben_sy_time_ > t3) {
    mount_fuben_star_ = 3;
    d.contentList[n] = FormatText(Word("MountFuben", "text1"), TimeUtil::FormatSecond(t3, 2));
  } else if (*fuben_sy_time_ > t2) {
    mount_fuben_star_ = 2;
    d.contentList[n] = FormatText(Word("MountFuben", "text1"), TimeUtil::FormatSecond(t2, 2));
  } else {
    mount_fuben_star_ = 1;
    d.contentList[n] = Word("MountFuben", "text3");
  }
  d.contentList[n + 1] = FormatText(Word("MountFuben", "text2"), mount_fuben_star_);
  // Until the first tick the cells already show the three-star awards, so there is nothing to
  // refill.
  if (!fuben_sy_time_ || award_list_.empty()) return;
  // The cells follow the star still within reach.
  const std::vector<ActivityGuideAward> awards = MountStarAwards(d.page, mount_fuben_star_);
  for (std::size_t i = 0; i < award_list_.size(); ++i) {
    // A lower tier may give fewer awards than there are cells; the surplus cells are hidden, not
    // removed, so a later call can show them again.
    award_list_[i]->SetVisible(i < awards.size());
    if (i < awards.size()) award_list_[i]->SetData(awards[i]);
  }
}

void MainuiFbActGuide::UpdataManyPeoplePkPane(const std::vector<std::string>& lines) {
  // Built on the first call and then only refilled; ClearManyPeoplePkUi empties pk_rows_, which
  // makes the next call build again.
  if (pk_rows_.empty()) {
    for (int i = 0; i < 3; ++i) {
      auto t = engine::Text::Create("", 20);
      t->SetAnchorPoint({0, 0.5});
      t->SetTextAreaSize({400, 24});
      t->SetPosition(0, -22.0 * i);
      pk_pane_->AddChild(t);
      pk_rows_.push_back(t);
    }
    auto track = engine::ImageView::Create(ResPath::GetCommon("prog_1"));
    track->SetName("fb_guide_pk_bar_bg");
    track->SetScale9Enabled(true);
    track->SetContentSize({260, 22});
    track->SetAnchorPoint({0.5, 0.5});
    track->SetPosition(130, -80);
    pk_pane_->AddChild(track);
    pk_bar_ = engine::LoadingBar::Create(ResPath::GetCommon("prog_1_progress"), 0);
    pk_bar_->SetName("fb_guide_pk_bar");
    pk_bar_->SetContentSize({240, 18});
    pk_bar_->SetAnchorPoint({0.5, 0.5});
    pk_bar_->SetPosition(130, -80);
    pk_pane_->AddChild(pk_bar_, 1);
    pk_bar_text_ = engine::Text::Create("", 20);
    pk_bar_text_->SetTextAreaSize({260, 24});
    pk_bar_text_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
    pk_bar_text_->SetPosition(130, -80);
    pk_pane_->AddChild(pk_bar_text_, 2);
    pk_rich_ = engine::RichText::Create();
    pk_rich_->SetWrapWidth(280);
    pk_rich_->SetVerticalSpace(5);
    pk_rich_->SetAnchorPoint({0, 1});
    pk_rich_->SetPosition(0, -100);
    pk_pane_->AddChild(pk_rich_);
  }
  pk_pane_->SetVisible(true);
  auto at = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  for (std::size_t i = 0; i < 3; ++i) pk_rows_[i]->SetString(at(i));
  std::vector<std::string> p = Split(at(3), '/');
  // "40/50" fills the bar to 80; a line without a slash leaves it at 0.
  pk_bar_->SetPercent(p.size() >= 2 ? Percent(p[0], p[1]) : 0);
  pk_bar_text_->SetString(at(3));
  RichTextUtil::ParseRichText(pk_rich_.get(), at(4), 20);
}

void MainuiFbActGuide::ClearManyPeoplePkUi() {
  if (!pk_pane_) return;
  pk_pane_->SetVisible(false);
  // Takes the widgets off the pane, after which the pointers below are dropped so that nothing
  // writes to nodes no longer shown.
  pk_pane_->RemoveAllChildren();
  pk_rows_.clear();
  pk_bar_ = nullptr;
  pk_bar_text_ = nullptr;
  pk_rich_ = nullptr;
}
