/*
 * Unpacks a label file into its JSON and its decoded pictures. The document comes first and
 * decides the result: each failed check has its own code, and pictures are read only after it has
 * passed. Pictures never fail a load, but they share budgets of bytes, pixels and time, so a
 * hostile or broken file cannot hold up the program for long.
 */
#include "label/archive.h"

#include <algorithm>
#include <cstdio>

#include "label/data/keys.h"
#include "label/limits.h"
#include "platform/archive/zip_reader.h"
#include "platform/base/thread_time.h"
#include "platform/graphics/picture_decoder.h"
#include "platform/json/json.h"

namespace vorlen {
namespace {

constexpr int kFormatVersion = 1;

bool IsObjectOrNull(const Json::Value& value) {
    return value.isObject() || value.isNull();
}

LoadCode ReadDocument(platform::ZipReader& zip, Json::Value& paper) {
    const platform::ZipEntry* entry = zip.Find("qzd.json");
    if (!entry || entry->size == 0) return kNoDocument;
    // The size is compared before reading, so an entry listed as too large is not unpacked.
    const auto text = entry->size <= kMaxDocumentBytes ? zip.Read(*entry) : std::nullopt;
    auto root = text ? platform::ParseJson(platform::AsText(*text)) : std::nullopt;
    if (!root || !IsObjectOrNull(*root)) return kDocumentUnreadable;

    const Keys keys(*root);
    if (!keys.Has("version") || !keys.Has("paper")) return kDocumentIncomplete;
    int version = 0;
    if (!keys.Read("version", version)) return kVersionNotAnInteger;
    if (version != kFormatVersion) return kVersionUnknown;
    // A null "paper" passes and counts as a label without members; "images" is then not found and
    // no picture is read.
    if (!IsObjectOrNull(keys["paper"])) return kPaperNotAnObject;
    paper = std::move((*root)["paper"]);
    return kLoaded;
}

Pictures ReadPictures(platform::ZipReader& zip, int count) {
    Pictures pictures;
    std::uint64_t bytesLeft = kMaxLabelPictureBytes;
    std::int64_t pixelsLeft = kMaxLabelPicturePixels;
    std::chrono::nanoseconds wasted{};
    // Two clocks limit the loop: this end for all the work, and `wasted` for failed decoding
    // alone.
    const std::chrono::nanoseconds end = platform::ThreadTime() + kMaxTimeOnPictures;
    for (int number = 1; number <= std::min(count, kMaxPictures) && wasted < kMaxTimeOnBrokenPictures &&
                         platform::ThreadTime() < end;
         ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "image/%05d.png", number);
        const platform::ZipEntry* entry = zip.Find(name);
        if (!entry || entry->size > std::min(bytesLeft, kMaxPictureBytes)) continue;
        // Charged before reading, so an unreadable entry uses up its share too. It cannot wrap
        // below zero, as the size was just compared with what is left.
        bytesLeft -= entry->size;
        const auto bytes = zip.Read(*entry);
        if (!bytes) continue;

        const auto start = platform::ThreadTime();
        // The decoder gets what remains of the pixels and the time, not a fresh allowance for each
        // picture.
        if (auto picture = DecodeImageBytes(*bytes, pixelsLeft, end - start)) {
            pixelsLeft -= std::int64_t{picture->Width()} * picture->Height();
            pictures.emplace(number, std::move(picture));
        } else {
            wasted += platform::ThreadTime() - start;
        }
    }
    return pictures;
}

}  // namespace

LoadCode ReadLabelArchive(platform::ByteView bytes, Json::Value& paper, Pictures& pictures) {
    auto zip = platform::ZipReader::Open(bytes);
    if (!zip) return kNotAnArchive;
    if (const LoadCode code = ReadDocument(*zip, paper); code != kLoaded) return code;
    if (int count = 0; Keys(paper).Read("images", count)) pictures = ReadPictures(*zip, count);
    return kLoaded;
}

}  // namespace vorlen
