#pragma once
// The first job change window: page one previews the change, page two chooses one of three
// jobs, page three lists the tasks before the change (with the job-change dungeon's
// countdown and the gift advert) and asks for the change. The server decides every outcome.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/achieve/achieve_data.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/role/changejob/alert_change_job.h"
#include "game/role/changejob/vocation_exchange_config.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class FirstChangeJobView;

// A tab page: made with the window, set up when its tab loads, updated on every flush of that
// tab, and told to free its widgets at the window's release (plain fields stay).
class FirstChangeJobPage {
 public:
  virtual ~FirstChangeJobPage() = default;
  virtual void InitPage(FirstChangeJobView* view) = 0;
  virtual void UpdateData(const nlohmann::json& params) = 0;
  virtual void DeleteMe() = 0;
};

// One job's card on page two.
struct ChangeJobChoice {
  int job = 0;
  bool can_choose = false;
};

class FirstChangeJobChoseItem : public LayoutCell {
 public:
  static constexpr int kConfirmDelay = 3;
  explicit FirstChangeJobChoseItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {280, 460}) {}
  const char* Kind() const override { return "FirstChangeJobChoseItem"; }
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickChoose();

  engine::ImageView* bg_ = nullptr;
  engine::ImageView* desc_ = nullptr;
  engine::Button* btn_ = nullptr;
  ViewPtr<Alert> alert_;
};

// One task on page three (an entry without an achievement id is the blank row after the tasks).
class FirstChangeJobAchieveItem : public LayoutCell {
 public:
  static constexpr int kFubenAchieveId = 894;
  explicit FirstChangeJobAchieveItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {560, 90}) {}
  const char* Kind() const override { return "FirstChangeJobAchieveItem"; }
  bool IsCountingDown() const { return cd_timer_.Active(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickGo();
  void ShowFubenCd();

  engine::Button* btn_ = nullptr;
  engine::Node* stamp_ = nullptr;
  engine::Text* cd_ = nullptr;
  TimerHandle cd_timer_;
};

class FirstChangeJobPageOne : public FirstChangeJobPage {
 public:
  void InitPage(FirstChangeJobView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override;
  NumberBar* GetDaysBar() const { return days_bar_.get(); }
  ListView* GetAttrList() const { return attr_list_.get(); }

 private:
  FirstChangeJobView* view_ = nullptr;
  engine::RefPtr<BaseCell> item_cell_;
  std::unique_ptr<ListView> attr_list_;
  engine::RefPtr<NumberBar> days_bar_;
};

class FirstChangeJobPageTwo : public FirstChangeJobPage {
 public:
  void InitPage(FirstChangeJobView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  FirstChangeJobView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
};

class FirstChangeJobPageThree : public FirstChangeJobPage {
 public:
  void InitPage(FirstChangeJobView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  AlertChangeJob* GetAlert() const { return alert_.get(); }
  engine::Node* GetRemind() const { return remind_.get(); }
  engine::Node* GetGlow() const { return glow_.get(); }
  bool IsGiftCounting() const { return gift_timer_.Active(); }

 private:
  void CountDownTime();
  void OnAskForChangeJob();
  void OnGoBuy();

  FirstChangeJobView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<engine::ImageView> remind_;
  engine::RefPtr<engine::AnimSprite> glow_;
  ViewPtr<AlertChangeJob> alert_;
  TimerHandle gift_timer_;
  bool buy_pressed_ = false;  // kept across releases: the dot stays gone until the client restarts
};

class FirstChangeJobView : public XuiBaseView {
 public:
  FirstChangeJobView();
  ~FirstChangeJobView() override;

  FirstChangeJobPage* GetPage(int tab) const;
  FirstChangeJobPageOne* GetPageOne() const { return page_one_; }
  FirstChangeJobPageTwo* GetPageTwo() const { return page_two_; }
  FirstChangeJobPageThree* GetPageThree() const { return page_three_; }

  void RoleDataChange(int key, std::int64_t value, std::int64_t old_value);
  void OnJobChangeDataBack();
  void OnClickBtnLeft();
  void OnClickBtnRight();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitEvent();

  std::map<int, std::unique_ptr<FirstChangeJobPage>> page_list;
  FirstChangeJobPageOne* page_one_ = nullptr;
  FirstChangeJobPageTwo* page_two_ = nullptr;
  FirstChangeJobPageThree* page_three_ = nullptr;
  ScopedBinding data_binding_, attr_binding_;
};
