#include "platform/archive/zip_reader.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <climits>

#include "platform/base/ascii.h"
#include "platform/base/handle.h"

namespace platform {
namespace {

// minizip reads through a table of file operations; these serve it from memory.
struct MemoryFile {
    ByteView bytes;
    std::uint64_t position = 0;

    static MemoryFile& Of(void* stream) { return *static_cast<MemoryFile*>(stream); }

    static uLong Read(void*, void* stream, void* buffer, uLong size) {
        MemoryFile& file = Of(stream);
        const std::size_t count = std::min<std::uint64_t>(size, file.bytes.size() - file.position);
        std::copy_n(file.bytes.begin() + file.position, count, static_cast<std::uint8_t*>(buffer));
        file.position += count;
        return count;
    }

    static long Seek(void*, void* stream, ZPOS64_T offset, int origin) {
        MemoryFile& file = Of(stream);
        if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += file.position;
        if (origin == ZLIB_FILEFUNC_SEEK_END) offset += file.bytes.size();
        if (offset > file.bytes.size()) return -1;
        file.position = offset;
        return 0;
    }

    zlib_filefunc64_def Operations() {
        return {.zopen64_file = [](void* self, const void*, int) { return self; },
                .zread_file = Read,
                .ztell64_file = [](void*, void* stream) -> ZPOS64_T { return Of(stream).position; },
                .zseek64_file = Seek,
                .zclose_file = [](void*, void*) { return 0; },
                .zerror_file = [](void*, void*) { return 0; },
                .opaque = this};
    }
};

}  // namespace

struct ZipReader::Archive {
    MemoryFile file;
    Handle<void, unzClose> zip;
};

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : m_archive(std::move(archive)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

std::optional<ZipReader> ZipReader::Open(ByteView bytes) {
    auto archive = std::make_unique<Archive>();
    archive->file.bytes = bytes;
    zlib_filefunc64_def operations = archive->file.Operations();
    archive->zip.reset(unzOpen2_64("", &operations));
    if (!archive->zip) {
        // minizip takes an end record at offset 0 for a missing one, yet that is just an empty archive.
        constexpr std::size_t kEndRecordSize = 22;
        if (bytes.size() < kEndRecordSize || !AsText(bytes).starts_with("PK\5\6")) return std::nullopt;
        return ZipReader(std::move(archive));
    }

    ZipReader reader(std::move(archive));
    if (!reader.ListEntries()) return std::nullopt;
    return reader;
}

bool ZipReader::ListEntries() {
    const unzFile zip = m_archive->zip.get();
    unz_global_info64 directory{};
    if (unzGetGlobalInfo64(zip, &directory) != UNZ_OK) return false;

    for (std::uint64_t i = 0; i < directory.number_entry; ++i) {
        unz_file_info64 info{};
        unz64_file_pos place{};
        if ((i == 0 ? unzGoToFirstFile(zip) : unzGoToNextFile(zip)) != UNZ_OK ||
            unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(zip, &place) != UNZ_OK) {
            return false;
        }
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(zip, nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            return false;
        }
        m_indexByLowerCaseName.emplace(AsciiLowerCase(name), m_entries.size());
        m_entries.push_back({name, info.uncompressed_size, place.pos_in_zip_directory, place.num_of_file});
    }
    return true;
}

const ZipEntry* ZipReader::Find(std::string_view name) const {
    const auto found = m_indexByLowerCaseName.find(AsciiLowerCase(name));
    return found == m_indexByLowerCaseName.end() ? nullptr : &m_entries[found->second];
}

std::optional<Bytes> ZipReader::Read(const ZipEntry& entry) {
    if (entry.size > INT_MAX) return std::nullopt;  // minizip counts in an int.
    Bytes bytes(entry.size);

    const unzFile zip = m_archive->zip.get();
    const unz64_file_pos place{entry.directoryOffset, entry.index};
    if (unzGoToFilePos64(zip, &place) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK) return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    const bool whole = size == 0 || unzReadCurrentFile(zip, bytes.data(), size) == size;
    const bool checksumHolds = unzCloseCurrentFile(zip) == UNZ_OK;
    if (!whole || !checksumHolds) return std::nullopt;
    return bytes;
}

}  // namespace platform
