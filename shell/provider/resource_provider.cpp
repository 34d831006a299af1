#include "shell/provider/resource_provider.h"

#include "platform/json/json.h"
#include "shell/library/image_gallery.h"
#include "shell/library/label_library.h"
#include "shell/provider/addresses.h"
#include "shell/provider/posted_print.h"

namespace {

// The body is read on the window's thread, and a print request has nine values.
constexpr std::size_t kMaxPostedValues = 10'000;

// Pages of every origin may use these addresses.
ResourceResponse Response(std::string mimeType, platform::Bytes body) {
    return {
        .mimeType = std::move(mimeType),
        .headers = {{"Access-Control-Allow-Origin", "*"},
                    {"Access-Control-Allow-Method", "POST,GET,OPTIONS"}},
        .body = std::move(body),
    };
}

ResourceResponse PrintResponse(std::string_view body) {
    ResourceResponse response = Response("application/json", platform::ToBytes(body));
    response.headers.emplace_back("Access-Control-Allow-Headers",
                                  "Origin,X-Requested-With,Content-Type,Accept,Authorization");
    response.headers.emplace_back("Access-Control-Max-Age", "1728000");
    return response;
}

ResourceResponse PreflightResponse() {
    ResourceResponse response = PrintResponse("OK");
    response.status = 204;
    response.statusText = "No Content";
    return response;
}

}  // namespace

bool RequestDumpResourceProvider::OnRequest(const ResourceRequest& request, const Responder& respond) const {
    const auto [kind, name] = ReadAddress(request.url, m_sources.siteAddress);
    switch (kind) {
        case InterceptedAddress::Kind::SiteFile: return ServeSiteFile(name, respond);
        case InterceptedAddress::Kind::Picture: return ServePicture(name, respond);
        case InterceptedAddress::Kind::Print: return ServePrint(request, respond);
        case InterceptedAddress::Kind::None: break;
    }
    return false;
}

bool RequestDumpResourceProvider::ServeSiteFile(std::u16string_view name, const Responder& respond) const {
    const CHttpResourceData* file = m_sources.webFiles.FindWebResource(name);
    if (file) respond(Response(file->m_mimeType, file->m_data));
    return file != nullptr;
}

bool RequestDumpResourceProvider::ServePicture(std::u16string_view name, const Responder& respond) const {
    auto picture = ReadPicture(name);
    if (!picture) picture = ReadDefaultThumbnail();
    // Browsers tell a picture's real format from its bytes.
    if (picture) respond(Response("image/png", std::move(*picture)));
    return picture.has_value();
}

bool RequestDumpResourceProvider::ServePrint(const ResourceRequest& request, const Responder& respond) const {
    if (request.method == "OPTIONS") {
        respond(PreflightResponse());
        return true;
    }
    if (request.method != "POST") return false;
    const auto body = platform::ParseJson(request.body, kMaxPostedValues);
    if (!body || !(body->isObject() || body->isNull())) return false;

    const auto answer = [respond](const BridgeResult& result) { respond(PrintResponse(result.ToJson())); };
    if (auto print = ReadPostedPrint(*body)) {
        // A page need not wait for each answer to get its labels in order.
        m_sources.workers.StartInTurn(std::bind_front(PrintLabelLocal, std::move(*print), m_sources.printing),
                                      answer);
    } else {
        answer(BridgeResult::BadArguments());
    }
    return true;
}

std::optional<platform::Bytes> RequestDumpResourceProvider::ReadPicture(std::u16string_view name) const {
    const std::size_t slash = name.find(u'/');
    if (slash == name.npos) return std::nullopt;
    const std::u16string_view shelf = name.substr(0, slash);
    const std::u16string_view rest = name.substr(slash + 1);

    const LabelLibrary library(m_sources.filesFolder);
    if (shelf == u"user") return library.ReadLabelThumbnail(LabelTree::User, rest);
    if (shelf == u"sys") return library.ReadLabelThumbnail(LabelTree::System, rest);
    if (shelf == u"icon") return ImageGallery(m_sources.filesFolder).ReadImage(rest);
    return std::nullopt;
}

std::optional<platform::Bytes> RequestDumpResourceProvider::ReadDefaultThumbnail() const {
    const auto& picture = m_sources.defaultThumbnail;
    if (!picture) return std::nullopt;
    return platform::Bytes(picture->begin(), picture->end());
}
