// Loads a label and draws its thumbnail and its sheet.
//
// An input is either a whole archive, or the JSON text {"paper": ..., "data": ...}, which is packed into one.
// Mutated bytes rarely get past a checksum or a parser, so most mutations change one value of the JSON
// instead.

#include <algorithm>
#include <cstdint>
#include <random>

#include "label/document.h"
#include "platform/json/json.h"
#include "tests/support/fonts.h"
#include "tests/support/sample_labels.h"

// Supplied by libFuzzer. It changes the bytes in place and returns their new size, at most
// maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Larger sheets that are within the limits find nothing new, and take all the time.
constexpr std::int64_t kMaxPixelsWorthDrawing = 2'000'000;
// From here up a size counts as refused before any drawing, so it costs nothing to try. A sheet of
// 2000 x 2000 pixels, 4 million, lies between the two limits and is skipped; one of 40000 x 40000
// is tried.
constexpr std::int64_t kSurelyRefused = 1'000'000'000;

// Parsed once and kept, since mutations ask for it constantly.
const Json::Value& OddValues() {
    static const Json::Value values = test::JsonOf(R"([
        0, 1, -1, 2, 3, 7, 45, 90, 99, 255, 1000, 32767, 32768, 100000, 2499999, -2499999, 16777215, 2147483647,
        -2147483648, 0.0, 0.5, -3.0, 1e-300, 1e-9, 1e7, -1e9, 1e308, true, false, null, "", "{0}", "0123456789012",
        "Code 39", "Code 93 Extended", "Code 128 C", "EAN 13", "UPC E", "Postnet", "Codabar", "PDF 417",
        "Data Matrix", "汉字\n\n", [], {}])");
    return values;
}

// Change() sets one of these on any object it picks, whether or not that kind of object has such a
// key.
constexpr const char* kKeys[] = {
    "orient",     "style",       "borderStyle",  "corner",     "fixed",     "fill", "autoSize",
    "autoScale",  "charSpacing", "row",          "column",     "left",      "top",  "bold",
    "colspacing", "above",       "autoGenDigit", "align",      "format",    "type", "version",
    "italic",     "rowType",     "singleColor",  "formatType", "dataSource"};

// Every choice made here comes from one generator, seeded by libFuzzer. Only the byte mutations of
// LLVMFuzzerMutate draw on another source.
class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    // From 0 to bound - 1. The bound must not be 0.
    unsigned Below(std::size_t bound) { return m_random() % bound; }

    // One element of the sample on a coarse paper, so that a run is short and a mutation likely to matter.
    Json::Value Fresh() {
        Json::Value input;
        Json::Value& paper = input["paper"] = test::EveryElementLabel();
        // A copy, because clear() destroys the array that it was picked from.
        const Json::Value element = Pick(paper["elements"]);
        paper["elements"].clear();
        paper["elements"].append(element);
        paper["dpi"] = 72;
        input["data"] = test::EveryElementRecord();
        return input;
    }

    // Picks one value from anywhere in the tree, the root included, and edits it in place. What no
    // branch takes, such as an empty array, a bool or one string in three, is replaced by an odd
    // value.
    void Change(Json::Value& input) {
        std::vector<Json::Value*> values;
        // The pointers stay valid because nothing is edited until one of them has been chosen.
        Collect(input, values);
        Json::Value& value = *values[Below(values.size())];
        if (value.isObject()) {
            value[kKeys[Below(std::size(kKeys))]] = Pick(OddValues());
        } else if (value.isArray() && !value.empty()) {
            value.append(Json::Value(Pick(value)));
        } else if (value.isString() && Below(3) > 0) {
            value = ChangedText(value.asString());
        } else if (platform::IsInteger(value) && Below(2) > 0) {
            // The shift spreads the numbers over all magnitudes and keeps the sign: by 0 it leaves
            // any int, by 28 one from -8 to 7, by 31 only -1 or 0.
            value = static_cast<int>(m_random()) >> Below(32);
        } else {
            value = Pick(OddValues());
        }
    }

private:
    // The array must have items, since Below() divides by their number.
    const Json::Value& Pick(const Json::Value& array) { return array[Below(array.size())]; }

    static void Collect(Json::Value& value, std::vector<Json::Value*>& values) {
        values.push_back(&value);
        for (Json::Value& member : value) Collect(member, values);
    }

    // A grid's columns and a list of items are JSON inside a string.
    std::string ChangedText(std::string text) {
        // Goes back through Change(), so a list inside a string of that list is reached in the
        // same way.
        if (auto inner = platform::ParseJson(text); inner && inner->isArray()) {
            Change(*inner);
            return platform::StyledJson(*inner);
        }
        const std::size_t size = text.size();
        // Gives the mutation room to grow the text by up to 64 bytes; the second resize cuts it to
        // the length returned.
        text.resize(size + 64);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    std::mt19937 m_random;
};

// Tells the two kinds of input apart: only an object whose "paper" is an object counts as JSON,
// and everything else is taken for an archive.
std::optional<Json::Value> ParseInput(platform::ByteView bytes) {
    auto input = platform::ParseJson(platform::AsText(bytes));
    return input && vorlen::Keys(*input)["paper"].isObject() ? input : std::nullopt;
}

platform::Bytes Pack(const Json::Value& input) {
    // Made once; each archive carries this same picture.
    static const platform::Bytes picture = test::EveryElementPicture();
    return test::MakeLabelArchive(input["paper"], {picture});
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Mutator mutator(seed);
    std::optional<Json::Value> input = ParseInput({data, size});
    // Of the inputs that are not JSON, three in four get plain byte mutations and the fourth is
    // replaced by a fresh label.
    if (!input && mutator.Below(4) > 0) return LLVMFuzzerMutate(data, size, maxSize);
    if (!input || mutator.Below(50) == 0) input = mutator.Fresh();

    platform::Bytes bytes;
    // Now and then the label is stored as an archive, which gives the byte mutations a well-formed
    // one to start from.
    if (mutator.Below(50) == 0) {
        bytes = Pack(*input);
    } else {
        mutator.Change(*input);
        bytes = platform::ToBytes(platform::StyledJson(*input));
    }
    // Nothing has been written to `data` yet, so returning the old size leaves the input as it
    // was.
    if (bytes.size() > maxSize) return size;
    std::ranges::copy(bytes, data);
    return bytes.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::optional<Json::Value> input = ParseInput({bytes, size});
    vorlen::KDWContext label(&test::Fonts());
    // A label that is refused is a normal outcome and ends the run.
    if (label.LoadLabel(input ? Pack(*input) : platform::Bytes(bytes, bytes + size)) != 0) return 0;

    const auto isQuick = [](vorlen::Extent extent) {
        // Multiplied as doubles, because the product of two 64-bit sides could overflow.
        const double pixels = static_cast<double>(extent.width) * static_cast<double>(extent.height);
        return pixels <= kMaxPixelsWorthDrawing || pixels >= kSurelyRefused;
    };
    const std::string data = input ? platform::StyledJson((*input)["data"]) : "{}";
    if (isQuick(label.m_paper.LabelPixels())) label.RenderBitmap(true, true, data);
    // The parity of the size sets the first argument, so both values occur without spending input
    // on it.
    if (isQuick(label.m_paper.SheetPixels())) label.ComposeSheet(size % 2 == 0, data, true);
    label.BuildFlowDataSource();
    return 0;
}
