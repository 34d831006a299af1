#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/files/descriptor.h"
#include "shell/bridge_result.h"

namespace PathLib {
class PathFontMap;
}

// The system's labels come with the program and are only read.
enum class LabelTree { User, System };

// An import refuses to replace a label.
enum class SaveMode { Save, Import };

// The labels on disk: a folder for each category (a "class", to the page), and in it an archive and a
// thumbnail for each label. It keeps nothing in memory and takes no lock, so several processes may work on
// the same folders. Trouble with a thumbnail never fails an operation, but a save whose thumbnail cannot be
// written is not made, and a label saved in a form that cannot be drawn keeps no older thumbnail. A
// symbolic link in a tree is no category, label or thumbnail: nothing outside the tree's folder is read,
// written or moved through one.
class LabelLibrary {
public:
    using Name = std::u16string_view;

    explicit LabelLibrary(std::filesystem::path filesFolder) : m_filesFolder(std::move(filesFolder)) {}

    BridgeResult GetClasses() const;
    BridgeResult NewClass(Name category) const;
    BridgeResult RenameClass(Name oldCategory, Name newCategory) const;
    BridgeResult DeleteClass(Name category) const;

    BridgeResult GetLabels(LabelTree tree) const;
    BridgeResult GetLabelFile(LabelTree tree, Name category, Name label) const;
    BridgeResult IsLabelExist(Name category, Name label) const;
    // `address` is the category, a slash and the label.
    std::optional<platform::Bytes> ReadLabelThumbnail(LabelTree tree, Name address) const;

    // Stores the bytes as they are, whether or not they are a label.
    BridgeResult SaveLabel(SaveMode mode, Name category, Name label, std::string_view base64,
                           const PathLib::PathFontMap& fonts) const;
    BridgeResult RenameLabel(Name category, Name oldLabel, Name newLabel) const;
    BridgeResult MoveLabel(Name category, Name label, Name targetCategory) const;
    BridgeResult CopyLabel(LabelTree tree, Name category, Name label, Name targetCategory,
                           Name newLabel) const;
    BridgeResult DeleteLabel(Name category, Name label) const;

    // What saves that were killed left in every category. A save does the same in its own.
    void RemoveAbandonedTemporaries() const;

private:
    std::filesystem::path Root(LabelTree tree = LabelTree::User) const;
    std::filesystem::path Folder(Name category, LabelTree tree = LabelTree::User) const;
    // Not open when the category is missing or is a link.
    platform::Descriptor OpenCategory(Name category, LabelTree tree = LabelTree::User) const;
    static std::string ArchiveName(Name label);
    static std::string ThumbnailName(Name label) { return ArchiveName(label).append(".png"); }
    static bool MoveWithThumbnail(const platform::Descriptor& from, Name label,
                                  const platform::Descriptor& to, Name newLabel);

    std::filesystem::path m_filesFolder;
};
