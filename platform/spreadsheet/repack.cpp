/*
 * Copies an archive into memory entry by entry: each part is read, handed to the callback and
 * written as the callback left it. The first part that fails stops the copying, and the incomplete
 * copy is dropped.
 */
#include "platform/spreadsheet/repack.h"

#include <algorithm>

namespace platform::engine {
namespace {

bool Add(GsfOutfile* package, const std::string& name, ByteView bytes, Packing packing) {
    const Object<GsfOutput> part(
        gsf_outfile_new_child_full(package, name.c_str(), FALSE, "compression-level",
                                   packing == Packing::Stored ? GSF_ZIP_STORED : GSF_ZIP_DEFLATED, nullptr));
    if (!part) return false;
    // An empty part needs no write; opening and closing it is enough.
    const bool written = bytes.empty() || gsf_output_write(part.get(), bytes.size(), bytes.data());
    // The close stands first so that it also runs after a failed write.
    return gsf_output_close(part.get()) && written;
}

}  // namespace

Object<GsfOutput> Repack(ZipReader& zip, Packing packing,
                         const std::function<bool(const std::string& name, Bytes& part)>& change) {
    Object<GsfOutput> copy(gsf_output_memory_new());
    const Object<GsfOutfile> package(gsf_outfile_zip_new(copy.get(), nullptr));
    const bool whole = std::ranges::all_of(zip.Entries(), [&](const ZipEntry& entry) {
        // Folder entries count as done, but reach neither the callback nor the copy.
        if (entry.IsFolder()) return true;
        auto part = zip.Read(entry);
        return part && change(entry.name, *part) && Add(package.get(), entry.name, *part, packing);
    });
    // Closed in either case, or its parts would never be freed.
    return gsf_output_close(GSF_OUTPUT(package.get())) && whole ? std::move(copy) : nullptr;
}

}  // namespace platform::engine
