#pragma once
// The draw page's cells: a pool prize with its remaining count, the two record lines, the
// count-reward preview line, a seven-day step, a map entry, a recycle row and the gift pack.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"

// One prize of the server-wide pool (an ExplorePrizeSlot).
class OpenShowItemRender : public LayoutCell {
 public:
  explicit OpenShowItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {100, 84}) {}
  const char* Kind() const override { return "OpenShowItemRender"; }
  BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::Text* num_ = nullptr;
};

// One of the role's own draws (an ExploreRecordEntry).
class MyselfRecordRender : public BaseRender {
 public:
  const char* Kind() const override { return "MyselfRecordRender"; }
  engine::Text* GetText() const { return text_.get(); }
  engine::Node* GetFlag() const { return flag_.get(); }
  void OnTextTouched();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::Text> text_;
  engine::RefPtr<engine::Node> flag_;
};

// A server-wide draw (an ExploreRecordEntry): the name escaped, then the item link.
class WorldRecordRender : public BaseRender {
 public:
  const char* Kind() const override { return "WorldRecordRender"; }
  engine::RichText* GetText() const { return text_.get(); }
  // The markup of the line; empty without the item's config.
  static std::string Markup(const std::string& role_name, int item_id, int fumo_property);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::RichText> text_;
};

// A count-reward step of the preview (an int: the row's index from 1).
class PreviewAwardItem : public LayoutCell {
 public:
  explicit PreviewAwardItem(nlohmann::json layout) : LayoutCell(std::move(layout), {400, 80}) {}
  const char* Kind() const override { return "PreviewAwardItem"; }
  void FlushStamp();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::Text* tip_ = nullptr;
  engine::Node* stamp_ = nullptr;
};

// A seven-day step: {index from 1, the step's row}.
struct Explore7DayStep {
  int index = 0;
  nlohmann::json row;
};

class Explore7DayRender : public LayoutCell {
 public:
  explicit Explore7DayRender(nlohmann::json layout) : LayoutCell(std::move(layout), {256, 72}) {}
  const char* Kind() const override { return "Explore7DayRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::Text* tip_ = nullptr;
  engine::Text* tip2_ = nullptr;
  engine::Node* tip3_ = nullptr;
  engine::Button* oper_ = nullptr;
};

// A multiplier map of `ClientExploreMapCfg` (the row's json).
class NormalExploreMapItem : public LayoutCell {
 public:
  static constexpr int kDefaultTele = 116;
  explicit NormalExploreMapItem(nlohmann::json layout) : LayoutCell(std::move(layout), {264, 90}) {}
  const char* Kind() const override { return "NormalExploreMapItem"; }
  void OnEnterMapClick();
  engine::Button* GetEnterButton() const { return enter_; }
  // Whether the entry can be used on this open-server day.
  static bool IsOpen(const nlohmann::json& row);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::Button* enter_ = nullptr;
  engine::RichText* cond_ = nullptr;
};

// The map entry no list makes: its title on the button, always teleport 116.
class OpenServerExploreMapItem : public LayoutCell {
 public:
  explicit OpenServerExploreMapItem(nlohmann::json layout) : LayoutCell(std::move(layout), {264, 90}) {}
  const char* Kind() const override { return "OpenServerExploreMapItem"; }
  void OnEnterMapClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::Button* enter_ = nullptr;
  engine::RichText* cond_ = nullptr;
};

// A row of the open-server exchange (an ExploreExchangeEntry): hand in the item for the award.
class OpenRecycleItemRender : public LayoutCell {
 public:
  explicit OpenRecycleItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {264, 90}) {}
  const char* Kind() const override { return "OpenRecycleItemRender"; }
  engine::Button* GetButton() const { return btn_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickBtn();
  engine::RefPtr<BaseCell> cell_;
  engine::RichText* name_ = nullptr;
  engine::RichText* consume_ = nullptr;
  engine::Button* btn_ = nullptr;
};

// The special gift pack offered on gift days.
struct ExploreGiftRecord {
  nlohmann::json cfg;
  int idx = 0;
};

class OpenGiftBagItem : public LayoutCell {
 public:
  explicit OpenGiftBagItem(nlohmann::json layout) : LayoutCell(std::move(layout), {264, 240}) {}
  const char* Kind() const override { return "OpenGiftBagItem"; }
  engine::Button* GetButton() const { return btn_; }
  // A record without a gift row changes nothing.
  void SetGift(const ExploreGiftRecord& gift);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cells_[2];
  engine::Text* name_ = nullptr;
  engine::Text* consume_ = nullptr;
  engine::Button* btn_ = nullptr;
};

// The first award of an award list in json, as an item record (nothing without one).
std::optional<ItemDataWrapper> ExploreFirstAward(const nlohmann::json& list);
