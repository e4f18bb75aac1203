#pragma once
// Cells the national-day and spring pages borrow: a defend-city boss row, and the first and the
// lower places of the spring add-up recharge ranking (the first with the holder's look).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_render.h"
#include "game/common/common_struct.h"
#include "game/common/list_view.h"
#include "runtime/scoped_notify.h"

class RoleDisplay;

// One place of the spring ranking; role_id and name absent while nobody holds it.
struct BsSpringRankRow {
  int idx = 0;
  std::vector<ItemDataWrapper> awards;
  std::optional<std::int64_t> role_id;
  std::optional<std::string> name;
};

class BackStageDefendCityItem : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 120;
  const char* Kind() const override { return "BackStageDefendCityItem"; }
  ListView* GetAwards() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

class BsSpringRankCell : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  ListView* GetAwards() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  std::unique_ptr<ListView> awards_;
};

class BackStageSpringAddupCharRankItemOne : public BsSpringRankCell {
 public:
  BackStageSpringAddupCharRankItemOne();
  ~BackStageSpringAddupCharRankItemOne() override;
  const char* Kind() const override { return "BackStageSpringAddupCharRankItemOne"; }
  RoleDisplay* GetRoleDisplay() const { return display_.get(); }
  bool LookUpPending() const { return token_.IsActive(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<RoleDisplay> display_;
  ScopedNotify token_;
};

class BackStageSpringAddupCharRankItemTwo : public BsSpringRankCell {
 public:
  const char* Kind() const override { return "BackStageSpringAddupCharRankItemTwo"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};
