/*
 * Turns cell values into text for display and for editing, and typed text back into cells.
 * FormatValue sorts values by kind: strings have their escapes resolved, numbers without a number
 * format are written here, Chinese date codes are translated for the engine, and other numbers go
 * to the engine after a small correction for rounding. EnterText lets the engine parse what was
 * typed and then gives a General cell the format that the input implies. SpellControlCharacters
 * rewrites the strings of a whole sheet for the file format at hand.
 */
#include "platform/spreadsheet/cell_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "platform/base/ascii.h"
#include "platform/spreadsheet/builtin_formats.h"

namespace platform::engine {
namespace {

// All the digits that Excel keeps of a number.
constexpr int kDigits = 15;

Format FormatOf(std::string_view code) {
    return Format(go_format_new_from_XL(std::string(code).c_str()));
}

std::string GeneralNumber(double number) {
    // Negative zero ends here too, and so shows no sign.
    if (number == 0) return "0";
    char buffer[48];
    // %g turns to an exponent below 1E-4 already.
    const double size = std::abs(number);
    if (size >= 1e-9 && size < 1e-4) {
        // Keeps 15 significant digits: for 0.000012345678 the logarithm rounds down to -5, which
        // gives 14 + 5 = 19 decimals. The zeros at the end are then cut off, leaving
        // 0.000012345678.
        const int decimals = kDigits - 1 - static_cast<int>(std::floor(std::log10(size)));
        std::string text(
            buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed, decimals).ptr);
        return text.erase(text.find_last_not_of('0') + 1);
    }
    // Here 0.1 + 0.2 gives 0.3, and 1e20 gives 1E+20 once the letter is replaced.
    char* end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::general, kDigits).ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

// An .xlsx file spells a control character as _x000D_, and the engine leaves it so.
std::string Unescaped(std::string text) {
    constexpr std::size_t kLength = 7;
    // The search goes on behind a replaced character, so an underscore that was just decoded
    // cannot begin another escape: _x005F_x000D_ becomes the plain text _x000D_.
    for (auto at = text.find("_x00"); at != text.npos; at = text.find("_x00", at + 1)) {
        if (at + kLength > text.size() || text[at + 6] != '_') continue;
        const int high = HexDigitValue(text[at + 4]);
        const int low = HexDigitValue(text[at + 5]);
        const int code = high * 16 + low;
        // Only control characters and the underscore are decoded; _x0041_ stays as it is.
        // HexDigitValue is negative for a character that is no hex digit.
        if (high >= 0 && low >= 0 && (code < ' ' || code == '_'))
            text.replace(at, kLength, 1, static_cast<char>(code));
    }
    return text;
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    // Unsigned, so that the bytes of a UTF-8 sequence count as above the blank and pass unchanged.
    for (const unsigned char character : text) {
        const bool fitsXml = character >= ' ' || character == '\t' || character == '\n';
        escaped += fitsXml ? std::string(1, character) : "_x00" + HexByte(character) + '_';
    }
    return escaped;
}

// Replaces the first occurrence only.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    if (const auto at = text.find(from); at != text.npos) text.replace(at, from.size(), to);
}

std::string EngineText(const GnmValue* value, const GOFormat* format, const Sheet* sheet) {
    constexpr int kAnyWidth = -1;
    return TakeText(format_value(format, value, kAnyWidth, sheet_date_conv(sheet)));
}

// Excel rounds the 15 decimal digits, so 1.005 becomes 1.01. The engine rounds the binary number,
// which lies just below, unless it is moved to just above.
double AboveItsDigits(double number) {
    if (number == std::trunc(number)) return number;
    // Reading the 15 digits back first drops binary noise: 2.9999999999999996 becomes 3 and needs
    // no push. For 1.005 the factor gives about 1.0050000000000003, which rounds up. Being a
    // factor, it moves negative numbers away from zero likewise.
    const std::string digits = GeneralNumber(number);
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number == std::trunc(number) ? number : number * (1 + 2 * DBL_EPSILON);
}

// The engine knows neither the system's date formats nor the Chinese weekday and half-day codes.
std::optional<std::string> ChineseDate(const GnmValue* value, std::string_view original, const Sheet* sheet) {
    const auto has = [&](std::string_view part) { return original.find(part) != original.npos; };
    if (has("[$-F800]") || has("[$-x-sysdate]")) return EngineText(value, FormatOf(kLongDate).get(), sheet);
    if (has("[$-F400]") || has("[$-x-systime]")) return EngineText(value, FormatOf("h:mm:ss").get(), sheet);
    // Nothing means that the format needs no translation, and the caller goes on with the engine's
    // own formatting.
    if (!has("aaa") && !has("上午/下午")) return std::nullopt;

    std::string code(original);
    // The engine formats with the half-day code it knows, and its AM or PM is put back into
    // Chinese below.
    Replace(code, "上午/下午", "AM/PM");
    GDate date;
    go_date_serial_to_g(&date, value_get_as_int(value), sheet_date_conv(sheet));
    if (g_date_valid(&date)) {
        constexpr const char* kWeekdays[] = {"一", "二", "三", "四", "五", "六", "日"};
        const std::string weekday = kWeekdays[g_date_get_weekday(&date) - G_DATE_MONDAY];
        // The longer code must go first, since "aaa" would also match within "aaaa". The quotes
        // make the engine print the weekday as literal text.
        Replace(code, "aaaa", "\"星期" + weekday + '"');
        Replace(code, "aaa", '"' + weekday + '"');
    }
    std::string text = EngineText(value, FormatOf(code).get(), sheet);
    Replace(text, "AM", "上午");
    Replace(text, "PM", "下午");
    return text;
}

// A date in the form that is typed and read back.
Format PlainDate(bool withTime) {
    return FormatOf(std::string(kShortDate) + (withTime ? " h:mm:ss" : ""));
}

// Typing 5% or a date into a General cell gives the cell that format.
void AdoptFormat(GnmCell& cell) {
    // A format that the cell already has is never overridden.
    if (!go_format_is_general(gnm_style_get_format(gnm_cell_get_style(&cell)))) return;
    Format format;
    // For a formula the engine suggests a format from the expression; for a typed number the
    // parser has left one on the value.
    if (gnm_cell_has_expr(&cell)) {
        GnmEvalPos position;
        format.reset(gnm_auto_style_format_suggest(cell.base.texpr, eval_pos_init_cell(&position, &cell)));
    } else if (VALUE_IS_FLOAT(cell.value) && VALUE_FMT(cell.value)) {
        format.reset(go_format_ref(VALUE_FMT(cell.value)));
    }
    if (!format) return;
    if (go_format_is_date(format.get()) > 0) format = PlainDate(go_format_has_hour(format.get()));
    // The style holds nothing but the format, so the rest of the cell's look remains.
    GnmStyle* style = gnm_style_new();
    gnm_style_set_format(style, format.get());
    sheet_style_apply_pos(cell.base.sheet, cell.pos.col, cell.pos.row, style);
}

}  // namespace

std::string FormatValue(const GnmValue* value, const GOFormat* format, const Sheet* sheet) {
    if (VALUE_IS_EMPTY(value)) return {};
    const bool plain = go_format_is_general(format) || go_format_is_text(format);
    if (VALUE_IS_STRING(value)) {
        const bool asItStands = go_format_is_general(format);
        // Under a General format the string is taken directly; any other, even the text format,
        // may add something around it.
        return Unescaped(asItStands ? value_peek_string(value) : EngineText(value, format, sheet));
    }
    // What is left besides numbers, such as TRUE or #N/A, has a fixed text that no number format
    // changes.
    if (!VALUE_IS_FLOAT(value)) return value_peek_string(value);
    if (plain) return GeneralNumber(value_get_as_float(value));
    if (auto date = ChineseDate(value, go_format_as_XL(format), sheet)) return *std::move(date);
    const Value number(value_new_float(AboveItsDigits(value_get_as_float(value))));
    return EngineText(number.get(), format, sheet);
}

std::string DisplayText(const GnmCell& cell) {
    // The effective style includes conditional formatting, which may bring a number format of its
    // own.
    return FormatValue(cell.value, gnm_style_get_format(gnm_cell_get_effective_style(&cell)),
                       cell.base.sheet);
}

std::string EditText(const GnmCell& cell) {
    if (!gnm_cell_has_expr(&cell) && VALUE_IS_FLOAT(cell.value) &&
        go_format_is_date(gnm_cell_get_format(&cell)) > 0) {
        // The fraction of a day is the time: with dates counted from 1900, 45292 gives 2024/1/1
        // and 45292.5 gives 2024/1/1 12:00:00.
        const double days = value_get_as_float(cell.value);
        return EngineText(cell.value, PlainDate(days != std::floor(days)).get(), cell.base.sheet);
    }
    return TakeText(gnm_cell_get_entered_text(&cell));
}

void EnterText(Sheet* sheet, CellPosition position, const std::string& typed) {
    // Clearing a cell removes it, and a cell that does not exist is not created for that.
    if (typed.empty()) {
        if (GnmCell* cell = sheet_cell_get(sheet, position.column, position.row))
            sheet_cell_remove(sheet, cell, FALSE, TRUE);
        return;
    }
    GnmCell* cell = sheet_cell_fetch(sheet, position.column, position.row);
    gnm_cell_set_text(cell, typed.c_str());
    cell_queue_recalc(cell);
    // Must follow gnm_cell_set_text, because the format is drawn from the expression or value that
    // it stored.
    AdoptFormat(*cell);
}

void SpellControlCharacters(Sheet* sheet, bool escaped) {
    ForEachCell(sheet, [&](GnmCell& cell) {
        if (!cell.value || !VALUE_IS_STRING(cell.value)) return;
        const char* text = value_peek_string(cell.value);
        const std::string spelt = escaped ? Escaped(text) : Unescaped(text);
        // Cells whose text stays the same are not touched. The cell takes over the new value.
        if (spelt != text) gnm_cell_assign_value(&cell, value_new_string(spelt.c_str()));
    });
}

}  // namespace platform::engine
