#pragma once
// The offers daily gift bags: each slot of today's offer shows the bag to buy next in its ladder,
// sold out past the ladder's end.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"

class OpenServiceAcitivityData;

// What a slot shows today: its bag row, the position bought next and the ladder's length.
struct XQTHGiftBagShow {
  int slot = 0;
  nlohmann::json row;
  int next = 1;
  int length = 1;
  bool SoldOut() const { return length < next; }
};

class XQTHGiftBagItem : public LayoutCell {
 public:
  explicit XQTHGiftBagItem(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 380}) {}
  ~XQTHGiftBagItem() override;
  const char* Kind() const override { return "XQTHGiftBagItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  // One more award cell after the last, on the award pane.
  void AddAwardCell();
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class XinQuTeHuiPage10 : public TabPage {
 public:
  // Today's slots; nothing when the day has no entry.
  static std::optional<std::vector<XQTHGiftBagShow>> Slots(int day, const OpenServiceAcitivityData& data);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return item_list.get(); }

 private:
  void FlushPageView();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> item_list;
  PageEvents events_;
};
