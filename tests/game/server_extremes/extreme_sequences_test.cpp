// Every server message of the build at one extreme, in id order, after the role entered scene
// 1: the message fuzzer's sequence seeds, played here on the sanitizer build, so an overflow or
// a bad index that any of them reaches stops the test.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "bag.pb.h"
#include "game/bag/item_data.h"
#include "support/message_extremes.h"
#include "support/message_player.h"

namespace {

class ExtremeSequences : public ::testing::TestWithParam<test_support::Extreme> {};

TEST_P(ExtremeSequences, EveryServerMessageKeepsTheClientUpAndNoNegativeCountInTheBag) {
  test_support::MessagePlayer player;
  std::string failed;
  ASSERT_TRUE(player.Ready(failed)) << failed;
  const auto sequence = test_support::ExtremeSequence(GetParam());
  ASSERT_GT(sequence.size(), 100u);
  for (const auto& [id, body] : sequence) {
    ASSERT_TRUE(player.Ready(failed)) << "before message " << id << ": " << failed;
    player.Play(id, body, 1);
    // The bag refuses counts below 0 where it stores them.
    if (ItemData::Instance) {
      for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList())
        ASSERT_GE(item->num, 0) << "after message " << id;
    }
  }
  ASSERT_TRUE(player.Ready(failed)) << failed;
  player.Settle();
}

// Models key list entries by id, position or series: the many entries differ there, so none folds
// into another, while the other numbers stay alike.
TEST(ExtremeSequences, ManyEntriesDifferInTheFieldsModelsKeyBy) {
  SCRoleBagItemList bag;
  test_support::FillAtExtreme(bag, test_support::Extreme::kManyEntries);
  ASSERT_EQ(bag.item_list_size(), test_support::kManyEntries);
  std::set<int> ids, indexes;
  std::set<std::pair<std::int64_t, std::int64_t>> series;
  for (const ItemRecord& item : bag.item_list()) {
    ids.insert(item.item_id());
    indexes.insert(item.index());
    series.emplace(item.series().date(), item.series().code());
    EXPECT_EQ(item.num(), 1);
  }
  EXPECT_EQ(ids.size(), bag.item_list().size());
  EXPECT_EQ(indexes.size(), bag.item_list().size());
  EXPECT_EQ(series.size(), bag.item_list().size());
}

// The oneofs outside other oneofs' members, with their sizes, down to the depth the filler fills.
void OneofsOf(const google::protobuf::Descriptor& d, int depth,
              std::map<const google::protobuf::OneofDescriptor*, int>& out) {
  for (int i = 0; i < d.oneof_decl_count(); ++i) out[d.oneof_decl(i)] = d.oneof_decl(i)->field_count();
  if (depth >= 5) return;
  for (int i = 0; i < d.field_count(); ++i) {
    const google::protobuf::FieldDescriptor& f = *d.field(i);
    if (f.message_type() && !f.containing_oneof()) OneofsOf(*f.message_type(), depth + 1, out);
  }
}

void MembersSet(const google::protobuf::Message& m, std::set<const google::protobuf::FieldDescriptor*>& out) {
  const google::protobuf::Reflection& r = *m.GetReflection();
  std::vector<const google::protobuf::FieldDescriptor*> fields;
  r.ListFields(m, &fields);
  for (const google::protobuf::FieldDescriptor* f : fields) {
    if (f->containing_oneof()) out.insert(f);
    if (f->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) continue;
    if (!f->is_repeated()) MembersSet(r.GetMessage(m, f), out);
    else
      for (int i = 0; i < r.FieldSize(m, f); ++i) MembersSet(r.GetRepeatedMessage(m, f, i), out);
  }
}

// Every member of every oneof is played, not only the first: a kind's handler that only its own
// member reaches meets the extremes too.
TEST(ExtremeSequences, EveryMemberOfEachOneofIsPlayed) {
  std::map<std::uint16_t, const google::protobuf::Descriptor*> by_id;
  for (const test_support::ServerMessage& m : test_support::ServerMessages()) by_id[m.id] = m.descriptor;
  for (test_support::Extreme e : {test_support::Extreme::kMax, test_support::Extreme::kManyEntries}) {
    std::map<std::uint16_t, std::set<const google::protobuf::FieldDescriptor*>> seen;
    for (const auto& [id, body] : test_support::ExtremeSequence(e)) {
      std::unique_ptr<google::protobuf::Message> msg(
          google::protobuf::MessageFactory::generated_factory()->GetPrototype(by_id.at(id))->New());
      ASSERT_TRUE(msg->ParseFromString(body)) << id;
      MembersSet(*msg, seen[id]);
    }
    for (const auto& [id, descriptor] : by_id) {
      std::map<const google::protobuf::OneofDescriptor*, int> oneofs;
      OneofsOf(*descriptor, 0, oneofs);
      for (const auto& [oneof, size] : oneofs)
        for (int i = 0; i < size; ++i)
          EXPECT_TRUE(seen[id].contains(oneof->field(i)))
              << descriptor->full_name() << " never carries " << oneof->field(i)->full_name() << " ("
              << test_support::ExtremeName(e) << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AtEachExtreme, ExtremeSequences, ::testing::ValuesIn(test_support::kExtremes),
                         [](const ::testing::TestParamInfo<test_support::Extreme>& param) {
                           std::string name(test_support::ExtremeName(param.param));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
