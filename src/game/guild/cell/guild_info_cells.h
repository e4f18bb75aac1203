#pragma once
#include "engine/text.h"
#include "game/common/base_render.h"

// One guild log line, as plain text.
class RecordListItem : public BaseRender {
 public:
  static constexpr double kW = 440, kH = 30;
  const char* Kind() const override { return "RecordListItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::Text> txt_desc_;
};

// An amount row of a donation type: the amount and the money's name. A selected row shows no
// highlight.
class GuildInfoMoneyCellBase : public BaseRender {
 public:
  static constexpr double kW = 160, kH = 30;

 protected:
  virtual const char* MoneyKey() const = 0;
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> money_text_;
};

class GuildInfoMoneyCell : public GuildInfoMoneyCellBase {
 public:
  const char* Kind() const override { return "GuildInfoMoneyCell"; }

 protected:
  const char* MoneyKey() const override { return "YuanBao"; }
};
class GuildInfoMoneyCell2 : public GuildInfoMoneyCellBase {
 public:
  const char* Kind() const override { return "GuildInfoMoneyCell2"; }

 protected:
  const char* MoneyKey() const override { return "LongWenBi"; }
};
class GuildInfoMoneyCell3 : public GuildInfoMoneyCellBase {
 public:
  const char* Kind() const override { return "GuildInfoMoneyCell3"; }

 protected:
  const char* MoneyKey() const override { return "Gold"; }
};
