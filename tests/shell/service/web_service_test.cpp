/*
 * Exchanges raw HTTP with local servers to pin down what WebService sends and which code each
 * failure gets. WebService is given an address without a port, so the servers that it should reach
 * listen on kWebServicePort. A whole 200 reply gives code 0; with the other codes the body stays
 * empty, so that callers cannot mistake part of a reply for all of it.
 */
#include "shell/service/web_service.h"

#include <gmock/gmock.h>

#include "tests/support/outside.h"

namespace {

using namespace std::chrono_literals;
using test::HttpConnection;
using test::HttpServer;
using test::kWebServicePort;
using test::ReceivedRequest;

TEST(WebService, SendsExactlyItsOwnHeadersAndReadsALongReplyWhole) {
    // Echoes the body, so one exchange checks both sending and receiving.
    const HttpServer server(
        [](const ReceivedRequest& request, HttpConnection& to) { to.Reply(200, request.body); },
        kWebServicePort);
    const WebService service(server.Address());
    const platform::Bytes body(2'000'000, 'x');

    // The dots, the escape and the plus sign must reach the server as written, as the head
    // compared below shows. A plain comparison keeps two million bytes out of a failure message.
    EXPECT_TRUE(service.HttpPost("/a/../b?c=%2f+", "Content-Type: text/plain", body).body == body);
    const WebService::Reply empty = service.HttpGet("/c");
    EXPECT_EQ(empty.code, 0);
    EXPECT_TRUE(empty.body.empty());

    const std::string host = "Host: " + server.AddressAndPort() + "\r\n";
    const std::string own = "User-Agent: User-Agent\r\nCache-Control: no-cache\r\n";
    // Comparing the whole head also catches an added header or a changed order.
    EXPECT_EQ(server.Requests().at(0).head, "POST /a/../b?c=%2f+ HTTP/1.1\r\n" + host +
                                                "Content-Type: text/plain\r\n" + own +
                                                "Content-Length: 2000000\r\n\r\n");
    EXPECT_EQ(server.Requests().at(1).head, "GET /c HTTP/1.1\r\n" + host + own + "\r\n");
}

TEST(WebService, ARequestThatCannotLeaveHasItsCode) {
    // Listens on a port that WebService does not use, so a valid request finds nobody there and
    // gets -502.
    const HttpServer otherPort([](const ReceivedRequest&, HttpConnection& to) { to.Reply(200, ""); });
    EXPECT_EQ(WebService("").HttpGet("/localhost").code, -502);
    EXPECT_EQ(WebService(otherPort.Address()).HttpGet("/").code, -502);
    // A line break in the target or the headers would add lines to the request. These codes differ
    // from -502, so the text is refused before a connection is tried.
    EXPECT_EQ(WebService(otherPort.Address()).HttpGet("/two\r\nlines").code, -503);
    EXPECT_EQ(WebService(otherPort.Address()).HttpPost("/", "A: b\r\nC: d", {}).code, -504);
    EXPECT_TRUE(otherPort.Requests().empty());
}

TEST(WebService, ABadReplyHasItsCodeAndNoBody) {
    const struct {
        const char* name;
        void (*serve)(HttpConnection&);
        int code;
    } cases[] = {
        {"not found", [](HttpConnection& to) { to.Reply(404, "{}"); }, -507},
        {"another success", [](HttpConnection& to) { to.Reply(201, "{}"); }, -507},
        {"hangs up", [](HttpConnection&) {}, -506},
        {"silent", [](HttpConnection& to) { to.FallSilent(); }, -506},
        {"cut short", [](HttpConnection& to) { to.Send("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{}"); },
         -506},
        {"last chunk missing",
         [](HttpConnection& to) {
             // The chunk with its two bytes is whole, but the empty chunk that ends a chunked body
             // never comes, so the reply counts as cut short.
             to.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n");
         },
         -506},
        {"endless",
         [](HttpConnection& to) {
             // No length is announced, and the loop ends only when Send fails, so the client has
             // to be the one that gives up.
             to.Send("HTTP/1.1 200 OK\r\n\r\n");
             while (to.Send(std::string(1 << 20, ' '))) continue;
         },
         -506},
    };
    for (const auto& each : cases) {
        const HttpServer server([&](const ReceivedRequest&, HttpConnection& to) { each.serve(to); },
                                kWebServicePort);
        // The silent server makes the client wait out its whole patience, so that is kept short.
        // The others get plenty, so that a slow machine does not run into the limit.
        const auto patience = each.name == std::string_view("silent") ? 2s : 60s;
        const WebService::Reply reply = WebService(server.Address(), patience).HttpGet("/");
        EXPECT_EQ(reply.code, each.code) << each.name;
        EXPECT_TRUE(reply.body.empty()) << each.name;
    }
}

TEST(WebService, StoppingEndsTheWaitForASilentServer) {
    std::stop_source stop;
    const HttpServer server(
        [&](const ReceivedRequest&, HttpConnection& to) {
            // Stopping from inside the handler makes sure that the request has arrived and the
            // client is waiting. With an hour of patience, a prompt return can only come from the
            // stop.
            stop.request_stop();
            to.FallSilent();
        },
        kWebServicePort);
    EXPECT_EQ(WebService(server.Address(), 1h).HttpGet("/", stop.get_token()).code, -506);
}

}  // namespace
