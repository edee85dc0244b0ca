#pragma once
// Calendar dates and the German way of typing them. A date field takes
// "05.01.2023", "5.1.2023" and "05012023" alike as 5 January 2023 and shows
// "05.01.2023"; a text that is no date of the calendar (31.02.2023, 5.13.2023,
// letters) is refused as it stands, never turned into another date. A typed
// date also has to be a possible one (IsMoeglichesDatum): a slip such as
// "05010223" (the year 223) or "01.01.3000" is refused as well.
#include <optional>
#include <string>
#include <string_view>

struct Datum {
  int jahr = 0, monat = 0, tag = 0;
  bool operator==(const Datum&) const = default;
};

// True when the day exists in the calendar (years 1 to 9999).
bool IsGueltigesDatum(const Datum& datum);

// A "%Y%m%d" text as records keep it; false unless it is eight digits of a
// real date.
bool ParseDatum(const std::string& text, Datum& datum);
// "%Y%m%d".
std::string FormatDatum(const Datum& datum);

// A typed date: day, month and year separated by "." (one or two digits for
// day and month, four for the year), or the eight digits "TTMMJJJJ"; blanks
// around it are ignored. None for anything else and for a day that does not exist.
std::optional<Datum> ParseDatumEingabe(std::string_view text);

// "TT.MM.JJJJ".
std::string FormatDatumEingabe(const Datum& datum);

// The message for a typed text that is no date (Windows-1252).
std::string DatumFehlerText(std::string_view text);

// The date of the local clock (platform::Now()).
Datum HeutigesDatum();

// A date the lab may type for a sample or a report: from FruehestesDatum()
// up to SpaetestesDatum(heute).
bool IsMoeglichesDatum(const Datum& datum, const Datum& heute);
// 1 January 1900: an earlier year is a slip ("05010223").
Datum FruehestesDatum();
// The same day one year after today; 28 February after a 29 February.
Datum SpaetestesDatum(const Datum& heute);

// The message for a typed date that is no possible date (Windows-1252).
std::string DatumZeitraumFehlerText(std::string_view text, const Datum& heute);
