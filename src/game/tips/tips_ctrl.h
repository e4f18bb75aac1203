#pragma once
// The item tips every feature opens: the item tip (cell, name, needs, description, static
// attributes and the buttons its source allows), the actions those buttons run, the VIP and
// privilege-card gates with their prompt, and the experience-item tip.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/bag_tip_calls.h"
#include "game/common/alert.h"
#include "game/common/base_controller.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/common_struct.h"
#include "game/common/view_ptr.h"
#include "game/compose/compose_tips.h"
#include "runtime/singleton_slot.h"

struct BossBuffState;
class ItemTip;
class ExpItemTip;
class ItemShortageTipsView;
class ItemSpecialShortageTipsView;
class EquipShortageTipsView;
class GodPotShortageTipsView;
class ItemMagicCaveTipsView;
class ItemOfflineReawrdTipsView;
class ItemExprieceTip;
class BagQuickUseView;

class TipsCtrl : public BaseController, public Singleton<TipsCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TipsCtrl]:Attempt to create singleton twice!";

  TipsCtrl();
  ~TipsCtrl() override;

  // The item tip for the item; `compare` asks for the worn equipment beside it (this client
  // shows none), `params` go to the actions.
  void OpenItem(const ItemDataWrapper& item, int source, nlohmann::json params = nlohmann::json::object(),
                bool compare = true);
  // The buttons the tip shows for the item opened from that source, in order.
  static std::vector<int> GetTipActions(const ItemDataWrapper& item, int source);
  // Runs a button's action on the item.
  void ItemHandler(int action, const ItemDataWrapper& item, const nlohmann::json& params, int source);

  // The buff tip of a boss: one row per buff state of every list; false (logged) for none.
  bool OpenMonsterBuffTip(const std::vector<std::vector<BossBuffState>>& lists);

  // The wing-equipment tip of a piece: no such tip exists before the wing feature, so the
  // request is kept (and logged) for the wing window to show.
  struct WingEqpTip {
    int type = 0;        // piece 1 to 4
    int step_index = 0;  // step - 1
  };
  void OpenWingEqpTip(const WingEqpTip& tip);
  const std::optional<WingEqpTip>& GetWingEqpTip() const { return wing_eqp_tip_; }

  // The holders of a ranking band ({rank, name}). No name-list pop-up exists yet: the list is kept
  // (and logged) for it.
  void OpenInlistNameList(std::vector<std::pair<int, std::string>> names);
  const std::optional<std::vector<std::pair<int, std::string>>>& GetInlistNameList() const { return inlist_names_; }

  // A pray tree tier's tip (rich text), shown in the description window.
  void OpenPrayTreeTip(const std::string& rich_text);
  const std::optional<std::string>& GetPrayTreeTip() const { return pray_tree_tip_; }

  // The step tip of a compose track (the preview cells and the artifact pages open it).
  void OpenArtifactEqpTip(const ArtifactEqpTipData& data, ArtifactEqpTipOptions options = {});
  ArtifactEqpTipView* GetArtifactEqpTip() const { return artifact_eqp_tip_.get(); }

  // True at ACTOR_VIP_GRADE >= level; otherwise false, and with `show` the VIP prompt.
  bool HasVipPower(int level, bool show, const VipTipRecord& record);
  // True while the privilege card of that attribute (ACTOR_VIP_BROZE, _SILVER, _GOLD) runs;
  // otherwise false, and with `show` the card prompt.
  bool HasPrivilegePower(int attr, bool show, const VipTipRecord& record);

  ExpItemTip* GetExpItemTip() const { return exp_item_tip_.get(); }
  ItemTip* GetItemTip() const { return item_tip_.get(); }
  Alert* GetVipAlert() const { return vip_alert_.get(); }
  // Closes the item tip when it shows an item's ways.
  void CloseGetWayTipTip();
  // The gem suit rows, each with how many socketed gems reach its level.
  void OpenGemstoneTaoZhuang();
  // The boss model's last lucky reward and last dig rewards, floated at the top right.
  void OpenLuckyRatePane();
  void OpenWaBaoItemPane();
  // What lucky and super-lucky drops are, in the description pop-up.
  void OpenLuckyRateTips();

  // The bag's shortage and offer tips live with the other tips; the bag opens them by name,
  // the trial-equipment tip and the quick-use window through these.
  ItemExprieceTip* GetItemExprieceTip() const { return item_expriece_tip_.get(); }
  BagQuickUseView* GetQuickUseView() const { return quick_use_view_.get(); }
  EquipShortageTipsView* GetEquipShortageTip() const { return equip_shortage_tip_.get(); }
  GodPotShortageTipsView* GetGodPotShortageTip() const { return god_pot_shortage_tip_.get(); }

  // What a tap on a {link;RRGGBB;TEXT;NAME} segment runs, by NAME. Registering a name again
  // replaces its callback; a tap on a name nobody registered does nothing (logged once).
  void RegisterLinkLine(std::string name, std::function<void()> fn);
  void UnRegisterLinkLine(std::string_view name);
  bool HasLinkLine(std::string_view name) const { return link_lines_.contains(name); }
  void DoLinkLine(std::string_view name);

 private:
  void ShowPowerAlert(std::string text, const VipTipRecord& record);

  std::optional<WingEqpTip> wing_eqp_tip_;
  std::optional<std::string> pray_tree_tip_;
  std::optional<std::vector<std::pair<int, std::string>>> inlist_names_;
  ViewPtr<ItemTip> item_tip_;
  ViewPtr<ExpItemTip> exp_item_tip_;
  ViewPtr<Alert> vip_alert_;
  ViewPtr<ItemShortageTipsView> item_shortage_tip_;
  ViewPtr<ItemSpecialShortageTipsView> special_shortage_tip_;
  ViewPtr<EquipShortageTipsView> equip_shortage_tip_;
  ViewPtr<GodPotShortageTipsView> god_pot_shortage_tip_;
  ViewPtr<ItemMagicCaveTipsView> magic_cave_tip_;
  ViewPtr<ItemOfflineReawrdTipsView> offline_tip_;
  ViewPtr<ItemExprieceTip> item_expriece_tip_;
  ViewPtr<BagQuickUseView> quick_use_view_;
  ViewPtr<ArtifactEqpTipView> artifact_eqp_tip_;
  ClientCommonButtonDic::Token vip_alert_guide_token_;
  std::map<std::string, std::function<void()>, std::less<>> link_lines_;
};
