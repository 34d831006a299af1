/*
 * Times the three matrix encoders on made-up parcel texts of a fixed length. Each benchmark
 * prepares its text outside the loop, so that making it is not measured, and hands its state to
 * ReportFloors at the end.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "barcodes/matrix/data_matrix/encoder.h"
#include "barcodes/matrix/pdf417/encoder.h"
#include "barcodes/matrix/qr/encoder.h"
#include "bench/floor.h"

namespace {

// What a parcel's symbol holds, so that the encoders have modes to choose between.
std::string Text(std::size_t length) {
    std::string text;
    // The parcel number changes from one repeat to the next, and the last repeat is cut to give
    // exactly the length asked for.
    for (int parcel = 417; text.size() < length; parcel += 7919) {
        text += "https://example.com/track?order=2026-" + std::to_string(parcel) +
                "&to=Jane Q. Example, 1600 HARBOUR ROAD&gtin=06901234567892;";
    }
    return text.substr(0, length);
}

// Keeps the PDF417 encoder's lists of segments out of the report.
class DiscardedOutput {
public:
    // m_original is initialised before this body runs, so it already holds the real output when
    // that is replaced.
    DiscardedOutput() { Redirect(open("/dev/null", O_WRONLY)); }
    DiscardedOutput(const DiscardedOutput&) = delete;
    ~DiscardedOutput() { Redirect(m_original); }

private:
    static void Redirect(int file) {
        // Flushed first, so that what is still buffered goes to the place it was written for.
        std::fflush(stdout);
        dup2(file, STDOUT_FILENO);
        // dup2 has made its own copy, so the descriptor passed in can be closed.
        close(file);
    }

    int m_original = dup(STDOUT_FILENO);
};

void EncodeQRCode(benchmark::State& state) {
    const std::string text = Text(state.range(0));
    for (auto _ : state) {
        QRCodeEncoder code;
        if (!code.Encode(1, QRCodeEncoder::kSmallestVersion, false, QRCodeEncoder::kBestMask, text)) {
            state.SkipWithError("not encoded");
        }
    }
    ReportFloors(state);
}
BENCHMARK(EncodeQRCode)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void EncodeDataMatrix(benchmark::State& state) {
    const std::string text = Text(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(DataMatrixEncoder(text).value().grid.data());
    ReportFloors(state);
}
BENCHMARK(EncodeDataMatrix)->Arg(100)->Unit(benchmark::kMicrosecond);

void EncodePdf417(benchmark::State& state) {
    const std::string text = Text(state.range(0));
    const DiscardedOutput quiet;
    for (auto _ : state) {
        PDF417Params code{.text = text};
        PDF417Encoder::Encode(code);
        benchmark::DoNotOptimize(code.bitmap.at(0));
    }
    ReportFloors(state);
}
BENCHMARK(EncodePdf417)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
