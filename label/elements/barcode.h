#pragma once

#include <optional>
#include <string>

#include "barcodes/front_end.h"
#include "label/elements/boxed_element.h"

namespace vorlen {

struct SymbolRecord : BoxedRecord {
    TextBinding binding;
    std::string codeType;
    int pixelWidth = 0;   // Of a module, in dots.
    int pixelHeight = 0;  // Of the bars in 0.01 mm, or of a two-dimensional module in dots.
    bool fixed = false;   // Stretched to the box; otherwise the symbol keeps its own size.
};

// The lengths among the options are set by the elements.
struct BarcodeRecord : SymbolRecord {
    LinearOptions options;
};

struct Barcode2DRecord : SymbolRecord {
    MatrixOptions options;
};

std::optional<BarcodeRecord> ReadBarcodeRecord(const Keys& keys);
std::optional<Barcode2DRecord> ReadBarcode2DRecord(const Keys& keys);

// A barcode of either kind. It is always black, and is left out when its text cannot be encoded.
class KSymbol : public KBoxedElement {
public:
    void Draw(Painter& painter, bool monochrome) const final;
    const TextBinding* Binding() const final { return &m_binding; }

protected:
    KSymbol(ElementType type, int dpi, const SymbolRecord& record);

    virtual bool Encode(BarcodeResult& symbol) const = 0;

    TextBinding m_binding;
    std::string m_currentText;
    std::string m_codeType;
    bool m_fixed;
};

class KBarcode : public KSymbol {
public:
    KBarcode(int dpi, const BarcodeRecord& record);

    void Render(Painter& painter, const RenderPass& pass) override;

private:
    bool Encode(BarcodeResult& symbol) const override;

    LinearOptions m_options;
};

class KBarcode2D : public KSymbol {
public:
    KBarcode2D(int dpi, const Barcode2DRecord& record);

    void Render(Painter& painter, const RenderPass& pass) override;

private:
    bool Encode(BarcodeResult& symbol) const override;

    MatrixOptions m_options;
};

}  // namespace vorlen
