#pragma once

#include <webkit2/webkit2.h>

#include "platform/browser/browser_client.h"

// The pieces that BrowserEngine is put together from, one file each.
namespace platform::engine {

void ServeInterceptedRequests(WebKitWebContext* context, BrowserClient& client);
void ServeInterceptedPages(WebKitWebView* view, BrowserClient& client);
void OfferDownloads(WebKitWebContext* context, BrowserClient& client);
void KeepDevToolsInOwnWindow(WebKitWebView* view);
void ReportViewEvents(WebKitWebView* view, BrowserClient& client);
// Once the context is gone, its processes write what the pages stored and end; this returns when they have.
void WaitForEngineProcesses();

}  // namespace platform::engine
