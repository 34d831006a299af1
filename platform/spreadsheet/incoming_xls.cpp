// An .xls file holds one stream of records: those of the workbook, then those of each sheet.
#include <set>

#include "platform/base/unicode.h"
#include "platform/spreadsheet/builtin_formats.h"
#include "platform/spreadsheet/incoming_file.h"

namespace platform::engine {
namespace {

enum RecordType {
    kEnd = 0x000A,
    kPassword = 0x002F,
    kWindow = 0x003D,      // Its sixth word is the active sheet.
    kSheetEntry = 0x0085,  // Begins with the offset of the sheet's records.
    kNumberFormat = 0x041E,
    kBegin = 0x0809,  // Begins with the version.
};
constexpr std::size_t kHeaderSize = 4;
constexpr int kExcel97 = 0x0600;

int Word(ByteView bytes, std::size_t at) {
    return GSF_LE_GET_GUINT16(&bytes[at]);
}

void AppendWord(Bytes& bytes, std::size_t word) {
    bytes.push_back(word & 0xFF);
    bytes.push_back(word >> 8);
}

struct Outline {
    std::vector<std::size_t> sheetOffsetFields;
    int activeSheet = -1;
    bool encrypted = false;
};

// Nothing unless the workbook and every sheet that it lists are there, from beginning to end.
std::optional<Outline> WalkRecords(ByteView stream) {
    Outline outline;
    std::set<std::size_t> awaited = {0};
    int depth = 0;  // A chart begins and ends inside its sheet.
    for (std::size_t at = 0; depth > 0 || !awaited.empty();) {
        if (depth == 0) at = awaited.extract(awaited.begin()).value();
        const std::size_t body = at + kHeaderSize;
        if (body > stream.size()) return std::nullopt;
        const int type = Word(stream, at);
        at = body + Word(stream, at + 2);
        if (at > stream.size() || (depth == 0 && (type != kBegin || at < body + 2))) return std::nullopt;

        depth += (type == kBegin) - (type == kEnd);
        outline.encrypted |= type == kPassword;
        if (type == kWindow && at >= body + 12 && !outline.encrypted)
            outline.activeSheet = Word(stream, body + 10);
        if (type == kSheetEntry) {
            if (at < body + 4) return std::nullopt;
            outline.sheetOffsetFields.push_back(body);
            awaited.insert(GSF_LE_GET_GUINT32(&stream[body]));
        }
        if (!awaited.empty() && *awaited.begin() < at) return std::nullopt;
    }
    return outline;
}

// Ours come right after the first record, so that the file's own definitions replace them.
void DefineBuiltinFormats(Bytes& stream, const Outline& outline) {
    constexpr std::uint8_t kWideCharacters = 1;
    Bytes records;
    for (const auto& [id, code] : kBuiltinFormats) {
        const std::u16string wide = ToUtf16(code);
        AppendWord(records, kNumberFormat);
        AppendWord(records, 5 + 2 * wide.size());
        AppendWord(records, id);
        AppendWord(records, wide.size());
        records.push_back(kWideCharacters);
        for (const char16_t character : wide) AppendWord(records, character);
    }
    for (const std::size_t field : outline.sheetOffsetFields) {
        const std::uint32_t moved = GSF_LE_GET_GUINT32(&stream[field]) + records.size();
        GSF_LE_SET_GUINT32(&stream[field], moved);
    }
    stream.insert(stream.begin() + kHeaderSize + Word(stream, 2), records.begin(), records.end());
}

Object<GsfInput> StreamOf(GsfInfile* container, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (GsfInput* stream = gsf_infile_child_by_name(container, name)) return Object<GsfInput>(stream);
    }
    return nullptr;
}

}  // namespace

IncomingFile PrepareXls(ByteView file) {
    const Object<GsfInfile> container(gsf_infile_msole_new(MemoryInput(file).get(), nullptr));
    if (!container) return {};
    // An .xlsx file with a password lives in the same kind of container.
    if (StreamOf(container.get(), {"EncryptedPackage"})) return {nullptr, WorkbookResult::Protected};

    const auto input =
        StreamOf(container.get(), {"Workbook", "WORKBOOK", "workbook", "Book", "BOOK", "book"});
    if (!input || gsf_input_size(input.get()) > std::ssize(file)) return {};
    Bytes stream(gsf_input_size(input.get()));
    if (!gsf_input_read(input.get(), stream.size(), stream.data())) return {};
    const auto outline = WalkRecords(stream);
    if (!outline) return {};
    // The cipher depends on where a record stands. The engine opens it if the password is the default.
    if (!outline->encrypted && Word(stream, kHeaderSize) == kExcel97) DefineBuiltinFormats(stream, *outline);

    Object<GsfOutput> copy(gsf_output_memory_new());
    if (!gsf_output_write(copy.get(), stream.size(), stream.data())) return {};
    return {std::move(copy), outline->encrypted ? WorkbookResult::Protected : WorkbookResult::Damaged,
            outline->activeSheet};
}

}  // namespace platform::engine
