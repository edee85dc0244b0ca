#pragma once
// Remembered combo-box entries: one store per program run that maps a key
// chosen by each input field to the field's earlier entries, newest first,
// separated by "|". Kept in "<data>/#daten/#comboboxtexte/<name>.comboboxtexte",
// one line "[key][list]" per key.
#include <map>
#include <string>

class CComboboxTexte {
 public:
  // Creates the store folder when missing, remembers the path and adds the
  // file's keys to the store. False when the file cannot be read (a new plant
  // has none yet); the store is then left as it was. A file that is there
  // but cannot be read (a link, a folder, no permission, far too large:
  // IsUnlesbar) is never written over: the caller tells it
  // (GemerkteEingabenUnlesbarText), and the entries of this run are kept in
  // memory alone.
  bool Load(const std::string& dataPath, const std::string& name);

  // Writes every key with a non-empty list when the store was changed.
  // False when the file could not be written (the changes stay in memory).
  // Writes nothing (true) where the file could not be read.
  bool Save();

  bool IsUnlesbar() const { return unlesbar; }

  std::string Lookup(const std::string& key) const;

  // Puts the text in front of the key's list ("text|old list").
  void AddEntry(const std::string& key, const std::string& text);
  // Replaces the key's list.
  void SetAt(const std::string& key, const std::string& list);

  bool IsModified() const { return modified; }
  const std::string& Path() const { return path; }

  // "[" and "]" would cut a list when it is read back: they become blanks.
  static std::string CleanList(std::string list);

 private:
  bool modified = false;
  bool unlesbar = false;
  std::map<std::string, std::string> entries;
  std::string path;
};

// The message on a store's file that is there but cannot be read: its name,
// what stands there, and that it stays as it is.
std::string GemerkteEingabenUnlesbarText(const std::string& path);
