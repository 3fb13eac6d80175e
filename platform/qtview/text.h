#pragma once
// Texts between the forms runtime (UTF-8 std::string) and Qt (QString), and the few conversions
// of the original's units and colours the view needs.
#include <QColor>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace qtview {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// Twips of the original to pixels of a common screen, and back.
inline constexpr int kTwipsPerPixel = 15;
inline int px(int twips) { return twips / kTwipsPerPixel; }
inline int twips(int pixels) { return pixels * kTwipsPerPixel; }

// A colour 0x00BBGGRR; system colours (high bit set) have no fixed value and give an invalid
// QColor, meaning "the style's own".
inline QColor colourOf(std::int32_t v) {
  if (v < 0) return {};
  const auto u = static_cast<std::uint32_t>(v);
  return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

// A caption for a widget that shows "&" literally: "&&" is one ampersand, a single "&" marks the
// access letter and is dropped.
inline QString withoutAccessMark(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

}  // namespace qtview
