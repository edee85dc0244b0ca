#pragma once
// The models of the dialogs "Neue Adresse" (CNeuDlg) and "Adresse ändern"
// (CAendDlg): the five fields as the edits hold them, loaded from the document
// or a record and stored back on OK. The number of a new address must be free;
// the number of an existing one cannot change.
//
// Stored form: every field without white space at its ends and with "|", "["
// and "]" as ";", "(" and ")"; the name's line breaks as "{{CR}}", a line break
// pasted into a one-line field as a blank.
#include <string>
#include <string_view>

#include "addressbook/adress_register.h"

class CAddressbookDoc;

// The fields as the dialogs' edits show them: the name's lines separated by "\n".
struct AdressFelder {
  std::string nr, name, strasse, plz, ort;
  bool operator==(const AdressFelder&) const = default;
};

AdressFelder AdressFelderVon(const CAdresse& adresse);

// A one-line field and the name in stored form.
std::string AdressFeldText(std::string_view text);
std::string AdressNameText(std::string_view lines);

// The record line of the fields in stored form.
std::string AdressZeile(const AdressFelder& felder, std::string_view zeitstempel);

class CNeuDlgModel {
 public:
  AdressFelder felder;
  std::string zeitstempel;

  // The number proposal of the document; the other fields empty.
  void LoadFrom(const CAddressbookDoc& doc);
  // OK: true, with the time stamp taken, when the number is free; false when
  // it is taken (the dialog stays open, tells NummerVergebenText() and puts
  // the focus on the number). Empty fields are accepted, an empty number too
  // while no other record has one.
  bool Accept(const CAddressbookDoc& doc, std::string_view jetzt = AdressZeitstempel(kZeitstempelNeu));
  // After OK: the new record at the end of the document.
  CAdresse& StoreTo(CAddressbookDoc& doc) const;
};

class CAendDlgModel {
 public:
  AdressFelder felder;  // the number is shown, not edited
  std::string zeitstempel;

  void LoadFrom(const CAdresse& adresse);
  // OK: takes the time stamp.
  void Accept(std::string_view jetzt = AdressZeitstempel(kZeitstempelGeaendert));
  // After OK: the record's new line, with its own number and the time stamp.
  // False when no field differs from the record: then it keeps its line and
  // time stamp, and nothing counts as changed.
  bool StoreTo(CAddressbookDoc& doc, CAdresse& adresse) const;
};
