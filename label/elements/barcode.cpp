/*
 * Reads barcode entries into records and draws the outlines that the encoders return. Both readers
 * start with ReadSymbol, and both classes share KSymbol::Draw, which calls back into the class's
 * own Encode. Render stores the record's text in m_currentText before it draws, so a later Draw
 * repeats that text; before the first Render, it is the element's own.
 */
#include "label/elements/barcode.h"

#include <cmath>

namespace vorlen {
namespace {

bool ReadSymbol(const Keys& keys, SymbolRecord& record) {
    // Optional, so its result is ignored; a failure of one of the reads below rejects the entry.
    keys.Read("fixed", record.fixed);
    return ReadPlaceAndSize(keys, record, kPositive) &&
           keys.Read("pixelWidth", record.pixelWidth, kPositive) &&
           keys.Read("pixelHeight", record.pixelHeight, kPositive) && ReadTextBinding(keys, record.binding) &&
           keys.ReadNotEmpty("codeType", record.codeType);
}

}  // namespace

// "wideRaito" and "curstomFont" are how the files spell them.
std::optional<BarcodeRecord> ReadBarcodeRecord(const Keys& keys) {
    BarcodeRecord record;
    if (!ReadSymbol(keys, record)) return std::nullopt;

    LinearOptions& options = record.options;
    keys.Read("interpretation", options.showText);
    keys.Read("above", options.textAbove);
    keys.Read("autoGenDigit", options.addCheckDigit);
    keys.Read("align", options.textAlignment, {0, 3});
    const bool isCode39 = record.codeType == "Code 39" || record.codeType == "Code 39 Extended";
    // The ratio goes through a local variable, so for other code types the option keeps its
    // default.
    if (int ratio = 0; isCode39 && keys.Read("wideRaito", ratio, {2, 3})) options.wideRatio = ratio;
    if (int size = 0; keys["curstomFont"] == true && keys.Read("fontSize", size, {7, 20}))
        options.textSize = size;
    return record;
}

// A "logo" is accepted, but never drawn.
std::optional<Barcode2DRecord> ReadBarcode2DRecord(const Keys& keys) {
    Barcode2DRecord record;
    if (!ReadSymbol(keys, record)) return std::nullopt;
    // Without "correctLevel", a version or mask in the entry is ignored too.
    if (record.codeType == "QR Code" && keys.Has("correctLevel")) {
        keys.Read("correctLevel", record.options.level, {0, 3});
        keys.Read("version", record.options.version, {0, 40});
        keys.Read("maskingno", record.options.mask, {0, 7});
    }
    return record;
}

KSymbol::KSymbol(ElementType type, int dpi, const SymbolRecord& record)
    : KBoxedElement(type, dpi, record),
      m_binding(record.binding),
      m_currentText(record.binding.text),
      m_codeType(record.codeType),
      m_fixed(record.fixed) {}

void KSymbol::Draw(Painter& painter, bool) const {
    BarcodeResult symbol;
    // An empty box matters only for a stretched symbol, which would be scaled by zero.
    if (!IsDrawable(m_currentText) || (m_fixed && m_box.IsEmpty()) || !Encode(symbol) || symbol.IsEmpty())
        return;
    const ElementFrame frame(painter, m_box);
    // The whole dots of the symbol fill the box: one 100.5 wide in a box of 200 is scaled by 200 /
    // 100 = 2.
    if (m_fixed) painter.Scale(Width() / std::trunc(symbol.width), Height() / std::trunc(symbol.height));
    FillPath(painter, symbol.path, kBlack);
}

KBarcode::KBarcode(int dpi, const BarcodeRecord& record)
    : KSymbol(ElementType::Barcode, dpi, record), m_options(record.options) {
    m_options.moduleWidth = CheckedDots(record.pixelWidth);
    m_options.barHeight = ElementLength(record.pixelHeight, dpi).device;
}

void KBarcode::Render(Painter& painter, const RenderPass& pass) {
    m_currentText = m_binding.TextFor(pass, FormatStyle::Linear);
    // Text that fails the check stays in m_currentText, though nothing is drawn.
    if (ValidateBarcodeText(m_options.addCheckDigit, m_codeType, m_currentText))
        Draw(painter, pass.monochrome);
}

bool KBarcode::Encode(BarcodeResult& symbol) const {
    // A positive height can still come to less than a dot: 0.01 mm at 200 dpi is about 0.08.
    return m_options.barHeight >= 1 && DrawBarcode1D(symbol, m_codeType, m_currentText, m_options);
}

KBarcode2D::KBarcode2D(int dpi, const Barcode2DRecord& record)
    : KSymbol(ElementType::Barcode2D, dpi, record), m_options(record.options) {
    m_options.moduleWidth = CheckedDots(record.pixelWidth);
    m_options.moduleHeight = CheckedDots(record.pixelHeight);
}

void KBarcode2D::Render(Painter& painter, const RenderPass& pass) {
    m_currentText = m_binding.TextFor(pass, FormatStyle::TwoDimensional);
    Draw(painter, pass.monochrome);
}

bool KBarcode2D::Encode(BarcodeResult& symbol) const {
    return DrawBarcode2D(symbol, m_codeType, m_currentText, m_options);
}

}  // namespace vorlen
