/*
 * Builds the form that reports a print, sends it to a local HTTP server and checks how the reply
 * becomes a BridgeResult. Every test starts from the same Request and changes what it needs. Two
 * tests look at the form alone and pass a fixed number to make its boundary predictable; the
 * others upload it. The servers share one port, so each must be gone before the next starts.
 */
#include "shell/service/print_record.h"

#include <gmock/gmock.h>

#include "tests/support/outside.h"

namespace {

using test::HttpServer;
using test::kWebServicePort;

// Ends in the -17 that the tests pass to MakePrintRecordForm, so the two must change together.
const std::string kBoundary = "----------ei4Ij5I5Ef1gL6KM7Ef1ch2ae0ei4-17";

CloudPrintRequest Request() {
    CloudPrintRequest request;
    request.copies = 3;
    request.printData = R"({"品名": "茶"})";
    // The form is expected to say "1" for this 2, so the number is not sent as it stands.
    request.uniqueKey = 2;
    request.accessToken = "token";
    request.signSecret = "密钥";
    request.labelId = u"标签";
    request.primaryKey = u"7";
    return request;
}

TEST(PrintRecord, TheFormIsExactlyWhatTheServiceExpects) {
    const auto part = [](const std::string& name, const std::string& value) {
        return "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
               value + "\r\n";
    };
    // The body is compared byte by byte, so the order of the fields counts, and user_id is sent
    // though it is empty. The two dashes after the last boundary close the form.
    EXPECT_EQ(MakePrintRecordForm(Request(), "[]", -17).body,
              part("label_id", "标签") + part("print_count", "3") + part("user_id", "") +
                  part("primary_key", "7") + part("flow_datasource", "[]") + part("print_mode", "1") +
                  part("unique_key", "1") + "--" + kBoundary +
                  "\r\nContent-Disposition: form-data; name=\"print_data\"; filename=\"C:\\1.json\"\r\n"
                  "Content-Type: application/octet-stream\r\n\r\n{\"品名\": \"茶\"}\r\n--" +
                  kBoundary + "--\r\n");
}

TEST(PrintRecord, ABoundaryThatOccursInAValueIsNotUsed) {
    CloudPrintRequest inData = Request();
    // With the usual boundary the service would take this value for the end of the form.
    inData.printData = "\r\n--" + kBoundary + "--\r\n";
    EXPECT_NE(MakePrintRecordForm(inData, "", -17).boundary, kBoundary);
    // The flow data is searched too, and a boundary with more text behind it also counts.
    EXPECT_NE(MakePrintRecordForm(Request(), kBoundary + "0", -17).boundary, kBoundary);
}

TEST(PrintRecord, AnIndependentServiceAcceptsTheSignatureAndReadsTheForm) {
    const HttpServer server(test::CloudService("密钥"), kWebServicePort);
    const WebService service(server.Address());
    CloudPrintRequest request = Request();
    // Put into the address unencoded, "&" would begin another parameter, "#" would cut off the
    // rest, and the line break would add a header.
    request.accessToken = "a+b/c==&method=Delete#x HTTP/1.1\r\nCookie: y";

    const BridgeResult accepted = UploadPrintRecord(service, request, "[1]");
    ASSERT_EQ(accepted.ret, 0) << platform::ToUtf8(accepted.msg);
    EXPECT_EQ(accepted.data["token"], request.accessToken);
    EXPECT_EQ(accepted.data["form"], *platform::ParseJson(R"({
        "label_id": "标签", "print_count": "3", "user_id": "", "primary_key": "7", "flow_datasource": "[1]",
        "print_mode": "1", "unique_key": "1", "print_data": "{\"品名\": \"茶\"}"})"));
    EXPECT_THAT(server.Requests().at(0).target,
                testing::HasSubstr("=a+b/c==%26method=Delete%23x%20HTTP/1.1%0D%0ACookie:%20y&"));

    // The server still expects the first secret, and its refusal must arrive with its own code and
    // text.
    request.signSecret = "another";
    const BridgeResult refused = UploadPrintRecord(service, request, "");
    EXPECT_EQ(refused.ret, 401);
    EXPECT_EQ(refused.msg, u"签名不正确");
}

TEST(PrintRecord, AReplyThatMakesNoSenseHasItsCodeAndText) {
    // The checks run from the outside in: the HTTP status, even with a good body, then whether it
    // is JSON, then the types of ret and msg, and last the data that a ret of 0 requires.
    const struct {
        int status;
        const char* reply;
        int code;
        const char* text;
    } cases[] = {
        {500, R"({"ret": 0, "msg": "", "data": {}})", -507, "打印失败：网络异常！"},
        {200, "", -21, "打印失败：JSON解析失败！"},
        {200, "<html>", -21, "打印失败：JSON解析失败！"},
        {200, "[0]", -22, "打印失败：JSON格式不正确！"},
        {200, R"({"ret": 0, "data": {}})", -22, "打印失败：JSON格式不正确！"},
        {200, R"({"ret": "0", "msg": "", "data": {}})", -22, "打印失败：JSON格式不正确！"},
        {200, R"({"ret": 0.5, "msg": "", "data": {}})", -22, "打印失败：JSON格式不正确！"},
        {200, R"({"ret": 7, "msg": []})", -22, "打印失败：JSON格式不正确！"},
        {200, R"({"ret": 0, "msg": ""})", -23, "打印失败：响应格式不正确！"},
    };
    for (const auto& each : cases) {
        const HttpServer server([&](auto&, auto& to) { to.Reply(each.status, each.reply); }, kWebServicePort);
        const BridgeResult result = UploadPrintRecord(WebService(server.Address()), Request(), "");
        EXPECT_EQ(result.ret, each.code) << each.reply;
        EXPECT_EQ(platform::ToUtf8(result.msg), each.text) << each.reply;
    }
}

}  // namespace
