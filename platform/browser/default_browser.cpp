#include "platform/browser/default_browser.h"

#include <gio/gio.h>

#include "platform/browser/glib_support.h"

namespace platform {

bool OpenInDefaultBrowser(const std::string& address) {
    const glib::Object<GAppLaunchContext> context(g_app_launch_context_new());
    // That browser may be built on the same engine, and must keep the protection that our pages go without.
    g_app_launch_context_unsetenv(context.get(), "GIGACAGE_ENABLED");
    return g_app_info_launch_default_for_uri(address.c_str(), context.get(), nullptr);
}

}  // namespace platform
