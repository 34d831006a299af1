#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace test {

// Excel files by way of openpyxl, xlwt and xlrd, in the format of the file's extension.
//
// `sheets` is JSON: [[name, [[cell, ...], ...]], ...]. A cell is a value, {"formula": "=..."}, or
// [either of them, number format]; a sheet whose name begins with a dot is hidden.
void WriteWorkbook(const std::filesystem::path& file, const std::string& sheets, int activeSheet = 0);
std::string ReadWorkbook(const std::filesystem::path& file);

// A header and `rows` rows of ten columns.
void WriteLargeWorkbook(const std::filesystem::path& file, int rows);

// Replaces the first match of a regular expression in one part of an .xlsx file.
void EditWorkbookPart(const std::filesystem::path& file, const std::string& part, const std::string& pattern,
                      const std::string& replacement);

// Copies an .xlsx file with `content`, `repeats` times over, in front of the first `marker` in one of its
// parts: a small file that inflates to as much as one likes.
void WriteInflatingWorkbook(const std::filesystem::path& file, const std::filesystem::path& sound,
                            const std::string& part, const std::string& marker, const std::string& content,
                            std::uint32_t repeats);

}  // namespace test
