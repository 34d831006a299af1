/*
 * Performs one HTTP exchange per call with libcurl. Fetch initialises the library once and gives
 * each call its own Transfer, which sets the options, drives the transfer and translates the
 * result into an HttpError. While it runs, libcurl hands the body to Receive on the calling
 * thread, which fills the reply and reports progress. A stop request from another thread touches
 * the transfer only by waking its poll.
 */
#include "platform/http/http.h"

#include <curl/curl.h>

#include "platform/base/handle.h"

namespace platform {
namespace {

constexpr long kMaxRedirections = 5;
constexpr int kPollMilliseconds = 1000;

// Good for one Run, which moves the reply out. The request and the progress function are held by
// reference and must outlive it.
class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpProgress& progress)
        : m_request(request), m_progress(progress) {}

    HttpReply Run(const std::stop_token& stop) {
        m_reply.error = Prepare();
        if (m_reply.error == HttpError::None) {
            m_reply.error = ErrorFor(Perform(stop));
            // A reply without a body never reaches Receive, so its status is read here.
            ReadHead();
        }
        if (m_reply.error != HttpError::None) m_reply.body = {};
        return std::move(m_reply);
    }

private:
    // curl_easy_setopt is variadic and converts nothing: a number must arrive as exactly long or
    // curl_off_t, hence the casts and 1L.
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    template <typename Value>
    Value Get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(m_easy.get(), info, &value);
        return value;
    }

    bool AddHeader(const std::string& line) {
        // A line break would start another header, and a zero would cut the line short in c_str().
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != line.npos) return false;
        curl_slist* list = curl_slist_append(m_headers.get(), line.c_str());
        if (!m_headers) m_headers.reset(list);
        return list != nullptr;
    }

    HttpError Prepare() {
        if (!m_easy || !m_multi) return HttpError::NoSession;
        if (m_request.url.find('\0') != std::string::npos) return HttpError::BadAddress;
        // A header without a value holds back the one that libcurl would add by itself.
        if (!AddHeader("Accept:") || !AddHeader("Expect:")) return HttpError::BadHeader;
        for (const std::string& line : m_request.headers) {
            if (!AddHeader(line)) return HttpError::BadHeader;
        }

        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        if (m_request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
            // libcurl does not copy the body, so the caller's bytes must last until the transfer
            // ends. An empty view may hold a null pointer, which would make libcurl ask a read
            // callback for data.
            Set(CURLOPT_POSTFIELDS, m_request.body->empty() ? "" : AsText(*m_request.body).data());
        }

        Set(CURLOPT_PROTOCOLS_STR, m_request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirections);
        if (!m_request.trustedCaFile.empty()) {
            Set(CURLOPT_CAINFO, m_request.trustedCaFile.c_str());
            // Otherwise libcurl's default directory of authorities would count beside the given
            // file.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }

        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_request.patience.count()));
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_request.patience.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that hangs.

        // This refuses a reply by its announced length; Receive counts the bytes that really come.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.maxReplyBytes));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        return HttpError::None;
    }

    // The multi interface is used because only it can be woken from another thread.
    CURLcode Perform(const std::stop_token& stop) {
        if (curl_multi_add_handle(m_multi.get(), m_easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        // A wake-up between the loop's test and the poll is not lost: the next poll returns at
        // once.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_multi.get()); });
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(m_multi.get(), &running) == CURLM_OK &&
               running > 0) {
            curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int left = 0;
        const CURLMsg* done = curl_multi_info_read(m_multi.get(), &left);
        // A stopped transfer leaves no message. The result is copied first because the message
        // does not survive removing the handle.
        const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_multi.get(), m_easy.get());
        return code;
    }

    // Returning anything but `size` ends the transfer. An exception other than bad_alloc from the
    // progress function ends the program, as none may pass through libcurl.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) noexcept {
        Transfer& self = *static_cast<Transfer*>(transfer);
        Bytes& body = self.m_reply.body;
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, a piece of 11 is refused.
        if (size > self.m_request.maxReplyBytes - body.size()) return CURL_WRITEFUNC_ERROR;
        try {
            body.insert(body.end(), data, data + size);
            self.ReadHead();
            if (self.m_progress) self.m_progress(self.m_reply);
        } catch (const std::bad_alloc&) {
            return CURL_WRITEFUNC_ERROR;
        }
        return size;
    }

    void ReadHead() {
        m_reply.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        const auto length = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // libcurl gives -1 for an unknown length, which leaves the field empty.
        if (length >= 0) m_reply.announcedLength = length;
    }

    HttpError ErrorFor(CURLcode code) const {
        switch (code) {
            case CURLE_OK: return HttpError::None;
            case CURLE_FAILED_INIT: return HttpError::NoSession;
            case CURLE_URL_MALFORMAT: return HttpError::BadAddress;
            default:
                // The size counts requests across redirections, so a failed connection after a
                // redirection is BrokenOff.
                return Get<long>(CURLINFO_REQUEST_SIZE) == 0 ? HttpError::NoConnection : HttpError::BrokenOff;
        }
    }

    const HttpRequest& m_request;
    const HttpProgress& m_progress;
    HttpReply m_reply;
    // Members are destroyed in reverse, so the easy handle goes before the multi handle and the
    // header list it uses.
    Handle<curl_slist, curl_slist_free_all> m_headers;
    Handle<CURLM, curl_multi_cleanup> m_multi{curl_multi_init()};
    Handle<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
};

}  // namespace

HttpReply Fetch(const HttpRequest& request, std::stop_token stop, const HttpProgress& progress) {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready ? Transfer(request, progress).Run(stop) : HttpReply{.error = HttpError::NoSession};
}

}  // namespace platform
