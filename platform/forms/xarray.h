#pragma once
// XArray: a two-dimensional table of Variants with bounds of its own, the data behind grids and
// lists. Dimension 1 is the rows, dimension 2 the columns. Rows lowerBound to lowerBound - 1
// (0 to -1) mean no rows.
//
//     auto arr = std::make_shared<forms::XArray>();
//     arr->ReDim(0, -1, 0, 12);            // no rows, 13 columns
//     arr->ReDim(0, arr->UpperBound(1) + 1, 0, 12);  // one more row; existing values stay
//     (*arr)(0, 1) = "abc";
//     TDBGrid1.Array(arr); TDBGrid1.ReBind();
#include <initializer_list>
#include <vector>

#include "platform/vb/variant.h"

namespace forms {

enum class XOrder { Ascending, Descending };
enum class XType {
  Default,              // as the values compare: numbers as numbers, dates as dates, texts as texts
  String,               // as texts, without regard to case
  StringCaseSensitive,  // as texts
  Number,               // as numbers (Val of texts)
  Date,                 // as dates
};
struct XSortKey {
  int column;
  XOrder order = XOrder::Ascending;
  XType type = XType::Default;
};

class XArray {
 public:
  XArray() = default;
  XArray(int rowLB, int rowUB, int colLB, int colUB) { ReDim(rowLB, rowUB, colLB, colUB); }

  // New bounds; values whose position is inside both the old and the new bounds are kept,
  // new positions are Empty. vb::Error 9 for bounds below lowerBound - 1.
  void ReDim(int rowLB, int rowUB, int colLB, int colUB);
  // The value at (row, column); vb::Error 9 outside the bounds.
  vb::Variant& Value(int row, int col);
  const vb::Variant& Value(int row, int col) const;
  void Value(int row, int col, vb::Variant v) { Value(row, col) = std::move(v); }
  vb::Variant& operator()(int row, int col) { return Value(row, col); }
  const vb::Variant& operator()(int row, int col) const { return Value(row, col); }

  int LowerBound(int dim) const;
  int UpperBound(int dim) const;
  int Count(int dim) const;

  // Inserts `count` Empty rows (dim 1) or columns (dim 2) before `index`; index may be
  // UpperBound + 1 to append.
  void Insert(int dim, int index, int count = 1);
  // Deletes `count` rows or columns from `index`.
  void Delete(int dim, int index, int count = 1);
  // Rows rowLB..rowUB sorted by the keys, first key first; rows that compare equal keep their order.
  void QuickSort(int rowLB, int rowUB, std::initializer_list<XSortKey> keys);
  void QuickSort(int rowLB, int rowUB, int col, XOrder order = XOrder::Ascending, XType type = XType::Default);
  // The first row from `rowStart` whose column `col` equals `value` (texts without regard to
  // case), or LowerBound(1) - 1 when none.
  int Find(int rowStart, int col, const vb::Variant& value) const;
  // No rows; the columns stay.
  void Clear();

 private:
  std::size_t at(int row, int col) const;
  int rowLB_ = 0, rowUB_ = -1, colLB_ = 0, colUB_ = -1;
  std::vector<vb::Variant> cells_;
};

// Compares two values the way a sort of `type` does: <0, 0, >0. Null and Empty come first.
int compareValues(const vb::Variant& a, const vb::Variant& b, XType type);

}  // namespace forms
