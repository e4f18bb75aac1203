/*
 * Keeps one optional treasure state, changed by whole activity data, single operation results or a
 * separate total record. It starts empty, and GetSecretKeyState hands out the optional itself, so
 * a reader must test it before use. The model is held by reference and must outlive this object.
 */
#pragma once
// The secret-key treasure: the 49-number pool, the line awards and the events that earn keys.
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;
class OperateSecretKeyData;

class OpSecretKeyKind : public ActKindBase {
 public:
  explicit OpSecretKeyKind(OperateActivityData& model) : model_(model) {}

  void InitSecretKeyTreasureCfgInfo();
  void SetSecretKeyTreasureData(const OperateActData& d);
  void UpdateSecretKeyTreasureData(const OperateActResult& r);
  void SetSecretKeyTreasureTotalData(const OperateSecretKeyData& d);
  bool IsSecretKeyTreasureNeedRemind();
  bool IsSecretKeyAllNumFetched() const;
  void ClearSecretKeyTreasureData();
  const std::optional<SecretKeyState>& GetSecretKeyState() const { return secret_key; }

 private:
  OperateActivityData& model_;
  std::optional<SecretKeyState> secret_key;
};

void RegisterSecretKeySets(OperateActivityData& data);
