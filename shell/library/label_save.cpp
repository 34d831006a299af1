// Saving stands apart because it alone needs the renderer, which the page process then does not link.

#include <exception>

#include "label/thumbnail.h"
#include "paths/raster/png_encoder.h"
#include "paths/strings/base64.h"
#include "platform/files/below.h"
#include "platform/files/durable.h"
#include "shell/library/label_library.h"
#include "shell/library/name_check.h"

namespace {

using platform::IfExists;
using platform::PendingFile;

std::optional<platform::Bytes> RenderThumbnail(platform::ByteView archive,
                                               const PathLib::PathFontMap& fonts) {
    try {
        const auto picture = vorlen::DrawThumbnail(archive, fonts);
        const platform::PictureEncoder encode = GetPngEncoderClsid();
        return picture && encode ? encode(*picture) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // The label is saved, and the page must hear so.
    }
}

}  // namespace

BridgeResult LabelLibrary::SaveLabel(SaveMode mode, Name category, Name label, std::string_view base64,
                                     const PathLib::PathFontMap& fonts) const {
    if (auto refusal =
            NameCheck().Existing(u"类别", category).Existing(u"标签", label).NotTooLong().Refusal()) {
        return *refusal;
    }

    const bool isImport = mode == SaveMode::Import;
    const platform::Descriptor folder = OpenCategory(category);
    platform::RemoveAbandonedTemporaries(folder);
    const auto isTaken = [&] { return isImport && platform::KindOf(folder, ArchiveName(label)); };
    if (isTaken()) return BridgeResult::Failure(u"标签名称重复！");

    // Both files are on the disk before either changes: a disk with room for one of them only must not
    // leave the old thumbnail beside the new label.
    const platform::Bytes bytes = Base64Decode(base64);
    PendingFile archive(folder.Duplicate(), ArchiveName(label));
    std::optional<PendingFile> thumbnail;
    if (const auto png = RenderThumbnail(bytes, fonts)) {
        thumbnail.emplace(folder.Duplicate(), ThumbnailName(label));
        thumbnail->Append(*png);
    }
    if (!archive.Append(bytes) || !archive.Sync() || (thumbnail && !thumbnail->Sync()) ||
        !archive.Commit(isImport ? IfExists::Fail : IfExists::Replace)) {
        return BridgeResult::Failure(isTaken() ? u"标签名称重复！" : u"保存标签出错！");
    }
    // A rename into a folder that already holds the name asks for no room; should it fail all the same, or
    // should the label not be drawn, it is better without a thumbnail than with another design's.
    if (!thumbnail || !thumbnail->Commit(IfExists::Replace))
        platform::RemoveFile(folder, ThumbnailName(label));
    return {0, std::u16string(category).append(u"/").append(label)};
}
