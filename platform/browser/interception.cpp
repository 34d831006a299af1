#include <algorithm>
#include <deque>

#include "platform/browser/engine_parts.h"
#include "platform/browser/glib_support.h"
#include "platform/browser/private_scheme.h"

namespace platform::engine {
namespace {

// Request bodies that wait for their request. One whose request never comes is pushed out in time.
class BodyDeposit {
public:
    void Put(std::string ticket, std::string body) {
        m_bytes += body.size();
        m_entries.push_back({std::move(ticket), std::move(body)});
        while (m_bytes > 4 * private_scheme::kMaxBodyBytes) Take(m_entries.front().ticket);
    }

    std::string Take(const std::string& ticket) {
        const auto entry = std::ranges::find(m_entries, ticket, &Entry::ticket);
        if (entry == m_entries.end()) return {};
        std::string body = std::move(entry->body);
        m_entries.erase(entry);
        m_bytes -= body.size();
        return body;
    }

private:
    struct Entry {
        std::string ticket, body;
    };
    std::deque<Entry> m_entries;
    std::size_t m_bytes = 0;
};

glib::Data BodyOf(const ResourceResponse& response) {
    return glib::Data(g_bytes_new(response.body.data(), response.body.size()));
}

void Finish(WebKitURISchemeRequest* request, const std::optional<ResourceResponse>& response) {
    if (!response) {
        const glib::Error error(
            g_error_new_literal(WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_FAILED, "Could not connect"));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    const glib::Object<GInputStream> stream(g_memory_input_stream_new_from_bytes(BodyOf(*response).get()));
    const glib::Object<WebKitURISchemeResponse> answer(
        webkit_uri_scheme_response_new(stream.get(), std::ssize(response->body)));
    webkit_uri_scheme_response_set_status(answer.get(), response->status, response->statusText.c_str());
    webkit_uri_scheme_response_set_content_type(answer.get(), response->mimeType.c_str());

    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", response->mimeType.c_str());
    for (const auto& [name, value] : response->headers) {
        soup_message_headers_append(headers, name.c_str(), value.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(answer.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

// The reply may come from any thread; `finish` runs, and lets go of `object`, on the main thread.
template <typename T, typename Finisher>
ResourceReply ReplyOnMainThread(T* object, Finisher finish) {
    const auto held = std::make_shared<glib::Object<T>>(glib::Share(object));
    return [held, finish](std::optional<ResourceResponse> response) {
        glib::Post([held, finish, response = std::move(response)] {
            if (const glib::Object<T> owned = std::move(*held)) finish(owned.get(), response);
        });
    };
}

struct Interceptor {
    void Serve(WebKitURISchemeRequest* request) {
        SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
        const char* ticket = soup_message_headers_get_one(headers, private_scheme::kTicketHeader);
        client.OnResourceRequest({glib::Text(webkit_uri_scheme_request_get_http_method(request)),
                                  private_scheme::Leave(webkit_uri_scheme_request_get_uri(request)),
                                  bodies.Take(glib::Text(ticket))},
                                 ReplyOnMainThread(request, &Finish));
    }

    BrowserClient& client;
    BodyDeposit bodies = {};
};

// An address with a fragment would only scroll the document that is there, so a blank one comes between.
void LoadPage(WebKitWebView* view, const std::string& address, const ResourceResponse& page) {
    const auto load = [=] {
        webkit_web_view_send_message_to_page(
            view, glib::Write({private_scheme::kKeepAddressMessage, {address}}), nullptr, nullptr, nullptr);
        webkit_web_view_load_bytes(view, BodyOf(page).get(), page.mimeType.c_str(), "UTF-8", address.c_str());
    };
    if (address.find('#') == address.npos) return load();

    const auto connection = std::make_shared<gulong>();
    *connection = glib::Connect(view, "load-changed", [=](WebKitWebView*, WebKitLoadEvent event) {
        if (event != WEBKIT_LOAD_COMMITTED) return;
        load();
        g_signal_handler_disconnect(view, *connection);
    });
    webkit_web_view_load_uri(view, "about:blank");
}

// Shown from the private scheme, a page would have that scheme's origin and with it other local
// storage. It is loaded again from its bytes, under the address it was asked by.
void LoadUnderPublicAddress(WebKitWebView* view, const std::string& address, BrowserClient& client) {
    const auto load = [address](WebKitWebView* target, const std::optional<ResourceResponse>& response) {
        if (response) LoadPage(target, address, *response);
    };
    client.OnResourceRequest({"GET", address, {}}, ReplyOnMainThread(view, load));
}

}  // namespace

void ServeInterceptedRequests(WebKitWebContext* context, BrowserClient& client) {
    auto* interceptor = new Interceptor{client};  // the context's, from the next call on
    webkit_web_context_register_uri_scheme(
        context, private_scheme::kName,
        [](WebKitURISchemeRequest* request, gpointer data) {
            static_cast<Interceptor*>(data)->Serve(request);
        },
        interceptor, [](gpointer data) { delete static_cast<Interceptor*>(data); });

    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, private_scheme::kName);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, private_scheme::kName);

    glib::Connect(context, "user-message-received",
                  [interceptor](WebKitWebContext*, WebKitUserMessage* received) -> gboolean {
                      const ProcessMessage message = glib::Read(received);
                      if (message.name != private_scheme::kDepositMessage) return FALSE;
                      interceptor->bodies.Put(message.Text(0), message.Text(1));
                      return TRUE;
                  });
}

void ServeInterceptedPages(WebKitWebView* view, BrowserClient& client) {
    glib::Connect(view, "decide-policy",
                  [&client](WebKitWebView* target, WebKitPolicyDecision* decision,
                            WebKitPolicyDecisionType type) -> gboolean {
                      if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
                      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
                      if (!webkit_response_policy_decision_is_mime_type_supported(response)) {
                          webkit_policy_decision_download(decision);
                          return TRUE;
                      }
                      const std::string address = glib::Text(
                          webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response)));
                      if (!private_scheme::Holds(address) ||
                          !webkit_response_policy_decision_is_main_frame_main_resource(response)) {
                          return FALSE;
                      }
                      webkit_policy_decision_ignore(decision);
                      LoadUnderPublicAddress(target, private_scheme::Leave(address), client);
                      return TRUE;
                  });
}

}  // namespace platform::engine
