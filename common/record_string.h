#pragma once
// Record strings: data kept as text with fields separated by one character
// ("|" between fields, "@" between the sub-values of a field) and lists of
// items wrapped in delimiters ("[" "]"). Nothing is escaped: each record kind
// cleans user text before storing it. Fields and items count from 0; a
// position of -1 means "not found". All comparisons are on bytes; the
// case-insensitive helpers (...NoCase) fold letters with the one Windows-1252
// case folding (common/case_folding.h: A-Z, Ä/ä, Ö/ö, Ü/ü and the other
// accented letters), as every comparison "without case" does.
#include <string>
#include <string_view>
#include <vector>

// --- Reading ---------------------------------------------------------------

// Field n of the text split at sep; empty when n < 0 or beyond the last field.
std::string GetField(std::string_view text, char sep, int n);
// The same with a separator of any length (non-overlapping, from the left).
std::string GetToken(std::string_view text, std::string_view sep, int n);
// 1 + the number of separators.
int CountFields(std::string_view text, std::string_view sep);
int CountFields(std::string_view text, char sep);
// Item n: the text after the (n+1)-th opening delimiter up to the first
// closing delimiter after it. Each opening delimiter is searched from just
// after the previous one, so nested items are found too.
std::string GetEnclosed(std::string_view text, char open, char close, int n);
std::string GetEnclosedText(std::string_view text, std::string_view open, std::string_view close, int n);
// Sub-value j ("@") of field i ("|").
std::string GetSubField(std::string_view text, int i, int j);
// Sub-values 0 to count-1 of field i; returns the text.
std::string GetFieldList(std::string_view text, std::vector<std::string>& out, int count, int i);
std::string GetFieldIntList(std::string_view text, std::vector<int>& out, int count, int i);
// Sub-value 0 of field 1.
void GetFirstSubValue(std::string_view text, std::string& out);

// Leading white space, an optional sign and decimal digits; 0 otherwise.
int TextToInt(std::string_view text);

// --- Writing (true when the text changed; it is assigned only then) --------

bool SetField(std::string& text, char sep, int n, std::string_view value);
// Rebuilds the whole text as max(closing delimiters, n + 1) items; anything
// outside the items is dropped.
bool SetEnclosedText(std::string& text, std::string_view open, std::string_view close, int n, std::string_view value);
bool SetEnclosedText(std::string& text, char open, char close, int n, std::string_view value);
bool SetSubField(std::string& text, std::string_view value, int i, int j);
// Sub-value j of field 2, written "%d".
bool SetSubFieldInt(std::string& text, int number, int j);
bool SetFieldList(std::string& text, const std::vector<std::string>& values, int count, int i);
bool SetFieldIntList(std::string& text, const std::vector<int>& values, int count, int i);

// --- General text functions -------------------------------------------------

// Replaces every occurrence, scanning on after each replacement; returns the count.
int ReplaceAll(std::string& text, std::string_view search, std::string_view replacement);
std::string ReplaceAllCopy(std::string_view text, std::string_view search, std::string_view replacement);
// User text for a field of a bracketed "|" record: "[" -> "(", "]" -> ")",
// "|" -> ";", so it cannot break the record it goes into.
std::string CleanRecordText(std::string_view text);
// The same for a field of a record whose fields are separated by `trenner`
// (the ";" records of the calculation sheets): that separator becomes ",".
std::string CleanRecordText(std::string_view text, char trenner);
// Every CR LF, CR and LF becomes one blank: a text typed or pasted into a
// one-line field that goes where a line end would end a record.
void LineBreaksToBlanks(std::string& text);
int ReplaceNoCase(std::string& text, std::string_view search, std::string_view replacement, bool all);
void ReplaceAt(std::string& text, int position, int count, std::string_view replacement);
void DeleteAt(std::string& text, int position, int count);
// A position at or beyond the end pads the text with blanks first.
void InsertAt(std::string& text, int position, std::string_view insert);
void InsertAt(std::string& text, int position, char insert);
int FindFrom(std::string_view text, std::string_view search, int start);
int FindChar(std::string_view text, char c, int start);
int FindNoCase(std::string_view text, std::string_view search, int start);
int FindCharNoCase(std::string_view text, char c, int start);
int ReverseFind(std::string_view text, std::string_view search);
// Last occurrence starting at or before start (-1 or beyond the end: anywhere).
int ReverseFindNoCase(std::string_view text, std::string_view search, int start);
int ReverseFindNoCase(std::string_view text, char c, int start);
void TrimText(std::string& text);
std::string TrimmedCopy(std::string_view text);
void TrimRight(std::string& text);
// The text without its trailing white space.
std::string_view TrimmedRight(std::string_view text);
// The text without white space at either end.
std::string_view Trimmed(std::string_view text);
