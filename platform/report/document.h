#pragma once
// The page model: a rendered report as plain data. Every position and size is in millimetres
// from the top-left corner of the sheet; font sizes are in points. Tests read what each page
// says through Page::text(); the PDF writer, the printer and the preview draw the same items.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class Align { Left, Center, Right };

struct Font {
  std::string family = "DejaVu Sans";
  double size = 10.0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// One line of text inside its box; a wrapped text object gives one run per line.
struct TextRun {
  double x = 0, y = 0, width = 0, height = 0;
  std::string text;
  Font font;
  Align align = Align::Left;
  std::uint32_t color = 0x000000;  // 0xRRGGBB
};

struct LineItem {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.2;  // millimetres
  std::uint32_t color = 0x000000;
};

struct BoxItem {
  double x = 0, y = 0, width = 0, height = 0;
  double lineWidth = 0.2;  // 0: no border
  std::uint32_t lineColor = 0x000000;
  std::optional<std::uint32_t> fill;
};

struct ImageItem {
  double x = 0, y = 0, width = 0, height = 0;
  std::string path;  // the resolved file on disk
};

struct Page {
  // Drawn in this order: boxes, images, lines, texts.
  std::vector<BoxItem> boxes;
  std::vector<ImageItem> images;
  std::vector<LineItem> lines;
  std::vector<TextRun> texts;

  // The page's text in reading order: runs whose tops lie within 1 mm of each other form one
  // line, left to right, joined by a blank; lines are joined by "\n".
  std::string text() const;
  // The lines of text() one by one.
  std::vector<std::string> textLines() const;
  // Whether one run's whole text equals `s`.
  bool hasRun(std::string_view s) const;
  bool contains(std::string_view s) const { return text().find(s) != std::string::npos; }
};

struct Document {
  std::string title;        // the template's title (the window title may replace it on screen)
  double pageWidth = 215.9;   // millimetres, orientation applied
  double pageHeight = 279.4;
  std::vector<Page> pages;

  int pageCount() const { return static_cast<int>(pages.size()); }
};

}  // namespace report
