/*
 * Speaks the inspector's protocol over a web socket that opens at the first use. Run wraps
 * statements in an async function, has Call start it, and waits for its promise with a second
 * Call; Evaluate and WaitFor rest on Run. Call reads events until the answer with its own number
 * comes, while NextEvent notes which target is the page's.
 */
#include "tests/e2e/harness/page.h"

#include <stdexcept>

#include "platform/base/unicode.h"
#include "platform/json/json.h"
#include "tests/support/wait.h"

namespace test {
namespace {

// The first target of the first connection.
constexpr char kMainView[] = "/socket/1/1/WebPage";

// The inspector hangs up on a message of 128 kB, and quoting makes a script grow.
constexpr std::size_t kMaxScriptSize = 60'000;

Json::Value Object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

}  // namespace

Json::Value Page::Run(const std::string& statements) {
    if (!m_socket) Connect();
    if (statements.size() > kMaxScriptSize) return RunInPieces(statements);
    // The line break before the closing brace keeps a line comment at the end of the statements
    // from swallowing it.
    const Json::Value promise = Call(
        "Runtime.evaluate",
        Object({{"expression", "(async () => {" + statements + "\n})()"}, {"emulateUserGesture", true}}));
    return Call("Runtime.awaitPromise",
                Object({{"promiseObjectId", promise["objectId"]}, {"returnByValue", true}}))["value"];
}

Json::Value Page::RunInPieces(const std::string& statements) {
    // A script of 70,000 ASCII characters goes over as four pieces of 15,000 and one of 10,000. A
    // piece has at most 45,000 bytes of UTF-8, which leaves some room for quoting.
    const std::u16string script = platform::ToUtf16(statements);
    constexpr std::size_t kPiece = kMaxScriptSize / 4;
    Run("window.pieces = []");
    for (std::size_t at = 0; at < script.size(); at += kPiece) {
        Run("pieces.push(" + Quoted(platform::ToUtf8(script.substr(at, kPiece))) + ")");
    }
    // splice(0) empties the list as it hands the pieces over. The promise that eval gives is
    // awaited by the function around it.
    return Run("return eval(`(async () => {${pieces.splice(0).join('')}\\n})()`)");
}

void Page::CollectGarbage() {
    if (!m_socket) Connect();
    Call("Heap.gc", Json::Value(Json::objectValue));
}

void Page::Trigger(const std::string& statements) {
    // Nobody reads the answer here: if one comes, a later Call skips it by its number. This does
    // not connect, so another call must have done so before.
    Send("Runtime.evaluate", Object({{"expression", statements}, {"emulateUserGesture", true}}));
}

void Page::WaitFor(const std::string& expression) {
    std::string trouble;
    const auto holds = [&] {
        // A script that throws and a page process that ends both count as "not yet". The last such
        // error goes into the final message.
        try {
            return Evaluate("!!(" + expression + ")").asBool();
        } catch (const std::runtime_error& error) {
            trouble = error.what();
            return false;
        }
    };
    if (!WaitUntil(holds)) throw std::runtime_error("Waited in vain for " + expression + "\n" + trouble);
}

void Page::Disconnect() {
    m_socket.reset();
    // An empty target makes Connect read events until the page is announced again.
    m_target.clear();
}

void Page::Connect() {
    const auto connect = [&] {
        return (m_socket = WebSocket::Connect(m_host, m_port, kMainView)).has_value();
    };
    if (!WaitUntil(connect)) throw std::runtime_error("The program's browser does not start");
    while (m_target.empty()) NextEvent();
}

// The page's own protocol travels as text inside the messages of its "target", which is its process.
int Page::Send(const std::string& method, const Json::Value& parameters) {
    // The outer and the inner message share one number, so Call can match a refusal of either. The
    // count goes on across connections.
    const int id = ++m_lastCall;
    const auto request = [id](const std::string& name, const Json::Value& arguments) {
        return platform::StyledJson(Object({{"id", id}, {"method", name}, {"params", arguments}}));
    };
    m_socket->Send(request("Target.sendMessageToTarget",
                           Object({{"targetId", m_target}, {"message", request(method, parameters)}})));
    return id;
}

Json::Value Page::Call(const std::string& method, const Json::Value& parameters) {
    const std::string target = m_target;
    const int id = Send(method, parameters);
    // NextEvent changes the target when the page moves to another process. The old one would never
    // answer, so the loop ends there.
    while (m_target == target) {
        Json::Value answer = NextEvent();
        // Only messages from the target are unwrapped; of the outer ones, only errors matter, as a
        // mere receipt says nothing of the result.
        if (answer["method"] == "Target.dispatchMessageFromTarget") {
            answer = platform::ParseJson(answer["params"]["message"].asString()).value();
        } else if (!answer.isMember("error")) {
            continue;
        }
        if (answer["id"] != id) continue;
        if (answer.isMember("error") || answer["result"]["wasThrown"].asBool()) {
            throw std::runtime_error("The page's script failed: " + platform::StyledJson(answer));
        }
        return answer["result"]["result"];
    }
    throw std::runtime_error("The page's process has ended");
}

Json::Value Page::NextEvent() {
    // Text that does not parse becomes a null value, which has neither type nor number and is
    // passed over.
    Json::Value event = platform::ParseJson(m_socket->Receive()).value_or(Json::Value());
    const Json::Value& created = event["params"]["targetInfo"];
    if (created["type"] == "page") m_target = created["targetId"].asString();
    return event;
}

std::string Quoted(const std::string& text) {
    return platform::StyledJson(text);
}

}  // namespace test
