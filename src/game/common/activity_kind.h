#pragma once
// An activity kind, in either activity framework: one class that owns a kind's state, rules and
// red dot, reached from its model by type (`model.Kind<TreasureDropKind>()`), and the kind's row:
// what the model calls when the act's configuration, its server record, an operation's answer or
// its closing arrives, and which reminder and event are the act's. Both models take the same row.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/event_system.h"

// Any member may be empty; each has an initializer, so a row names only what it fills.
// `data_kind` / `result_kind`, when set, are the record kinds the act accepts (the back-stage
// model drops a record of another kind with one log line).
template <class Data, class Result>
struct ActKindRow {
  std::function<void(int act_id)> init{};       // the act's configuration arrived
  std::function<void(const Data&)> set{};       // the server's record of the act
  std::function<void(const Result&)> update{};  // the answer to an operation
  std::function<bool(int act_id)> remind{};     // whether the act's dot is lit
  std::function<void(int act_id)> clear{};      // the act closed
  std::string_view remind_name{};
  const EventId<>* event = nullptr;  // fired by the model after a record or an answer
  std::string_view fires{};          // the data event the kind's own handlers fire instead
  std::string_view names{};          // the kind's name, for logs
  typename Data::KindCase data_kind = Data::KIND_NOT_SET;
  typename Result::KindCase result_kind = Result::KIND_NOT_SET;
};

// The base of a kind class; a kind is built with its model: `explicit Kind(Model&)`.
class ActKindBase {
 public:
  virtual ~ActKindBase() = default;
};

// The kinds a model owns, one object per class, built on the first lookup (the model's
// constructor looks every registered kind up, so they exist from then on) and destroyed with
// the model. A lookup is an index into a vector: a slot number per kind class.
template <class Model>
class ActKindStore {
 public:
  explicit ActKindStore(Model& model) : model_(model) {}
  ActKindStore(const ActKindStore&) = delete;
  ActKindStore& operator=(const ActKindStore&) = delete;

  template <class K>
  K& Get() const {
    const std::size_t slot = SlotOf<K>();
    if (slot >= kinds_.size()) kinds_.resize(slot + 1);
    std::unique_ptr<ActKindBase>& k = kinds_[slot];
    if (!k) k = std::make_unique<K>(model_);
    return static_cast<K&>(*k);
  }
  // The kinds go first when their model goes: they may hold timers that call into it.
  void Clear() { kinds_.clear(); }

 private:
  static std::size_t NextSlot() {
    static std::size_t next = 0;
    return next++;
  }
  template <class K>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  Model& model_;
  mutable std::vector<std::unique_ptr<ActKindBase>> kinds_;
};
