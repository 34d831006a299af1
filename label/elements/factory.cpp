/*
 * Turns one entry of a label's element list into an element, or into null. MakeElement looks up
 * the entry's type number in kKinds and calls the maker of that row, which reads a record and
 * builds the element from it. The makers differ in what the constructor needs besides the record:
 * nothing, a font or a picture.
 */
#include "label/elements/factory.h"

#include <stdexcept>

#include "label/elements/barcode.h"
#include "label/elements/grid.h"
#include "label/elements/image.h"
#include "label/elements/line.h"
#include "label/elements/path.h"
#include "label/elements/shapes.h"
#include "label/elements/table.h"
#include "label/elements/text.h"

namespace vorlen {
namespace {

// The reader is a template argument, so each instance is a plain function whose address fits
// Kind::make.
template <typename Element, auto read>
std::unique_ptr<KElement> Make(const Keys& keys, const ElementSupplies& supplies) {
    auto record = read(keys);
    return record ? std::make_unique<Element>(supplies.dpi, std::move(*record)) : nullptr;
}

// Without a font map the element is still made, with a null font; a KGrid then draws its lines but
// no text.
template <typename Element, auto read>
std::unique_ptr<KElement> MakeWithFont(const Keys& keys, const ElementSupplies& supplies) {
    const auto record = read(keys);
    if (!record) return nullptr;
    return std::make_unique<Element>(supplies.dpi, *record,
                                     supplies.fonts ? supplies.fonts->GetFont(record->font) : nullptr);
}

std::unique_ptr<KElement> MakeImage(const Keys& keys, const ElementSupplies& supplies) {
    const auto record = ReadImageRecord(keys);
    // Looking for the name first turns an absent picture into null before at() needs it.
    if (!record || !supplies.pictures.contains(record->src)) return nullptr;
    return std::make_unique<KImage>(supplies.dpi, *record, *supplies.pictures.at(record->src),
                                    supplies.blackAndWhite);
}

// fileType is the file's number, not an ElementType: an ellipse is 2 here but 5 there.
struct Kind {
    int fileType;
    std::unique_ptr<KElement> (*make)(const Keys&, const ElementSupplies&);
};

// Type 12 is word art, which is not drawn.
constexpr Kind kKinds[] = {
    {1, Make<KLine, ReadLineRecord>},
    {2, Make<KEllipse, ReadEllipseRecord>},
    {3, Make<KBox, ReadBoxRecord>},
    {4, Make<KDiamond, ReadEllipseRecord>},
    {5, Make<KTable, ReadTableRecord>},
    {6, MakeImage},
    {7, MakeWithFont<KLabelSingleLine, ReadSingleLineTextRecord>},
    {8, MakeWithFont<KLabelMultiLine, ReadMultiLineTextRecord>},
    {9, Make<KBarcode, ReadBarcodeRecord>},
    {10, Make<KBarcode2D, ReadBarcode2DRecord>},
    {11, Make<KPath, ReadPathRecord>},
    {13, Make<KTriangle, ReadTriangleRecord>},
    {14, MakeWithFont<KGrid, ReadGridRecord>},
};

}  // namespace

std::unique_ptr<KElement> MakeElement(const Json::Value& entry, const ElementSupplies& supplies) {
    const Keys keys(entry);
    int fileType = 0;
    // An entry without a type leaves 0, which matches no row and so gives null.
    keys.Read("type", fileType);
    // Covers the reader and the constructor, so an oversized element is lost alone and the rest of
    // the label still loads.
    try {
        for (const Kind& kind : kKinds) {
            if (kind.fileType == fileType) return kind.make(keys, supplies);
        }
    } catch (const std::length_error&) {
        // Beyond kMaxDeviceLength.
    }
    return nullptr;
}

}  // namespace vorlen
