// Reads what a printer would be sent back into pictures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace test {

struct PrintedPage {
    platform::Bitmap dots;
    int copies = 1;
    std::string commands;  // the ZPL that prints it, without the picture
};

// ZPL or CUPS raster. Throws at anything else.
std::vector<PrintedPage> ReadPrinterData(const std::filesystem::path& file);

// Each page as Ghostscript draws it at `dpi`.
std::vector<platform::Bitmap> ReadPdf(const std::filesystem::path& file, int dpi);

// With the top left corners together. Beyond its edges a picture is white.
int DifferingDots(const platform::Bitmap& a, const platform::Bitmap& b);

}  // namespace test
