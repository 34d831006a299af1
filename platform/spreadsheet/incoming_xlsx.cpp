#include <libxml/xmlreader.h>

#include <algorithm>

#include "platform/spreadsheet/builtin_formats.h"
#include "platform/spreadsheet/incoming_file.h"
#include "platform/spreadsheet/repack.h"
#include "platform/spreadsheet/xlsx_holdings.h"

namespace platform::engine {
namespace {

// Ten times what 100,000 rows of ten columns inflate to. The parts are held twice while they are copied.
constexpr std::uint64_t kMaxInflatedBytes = 1u << 29;

// Ours come first, so that the file's own definitions replace them.
void DefineBuiltinFormats(Bytes& styles) {
    const std::string_view xml = AsText(styles);
    const auto name = xml.find("styleSheet");
    const auto open = xml.rfind('<', name);
    const auto close = xml.find('>', name);
    if (open == xml.npos || close == xml.npos || xml[close - 1] == '/') return;

    const std::string prefix(xml.substr(open + 1, name - open - 1));
    std::string formats = '<' + prefix + "numFmts>";
    for (const auto& [id, code] : kBuiltinFormats) {
        formats += '<' + prefix + "numFmt numFmtId='" + std::to_string(id) + "' formatCode='" +
                   std::string(code) + "'/>";
    }
    formats += "</" + prefix + "numFmts>";
    styles.insert(styles.begin() + close + 1, formats.begin(), formats.end());
}

// The values of an attribute, wherever it stands in a part.
std::vector<std::string> ValuesOf(ZipReader& zip, std::string_view part, const char* attribute) {
    const ZipEntry* entry = zip.Find(part);
    const auto xml = entry ? zip.Read(*entry) : std::nullopt;
    if (!xml) return {};
    const Handle<xmlTextReader, xmlFreeTextReader> reader(
        xmlReaderForMemory(AsText(*xml).data(), static_cast<int>(xml->size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    std::vector<std::string> values;
    while (xmlTextReaderRead(reader.get()) == 1) {
        if (xmlTextReaderMoveToAttribute(reader.get(), BAD_CAST attribute) == 1)
            values.emplace_back(reinterpret_cast<const char*>(xmlTextReaderConstValue(reader.get())));
    }
    return values;
}

// Without a word, the engine would show an empty sheet, or dates as numbers.
bool LacksASheetOrItsStyles(ZipReader& zip) {
    return std::ranges::any_of(
        ValuesOf(zip, "xl/_rels/workbook.xml.rels", "Target"), [&](const auto& target) {
            const auto part = (std::filesystem::path("/xl") / target).lexically_normal();
            const bool needed =
                part.parent_path().filename() == "worksheets" || part.filename() == "styles.xml";
            return needed && !zip.Find(part.relative_path().native());
        });
}

}  // namespace

// Reading a part checks its checksum, which the engine does not do. The copy is not compressed, so
// nothing is inflated twice.
IncomingFile PrepareXlsx(ByteView file) {
    auto zip = ZipReader::Open(file);
    if (!zip) return {};
    std::uint64_t room = kMaxInflatedBytes;
    for (const ZipEntry& entry : zip->Entries()) {
        if (entry.size > room) return {nullptr, WorkbookResult::TooLarge};
        room -= entry.size;
    }
    if (LacksASheetOrItsStyles(*zip)) return {};

    XlsxHoldings holdings;
    WorkbookResult refusal = WorkbookResult::Done;
    auto copy = Repack(*zip, Packing::Stored, [&](const std::string& name, Bytes& part) {
        refusal = holdings.Add(AsText(part));
        if (name.ends_with("/styles.xml")) DefineBuiltinFormats(part);
        return refusal == WorkbookResult::Done;
    });
    if (refusal != WorkbookResult::Done) return {nullptr, refusal};
    const auto activeTab = ValuesOf(*zip, "xl/workbook.xml", "activeTab");
    return {.copy = std::move(copy), .activeSheet = activeTab.empty() ? -1 : std::atoi(activeTab[0].c_str())};
}

}  // namespace platform::engine
