/*
 * Gathers the program's settings and the facts that page processes need, then creates the engine
 * with them and loads the first address. The page setup has to be complete before it is turned
 * into module arguments.
 */
#include "shell/browser/start_browser.h"

#include "platform/base/unicode.h"
#include "platform/browser/origin.h"
#include "shell/bridge/page_setup.h"

std::unique_ptr<platform::BrowserEngine> StartBrowser(const CTessalyApp& app,
                                                      platform::BrowserClient& client) {
    const std::string& site = app.m_settings.siteAddress;
    const std::vector<std::string>& parameters = app.m_cmdInfo.m_params;
    // The first parameter wins over the site's address; any others are not read here.
    const std::string start = parameters.empty() ? site : platform::CompleteAddress(parameters.front());

    PageSetup setup{app.m_szAppFolder, site, platform::OriginOf(site), platform::OriginOf(start)};
    for (const WebFile& file : kWebFiles) {
        // Lists just the names that can be found, so the setup says which web files there are.
        if (app.m_webFiles.FindWebResource(file.name)) setup.webFiles.push_back(platform::ToUtf8(file.name));
    }
    const platform::BrowserSettings settings{
        .cacheFolder = app.m_szCacheFolder,
        .storageFolder = app.m_szCacheFolder / "Local Storage",  // Spared when the cache is cleared.
        .moduleFolder = app.m_szAppFolder / "PageProcess",
        .moduleArguments = setup.ToValues(),
        .locale = "zh-CN",
        .productName = "VorlenBrowser",
        .productVersion = "5.0",
    };
    auto engine = std::make_unique<platform::BrowserEngine>(settings, client);
    engine->MainBrowser().Load(start);
    return engine;
}
