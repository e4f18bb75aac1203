#include "game/fuhuo/fuhuo_view.h"

#include <cmath>
#include <utility>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "core/map_zone_type.h"
#include "core/render_unit.h"
#include "engine/list_view.h"
#include "engine/platform/utf8.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/xui.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/fuhuo/fuhuo_data.h"
#include "game/fuhuo/realive_type.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

constexpr COLOR3B kKillerColour{214, 12, 10};
constexpr COLOR3B kCostColour{169, 165, 140};

engine::Color3B C3(COLOR3B c) { return engine::Color3B{c.r, c.g, c.b}; }

// A whole number of a start-up table's nested field; `def` without one.
std::int64_t TableInt(std::string_view table, std::string_view outer, std::string_view inner, std::int64_t def) {
  TablePtr doc = NamedTables::Get(table);
  if (!doc || !doc->is_object()) return def;
  auto o = doc->find(outer);
  if (o == doc->end() || !o->is_object()) return def;
  return FieldInt<std::int64_t>(*o, inner).value_or(def);
}

bool InBtnNameChangeScene(int scene_id) {
  TablePtr doc = NamedTables::Get("CLientFuHuoBtnNameChange");
  if (!doc || !doc->is_object()) return false;
  auto it = doc->find(std::to_string(scene_id));
  return it != doc->end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// ---- FuhuoView ----

FuhuoView::FuhuoView() {
  is_async_load = false;
  is_modal = true;
  config_tab = {XuiConfigEntry{"fuhuo_ui_cfg", 1, {0}}};
}

void FuhuoView::SetKillerName(std::string name) {
  killer_name_ = std::move(name);
  Flush();
}

std::string FuhuoView::SafeKillerName() const { return RichTextUtil::Escape(engine::utf8::Valid(killer_name_)); }

void FuhuoView::LoadCallBack(int, int loaded_times) {
  if (loaded_times <= 1) {
    XUI::AddClickEventListener(GetNode("btn_manhuo"), [](engine::Node*) {
      const bool activity = Scene::Instance && Scene::Instance->IsActivityReliveScene();
      FuhuoCtrl::SendFuhuoReq(activity ? REALIVE_TYPE::REALIVE_TYPE_SHUIJING : REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD);
    });
    XUI::AddClickEventListener(GetNode("btn_fuhuodian"),
                               [](engine::Node*) { FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME); });
  }
  if (ItemData::Instance) {
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& change) {
      if (change.change_type == ITEM_CHANGE_TYPE::LIST || change.item_id == FUHUO_ITEM) Flush(0, "stuff_change");
    });
  }
}

void FuhuoView::ReleaseCallBack() { bag_token_.Reset(); }

void FuhuoView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (!countdown_.Active()) countdown_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1));
}

void FuhuoView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  killer_name_.clear();
  countdown_.Cancel();
}

void FuhuoView::OnTick() {
  const double left = (FuHuoData::Instance ? FuHuoData::Instance->GetCloseTime() : 0) - Status::NowTime;
  if (left < 1) {
    countdown_.Cancel();
    FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME);
  }
  ShowSecondsLeft(static_cast<int>(std::floor(std::max(0.0, left))));
}

void FuhuoView::ShowSecondsLeft(int seconds) {
  if (auto* t = GetNode<engine::Text>("txt_fhtime"))
    t->SetString(FormatText(Language::Text("Fuhuo", "FuHuoTime"), seconds));
}

void FuhuoView::OnFlush(const nlohmann::json& params, int) {
  if (params.contains("all")) {
    for (const char* pane : {"layout_die_drop", "layout_die_cuiyuan", "layout_die_hunji"})
      if (engine::Node* n = GetNode(pane)) n->SetVisible(false);
    if (auto* rich = GetNode<engine::RichText>("rich_tips")) {
      rich->ClearElements();
      rich->PushBackElement(
          engine::RichSegment::MakeText(engine::utf8::Valid(killer_name_), C3(kKillerColour), FONTSIZE));
    }
    if (auto* btn = GetNode<engine::Button>("btn_manhuo")) {
      const bool not_here =
          Scene::Instance && Scene::Instance->GetCurAreaInfo().attr_t.count(MapAreaAttribute::aaNotHereRelive);
      btn->SetEnabled(!not_here);
    }
    RefreshCost();
  } else if (params.contains("stuff_change")) {
    RefreshCost();
  }
  RefreshButtons();
  if (engine::Node* root = GetRootNode(); root && HandleRenderUnit::Instance)
    root->SetPositionY(HandleRenderUnit::Instance->GetHeight() / 2 - kRootBelowMiddle);
}

void FuhuoView::RefreshCost() {
  ItemConfigPtr item = ItemData::Config(FUHUO_ITEM);
  auto* rich = GetNode<engine::RichText>("rich_manhuo");
  if (!item || !rich) return;
  rich->ClearElements();
  rich->PushBackElement(engine::RichSegment::MakeText(item->name, C3(COLOR3B::GREEN), kCostFontSize));
  std::string text;
  const std::int64_t item_id = TableInt("ReliveConfig", "needitem", "id", FUHUO_ITEM);
  const std::int64_t gold = TableInt("ReliveConfig", "needYB", "count", 0);
  const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(static_cast<int>(item_id)) : 0;
  // No free revives are known before the boss feature counts them.
  if (have > 0) {
    text = FormatText(Language::Text("Fuhuo", "FuHuoShi"), have);
  } else {
    text = FormatText(Language::Text("Fuhuo", "NeedYuanBao"), gold);
  }
  rich->PushBackElement(engine::RichSegment::MakeText(text, C3(kCostColour), kCostFontSize));
}

void FuhuoView::RefreshButtons() {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  auto* here = GetNode<engine::Button>("btn_manhuo");
  auto* home = GetNode<engine::Button>("btn_fuhuodian");
  if (InBtnNameChangeScene(scene_id)) {
    if (here) here->SetTitleText(Language::Get("Fuhuo", "FuHuoBtn", 3).value_or(""));
    return;
  }
  if (here) here->SetTitleText(Language::Get("Fuhuo", "FuHuoBtn", 2).value_or(""));
  if (home) home->SetTitleText(Language::Get("Fuhuo", "FuHuoBtn", 1).value_or(""));
}

// ---- FuhuoNoBtnView ----

FuhuoNoBtnView::FuhuoNoBtnView() { config_tab = {XuiConfigEntry{"fuhuo_ui_cfg", 2, {0}}}; }

void FuhuoNoBtnView::LoadCallBack(int, int loaded_times) {
  CreateTopTitle(Language::Text("Fuhuo", "FuhuoName"));
  first_shown_ = 0;
  if (auto* scroll = GetNode<engine::ScrollView>("scroll_gongneng_0")) {
    const double h = scroll->GetContentSize().height;
    int i = 0;
    for (const Shortcut& s : kShortcuts) {
      auto head = engine::Button::Create(std::string("res/xui/fuhuo/") + s.image + ".png");
      head->SetName(std::string("gongneng_") + s.image);
      head->SetContentSize({kHeadWidth - 10, h - 20});
      head->SetAnchorPoint({0, 0});
      head->SetPosition(i * kHeadWidth + 5, 10);
      const Shortcut* shortcut = &s;
      XUI::AddClickEventListener(head.get(), [this, shortcut](engine::Node*) { OnClickShortcut(*shortcut); });
      scroll->AddToContainer(head);
      ++i;
    }
    scroll->SetInnerContainerSize({i * kHeadWidth, h});
    scroll->SetInnerContainerPosition({0, 0});
  }
  if (loaded_times <= 1) {
    XUI::AddClickEventListener(GetNode("btn_arrow_l"), [this](engine::Node*) { Scroll(-1); });
    XUI::AddClickEventListener(GetNode("btn_arrow_r"), [this](engine::Node*) { Scroll(1); });
  }
  Scroll(0);
}

void FuhuoNoBtnView::Scroll(int by) {
  auto* scroll = GetNode<engine::ScrollView>("scroll_gongneng_0");
  const int count = static_cast<int>(std::size(kShortcuts));
  const int visible = scroll ? static_cast<int>(scroll->GetContentSize().width / kHeadWidth) : count;
  const int last_first = std::max(0, count - visible);
  first_shown_ = std::clamp(first_shown_ + by, 0, last_first);
  if (scroll) scroll->SetInnerContainerPosition({-first_shown_ * kHeadWidth, 0});
  if (engine::Node* l = GetNode("btn_arrow_l")) l->SetVisible(first_shown_ > 0);
  if (engine::Node* r = GetNode("btn_arrow_r")) r->SetVisible(first_shown_ < last_first);
}

void FuhuoNoBtnView::OnClickShortcut(const Shortcut& s) {
  if (!ViewManager::Instance) return;
  std::optional<int> tab;
  if (*s.tab) tab = TabIndex::Find(s.tab);
  ViewManager::Instance->Open(s.view, tab);
}

void FuhuoNoBtnView::ShowSecondsLeft(int seconds) {
  // This window has no txt_fhtime; its time label is lbl_tips2.
  if (auto* t = GetNode<engine::Text>("lbl_tips2"))
    t->SetString(FormatText(Language::Text("Fuhuo", "FuHuoTime"), seconds));
}

void FuhuoNoBtnView::OnFlush(const nlohmann::json& params, int) {
  if (!params.contains("all")) return;
  auto* rich = GetNode<engine::RichText>("rich_nobtn_tips");
  if (!rich) return;
  rich->ClearElements();
  rich->PushBackElement(engine::RichSegment::MakeText(
      FormatText(Language::Text("Fuhuo", "FuHuoTips"), engine::utf8::Valid(GetKillerName())), C3(COLOR3B::WHITE),
      FONTSIZE));
  const engine::Size size = rich->GetLaidOutSize();
  rich->SetAnchorPoint({0, 1});
  rich->SetPosition(kTipCentreX - size.width / 2, kTipTop);
}
