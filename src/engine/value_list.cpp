/*
 * Implements the value list: its storage and ramp forms, ordered insertion, deletion, cached
 * statistics, sorting and reading of old forms. Values stay in ramp_ until StoreRamp copies them
 * into values_; At reads whichever form is current. Appending at the end may keep the ramp, and
 * every other change first writes it out. modified_ marks the cached statistics as stale: changes
 * set it, and the statistics getters recompute when they see it, which clears it again.
 */
#include "engine/value_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>

#include "core/filer.h"
#include "core/reader.h"
#include "engine/chart_exception.h"
#include "engine/quil_sort.h"

namespace quil {

// GrowFor uses this as its growth step and treats any value below 1 as 1.
int QuilDefaultCapacity = 1000;

namespace {

constexpr const char* kIndexOutOfBounds = "List index out of bounds (%d)";
constexpr const char* kDeleteTooMany = "Quantity of data to delete must be less than Count.";
constexpr const char* kMultiplierObsolete =
    "Error: Multiplier property is obsolete.\rModify QuilDefs.inc (enable Multiplier) and recompile.";

ROvedeValueList::TMessageProc& MessageHandler() {
  static ROvedeValueList::TMessageProc handler;
  return handler;
}

// The number once scaled the values; it has no effect now, and anything but 1 means the form
// relied on it, which the user is told.
void ReadMultiplier(TReader& reader) {
  // Only an exact 1.0 passes silently, because that is the value that never changed anything.
  if (reader.ReadFloat() == 1.0) return;
  if (const ROvedeValueList::TMessageProc& show = MessageHandler()) show(kMultiplierObsolete);
}

// The shortest general form with up to 15 significant digits: "2.5", "1E20", "1.5E-7", "NAN".
std::string FormatGeneral(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[40];
  // %.15g gives text such as "1.5e-07"; the lines below rewrite the exponent as "E-7".
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string exponent = text.substr(e + 1);
  const bool negative = exponent.front() == '-';
  // Drops the sign and leading zeros, so "-07" becomes "7", and the minus is put back below; "+20"
  // becomes "20".
  exponent.erase(0, exponent.find_first_not_of("+-0"));
  return text.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
}

}  // namespace

const TEnumInfo& ListOrderInfo() {
  static const TEnumInfo info{"ROvedeListOrder", {"loNone", "loAscending", "loDescending"}};
  return info;
}

const TMetaClass& ROvedeValueList::StaticClass() {
  static const TMetaClass meta(
      "ROvedeValueList", &TPersistent::StaticClass(),
      TPropertyListBuilder<ROvedeValueList>()
          .Bool("DateTime", &ROvedeValueList::DateTime, &ROvedeValueList::SetDateTime, false)
          .StoredWhen([](const ROvedeValueList& l) { return l.DateTime() != l.IDefDateTime(); })
          .String("Name", &ROvedeValueList::Name, &ROvedeValueList::SetName)
          .Enum("Order", ListOrderInfo(), &ROvedeValueList::Order, &ROvedeValueList::SetOrder)
          .String("ValueSource", &ROvedeValueList::ValueSource, &ROvedeValueList::SetValueSource, std::string())
          .Build());
  return meta;
}

ROvedeValueList::ROvedeValueList(IValueListOwner* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

void ROvedeValueList::CheckIndex(int index) const {
  // The valid range is 0..count_-1, so on an empty list every index throws.
  if (index < 0 || index >= count_) throw ChartException(QuilFormat(kIndexOutOfBounds, std::to_string(index)));
}

ROvedeValue ROvedeValueList::Value(int index) const {
  CheckIndex(index);
  return At(index);
}

void ROvedeValueList::SetValue(int index, ROvedeValue value) {
  CheckIndex(index);
  // The ramp is written out first, because it cannot hold an arbitrarily changed value.
  StoreRamp();
  values_[index] = value;
  // Set directly rather than through SetModified, so the owner is told this index instead of -1.
  modified_ = true;
  if (owner_) owner_->NotifyValue(veModify, index);
}

ROvedeValue ROvedeValueList::First() const {
  if (count_ == 0) throw ERangeError("Range check error");
  return At(0);
}

ROvedeValue ROvedeValueList::Last() const {
  if (count_ == 0) throw ERangeError("Range check error");
  return At(count_ - 1);
}

// The storage grows in whole steps of QuilDefaultCapacity, as series expect (one that knows its
// point count raises the step to take the storage at once). The memory underneath is reserved
// geometrically, so appending a million values in order does not copy the list a thousand times.
// A ramp takes no memory for its capacity.
void ROvedeValueList::GrowFor(int needed) {
  if (needed <= capacity_) return;
  const int64_t step = std::max(QuilDefaultCapacity, 1);
  // With capacity 0 and step 1000, needing 1 gives 1000; with capacity 1000, needing 2500 gives
  // max(2000, 2500) = 2500. The result is clamped to INT32_MAX.
  capacity_ = static_cast<int>(std::min<int64_t>(std::max<int64_t>(capacity_ + int64_t{step}, needed), INT32_MAX));
  // While the list is ramped only the nominal capacity grows; StoreRamp later sizes the storage to
  // it.
  if (ramped_) return;
  const auto grown = static_cast<std::size_t>(capacity_);
  // Reserving at least double keeps the memory growth geometric: as capacity_ goes 2000, 3000,
  // 4000, the reservation goes 2000, then 4000 twice.
  if (grown > values_.capacity()) values_.reserve(std::max(grown, 2 * values_.capacity()));
  // Keeps values_.size() equal to capacity_, so every slot below capacity_ can be written.
  values_.resize(grown);
}

void ROvedeValueList::StoreRamp() const {
  if (!ramped_) return;
  values_.resize(static_cast<std::size_t>(capacity_));
  for (int i = 0; i < count_; ++i) values_[static_cast<std::size_t>(i)] = ramp_[i];
  ramped_ = false;
}

void ROvedeValueList::InsertAt(int index, ROvedeValue value) {
  GrowFor(count_ + 1);
  if (ramped_) {
    // Only an append can stay in the ramp. If the ramp refuses the value, everything is written
    // out and the insert goes on as usual.
    if (index == count_ && ramp_.Append(count_, value)) {
      ++count_;
      return;
    }
    StoreRamp();
  }
  // Shifts index..count_-1 up by one slot; GrowFor has already made sure that slot count_ exists.
  std::copy_backward(values_.begin() + index, values_.begin() + count_, values_.begin() + count_ + 1);
  values_[index] = value;
  ++count_;
}

bool ROvedeValueList::Precedes(ROvedeValue a, ROvedeValue b) const {
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return order_ == loDescending ? a > b : a < b;
}

// After every value the new one does not precede, so equal values keep their arrival order and
// a value arriving in order is appended without a scan.
int ROvedeValueList::OrderedIndex(ROvedeValue value) const {
  if (order_ == loNone || count_ == 0) return count_;
  // Ascending 1,3,5 and a new 3: Precedes(3,5) moves i to 1, Precedes(3,3) is false, so the answer
  // is 2, after the old 3. A new 6 stops at once and is appended.
  int i = count_ - 1;
  while (i >= 0 && Precedes(value, At(i))) --i;
  return i + 1;
}

int ROvedeValueList::AddChartValue(ROvedeValue value) {
  tempValue_ = value;
  return AddChartValue();
}

int ROvedeValueList::AddChartValue() {
  const int index = OrderedIndex(tempValue_);
  InsertAt(index, tempValue_);
  // Goes through SetModified, so the owner hears -1 only if the list was not already modified.
  SetModified(true);
  return index;
}

void ROvedeValueList::InserrOvedeValue(int valueIndex, ROvedeValue value) {
  // count_ itself is accepted and appends; this path never consults the order.
  if (valueIndex < 0 || valueIndex > count_)
    throw ChartException(QuilFormat(kIndexOutOfBounds, std::to_string(valueIndex)));
  InsertAt(valueIndex, value);
  SetModified(true);
}

void ROvedeValueList::Delete(int start, int quantity) {
  if (quantity <= 0) return;
  if (start < 0) throw ChartException(QuilFormat(kIndexOutOfBounds, std::to_string(start)));
  // The sum is taken in 64 bits so a huge quantity cannot wrap past the check. Deleting from start
  // through to count_ exactly is allowed.
  if (int64_t(start) + quantity > count_) throw EAssertionFailed(kDeleteTooMany);
  StoreRamp();
  // The tail moves down; capacity and storage size stay unchanged.
  std::copy(values_.begin() + start + quantity, values_.begin() + count_, values_.begin() + start);
  count_ -= quantity;
  SetModified(true);
}

void ROvedeValueList::ClearValues() {
  // Swapping with an empty vector releases the memory, which clear would keep.
  ROvedeValues().swap(values_);
  ramp_ = TValueRamp();
  // Back to the initial state: an empty ramp that learns its shape again from the next appended
  // values.
  ramped_ = true;
  count_ = 0;
  capacity_ = 0;
  modified_ = true;
}

void ROvedeValueList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  StoreRamp();
  std::swap(values_[index1], values_[index2]);
  modified_ = true;
  if (owner_) owner_->NotifyValue(veModify, index1);
}

void ROvedeValueList::FillSequence() {
  StoreRamp();
  // Writes 0, 1, 2, ... count_-1 over the values in use.
  std::iota(values_.begin(), values_.begin() + count_, 0.0);
  modified_ = true;
  if (owner_) owner_->NotifyValue(veModify, 0);
}

void ROvedeValueList::Scroll() {
  StoreRamp();
  // Moves the first value to the end, so 1,2,3 becomes 2,3,1.
  if (count_ > 0) std::rotate(values_.begin(), values_.begin() + 1, values_.begin() + count_);
}

int ROvedeValueList::Locate(ROvedeValue value, int firstIndex, int lastIndex) const {
  // The bounds are clamped to the list. No match, or an empty range, gives -1. The test is exact
  // equality, so a NaN is never found.
  const int last = std::min(lastIndex, count_ - 1);
  for (int i = std::max(firstIndex, 0); i <= last; ++i)
    if (At(i) == value) return i;
  return -1;
}

void ROvedeValueList::RecalcStats(int startIndex) const {
  // A positive start carries on from the existing sums, for values added since; 0 or an empty list
  // starts from zero.
  if (startIndex <= 0 || count_ == 0) stats_ = TStats{};
  for (int i = std::max(startIndex, 0); i < count_; ++i) {
    const ROvedeValue x = At(i);
    // The sums take NaN too, so a single NaN makes Total and TotalAbs NaN; only the extremes skip
    // it.
    stats_.Total += x;
    stats_.TotalAbs += std::fabs(x);
    if (std::isnan(x)) continue;
    if (!stats_.HasExtremes) {
      stats_.Min = stats_.Max = x;
      stats_.HasExtremes = true;
    } else if (x < stats_.Min) {
      stats_.Min = x;
    } else if (x > stats_.Max) {
      stats_.Max = x;
    }
  }
  modified_ = false;
}

ROvedeValue ROvedeValueList::MaxValue() const {
  if (modified_) RecalcStats();
  // An empty list, or one holding only NaN, answers 0.
  return stats_.Max;
}

ROvedeValue ROvedeValueList::MinValue() const {
  if (modified_) RecalcStats();
  return stats_.Min;
}

ROvedeValue ROvedeValueList::Total() const {
  if (modified_) RecalcStats();
  return stats_.Total;
}

ROvedeValue ROvedeValueList::TotalABS() const {
  if (modified_) RecalcStats();
  return stats_.TotalAbs;
}

// For values 2, NaN, 7 the range is 7 - 2 = 5.
ROvedeValue ROvedeValueList::Range() const { return MaxValue() - MinValue(); }

void ROvedeValueList::SetModified(bool value) {
  // Only a change from unmodified notifies the owner, so a run of additions tells it once until
  // the statistics are next read.
  if (value == modified_) return;
  modified_ = value;
  if (value && owner_) owner_->NotifyValue(veModify, -1);
}

void ROvedeValueList::Sort() {
  if (order_ == loNone) return;
  auto compare = [this](int a, int b) { return CompareValueIndex(a, b); };
  // With an owner, each swap is done across all of the series' lists, which keeps its columns in
  // step.
  if (owner_)
    QuilSort(0, count_ - 1, compare, [this](int a, int b) { owner_->SwapValueIndex(a, b); });
  else
    QuilSort(0, count_ - 1, compare, [this](int a, int b) { Exchange(a, b); });
}

// Equal values answer "before" only for the lower index, so a scan stops at the pivot itself
// and runs of equal values are not swapped among themselves.
int ROvedeValueList::CompareValueIndex(int a, int b) const {
  const ROvedeValue va = Value(a);
  const ROvedeValue vb = Value(b);
  if (Precedes(va, vb)) return -1;
  if (Precedes(vb, va)) return 1;
  // For equal values the lower index gives -1 and otherwise 0, which gives the property described
  // above.
  return a < b ? -1 : 0;
}

std::string ROvedeValueList::ValueToString(int index) const { return FormatGeneral(Value(index)); }

void ROvedeValueList::SetDateTime(bool value) {
  if (value == dateTime_) return;
  dateTime_ = value;
  if (owner_) owner_->Repaint();
}

void ROvedeValueList::InitDateTime(bool value) {
  dateTime_ = value;
  defDateTime_ = value;
}

void ROvedeValueList::SetValueSource(const std::string& value) {
  if (value == valueSource_) return;
  valueSource_ = value;
  if (owner_) owner_->CheckDataSource();
}

void ROvedeValueList::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const ROvedeValueList*>(&source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  order_ = other->order_;
  // Goes through the setters, so the owner repaints or rechecks its data source when these change;
  // order_ is copied without any notification.
  SetDateTime(other->dateTime_);
  SetValueSource(other->valueSource_);
}

void ROvedeValueList::DefineProperties(TFiler& filer) {
  TPersistent::DefineProperties(filer);
  filer.DefineProperty("Multiplier", ReadMultiplier, nullptr, false);
}

ROvedeValueList::TMessageProc ROvedeValueList::SetMessageHandler(TMessageProc handler) {
  // Returns the previous handler, so a caller can put it back afterwards.
  return std::exchange(MessageHandler(), std::move(handler));
}

}  // namespace quil
