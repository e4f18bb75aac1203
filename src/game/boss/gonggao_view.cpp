/*
 * Shows a bulletin whose type decides its look, its height and whether it counts down. A flush
 * picks the type, ShowBulletin fetches the record and chooses the widgets, and for types 3 and 4 a
 * one-second timer runs CountdownStep until the end time passes and the window closes itself.
 * Guild and recycle messages come through the same flush but write their text directly. The
 * countdown depends on the stored type, text and end time, so these must be set before it steps.
 */
#include "game/boss/gonggao_view.h"

#include <cmath>
#include <limits>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
// The first parameter of a flush key: lists arrive keyed from "1".
const nlohmann::json* FirstParam(const nlohmann::json& params) {
  // Both {"1": 4} and [4] yield a pointer to 4. The pointer leads into params and is valid only as
  // long as params is; an empty list gives null.
  if (params.is_object()) {
    auto it = params.find("1");
    return it == params.end() ? nullptr : &*it;
  }
  if (params.is_array() && !params.empty()) return &params[0];
  return nullptr;
}
}  // namespace

GongGaoView::GongGaoView(std::string_view view_name) : XuiBaseView(view_name) {
  is_modal = false;
  can_penetrate = true;
  is_async_load = true;
  texture_path_list = {"res/xui/operate_activity.png"};
  config_tab = {XuiConfigEntry{"common_gonggao_ui_cfg", 1, {0}}};
}

// On a screen 768 high, type 2 stands at 125, type 5 at 704 and the rest at 634.
double GongGaoView::PaneHeight(int type, double screen_height) {
  if (type == 2) return kType2Height;
  if (type == 5) return screen_height - kType5Offset;
  return screen_height - kTopOffset;
}

void GongGaoView::LoadCallBack(int, int loaded_times) {
  // A later load must not run this again, or the pane would get a second set of images and digits.
  if (loaded_times > 1) return;
  engine::Node* pane = GetNode("gogaoPane");
  if (!pane) return;
  // Nodes start hidden, and ShowBulletin reveals them for type 4. Without a placeholder a node is
  // still added, at its default position.
  auto place = [this, pane](engine::RefPtr<engine::Node> node, std::string_view ph) {
    if (auto p = GetPlaceholder(ph)) node->SetPosition(p->x, p->y);
    node->SetVisible(false);
    pane->AddChild(node);
  };
  title_img_ = engine::ImageView::Create(ResPath::GetOperateActsRes("word_13"));
  tail_img_ = engine::ImageView::Create(ResPath::GetOperateActsRes("word_14"));
  num_bar_ = NumberBar::Create();
  num_bar_->SetRootPath(ResPath::GetCommonPath("num_102_"));
  num_bar_->SetGravity(NumberBarGravity::Center);
  num_bar_->SetSpace(-3);
  num_bar_->SetNumber(0);
  place(title_img_, "ph_word_title");
  place(tail_img_, "ph_cd_tail");
  place(num_bar_, "ph_cd_numbar");
}

void GongGaoView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void GongGaoView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Stops the countdown with the window, so no step runs on a closed bulletin.
  timer_.Cancel();
}

void GongGaoView::ShowIndexCallBack(int tab) { Flush(tab, "all"); }

void GongGaoView::OnFlush(const nlohmann::json& param_t, int) {
  // A guild_act flush hides the background, so each flush begins by showing it again.
  if (engine::Node* bg = GetNode("img_gonggao_bg")) bg->SetVisible(true);
  // Type 1 is the default, used when "all" comes alone or sub_index holds no integer. One param_t
  // may carry several keys; they are handled in order, and a later one overwrites the text of an
  // earlier one.
  int type = 1;
  if (auto it = param_t.find("sub_index"); it != param_t.end())
    if (const nlohmann::json* t = FirstParam(*it); t && t->is_number_integer()) type = t->get<int>();
  if (param_t.contains("all") || param_t.contains("sub_index")) ShowBulletin(type);
  if (auto it = param_t.find("guild_act"); it != param_t.end()) {
    std::string text;
    if (const nlohmann::json* t = FirstParam(*it); t && t->is_string()) text = t->get<std::string>();
    if (engine::Node* bg = GetNode("img_gonggao_bg")) bg->SetVisible(false);
    if (engine::Node* c = GetNode("txt_content_desc")) c->SetVisible(true);
    SetContent(text, 26, COLOR3B::GREEN);
  }
  if (auto it = param_t.find("recycle"); it != param_t.end()) ShowRecycle(*it);
}

void GongGaoView::ShowBulletin(int type) {
  shown_type_ = type;
  const GongGaoRecord rec = BossData::Instance ? BossData::Instance->GetContentData(type) : GongGaoRecord{"", type, 0};
  content_ = rec.content_desc;
  const bool digits = type == 4;
  if (engine::Node* c = GetNode("txt_content_desc")) c->SetVisible(!digits);
  for (engine::Node* n : {static_cast<engine::Node*>(title_img_.get()), static_cast<engine::Node*>(tail_img_.get()),
                          static_cast<engine::Node*>(num_bar_.get())})
    if (n) n->SetVisible(digits);
  if (type == 3 || type == 4) {
    // A running timer is kept, so repeated flushes don't stack up steps within the same second.
    if (!timer_.Active()) timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CountdownStep(); }, 1));
    // Must come before the step below, which would otherwise measure against the previous end time
    // and might close the window. Calling the step directly shows the first value without waiting
    // a second.
    end_time_ = rec.remain_time;
    CountdownStep();
  } else {
    SetContent(content_, 22);
  }
  if (engine::Node* pane = GetNode("gogaoPane"); pane && HandleRenderUnit::Instance)
    pane->SetPositionY(PaneHeight(type, HandleRenderUnit::Instance->GetHeight()));
}

void GongGaoView::CountdownStep() {
  const double remaining = end_time_ - Status::NowTime;
  // Exactly 0 is still displayed: with an end time of 100, the step at 100 shows zero and the one
  // at 101 closes the window.
  if (remaining < 0) {
    timer_.Cancel();
    Close();
    return;
  }
  if (shown_type_ == 3) {
    std::string left = TimeUtil::FormatSecond2Str(remaining);
    if (left.empty()) left = "0" + Language::GetByKey("Common", "TimeList", "s").value_or("");
    SetContent(FormatText(content_, left), 22);
  } else if (shown_type_ == 4 && num_bar_) {
    // A bulletin may last past any int range; the digits stop at the largest.
    const double capped = std::min(remaining, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    num_bar_->SetNumber(static_cast<std::int64_t>(capped));
  }
}

void GongGaoView::ShowRecycle(const nlohmann::json& r) {
  if (!r.is_object()) return;
  auto num = [&r](const char* key) -> std::optional<double> {
    auto it = r.find(key);
    if (it == r.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
  };
  auto dv = r.find("destiny_vale");
  const std::optional<double> exp = num("exp"), shield = num("shield");
  // exp and shield must be numbers, while destiny_vale need only be present and neither null nor
  // false; a value that isn't a number counts as 1.
  if (!exp || !shield || dv == r.end() || dv->is_null() || (dv->is_boolean() && !dv->get<bool>())) return;
  const double destiny = dv->is_number() ? dv->get<double>() : 1;
  const double melt = num("melt_value").value_or(0);
  // Zero amounts drop out of the sentence. With exp 500, shield 0, destiny_vale 3 and no
  // melt_value, only the exp and the RewardData_2 piece carry text.
  auto piece = [](const char* key, double v) {
    return v == 0 ? std::string() : FormatText(Language::Text("Bag", key), static_cast<std::int64_t>(v));
  };
  SetContent(FormatText(Language::Text("Bag", "RewardData"), static_cast<std::int64_t>(*exp),
                        piece("RewardData_1", *shield), piece("RewardData_2", destiny), piece("RewardData_3", melt)),
             22);
}

void GongGaoView::SetContent(const std::string& text, double size, COLOR3B colour) {
  if (auto* rich = GetNode<engine::RichText>("txt_content_desc")) RichTextUtil::ParseRichText(rich, text, size, colour);
}

void GongGaoView::ReleaseCallBack() {
  timer_.Cancel();
  title_img_ = nullptr;
  tail_img_ = nullptr;
  num_bar_ = nullptr;
}
