#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "metadata/datetime_pattern.h"
#include "metadata/format_descriptor.h"

namespace lumivo {

// Raised by the value accessors of an attribute that cannot deliver the requested type, and by
// the value setters for an index outside 0 .. Count() - 1. Carries only its message.
class MetadataError : public std::runtime_error {
 public:
  explicit MetadataError(const std::string& message) : std::runtime_error(message) {}
};

// One piece of picture metadata: a named object with Count() values of one type (defined by the
// subclass) that shows each value as text in a format chosen by the template author.
//
// Value indexes run from 0 to Count() - 1. Formatting never fails: an index at or beyond Count()
// gives the empty text. The descriptor is not owned and must outlive the attribute.
class ImageAttribute {
 public:
  virtual ~ImageAttribute() = default;
  ImageAttribute(const ImageAttribute&) = delete;
  ImageAttribute& operator=(const ImageAttribute&) = delete;

  const std::string& Name() const { return name_; }
  // EXIF tag number; -1 for IPTC and error attributes; 0 or 1 for derived ones.
  std::int32_t TagId() const { return tag_id_; }
  // Supplies Kind, Format and Formatter; null when the attribute has none.
  const ExifFormatDescriptor* Descriptor() const { return descriptor_; }
  std::int32_t Count() const { return count_; }

  // Typed access to value `index`. The base versions raise MetadataError with
  // "ImageAttribute.GetAsFloat : Value cannot be accessed as float" (and "... as integer",
  // "... as datetime"); the subclass that holds that type returns the value and raises
  // MetadataError for an index outside the values.
  virtual double GetAsFloat(int index) const;
  virtual int GetAsInteger(int index) const;
  // All values in the default format, joined by ", ": FormatValues("", -1).
  std::string AsText() const;
  virtual DateTime GetAsDateTime(int index) const;

  // Resizes the value arrays to n entries (n < 0 counts as 0); kept entries stay, new ones are
  // empty, 0 or false. Count() becomes n.
  void SetCount(int n);

  // The descriptor's Format when it is not blank; otherwise "YYYY-MM-DD HH:NN:SS" for kind 5 and
  // "XXX,XXX,XX0.XXX" for every other kind; empty without a descriptor.
  std::string DefaultFormat() const;
  // The format (DefaultFormat when it is blank) with every "X" or "x" outside quotes turned into
  // "#"; a double or single quote toggles the quoted state and is kept.
  std::string FormatPattern(const std::string& format) const;
  // Value `index` (all values for index < 0, joined by ", ") formatted with
  // FormatPattern(format); every CR LF inside a value's text becomes ", ". Empty for an index at
  // or beyond Count().
  std::string FormatValues(const std::string& format, int index) const;

  // The text of value `index` for an already rewritten pattern; empty for an index outside the
  // values.
  virtual std::string FormatValue(const std::string& pattern, int index) const = 0;

 protected:
  ImageAttribute(std::string name, std::int32_t tag_id, const ExifFormatDescriptor* descriptor);
  virtual void SetValueCount(int n) = 0;
  bool InRange(int index) const { return index >= 0 && index < count_; }
  // Raises MetadataError "<class_op> : Index <index> out of range" unless InRange(index).
  void CheckIndex(int index, const char* class_op) const;

 private:
  std::string name_;
  std::int32_t tag_id_;
  const ExifFormatDescriptor* descriptor_;
  std::int32_t count_ = 0;
};

// Text values; the format pattern is ignored.
class ImageAttributeString : public ImageAttribute {
 public:
  ImageAttributeString(std::string name, std::int32_t tag_id, int count,
                       const ExifFormatDescriptor* descriptor);

  const std::vector<std::string>& Values() const { return values_; }
  // Stores the text unquoted: it is trimmed; when it then begins and ends with a double or single
  // quote (not necessarily the same) and the inner text holds no quote, the inner text trimmed
  // is stored, otherwise the trimmed text with its quotes.
  void SetValue(int index, const std::string& text);

  std::string FormatValue(const std::string& pattern, int index) const override;

 protected:
  void SetValueCount(int n) override;

 private:
  std::vector<std::string> values_;
};

// Numbers, optionally kept as fractions (numerator/denominator) for descriptors of kind 2 and 3.
class ImageAttributeNumber : public ImageAttribute {
 public:
  ImageAttributeNumber(std::string name, std::int32_t tag_id, int count,
                       const ExifFormatDescriptor* descriptor);

  const std::vector<double>& Values() const { return values_; }
  const std::vector<std::int64_t>& Numerators() const { return numerators_; }
  const std::vector<std::int64_t>& Denominators() const { return denominators_; }
  const std::vector<bool>& IsFraction() const { return is_fraction_; }

  double GetAsFloat(int index) const override;
  void SetAsFloat(int index, double v);
  // Stores n/d (value 0 when d is 0). With a descriptor of kind 2 or 3 a value that is not a whole
  // number stays a fraction and is shown as "n/d"; kind 3 shows it reduced to lowest terms with a
  // positive denominator. A fraction with denominator 0 and a non-zero numerator is shown as
  // "n/0" and never reduced.
  void SetAsFraction(int index, std::int64_t numerator, std::int64_t denominator);

  // The descriptor's Formatter when there is one; else "n/d" for a fraction, each part in the
  // number pattern; else the value in the number pattern.
  std::string FormatValue(const std::string& pattern, int index) const override;

 protected:
  void SetValueCount(int n) override;

 private:
  std::vector<double> values_;
  std::vector<std::int64_t> numerators_;
  std::vector<std::int64_t> denominators_;
  std::vector<bool> is_fraction_;
};

// Coded values: a number with the reader's text for it. A template format such as
// "1:normal,6:nach links gedreht" translates codes; unmatched codes show the stored text.
class ImageAttributeCode : public ImageAttribute {
 public:
  ImageAttributeCode(std::string name, std::int32_t tag_id, int count,
                     const ExifFormatDescriptor* descriptor);

  const std::vector<std::int32_t>& Codes() const { return codes_; }
  const std::vector<std::string>& Texts() const { return texts_; }

  int GetAsInteger(int index) const override;
  void SetCode(int index, std::int32_t code, const std::string& text);

  std::string FormatValue(const std::string& pattern, int index) const override;

 protected:
  void SetValueCount(int n) override;

 private:
  std::vector<std::int32_t> codes_;
  std::vector<std::string> texts_;
};

// Date/time values (days since 1899-12-30); the value 0 means "no date" and shows as empty text.
class ImageAttributeDateTime : public ImageAttribute {
 public:
  ImageAttributeDateTime(std::string name, std::int32_t tag_id, int count,
                         const ExifFormatDescriptor* descriptor);

  const std::vector<DateTime>& Values() const { return values_; }

  DateTime GetAsDateTime(int index) const override;
  void SetAsDateTime(int index, DateTime t);

  std::string FormatValue(const std::string& pattern, int index) const override;

 protected:
  void SetValueCount(int n) override;

 private:
  std::vector<DateTime> values_;
};

}  // namespace lumivo
