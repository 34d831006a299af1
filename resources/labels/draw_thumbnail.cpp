// The build's tool for the system labels: draws a label as the program does when it saves one.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "label/document.h"
#include "paths/strings/file_bytes.h"
#include "platform/files/durable.h"
#include "platform/graphics/picture_encoder.h"

namespace {

int Fail(std::string_view problem, std::string_view file = {}) {
    std::cerr << "draw_thumbnail: " << problem << file << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("expected a font, a label and the picture to write");

    const auto font = ReadFileBytes(argv[1]);
    PathLib::PathFontMap fonts;
    if (!font || !fonts.AddFontFromMemory("default", *font, /*makeDefault=*/true)) {
        return Fail("cannot load the font ", argv[1]);
    }

    const auto archive = ReadFileBytes(argv[2]);
    vorlen::KDWContext document(&fonts);
    if (!archive || document.LoadLabel(*archive) != 0) return Fail("cannot load the label ", argv[2]);

    const auto picture = document.RenderBitmap(/*allElements=*/true, /*printDefault=*/true, {});
    const auto png = picture ? platform::EncodePng(*picture) : std::nullopt;
    if (!png || !platform::WriteFileDurably(argv[3], *png, platform::IfExists::Replace)) {
        return Fail("cannot write ", argv[3]);
    }
    return EXIT_SUCCESS;
}
