/*
 * Tests the functions that validate and draw a barcode by its symbology's name, above all with
 * input they must refuse. Validation and drawing are held against each other, and failures are
 * checked for what they leave behind: the symbol's path, the error kept for the thread and the
 * text written to the standard streams. The last test paints the symbologies on one sheet and
 * scans it.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <thread>

#include "barcodes/font/barcode_font.h"
#include "barcodes/symbologies.h"
#include "tests/barcodes/read_back.h"
#include "tests/support/files.h"

namespace test {
namespace {

TEST(BarcodeFrontEnd, ValidatesCharactersAndLengths) {
    const struct {
        std::string name, good, bad;
        // When set, the text must come without its check digit: EAN 8 then takes 7 digits and
        // refuses 8, and EAN 13 takes 12, which it refuses otherwise.
        bool addCheck = false;
    } cases[] = {
        {"Codabar", "09$+-./:", "A1B"},
        {"Code 11", "09-", "1."},
        {"Code 39", "AZ09 -.$/+%", "A&"},
        {"Code 39 Extended", "\x01\x7F", "\x80"},
        {"Code 93", "AZ $%+-./09", "A*"},
        {"Code 93", "AZ", "A&"},
        {"Code 93", "AZ", "'()"},
        {"Code 93 Extended", "a,", "é"},
        {"Code 128", "：（01）a", "é"},
        {"Code 128", std::string("a\0é", 4), "a\xEF"},
        {"Code 128 A", "\x01_", "`"},
        {"Code 128 B", " \x7F", "\x1F"},
        {"Code 128 C", "123", "1a"},
        {"EAN 8", "1234567", "12345670", true},
        {"EAN 13", "1234567890123", "123456789012"},
        {"EAN 13", "123456789012", "12345678901x", true},
        {"UPC A", "123456789012", "1234567890123"},
        {"UPC E", "01234565", "0123456"},
        {"Interleaved 2 of 5", "123", ""},
        {"Standard 2 of 5", "1", "-1"},
        {"Plessey", "1", "A"},
        {"Postnet", "1", " "},
    };
    for (const auto& [name, good, bad, addCheck] : cases) {
        // For Code 128, é fails alone but passes behind a NUL, so validation looks no further than
        // the NUL. The explicit length of 4 in that case is needed to get the NUL and the two
        // bytes of é into the string.
        EXPECT_TRUE(ValidateBarcodeText(addCheck, name, good)) << name;
        EXPECT_FALSE(ValidateBarcodeText(addCheck, name, bad)) << name;
    }
}

// A text that the check lets through must not leave the label without its barcode.
TEST(BarcodeFrontEnd, WhatPassesTheCheckIsDrawn) {
    for (const auto& symbology : BarcodeLib::LinearSymbologies()) {
        for (int byte = 1; byte <= 255; ++byte) {
            // The same byte twice is never valid UTF-8 above 127, so the upper half of the range
            // tries broken text.
            const std::string text(2, static_cast<char>(byte));
            BarcodeResult symbol;
            // Refusing a text is allowed here; accepting it and then failing to draw it is not.
            if (ValidateBarcodeText(false, symbology.name, text)) {
                EXPECT_TRUE(DrawBarcode1D(symbol, symbology.name, text, {}))
                    << symbology.name << ' ' << byte << ": " << LastBarcodeError();
            }
        }
    }
}

// Labels hold names and addresses, and the desktop keeps what programs write.
TEST(BarcodeFrontEnd, NoDiagnosticCarriesTheText) {
    const std::string address = "Ada Lovelace, 12 St James's Square 0123456789";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    BarcodeResult symbol;
    for (const auto& symbology : BarcodeLib::LinearSymbologies()) {
        // The second text is the last ten characters, 0123456789, for symbologies that take digits
        // only.
        for (const std::string& text : {address, address.substr(address.size() - 10)}) {
            // The result does not matter: drawn or refused, the text must not reach the output.
            DrawBarcode1D(symbol, symbology.name, text, {.addCheckDigit = true, .showText = true});
        }
    }
    for (const auto& symbology : BarcodeLib::MatrixSymbologies()) {
        // 200 copies make 9000 characters, more than a QR Code or a Data Matrix can hold, which
        // brings out the errors about length.
        for (const std::string& text : {address, Repeat(address, 200)}) {
            DrawBarcode2D(symbol, symbology.name, text, {});
        }
    }
    const std::string output = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    // Errors may be written, though without the text; standard output must stay empty.
    EXPECT_EQ(output, "");
    EXPECT_EQ(errors.find("Lovelace"), std::string::npos) << errors;
    // Leaves off the first digits, so a diagnostic that quotes only the tail of the number is
    // caught as well.
    EXPECT_EQ(errors.find("3456789"), std::string::npos) << errors;
}

TEST(BarcodeFrontEnd, KnowsOnlyExactNamesOfTheRightKind) {
    BarcodeResult symbol;
    // Wrong case, a trailing space, a matrix symbology asked for as a linear one, and no name at
    // all.
    for (const char* name : {"code 39", "Code 39 ", "QR Code", ""}) {
        EXPECT_FALSE(ValidateBarcodeText(false, name, "1"));
        EXPECT_FALSE(DrawBarcode1D(symbol, name, "1", {}));
    }
    EXPECT_FALSE(DrawBarcode2D(symbol, "Code 39", "1", {}));
    // The refused drawings all shared this symbol, and none may have left anything in its path.
    EXPECT_TRUE(symbol.path.IsEmpty());
}

TEST(BarcodeFrontEnd, KeepsTheLastErrorOfEachThread) {
    BarcodeResult symbol;
    DrawBarcode1D(symbol, "Code 39", "", {});
    // A drawing that succeeds does not clear the error before it, as the last check shows.
    Linear("Code 39", "A");
    std::thread([&] {
        // A new thread starts without an error, whatever the thread that made it has met.
        EXPECT_EQ(LastBarcodeError(), "");
        DrawBarcode1D(symbol, "Code 11", "", {});
    }).join();
    // The Code 11 failure belonged to the other thread and has not replaced this one. join ensures
    // that it has already happened.
    EXPECT_EQ(LastBarcodeError(), "[Code39] Invalid text length 0.");
}

TEST(BarcodeFrontEnd, WildNumbersGiveASoundSymbolOrNone) {
    BarcodeResult symbol;
    for (const LinearOptions& options :
         std::initializer_list<LinearOptions>{{.moduleWidth = -1},
                                              {.moduleWidth = INT_MAX},
                                              {.barHeight = INT_MAX, .showText = true},
                                              {.wideRatio = -2},
                                              {.wideRatio = NAN},
                                              {.wideRatio = INFINITY}}) {
        EXPECT_FALSE(DrawBarcode1D(symbol, "Code 39", "A", options));
    }
    for (const MatrixOptions& options : std::initializer_list<MatrixOptions>{{.moduleHeight = INT_MAX},
                                                                             {.level = 4},
                                                                             {.level = -1},
                                                                             {.version = 41},
                                                                             {.version = -1},
                                                                             {.mask = 8},
                                                                             {.mask = -2}}) {
        EXPECT_FALSE(DrawBarcode2D(symbol, "QR Code", "A", options));
    }
    // Checked once for both loops, since a refused drawing must leave the path empty.
    EXPECT_TRUE(symbol.path.IsEmpty());

    // Unlike -1, a module width of 0 is accepted and gives a symbol without width.
    EXPECT_EQ(Linear("Code 39", "A", {.moduleWidth = 0, .showText = true}).width, 0);
    // Code 128 has no wide elements, so the NAN that Code 39 refuses above does no harm here. The
    // negative bar height gives way to 9.
    EXPECT_EQ(Linear("Code 128", "A", {.barHeight = INT_MIN, .wideRatio = NAN}).height, 9);
    // Level 9 is ignored, though QR Code refuses even 4. The symbol is 10 modules high, so a
    // height of 10 means that the wild module height was replaced by 1.
    EXPECT_EQ(Matrix("Data Matrix", "A", {.moduleWidth = 0, .moduleHeight = INT_MIN, .level = 9}).height, 10);
}

TEST(BarcodeFrontEnd, AllSymbologiesShareOneSheet) {
    platform::Bitmap sheet = platform::Bitmap::Create(1800, 1500).value();
    sheet.Fill(platform::kWhite);
    int cell = 0;
    // The symbol is taken by value because its name is added to its path.
    const auto place = [&](std::string_view name, BarcodeResult symbol) {
        BarcodeFontTextToPath(name, 0, -30, symbol.path, 24);
        // Three columns, filled row by row: cell 4 goes to x = 50 + 1 * 590 = 640 and y = 50 + 1 *
        // 200 = 250.
        Paint(sheet, symbol, 50 + cell % 3 * 590, 50 + cell / 3 * 200);
        ++cell;
    };
    for (const auto& symbology : BarcodeLib::LinearSymbologies()) {
        std::string text = "690123456789";
        if (symbology.accepts("Ab-12", true)) text = "Ab-12";
        while (!symbology.accepts(text, true)) text.pop_back();
        if (symbology.name == "Code 39") text = "TESSALY";
        if (symbology.name == "UPC E") text = "0123456";
        // Chosen after the loop, so these texts replace whatever it arrived at.
        if (symbology.name == "Code 128") text = "：（01）06901234567892";
        const LinearOptions options{
            .moduleWidth = 2, .barHeight = 90, .addCheckDigit = true, .showText = true};
        place(symbology.name, Linear(symbology.name, text, options));
    }
    place("QR Code", Matrix("QR Code", "标签 Tessaly", {6, 6}));
    place("Data Matrix", Matrix("Data Matrix", "标签 Tessaly", {8, 8}));
    place("PDF 417", Matrix("PDF 417", "标签 Tessaly", {3, 9}));
    KeepPicture(sheet, "all_barcodes");

    // Only these five have to be found; other results are ignored. The full-width colon and
    // brackets of the Code 128 text are not in its data, and EAN-13 gains its check digit: the
    // weighted sum of 690123456789 is 128, and 2 brings it to 130.
    EXPECT_THAT(Scan(sheet), testing::IsSupersetOf<ScannedSymbol>({{"Code128", "0106901234567892"},
                                                                   {"EAN-13", "6901234567892"},
                                                                   {"QRCode", "标签 Tessaly"},
                                                                   {"DataMatrix", "标签 Tessaly"},
                                                                   {"PDF417", "标签 Tessaly"}}));
}

}  // namespace
}  // namespace test
