#include "tests/support/zip_writer.h"

#include <zlib.h>

#include <initializer_list>

namespace test {
namespace {

template <int size>
std::string LittleEndian(std::initializer_list<std::size_t> values) {
    std::string bytes;
    for (const std::size_t value : values) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    }
    return bytes;
}

// Blocks that stand alone and do not end the stream, so that they can be repeated.
std::string DeflateBlocks(std::string content) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string blocks(deflateBound(&stream, content.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(content.data());
    stream.avail_in = content.size();
    stream.next_out = reinterpret_cast<Bytef*>(blocks.data());
    stream.avail_out = blocks.size();
    deflate(&stream, Z_FULL_FLUSH);
    blocks.resize(stream.total_out);
    deflateEnd(&stream);
    return blocks;
}

}  // namespace

platform::Bytes MakeZip(const std::vector<ZipFile>& files) {
    constexpr std::size_t kVersion = 20;
    constexpr std::size_t kUtf8Names = 0x800;
    constexpr std::size_t kEmptyLastBlock = 3;

    std::string zip, directory;
    for (const auto& [name, content, repeats, before, after] : files) {
        std::string data;
        uLong crc = 0;
        const auto add = [&](const std::string& piece, std::uint32_t times) {
            const std::string blocks = DeflateBlocks(piece);
            const uLong once = crc32(0, platform::AsBytes(piece).data(), piece.size());
            for (std::uint32_t i = 0; i < times; ++i) {
                data += blocks;
                crc = crc32_combine(crc, once, std::ssize(piece));
            }
        };
        if (!before.empty()) add(before, 1);
        add(content, repeats);
        if (!after.empty()) add(after, 1);
        data += LittleEndian<2>({kEmptyLastBlock});

        const std::size_t size = before.size() + content.size() * repeats + after.size();
        const std::string header = LittleEndian<2>({kVersion, kUtf8Names, Z_DEFLATED, 0, 0}) +
                                   LittleEndian<4>({crc, data.size(), size}) +
                                   LittleEndian<2>({name.size(), 0});
        directory += "PK\1\2" + LittleEndian<2>({kVersion}) + header + LittleEndian<2>({0, 0, 0}) +
                     LittleEndian<4>({0, zip.size()}) + name;
        zip += "PK\3\4" + header + name + data;
    }
    return platform::ToBytes(zip + directory + "PK\5\6" +
                             LittleEndian<2>({0, 0, files.size(), files.size()}) +
                             LittleEndian<4>({directory.size(), zip.size()}) + LittleEndian<2>({0}));
}

}  // namespace test
