#include "platform/browser/page_process.h"

#include <webkit2/webkit-web-extension.h>

#include <map>

#include "platform/browser/body_script.h"
#include "platform/browser/glib_support.h"
#include "platform/browser/private_scheme.h"

namespace platform {
namespace {

using Arguments = std::span<const ScriptValue>;

// Turns WebKit's signals in a page process into calls of the handler.
class PageProcess {
public:
    PageProcess(WebKitWebExtension* extension, std::unique_ptr<PageProcessHandler> handler)
        : m_extension(extension), m_handler(std::move(handler)) {
        glib::Connect(extension, "page-created",
                      [this](WebKitWebExtension*, WebKitWebPage* page) { Watch(page); });
        glib::Connect(webkit_script_world_get_default(), "window-object-cleared",
                      [this](WebKitScriptWorld*, WebKitWebPage* page, WebKitFrame* frame) {
                          StartContext(page, frame);
                      });
    }

    WebKitWebPage* Page(std::uint64_t id) { return webkit_web_extension_get_page(m_extension, id); }

private:
    void Watch(WebKitWebPage* page) {
        const auto addressToKeep = std::make_shared<std::string>();
        const auto receive = [=, this](WebKitWebPage*, WebKitUserMessage* received) -> gboolean {
            const ProcessMessage message = glib::Read(received);
            if (message.name != private_scheme::kKeepAddressMessage) {
                return m_handler->OnProcessMessageReceived(webkit_web_page_get_id(page), message);
            }
            *addressToKeep = message.Text(0);
            return TRUE;
        };
        const auto redirect = [=, this](WebKitWebPage*, WebKitURIRequest* request,
                                        WebKitURIResponse*) -> gboolean {
            const std::string address = webkit_uri_request_get_uri(request);
            if (address == *addressToKeep) {
                addressToKeep->clear();
            } else if (IsIntercepted(glib::Text(webkit_uri_request_get_http_method(request)), address)) {
                webkit_uri_request_set_uri(request, private_scheme::Enter(address).c_str());
            }
            return FALSE;
        };
        glib::Connect(page, "user-message-received", receive);
        glib::Connect(page, "send-request", redirect);
    }

    bool IsIntercepted(const std::string& method, const std::string& address) const {
        return address.starts_with("https:") && m_handler->IsIntercepted(method, address);
    }

    void StartContext(WebKitWebPage* page, WebKitFrame* frame) {
        if (!ReleaseContext(frame)) {
            g_object_weak_ref(
                G_OBJECT(frame),
                [](gpointer self, GObject* gone) { static_cast<PageProcess*>(self)->ReleaseContext(gone); },
                this);
        }
        const ScriptContext context{++m_lastContextId, webkit_web_page_get_id(page)};
        m_contexts[frame] = context;

        const glib::Object<JSCContext> script(webkit_frame_get_js_context(frame));
        const ScriptGlobal global(script.get());
        RerouteBodies(global);
        m_handler->OnContextCreated(context, OriginOf(frame), global);
    }

    bool ReleaseContext(const void* frame) {
        const auto entry = m_contexts.extract(frame);
        if (entry) m_handler->OnContextReleased(entry.mapped());
        return !entry.empty();
    }

    // Read in a world of our own: a page can overwrite `origin` on a blank frame, whose window
    // object the frame's first document then takes over.
    std::string OriginOf(WebKitFrame* frame) const {
        const glib::Object<JSCContext> script(
            webkit_frame_get_js_context_for_script_world(frame, m_ownWorld.get()));
        const glib::Object<JSCValue> value(jsc_context_get_value(script.get(), "origin"));
        const std::string origin = ScriptValue(value.get()).AsText();
        if (origin != "null") return private_scheme::Leave(origin);
        return glib::Text(webkit_frame_get_uri(frame)).starts_with("file:") ? "file://" : "";
    }

    void RerouteBodies(const ScriptGlobal& global) {
        global.Run(kBodyScript,
                   {[this](Arguments given) -> std::string {
                        return !given.empty() && IsIntercepted("POST", given[0].AsText()) ? "yes" : "";
                    },
                    [this](Arguments given) { return Deposit(given.empty() ? "" : given[0].AsBytes()); },
                    [](Arguments) -> std::string { return private_scheme::kTicketHeader; }});
    }

    // The ticket of a body that is too large fetches nothing.
    std::string Deposit(std::string_view body) {
        const std::string ticket = glib::String(g_uuid_string_random()).get();
        if (!body.empty() && body.size() <= private_scheme::kMaxBodyBytes) {
            webkit_web_extension_send_message_to_context(
                m_extension, glib::Write({private_scheme::kDepositMessage, {ticket, std::string(body)}}),
                nullptr, nullptr, nullptr);
        }
        return ticket;
    }

    WebKitWebExtension* m_extension;
    std::unique_ptr<PageProcessHandler> m_handler;
    glib::Object<WebKitScriptWorld> m_ownWorld{webkit_script_world_new()};
    std::map<const void*, ScriptContext> m_contexts;  // by frame
    std::uint64_t m_lastContextId = 0;
};

// Never destroyed: WebKit sends signals until the process is gone.
PageProcess* g_process = nullptr;

}  // namespace

bool SendToMainProcess(std::uint64_t browserId, const ProcessMessage& message) {
    WebKitWebPage* page = g_process->Page(browserId);
    if (!page) return false;
    webkit_web_page_send_message_to_view(page, glib::Write(message), nullptr, nullptr, nullptr);
    return true;
}

}  // namespace platform

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize_with_user_data(WebKitWebExtension* extension,
                                                                               GVariant* arguments) {
    using namespace platform;
    g_process = new PageProcess(extension, CreatePageProcessHandler({"", glib::Unpack(arguments)}));
}
