#pragma once
// The engine's use of Qt, kept out of its public headers: the application object that fonts
// need, text measurement, and the drawing of a page on any paint device.
#include <string>
#include <vector>

#include "platform/report/document.h"

class QPainter;

namespace report::qt {

// Makes sure a Qt GUI application exists (the program makes its own; tests and tools get an
// offscreen one). Throws report::Error when a non-GUI Qt application is running.
void ensureApplication();

// The height of one line of `font`, in millimetres.
double lineHeight(const Font& font);
// The width of `text` in `font`, in millimetres.
double textWidth(const std::string& text, const Font& font);
// Breaks `text` into the lines that fit `width` millimetres (at blanks where it can, inside a
// word that is wider than the line).
std::vector<std::string> wrap(const std::string& text, const Font& font, double width);

// Whether `path` is an image file Qt can read.
bool imageReadable(const std::string& path);

// Writes `page` as a PNG image at `dotsPerInch` (96 is the sheet's real size on a common
// screen); false when the file could not be written.
bool writePageImage(const Document& doc, const Page& page, double dotsPerInch, const std::string& path);

// Draws `page` with its sheet's top-left corner at the painter's origin, on a device whose
// resolution the painter reports.
void paintPage(QPainter& painter, const Page& page);

}  // namespace report::qt
