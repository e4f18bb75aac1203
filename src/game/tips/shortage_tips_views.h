#pragma once
// The bag's six small pop-ups of what is missing and where to get it, or of an item the server
// offers: the item shortage tip, the special shortage tip, the equipment and god-pot way tips,
// the magic-cave offer and the offline reward. Each is modal, closes on a click anywhere, sounds
// on open and close, and flushes "all" whenever it is shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/obj_attr.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/tips/tips_bag_bridge.h"
#include "game/tips/way_row.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

// The common settings of the six.
class BagTipView : public XuiBaseView {
 public:
  BagTipView(std::string_view name, int record, int z);

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  // A vertical way list over the placeholder: rows 10 apart, margin 2, first row selected.
  std::unique_ptr<ListView> MakeWayList(std::string_view placeholder, std::string_view name);
  static void ShowWays(ListView* list, const std::vector<WayTipRow>& rows);
};

// The shortage record's line: what is missing and how much.
class ItemShortageTipsView : public BagTipView {
 public:
  // The role attributes whose change runs the auto-close test.
  static constexpr int kCloseAttrs[] = {
      OBJ_ATTR::ACTOR_BIND_COIN,   OBJ_ATTR::ACTOR_BIND_GOLD,         OBJ_ATTR::ACTOR_GOLD,
      OBJ_ATTR::ACTOR_CYCLE_SOUL,  OBJ_ATTR::ACTOR_MAGIC_SOUL,        OBJ_ATTR::ACTOR_SHIELD_SPIRIT,
      OBJ_ATTR::ACTOR_GEM_CRYSTAL, OBJ_ATTR::ACTOR_PEARL_CHIP,        OBJ_ATTR::ACTOR_INJECT_POWER,
      OBJ_ATTR::ACTOR_BOSS_VALUE,  OBJ_ATTR::ACTOR_MERITORIOUS_VALUE, OBJ_ATTR::ACTOR_ACHIEVE_VALUE};

  ItemShortageTipsView();
  ~ItemShortageTipsView() override;

  // The amount the player holds of what the record misses.
  static std::int64_t HeldAmount(const ShortageTipData& data);
  // The line of the record (empty without a config).
  static std::string ShortageLine(const ShortageTipData& data, double* font_size);
  ListView* GetWayList() const { return way_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushItem();
  void CloseView();

  std::unique_ptr<ListView> way_list_;
  ScopedNotify bag_token_;
  ScopedBinding attr_binding_;
};

class ItemSpecialShortageTipsView : public BagTipView {
 public:
  ItemSpecialShortageTipsView();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  void OnClickCheck();
};

class EquipShortageTipsView : public BagTipView {
 public:
  EquipShortageTipsView();
  ~EquipShortageTipsView() override;

  // Stores the id, opens and flushes.
  void SetItemId(int item_id);
  ListView* GetWayList() const { return way_list_.get(); }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushItem();

  int item_id = 0;
  engine::RefPtr<BaseCell> cell_;
  std::unique_ptr<ListView> way_list_;
};

// What a god-pot level-up lacks: the joined text and the missing items and currencies.
struct GodPotShortageData {
  struct Consume {
    int type = 0;  // award type; 0 or less: an item
    int item_id = 0;
  };
  std::string str;
  std::vector<Consume> consumes;
};

class GodPotShortageTipsView : public BagTipView {
 public:
  GodPotShortageTipsView();
  ~GodPotShortageTipsView() override;

  void SetShortageData(GodPotShortageData data);
  // Every way row of the consumes in order, repeats kept.
  static std::vector<WayTipRow> WaysOf(const GodPotShortageData& data);
  ListView* GetWayList() const { return way_list_.get(); }
  // The record as the bag keeps it: {str, consumes: [{type, item_id}]}.
  static nlohmann::json ToJson(const GodPotShortageData& data);
  static std::optional<GodPotShortageData> FromJson(const nlohmann::json& j);

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushItem();

  std::optional<GodPotShortageData> shortage_data;
  std::unique_ptr<ListView> way_list_;
};

// One price option of the offer: the offered item, its name, the price and its currency icon.
class MagicCaveRender : public BaseRender {
 public:
  static constexpr double kWidth = 480;
  static constexpr double kHeight = 120;
  struct Row {
    int item_id = 0;
    int item_count = 0;
    MagicCaveTipData::Option option;
  };
  const char* Kind() const override { return "MagicCaveRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_, money_;
  engine::RefPtr<engine::ImageView> money_icon_;
};

class ItemMagicCaveTipsView : public BagTipView {
 public:
  ItemMagicCaveTipsView();
  ~ItemMagicCaveTipsView() override;
  ListView* GetOfferList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class ItemOfflineReawrdTipsView : public BagTipView {
 public:
  ItemOfflineReawrdTipsView();
  ~ItemOfflineReawrdTipsView() override;
  int GetNum() const { return num; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  int num = 0;
  engine::RefPtr<BaseCell> cell_;
};
