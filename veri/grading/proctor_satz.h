#pragma once
// The Proctor block record: the whole state of a Proctor test in one text
// (the lab number's value "PC_PROCTOR_DATA"), 20 blocks each enclosed in
// "{" and "}", fields inside a block separated by "|", values inside a field
// by "@". Block k is the text after the (k+1)-th "{" up to the next "}";
// what is missing reads as empty. After any write the record holds exactly
// 20 blocks and nothing outside them.
//
// Text is escaped when it is written: "{" -> "(", "}" -> ")", "|" -> "#" and
// "@" -> "#" (not in a whole field written as a list). Reading never
// unescapes. A damaged record may hold a "{" inside a block: it reads as it
// stands; the first write puts the record into its written form, the "{"
// written as "(" like any written value's, so that it does not start a block
// of its own and the record reads back as it was written.
//
// The record is taken apart once and each read or write touches only its
// field; the text is put together again when it is asked for. Opening and
// storing a test thus costs time in proportion to the record, however large
// a damaged one is.
//
// Blocks used by the Proctor test (others are carried along unchanged):
//   2  the input of the measured-values page; fields 0 to 6 one value per
//      trial column (mT, mT + md, mT + mf, w x 100, mz, delta, mz + mf),
//      7 oversize share x 100, 8 oversize water content x 100, 9 oversize
//      grain density, 10 grain density, 11 to 20 the cylinder (type, mass,
//      d1, h1, drop height, rammer mass, layers, blows, largest grain,
//      largest oversize share), 22 manual water content "1"/"0", 26 axis
//      mode "1" manual, 27 to 30 the axis ranges x from, x to, y from, y to
//   3  results: 0 to 3 oversize share and water content (fractions),
//      oversize grain density, grain density ("%.3f"); 4 and 5 optimum
//      water content [%] ("%.1f") and Proctor density ("%.3f") without
//      oversize correction, 6 and 7 the same with it; each only when above 0
//   4  a copy of every value of the pages for the report
//   5  the diagram data (see CPP_Proctor2Model)
// A "x 100" text is the shown value times 100 with three decimals
// (12.5 % is "1250.000").
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kProctorBloecke = 20;

class CRecordEditor {
 public:
  CRecordEditor() : CRecordEditor(std::string()) {}
  explicit CRecordEditor(std::string record);

  // The record: as it was given until a write changes it.
  const std::string& Text() const;
  // Set by every write that changes the record.
  bool geaendert = false;

  // Field `field` of block `block`.
  std::string GetValue(int block, int field) const;
  // Value `sub` of that field.
  std::string GetSubValue(int block, int field, int sub) const;
  // Stores the text as the field; `textIsList`: the text is an "@" list
  // whose separators stay. In blocks 2 and 5 an unchanged value leaves the
  // record as it is.
  void SetValue(int block, int field, std::string_view text, bool textIsList);
  // Stores the text as value `sub` of the field; empty values at the end of
  // the field are dropped. In block 2 an unchanged value leaves the record.
  void SetSubValue(int block, int field, int sub, std::string_view text);

 private:
  // Blocks and fields outside the record's form are not written.
  static bool Gueltig(int block, int field) { return block >= 0 && block < kProctorBloecke && field >= 0; }
  // The field, the block padded with empty fields up to it.
  std::string& Feld(int block, int field);
  // After a write that changed a field (or found the record out of form).
  void Geaendert();
  // Before a write: a record out of its written form is written anew.
  void InSchreibform();

  // The fields of each block.
  std::array<std::vector<std::string>, kProctorBloecke> bloecke_{};
  // Whether the text given had the written form: then a write that leaves
  // every field as it was leaves the text too.
  bool inForm_ = false;
  // The text, put together from the blocks when `textVeraltet_`.
  mutable std::string text_;
  mutable bool textVeraltet_ = false;
};
