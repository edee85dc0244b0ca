#pragma once
// One text value of the user's settings, typed by its full path as the
// programs name it ("Software\Korvelt GmbH\GRAVIMO\gradix\dlgpos1"): read
// at once when the object is made, kept as a cache, written through on
// assignment. The values live in the settings file the four programs share;
// the part of the path below "Software\Korvelt GmbH\GRAVIMO" is the key
// there ("gradix/dlgpos1").
#include <string>
#include <string_view>

class CRegValue {
 public:
  // `vorgabe` is returned while the value cannot be read; `immer` reads on
  // every access and writes on every assignment.
  explicit CRegValue(std::string_view path, std::string vorgabe = {}, bool immer = false);

  // The stored text, or the default when there is none.
  std::string Read();
  // The cache once a read or write succeeded (unless `immer`), else Read().
  std::string Value();
  // Writes the text when it differs from the cache (or always with
  // `immer`); false when that write failed.
  bool Set(const std::string& text);
  // Writes the cache; false when the settings file cannot be written.
  bool Write();

  // The path split at its last backslash: the key path (leading and trailing
  // backslashes removed) and the value's name, empty for a path that ends in
  // a backslash (the key's own value).
  const std::string& Pfad() const { return pfad_; }
  const std::string& Name() const { return name_; }
  // The key of the value in the settings file: the parts below the system's
  // key and the name joined by "/" (the key's own value is kept under the
  // key's name).
  std::string SettingsKey() const;

 private:
  std::string pfad_;
  std::string name_;
  std::string wert_;
  std::string vorgabe_;
  bool gelesen_ = false;
  bool immer_ = false;
};
