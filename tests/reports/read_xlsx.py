"""Prints what a spreadsheet reader finds in an .xlsx file, one line per cell:

    sheets <count>
    title <document title>
    A1|<kind>|<value>|<font name>|<font size>|<font colour>|<borders>|<number format>

kind is str, number, date, time or none; borders are the styles of the left, right, top and
bottom sides ("-" for none)."""
import datetime
import sys

import openpyxl


def value_of(v):
    if v is None:
        return "none", ""
    if isinstance(v, datetime.datetime):
        return "date", v.strftime("%d/%m/%Y %H:%M:%S")
    if isinstance(v, datetime.time):
        return "time", v.strftime("%H:%M:%S")
    if isinstance(v, bool):
        return "bool", str(v)
    if isinstance(v, (int, float)):
        return "number", repr(float(v))
    return "str", str(v).replace("\n", "\\n")


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    print("sheets", len(book.worksheets))
    print("title", book.properties.title or "")
    sheet = book.active
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None and not cell.has_style:
                continue
            kind, text = value_of(cell.value)
            font = cell.font
            colour = font.color.rgb if font.color is not None and font.color.type == "rgb" else "auto"
            sides = [cell.border.left, cell.border.right, cell.border.top, cell.border.bottom]
            borders = "/".join((s.style or "-") if s is not None else "-" for s in sides)
            print("|".join([cell.coordinate, kind, text, font.name or "", str(font.sz), str(colour), borders,
                            cell.number_format]))


main()
