/*
 * Drives three pages whose buttons lead to other windows. Two of them only fill in a message and
 * the event dates and open their window if the unlock check passes. The third shows one of three
 * privilege cards: the tab picks the picture, the description and the expiry attribute, and a
 * timer counts down the time left. On that page a tab change, an attribute change and UpdateData
 * all end in FlushPageView, which works everything out again from the selected tab and restarts
 * the countdown. DeleteMe must run before the page goes away, because the timer, tab bar and
 * attribute callbacks capture it.
 */
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_link_pages.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_ladder_pages.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/time_util.h"

namespace {
using json = nlohmann::json;

using node_util::SetText;

// Opens a window at tab 1 when the unlock check lets it show; otherwise nothing happens.
void OpenIfShown(std::string_view view) {
  ViewManager* vm = ViewManager::Instance;
  if (vm && vm->CanShowUi(view, 1)) vm->Open(view, 1);
}
}  // namespace

// ---- the shop and the buy-back ----

void XinQuTeHuiPage3::InitPage(XuiBaseView* view) {
  view_ = view;
  // The handler captures nothing from the page, so it does not depend on the page's lifetime.
  if (view) XUI::AddClickEventListener(view->GetNode("goShopBtn"), [](engine::Node*) { OpenIfShown(ViewName::Shop); });
}

void XinQuTeHuiPage3::UpdateData(const json&) {
  if (!view_) return;
  SetText(view_->GetNode("page3_messageText"), Language::Get("XinQuTeHui", "ShenMiShangDian").value_or(""));
  SetText(view_->GetNode("page3_timeText"), xqth::EventDatesText(false));
}

void XinQuTeHuiPage6::InitPage(XuiBaseView* view) {
  view_ = view;
  if (view)
    XUI::AddClickEventListener(view->GetNode("gotoDiamondsBtn"),
                               [](engine::Node*) { OpenIfShown(ViewName::DiamondsRecoveryView); });
}

void XinQuTeHuiPage6::UpdateData(const json&) {
  if (!view_) return;
  SetText(view_->GetNode("page6_messageText"), Language::Get("XinQuTeHui", "DiamondsRecovery").value_or(""));
  SetText(view_->GetNode("page6_timeText"), xqth::EventDatesText(false));
}

// ---- the privilege cards ----

int XinQuTeHuiPage8::ExpiryAttr(int tab) {
  // A tab other than 1 or 2 falls through to the bronze attribute. This order has to match the tab
  // names and the config row chosen in FlushPageView.
  switch (tab) {
    case 1:
      return OBJ_ATTR::ACTOR_VIP_GOLD;
    case 2:
      return OBJ_ATTR::ACTOR_VIP_SILVER;
    default:
      return OBJ_ATTR::ACTOR_VIP_BROZE;
  }
}

std::string XinQuTeHuiPage8::RemainText(std::int64_t seconds) {
  // Units that are zero are still printed: with the fallback names, 90061 seconds read "1天1时1分1秒"
  // and 59 seconds read "0天0时0分59秒".
  const TimeParts p = TimeUtil::Format2TableDHMS(static_cast<double>(seconds));
  auto unit = [](std::string_view key, std::string_view fallback) {
    return Language::GetByKey("Common", "TimeList", key).value_or(std::string(fallback));
  };
  return std::to_string(p.day) + unit("d", "天") + std::to_string(p.hour) + unit("h", "时") + std::to_string(p.min) +
         unit("min", "分") + std::to_string(p.sec) + unit("s", "秒");
}

void XinQuTeHuiPage8::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view) return;
  // The tab bar is built once and kept if InitPage runs again without DeleteMe. If the layout has
  // no pane for it, it stays null and the page shows card 1.
  if (!tabbar) {
    if (engine::Node* pane = view->GetNode("topBtnPane")) {
      tabbar = std::make_unique<Tabbar>();
      std::vector<std::string> names;
      for (int i = 1; i <= 3; ++i) names.push_back(Language::Get("XinQuTeHui", "TeQuanText", i).value_or(""));
      TabbarStyle style;
      style.normal = ResPath::GetCommon("toggle_2_normal");
      tabbar->CreateWithNameList(
          pane, 0, 0, [this](int) { FlushPageView(); }, names, false, style);
      tabbar->SetSpaceInterval(10);
      tabbar->SelectIndex(1);
    }
  }
  XUI::AddClickEventListener(view->GetNode("teQuanBtn"), [](engine::Node*) {
    if (ViewManager* vm = ViewManager::Instance) {
      vm->Close(ViewName::XinQuTeHuiView);
      vm->Open(ViewName::Vip, TabIndex::vip_TeQuan);
    }
  });
  // The subscription is held in a member so that DeleteMe can end it. Only the three card
  // attributes cause a redraw; other role changes are ignored.
  if (RoleData::Instance)
    role_data_event = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_VIP_BROZE || key == OBJ_ATTR::ACTOR_VIP_SILVER || key == OBJ_ATTR::ACTOR_VIP_GOLD)
        FlushPageView();
    });
}

void XinQuTeHuiPage8::UpdateData(const json&) { FlushPageView(); }

void XinQuTeHuiPage8::FlushPageView() {
  if (!view_) return;
  // Falls back to the first card when there is no tab bar or nothing is selected, so pageIndex is
  // at least 1 for the lookups below.
  pageIndex = tabbar && tabbar->GetCurSelectIndex() >= 1 ? tabbar->GetCurSelectIndex() : 1;
  if (auto* pic = view_->GetNode<engine::ImageView>("tequanPic"))
    pic->LoadTexture(ResPath::GetBigPainting("xfth_bg" + std::to_string(6 + pageIndex), true));
  TablePtr cfg = NamedTables::Get("VipConcCfg");
  const json* vips = cfg ? FindSetMember(*cfg, "Vips") : nullptr;
  // The config lists the cards in the opposite order to the tabs: tab 1 reads row 3, tab 2 row 2
  // and tab 3 row 1.
  const json* row = vips ? At1(*vips, 4 - pageIndex) : nullptr;
  if (auto* rich = view_->GetNode<engine::RichText>("tqText"))
    RichTextUtil::ParseRichText(rich, row ? LooseText(*row, "vipDesc") + "\n" + LooseText(*row, "vipDesc2") : "", 20);
  const std::int64_t expiry = RoleData::Instance ? RoleData::Instance->GetAttr(ExpiryAttr(pageIndex)) : 0;
  // The stored expiry counts from kServerTimeBase, so the base is added before the server's
  // current time is taken off. An expiry 5000 past the base, seen 4000 past it, leaves 1000. The
  // test for a positive expiry keeps an unset attribute from being read as the base time itself.
  cdTime = expiry > 0 ? SaturatingSub(SaturatingAdd(expiry, kServerTimeBase), TimeCtrl::ServerNowSeconds()) : 0;
  // Stops the countdown of the card shown before; otherwise its ticks would go on changing the
  // text and cdTime of the new card.
  timer.Cancel();
  auto* btn = view_->GetNode<engine::Button>("teQuanBtn");
  if (cdTime > 0) {
    // Draws the time at once instead of leaving the old message until the first tick.
    FlushTime();
    timer = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
    if (btn) btn->SetTitleText(Language::Get("XinQuTeHui", "TeQuanBuy", 2).value_or(""));
  } else {
    SetText(view_->GetNode("messageText"), Language::Get("XinQuTeHui", "TeQuanOpenText", pageIndex).value_or(""));
    if (btn) btn->SetTitleText(Language::Get("XinQuTeHui", "TeQuanBuy", 1).value_or(""));
  }
}

void XinQuTeHuiPage8::FlushTime() {
  if (!view_) return;
  if (cdTime > 0) {
    SetText(view_->GetNode("messageText"), Language::Get("Common", "RemainTime").value_or("") + RemainText(cdTime));
    // Each call takes one second off, so calling this outside the timer, beyond the first draw,
    // makes the countdown run ahead. Starting from 2, the calls show 2, then 1, and the third
    // shows the text for a card that is not active and cancels the timer.
    --cdTime;
  } else {
    SetText(view_->GetNode("messageText"), Language::Get("XinQuTeHui", "TeQuanOpenText", pageIndex).value_or(""));
    timer.Cancel();
  }
}

void XinQuTeHuiPage8::DeleteMe() {
  // The subscription ends before the tab bar is destroyed, because its callback redraws the page
  // and reads the selected tab.
  role_data_event.Reset();
  if (tabbar) tabbar->DeleteMe();
  tabbar.reset();
  // The timer's callback captures this page, so it must not stay scheduled after the page is torn
  // down.
  timer.Cancel();
  view_ = nullptr;
}
