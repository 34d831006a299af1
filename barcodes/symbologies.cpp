/*
 * Ties the name of each symbology to the functions that serve it. A linear row holds a check on
 * the text, an encoder and a renderer, with the same signatures in every row, so that a caller
 * need not know the symbology; a matrix row needs only a renderer, which encodes too. The
 * templates turn character sets, ranges, lengths and encoder classes into plain functions that fit
 * the table.
 */
#include "barcodes/symbologies.h"

#include <algorithm>

#include "barcodes/linear/codabar.h"
#include "barcodes/linear/code11.h"
#include "barcodes/linear/code128.h"
#include "barcodes/linear/code39.h"
#include "barcodes/linear/code93.h"
#include "barcodes/linear/ean_upc.h"
#include "barcodes/linear/msi_plessey.h"
#include "barcodes/linear/postnet.h"
#include "barcodes/linear/two_of_five.h"
#include "barcodes/render/retail.h"
#include "paths/layout/utf8.h"

namespace BarcodeLib {
namespace {

// What the front end lets through, which is not always all that the encoder takes, nor only that.

constexpr std::string_view kCodabar = "0123456789$+-./:";
constexpr std::string_view kCode11 = "0123456789-";
// Code 93 has the same 43 characters; its shift characters stand for no byte of a text.
constexpr std::string_view kCode39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%";

template <const std::string_view& kCharacters>
bool Only(std::string_view text, bool /*addCheck*/) {
    // An empty text passes here, as it does in Between, while Digits and AsciiWithGs1Marks refuse
    // it.
    return text.find_first_not_of(kCharacters) == std::string_view::npos;
}

template <int kFirst, int kLast>
bool Between(std::string_view text, bool /*addCheck*/) {
    // Taken as unsigned, a byte of a multi-byte UTF-8 character is 128 or more and fails the
    // limits in use, of which the highest is 0x7F.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte >= kFirst && byte <= kLast; });
}

// The count includes the check digit.
template <std::size_t kCount>
bool Digits(std::string_view text, bool addCheck) {
    // For EAN 13 that is 12 digits when the check digit is to be added, and 13 when the text
    // brings it.
    return text.size() == (addCheck ? kCount - 1 : kCount) && Only<kDigits>(text, addCheck);
}

bool AsciiWithGs1Marks(std::string_view text, bool /*addCheck*/) {
    // Decoded first, because the test below judges whole characters and not bytes.
    const std::u32string codes = UTF8ToUnicode(text);
    return !codes.empty() && std::ranges::all_of(codes, &Code128Encoder::Takes);
}

template <typename Encoder>
std::string With(std::string& text, bool addCheck) {
    // Each call has an encoder of its own. The text goes by reference, so that the encoder can
    // change it.
    return Encoder().Encode(text, addCheck);
}

template <typename Encoder>
std::string AlwaysChecked(std::string& text, bool /*addCheck*/) {
    // The caller's choice is dropped, and the encoder is told to add the check in either case.
    return With<Encoder>(text, true);
}

using enum LinearSymbology::Caption;

// A row that names no caption gets AsGiven. Renaming a row would cut it off from the label files
// that hold its name.
constexpr LinearSymbology kLinear[] = {
    {"Codabar", Only<kCodabar>, With<CodabarEncoder>, DrawWideNarrowPattern},
    {"Code 11", Only<kCode11>, With<Code11Encoder>, DrawModulePattern},
    {"Code 39", Only<kCode39>, With<Code39Encoder>, DrawWideNarrowPattern},
    {"Code 39 Extended", Between<0x01, 0x7F>, With<Code39ExtEncoder>, DrawWideNarrowPattern},
    {"Code 93", Only<kCode39>, AlwaysChecked<Code93Encoder>, DrawModulePattern},
    {"Code 93 Extended", Between<0x01, 0x7F>, AlwaysChecked<Code93ExtEncoder>, DrawModulePattern},
    {"Code 128", AsciiWithGs1Marks, With<Code128Encoder>, DrawModulePattern, AsEncoded},
    {"Code 128 A", Between<0x01, 0x5F>, With<Code128AEncoder>, DrawModulePattern},
    {"Code 128 B", Between<0x20, 0x7F>, With<Code128BEncoder>, DrawModulePattern},
    {"Code 128 C", Only<kDigits>, With<Code128CEncoder>, DrawModulePattern},
    {"EAN 8", Digits<8>, With<EAN8Encoder>, DrawEAN8Symbol, AsEncoded},
    {"EAN 13", Digits<13>, With<EAN13Encoder>, DrawEAN13Symbol, AsEncoded},
    // Its line shows the 0 that pads the digits, and the check digit, as a scanner reads them.
    {"Interleaved 2 of 5", Only<kDigits>, With<Interleaved2of5Encoder>, DrawWideNarrowPattern, AsEncoded},
    {"Standard 2 of 5", Only<kDigits>, With<Standard2of5Encoder>, DrawWideNarrowPattern},
    {"Plessey", Only<kDigits>, With<MSIPlesseyEncoder>, DrawModulePattern},
    {"UPC A", Digits<12>, With<UPCAEncoder>, DrawUPCASymbol, AsEncoded},
    {"UPC E", Digits<8>, With<UPCEEncoder>, DrawUPCESymbol, AsEncoded},
    {"Postnet", Only<kDigits>, With<PostNetEncoder>, DrawPostnetSymbol},
};

constexpr MatrixSymbology kMatrix[] = {
    {"QR Code", DrawQRCodeSymbol},
    {"PDF 417", DrawPDF417Symbol},
    {"Data Matrix", DrawDataMatrixSymbol},
};

}  // namespace

std::span<const LinearSymbology> LinearSymbologies() {
    // The table has static storage, so the span stays valid as long as the program runs.
    return kLinear;
}

std::span<const MatrixSymbology> MatrixSymbologies() {
    return kMatrix;
}

}  // namespace BarcodeLib
