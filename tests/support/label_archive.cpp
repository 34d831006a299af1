#include "tests/support/label_archive.h"

#include <algorithm>
#include <cstdio>

#include "platform/graphics/picture_encoder.h"
#include "platform/json/json.h"
#include "tests/support/zip_writer.h"

namespace test {

Json::Value JsonOf(std::string_view text) {
    return platform::ParseJson(text).value();
}

Json::Value MakePaper(int width, int height, int dpi, std::string_view elements) {
    Json::Value paper;
    paper["width"] = width;
    paper["height"] = height;
    paper["dpi"] = dpi;
    paper["language"] = "ZPL";
    paper["elements"] = JsonOf(elements);
    return paper;
}

platform::Bytes MakeLabelArchive(Json::Value paper, const std::vector<platform::Bytes>& pictures) {
    if (!paper.isMember("images")) paper["images"] = static_cast<int>(pictures.size());
    Json::Value document;
    document["version"] = 1;
    document["paper"] = std::move(paper);

    std::vector<ZipFile> files{{"qzd.json", platform::StyledJson(document)}};
    for (const platform::Bytes& picture : pictures) {
        char name[32];
        std::snprintf(name, sizeof name, "image/%05zu.png", files.size());
        files.push_back({name, std::string(platform::AsText(picture))});
    }
    return MakeZip(files);
}

platform::Bytes MakePng(int width, const std::vector<platform::Pixel>& pixels) {
    auto bitmap = platform::Bitmap::Create(width, static_cast<int>(pixels.size()) / width).value();
    std::ranges::copy(pixels, bitmap.Pixels().begin());
    return platform::EncodePng(bitmap).value();
}

}  // namespace test
