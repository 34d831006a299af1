#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

// Labels come from outside files, where a few bytes can claim any size. Every limit lies far beyond what a
// real label needs.
namespace vorlen {

// A large label is tens of kilobytes; parsed JSON can take fifty times the room of its text.
constexpr std::uint64_t kMaxDocumentBytes = 4 << 20;

constexpr int kMaxPictures = 1000;

// A 20-megapixel photograph as an uncompressed BMP.
constexpr std::uint64_t kMaxPictureBytes = 64 << 20;

// All of a label's pictures together: they stay decoded as long as the label is open.
constexpr std::uint64_t kMaxLabelPictureBytes = 128 << 20;
constexpr std::int64_t kMaxLabelPicturePixels = 64'000'000;

// A picture that breaks off at its very end takes its time, yet counts no pixels.
constexpr std::chrono::seconds kMaxTimeOnBrokenPictures{1};

// Pictures that each decode within their own time can still be many.
constexpr std::chrono::seconds kMaxTimeOnPictures{5};

// An A3 sheet at 600 dpi is 70 million pixels; no printer takes much more.
constexpr std::int64_t kMaxSheetPixels = 150'000'000;

// Ten metres at 600 dpi. Positions, sizes and mitred corners add up, and cairo's coordinates wrap around at
// eight million.
constexpr int kMaxDeviceLength = 250'000;

// The same for the outlines of texts, barcodes and paths, which may run far beyond their box.
constexpr double kMaxPathReach = 2'000'000;

// Drawing costs a step wherever an outline crosses a row of pixels. A page of print at 600 dpi takes a
// million.
constexpr double kMaxRowCrossings = 8'000'000;

// cairo steps through every dash of an outline, also outside the label.
constexpr double kMaxDashes = 100'000;

// Several pages of print. Filling costs up to the square of the number of outlines that overlap.
constexpr std::size_t kMaxTextBytes = 16'384;
constexpr std::size_t kMaxPathCommands = 20'000;

// The rows, or the columns, of a table or a grid.
constexpr int kMaxDivisions = 1000;

// Pieces that are each within the limits can still be too many. This is processor time for all the labels
// of a sheet. A thumbnail is drawn unasked and can be done without, so it gets far less than a print.
constexpr std::chrono::seconds kMaxThumbnailTime{3};
constexpr std::chrono::seconds kMaxPrintTime{30};

}  // namespace vorlen
