#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "platform/quick_print/entry.h"
#include "platform/system/shared_library.h"
#include "shell/app/command_line.h"
#include "shell/app/instance.h"
#include "shell/app/settings.h"
#include "shell/bridge_result.h"
#include "shell/library/image_gallery.h"
#include "shell/library/label_library.h"
#include "shell/machine/queries.h"
#include "shell/printing/print_job.h"
#include "shell/printing/print_workers.h"
#include "shell/service/print_service.h"
#include "shell/service/web_service.h"
#include "shell/stores/font_store.h"
#include "shell/stores/web_file_store.h"

// What a process of the program shares for its whole life. It is a hall: the work is done in the classes
// that it leads to. Each page process has one too, whose stores stay empty.
class CTessalyApp {
public:
    using Name = std::u16string_view;

    explicit CTessalyApp(const std::filesystem::path& programFolder) : m_szAppFolder(programFolder) {}

    // The main process only. InitInstance returns when the main window has closed.
    void InitInstance(std::span<char* const> parameters);
    // Once the program has decided to end: a copy that starts from then on waits for this one's end.
    void BeginExit() { m_instance.Close(); }
    void ExitInstance();

    BridgeResult GetClasses() const { return m_library.GetClasses(); }
    BridgeResult NewClass(Name category) const { return m_library.NewClass(category); }
    BridgeResult RenameClass(Name category, Name newName) const {
        return m_library.RenameClass(category, newName);
    }
    BridgeResult DeleteClass(Name category) const { return m_library.DeleteClass(category); }

    BridgeResult GetLabels(LabelTree tree) const { return m_library.GetLabels(tree); }
    BridgeResult GetLabelFile(LabelTree tree, Name category, Name label) const {
        return m_library.GetLabelFile(tree, category, label);
    }
    BridgeResult IsLabelExist(Name category, Name label) const {
        return m_library.IsLabelExist(category, label);
    }
    BridgeResult SaveLabel(SaveMode mode, Name category, Name label, std::string_view base64) const {
        return m_library.SaveLabel(mode, category, label, base64, m_fonts.FontMap());
    }
    BridgeResult RenameLabel(Name category, Name label, Name newName) const {
        return m_library.RenameLabel(category, label, newName);
    }
    BridgeResult MoveLabel(Name category, Name label, Name newCategory) const {
        return m_library.MoveLabel(category, label, newCategory);
    }
    BridgeResult CopyLabel(LabelTree tree, Name category, Name label, Name newCategory, Name newName) const {
        return m_library.CopyLabel(tree, category, label, newCategory, newName);
    }
    BridgeResult DeleteLabel(Name category, Name label) const {
        return m_library.DeleteLabel(category, label);
    }

    BridgeResult GetUserImages() const { return m_gallery.GetUserImages(); }
    BridgeResult UploadImage(std::string_view dataUrl) const { return m_gallery.UploadImage(dataUrl); }
    BridgeResult DeleteImage(Name name) const { return m_gallery.DeleteImage(name); }

    BridgeResult GetPrinters() const { return ::GetPrinters(); }
    BridgeResult GetLanguages() const { return ::GetLanguages(); }
    BridgeResult GetPrintServiceStatus() const { return DescribePrintServiceStatus(); }
    BridgeResult StartPrintService(std::string_view arguments = {}) {
        return m_printService.StartPrintService(arguments);
    }

    PrintEnvironment Printing() const { return {m_fonts.FontMap(), m_szIniFile}; }
    WebService Service() const { return WebService(m_settings.serviceHost); }

private:
    // First, so that it goes last: the next instance publishes its fonts under the same names.
    Instance m_instance;

public:
    const std::filesystem::path m_szAppFolder;
    const std::filesystem::path m_szIniFile = m_szAppFolder / "TessalyPrintService.ini";
    const std::filesystem::path m_szFilesFolder = m_szAppFolder / "Files";
    const std::filesystem::path m_szCacheFolder = m_szAppFolder / "Cache";

    // Filled at start-up, before there is a page or a thread, and only read from then on: so no lock.
    Settings m_settings;
    CWzdCommandLineInfo m_cmdInfo;
    FontStore m_fonts;
    WebFileStore m_webFiles;

    // Loaded by the splash. Both stay empty when the library or its export is missing.
    std::optional<platform::SharedLibrary> m_hQuickPrint;
    platform::QuickPrintEntry* m_pfnSetDllFormPRec = nullptr;

    bool m_clearCacheOnExit = false;
    PrintWorkers m_printWorkers;  // After the fonts, so that the jobs end before those go.

private:
    void PublishResources();

    const LabelLibrary m_library{m_szFilesFolder};
    const ImageGallery m_gallery{m_szFilesFolder};
    PrintServiceLauncher m_printService;
};
