#include "shell/service/update_check.h"

#include "platform/base/unicode.h"
#include "platform/json/json.h"
#include "platform/process/process.h"
#include "shell/machine/queries.h"
#include "shell/service/timestamp.h"

namespace {

std::string Query(const VersionNumbers& ownVersion) {
    const std::vector<std::string> adapters = GetPhysicalMacList();
    return "/GetUpgrade.ashx?FType=BrixClient&rand=" + Timestamp() + "&FVersion=" + VersionText(ownVersion) +
           (adapters.empty() ? "" : "&FCode=" + adapters.front());
}

std::optional<UpdateOffer> ReadOffer(const Json::Value& data) {
    if (!data.isObject() || !data["FMD5"].isString()) return std::nullopt;
    for (const char* key : {"FMajor", "FMinor", "FBuild", "FLength"}) {
        if (!platform::IsInteger(data[key])) return std::nullopt;
    }
    return UpdateOffer{{data["FMajor"].asInt(), data["FMinor"].asInt(), data["FBuild"].asInt()},
                       data["FLength"].asInt(),
                       data["FMD5"].asString()};
}

UpdateCheck ReadReply(std::string_view text, const VersionNumbers& ownVersion) try {
    const Json::Value reply = platform::ParseJson(text).value_or(Json::Value());
    if (!reply.isObject() || !reply.isMember("ret") || !reply.isMember("msg") || !reply.isMember("data")) {
        return {UpdateCheck::kMalformedReply};
    }
    if (reply["ret"].isNull() || reply["ret"].asInt() != 0) return {UpdateCheck::kRefused};

    const auto offer = ReadOffer(reply["data"]);
    return {UpdateCheck::kDone, offer && offer->version > ownVersion ? offer : std::nullopt};
} catch (const std::exception&) {
    return {UpdateCheck::kUnreadableReply};
}

bool StartUpdater(const std::filesystem::path& programFolder, const UpdateOffer& offer) {
    std::vector<std::string> command = {programFolder / "TessalyUpdater"};
    for (const int number : offer.version) command.push_back(std::to_string(number));
    command.insert(command.end(), {std::to_string(offer.length), offer.md5});
    return platform::Process::Start(command).has_value();
}

}  // namespace

UpdateCheck CheckForUpdate(const WebService& service, const VersionNumbers& ownVersion,
                           std::stop_token stop) try {
    const WebService::Reply reply = service.HttpGet(Query(ownVersion), std::move(stop));
    if (reply.code != WebService::kOk) return {UpdateCheck::kNoReply};
    if (reply.body.empty()) return {UpdateCheck::kEmptyReply};
    return ReadReply(platform::AsText(reply.body), ownVersion);
} catch (const std::exception&) {
    return {UpdateCheck::kNotAsked};
}

bool OfferUpdate(const UpdateCheck& check, const std::filesystem::path& programFolder, Prompter& user) {
    if (check.code == UpdateCheck::kMalformedReply) user.Tell(u"检测更新失败：JSON格式不正确！");
    if (!check.offer) return false;

    const std::u16string question =
        u"检测到新版本 " + platform::ToUtf16(VersionText(check.offer->version)) + u"，是否立即更新？";
    if (user.Ask(question, Prompter::Buttons::YesNo) != Prompter::Answer::Yes) return false;

    const bool started = StartUpdater(programFolder, *check.offer);
    if (!started) user.Tell(u"升级程序不存在！");
    return started;
}
