"""Writes, damages and reads Excel files with libraries that share nothing with the program."""
import io
import json
import re
import sys
import zipfile

import openpyxl
import xlrd
import xlwt


def cells(rows):
    """A cell is a value, or [value, format] with a format code or the number of a built-in one."""
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            value, code = cell if isinstance(cell, list) else (cell, "General")
            if value is not None:
                yield r, c, value, code


def write_xlsx(path, sheets, active):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows in sheets:
        sheet = book.create_sheet(name.lstrip("."))
        sheet.sheet_state = "hidden" if name.startswith(".") else "visible"
        for r, c, value, code in cells(rows):
            cell = sheet.cell(r + 1, c + 1, value["formula"] if isinstance(value, dict) else value)
            if isinstance(value, str):
                cell.data_type = "s"
            cell.number_format = code if isinstance(code, str) else "General"
            if isinstance(code, int):
                cell._style.numFmtId = code
    book.active = active
    book.save(path)


def write_xls(path, sheets, active):
    book = xlwt.Workbook()
    for name, rows in sheets:
        sheet = book.add_sheet(name.lstrip("."))
        sheet.visibility = int(name.startswith("."))
        for r, c, value, code in cells(rows):
            if isinstance(code, int):  # A format that xlwt believes built in is not written out.
                book._Workbook__styles._num_formats[str(code)] = code
            if isinstance(value, dict):
                value = xlwt.Formula(value["formula"][1:])
            sheet.write(r, c, value, xlwt.easyxf(num_format_str=str(code)))
    book.active_sheet = active
    book.save(path)


def write(path, sheets, active="0"):
    (write_xls if path.endswith(".xls") else write_xlsx)(path, json.loads(sheets), int(active))


def write_large(path, rows):
    book = openpyxl.Workbook(write_only=True)
    sheet = book.create_sheet()
    sheet.append([f"字段{c}" for c in range(10)])
    for r in range(int(rows)):
        sheet.append([f"SKU-{r:06}", f"商品 {r % 997}", 6900000000000 + r, r / 4, r % 50,
                      f"批次 {r % 31}", r * 3, "上海", r % 7 + 0.5, f"A{r % 1000}"])
    book.save(path)


def edit(path, part, pattern, replacement):
    """Rewrites one part of an .xlsx file as a sound archive; a part left empty is left out."""
    with open(path, "rb") as file:
        old = zipfile.ZipFile(io.BytesIO(file.read()))
    with zipfile.ZipFile(path, "w") as new:
        for name in old.namelist():
            data = old.read(name)
            if name == part:
                data, count = re.subn(pattern.encode(), replacement.encode(), data, 1, re.S)
                assert count == 1, pattern
            if data:
                new.writestr(name, data)


def read(path):
    """Prints the sheets in the form that `write` takes, with the stored results of formulas."""
    def entry(value, code):
        value = int(value) if isinstance(value, float) and value.is_integer() else value
        return None if value in (None, "") else value if code == "General" else [value, code]

    if path.endswith(".xls"):
        book = xlrd.open_workbook(path, formatting_info=True)
        codes = [book.format_map[xf.format_key].format_str for xf in book.xf_list]
        sheets = [(s.name, [[entry(c.value, codes[c.xf_index]) for c in row] for row in s.get_rows()])
                  for s in book.sheets()]
    else:
        def plain(cell):
            return openpyxl.utils.datetime.to_excel(cell.value) if cell.is_date and cell.value else cell.value

        sheets = [(s.title, [[entry(plain(c), c.number_format) for c in row] for row in s.rows])
                  for s in openpyxl.load_workbook(path, data_only=True)]
    print(json.dumps(sheets, ensure_ascii=False, separators=(",", ":")), end="")


globals()[sys.argv[1]](*sys.argv[2:])
