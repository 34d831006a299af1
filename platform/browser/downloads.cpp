#include "platform/browser/engine_parts.h"
#include "platform/browser/glib_support.h"

namespace platform::engine {
namespace {

GtkWindow* WindowOf(WebKitDownload* download) {
    WebKitWebView* view = webkit_download_get_web_view(download);
    GtkWidget* top = view ? gtk_widget_get_toplevel(GTK_WIDGET(view)) : nullptr;
    return GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

// The download waits until the dialog gives it a destination or cancels it.
void AskForDestination(WebKitDownload* download, const std::filesystem::path& proposal) {
    GtkWidget* dialog =
        gtk_file_chooser_dialog_new("另存为", WindowOf(download), GTK_FILE_CHOOSER_ACTION_SAVE, "取消(_C)",
                                    GTK_RESPONSE_CANCEL, "保存(_S)", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    gtk_file_chooser_set_current_folder(chooser, proposal.parent_path().c_str());
    gtk_file_chooser_set_current_name(chooser, proposal.filename().c_str());

    const std::shared_ptr<WebKitDownload> held = glib::Share(download);
    glib::Connect(dialog, "response", [held](GtkWidget* self, int response) {
        const glib::String file(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(self)));
        if (response == GTK_RESPONSE_ACCEPT && file) {
            webkit_download_set_allow_overwrite(held.get(), TRUE);
            webkit_download_set_destination(held.get(), file.get());
        } else {
            webkit_download_cancel(held.get());
        }
        gtk_widget_destroy(self);
    });
    gtk_widget_show(dialog);
}

// A file that could not be written must not pass for saved.
void ReportFailure(WebKitDownload* download, GError* error) {
    if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) {
        return;
    }
    GtkWidget* dialog = gtk_message_dialog_new(WindowOf(download), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_OK, "%s", error->message);
    glib::Connect(dialog, "response", [](GtkWidget* self, int) { gtk_widget_destroy(self); });
    gtk_widget_show(dialog);
}

}  // namespace

void OfferDownloads(WebKitWebContext* context, BrowserClient& client) {
    const auto decide = [&client](WebKitDownload* download, const char* name) -> gboolean {
        AskForDestination(download, client.OnBeforeDownload(glib::Text(name)));
        return TRUE;
    };
    glib::Connect(context, "download-started", [decide](WebKitWebContext*, WebKitDownload* download) {
        glib::Connect(download, "decide-destination", decide);
        glib::Connect(download, "failed", &ReportFailure);
    });
}

}  // namespace platform::engine
