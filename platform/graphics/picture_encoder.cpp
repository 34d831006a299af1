#include "platform/graphics/picture_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

// A large picture is compressed in pieces of rows at once, each on a thread of its own, and the pieces are
// joined into one stream. Below this, a thread costs more than it saves.
constexpr std::int64_t kPixelsPerPiece = 1 << 19;
constexpr std::int64_t kMinPixelsInPieces = 2'000'000;
constexpr int kMaxPieces = 8;

// The designer waits for a thumbnail after every edit, and a label is mostly blank anyway.
constexpr int kLevel = 1;

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void AppendWord(Bytes& file, std::uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) file.push_back(static_cast<std::uint8_t>(word >> shift));
}

void AppendChunk(Bytes& file, const char (&type)[5], ByteView data) {
    AppendWord(file, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    AppendWord(file, static_cast<std::uint32_t>(crc32_z(0, file.data() + start, file.size() - start)));
}

struct Piece {
    Bytes deflated;
    std::uint32_t adler = 1;
    std::size_t length = 0;  // before it was deflated
    bool done = false;
};

// Rows `first` to `end` as PNG scanlines with no filter, in straight RGBA, deflated without a header. Only
// the last piece ends the stream; the others end on a byte, so that the next follows on.
void Compress(const Bitmap& bitmap, int first, int end, bool last, Piece& piece) {
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    std::vector<std::uint8_t> row(1 + 4 * static_cast<std::size_t>(bitmap.Width()));
    std::array<std::uint8_t, 1 << 16> buffer;
    bool failed = false;
    try {
        for (int y = first; y < end && !failed; ++y) {
            std::uint8_t* out = row.data() + 1;
            for (const Pixel pixel : bitmap.Row(y)) {
                const Pixel straight = Straight(pixel);
                *out++ = static_cast<std::uint8_t>(Red(straight));
                *out++ = static_cast<std::uint8_t>(Green(straight));
                *out++ = static_cast<std::uint8_t>(Blue(straight));
                *out++ = static_cast<std::uint8_t>(Alpha(straight));
            }
            piece.adler = static_cast<std::uint32_t>(adler32_z(piece.adler, row.data(), row.size()));
            piece.length += row.size();
            const bool final = y + 1 == end;
            stream.next_in = row.data();
            stream.avail_in = static_cast<uInt>(row.size());
            const int flush = !final ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
            do {
                stream.next_out = buffer.data();
                stream.avail_out = static_cast<uInt>(buffer.size());
                if (deflate(&stream, flush) == Z_STREAM_ERROR) failed = true;
                piece.deflated.insert(piece.deflated.end(), buffer.data(),
                                      buffer.data() + (buffer.size() - stream.avail_out));
            } while (!failed && stream.avail_out == 0);
        }
        piece.done = !failed;
    } catch (const std::bad_alloc&) {
        // The piece stays undone.
    }
    deflateEnd(&stream);
}

std::vector<Piece> CompressInPieces(const Bitmap& bitmap) {
    const std::int64_t pixels = static_cast<std::int64_t>(bitmap.Width()) * bitmap.Height();
    const int threads = static_cast<int>(std::min<unsigned>(kMaxPieces, std::thread::hardware_concurrency()));
    const int count =
        pixels < kMinPixelsInPieces
            ? 1
            : static_cast<int>(std::clamp<std::int64_t>(pixels / kPixelsPerPiece, 1,
                                                        std::min(std::max(threads, 1), bitmap.Height())));
    std::vector<Piece> pieces(count);
    const auto rows = [&](int i) { return bitmap.Height() * i / count; };
    const auto compress = [&](int i) { Compress(bitmap, rows(i), rows(i + 1), i + 1 == count, pieces[i]); };
    std::vector<std::jthread> others;
    int next = 1;
    try {
        for (; next < count; ++next) others.emplace_back(compress, next);
    } catch (const std::system_error&) {
        // No more threads: this one compresses what is left.
    }
    for (; next < count; ++next) compress(next);
    compress(0);
    return pieces;
}

}  // namespace

std::optional<Bytes> EncodePng(const Bitmap& bitmap) {
    try {
        std::vector<Piece> pieces = CompressInPieces(bitmap);
        if (!std::ranges::all_of(pieces, &Piece::done)) return std::nullopt;

        Bytes file(kSignature.begin(), kSignature.end());
        Bytes header;
        AppendWord(header, static_cast<std::uint32_t>(bitmap.Width()));
        AppendWord(header, static_cast<std::uint32_t>(bitmap.Height()));
        header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits of RGBA, deflate, no filter, not interlaced
        AppendChunk(file, "IHDR", header);

        // The zlib stream's header for the fastest level, and at its end the checksum of all the pieces.
        pieces.front().deflated.insert(pieces.front().deflated.begin(), {0x78, 0x01});
        std::uint32_t adler = pieces.front().adler;
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            adler = static_cast<std::uint32_t>(
                adler32_combine(adler, pieces[i].adler, static_cast<z_off_t>(pieces[i].length)));
        }
        AppendWord(pieces.back().deflated, adler);
        for (const Piece& piece : pieces) AppendChunk(file, "IDAT", piece.deflated);
        AppendChunk(file, "IEND", {});
        return file;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

PictureEncoder FindPictureEncoder(std::string_view mimeType) {
    return mimeType == "image/png" ? EncodePng : nullptr;
}

}  // namespace platform
