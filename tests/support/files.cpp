#include "tests/support/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/graphics/picture_encoder.h"

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "tessaly-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    m_path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string ReadFile(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

void WriteFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << content << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void KeepPicture(const platform::Bitmap& picture, const std::string& name) {
    const char* folder = std::getenv("TESSALY_PICTURES");
    if (folder) WriteFile(fs::path(folder) / (name + ".png"), platform::AsText(EncodePng(picture).value()));
}

}  // namespace test
