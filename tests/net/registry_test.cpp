/*
 * Checks how the registry ties message descriptors, numeric ids and directions together, and what
 * it refuses. The first test reads the registry of the linked program; the others build small
 * proto files at run time in the fixture's pool and add them to a registry of their own. A log
 * capture is set up before Add, so refusals can be judged by the returned bool, by the logged
 * errors and, in most cases, by what Find gives afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "net/message_registry.h"
#include "run_time_pool.h"

namespace {

using net::Direction;

TEST(MessageRegistry, LinkedProgramHasEveryLoginAndHudMessage) {
  EXPECT_TRUE(net::CheckMessageIds());
  // None of these types is named by this test's code: the registry must find them anyway.
  struct Case {
    const char* name;
    Direction direction;
  };
  const Case cases[] = {
      {"SCLoginFailAck", Direction::kServerToClient},
      {"SCRoleListAck", Direction::kServerToClient},
      {"SCCreateRoleAck", Direction::kServerToClient},
      {"SCDelRoleAck", Direction::kServerToClient},
      {"SCDisconnectServerNotice", Direction::kServerToClient},
      {"SCCrossServerInfo", Direction::kServerToClient},
      {"SCQuitCrossServerInfo", Direction::kServerToClient},
      {"SCFcmInfo", Direction::kServerToClient},
      {"CSLoginReq", Direction::kClientToServer},
      {"CSCreateAccountReq", Direction::kClientToServer},
      {"CSRoleListReq", Direction::kClientToServer},
      {"CSLoginRoleReq", Direction::kClientToServer},
      {"CSCreateRoleReq", Direction::kClientToServer},
      {"CSDelRoleReq", Direction::kClientToServer},
      {"CSFcmInfoReq", Direction::kClientToServer},
      {"CSBoolUseLanderLoadingReq", Direction::kClientToServer},
      {"SCPKModeChange", Direction::kServerToClient},
      {"SCOpenOnHookGuide", Direction::kServerToClient},
      {"CSSetPKMode", Direction::kClientToServer},
      // A request spelled "Cs", and a server answer under a request's name.
      {"CsGetPetSkinTimeReq", Direction::kClientToServer},
      {"CSCrossServerBossTempleDataBack", Direction::kServerToClient},
  };
  const auto& registry = net::MessageRegistry::Linked();
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  // Each name takes a round trip: the generated pool gives the descriptor, the descriptor gives
  // the entry, and the entry's id must lead back to the same entry. Comparing pointers shows that
  // no other message took over that id.
  for (const Case& c : cases) {
    const auto* d = pool->FindMessageTypeByName(c.name);
    ASSERT_NE(d, nullptr) << c.name;
    const net::MessageType* t = registry.Find(d);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->direction, c.direction) << c.name;
    EXPECT_EQ(registry.Find(t->id), t) << c.name;
  }
}

// Files built at run time on top of the linked msg_options.proto.
class BuiltFile : public ::testing::Test {
 protected:
  // A pool refuses a second, different definition of a file or type name, so the texts built
  // within one test need names of their own. Gives nullptr if the text does not parse or the pool
  // rejects it.
  const google::protobuf::FileDescriptor* Build(const char* text) { return BuildFile(*pool_, text); }

 private:
  // Owns the descriptors that Build returns. GoogleTest makes a new fixture for each test, so
  // names can repeat between tests, as Record does, and a registry local to a test body is gone
  // before the pool is.
  std::unique_ptr<google::protobuf::DescriptorPool> pool_ = PoolWithMsgOptions();
};

TEST_F(BuiltFile, DuplicateMissingAndTooWideIdsFailNamingTheMessages) {
  // Subsystem 7 owns ids 7000 to 7999. CSPushed and CSAsked are valid and come after the faulty
  // messages, so finding them later shows that Add goes on past an error.
  const auto* file = Build(R"pb(
    name: "ids_test.proto"
    dependency: "msg_options.proto"
    syntax: "proto3"
    options {
      [subsystem]: 7
    }
    message_type {
      name: "SCFirst"
      options {
        [msg_id]: 7001
      }
    }
    message_type {
      name: "SCSecond"
      options {
        [msg_id]: 7001
      }
    }
    message_type { name: "CSNoId" }
    message_type {
      name: "CSWide"
      options {
        [msg_id]: 70000
      }
    }
    message_type { name: "Record" }
    message_type {
      name: "CSPushed"
      options {
        [msg_id]: 7002
        [s2c]: true
      }
    }
    message_type {
      name: "CSAsked"
      options {
        [msg_id]: 7003
      }
    }
  )pb");
  ASSERT_NE(file, nullptr);
  engine::logging::Capture cap;
  net::MessageRegistry registry;
  EXPECT_FALSE(registry.Add({file}));
  EXPECT_EQ(cap.ErrorsContaining("duplicate msg_id 7001: SCFirst and SCSecond"), 1u);
  EXPECT_EQ(cap.ErrorsContaining("CSNoId in ids_test.proto has no msg_id"), 1u);
  // 70000 is above the 16-bit limit of 65535 and also outside the file's block, yet the total of
  // three errors leaves room for one report only.
  EXPECT_EQ(cap.ErrorsContaining("CSWide msg_id 70000"), 1u);
  EXPECT_EQ(cap.Errors(), 3u) << "a message that is not SC/CS needs no id";
  // A false result from Add does not mean an empty registry: the first holder of 7001 keeps the
  // id, and the valid messages can still be found.
  ASSERT_NE(registry.Find(7001), nullptr);
  EXPECT_EQ(registry.Find(7001)->descriptor->name(), "SCFirst");
  ASSERT_NE(registry.Find(7002), nullptr);
  // The s2c option outweighs the CS prefix; CSAsked, without the option, keeps the direction of
  // its prefix.
  EXPECT_EQ(registry.Find(7002)->direction, Direction::kServerToClient);
  ASSERT_NE(registry.Find(7003), nullptr);
  EXPECT_EQ(registry.Find(7003)->direction, Direction::kClientToServer);
}

TEST_F(BuiltFile, IdTakenInAnotherFileIsADuplicate) {
  const auto* a = Build(R"pb(
    name: "a_test.proto"
    dependency: "msg_options.proto"
    syntax: "proto3"
    options {
      [subsystem]: 3
    }
    message_type {
      name: "SCHere"
      options {
        [msg_id]: 3001
      }
    }
  )pb");
  ASSERT_NE(a, nullptr);
  const auto* login = google::protobuf::DescriptorPool::generated_pool()->FindFileByName("login.proto");
  ASSERT_NE(login, nullptr);
  engine::logging::Capture cap;
  net::MessageRegistry registry;
  // The two files come from different pools, so a clash has to be found by number across the whole
  // list. Order shows in the logged text: login.proto goes first, so its type is named first.
  EXPECT_FALSE(registry.Add({login, a}));
  EXPECT_EQ(cap.ErrorsContaining("duplicate msg_id 3001: SCLoginFailAck and SCHere"), 1u);
}

TEST_F(BuiltFile, IdOutsideItsFilesBlockIsRefusedNamingFileAndMessage) {
  struct Case {
    int subsystem;
    int id;
    bool accepted;
  };
  // A block runs from subsystem * 1000 to that plus 999: 7 gives 7000..7999, so both ends pass
  // while 6999 and 8000 miss by one. Block 65 is tried up to 65535, the largest 16-bit id.
  const Case cases[] = {
      {7, 7000, true}, {7, 7999, true},  {7, 6999, false}, {7, 8000, false},  {0, 1, true},
      {0, 999, true},  {0, 1000, false}, {3, 5001, false}, {65, 65535, true}, {65, 64999, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // One pool holds every case's file, so each message needs a name of its own.
    const std::string message = "SCCase" + std::to_string(++n);
    const std::string file = "block_" + std::to_string(n) + ".proto";
    const std::string text =
        "name: '" + file +
        "' dependency: 'msg_options.proto' syntax: 'proto3' options { [subsystem]: " + std::to_string(c.subsystem) +
        " } message_type { name: '" + message + "' options { [msg_id]: " + std::to_string(c.id) + " } }";
    const auto* f = Build(text.c_str());
    ASSERT_NE(f, nullptr) << file;
    engine::logging::Capture cap;
    net::MessageRegistry registry;
    EXPECT_EQ(registry.Add({f}), c.accepted) << file << " id " << c.id;
    EXPECT_EQ(registry.Find(c.id) != nullptr, c.accepted) << file << " id " << c.id;
    const std::string first = std::to_string(c.subsystem * 1000);
    const std::string last = std::to_string(c.subsystem * 1000 + 999);
    // For subsystem 7 and id 8000 the text ends in 7000..7999. The total checked next makes sure
    // that a refused id logs nothing besides this, and an accepted one nothing at all.
    EXPECT_EQ(cap.ErrorsContaining(message + " in " + file + " has msg_id " + std::to_string(c.id) +
                                   ", outside its file's ids " + first + ".." + last),
              c.accepted ? 0u : 1u)
        << file;
    EXPECT_EQ(cap.Errors(), c.accepted ? 0u : 1u) << file;
  }
}

TEST_F(BuiltFile, FileOfWireMessagesWithoutItsSubsystemIsRefused) {
  const auto* bare = Build(R"pb(
    name: "bare_test.proto"
    dependency: "msg_options.proto"
    syntax: "proto3"
    message_type {
      name: "SCBare"
      options {
        [msg_id]: 1
      }
    }
  )pb");
  const auto* records = Build(R"pb(
    name: "records_test.proto"
    dependency: "msg_options.proto"
    syntax: "proto3"
    message_type { name: "Record" }
  )pb");
  ASSERT_NE(bare, nullptr);
  ASSERT_NE(records, nullptr);
  engine::logging::Capture cap;
  net::MessageRegistry registry;
  EXPECT_FALSE(registry.Add({records, bare}));
  EXPECT_EQ(cap.ErrorsContaining("bare_test.proto has no (subsystem) option"), 1u);
  EXPECT_EQ(cap.Errors(), 1u) << "a file of records alone needs no subsystem";
  // Id 1 would fit the block of subsystem 0, so finding nothing shows that a missing option is not
  // read as 0.
  EXPECT_EQ(registry.Find(1), nullptr);

  // An explicit 0 is the shared block, not a missing option.
  const auto* shared = Build(R"pb(
    name: "shared_test.proto"
    dependency: "msg_options.proto"
    syntax: "proto3"
    options {
      [subsystem]: 0
    }
    message_type {
      name: "SCShared"
      options {
        [msg_id]: 1
      }
    }
  )pb");
  ASSERT_NE(shared, nullptr);
  net::MessageRegistry second;
  EXPECT_TRUE(second.Add({shared}));
  ASSERT_NE(second.Find(1), nullptr);
}

}  // namespace
