/*
 * Fills and animates the siege panel. UpdateData is the entry for data: it stores the record,
 * restarts both countdowns and hands the ranking to the row cells, while CleanData blanks the
 * panel without destroying it. The siege's time counts down inside the stored record, the
 * occupation time in a separate member. The panel and its button column are two layouts that the
 * arrows slide together, so code that moves or hides one must treat the other too.
 */
#include "game/mainui/mainui_sbk_act_guide.h"

#include <algorithm>

#include "core/render_unit.h"
#include "game/common/pressed_scale.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_view.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
// Shared by the slides and by the delay that shows the expand arrow, so the arrow appears as the
// collapse ends.
constexpr double kMoveSeconds = 0.3;

// A missing key or a value that is no number reads as 0, which callers take as no time left.
// Fractions are cut: 12.9 gives 12.
std::int64_t JsonSeconds(const nlohmann::json& v, const char* key) {
  auto it = v.find(key);
  if (it == v.end() || !it->is_number()) return 0;
  return it->is_number_integer() ? it->get<std::int64_t>() : static_cast<std::int64_t>(it->get<double>());
}

std::string Plain(const engine::RichText* t) {
  std::string out;
  if (t)
    for (const auto& s : t->GetElements()) out += s.text;
  return out;
}
}  // namespace

// Name and score are anchored at their middle, so their x is the left edge plus half the width:
// the name box starts at 70 and is 150 wide, hence 70 + 75.
void GuildRankCell::CreateChild() {
  SetContentSize({294, 20});
  auto make = [this](double x, double w, engine::Vec2 anchor) {
    auto t = engine::Text::Create("", 18);
    t->SetContentSize({w, 20});
    t->SetAnchorPoint(anchor);
    t->SetPosition(x, 10);
    AddChild(t);
    return t;
  };
  index_ = make(10, 50, {0, 0.5});
  name_ = make(70 + 75, 150, {0.5, 0.5});
  score_ = make(185 + 50, 100, {0.5, 0.5});
}

// A row set to an empty std::any comes through here with no data and is blanked; that is how
// UpdateData and CleanData clear rows.
void GuildRankCell::OnFlush() {
  const nlohmann::json* e = GetDataAs<nlohmann::json>();
  if (!e || !e->is_object()) {
    index_->SetString("");
    name_->SetString("");
    score_->SetString("");
    return;
  }
  // The rank is not part of the server's row: UpdateData writes index into its copy of the list.
  index_->SetString(std::to_string(e->value("index", 0)));
  auto name = e->find("guild_name");
  name_->SetString(name != e->end() && name->is_string() ? name->get<std::string>() : "");
  // The score as the server wrote it: a number of any kind, or a text.
  auto jf = e->find("jifen");
  if (jf == e->end() || !(jf->is_number() || jf->is_string())) score_->SetString("");
  else score_->SetString(jf->is_string() ? jf->get<std::string>() : jf->dump());
}

// Returns an empty text for a cell not built yet or a blank row, rather than the two separating
// spaces.
std::string GuildRankCell::GetRowText() const {
  if (!index_) return "";
  const std::string joined = index_->GetString() + name_->GetString() + score_->GetString();
  return joined.empty() ? "" : index_->GetString() + " " + name_->GetString() + " " + score_->GetString();
}

void MainuiSbkActGuide::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double top = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  const double w = MainuiFbActGuide::Size.width, h = MainuiFbActGuide::Size.height;
  layout_ = MainuiMultiLayout::CreateMultiLayout(VIEW_BORDER_RECT.l, top - 190, {0, 1}, {w, h}, root, 0);
  layout_->SetName("sbk_guide_panel");
  layout_->setVisible(false);
  // The column overlaps the panel's right edge by 10 and is a layout of its own, so it can stay at
  // the screen edge when the panel slides out.
  btn_column_ = MainuiMultiLayout::CreateMultiLayout(VIEW_BORDER_RECT.l + w - 10, top - 200, {0, 1}, {w, h}, root, 0);
  btn_column_->setVisible(false);
  arrow_left_ = engine::Button::Create(ResPath::GetMainui("task_arrow_left"));
  arrow_left_->SetName("sbk_arrow_left");
  arrow_left_->SetPosition(26, h - 26);
  SetPressedScale(*arrow_left_, 1.05);
  arrow_left_->AddClickEventListener([this](engine::Node*) { OnClickArrawLeft(); });
  btn_column_->TextureLayout()->AddChild(arrow_left_);
  // The expand arrow is the collapse arrow mirrored.
  arrow_right_ = engine::Button::Create(ResPath::GetMainui("task_arrow_left"));
  arrow_right_->SetName("sbk_arrow_right");
  arrow_right_->SetPosition(26, h - 26);
  arrow_right_->SetScaleX(-1);
  SetPressedScale(*arrow_right_, 1.05);
  arrow_right_->SetVisible(false);
  arrow_right_->AddClickEventListener([this](engine::Node*) { OnClickArrawRight(); });
  btn_column_->TextureLayout()->AddChild(arrow_right_, 1);
  // The team part hangs in the button column and so moves and hides with it.
  team_.Init(btn_column_.get(), 0, 143);

  engine::Layout* tex = layout_->TextureLayout();
  engine::Layout* text = layout_->TextLayout();
  auto title_bg = engine::ImageView::Create(ResPath::GetMainui("task_btn_bg1"));
  title_bg->SetScale9Enabled(true);
  title_bg->SetAnchorPoint({0.5, 0.5});
  title_bg->SetContentSize({294, 42});
  title_bg->SetPosition(w / 2, h - 21);
  tex->AddChild(title_bg);
  auto title = engine::Text::Create(Language::Get("WangChengZhengBa", "TabGrop", 1).value_or(""), 24);
  title->SetName("sbk_guide_title");
  title->SetPosition(w / 2, h - 21);
  text->AddChild(title);
  auto bg = engine::ImageView::Create(ResPath::GetMainui("task_bg"));
  bg->SetScale9Enabled(true);
  bg->SetAnchorPoint({0, 1});
  bg->SetContentSize({294, 170});
  bg->SetPosition(0, h - 44);
  tex->AddChild(bg, -1);
  // Makes a fixed yellow label at x 10 and an empty value text at x 150 on the same line, and
  // returns the value so the caller can keep it for updates.
  auto row = [&](const std::string& label, double y, const char* name, double size) {
    auto l = engine::Text::Create(label, 20);
    l->SetAnchorPoint({0, 0.5});
    l->SetPosition(10, y);
    l->SetTextColor({0xff, 0xff, 0x00});
    text->AddChild(l);
    auto v = engine::Text::Create("", size);
    v->SetName(name);
    v->SetAnchorPoint({0, 0.5});
    v->SetPosition(150, y);
    text->AddChild(v);
    return v;
  };
  rest_time_ = row(Language::Get("Common", "RemainTime").value_or(""), h - 64, "sbk_rest_time", 20);
  holder_ = row(Language::Get("WangChengZhengBa", "CurZhanLing").value_or(""), h - 88, "sbk_holder", 18);
  temporary_time_ =
      row(Language::Get("WangChengZhengBa", "OccupyTimeText").value_or(""), h - 112, "sbk_occupy_time", 20);
  header_ = engine::RichText::Create();
  header_->SetName("sbk_rank_header");
  header_->SetAnchorPoint({0, 1});
  header_->SetPosition(10, h - 124);
  text->AddChild(header_);
  // More rows are built than UpdateData fills: five stand, at most three get data. Each lies 20
  // below the one before and starts blank.
  for (int i = 0; i < kRows; ++i) {
    auto cell = engine::MakeRef<GuildRankCell>();
    cell->Build();
    cell->SetName("sbk_rank_row_" + std::to_string(i + 1));
    cell->SetPosition(0, h - 168 - 20.0 * i);
    text->AddChild(cell);
    cell->SetData(std::any());
    paimin_list_.push_back(cell);
  }
}

// The timers go first because their callbacks write to the texts and arrows of the layouts removed
// below.
void MainuiSbkActGuide::DeleteMe() {
  DelCountDownTimer();
  move_timer_.Cancel();
  team_.DeleteMe();
  paimin_list_.clear();
  if (layout_) layout_->removeFromParent();
  if (btn_column_) btn_column_->removeFromParent();
  layout_.reset();
  btn_column_.reset();
  MainuiPart::DeleteMe();
}

void MainuiSbkActGuide::SetVisible(bool flag) {
  if (layout_) layout_->setVisible(flag);
  if (btn_column_) btn_column_->setVisible(flag);
}

void MainuiSbkActGuide::DelCountDownTimer() {
  count_down_timer_.Cancel();
  temporary_down_timer_.Cancel();
}

// A record that is not an object leaves the panel as it is. The record is copied, so counting down
// and adding ranks does not touch the caller's data.
void MainuiSbkActGuide::UpdateData(const nlohmann::json& record) {
  if (!layout_ || !record.is_object()) return;
  const nlohmann::json old_rows = show_data_.is_object() && show_data_.contains("other_guild_list")
                                      ? show_data_["other_guild_list"]
                                      : nlohmann::json();
  show_data_ = record;
  // Both old countdowns must stop before new ones start, or they would go on running against the
  // new record.
  DelCountDownTimer();
  if (JsonSeconds(show_data_, "remain_time") > 0)
    count_down_timer_ = GlobalTimerQuest::AddRunQuest([this] { SetRestTime(-1); }, 1);
  auto holder = show_data_.find("cur_guild_name");
  holder_->SetString(holder != show_data_.end() && holder->is_string() ? holder->get<std::string>() : "");
  RichTextUtil::ParseRichText(
      header_.get(),
      FormatText("{wordcolor;ffcc00;%18s%17s}\n", Language::Get("WangChengZhengBa", "GuildRank").value_or(""),
                 Language::Get("WangChengZhengBa", "JiFen").value_or("")),
      18);
  SetTemporaryCountDownTimer(JsonSeconds(show_data_, "temporary_time"));
  auto list = show_data_.find("other_guild_list");
  // A record without a ranking leaves the rows showing what they had.
  if (list == show_data_.end() || !list->is_array()) return;
  const std::size_t n = std::min<std::size_t>(list->size(), kShownRows);
  // Runs over all the cells, not just the filled ones, so a shorter list clears old rows: two
  // guilds fill rows 1 and 2 and blank 3 to 5, and seven guilds fill the first three.
  for (std::size_t i = 0; i < paimin_list_.size(); ++i) {
    if (i < n && (*list)[i].is_object()) {
      (*list)[i]["index"] = static_cast<int>(i + 1);
      paimin_list_[i]->SetData((*list)[i]);
    } else {
      paimin_list_[i]->SetData(std::any());
    }
  }
  (void)old_rows;
}

// Takes the time from the stored record, adds step and writes it back, so the record holds the
// count. With 1 second left the next tick shows 0, and the one after reaches -1, which leaves the
// text alone and stops both countdowns.
void MainuiSbkActGuide::SetRestTime(int step) {
  std::int64_t left = JsonSeconds(show_data_, "remain_time") + step;
  show_data_["remain_time"] = left;
  if (left >= 0) {
    rest_time_->SetString(TimeUtil::FormatSecond(static_cast<double>(left), 2));
    return;
  }
  DelCountDownTimer();
}

// Zero or less clears the text at once and starts no timer; UpdateData has already stopped the old
// one.
void MainuiSbkActGuide::SetTemporaryCountDownTimer(std::int64_t seconds) {
  temporary_cd_time_ = seconds;
  if (seconds > 0) {
    temporary_down_timer_.Cancel();
    temporary_down_timer_ = GlobalTimerQuest::AddRunQuest([this] { SetTemporaryRestTime(); }, 1);
    return;
  }
  temporary_time_->SetString("");
}

// Lowers the count before showing it: from 2 the ticks show 1, then 0, and the next one clears the
// text.
void MainuiSbkActGuide::SetTemporaryRestTime() {
  if (temporary_cd_time_ > 0) {
    --temporary_cd_time_;
    temporary_time_->SetString(TimeUtil::FormatSecond(static_cast<double>(temporary_cd_time_), 2));
    return;
  }
  temporary_time_->SetString("");
}

void MainuiSbkActGuide::CleanData() {
  if (!layout_) return;
  DelCountDownTimer();
  header_->ClearElements();
  holder_->SetString("");
  for (auto& cell : paimin_list_) cell->SetData(std::any());
}

std::string MainuiSbkActGuide::GetHeaderText() const { return Plain(header_.get()); }

std::vector<std::string> MainuiSbkActGuide::GetRowTexts() const {
  std::vector<std::string> out;
  for (const auto& c : paimin_list_) out.push_back(c->GetRowText());
  return out;
}

void MainuiSbkActGuide::OnClickArrawLeft() {
  if (!layout_) return;
  collapsed_ = true;
  // An unfinished slide is stopped first, so a quick second click does not leave two moves pulling
  // at one layout.
  layout_->stopAllActions();
  btn_column_->stopAllActions();
  layout_->MoveTo(kMoveSeconds, -MainuiFbActGuide::Size.width, layout_->getPositionY().value_or(0));
  btn_column_->MoveTo(kMoveSeconds, VIEW_BORDER_RECT.l, btn_column_->getPositionY().value_or(0));
  // The expand arrow waits for the slide to finish; OnClickArrawRight cancels the wait so the
  // arrow cannot turn up on an open panel.
  move_timer_ = GlobalTimerQuest::AddDelayTimer([this] { arrow_right_->SetVisible(true); }, kMoveSeconds);
}

void MainuiSbkActGuide::OnClickArrawRight() {
  if (!layout_) return;
  collapsed_ = false;
  move_timer_.Cancel();
  layout_->stopAllActions();
  btn_column_->stopAllActions();
  layout_->MoveTo(kMoveSeconds, 0, layout_->getPositionY().value_or(0));
  btn_column_->MoveTo(kMoveSeconds, VIEW_BORDER_RECT.l + MainuiFbActGuide::Size.width - 10,
                      btn_column_->getPositionY().value_or(0));
  arrow_right_->SetVisible(false);
}
