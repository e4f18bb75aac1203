#pragma once
// The smelt windows the bag controller opens from the recycle page: the own and world smelt
// records side by side, and the preview of what smelting gives on this open-server day.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/bag/bag_data.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/single_page_view.h"
#include "runtime/event_system.h"

// One line of either record list: who smelted which item.
class SmeltWorldRecordListItem : public LayoutCell {
 public:
  explicit SmeltWorldRecordListItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {380, 30}) {}
  const char* Kind() const override { return "SmeltWorldRecordListItem"; }
  engine::RichText* GetText() const { return text_; }
  // The line's markup; empty without a record or without the item's config.
  static std::string LineText(const SmeltRecordEntry& record);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RichText* text_ = nullptr;
};

class SmeltRecordView : public SinglePageView {
 public:
  SmeltRecordView();
  ~SmeltRecordView() override;
  ListView* GetMyList() const { return my_list_.get(); }
  ListView* GetWorldList() const { return world_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> MakeList(const char* area, const char* row, const char* name);
  void Refresh();

  std::unique_ptr<ListView> my_list_;
  std::unique_ptr<ListView> world_list_;
  EventHandle record_event_ = 0;
  EventHandle result_event_ = 0;
};

class SmeltRewardPreView : public SinglePageView {
 public:
  static constexpr int kMaxCells = 8;
  SmeltRewardPreView();
  ~SmeltRewardPreView() override;
  // Up to eight rewards of the open-server day's band of EquipRecyclePointCfg.
  static std::vector<ItemDataWrapper> GetPreviewList();
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return show_cells; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Refill();

  std::vector<engine::RefPtr<BaseCell>> show_cells;
  EventHandle role_event_ = 0;
};
