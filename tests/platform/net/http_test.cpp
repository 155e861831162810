/*
 * Sends requests to a loopback server and checks which replies count as a success, what the errors
 * say and that a quit ends a request under way. The tests hand a Pending to Http and mostly read
 * it through Await, which lets the workers finish and then runs the one frame that delivers the
 * answer.
 */
#include "platform/net/http.h"

#include <gmock/gmock.h>

#include "platform/net/pending.h"
#include "platform/net/workers.h"
#include "platform/storage/settings.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace rb {
namespace {

using testing::HasSubstr;

class Web : public GameTest {
 protected:
  Web() { StartEmpty(); }

  HttpReply Await(const Pending<HttpReply>& reply) {
    Workers::Wait();
    EXPECT_FALSE(reply) << "answered outside a frame";
    driver().RunFrames(1);
    return reply ? *reply : HttpReply{"no answer", "no answer"};
  }
  HttpReply Get(const std::string& address) {
    const Pending<HttpReply> reply;
    Http::Get(address, reply);
    return Await(reply);
  }

  LoopbackServer server;
};

TEST_F(Web, OnlyAWholeGoodReplyIsASuccess) {
  Settings::Override("network.replyLimitBytes", 1000);
  server.Answer(200, "hello");
  EXPECT_EQ(Get(server.address()).body, "hello");

  server.Answer(503, "busy");
  EXPECT_EQ(Get(server.address()).error, "HTTP status 503");
  // One byte over the limit of 1000 set above.
  server.Answer(200, std::string(1001, 'x'));
  EXPECT_THAT(Get(server.address()).error, HasSubstr("too large"));
  for (const char* address : {"", "file:///etc/hostname", "http://127.0.0.1:1/?key=secret"}) {
    EXPECT_THAT(Get(address).error, AllOf(testing::Ne(""), Not(HasSubstr("secret")))) << address;
  }

  Settings::Override("network.timeoutMilliseconds", 100);
  server.Answer(LoopbackServer::kStall);
  EXPECT_THAT(Get(server.address()).error, HasSubstr("Timeout"));
}

TEST_F(Web, AFormIsNotSentInTheClearToAnotherMachine) {
  const Pending<HttpReply> reply;
  // What stands before the @ is a user name, so the host is host.invalid and not the loopback
  // address the text opens with.
  Http::PostForm("http://127.0.0.1@host.invalid/", {{"api_key", "secret"}}, reply);
  EXPECT_THAT(Await(reply).error, HasSubstr("Unsupported protocol"));
}

TEST_F(Web, QuittingAbandonsAStalledRequest) {
  Settings::Override("network.timeoutMilliseconds", 0);  // no limit, so only the quit can end it
  server.Answer(LoopbackServer::kStall);
  const Pending<HttpReply> reply;
  Http::Get(server.address(), reply);
  // The request must have reached the server first, or the quit would not meet it in flight.
  server.AwaitRequest();
  StartEmpty();
  Run(0.1f);
  EXPECT_FALSE(reply);
}

}  // namespace
}  // namespace rb
