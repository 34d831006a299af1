#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "label/archive.h"
#include "label/canvas.h"
#include "label/limits.h"
#include "label/paper.h"
#include "label/thresholded_pictures.h"
#include "paths/fonts/path_font_map.h"
#include "platform/graphics/bitmap.h"
#include "platform/printing/printer.h"

namespace vorlen {

using ElementList = std::vector<std::unique_ptr<KElement>>;

// One opened label. It serves one request on one thread; documents share nothing but the fonts.
class KDWContext {
public:
    explicit KDWContext(const PathLib::PathFontMap* fontMap) : m_fontMap(fontMap) {}

    // A LoadCode. Elements that are not valid are left out without a word.
    int LoadLabel(platform::ByteView archive);

    // Leaves the paper and the last outcome as they are.
    void Clear();

    // In drawing order.
    const ElementList& Elements() const { return m_elements; }

    // One sheet, before rotation, with a label for each record of `data`: a JSON object or an array of
    // objects. Records that do not fit are not drawn. With `printDefault`, an element that finds no value in
    // its record shows its own content. The outcome is in m_errorCode and m_errorText.
    std::optional<platform::Bitmap> ComposeSheet(bool printDefault, std::string_view data, bool singleColor);

    // Composes a sheet and sends it to the printer. Returns m_errorCode.
    int Print(bool printDefault, std::string_view data, int copies, std::u16string_view printer,
              bool autoAdapt, bool singleColor);

    // One label on its paper, with `data` as the record: the thumbnail. `allElements` includes those that are
    // not printed. Nothing when the label is too large.
    std::optional<platform::Bitmap> RenderBitmap(bool allElements, bool printDefault, std::string_view data);

    // The same thumbnail's rows from `top` to `bottom` only, drawn into `picture`, which has the thumbnail's
    // size; the other rows stay as they are. Documents of one label can so draw one picture together, each
    // some rows on a thread of its own, with the pixels of the whole: cairo clips outlines at rows exactly,
    // but cuts them anew at columns, which moves their edges' pixels. Pictures are the exception: they are
    // scaled from the rows that are drawn. False when time or memory ran out.
    bool RenderRows(platform::Bitmap& picture, int top, int bottom, bool allElements, bool printDefault,
                    std::string_view data);

    // Each document holds its pictures decoded.
    bool HasPictures() const { return !m_images.empty(); }

    // Which fields each flow numbers, as the JSON text that a cloud print uploads. Nothing when there is no
    // flow.
    std::optional<std::string> BuildFlowDataSource() const;

    KPaper m_paper;

    // The outcome of the last print.
    int m_errorCode = 0;
    std::u16string m_errorText;

protected:
    // Processor time for drawing all the labels of one sheet.
    std::chrono::nanoseconds m_sheetTime = kMaxPrintTime;

private:
    // One sheet, `copies` times.
    platform::PrintOutcome PrintSheets(const platform::Bitmap& sheet, platform::Printer& printer,
                                       bool autoAdapt, int copies) const;

    // Keeps the outcome and returns its code.
    int Report(int code, std::u16string_view text);

    const PathLib::PathFontMap* m_fontMap;
    Pictures m_images;                    // Elements point into it.
    ThresholdedPictures m_blackAndWhite;  // Of m_images.
    ElementList m_elements;
    std::map<std::string, std::string> m_dataSourceFlows;  // The flow id of each field that has one.
};

}  // namespace vorlen
