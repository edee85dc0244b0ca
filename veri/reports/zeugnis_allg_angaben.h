#pragma once
// The general data of one specification of a report ("Allgemeine Angaben,
// Beurteilung und Unterschriften", CZeugnisAllgemeineAngabenDlg): conformity,
// certification and factory production control, the assessment, the two
// signature texts and remarks, kept as one record of 21 fields separated by
// "|" under "V_<id>_ALLG_ANGABEN". Multi-line fields (3, 16, 20) hold
// "{{CR}}" for each line break.
//
// Fields: 0 "Konformitätsnachweis" ("1"/"0"), 1 to 15 the answers of the
// combo boxes 0 to 14 (field 3 the multi-line certification body instead of
// box 2), 16 "Beurteilung:", 17 and 18 the signature texts left and right,
// 19 the date of the production-control certificate (box 15), 20
// "Bemerkungen:".
#include <array>
#include <string>
#include <string_view>
#include <vector>

class CVeriDatei;

inline constexpr int kAllgAngabenFelder = 21;
using AllgAngabenFelder = std::array<std::string, kAllgAngabenFelder>;

inline constexpr int kAllgAngabenFeldZertifizierer = 3;
inline constexpr int kAllgAngabenFeldBeurteilung = 16;
inline constexpr int kAllgAngabenFeldUnterschriftLinks = 17;
inline constexpr int kAllgAngabenFeldUnterschriftRechts = 18;
inline constexpr int kAllgAngabenFeldBemerkungen = 20;

// The remembered-entry boxes: 16, of which box 2 has no control.
inline constexpr int kAllgAngabenBoxen = 16;
inline constexpr int kAllgAngabenOhneBox = 2;
// The field of a box: box b (0 to 14) holds field b + 1, box 15 field 19.
int AllgAngabenFeldDerBox(int box);
// The store key of a box: "ALLGEMEINE_ANGABEN_" and the box "%02d".
std::string AllgAngabenSchluessel(int box);

// The fields of a record. An empty record (the general data of the
// specification were never confirmed) takes the plant's certification body,
// its code and the persons responsible for the production control.
AllgAngabenFelder LoadAllgAngaben(std::string_view record, const CVeriDatei& werk);

// The record: every field cleaned (CleanRecordText), joined with "|".
std::string BuildAllgAngaben(const AllgAngabenFelder& felder);

// A text as a field of a "|" record: "|" becomes ";", "[" and "]" become
// "(" and ")".

// Selects a stored signature text in a list of texts: the text itself, else
// the first item that begins with it (letters without regard to case); a text
// no item matches is put at the top. The index, or -1 for an empty text.
int ChooseUnterschrift(std::vector<std::string>& items, const std::string& text);
