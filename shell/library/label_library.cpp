/*
 * Manages labels as files in category folders, with a thumbnail beside a label's archive. An
 * operation that takes names from the page puts them through NameCheck, finds the folder and turns
 * the outcome into a BridgeResult. Labels are reached through an opened category folder, so that a
 * test and the change after it concern the same folder; categories are created, renamed and
 * deleted by path. The archive decides whether a label operation succeeds, and the thumbnail
 * follows if it can. Creating, renaming, moving and copying refuse to replace an existing entry.
 */
#include "shell/library/label_library.h"

#include "paths/strings/base64.h"
#include "platform/files/below.h"
#include "platform/files/durable.h"
#include "shell/library/disk.h"
#include "shell/library/listing.h"
#include "shell/library/name_check.h"

namespace fs = std::filesystem;
using platform::EntryKind;
using platform::KindOf;
using platform::ToUtf8;

BridgeResult LabelLibrary::GetClasses() const {
    Json::Value categories(Json::arrayValue);
    for (const ListedName& category : EnumCategories(Root())) {
        categories.append({})["name"] = ToUtf8(category.name);
    }
    return BridgeResult::Success(std::move(categories));
}

BridgeResult LabelLibrary::NewClass(Name category) const {
    if (auto refusal = NameCheck().Of(u"类别", category).NotEmpty().NotTooLong().Plain().Refusal())
        return *refusal;
    if (auto failure = ProvideFolder(Root(), u"上级类别目录不存在！")) return *failure;

    std::error_code error;
    // Creates first and asks afterwards: an existing folder also gives false here, and the test
    // below then just picks the message.
    if (fs::create_directory(Folder(category), error)) return BridgeResult::Success();
    return BridgeResult::Failure(Exists(Folder(category)) ? u"类别目录已存在！" : u"创建类别目录失败！");
}

BridgeResult LabelLibrary::RenameClass(Name oldCategory, Name newCategory) const {
    NameCheck check;
    // The old name is not put to the length and Plain tests that the new one must pass, as those
    // are for names about to be created.
    check.Of(u"原类别", oldCategory).NotEmpty().OneEntry();
    check.Of(u"新类别", newCategory).NotEmpty().NotTooLong().DiffersFrom(oldCategory, u"类别").Plain();
    if (auto refusal = check.Refusal()) return *refusal;

    if (!Exists(Folder(oldCategory))) return BridgeResult::Failure(u"原类别不存在！");
    // The rename itself refuses a taken name; Exists below only tells that case from other
    // failures.
    if (platform::RenameNoReplace(Folder(oldCategory), Folder(newCategory))) return BridgeResult::Success();
    return BridgeResult::Failure(Exists(Folder(newCategory)) ? u"类别名称重复" : u"重命名失败！");
}

BridgeResult LabelLibrary::DeleteClass(Name category) const {
    if (auto refusal = NameCheck().Existing(u"类别", category).Refusal()) return *refusal;

    const fs::path folder = Folder(category);
    if (!Exists(folder)) return BridgeResult::Failure(u"类别不存在！");
    // Labels stop the deletion. Other contents go with the folder, except hidden sub-folders,
    // which are kept and lead to the failure answer below.
    if (HoldsLabels(OpenCategory(category))) return BridgeResult::Failure(u"该类别下存在标签，不能删除！");
    if (!DeletePathRecursive(folder)) return BridgeResult::Failure(u"类别目录删除失败！");
    return BridgeResult::Success();
}

BridgeResult LabelLibrary::GetLabels(LabelTree tree) const {
    const std::string treeAddress = tree == LabelTree::User ? "https://thumb/user/" : "https://thumb/sys/";
    Json::Value categories(Json::arrayValue);
    for (const ListedName& category : EnumCategories(Root(tree))) {
        const std::string address = treeAddress + AddressPart(category.name);
        Json::Value& entry = categories.append({});
        entry["name"] = ToUtf8(category.name);
        // Set before any label is found, so an empty category answers with an empty array and not
        // with null.
        Json::Value& labels = entry["labels"] = Json::arrayValue;
        for (const ListedName& label : EnumLabelFiles(OpenCategory(category.name, tree))) {
            Json::Value& item = labels.append({});
            item["name"] = ToUtf8(label.name);
            item["thumb"] = PictureAddress(address, label);
            item["time"] = label.time;
        }
    }
    return BridgeResult::Success(std::move(categories));
}

BridgeResult LabelLibrary::GetLabelFile(LabelTree tree, Name category, Name label) const {
    if (auto refusal = NameCheck().Existing(u"类别", category).Existing(u"标签", label).Refusal())
        return *refusal;

    const platform::Descriptor folder = OpenCategory(category, tree);
    // Anything but a plain file, such as a link, counts as missing. Testing this first keeps "not
    // there" apart from "could not be read".
    if (KindOf(folder, ArchiveName(label)) != EntryKind::File) return BridgeResult::Failure(u"标签不存在！");
    const auto bytes = platform::ReadFileBelow(folder, ArchiveName(label));
    if (!bytes) return BridgeResult::Failure(u"标签读取出错！");
    return {0, u"成功！", Base64Encode(*bytes)};
}

BridgeResult LabelLibrary::IsLabelExist(Name category, Name label) const {
    if (auto refusal = NameCheck().Existing(u"类别", category).Existing(u"标签", label).Refusal())
        return *refusal;
    // Both answers are successes with code 0; the page tells them apart by the data, 1 or 0.
    if (KindOf(OpenCategory(category), ArchiveName(label)) == EntryKind::File) return {0, u"标签已存在！", 1};
    return {0, u"标签不存在！", 0};
}

std::optional<platform::Bytes> LabelLibrary::ReadLabelThumbnail(LabelTree tree, Name address) const {
    auto label = VisibleRelativePath(address);
    if (!label) return std::nullopt;
    // The address is one relative path below the tree's root. The extensions are appended, not
    // exchanged, so a label called "v1.2" keeps its ".2".
    return platform::ReadFileBelow(platform::OpenFolder(Root(tree)),
                                   label->concat(kLabelExtension) += ".png");
}

BridgeResult LabelLibrary::RenameLabel(Name category, Name oldLabel, Name newLabel) const {
    NameCheck check;
    check.Existing(u"类别", category).Existing(u"原标签", oldLabel);
    check.Of(u"新标签", newLabel).NotEmpty().NotHidden().NotTooLong().DiffersFrom(oldLabel, u"标签").Plain();
    if (auto refusal = check.Refusal()) return *refusal;

    const platform::Descriptor folder = OpenCategory(category);
    if (KindOf(folder, ArchiveName(oldLabel)) != EntryKind::File)
        return BridgeResult::Failure(u"标签不存在！");
    if (!MoveWithThumbnail(folder, oldLabel, folder, newLabel))
        return BridgeResult::Failure(u"重命名标签失败！");
    return BridgeResult::Success();
}

BridgeResult LabelLibrary::MoveLabel(Name category, Name label, Name targetCategory) const {
    NameCheck check;
    check.Existing(u"原类别", category).Existing(u"标签", label);
    check.Of(u"目标类别", targetCategory).NotEmpty().NotHidden();
    // A second set of tests for the same name, under another caption. It must differ from the
    // source, since a move to the same place would find its own name taken.
    check.Of(u"新类别", targetCategory).DiffersFrom(category, u"类别").Plain();
    if (auto refusal = check.Refusal()) return *refusal;

    const platform::Descriptor source = OpenCategory(category);
    if (KindOf(source, ArchiveName(label)) != EntryKind::File) return BridgeResult::Failure(u"标签不存在！");
    const platform::Descriptor target = OpenCategory(targetCategory);
    if (!target) return BridgeResult::Failure(u"目标类别不存在！");
    if (!MoveWithThumbnail(source, label, target, label)) return BridgeResult::Failure(u"移动标签失败！");
    return BridgeResult::Success();
}

// `tree` applies to the source alone; the copy goes to the default tree. Nothing demands a new
// name or another category, so a copy onto the label itself is stopped by CopyNoReplace and
// answered as a taken name.
BridgeResult LabelLibrary::CopyLabel(LabelTree tree, Name category, Name label, Name targetCategory,
                                     Name newLabel) const {
    NameCheck check;
    check.Existing(u"原类别", category).Existing(u"标签", label).Existing(u"目标类别", targetCategory);
    check.Of(u"目标标签", newLabel).NotEmpty().NotHidden().NotTooLong().Plain();
    if (auto refusal = check.Refusal()) return *refusal;

    const platform::Descriptor source = OpenCategory(category, tree);
    if (KindOf(source, ArchiveName(label)) != EntryKind::File)
        return BridgeResult::Failure(u"源标签不存在！");
    const platform::Descriptor target = OpenCategory(targetCategory);
    if (!target) return BridgeResult::Failure(u"目标类别不存在！");
    if (!platform::CopyNoReplace(source, ArchiveName(label), target, ArchiveName(newLabel))) {
        // Any entry under the new name counts here, not just a file.
        return BridgeResult::Failure(KindOf(target, ArchiveName(newLabel)) ? u"目标类别下存在同名标签！"
                                                                           : u"复制标签失败！");
    }
    // The result is ignored: a label without a thumbnail is still copied.
    platform::CopyNoReplace(source, ThumbnailName(label), target, ThumbnailName(newLabel));
    return BridgeResult::Success();
}

BridgeResult LabelLibrary::DeleteLabel(Name category, Name label) const {
    if (auto refusal = NameCheck().Existing(u"类别", category).Existing(u"标签", label).Refusal())
        return *refusal;

    // A link that stands for a label goes, but what it leads to stays.
    const platform::Descriptor folder = OpenCategory(category);
    const auto kind = KindOf(folder, ArchiveName(label));
    if (kind != EntryKind::File && kind != EntryKind::Link) return BridgeResult::Failure(u"标签不存在！");
    if (!platform::RemoveFile(folder, ArchiveName(label))) return BridgeResult::Failure(u"删除标签失败！");
    // Comes after the archive, so a failed deletion leaves the label with its picture.
    platform::RemoveFile(folder, ThumbnailName(label));
    return BridgeResult::Success();
}

// Goes through the categories of the default tree and opens each from the root's descriptor, not
// by its full path.
void LabelLibrary::RemoveAbandonedTemporaries() const {
    const platform::Descriptor root = platform::OpenFolder(Root());
    for (const auto& category : platform::ListFolder(root, EntryKind::Folder, IsCategoryName)) {
        platform::RemoveAbandonedTemporaries(platform::OpenFolder(root, category.name));
    }
}

fs::path LabelLibrary::Root(LabelTree tree) const {
    return m_filesFolder / (tree == LabelTree::User ? "UserLabels" : "SysLabels");
}

fs::path LabelLibrary::Folder(Name category, LabelTree tree) const {
    return Root(tree) / ToUtf8(category);
}

// The category is looked up inside the opened root. One that can't be opened gives a descriptor
// that tests false, which MoveLabel and CopyLabel use to refuse a missing target.
platform::Descriptor LabelLibrary::OpenCategory(Name category, LabelTree tree) const {
    return platform::OpenFolder(platform::OpenFolder(Root(tree)), ToUtf8(category));
}

std::string LabelLibrary::ArchiveName(Name label) {
    return ToUtf8(label).append(kLabelExtension);
}

bool LabelLibrary::MoveWithThumbnail(const platform::Descriptor& from, Name label,
                                     const platform::Descriptor& to, Name newLabel) {
    // The archive goes first: if its new name is taken, nothing has moved and the thumbnail still
    // lies beside it.
    if (!platform::RenameNoReplace(from, ArchiveName(label), to, ArchiveName(newLabel))) return false;
    // May fail, for instance because the label has no thumbnail, without undoing the move.
    platform::RenameNoReplace(from, ThumbnailName(label), to, ThumbnailName(newLabel));
    return true;
}
