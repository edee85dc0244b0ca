#pragma once
// The signature texts that all plants of a data folder share: what stands
// under the left and the right signature of a test report, chosen in the
// general data of a specification. One text is three lines joined by " / "
// ("Laborleitung / Prüfstelle / "); a line holds no "/", so the text splits
// back into its lines there.
//
// File "<data>/#daten/#unterschriftentexte" (Windows-1252, CR LF): one line
// "[" text "]" per text, in the order of the list when it was saved. A line
// without both brackets, or with nothing between them, is skipped.
#include <array>
#include <string>
#include <string_view>
#include <vector>

std::string UnterschriftentextePfad(const std::string& dataPath);

enum class UnterschriftenDatei { Gelesen, Fehlt, Unlesbar };

// The texts of a file's text (CR LF or LF), in file order.
std::vector<std::string> ParseUnterschriftentexte(std::string_view text);
// The texts of the file in file order; none when it is missing or cannot be
// read. Unlesbar: the file is there but could not be read.
UnterschriftenDatei ReadUnterschriftentexte(const std::string& path, std::vector<std::string>& texte);
// The file's text (line ends "\n").
std::string FormatUnterschriftentexte(const std::vector<std::string>& texte);
// Rewrites the file; false when it cannot be written (the old file stays).
bool WriteUnterschriftentexte(const std::string& path, const std::vector<std::string>& texte);

// Letters without regard to case, as the lists show them.
void SortUnterschriftentexte(std::vector<std::string>& texte);

// The text of three lines: "%s / %s / %s". A "/" or a line break in a line
// becomes a blank, "[" and "]" become "(" and ")" (the file's brackets and
// line ends end a text).
std::string JoinUnterschrift(const std::array<std::string, 3>& zeilen);
// The first three lines of a text, white space cut at both ends.
std::array<std::string, 3> SplitUnterschrift(std::string_view text);

// The list "Unterschriftentexte" (CUnterschTexteDlg): the texts, sorted when
// read, with the selected one; "Neu", "Bearbeiten" and "Löschen" change the
// list, closing writes it.
class CUnterschTexte {
 public:
  explicit CUnterschTexte(std::string path) : path_(std::move(path)) {}

  // Reads and sorts the texts; nothing selected.
  UnterschriftenDatei Load();

  // A new text goes before the selected one, or to the top without a
  // selection, and is selected.
  void Neu(const std::string& text);
  // The text at the index is replaced in its place and selected.
  void Aendern(int index, const std::string& text);
  // Removes the selected text; false without a selection.
  bool Loeschen();
  const std::string* Ausgewaehlt() const;

  enum class Gespeichert { Ja, Behalten, Fehler };
  // Writes the list. A file that was there but could not be read is kept
  // (Behalten): the list would replace texts it never held.
  Gespeichert Save() const;

  const std::string& Path() const { return path_; }
  bool Unlesbar() const { return unlesbar_; }

  std::vector<std::string> texte;
  int auswahl = -1;

 private:
  std::string path_;
  bool unlesbar_ = false;
};

// Writes the list as the dialog closes (CUnterschTexte::Save): a failed write
// is told, and the list stays as it was. True when the file was written or,
// unreadable, kept.
bool SaveUnterschriftentexte(const CUnterschTexte& liste);

// Messages of the list.
std::string UnterschriftentexteUnlesbarText(const std::string& path);
std::string UnterschriftentexteNichtGespeichertText(const std::string& path);
std::string UnterschriftentextLoeschenFrage(const std::string& text);
