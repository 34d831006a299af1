/*
 * Builds the sample papers and the records that fill them, as JSON. An element's "dataSource"
 * names the field of the record that supplies its content, so each label and its record must agree
 * on these names. Lengths are in hundredths of a millimetre. The shipping pair gives data of
 * constant length that differs by number, the costly pair makes much drawing work from little
 * data, and the last set uses element types 1 to 14.
 */
#include "tests/support/sample_labels.h"

#include <iterator>

namespace test {
namespace {

// The even lines are bound.
constexpr const char* kShippingLines[] = {"To: Marguerite Okonkwo-Li", "From: Harbour Goods Depot",
                                          "1742 Juniper Ridge Avenue", "Unit 9, 300 Quayside Road",
                                          "Springfield, OR 97477-410", "Service: Express, by noon",
                                          "Weight 12.40 kg, 3 pieces", "Keep dry and do not stack",
                                          "Order 2024-0815 / ref 663", "Signature needed on entry"};

std::string LineField(int line) {
    return "line" + std::to_string(line);
}

}  // namespace

// At 2540 dpi one unit is one dot, so the paper has only 500 x 500 dots. `rows` and `columns` go
// into the paper itself, which repeats the label on a sheet.
Json::Value CostlyLabel(int rows, int columns) {
    Json::Value paper = MakePaper(500, 500, 2540);
    paper["row"] = rows;
    paper["column"] = columns;
    // All forty texts cover the same square and are bound to the same field "t"; the "-" is only
    // their own text.
    for (int i = 0; i < 40; ++i) {
        paper["elements"].append(JsonOf(R"({"type": 8, "x": 0, "y": 0, "width": 500, "height": 500,
            "autoSize": false, "fontSize": 300, "text": "-", "dataSource": "t"})"));
    }
    return paper;
}

// Sixty pairs make 120 characters, half Chinese and half Latin. None of them needs escaping, so
// the JSON can be put together as plain text. Unlike the other records, this one is returned as
// text and not as a Json::Value.
std::string CostlyRecord() {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "龘W";
    return R"({"t": ")" + text + "\"}";
}

// The rules run from x = 200 to 9800, which is where the box has its sides (200 + 9600). They part
// the label into bands: the lines of text are in the upper three, the Code 128 is between 7500 and
// 10700, and the QR Code is below.
Json::Value ShippingLabel() {
    Json::Value paper = MakePaper(10000, 15000, 203, R"([
        {"type": 3, "x": 200, "y": 200, "width": 9600, "height": 14600, "thickness": 50},
        {"type": 1, "x1": 200, "y1": 1900, "x2": 9800, "y2": 1900, "thickness": 25},
        {"type": 1, "x1": 200, "y1": 4700, "x2": 9800, "y2": 4700, "thickness": 25},
        {"type": 1, "x1": 200, "y1": 7500, "x2": 9800, "y2": 7500, "thickness": 25},
        {"type": 1, "x1": 200, "y1": 10700, "x2": 9800, "y2": 10700, "thickness": 25},
        {"type": 9, "x": 1000, "y": 7900, "width": 8000, "height": 2400, "codeType": "Code 128",
         "pixelWidth": 3, "pixelHeight": 2000, "interpretation": true, "text": "TS0000000000",
         "dataSource": "tracking"},
        {"type": 10, "x": 3400, "y": 11200, "width": 3100, "height": 3100, "codeType": "QR Code",
         "pixelWidth": 6, "pixelHeight": 6, "text": "https://example.com/", "dataSource": "link"}])");
    for (int line = 0; line < std::ssize(kShippingLines); ++line) {
        // append returns the element inside the paper, so what is set on `text` below goes
        // straight into the label.
        Json::Value& text = paper["elements"].append(JsonOf(
            R"({"type": 7, "x": 600, "width": 8800, "height": 500, "fontSize": 500, "autoSize": false})"));
        text["y"] = 550 + 700 * line;
        text["text"] = kShippingLines[line];
        // The odd lines have no source and keep their text on every label. ShippingRecord must
        // bind the same lines as this.
        if (line % 2 == 0) text["dataSource"] = LineField(line);
    }
    return paper;
}

Json::Value ShippingRecord(int number) {
    // Starting from a thousand million gives ten digits for small and large numbers alike, so the
    // barcodes hold equally long data on each label. `number` should not be negative, or a digit
    // is lost.
    const std::string serial = std::to_string(1'000'000'000 + number);
    Json::Value record;
    // The step of two gives the even lines, those that the label binds.
    for (int line = 0; line < std::ssize(kShippingLines); line += 2) {
        record[LineField(line)] = std::string(kShippingLines[line], 21) + ' ' + serial.substr(7);
    }
    // Twelve characters, as many as the label's own "TS0000000000".
    record["tracking"] = "TS" + serial;
    record["link"] = "https://parcels.example.com/track?number=TS" + serial +
                     "&depot=harbour-goods&service=express&pieces=0003";
    return record;
}

// At 254 dpi the paper is 1000 dots wide, so ten units make one dot. Text, Code 128 and QR Code
// are all bound to "lot", but each has its own kind of format: a pattern, a JSON list and a
// function, which turns "AB1234" into "ab1234". The picture names the source "photo", which
// EveryElementRecord does not have.
Json::Value EveryElementLabel() {
    Json::Value paper = MakePaper(10000, 10000, 254, R"([
        {"type": 1, "x1": 400, "y1": 300, "x2": 9600, "y2": 300, "thickness": 40, "style": 1, "color": 255},
        {"type": 2, "x": 400, "y": 600, "width": 1600, "height": 1000, "thickness": 60, "fill": 65535},
        {"type": 3, "x": 2300, "y": 600, "width": 1600, "height": 1000, "thickness": 40, "corner": 250,
         "fill": 8388608, "color": 33023},
        {"type": 4, "x": 4200, "y": 600, "width": 1600, "height": 1000, "thickness": 30, "style": 3},
        {"type": 13, "x": 6100, "y": 600, "width": 1400, "height": 1000, "thickness": 30, "limit": 1,
         "fill": 9498256},
        {"type": 11, "x": 8000, "y": 600, "width": 1200, "height": 1100, "color": 4474111,
         "data": {"width": 120.0, "height": 110.0, "points": [
             {"type": 0, "x": 60.0, "y": 110.0}, {"type": 1, "x": 10.0, "y": 50.0},
             {"type": 3, "x1": -15.0, "y1": 15.0, "x2": 35.0, "y2": -20.0, "x3": 60.0, "y3": 25.0},
             {"type": 2, "x1": 135.0, "y1": -25.0, "x2": 110.0, "y2": 50.0}, {"type": 4},
             {"type": 5, "x": 100.0, "y": 90.0, "width": 20.0, "height": 20.0}]}},
        {"type": 5, "x": 400, "y": 2000, "row": 2, "column": 3, "rows": [600, 900], "columns": [800, 1200, 1000],
         "thickness": 20, "fill": 16770760, "color": 16711680},
        {"type": 6, "x": 3800, "y": 2000, "width": 1500, "height": 1500, "src": 1, "dataSource": "photo"},
        {"type": 8, "x": 5700, "y": 2000, "width": 3900, "height": 1500, "autoSize": false, "fontSize": 450,
         "alignHov": 1, "alignVer": 1, "fill": 15132390, "text": "标签设计与打印: wrapped and centred\nin a box"},
        {"type": 7, "x": 400, "y": 3800, "width": 4000, "height": 600, "autoSize": true, "fontSize": 600,
         "bold": true, "italic": true, "underline": true, "font": "Arial", "color": 32768, "text": "none",
         "dataSource": "lot", "format": "Lot {0}", "flowId": "lots"},
        {"type": 7, "x": 4700, "y": 3800, "width": 3000, "height": 600, "autoSize": false, "fontSize": 600,
         "autoScale": true, "inverse": true, "inverseBounds": true, "color": 128, "text": "Inverse, squeezed to fit"},
        {"type": 7, "x": 9700, "y": 3800, "width": 2400, "height": 500, "autoSize": true, "fontSize": 500,
         "orient": 90, "strikeout": true, "charSpacing": 60, "noprint": true, "text": "not printed"},
        {"type": 9, "x": 600, "y": 4800, "width": 4000, "height": 1600, "codeType": "Code 128", "pixelWidth": 3,
         "pixelHeight": 1200, "interpretation": true, "text": "0", "dataSource": "lot", "formatType": 2,
         "format": "[{\"code\": \"10\", \"value\": \"lot\", \"type\": 1}]"},
        {"type": 10, "x": 5900, "y": 4800, "width": 1680, "height": 1680, "codeType": "QR Code", "pixelWidth": 3,
         "pixelHeight": 3, "fixed": true, "correctLevel": 2, "text": "0", "dataSource": "lot", "formatType": 1,
         "format": "function format(r) return r.lot:lower() end"},
        {"type": 12},
        {"type": 14, "x": 400, "y": 6900, "width": 9200, "rowHeight": 700, "rowType": 0, "rowCount": 3,
         "borderWidth": 20, "fontSize": 320, "textColor": 8388736, "dataSource": "items"}])");
    paper["color"] = 0xF0FFFF;
    paper["corner"] = 300;
    // The columns of the table are JSON inside a string, not nested values. They are put on the
    // last element, so the one of type 14 has to stay at the end of the list. Three columns take
    // their values from the fields of each item; "Unit" has no source and a fixed value.
    paper["elements"][paper["elements"].size() - 1]["detail"] = R"([
        {"Name": "品名", "Value": "", "DataSource": "name", "Align": 0, "Weight": 2, "Multiline": 1},
        {"Name": "Code", "Value": "", "DataSource": "code", "Align": 1, "Weight": 1, "Multiline": -1},
        {"Name": "Qty", "Value": "", "DataSource": "qty", "Align": 2, "Weight": 1, "Format": "x{0}", "FormatType": 0},
        {"Name": "Unit", "Value": "pcs", "DataSource": "", "Align": 1, "Weight": 1}])";
    return paper;
}

// One channel grows by 8 with each column and another with each row, so a picture that is mirrored
// or turned can be told from the right one. Pixel 37 is in column 5 of row 1 and gets 40 and 8.
// The largest value is 31 * 8 = 248, which still fits a channel.
platform::Bytes EveryElementPicture() {
    constexpr platform::Pixel kSide = 32;
    std::vector<platform::Pixel> pixels;
    for (platform::Pixel i = 0; i < kSide * kSide; ++i) {
        pixels.push_back(platform::MakePixel(255, i % kSide * 8, i / kSide * 8, 128));
    }
    return MakePng(kSide, pixels);
}

// The two items differ on purpose in what they ask of the table: a long name of mixed script
// beside a short one, and a whole quantity beside a fraction. They fill two of the three rows that
// the table states.
Json::Value EveryElementRecord() {
    return JsonOf(R"({"lot": "AB1234", "items": [
        {"name": "不锈钢螺栓 M8, with washer and nut, zinc plated", "code": "6901234567892-0001", "qty": 12},
        {"name": "Hinge", "code": "H-7", "qty": 2.5}]})");
}

}  // namespace test
