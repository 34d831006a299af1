#include "shell/service/print_record.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/base/random.h"
#include "shell/service/signed_url.h"

namespace {

struct Field {
    std::string_view name;
    std::string value;
    std::string_view moreHeader;
};

std::string Boundary(std::int32_t number) {
    return "----------ei4Ij5I5Ef1gL6KM7Ef1ch2ae0ei4" + std::to_string(number);
}

std::int32_t TickCount() {
    using namespace std::chrono;
    return static_cast<std::int32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

BridgeResult ReadReply(std::string_view text) {
    const auto reply = platform::ParseJson(text);
    if (!reply) return {-21, u"打印失败：JSON解析失败！"};

    const Json::Value& root = *reply;
    if (!root.isObject() || !root["ret"].isInt() || !root["msg"].isString()) {
        return {-22, u"打印失败：JSON格式不正确！"};
    }
    if (root["ret"].asInt() != 0) return {root["ret"].asInt(), platform::ToUtf16(root["msg"].asString())};
    if (!root.isMember("data")) return {-23, u"打印失败：响应格式不正确！"};
    return {0, u"打印成功", root["data"]};
}

}  // namespace

PrintRecordForm MakePrintRecordForm(const CloudPrintRequest& request, std::string_view flowData,
                                    std::int32_t boundaryNumber) {
    const Field fields[] = {
        {"label_id", platform::ToUtf8(request.labelId)},
        {"print_count", std::to_string(request.copies)},
        {"user_id", platform::ToUtf8(request.userId)},
        {"primary_key", platform::ToUtf8(request.primaryKey)},
        {"flow_datasource", std::string(flowData)},
        {"print_mode", "1"},
        {"unique_key", request.uniqueKey != 0 ? "1" : "0"},
        {"print_data", request.printData,
         "; filename=\"C:\\1.json\"\r\nContent-Type: application/octet-stream"},
    };

    std::string boundary = Boundary(boundaryNumber);
    const auto holdsBoundary = [&](const Field& field) {
        return field.value.find(boundary) != std::string::npos;
    };
    while (std::ranges::any_of(fields, holdsBoundary)) {
        boundary = Boundary(platform::RandomBelow(std::numeric_limits<std::int32_t>::max()));
    }

    std::string body = "--" + boundary;
    for (const auto& [name, value, moreHeader] : fields) {
        body.append("\r\nContent-Disposition: form-data; name=\"")
            .append(name)
            .append("\"")
            .append(moreHeader);
        body.append("\r\n\r\n").append(value).append("\r\n--").append(boundary);
    }
    body += "--\r\n";
    return {std::move(boundary), std::move(body)};
}

BridgeResult UploadPrintRecord(const WebService& service, const CloudPrintRequest& request,
                               std::string_view flowData) {
    const PrintRecordForm form = MakePrintRecordForm(request, flowData, TickCount());
    const WebService::Reply reply = service.HttpPost(
        MakeSignedUrl(request.accessToken, request.signSecret, form.body),
        "Content-Type: multipart/form-data; boundary=" + form.boundary, platform::AsBytes(form.body));
    if (reply.code != WebService::kOk) return {reply.code, u"打印失败：网络异常！"};
    return ReadReply(platform::AsText(reply.body));
}
