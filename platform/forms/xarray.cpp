/*
 * Provides a two-dimensional array of Variants with any lower bounds, held row by row in cells_,
 * with rows rowLB_..rowUB_ and columns colLB_..colUB_. Access by row and column goes through at(),
 * which raises error 9 for an index outside the bounds. A dimension is empty when its upper bound
 * is one below its lower bound. ReDim, Insert and Delete reshape the storage and move the
 * surviving values to their new places. QuickSort reorders whole rows through compareValues, and
 * Find scans one column.
 */
#include "platform/forms/xarray.h"

#include <algorithm>
#include <numeric>

#include "platform/forms/internal.h"
#include "platform/vb/strings.h"

namespace forms {

namespace {
[[noreturn]] void outOfRange() { detail::raise(9, "Subscript out of range"); }

// Element count of an inclusive bound pair: 1..3 gives 3, and ub = lb - 1 gives 0.
int rows(int lb, int ub) { return ub - lb + 1; }
}  // namespace

std::size_t XArray::at(int row, int col) const {
  if (row < rowLB_ || row > rowUB_ || col < colLB_ || col > colUB_) outOfRange();
  // Row-major offset: with rows from 1 and columns 0..4 (width 5), element (2, 3) is at 1 * 5 + 3
  // = 8.
  return static_cast<std::size_t>(row - rowLB_) * static_cast<std::size_t>(rows(colLB_, colUB_)) +
         static_cast<std::size_t>(col - colLB_);
}

void XArray::ReDim(int rowLB, int rowUB, int colLB, int colUB) {
  // A bound may sit one below its lower bound, which makes that dimension empty; anything lower
  // raises.
  if (rowUB < rowLB - 1 || colUB < colLB - 1) outOfRange();
  std::vector<vb::Variant> cells(static_cast<std::size_t>(rows(rowLB, rowUB)) * static_cast<std::size_t>(rows(colLB, colUB)));
  const std::size_t width = static_cast<std::size_t>(rows(colLB, colUB));
  // Only rows and columns inside both the old and the new bounds are moved over, and the other new
  // cells are default Variants. For example, rows 1..5 redimensioned to 3..10 keep rows 3, 4 and
  // 5.
  for (int r = std::max(rowLB, rowLB_); r <= std::min(rowUB, rowUB_); ++r) {
    for (int c = std::max(colLB, colLB_); c <= std::min(colUB, colUB_); ++c) {
      cells[static_cast<std::size_t>(r - rowLB) * width + static_cast<std::size_t>(c - colLB)] = std::move(cells_[at(r, c)]);
    }
  }
  // The bounds change only after the copy, because at() above still needed the old ones.
  cells_ = std::move(cells);
  rowLB_ = rowLB;
  rowUB_ = rowUB;
  colLB_ = colLB;
  colUB_ = colUB;
}

vb::Variant& XArray::Value(int row, int col) { return cells_[at(row, col)]; }
const vb::Variant& XArray::Value(int row, int col) const { return cells_[at(row, col)]; }

int XArray::LowerBound(int dim) const {
  if (dim == 1) return rowLB_;
  if (dim == 2) return colLB_;
  outOfRange();
}

int XArray::UpperBound(int dim) const {
  if (dim == 1) return rowUB_;
  if (dim == 2) return colUB_;
  outOfRange();
}

int XArray::Count(int dim) const { return UpperBound(dim) - LowerBound(dim) + 1; }

void XArray::Insert(int dim, int index, int count) {
  if (count < 0) outOfRange();
  if (dim == 1) {
    // An index of rowUB_ + 1 appends after the last row.
    if (index < rowLB_ || index > rowUB_ + 1) outOfRange();
    const std::size_t width = static_cast<std::size_t>(rows(colLB_, colUB_));
    // Rows are contiguous, so count whole rows of default Variants go in with one insert.
    const auto pos = cells_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index - rowLB_) * width);
    cells_.insert(pos, static_cast<std::size_t>(count) * width, vb::Variant());
    rowUB_ += count;
  } else if (dim == 2) {
    if (index < colLB_ || index > colUB_ + 1) outOfRange();
    // Adding columns changes every row's width, so the array is rebuilt, and columns from index
    // onward shift right by count.
    XArray copy(rowLB_, rowUB_, colLB_, colUB_ + count);
    for (int r = rowLB_; r <= rowUB_; ++r) {
      for (int c = colLB_; c <= colUB_; ++c) copy(r, c < index ? c : c + count) = std::move(Value(r, c));
    }
    *this = std::move(copy);
  } else {
    outOfRange();
  }
}

void XArray::Delete(int dim, int index, int count) {
  if (count < 0) outOfRange();
  if (dim == 1) {
    // Every deleted row, index..index+count-1, must exist; a count of 0 deletes nothing.
    if (index < rowLB_ || index + count - 1 > rowUB_) outOfRange();
    const std::size_t width = static_cast<std::size_t>(rows(colLB_, colUB_));
    const auto from = cells_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index - rowLB_) * width);
    cells_.erase(from, from + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(count) * width));
    rowUB_ -= count;
  } else if (dim == 2) {
    if (index < colLB_ || index + count - 1 > colUB_) outOfRange();
    XArray copy(rowLB_, rowUB_, colLB_, colUB_ - count);
    for (int r = rowLB_; r <= rowUB_; ++r) {
      for (int c = colLB_; c <= colUB_; ++c) {
        if (c < index) copy(r, c) = std::move(Value(r, c));
        else if (c >= index + count) copy(r, c - count) = std::move(Value(r, c));
      }
    }
    *this = std::move(copy);
  } else {
    outOfRange();
  }
}

void XArray::Clear() {
  cells_.clear();
  // The rows become empty while the row lower bound and the columns stay.
  rowUB_ = rowLB_ - 1;
}

int compareValues(const vb::Variant& a, const vb::Variant& b, XType type) {
  const bool aNone = a.isNull() || a.isEmpty();
  const bool bNone = b.isNull() || b.isEmpty();
  // Null and Empty are equal to each other and sort before every other value.
  if (aNone || bNone) return aNone == bNone ? 0 : (aNone ? -1 : 1);
  auto cmp = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  auto asNumber = [](const vb::Variant& v) {
    // Strings are read with vb::Val, so text holding a number compares by its value.
    if (const std::string* s = v.ifString()) return vb::Val(*s);
    return v.toDouble();
  };
  switch (type) {
    // String compares upper-cased text; StringCaseSensitive compares the text as it is.
    case XType::String: return cmp(vb::UCase(a.toString()), vb::UCase(b.toString()));
    case XType::StringCaseSensitive: return cmp(a.toString(), b.toString());
    case XType::Number: return cmp(asNumber(a), asNumber(b));
    case XType::Date: return cmp(a.toDate().serial(), b.toDate().serial());
    case XType::Default: break;
  }
  // With Default, two numbers compare as numbers, two dates by serial, and anything else as
  // case-sensitive text.
  if (a.isNumeric() && b.isNumeric()) return cmp(a.toDouble(), b.toDouble());
  if (a.type() == vb::VarType::Date && b.type() == vb::VarType::Date) return cmp(a.toDate().serial(), b.toDate().serial());
  return cmp(a.toString(), b.toString());
}

void XArray::QuickSort(int rowLB, int rowUB, std::initializer_list<XSortKey> keys) {
  if (rowUB < rowLB) return;
  // An empty or reversed range returns before any check; otherwise the range and every key's
  // column must lie inside the bounds.
  if (rowLB < rowLB_ || rowUB > rowUB_) outOfRange();
  for (const auto& k : keys) {
    if (k.column < colLB_ || k.column > colUB_) outOfRange();
  }
  std::vector<int> order(static_cast<std::size_t>(rowUB - rowLB + 1));
  std::iota(order.begin(), order.end(), rowLB);
  // std::stable_sort orders the row numbers, so rows equal on every key keep their order. Keys are
  // tried in turn until one differs, and Descending flips that key's result.
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    for (const auto& k : keys) {
      int c = compareValues(Value(x, k.column), Value(y, k.column), k.type);
      if (k.order == XOrder::Descending) c = -c;
      if (c != 0) return c < 0;
    }
    return false;
  });
  const std::size_t width = static_cast<std::size_t>(rows(colLB_, colUB_));
  std::vector<vb::Variant> sorted;
  sorted.reserve(order.size() * width);
  // Whole rows are moved out in sorted order and then moved back over the range, leaving rows
  // outside it untouched.
  for (int r : order) {
    for (int c = colLB_; c <= colUB_; ++c) sorted.push_back(std::move(Value(r, c)));
  }
  std::move(sorted.begin(), sorted.end(),
            cells_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(rowLB - rowLB_) * width));
}

void XArray::QuickSort(int rowLB, int rowUB, int col, XOrder order, XType type) {
  QuickSort(rowLB, rowUB, {XSortKey{col, order, type}});
}

int XArray::Find(int rowStart, int col, const vb::Variant& value) const {
  if (col < colLB_ || col > colUB_) outOfRange();
  // The search starts at rowStart or the first row, whichever is later.
  for (int r = std::max(rowStart, rowLB_); r <= rowUB_; ++r) {
    const vb::Variant& v = Value(r, col);
    // Null never matches, not even a Null value.
    if (v.isNull() || value.isNull()) continue;
    // When either side is a string, both are compared as upper-cased text; otherwise
    // Variant::equals decides.
    if (v.ifString() || value.ifString()) {
      if (vb::UCase(v.toString()) == vb::UCase(value.toString())) return r;
    } else if (v.equals(value)) {
      return r;
    }
  }
  // Not found is reported as one below the lower bound, an index no row can have.
  return rowLB_ - 1;
}

}  // namespace forms
