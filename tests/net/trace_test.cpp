/*
 * Checks the text that a trace line shows for a message: the fields that are set, on one line,
 * with stars in place of the values of fields marked secret. Generated login messages cover plain
 * fields, escapes and the empty message. Secrets inside nested and repeated fields are covered by
 * a type built at run time and filled through reflection.
 */
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <sstream>

#include "login.pb.h"
#include "net/trace.h"
#include "run_time_pool.h"

namespace {

TEST(MaskedShortText, ShortTextOfSetFields) {
  SCRoleListAck ack;
  ack.set_role_count(2);
  auto* r = ack.add_role_list();
  r->set_role_id(7);
  r->set_role_name("s1.\xe5\xbc\xa0\xe4\xb8\x89");  // valid UTF-8 stays as it is
  // The quote, the newline and the byte that is not UTF-8 come out as escapes, so the text stays
  // on one line. The role_id left unset in this entry is not printed.
  ack.add_role_list()->set_role_name(std::string("a\"\n\xff", 4));
  EXPECT_EQ(net::MaskedShortText(ack),
            "role_count: 2 role_list { role_id: 7 role_name: \"s1.\xe5\xbc\xa0\xe4\xb8\x89\" } "
            "role_list { role_name: \"a\\\"\\012\\377\" }");
  EXPECT_EQ(net::MaskedShortText(SCQuitCrossServerInfo()), "");
}

// What a trace line appends after the message's name: nothing for a message without fields.
TEST(MaskedShortText, TraceFieldsStreamASpaceAndTheMaskedText) {
  CSLoginReq req;
  req.set_account("acc");
  req.set_password("clear");
  const google::protobuf::Message* cases[] = {&req, &SCQuitCrossServerInfo::default_instance()};
  // The request gives a space followed by account: "acc" password: ***, while the message without
  // fields gives not even the space.
  for (const google::protobuf::Message* m : cases) {
    std::ostringstream out;
    out << net::TraceFields{*m};
    const std::string text = net::MaskedShortText(*m);
    EXPECT_EQ(out.str(), text.empty() ? "" : " " + text);
  }
}

TEST(MaskedShortText, SecretFieldsAreStarsAtAnyDepth) {
  CSLoginReq req;
  req.set_account("acc");
  req.set_password("5f933566e6a228758725650790720349");
  req.set_server_id(12);
  // The stars stand without quotes and do not show the length of the value; the fields around them
  // stay readable.
  EXPECT_EQ(net::MaskedShortText(req), "account: \"acc\" password: *** server_id: 12");

  // No linked message nests a secret yet; a run-time type does.
  auto pool = PoolWithMsgOptions();
  ASSERT_NE(BuildFile(*pool, R"pb(
              name: "secret_test.proto"
              dependency: "msg_options.proto"
              syntax: "proto3"
              message_type {
                name: "Token"
                field {
                  name: "key"
                  number: 1
                  type: TYPE_STRING
                  label: LABEL_OPTIONAL
                  options {
                    [secret]: true
                  }
                }
                field { name: "kind" number: 2 type: TYPE_INT32 label: LABEL_OPTIONAL }
              }
              message_type {
                name: "SCTokens"
                field { name: "one" number: 1 type: TYPE_MESSAGE type_name: ".Token" label: LABEL_OPTIONAL }
                field { name: "many" number: 2 type: TYPE_MESSAGE type_name: ".Token" label: LABEL_REPEATED }
                field {
                  name: "pins"
                  number: 3
                  type: TYPE_INT64
                  label: LABEL_REPEATED
                  options {
                    [secret]: true
                  }
                }
              }
            )pb"),
            nullptr);
  // The order of declarations matters: the message must be destroyed before the factory that made
  // its type, and the factory before the pool that holds the descriptors.
  google::protobuf::DynamicMessageFactory factory(pool.get());
  std::unique_ptr<google::protobuf::Message> msg(factory.GetPrototype(pool->FindMessageTypeByName("SCTokens"))->New());
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
      R"pb(one { key: "k1-clear" kind: 1 }
           many { key: "k2-clear" }
           many { kind: 3 }
           pins: 1234
           pins: 5678)pb",
      msg.get()));
  // Each element of a repeated secret gets its own stars, so two pins give two entries. The last
  // many entry has no key set and prints none, so stars appear only where a value exists.
  EXPECT_EQ(net::MaskedShortText(*msg),
            "one { key: *** kind: 1 } many { key: *** } many { kind: 3 } pins: *** pins: ***");
}

}  // namespace
